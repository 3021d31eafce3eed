/*
 * Sends one complete answer over a connected socket and then closes it in stages; call
 * writeAnswer() first, since closeAnswered() ends the sending side.
 */
#include "main/platform/signin/HttpAnswer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

void writeAnswer(int client, int status, const std::string& page) {
  std::string message = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") + "\r\n";
  message += "Content-Type: text/html; charset=utf-8\r\n";
  message += "Content-Length: " + std::to_string(page.size()) + "\r\n";
  message += "Cache-Control: no-store\r\n";
  message += "Connection: close\r\n\r\n";
  message += page;
  std::size_t sent = 0;
  while (sent < message.size()) {
    // One send may take only part of the message, hence the loop. MSG_NOSIGNAL turns a browser
    // that has gone away into an error instead of a SIGPIPE.
    const ssize_t n = ::send(client, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

void closeAnswered(int client) {
  ::shutdown(client, SHUT_WR);
  char discard[4096];
  // Bounded to 64 reads of 4096 bytes, 262144 in all, so a client that keeps sending cannot hold
  // the close.
  for (int rounds = 0; rounds < 64; ++rounds) {
    if (::recv(client, discard, sizeof discard, MSG_DONTWAIT) <= 0) break;
  }
  ::close(client);
}

}  // namespace loopback
