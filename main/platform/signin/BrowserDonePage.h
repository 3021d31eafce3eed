// The page the browser shows at the end of a browser sign-in, around one line of text, in the
// current interface language.
#pragma once

#include <string>

std::string browserDonePage(const std::string& line);
