// The browser's side of the loopback callback: a plain HTTP GET to 127.0.0.1.
#pragma once

#include <string>

// GETs an "http://127.0.0.1:<port>/..." address with an ordinary browser request and reads
// the answer until the peer closes or 60 s pass. False when the address is not such an
// address, the connection failed, or no status line came back.
bool LoopbackGet(const std::string& url, int& status, std::string& body);
