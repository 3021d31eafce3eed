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

#include <unistd.h>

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
