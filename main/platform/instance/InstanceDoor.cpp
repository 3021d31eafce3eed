#include "main/platform/instance/InstanceDoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/encoding/PrivateFiles.h"
#include "main/platform/files/LockedFile.h"
#include "main/platform/instance/LaunchArguments.h"
#include "main/platform/instance/LocalConnection.h"

// What travels over the door: a launch sends its arguments as one line (the compact JSON of a
// list of texts, which holds no line break); the server answers one line, and serves the launch
// only once that line reached it. Copies from before the answer sent nothing back and read a
// message until the sender closed: both are still understood.
namespace {

constexpr char kTaken[] = "ok";     // the message was taken
constexpr char kWait[] = "wait";    // the replaced copy will hand the door over
constexpr char kDoor[] = "door";    // sent with the lock file's descriptor
constexpr char kShown[] = "shown";  // the new copy holds the door and shows its window
constexpr char kDeclined[] = "no";  // the replaced copy turns the new one away
// How long a process that read a launch's message may stay silent before it counts as a copy from
// before the answer.
constexpr int kAnswerWithinMs = 3000;
// At most this many accepted connections wait for their line; a new one pushes out the one that
// waited longest.
constexpr std::size_t kUnsaidAtMost = 16;
// A connection says its line this soon after it was accepted, or it is dropped.
constexpr int kLineWithinMs = 5000;

// The door's folder is this user's own private folder: a folder of another user, a link or one
// others may enter is never used.
bool IsOwnDoorFolder(const QString& folder) {
  return brindle::IsOwnPrivateFolder(QFile::encodeName(folder).toStdString());
}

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

// The next wait for an answer: a slice that ends at the deadline at the latest.
int nextWait(const QDeadlineTimer& deadline) {
  if (deadline.isForever()) return kAnswerWithinMs;
  return static_cast<int>(std::min<qint64>(kAnswerWithinMs, deadline.remainingTime()));
}

QByteArray line(const QStringList& arguments) { return InstanceDoor::encode(arguments) + '\n'; }
QByteArray line(const char* word) { return QByteArray(word) + '\n'; }

}  // namespace

// A connection the door accepted: what arrived so far, and whether its message was read.
struct InstanceDoor::Client {
  explicit Client(int fd) : connection(fd) {}
  LocalConnection connection;
  std::unique_ptr<QSocketNotifier> readable;
  QByteArray received;
  bool read = false;
  qint64 pid = 0;
  QDeadlineTimer lineDue;
};

InstanceDoor::InstanceDoor(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), lateTimer_(new QTimer(this)) {
  lateTimer_->setSingleShot(true);
  connect(lateTimer_, &QTimer::timeout, this, &InstanceDoor::dropLate);
}

InstanceDoor::~InstanceDoor() {
  stopListening();
  clients_.clear();
  if (replaced_ >= 0) ::close(replaced_);
  if (lock_ >= 0) ::close(lock_);
}

QString InstanceDoor::pathFor(const QString& bundleId) {
  const QString name = QLatin1Char('/') + bundleId + QStringLiteral(".instance");
  const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsOwnDoorFolder(runtime))
    return QDir::cleanPath(runtime) + name;
  // The home folder is the user's own; the shared temporary folder is not, and any name there can
  // be taken first by someone else.
  const QString home = QDir::homePath();
  if (home.isEmpty() || home == QDir::rootPath()) return {};
  const QString folder = QDir::cleanPath(home) + QStringLiteral("/.tarnwick");
  // mkdir never follows a link in the last part; what is there already must pass the check.
  ::mkdir(QFile::encodeName(folder).constData(), 0700);
  if (!IsOwnDoorFolder(folder)) return {};
  return folder + name;
}

bool InstanceDoor::lockNow() {
  if (lock_ >= 0) return true;
  const int fd = OpenLocked(path_ + QStringLiteral(".lock"), O_RDWR | O_CREAT);
  if (fd < 0) return false;
  lock_ = fd;
  recordHolder();
  return true;
}

// The lock file names its holder in the lock files' usual form (process, application, host), for
// anyone who looks; the lock itself is the flock.
void InstanceDoor::recordHolder() const {
  if (lock_ < 0) return;
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                          QCoreApplication::applicationName().toUtf8() + '\n' + QByteArray(host) + '\n';
  if (::ftruncate(lock_, 0) != 0) return;
  [[maybe_unused]] const ssize_t wrote = ::pwrite(lock_, text.constData(), static_cast<std::size_t>(text.size()), 0);
}

bool InstanceDoor::listen() {
  // The lock is ours, so a socket file left there belongs to a process that is gone.
  listening_ = LocalConnection::listenAt(path_);
  if (listening_ < 0) return false;
  listenNotifier_ = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
  connect(listenNotifier_, &QSocketNotifier::activated, this, &InstanceDoor::accept);
  return true;
}

void InstanceDoor::stopListening() {
  if (listening_ < 0) return;
  // The notifier may be the one whose signal runs now: it goes once that has returned.
  listenNotifier_->setEnabled(false);
  listenNotifier_->deleteLater();
  listenNotifier_ = nullptr;
  ::unlink(QFile::encodeName(path_).constData());
  ::close(listening_);
  listening_ = -1;
}

bool InstanceDoor::claim() {
  if (!lockNow()) return false;
  if (listen()) return true;
  ::close(lock_);
  lock_ = -1;
  return false;
}

InstanceDoor::Reached InstanceDoor::handOver(const QStringList& arguments, QDeadlineTimer deadline) const {
  LocalConnection connection;
  if (!connection.connectTo(path_)) return Reached::nobody;
  if (!connection.peerIsThisUser()) return Reached::refused;
  if (!connection.send(line(arguments))) return Reached::nobody;
  LocalConnection::Line answer;
  for (;;) {
    answer = connection.readLine(nextWait(deadline));
    if (answer.outcome != LocalConnection::Line::silent) break;
    if (connection.unread() == 0) {
      // It read the message: a process that did so just now answers at once; a copy from before
      // the answer takes it once the sender closes.
      answer = connection.readLine(kAnswerWithinMs);
      if (answer.outcome == LocalConnection::Line::silent) return Reached::taken;
      break;
    }
    // A process that is busy has not read it yet: the launch keeps its connection, and so its
    // place, until the deadline.
    if (!deadline.hasExpired()) continue;
    // From now on it cannot take the message, unless its word came before the connection stopped.
    connection.stopReading();
    answer = connection.readLine(0);
    break;
  }
  if (answer.passed >= 0) ::close(answer.passed);
  if (answer.outcome == LocalConnection::Line::answered && answer.text == kTaken) return Reached::taken;
  return Reached::nobody;
}

InstanceDoor::TakeOver InstanceDoor::takeOver(qint64 pid, QDeadlineTimer deadline) {
  LocalConnection connection;
  if (!connection.connectTo(path_)) return TakeOver::nobody;
  const std::optional<LocalPeer> peer = connection.peer();
  if (!peer || !IsThisUser(peer->uid)) return TakeOver::nobody;
  if (peer->pid != pid) return TakeOver::notReplaced;
  if (!connection.send(line({QString::fromLatin1(LaunchArguments::replacesArgument), QString::number(pid)})))
    return TakeOver::nobody;
  LocalConnection::Line answer;
  for (;;) {
    answer = connection.readLine(nextWait(deadline));
    if (answer.outcome != LocalConnection::Line::silent) break;
    // A copy that read the request answers at once, or it answers as copies did before the
    // hand-over; one that is busy has not read it yet, and the request keeps its place.
    if (connection.unread() == 0) {
      answer = connection.readLine(kAnswerWithinMs);
      if (answer.outcome == LocalConnection::Line::silent) return TakeOver::olderCopy;
      break;
    }
    if (deadline.hasExpired()) return TakeOver::nobody;
  }
  if (answer.outcome == LocalConnection::Line::answered && answer.text == kWait) {
    // The replaced copy may first finish a job on plug-ins; it says so if it gives up.
    answer = connection.readLine(-1);
  }
  if (answer.outcome != LocalConnection::Line::answered || answer.text != kDoor || answer.passed < 0) {
    if (answer.passed >= 0) ::close(answer.passed);
    // A connection that ends without a word is a copy that went away.
    return answer.outcome == LocalConnection::Line::closed ? TakeOver::gone : TakeOver::declined;
  }
  if (lock_ >= 0) ::close(lock_);
  lock_ = answer.passed;
  recordHolder();
  if (!listen()) return TakeOver::declined;  // closing the connection gives the door back
  replaced_ = connection.release();
  return TakeOver::holds;
}

void InstanceDoor::sayShown() {
  if (replaced_ < 0) return;
  LocalConnection replaced(replaced_);
  replaced_ = -1;
  replaced.send(line(kShown));
}

bool InstanceDoor::claimAfter(qint64 pid, int waitMs) {
  QElapsedTimer waited;
  waited.start();
  while (processRuns(pid)) {
    if (waited.elapsed() >= waitMs) return false;
    QThread::msleep(20);
  }
  // A process that ended left its lock with its open file; the claim takes it.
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

// A connection of another user is dropped before anything is read. A launch sends its line as it
// connects, so each is read as it is accepted: launches are served in the order they came.
void InstanceDoor::accept() {
  while (listening_ >= 0) {
    const std::optional<int> accepted = LocalConnection::acceptFrom(listening_);
    if (!accepted) return;
    auto client = std::make_unique<Client>(*accepted);
    const std::optional<LocalPeer> peer = client->connection.peer();
    if (!peer || !IsThisUser(peer->uid)) continue;
    // Room among the connections that have not said their line: the one that waited longest goes.
    std::vector<Client*> unsaid;
    for (const auto& held : clients_)
      if (!held->read) unsaid.push_back(held.get());
    if (unsaid.size() >= kUnsaidAtMost) drop(unsaid.front());
    client->pid = peer->pid;
    client->lineDue = QDeadlineTimer(kLineWithinMs);
    client->readable = std::make_unique<QSocketNotifier>(*accepted, QSocketNotifier::Read);
    Client* at = client.get();
    connect(client->readable.get(), &QSocketNotifier::activated, this, [this, at] { read(at); });
    clients_.push_back(std::move(client));
    if (!lateTimer_->isActive()) lateTimer_->start(kLineWithinMs);
    read(at);
  }
}

void InstanceDoor::dropLate() {
  std::vector<Client*> late;
  std::optional<qint64> next;
  for (const auto& client : clients_) {
    if (client->read) continue;
    if (client->lineDue.hasExpired()) {
      late.push_back(client.get());
    } else {
      next = std::min(next.value_or(kLineWithinMs), client->lineDue.remainingTime());
    }
  }
  for (Client* client : late) drop(client);
  if (next) lateTimer_->start(static_cast<int>(*next) + 1);
}

// A launch's message ends at its line break, or where an older sender closes; past the limit the
// connection is dropped unread. Once read, only the replacing copy speaks again, to say it shows
// its window.
void InstanceDoor::read(Client* client) {
  const bool open = client->connection.readAvailable(client->received, maxMessage + 1);
  if (!client->read) {
    if (client->received.size() > maxMessage) {
      drop(client);
      return;
    }
    const qsizetype end = client->received.indexOf('\n');
    if (end >= 0) {
      client->read = true;
      const QByteArray message = client->received.left(end);
      client->received.remove(0, end + 1);
      take(client, message);
      return;
    }
    if (open) return;
    const std::optional<QStringList> arguments = decode(client->received);
    drop(client);
    if (arguments) emit arrived(*arguments);
    return;
  }
  if (client == replacement_ && handedOver_ && client->received.startsWith(line(kShown))) {
    finishHandOver(true);
    return;
  }
  if (open) return;
  const bool wasReplacement = client == replacement_;
  drop(client);
  if (wasReplacement && handedOver_) finishHandOver(false);
}

void InstanceDoor::take(Client* client, const QByteArray& message) {
  const std::optional<QStringList> arguments = decode(message.trimmed());
  if (!arguments) {
    drop(client);
    return;
  }
  const LaunchArguments launch = LaunchArguments::split(*arguments);
  if (launch.replaces && *launch.replaces == QCoreApplication::applicationPid() && !replacement_) {
    replacement_ = client;
    client->connection.send(line(kWait));
    emit replacementAsks();
    return;
  }
  // A launch that gave up waiting stopped reading first: it is served elsewhere, not here.
  const bool answered = client->connection.send(line(kTaken));
  drop(client);
  if (answered) emit arrived(*arguments);
}

void InstanceDoor::drop(Client* client) {
  if (client == replacement_) replacement_ = nullptr;
  const auto at =
      std::find_if(clients_.begin(), clients_.end(), [client](const auto& held) { return held.get() == client; });
  if (at == clients_.end()) return;
  // The notifier may be the one whose signal runs now: it goes once that has returned.
  (*at)->readable->setEnabled(false);
  (*at)->readable.release()->deleteLater();
  clients_.erase(at);
}

void InstanceDoor::handToReplacement(int waitMs, std::function<void(bool)> done) {
  if (!replacement_ || handedOver_ || lock_ < 0) {
    done(false);
    return;
  }
  handedOver_ = std::move(done);
  stopListening();
  if (!replacement_->connection.sendWithDescriptor(line(kDoor), lock_)) {
    finishHandOver(false);
    return;
  }
  handOverTimer_ = new QTimer(this);
  handOverTimer_->setSingleShot(true);
  // The copy's word and the limit may be there together: its word counts.
  connect(handOverTimer_, &QTimer::timeout, this, [this] { finishHandOver(replacementSaidShown()); });
  handOverTimer_->start(waitMs);
}

void InstanceDoor::declineReplacement() {
  if (!replacement_ || handedOver_) return;
  replacement_->connection.send(line(kDeclined));
  drop(replacement_);
}

// What the replacing copy sent so far: from here on it can send nothing more, so both copies agree
// whether it said it shows its window.
bool InstanceDoor::replacementSaidShown() {
  if (!replacement_) return false;
  replacement_->connection.stopReading();
  replacement_->connection.readAvailable(replacement_->received, maxMessage + 1);
  return replacement_->received.startsWith(line(kShown));
}

void InstanceDoor::finishHandOver(bool shown) {
  std::function<void(bool)> done = std::move(handedOver_);
  handedOver_ = nullptr;
  if (handOverTimer_) handOverTimer_->deleteLater();
  handOverTimer_ = nullptr;
  if (!done) return;
  bool listens = true;
  if (!shown) {
    // A copy that never got to its window is stopped, so that it serves nobody; this process
    // still holds the lock and serves the door again. While its connection is open the process
    // is the one that asked, not a later one with its id.
    if (replacement_ && replacement_->pid > 0 && replacement_->pid != QCoreApplication::applicationPid())
      ::kill(static_cast<pid_t>(replacement_->pid), SIGKILL);
    if (replacement_) drop(replacement_);
    recordHolder();
    listens = listen();
    if (!listens) {
      // Holding the lock while listening nowhere would turn every later launch away.
      ::close(lock_);
      lock_ = -1;
    }
  }
  done(shown);
  if (!listens) emit closed();
}
