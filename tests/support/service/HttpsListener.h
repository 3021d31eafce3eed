// A small HTTPS/1.1 server on 127.0.0.1: one thread accepts, one thread per connection reads
// one request, asks the handler, and sends the whole answer in one write before closing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/service/TestService.h"

struct ssl_ctx_st;

struct HttpAnswer {
  int status = 200;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;  // further headers
  std::string body;
  bool hold = false;  // send nothing; the connection is closed unanswered once released
};

// The exact bytes of an answer: status line, headers with the byte length, blank line, body.
std::string FormatHttpAnswer(const HttpAnswer& answer);

class HttpsListener {
 public:
  using Handler = std::function<HttpAnswer(const ServiceRequest&)>;

  HttpsListener(std::shared_ptr<ssl_ctx_st> context, Handler handler);
  ~HttpsListener();
  HttpsListener(const HttpsListener&) = delete;
  HttpsListener& operator=(const HttpsListener&) = delete;

  // Listens on 127.0.0.1 at a free port. False with `error` set when that failed.
  bool start(std::string& error);
  int port() const { return port_; }
  // Stops accepting, shuts every open connection down, and joins every thread.
  void stop();
  // Closes every connection held by a `hold` answer, without an answer.
  void releaseHeld();

 private:
  struct Connection {
    std::thread thread;
    std::atomic<bool> done{false};
  };

  void acceptLoop();
  void serve(int client, Connection* connection);
  void reapFinished();  // joins finished connection threads; called with connectionsMutex_ held

  std::shared_ptr<ssl_ctx_st> context_;
  Handler handler_;
  int listener_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  int port_ = 0;
  std::thread acceptThread_;

  std::mutex connectionsMutex_;
  std::list<Connection> connections_;
  std::set<int> openSockets_;

  std::mutex holdMutex_;
  std::condition_variable holdChanged_;
  std::uint64_t holdGeneration_ = 0;
  bool stopping_ = false;
};
