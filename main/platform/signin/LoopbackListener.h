// The browser sign-in's callback receiver: a minimal HTTP/1.1 server on 127.0.0.1 at a port the
// system picks. It waits for one "GET /cb?…state=<expected>…" from this user's browser, answers
// every other request at once with the page for wrong requests, and hands the right one back as
// a HeldCallback whose connection stays open for the result page.
//
// Threads: start(), port() and close() may be called from any thread (the main thread in
// practice); waitForCallback() blocks, so it runs off the main thread (the long-wait pool). Keep
// the listener alive, in a shared_ptr, while a wait runs.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "main/platform/seams/Clock.h"
#include "main/platform/signin/HeldCallback.h"

class LoopbackListener {
 public:
  explicit LoopbackListener(std::shared_ptr<const Clock> clock = systemClock());
  // Behaves as close(); closes the socket when no wait holds it.
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  // Listens on 127.0.0.1 at a fresh port, first stopping any earlier listening. True when the
  // port is usable (1024 or higher).
  bool start();
  // The port start() was given; 0 before.
  int port() const;

  // Blocks until the right callback arrives (then returns it), until the time-out passes, or
  // until close(); returns nothing in the last two cases and when the listener is not
  // listening. Wrong requests, requests of another user's connection included, are answered
  // 404 with the page `wrong` and closed. One wait at a time: a second concurrent wait returns
  // nothing at once.
  std::shared_ptr<HeldCallback> waitForCallback(const std::string& state, std::chrono::milliseconds timeout,
                                                const std::string& wrong);

  // Stops listening and ends a running wait within about a quarter of a second. Any thread,
  // any number of times. The socket is shut down at once; its descriptor is closed by the wait
  // that holds it as it leaves, so a new listener can never receive on the old descriptor.
  void close();

  // The same as held.send(page).
  static void answer(HeldCallback& held, const std::string& page);

 private:
  // Stops the current socket under the lock: shuts it down, and closes it unless a wait holds it.
  void stopLocked();
  // Reads the request line of a fresh connection within one deadline, which never lies past
  // `waitEnds` (the wait's own end), giving up early when the listening socket is closed; empty
  // when it is not a complete "GET <target>" line.
  std::string requestTarget(int client, int listening, Clock::Instant waitEnds) const;
  bool stoppedFor(int socket) const;

  std::shared_ptr<const Clock> clock_;
  mutable std::mutex lock_;
  int socket_ = -1;
  bool stopped_ = false;
  int port_ = 0;
  std::set<int> waiting_;  // listening descriptors a running wait holds
};
