// The browser's accepted sign-in callback: the request target it asked for and its still-open
// connection, answered once with the result page.
#pragma once

#include <mutex>
#include <string>

class HeldCallback {
 public:
  // Takes over the open connection `client`.
  HeldCallback(std::string target, int client);
  // Closes a connection that was never answered, without an answer.
  ~HeldCallback();
  HeldCallback(const HeldCallback&) = delete;
  HeldCallback& operator=(const HeldCallback&) = delete;

  // The request target exactly as the request line had it (path and query).
  const std::string& target() const { return target_; }
  // Answers the connection with status 200 and the page, then closes it. Later calls do nothing;
  // safe from any thread.
  void send(const std::string& page);
  // True once the connection was answered or given up.
  bool answered() const;

 private:
  const std::string target_;
  mutable std::mutex lock_;
  int client_;
};
