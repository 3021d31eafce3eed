// One end of a connection on a local (Unix) stream socket, as both ends of the one-instance door
// use it: the launch that connects and the running process that accepts. Messages are lines; a
// line may carry one open descriptor beside it (SCM_RIGHTS). The descriptor is closed with the
// object.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "main/platform/instance/PeerUser.h"

class LocalConnection {
 public:
  LocalConnection() = default;
  // Takes over a connected socket.
  explicit LocalConnection(int fd) : fd_(fd) {}
  ~LocalConnection() { close(); }
  LocalConnection(const LocalConnection&) = delete;
  LocalConnection& operator=(const LocalConnection&) = delete;

  // Connects to the socket at `path` without waiting: false when nobody listens there, or when
  // the listener has not taken its earlier connections and has no room for another.
  bool connectTo(const QString& path);
  // Accepts one waiting connection of the listening socket, non-blocking; none when none waits.
  static std::optional<int> acceptFrom(int listening);
  // Listens at `path`, replacing a file that is there, reachable only by this user; -1 when
  // it cannot. Non-blocking: acceptFrom never waits.
  static int listenAt(const QString& path);

  void close();
  int release();
  int fd() const { return fd_; }

  // The process at the other end, and whether it is this user's.
  std::optional<LocalPeer> peer() const { return LocalPeerOf(fd_); }
  bool peerIsThisUser() const;

  // Sends all of `data`; false when the other end closed or stopped reading.
  bool send(const QByteArray& data) const;
  // Sends `text` in one message with the descriptor attached.
  bool sendWithDescriptor(const QByteArray& text, int descriptor) const;

  // What one line held.
  struct Line {
    enum { answered, closed, silent } outcome = closed;
    QByteArray text;  // without the line break
    int passed = -1;  // a descriptor that came with it, the receiver's to close
  };
  // Reads one line, taking nothing past it from the socket; `waitMs` < 0 waits as long as the
  // connection stays open.
  Line readLine(int waitMs) const;
  // Appends what arrived to `into`, without waiting, until it holds `limit` bytes; false once
  // the other end has closed (after what it sent is in `into`) or the connection failed.
  bool readAvailable(QByteArray& into, qsizetype limit) const;

  // From now on nothing more arrives: the other end's sends fail, and what it sent before can
  // still be read. So the two ends agree whether a late line arrived or not.
  void stopReading() const;
  // The bytes sent that the other end has not read yet; -1 when the kernel does not say.
  qsizetype unread() const;

 private:
  int fd_ = -1;
};
