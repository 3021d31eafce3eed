/*
 * Carries short line messages, and at most one open descriptor beside each, over a Unix stream
 * socket. One process obtains a descriptor from listenAt and hands it to acceptFrom; the other
 * calls connectTo. Either end then uses the same send and read methods on fd_, which is -1
 * whenever nothing is held. Accepted sockets stay non-blocking while connected ones are switched
 * back to blocking, so the sending and reading loops have to cope with both. Interrupted system
 * calls are retried throughout the transfers.
 */
#include "main/platform/instance/LocalConnection.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Room for the launches that arrive while the listener is busy; past it a launch tries again.
constexpr int kBacklog = 64;

std::optional<sockaddr_un> AddressOf(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The name must leave room for a closing zero byte, since unlink and chmod read sun_path as a C
  // string. With the 108 bytes Linux gives sun_path, 107 are accepted and 108 refused; the zeroed
  // structure supplies the terminator.
  if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return address;
}

// A socket message of one buffer with room for one descriptor passed beside it.
struct DescriptorMessage {
  DescriptorMessage(void* data, std::size_t size) : part{data, size} {
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  // The message points into this object's own part and control, so a copy would still refer to the
  // original's buffers.
  DescriptorMessage(const DescriptorMessage&) = delete;
  DescriptorMessage& operator=(const DescriptorMessage&) = delete;

  iovec part;
  // Aligned because the CMSG macros read and write a cmsghdr in place here.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
};

}  // namespace

bool LocalConnection::connectTo(const QString& path) {
  close();
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) return false;
  // Non-blocking, so that a listener that stopped taking connections cannot hold the launch.
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return false;
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    close();
    return false;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  return true;
}

std::optional<int> LocalConnection::acceptFrom(int listening) {
  for (;;) {
    const int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client >= 0) return client;
    // A connection aborted while queued costs only itself, so the next one is tried. Any other
    // error, including EAGAIN for an empty queue, ends the search.
    if (errno != EINTR && errno != ECONNABORTED) return std::nullopt;
  }
}

// The old file goes first because bind fails on an existing path, and the mode is set before
// listen, until which connections are refused. The caller owns the returned descriptor.
int LocalConnection::listenAt(const QString& path) {
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  ::unlink(address->sun_path);
  // The folder is the user's own, so nobody else reaches the socket before its mode is set.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      ::chmod(address->sun_path, 0600) != 0 || ::listen(fd, kBacklog) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void LocalConnection::close() {
  if (fd_ >= 0) ::close(fd_);
  // Resetting to -1 makes a second close harmless, which connectTo and the destructor count on.
  fd_ = -1;
}

// Ownership passes to the caller: the destructor then finds -1 and closes nothing.
int LocalConnection::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool LocalConnection::peerIsThisUser() const {
  const std::optional<LocalPeer> other = peer();
  return other && IsThisUser(other->uid);
}

// A send may take only part: of 10 bytes it may accept 6, and the next round offers the 4 from
// offset 6. MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
// process.
bool LocalConnection::send(const QByteArray& data) const {
  qsizetype sent = 0;
  while (sent < data.size()) {
    const ssize_t wrote =
        ::send(fd_, data.constData() + sent, static_cast<std::size_t>(data.size() - sent), MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd_, POLLOUT, 0};
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
      continue;
    }
    if (wrote <= 0) return false;
    sent += wrote;
  }
  return true;
}

bool LocalConnection::sendWithDescriptor(const QByteArray& text, int descriptor) const {
  QByteArray data = text;
  DescriptorMessage sent(data.data(), static_cast<std::size_t>(data.size()));
  msghdr& message = sent.message;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  // CMSG_LEN leaves out the trailing padding that CMSG_SPACE counted for the buffer: 20 against 24
  // bytes on 64-bit Linux.
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &descriptor, sizeof descriptor);
  for (;;) {
    const ssize_t wrote = ::sendmsg(fd_, &message, MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    // A partial write counts as failure and isn't continued, as the descriptor has already gone
    // with the first bytes. The caller's own descriptor stays open either way.
    return wrote == static_cast<ssize_t>(data.size());
  }
}

LocalConnection::Line LocalConnection::readLine(int waitMs) const {
  Line line;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    // The limit covers the whole line, not each byte: with waitMs 500 and 180 ms gone, poll gets
    // 320. Once the time is up it gets 0, which still takes bytes already queued.
    const int left = waitMs < 0 ? -1 : std::max<int>(0, waitMs - static_cast<int>(waited.elapsed()));
    pollfd ready{fd_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, left);
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) {
      line.outcome = Line::silent;
      return line;
    }
    if (polled < 0) return line;
    // One byte at a time, so nothing past the line is taken from the socket.
    char byte = 0;
    DescriptorMessage received(&byte, 1);
    msghdr& message = received.message;
    // MSG_DONTWAIT keeps a blocking socket from stalling here past the limit if poll's readiness
    // proves false.
    const ssize_t got = ::recvmsg(fd_, &message, MSG_CMSG_CLOEXEC | MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (got <= 0) {
      // The line never finished, so its descriptor is closed here and the caller receives none.
      if (line.passed >= 0) ::close(line.passed);
      line.passed = -1;
      return line;
    }
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
      if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
      // On 64-bit Linux the padded buffer has 8 bytes after the 16-byte header, room for two
      // descriptors. The first is kept and further ones are closed, or they would leak.
      const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
      for (std::size_t at = 0; at < count; ++at) {
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(header) + at * sizeof(int), sizeof fd);
        if (line.passed < 0) {
          line.passed = fd;
        } else {
          ::close(fd);
        }
      }
    }
    if (byte == '\n') {
      line.outcome = Line::answered;
      return line;
    }
    if (line.text.size() > 64) return line;  // no answer is that long
    line.text.append(byte);
  }
}

bool LocalConnection::readAvailable(QByteArray& into, qsizetype limit) const {
  char chunk[4096];
  while (into.size() < limit) {
    // Never reads past the limit: with limit 5000 and 4096 bytes held, room is 904.
    const std::size_t room = static_cast<std::size_t>(std::min<qsizetype>(sizeof chunk, limit - into.size()));
    const ssize_t got = ::recv(fd_, chunk, room, MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (got <= 0) return false;
    into.append(chunk, got);
  }
  return true;
}

void LocalConnection::stopReading() const { ::shutdown(fd_, SHUT_RD); }

qsizetype LocalConnection::unread() const {
  int queued = 0;
  return ::ioctl(fd_, SIOCOUTQ, &queued) == 0 ? queued : -1;
}
