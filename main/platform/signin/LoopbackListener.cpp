/*
 * Opens a loopback socket and, in a blocking wait, accepts connections one by one until a request
 * has the right path and state. The lock guards the current socket, the stopped flag, the port and
 * the set of descriptors held by waits; it is not held while polling or reading. A wait works on
 * its own copy of the descriptor and asks between short polls whether that is still the current
 * one. Whoever lets go of a descriptor last closes it: stopLocked() when no wait holds it,
 * otherwise the wait as it leaves.
 */
#include "main/platform/signin/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cerrno>

#include "main/platform/signin/HttpAnswer.h"
#include "main/platform/signin/PeerOwner.h"

namespace {

constexpr std::chrono::milliseconds kSlice{250};             // how often a wait looks at close()
constexpr std::chrono::milliseconds kRequestLineTime{3000};  // one deadline for the whole line
constexpr std::size_t kMaxRequestLine = 16383;

// Waits up to `span` of real time for the descriptor to become readable: 1 readable, 0 not yet,
// -1 failed (EINTR reads as not yet).
int waitReadable(int fd, int timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  const int ready = ::poll(&entry, 1, timeoutMs);
  if (ready < 0) return errno == EINTR ? 0 : -1;
  return ready > 0 ? 1 : 0;
}

// The first "state" query item of the target read as a URL; empty when there is none.
std::string stateOf(const std::string& target) {
  // The target has only a path and a query, so a host is put in front to make a full URL; strict
  // mode then rejects malformed targets.
  const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromStdString(target), QUrl::StrictMode);
  if (!url.isValid()) return {};
  return QUrlQuery(url).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toStdString();
}

// Without a "?" find() gives npos and the whole target is kept: "/cb?state=x" and "/cb" both give
// "/cb".
std::string pathOf(const std::string& target) { return target.substr(0, target.find('?')); }

}  // namespace

LoopbackListener::LoopbackListener(std::shared_ptr<const Clock> clock)
    : clock_(clock ? std::move(clock) : systemClock()) {}

LoopbackListener::~LoopbackListener() {
  const std::lock_guard<std::mutex> lock(lock_);
  stopLocked();
}

// The caller must hold lock_. Repeated calls are harmless, because socket_ is -1 after the first.
void LoopbackListener::stopLocked() {
  stopped_ = true;
  if (socket_ < 0) return;
  ::shutdown(socket_, SHUT_RDWR);
  // Closing a descriptor that a wait still polls would let the system give its number to another
  // file, and the wait would then act on that one.
  if (waiting_.count(socket_) == 0) ::close(socket_);
  socket_ = -1;
}

bool LoopbackListener::start() {
  {
    const std::lock_guard<std::mutex> lock(lock_);
    stopLocked();
  }
  // Non-blocking, so that accept4() cannot hang when a connection disappears between the poll and
  // the accept. Close-on-exec keeps the socket out of programs started meanwhile.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; getsockname() below then reads the chosen port back into the
  // same record.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return false;
  }
  const int port = ntohs(address.sin_port);
  {
    const std::lock_guard<std::mutex> lock(lock_);
    // A start() racing this one on another thread: the later socket wins, the earlier is closed.
    stopLocked();
    // Set together under one lock, so a wait never sees the new socket with the old stopped flag.
    socket_ = fd;
    stopped_ = false;
    port_ = port;
  }
  return port >= 1024;
}

int LoopbackListener::port() const {
  const std::lock_guard<std::mutex> lock(lock_);
  return port_;
}

void LoopbackListener::close() {
  const std::lock_guard<std::mutex> lock(lock_);
  stopLocked();
}

// Both tests are needed: after close() and a new start() stopped_ is false again, but socket_
// differs, since the wait's descriptor is still open and its number cannot be given out twice.
bool LoopbackListener::stoppedFor(int socket) const {
  const std::lock_guard<std::mutex> lock(lock_);
  return stopped_ || socket_ != socket;
}

std::shared_ptr<HeldCallback> LoopbackListener::waitForCallback(const std::string& state,
                                                                std::chrono::milliseconds timeout,
                                                                const std::string& wrong) {
  const Clock::Instant deadline = clock_->now() + timeout;
  // A zero or negative time-out ends here, before any connection is accepted.
  if (clock_->now() >= deadline) return nullptr;
  int fd = -1;
  {
    const std::lock_guard<std::mutex> lock(lock_);
    if (stopped_ || socket_ < 0 || waiting_.count(socket_) != 0) return nullptr;
    fd = socket_;
    // From here on the function must reach the erase at its end, or the descriptor would count as
    // held for good and later waits on it would be turned away.
    waiting_.insert(fd);
  }
  std::shared_ptr<HeldCallback> held;
  while (!stoppedFor(fd)) {
    // Polls one slice at a time, because the loop condition notices close() only between polls.
    const int ready = waitReadable(fd, clock_->timerMs(kSlice));
    if (ready < 0) break;
    if (ready > 0) {
      const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) {
        // Another user's connection is not read at all: its target stays empty, its path is not
        // "/cb", and it gets the 404 below.
        const std::string target =
            loopback::peerIsThisUser(client) ? requestTarget(client, fd, deadline) : std::string();
        // On a match the HeldCallback takes over the connection, which must then not be closed
        // here; otherwise it is answered and closed in this round.
        if (pathOf(target) == "/cb" && stateOf(target) == state) {
          held = std::make_shared<HeldCallback>(target, client);
          break;
        }
        loopback::writeAnswer(client, 404, wrong);
        loopback::closeAnswered(client);
      }
    }
    // The deadline was fixed at the start, so a stream of wrong requests does not prolong the
    // wait.
    if (clock_->now() >= deadline) break;
  }
  // Erasing and comparing under one lock means the descriptor is closed once: a stop before this
  // point left it to us, and a later one finds it no longer held and closes it itself.
  const std::lock_guard<std::mutex> lock(lock_);
  waiting_.erase(fd);
  // Closed or replaced while we waited: the descriptor is ours to close now.
  if (socket_ != fd) ::close(fd);
  return held;
}

void LoopbackListener::answer(HeldCallback& held, const std::string& page) { held.send(page); }

std::string LoopbackListener::requestTarget(int client, int listening, Clock::Instant waitEnds) const {
  // With 10 s of the wait left the line gets 3 s; with 1 s left it gets 1 s.
  const Clock::Instant deadline = std::min(clock_->now() + kRequestLineTime, waitEnds);
  // The size is tested before each read, so the buffer can grow to at most 16383 + 2048 = 18431
  // bytes.
  std::string buffer;
  char chunk[2048];
  // Looked at before every read: a client that keeps sending a byte now and then must not hold
  // the wait past close() either.
  while (buffer.find('\n') == std::string::npos && buffer.size() <= kMaxRequestLine && !stoppedFor(listening)) {
    // Worked out anew each round against the fixed deadline, so a client that sends slowly gains
    // no time.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_->now());
    if (left.count() <= 0) break;
    const int ready = waitReadable(client, clock_->timerMs(std::min(left, kSlice)));
    if (ready < 0) break;
    if (ready == 0) continue;
    const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
  const std::size_t end = buffer.find('\n');
  // No line end came before the time, the size limit, a stop or the end of the connection; the
  // caller answers an empty target with 404.
  if (end == std::string::npos) return {};
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString line = decoder(QByteArray::fromStdString(buffer.substr(0, end)));
  // Invalid UTF-8 is refused, not passed on with replacement characters.
  if (decoder.hasError()) return {};
  // trimmed() removes the "\r" before the line end. "GET /cb?state=x HTTP/1.1" gives three pieces;
  // two are enough, and the version is not looked at.
  const QStringList pieces = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (pieces.size() < 2 || pieces[0] != QLatin1String("GET")) return {};
  return pieces[1].toStdString();
}
