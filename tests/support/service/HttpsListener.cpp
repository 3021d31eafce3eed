#include "support/service/HttpsListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 64 * 1024 * 1024;

// A peer that went away must not end the test process: SIGPIPE stays blocked on the service's
// threads, where a write to a closed socket then just fails. A signal raised by a thread's own
// write is directed at that thread and dropped with it.
void BlockSigpipe() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void SetTimeout(int socket, int option, int seconds) {
  timeval limit{};
  limit.tv_sec = seconds;
  setsockopt(socket, SOL_SOCKET, option, &limit, sizeof limit);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool ParseHead(const std::string& head, ServiceRequest& request) {
  const auto lineEnd = head.find("\r\n");
  const std::string line = head.substr(0, lineEnd);
  const auto firstSpace = line.find(' ');
  const auto secondSpace = line.find(' ', firstSpace + 1);
  if (firstSpace == std::string::npos || secondSpace == std::string::npos) return false;
  request.method = line.substr(0, firstSpace);
  request.target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  const auto question = request.target.find('?');
  request.path = request.target.substr(0, question);
  request.query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
  request.headerBlock = lineEnd == std::string::npos ? std::string() : head.substr(lineEnd + 2);
  std::size_t start = 0;
  while (start < request.headerBlock.size()) {
    const auto end = request.headerBlock.find("\r\n", start);
    const std::string header = request.headerBlock.substr(start, end - start);
    const auto colon = header.find(':');
    if (colon == std::string::npos) return false;
    request.headers.emplace_back(header.substr(0, colon), Trimmed(header.substr(colon + 1)));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return true;
}

bool ReadMore(SSL* ssl, std::string& buffer) {
  char chunk[16384];
  const int got = SSL_read(ssl, chunk, sizeof chunk);
  if (got <= 0) return false;
  buffer.append(chunk, static_cast<std::size_t>(got));
  return true;
}

bool WriteAll(SSL* ssl, const std::string& bytes) {
  return bytes.empty() ||
         SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

// Reads one request; an HTTP error status when it cannot be read as one, 0 when it was read, -1
// when the peer went away.
int ReadRequest(SSL* ssl, ServiceRequest& request) {
  std::string buffer;
  std::size_t headEnd;
  while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
    if (buffer.size() > kMaxHeaderBytes) return 431;
    if (!ReadMore(ssl, buffer)) return -1;
  }
  // The head with the last header's line end; the blank line is dropped.
  if (!ParseHead(buffer.substr(0, headEnd + 2), request)) return 400;
  std::string body = buffer.substr(headEnd + 4);
  if (!request.header("Transfer-Encoding").empty()) return 411;
  const std::string lengthText = request.header("Content-Length");
  std::size_t length = 0;
  for (char c : lengthText) {
    if (c < '0' || c > '9') return 400;
    length = length * 10 + static_cast<std::size_t>(c - '0');
    if (length > kMaxBodyBytes) return 413;
  }
  if (length > body.size() && strcasecmp(request.header("Expect").c_str(), "100-continue") == 0 &&
      !WriteAll(ssl, "HTTP/1.1 100 Continue\r\n\r\n")) {
    return -1;
  }
  while (body.size() < length) {
    if (!ReadMore(ssl, body)) return -1;
  }
  request.body = body.substr(0, length);
  return 0;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

}  // namespace

std::string FormatHttpAnswer(const HttpAnswer& answer) {
  std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
  if (!answer.contentType.empty()) text += "Content-Type: " + answer.contentType + "\r\n";
  text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  for (const auto& [name, value] : answer.headers) text += name + ": " + value + "\r\n";
  text += "Connection: close\r\n\r\n";
  return text + answer.body;
}

HttpsListener::HttpsListener(std::shared_ptr<ssl_ctx_st> context, Handler handler)
    : context_(std::move(context)), handler_(std::move(handler)) {}

HttpsListener::~HttpsListener() { stop(); }

bool HttpsListener::start(std::string& error) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int pipeEnds[2];
  if (listener_ < 0 || pipe2(pipeEnds, O_CLOEXEC) != 0) {
    error = std::string("socket: ") + std::strerror(errno);
    return false;
  }
  wakeRead_ = pipeEnds[0];
  wakeWrite_ = pipeEnds[1];
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 64) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error = std::string("listen: ") + std::strerror(errno);
    return false;
  }
  port_ = ntohs(address.sin_port);
  acceptThread_ = std::thread([this] { acceptLoop(); });
  return true;
}

void HttpsListener::stop() {
  {
    std::lock_guard<std::mutex> lock(holdMutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  holdChanged_.notify_all();
  if (acceptThread_.joinable()) {
    const char wake = 1;
    [[maybe_unused]] const auto written = write(wakeWrite_, &wake, 1);
    acceptThread_.join();
  }
  std::list<Connection> finishing;
  {
    std::lock_guard<std::mutex> lock(connectionsMutex_);
    for (int socket : openSockets_) shutdown(socket, SHUT_RDWR);
    finishing.splice(finishing.end(), connections_);
  }
  for (Connection& connection : finishing) connection.thread.join();
  for (int* descriptor : {&listener_, &wakeRead_, &wakeWrite_}) {
    if (*descriptor >= 0) close(*descriptor);
    *descriptor = -1;
  }
}

void HttpsListener::releaseHeld() {
  {
    std::lock_guard<std::mutex> lock(holdMutex_);
    ++holdGeneration_;
  }
  holdChanged_.notify_all();
}

void HttpsListener::acceptLoop() {
  BlockSigpipe();
  for (;;) {
    pollfd waits[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    SetTimeout(client, SO_RCVTIMEO, 60);
    SetTimeout(client, SO_SNDTIMEO, 60);
    std::lock_guard<std::mutex> lock(connectionsMutex_);
    reapFinished();
    openSockets_.insert(client);
    Connection& connection = connections_.emplace_back();
    connection.thread = std::thread([this, client, &connection] { serve(client, &connection); });
  }
}

void HttpsListener::reapFinished() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (!it->done) {
      ++it;
      continue;
    }
    it->thread.join();
    it = connections_.erase(it);
  }
}

void HttpsListener::serve(int client, Connection* connection) {
  BlockSigpipe();
  SSL* ssl = SSL_new(context_.get());
  bool closeCleanly = false;
  if (ssl != nullptr && SSL_set_fd(ssl, client) == 1 && SSL_accept(ssl) == 1) {
    ServiceRequest request;
    const int read = ReadRequest(ssl, request);
    HttpAnswer answer;
    // A hold ends at the first release after the handler saw the request: the generation is read
    // before the request reaches the handler, where a test can see it and let it go at once.
    std::uint64_t generation = 0;
    {
      std::lock_guard<std::mutex> lock(holdMutex_);
      generation = holdGeneration_;
    }
    if (read > 0) {
      answer.status = read;
      answer.body = "{\"error\":\"bad_request\"}";
    } else if (read == 0) {
      answer = handler_(request);
    }
    if (read >= 0 && answer.hold) {
      std::unique_lock<std::mutex> lock(holdMutex_);
      holdChanged_.wait(lock, [&] { return stopping_ || holdGeneration_ != generation; });
    } else if (read >= 0) {
      closeCleanly = WriteAll(ssl, FormatHttpAnswer(answer));
    }
  }
  if (closeCleanly) {
    // Send close_notify and wait for the client to close first, so that nothing it sends after
    // the answer turns the close into a reset that could cost it the answer.
    SSL_shutdown(ssl);
    shutdown(client, SHUT_WR);
    SetTimeout(client, SO_RCVTIMEO, 2);
    char sink[4096];
    while (recv(client, sink, sizeof sink, 0) > 0) {
    }
  }
  SSL_free(ssl);
  std::lock_guard<std::mutex> lock(connectionsMutex_);
  openSockets_.erase(client);
  close(client);
  connection->done = true;
}
