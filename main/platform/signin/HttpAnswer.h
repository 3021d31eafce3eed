// Writing the loopback listener's answers: a whole HTTP/1.1 answer with an HTML page, then a
// close that lets the browser read it.
#pragma once

#include <string>

namespace loopback {

// "HTTP/1.1 <status> OK|Not Found" with the page's type, its length in bytes, no-store and
// Connection: close, then the page. Sends until everything is out or a send fails.
void writeAnswer(int client, int status, const std::string& page);
// Closes an answered connection: ends our side, discards request bytes still unread (closing
// over them would reset the connection and lose the answer), then closes the descriptor.
void closeAnswered(int client);

}  // namespace loopback
