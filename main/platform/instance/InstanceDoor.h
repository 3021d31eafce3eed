// One running manager per user: the process that holds the door's lock listens on a local socket
// in a folder that is the user's own; a later launch hands its arguments (a "tarnwick-manager:"
// address, launch arguments or nothing) to it over that socket, waits for its word that it took
// them, and ends. Two processes never write the same plug-in folders at once. Both ends check that
// the other is a process of this user before anything is read or sent.
//
// The lock is a `flock` on "<socket>.lock". A new copy of the manager started by the manager's own
// update takes the door over from the copy it replaces without a moment in which the door is
// free: the replaced copy stops listening and passes its open lock file over the connection
// (SCM_RIGHTS), so both hold the same lock; the new copy listens, shows its window and says so;
// only then does the replaced copy end. When the new copy ends or stays silent, the replaced copy
// still holds the lock and serves the door again. A launch counts as handed over only once the
// running process said it took it; one that finds the lock held but nobody answering tries again
// until the door is served. A launch keeps its connection, and so its place, while the running
// process is busy; that process reads its connections in the order they came. Connections that
// have not said their line are few and short-lived: past a handful, or a few seconds, they are
// dropped.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTimer;

class InstanceDoor : public QObject {
  Q_OBJECT
 public:
  // The socket lives at `path`; its lock file beside it.
  explicit InstanceDoor(QString path, QObject* parent = nullptr);
  ~InstanceDoor() override;

  // The socket path for a bundle id: "<folder>/<bundle id>.instance", in $XDG_RUNTIME_DIR when
  // that is the user's own private folder, else in "~/.tarnwick" (made 0700 when missing). Empty
  // when neither is the user's own: a folder of another user, a link or one others may enter is
  // never used, and nothing is created or changed through a link.
  static QString pathFor(const QString& bundleId);

  // True when this process is now the one that runs: it holds the lock and listens.
  bool claim();

  // What one attempt to reach the running process found.
  enum class Reached {
    taken,    // the running process said it took the message
    nobody,   // no process listens, or none said it took the message in time: try again
    refused,  // the socket's process is not this user's: never sent
  };
  // One attempt to send the arguments to the running process: waits for its word as long as
  // the connection stays open, until `deadline`. Safe from any thread.
  Reached handOver(const QStringList& arguments, QDeadlineTimer deadline) const;

  // What a new copy of the manager found when it asked the copy `pid` for the door.
  enum class TakeOver {
    holds,        // the lock came over and this process listens
    nobody,       // nobody listens: try again, or claim
    notReplaced,  // the door is served by another process than `pid`: a launch like any other
    olderCopy,    // the copy answers as copies did before the door could be handed over
    declined,     // the copy turned this one away: the update did not go on
    gone,         // the copy closed the connection without a word: it may have ended
  };
  // Asks the process `pid`, which serves the door, to hand it over, and waits as long as that copy
  // keeps the connection open (until `deadline` while it has not read the request). On `holds`
  // this process holds the lock and listens; call sayShown() once its window shows.
  TakeOver takeOver(qint64 pid, QDeadlineTimer deadline);
  // Tells the copy that handed the door over that this one shows its window; that copy ends.
  void sayShown();
  // Waits until the process `pid` has ended, then claims the door; false when it did not end, or
  // the door could not be claimed, within `waitMs` (for a copy that cannot hand the door over).
  bool claimAfter(qint64 pid, int waitMs);

  // The copy that replaces this one asked for the door (replacementAsks()): stops listening and
  // passes the lock over. `done(true)` once that copy says it shows its window, also when this
  // process comes to it only past `waitMs`; `done(false)` when it ended or stayed silent for
  // `waitMs` (it is then stopped) and this process listens again, or, when it cannot listen
  // again, gives the lock up and says closed(). Without a waiting copy, `done(false)` at once.
  void handToReplacement(int waitMs, std::function<void(bool)> done);
  // Ends a waiting copy's request for the door: the update does not go on.
  void declineReplacement();

  const QString& path() const { return path_; }

  // The largest message a launch may hand over; anything longer is dropped unread.
  static constexpr qint64 maxMessage = 64 * 1024;
  // The arguments as they travel, and back; none for a message that is not a list of texts.
  static QByteArray encode(const QStringList& arguments);
  static std::optional<QStringList> decode(const QByteArray& message);

 signals:
  // Another launch handed over its arguments.
  void arrived(const QStringList& arguments);
  // The new copy started by this process's update runs and asks for the door.
  void replacementAsks();
  // After a hand-over that failed this process could not listen again: it no longer holds the
  // lock, and ends so that a later launch takes the door.
  void closed();

 private:
  struct Client;

  bool lockNow();
  void recordHolder() const;
  bool listen();
  void stopListening();
  void accept();
  void read(Client* client);
  void take(Client* client, const QByteArray& message);
  void drop(Client* client);
  void dropLate();
  bool replacementSaidShown();
  void finishHandOver(bool shown);

  QString path_;
  int lock_ = -1;  // the lock file, held with flock while open
  int listening_ = -1;
  QSocketNotifier* listenNotifier_ = nullptr;
  // The accepted connections, oldest first.
  std::vector<std::unique_ptr<Client>> clients_;
  // Drops the connections that did not say their line in time.
  QTimer* lateTimer_ = nullptr;
  // The replacing copy's connection, while it asks for the door or takes it.
  Client* replacement_ = nullptr;
  std::function<void(bool)> handedOver_;
  QTimer* handOverTimer_ = nullptr;
  // This process took the door over: the connection to the copy it replaced.
  int replaced_ = -1;
};
