#include "main/screens/app/InstanceDoor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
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
  QElapsedTimer waited;
  waited.start();
  // The running process may hold the lock a moment before it listens.
  while (true) {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (socket.waitForConnected(500)) {
      socket.write(encode(arguments));
      if (!socket.waitForBytesWritten(2000)) return false;
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(2000);
      return true;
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

void InstanceDoor::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto* received = new QByteArray;
    connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
      received->append(socket->readAll());
      if (received->size() > maxMessage) socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
      received->append(socket->readAll());
      const std::optional<QStringList> arguments =
          received->size() > maxMessage ? std::nullopt : decode(*received);
      delete received;
      if (arguments) emit arrived(*arguments);
    });
  }
}
