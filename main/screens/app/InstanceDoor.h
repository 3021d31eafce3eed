// One running manager per user: the first process claims a lock and listens on a local socket in
// the user's runtime folder; a later launch hands its arguments (a "tarnwick-manager:" address,
// launch arguments or nothing) to it over that socket and ends. Two processes never write the
// same plug-in folders at once. Only the user can reach the socket.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QLocalServer;

class InstanceDoor : public QObject {
  Q_OBJECT
 public:
  // The socket lives at `path`; its lock file beside it.
  explicit InstanceDoor(QString path, QObject* parent = nullptr);
  ~InstanceDoor() override;

  // The socket path for a bundle id: "<runtime folder>/<bundle id>.instance". The runtime folder
  // is $XDG_RUNTIME_DIR (Qt makes sure it is the user's own, 0700), else a private folder in
  // the temporary folder.
  static QString pathFor(const QString& bundleId);

  // True when this process is now the one that runs: it holds the lock and listens.
  bool claim();
  // Sends the arguments to the running process; false when none took them.
  bool handOver(const QStringList& arguments, int waitMs = 5000) const;

  // A new copy of the manager replacing the running one: whether the process `pid` holds the door
  // (its lock names it) and is this user's.
  bool heldBy(qint64 pid) const;
  // Waits until the process `pid` has ended, then claims the door; false when it did not end, or
  // the door could not be claimed, within `waitMs`.
  bool claimAfter(qint64 pid, int waitMs);

  const QString& path() const { return path_; }

  // The largest message a launch may hand over; anything longer is dropped unread.
  static constexpr qint64 maxMessage = 64 * 1024;
  // The arguments as they travel, and back; none for a message that is not a list of texts.
  static QByteArray encode(const QStringList& arguments);
  static std::optional<QStringList> decode(const QByteArray& message);

 signals:
  // Another launch handed over its arguments.
  void arrived(const QStringList& arguments);

 private:
  void accept();

  QString path_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};
