#include "main/screens/app/InstanceDoor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool socketAddress(const QString& path, sockaddr_un* address) {
  const QByteArray name = QFile::encodeName(path);
  *address = {};
  address->sun_family = AF_UNIX;
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof(address->sun_path)) return false;
  std::memcpy(address->sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

// One launch's message as it comes in: read until the sender closes, dropped past the limit.
class Visit : public QObject {
 public:
  Visit(int fd, InstanceDoor* door) : QObject(door), fd_(fd), door_(door), notifier_(fd, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &Visit::read);
  }
  ~Visit() override { ::close(fd_); }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

 private:
  void read() {
    char block[4096];
    for (;;) {
      const ssize_t got = ::read(fd_, block, sizeof block);
      if (got > 0) {
        received_.append(block, got);
        if (received_.size() > InstanceDoor::maxMessage) return end();
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (got == 0) {
        if (const std::optional<QStringList> arguments = InstanceDoor::decode(received_)) emit door_->arrived(*arguments);
      }
      return end();
    }
  }

  void end() {
    notifier_.setEnabled(false);
    deleteLater();
  }

  int fd_;
  InstanceDoor* door_;
  QSocketNotifier notifier_;
  QByteArray received_;
};

// Connects, sends the whole message and closes; false when nobody listens or it cannot be sent.
bool sendOnce(const sockaddr_un& address, const QByteArray& message) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const timeval limit{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  for (qsizetype at = 0; sent && at < message.size();) {
    const ssize_t wrote = ::send(fd, message.constData() + at, static_cast<std::size_t>(message.size() - at), MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    sent = wrote > 0;
    at += wrote;
  }
  ::close(fd);
  return sent;
}

}  // namespace

InstanceDoor::InstanceDoor(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), lock_(path_ + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(0);  // a lock is stale only when its process is gone
}

InstanceDoor::~InstanceDoor() {
  if (listening_ < 0) return;
  notifier_.reset();
  ::close(listening_);
  ::unlink(QFile::encodeName(path_).constData());
}

QString InstanceDoor::pathFor(const QString& bundleId) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QDir::tempPath() + QStringLiteral("/tarnwick-%1").arg(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  return folder + QLatin1Char('/') + bundleId + QStringLiteral(".instance");
}

bool InstanceDoor::claim() {
  sockaddr_un address;
  if (!socketAddress(path_, &address) || !lock_.tryLock(0)) return false;
  // The lock is ours, so a socket file left there belongs to a process that is gone.
  ::unlink(address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const bool listening = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         ::chmod(address.sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 16) == 0;
  if (!listening) {
    if (fd >= 0) ::close(fd);
    lock_.unlock();
    return false;
  }
  listening_ = fd;
  notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &InstanceDoor::accept);
  return true;
}

bool InstanceDoor::handOver(const QStringList& arguments, int waitMs) const {
  sockaddr_un address;
  if (!socketAddress(path_, &address)) return false;
  const QByteArray message = encode(arguments);
  QElapsedTimer waited;
  waited.start();
  // The running process may hold the lock a moment before it listens.
  while (!sendOnce(address, message)) {
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(50);
  }
  return true;
}

QByteArray InstanceDoor::encode(const QStringList& arguments) {
  return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
}

std::optional<QStringList> InstanceDoor::decode(const QByteArray& message) {
  const QJsonDocument document = QJsonDocument::fromJson(message);
  if (!document.isArray()) return std::nullopt;
  QStringList arguments;
  for (const QJsonValue& value : document.array()) {
    if (!value.isString()) return std::nullopt;
    arguments.append(value.toString());
  }
  return arguments;
}

void InstanceDoor::accept() {
  for (;;) {
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;
    }
    new Visit(fd, this);
  }
}
