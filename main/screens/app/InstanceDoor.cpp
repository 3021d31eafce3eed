#include "main/screens/app/InstanceDoor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process runs: it exists and has not ended (a process that ended but was not yet waited for
// by its parent counts as ended).
bool processRuns(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) state ...": the name may hold anything, so the state follows the last ')'.
  const QByteArray line = stat.readAll();
  const qsizetype after = line.lastIndexOf(')');
  if (after < 0 || after + 2 >= line.size()) return false;
  const char state = line.at(after + 2);
  return state != 'Z' && state != 'X';
}

}  // namespace

InstanceDoor::InstanceDoor(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), lock_(path_ + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(0);  // a lock is stale only when its process is gone
}

InstanceDoor::~InstanceDoor() {
  if (server_) server_->close();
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
  if (!lock_.tryLock(0)) return false;
  // The lock is ours, so a socket file left there belongs to a process that is gone.
  QLocalServer::removeServer(path_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_.get(), &QLocalServer::newConnection, this, &InstanceDoor::accept);
  if (!server_->listen(path_)) {
    server_.reset();
    lock_.unlock();
    return false;
  }
  return true;
}

bool InstanceDoor::handOver(const QStringList& arguments, int waitMs) const {
  const QByteArray message = encode(arguments);
  QElapsedTimer waited;
  waited.start();
  // The running process may hold the lock a moment before it listens.
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (socket.waitForConnected(500)) {
      socket.write(message);
      while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(2000)) {
      }
      const bool sent = socket.bytesToWrite() == 0;
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(2000);
      return sent;
    }
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(50);
  }
}

bool InstanceDoor::heldBy(qint64 pid) const {
  qint64 holder = 0;
  QString host;
  QString application;
  if (pid <= 0 || !lock_.getLockInfo(&holder, &host, &application) || holder != pid) return false;
  struct stat process {};
  return ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &process) == 0 &&
         process.st_uid == getuid();
}

bool InstanceDoor::claimAfter(qint64 pid, int waitMs) {
  QElapsedTimer waited;
  waited.start();
  while (processRuns(pid)) {
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(20);
  }
  // A process that ended without giving up its lock leaves it stale; the claim takes it over.
  while (!claim()) {
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(20);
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

// A launch's message is read once the sender closes; past the limit the connection is dropped
// unread.
void InstanceDoor::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, socket, [socket] {
      if (socket->bytesAvailable() > maxMessage) socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      socket->deleteLater();
      if (socket->bytesAvailable() > maxMessage) return;
      if (const std::optional<QStringList> arguments = decode(socket->readAll())) emit arrived(*arguments);
    });
  }
}
