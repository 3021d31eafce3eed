#include "main/screens/app/InstanceDoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/encoding/PrivateFiles.h"
#include "main/platform/signin/PeerOwner.h"
#include "main/screens/app/LaunchArguments.h"
#include "main/state/ManagerState.h"

// What travels over the door: a launch sends its arguments as one line (the compact JSON of a
// list of texts, which holds no line break); the server answers one line. Copies from before the
// answer sent nothing back and read a message until the sender closed: both are still understood.
namespace {

constexpr char kTaken[] = "ok";     // the message was taken
constexpr char kWait[] = "wait";    // the replaced copy will hand the door over
constexpr char kDoor[] = "door";    // sent with the lock file's descriptor
constexpr char kShown[] = "shown";  // the new copy holds the door and shows its window
// How long a launch waits for the answer of a process that took its connection.
constexpr int kAnswerWithinMs = 3000;

// A socket message of one buffer with room for one descriptor passed beside it.
struct DescriptorMessage {
  DescriptorMessage(void* data, std::size_t size) : part{data, size} {
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
  }
  DescriptorMessage(const DescriptorMessage&) = delete;
  DescriptorMessage& operator=(const DescriptorMessage&) = delete;

  iovec part;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{};
};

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

// A connected client socket, closed with the object.
class Connection {
 public:
  Connection() = default;
  ~Connection() { close(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Connects to the socket at `path`; false when nobody listens there.
  bool open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    close();
    return false;
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  int fd() const { return fd_; }

  bool send(const QByteArray& data) const {
    qsizetype sent = 0;
    while (sent < data.size()) {
      const ssize_t wrote = ::send(fd_, data.constData() + sent, static_cast<std::size_t>(data.size() - sent), MSG_NOSIGNAL);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return false;
      sent += wrote;
    }
    return true;
  }

  // What one answer line held.
  struct Line {
    enum { answered, closed, silent } outcome = closed;
    QByteArray text;  // without the line break
    int passed = -1;  // a descriptor that came with it
  };
  // Reads one line; `waitMs` < 0 waits as long as the connection stays open.
  Line readLine(int waitMs) const {
    Line line;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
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
      const ssize_t got = ::recvmsg(fd_, &message, MSG_CMSG_CLOEXEC);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        if (line.passed >= 0) ::close(line.passed);
        line.passed = -1;
        return line;
      }
      for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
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

 private:
  int fd_ = -1;
};

// Sends the line with the descriptor attached.
bool sendWithDescriptor(int socket, const QByteArray& text, int descriptor) {
  QByteArray data = text;
  DescriptorMessage sent(data.data(), static_cast<std::size_t>(data.size()));
  msghdr& message = sent.message;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &descriptor, sizeof descriptor);
  for (;;) {
    const ssize_t wrote = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    return wrote == static_cast<ssize_t>(data.size());
  }
}

QByteArray line(const QStringList& arguments) { return InstanceDoor::encode(arguments) + '\n'; }
QByteArray line(const char* word) { return QByteArray(word) + '\n'; }

bool saysShown(QLocalSocket* socket) { return socket->canReadLine() && socket->readLine() == line(kShown); }

}  // namespace

InstanceDoor::InstanceDoor(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

InstanceDoor::~InstanceDoor() {
  if (server_) server_->close();
  if (replaced_ >= 0) ::close(replaced_);
  if (lock_ >= 0) ::close(lock_);
}

QString InstanceDoor::pathFor(const QString& bundleId) {
  const QString name = QLatin1Char('/') + bundleId + QStringLiteral(".instance");
  const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
  const auto own = [](const QString& folder) { return brindle::IsOwnPrivateFolder(QFile::encodeName(folder).toStdString()); };
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && own(runtime)) return QDir::cleanPath(runtime) + name;
  // The home folder is the user's own; the shared temporary folder is not, and any name there can
  // be taken first by someone else.
  const QString home = QDir::homePath();
  if (home.isEmpty() || home == QDir::rootPath()) return {};
  const QString folder = QDir::cleanPath(home) + QStringLiteral("/.tarnwick");
  // mkdir never follows a link in the last part; what is there already must pass the check.
  ::mkdir(QFile::encodeName(folder).constData(), 0700);
  if (!own(folder)) return {};
  return folder + name;
}

bool InstanceDoor::lockNow() {
  if (lock_ >= 0) return true;
  const int fd = ::open(QFile::encodeName(path_ + QStringLiteral(".lock")).constData(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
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
  QLocalServer::removeServer(path_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_.get(), &QLocalServer::newConnection, this, &InstanceDoor::accept);
  if (server_->listen(path_)) return true;
  server_.reset();
  return false;
}

void InstanceDoor::stopListening() {
  if (!server_) return;
  server_->close();  // removes the socket file
  server_.reset();
}

bool InstanceDoor::claim() {
  if (!lockNow()) return false;
  if (listen()) return true;
  ::close(lock_);
  lock_ = -1;
  return false;
}

InstanceDoor::Reached InstanceDoor::handOver(const QStringList& arguments) const {
  Connection connection;
  if (!connection.open(path_)) return Reached::nobody;
  if (!loopback::localPeerIsThisUser(connection.fd())) return Reached::refused;
  if (!connection.send(line(arguments))) return Reached::nobody;
  const Connection::Line answer = connection.readLine(kAnswerWithinMs);
  if (answer.passed >= 0) ::close(answer.passed);
  if (answer.outcome == Connection::Line::answered) return answer.text == kTaken ? Reached::taken : Reached::nobody;
  // A copy from before the answer reads the message once the sender closes, and says nothing.
  if (answer.outcome == Connection::Line::silent) return Reached::taken;
  return Reached::nobody;
}

InstanceDoor::TakeOver InstanceDoor::takeOver(qint64 pid) {
  Connection connection;
  if (!connection.open(path_)) return TakeOver::nobody;
  const std::optional<loopback::LocalPeer> peer = loopback::localPeerOf(connection.fd());
  if (!peer || peer->uid != static_cast<unsigned>(::geteuid())) return TakeOver::nobody;
  if (peer->pid != pid) return TakeOver::notReplaced;
  if (!connection.send(line({QString::fromLatin1(ManagerState::replacesArgument), QString::number(pid)}))) return TakeOver::nobody;
  Connection::Line answer = connection.readLine(kAnswerWithinMs);
  if (answer.outcome == Connection::Line::silent) return TakeOver::olderCopy;
  if (answer.outcome != Connection::Line::answered || answer.text != kWait) return TakeOver::declined;
  // The replaced copy may first finish a job on plug-ins; it closes the connection if it gives up.
  answer = connection.readLine(-1);
  if (answer.outcome != Connection::Line::answered || answer.text != kDoor || answer.passed < 0) {
    if (answer.passed >= 0) ::close(answer.passed);
    return TakeOver::declined;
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
  const QByteArray shown = line(kShown);
  ::send(replaced_, shown.constData(), static_cast<std::size_t>(shown.size()), MSG_NOSIGNAL);
  ::close(replaced_);
  replaced_ = -1;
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

// A connection of another user is dropped before anything is read. A launch's message ends at its
// line break, or where an older sender closes; past the limit the connection is dropped unread.
void InstanceDoor::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    if (!loopback::localPeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      socket->deleteLater();
      if (socket == replacement_) {
        replacement_ = nullptr;
        if (handedOver_) finishHandOver(saysShown(socket));
        return;
      }
      if (socket->property("read").toBool() || socket->bytesAvailable() > maxMessage) return;
      socket->setProperty("read", true);
      if (const std::optional<QStringList> arguments = decode(socket->readAll())) emit arrived(*arguments);
    });
    if (socket->bytesAvailable() > 0) read(socket);
  }
}

void InstanceDoor::read(QLocalSocket* socket) {
  if (socket->property("read").toBool()) {
    // Only the replacing copy speaks again, to say it shows its window.
    if (socket == replacement_ && handedOver_ && saysShown(socket)) finishHandOver(true);
    return;
  }
  if (socket->bytesAvailable() > maxMessage) {
    socket->setProperty("read", true);
    socket->abort();
    return;
  }
  if (!socket->canReadLine()) return;
  socket->setProperty("read", true);
  const std::optional<QStringList> arguments = decode(socket->readLine().trimmed());
  if (!arguments) {
    socket->abort();
    return;
  }
  const LaunchArguments launch = LaunchArguments::split(*arguments);
  if (launch.replaces && *launch.replaces == QCoreApplication::applicationPid() && !replacement_) {
    const std::optional<loopback::LocalPeer> peer = loopback::localPeerOf(static_cast<int>(socket->socketDescriptor()));
    replacement_ = socket;
    replacementPid_ = peer ? peer->pid : 0;
    socket->write(line(kWait));
    socket->flush();
    emit replacementAsks();
    return;
  }
  socket->write(line(kTaken));
  socket->flush();
  socket->disconnectFromServer();
  emit arrived(*arguments);
}

void InstanceDoor::handToReplacement(int waitMs, std::function<void(bool)> done) {
  if (!replacement_ || handedOver_ || lock_ < 0) {
    done(false);
    return;
  }
  handedOver_ = std::move(done);
  // Nothing may sit in the socket's own buffer ahead of the descriptor.
  while (replacement_->bytesToWrite() > 0 && replacement_->waitForBytesWritten(1000)) {
  }
  stopListening();
  if (!sendWithDescriptor(static_cast<int>(replacement_->socketDescriptor()), line(kDoor), lock_)) {
    finishHandOver(false);
    return;
  }
  handOverTimer_ = new QTimer(this);
  handOverTimer_->setSingleShot(true);
  connect(handOverTimer_, &QTimer::timeout, this, [this] { finishHandOver(false); });
  handOverTimer_->start(waitMs);
}

void InstanceDoor::declineReplacement() {
  if (!replacement_ || handedOver_) return;
  QLocalSocket* socket = replacement_;
  replacement_ = nullptr;
  socket->abort();
  socket->deleteLater();
}

void InstanceDoor::finishHandOver(bool shown) {
  std::function<void(bool)> done = std::move(handedOver_);
  handedOver_ = nullptr;
  if (handOverTimer_) handOverTimer_->deleteLater();
  handOverTimer_ = nullptr;
  if (!done) return;
  if (!shown) {
    // A copy that never got to its window is stopped, so that it serves nobody; this process
    // still holds the lock and serves the door again.
    // While its connection is open the process is the one that asked, not a later one with its id.
    if (replacement_ && replacement_->state() == QLocalSocket::ConnectedState && replacementPid_ > 0 &&
        replacementPid_ != QCoreApplication::applicationPid())
      ::kill(static_cast<pid_t>(replacementPid_), SIGKILL);
    if (replacement_) {
      QLocalSocket* socket = replacement_;
      replacement_ = nullptr;
      socket->abort();
      socket->deleteLater();
    }
    recordHolder();
    listen();
  }
  done(shown);
}
