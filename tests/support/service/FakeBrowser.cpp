#include "support/service/FakeBrowser.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

bool LoopbackGet(const std::string& url, int& status, std::string& body) {
  status = 0;
  body.clear();
  static const std::string kStart = "http://127.0.0.1:";
  if (url.compare(0, kStart.size(), kStart) != 0) return false;
  const auto pathStart = url.find('/', kStart.size());
  const std::string portText = url.substr(kStart.size(), pathStart - kStart.size());
  const int port = std::atoi(portText.c_str());
  if (pathStart == std::string::npos || port < 1 || port > 65535) return false;

  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection < 0) return false;
  timeval limit{};
  limit.tv_sec = 60;
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  std::string answer;
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string request = "GET " + url.substr(pathStart) + " HTTP/1.1\r\nHost: 127.0.0.1:" + portText +
                                "\r\nUser-Agent: Mozilla/5.0 (test browser)\r\nAccept: text/html\r\n\r\n";
    if (send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
      char chunk[8192];
      ssize_t got;
      while ((got = recv(connection, chunk, sizeof chunk, 0)) > 0) answer.append(chunk, static_cast<std::size_t>(got));
    }
  }
  close(connection);
  // "HTTP/1.1 200 OK" ... blank line, body.
  if (answer.compare(0, 5, "HTTP/") != 0) return false;
  const auto space = answer.find(' ');
  status = std::atoi(answer.c_str() + space + 1);
  const auto headEnd = answer.find("\r\n\r\n");
  if (headEnd != std::string::npos) body = answer.substr(headEnd + 4);
  return status > 0;
}
