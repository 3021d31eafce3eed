// libcurl opens its connections without close-on-exec: a child that another thread starts while a
// request is under way (the browser, a new copy of the manager) would keep the connection open.
#pragma once

#include <curl/curl.h>

// Makes the handle open its connections close-on-exec. Set it again after curl_easy_reset.
void OpenSocketsCloseOnExec(CURL* handle);
