// The loopback callback listener over real sockets: the right callback held until answered,
// every wrong request answered 404 while the wait goes on, the request-line deadline, close(),
// restarts that reuse descriptor numbers, and connections of another user.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "main/platform/seams/testing/ScaledClock.h"
#include "main/platform/signin/LoopbackListener.h"
#include "main/platform/signin/PeerOwner.h"
#include "support/OtherUser.h"
#include "support/WaitBound.h"

namespace {

using namespace std::chrono_literals;

const std::string kState = "s7Gq-x_Y2pL0aZ9b";
const std::string kWrong = "<p>La connexion n’a pas abouti — réessayez.</p>";  // bytes != characters

// A browser's side of one connection: connects at once, writes and reads raw bytes.
class Browser {
 public:
  explicit Browser(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    timeval limit{20, 0};  // a test that goes wrong fails instead of hanging
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Browser() { ::close(fd_); }
  bool connected() const { return connected_; }
  void write(const std::string& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Everything until the listener closes the connection.
  std::string readAll() {
    std::string all;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::recv(fd_, chunk, sizeof chunk, 0)) > 0) all.append(chunk, static_cast<std::size_t>(n));
    return all;
  }
  // Whether any answer has arrived yet (looks without waiting long).
  bool hasAnswer() {
    pollfd entry{fd_, POLLIN, 0};
    return ::poll(&entry, 1, 50) > 0;
  }

 private:
  int fd_;
  bool connected_ = false;
};

std::string Answer(int status, const std::string& page) {
  return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(page.size()) +
         "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page;
}

std::future<std::shared_ptr<HeldCallback>> WaitFor(const std::shared_ptr<LoopbackListener>& listener,
                                                   const std::string& state, std::chrono::milliseconds timeout = 600s) {
  auto promise = std::make_shared<std::promise<std::shared_ptr<HeldCallback>>>();
  auto future = promise->get_future();
  // A thread of its own, as the long-wait pool gives the sign-in's wait.
  std::thread([listener, state, timeout, promise] {
    promise->set_value(listener->waitForCallback(state, timeout, kWrong));
  }).detach();
  return future;
}

std::shared_ptr<LoopbackListener> Started(std::shared_ptr<const Clock> clock = systemClock()) {
  auto listener = std::make_shared<LoopbackListener>(std::move(clock));
  EXPECT_TRUE(listener->start());
  EXPECT_GE(listener->port(), 1024);
  return listener;
}

TEST(LoopbackListenerTest, TheRightCallbackIsHeldUntilAnsweredOnce) {
  const auto listener = Started();
  auto waited = WaitFor(listener, kState);
  Browser browser(listener->port());
  const std::string target = "/cb?state=" + kState + "&code=abc%2Bdef";
  browser.write("GET " + target + " HTTP/1.1\r\n");
  const std::shared_ptr<HeldCallback> held = waited.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->target(), target);
  EXPECT_FALSE(held->answered());
  // The rest of the request arrives after the line was read; the answer must still get through.
  browser.write("Host: 127.0.0.1\r\nUser-Agent: Test\r\nAccept: text/html\r\n\r\n");
  EXPECT_FALSE(browser.hasAnswer());

  const std::string page = "<p>Signed in — ready.</p>";
  held->send(page);
  EXPECT_TRUE(held->answered());
  held->send("<p>a second answer</p>");
  LoopbackListener::answer(*held, "<p>a third answer</p>");
  EXPECT_EQ(browser.readAll(), Answer(200, page));
}

TEST(LoopbackListenerTest, WrongRequestsAreAnswered404AndTheWaitGoesOn) {
  struct Case {
    const char* name;
    std::string request;
  };
  const std::vector<Case> cases = {
      {"another state", "GET /cb?state=other&code=1 HTTP/1.1\r\nHost: x\r\n\r\n"},
      {"the state in other letter case", "GET /cb?state=S7GQ-X_Y2PL0AZ9B HTTP/1.1\r\n\r\n"},
      {"no state", "GET /cb?code=1 HTTP/1.1\r\n\r\n"},
      {"an empty state", "GET /cb?state=&code=1 HTTP/1.1\r\n\r\n"},
      {"the icon", "GET /favicon.ico HTTP/1.1\r\n\r\n"},
      {"another path with the state", "GET /cb/x?state=" + kState + " HTTP/1.1\r\n\r\n"},
      {"a POST with the right state", "POST /cb?state=" + kState + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n"},
      {"a HEAD with the right state", "HEAD /cb?state=" + kState + " HTTP/1.1\r\n\r\n"},
      {"no target", "GET\r\n\r\n"},
      {"not UTF-8", "GET /cb?state=" + kState + "\xff HTTP/1.1\r\n\r\n"},
      {"an overlong line", "GET /cb?state=" + kState + "&pad=" + std::string(17000, 'a') + " HTTP/1.1\r\n"},
  };
  const auto listener = Started();
  auto waited = WaitFor(listener, kState);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Browser browser(listener->port());
    browser.write(c.request);
    EXPECT_EQ(browser.readAll(), Answer(404, kWrong));
  }
  Browser right(listener->port());
  right.write("GET /cb?code=9&state=" + kState + " HTTP/1.1\r\n\r\n");
  const std::shared_ptr<HeldCallback> held = waited.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->target(), "/cb?code=9&state=" + kState);
}

TEST(LoopbackListenerTest, ARequestLineEndingInCarriageReturnReadsTheSame) {
  for (const std::string end : {"\n", "\r\n", " \r\n"}) {
    const auto listener = Started();
    auto waited = WaitFor(listener, kState);
    Browser browser(listener->port());
    browser.write("GET /cb?state=" + kState + " HTTP/1.1" + end + "Host: x" + end + end);
    const std::shared_ptr<HeldCallback> held = waited.get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->target(), "/cb?state=" + kState);
  }
}

TEST(LoopbackListenerTest, AClientThatSendsNoLineIsAnsweredAtTheDeadline) {
  // 3 s of the clock pass in 60 ms.
  const auto listener = Started(std::make_shared<ScaledClock>(50.0));
  auto waited = WaitFor(listener, kState);
  Browser silent(listener->port());
  silent.write("GET /cb?state=" + kState);  // never ends the line
  EXPECT_EQ(silent.readAll(), Answer(404, kWrong));
  Browser right(listener->port());
  right.write("GET /cb?state=" + kState + " HTTP/1.1\r\n\r\n");
  EXPECT_NE(waited.get(), nullptr);
}

TEST(LoopbackListenerTest, CloseEndsTheWaitWithNothing) {
  const auto listener = Started();
  auto waited = WaitFor(listener, kState);
  std::this_thread::sleep_for(20ms);  // let the wait begin
  listener->close();
  listener->close();
  ASSERT_EQ(waited.wait_for(testsupport::WaitBound()), std::future_status::ready);
  EXPECT_EQ(waited.get(), nullptr);
  // A closed listener takes no connection, and a new wait on it ends at once.
  EXPECT_FALSE(Browser(listener->port()).connected());
  EXPECT_EQ(listener->waitForCallback(kState, 600s, kWrong), nullptr);
}

// A client of this user that has begun its request line and either stays silent or sends one
// more byte every 50 ms, until the test ends.
class SlowClient {
 public:
  SlowClient(int port, bool trickles) : browser_(port) {
    browser_.write("GET /cb?sta");
    if (!trickles) return;
    trickler_ = std::thread([this] {
      while (!done_.load()) {
        browser_.write("t");
        std::this_thread::sleep_for(50ms);
      }
    });
  }
  ~SlowClient() {
    done_ = true;
    if (trickler_.joinable()) trickler_.join();
  }

 private:
  Browser browser_;
  std::atomic<bool> done_ = false;
  std::thread trickler_;
};

// The request line may take 3 s; close() and the wait's own time-out end the wait well before
// that, whatever a connected client does. The bounds leave room for a loaded machine.
TEST(LoopbackListenerTest, CloseDuringASlowRequestLineEndsTheWait) {
  for (const bool trickles : {false, true}) {
    SCOPED_TRACE(trickles ? "trickling client" : "silent client");
    const auto listener = Started();
    auto waited = WaitFor(listener, kState);
    const SlowClient slow(listener->port(), trickles);
    std::this_thread::sleep_for(100ms);
    listener->close();
    ASSERT_EQ(waited.wait_for(1500ms), std::future_status::ready);
    EXPECT_EQ(waited.get(), nullptr);
  }
}

TEST(LoopbackListenerTest, TheTimeOutHoldsWhileASlowClientIsReadFrom) {
  for (const bool trickles : {false, true}) {
    SCOPED_TRACE(trickles ? "trickling client" : "silent client");
    const auto listener = Started();
    auto waited = WaitFor(listener, kState, 300ms);
    std::this_thread::sleep_for(200ms);
    const SlowClient slow(listener->port(), trickles);  // connects just before the time-out
    ASSERT_EQ(waited.wait_for(2000ms), std::future_status::ready);
    EXPECT_EQ(waited.get(), nullptr);
  }
}

TEST(LoopbackListenerTest, StopThenRestartNeverLosesTheNewCallback) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // Each sign-in attempt has its listener; the old one is closed just before the new starts,
    // so the new socket may get the old descriptor's number.
    const auto old = Started();
    auto oldWait = WaitFor(old, "old-" + std::to_string(round));
    old->close();
    const auto fresh = Started();
    auto freshWait = WaitFor(fresh, kState);
    Browser browser(fresh->port());
    browser.write("GET /cb?state=" + kState + " HTTP/1.1\r\n\r\n");
    const std::shared_ptr<HeldCallback> held = freshWait.get();
    ASSERT_NE(held, nullptr);
    held->send("<p>done</p>");
    EXPECT_EQ(browser.readAll(), Answer(200, "<p>done</p>"));
    EXPECT_EQ(oldWait.get(), nullptr);
  }
}

TEST(LoopbackListenerTest, RestartOfTheSameListenerEndsTheOldWait) {
  const auto listener = Started();
  auto first = WaitFor(listener, "first");
  std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(listener->start());
  auto second = WaitFor(listener, kState);
  Browser browser(listener->port());
  browser.write("GET /cb?state=" + kState + " HTTP/1.1\r\n\r\n");
  EXPECT_NE(second.get(), nullptr);
  EXPECT_EQ(first.get(), nullptr);
}

TEST(LoopbackListenerTest, TheTimeOutEndsTheWaitWithoutTakingAConnection) {
  const auto listener = Started(std::make_shared<ScaledClock>(1000.0));
  Browser early(listener->port());
  early.write("GET /cb?state=" + kState + " HTTP/1.1\r\n\r\n");
  EXPECT_EQ(listener->waitForCallback(kState, 0s, kWrong), nullptr);
  EXPECT_FALSE(early.hasAnswer());
  // The queued connection is still there for the next wait.
  EXPECT_NE(listener->waitForCallback(kState, 600s, kWrong), nullptr);
  // 600 s of the clock pass in 0.6 s.
  EXPECT_EQ(listener->waitForCallback(kState, 600s, kWrong), nullptr);
}

TEST(LoopbackListenerTest, AnotherUsersConnectionIsAnswered404) {
  if (::getuid() != 0) GTEST_SKIP() << "connecting as another user needs root; this run is not root";
  const auto listener = Started();
  auto waited = WaitFor(listener, kState);
  const std::string request = "GET /cb?state=" + kState + "&code=stolen HTTP/1.1\r\n\r\n";
  const std::string expected = Answer(404, kWrong);
  const int port = listener->port();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const int status = testsupport::AsOtherUser([&] {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 3;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::recv(fd, chunk, sizeof chunk, 0)) > 0) {
      if (::write(pipeEnds[1], chunk, static_cast<std::size_t>(n)) != n) return 4;
    }
    return 0;
  });
  ::close(pipeEnds[1]);
  std::string answer;
  char chunk[4096];
  ssize_t n = 0;
  while ((n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0) answer.append(chunk, static_cast<std::size_t>(n));
  ::close(pipeEnds[0]);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(answer, expected);

  Browser own(port);
  own.write(request);
  const std::shared_ptr<HeldCallback> held = waited.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->target(), "/cb?state=" + kState + "&code=stolen");
}

TEST(PeerOwnerTest, FindsTheOwnerOfExactlyThatConnection) {
  const std::string table =
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      "   0: 0100007F:A000 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1 0 100 0 0 10 0\n"
      "   1: 0100007F:C350 0100007F:A000 01 00000000:00000000 00:00000000 00000000  1001        0 2 1 0 20 4 30 10 -1\n"
      "   2: 0100007F:A000 0100007F:C350 01 00000000:00000000 00:00000000 00000000  1000        0 3 1 0 20 4 30 10 "
      "-1\n";
  const std::uint32_t loopback = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(loopback::uidInTcpTable(table, loopback, 0xC350, loopback, 0xA000), 1001u);
  EXPECT_EQ(loopback::uidInTcpTable(table, loopback, 0xA000, loopback, 0xC350), 1000u);
  EXPECT_EQ(loopback::uidInTcpTable(table, loopback, 0xC351, loopback, 0xA000), std::nullopt);
  EXPECT_EQ(loopback::uidInTcpTable("", loopback, 0xC350, loopback, 0xA000), std::nullopt);
}

}  // namespace
