// One manager per user: the first launch claims the door, a later one hands its arguments over and
// learns they were taken, the running process receives them, a socket left by a process that is
// gone is replaced, the door is handed from one copy to the next without ever being free, and the
// door's folder and socket are only ever this user's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "main/platform/instance/InstanceDoor.h"
#include "support/OtherUser.h"
#include "support/ScopedEnvironment.h"
#include "support/WaitBound.h"

namespace {

// The bound on any one wait of these tests: a hang, never a slow machine.
const int kBoundMs = testsupport::WaitBoundMs();

// Serves this thread's events until the condition holds; false after the bound.
bool waitUntil(const std::function<bool()>& condition) {
  QDeadlineTimer deadline(kBoundMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return true;
}

// A launch from another thread, as a second process would send it, while this thread serves.
InstanceDoor::Reached HandOver(const QString& path, const QStringList& arguments) {
  std::future<InstanceDoor::Reached> sent = std::async(std::launch::async, [path, arguments] {
    return InstanceDoor(path).handOver(arguments, QDeadlineTimer(kBoundMs));
  });
  EXPECT_TRUE(waitUntil([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  return sent.get();
}

TEST(InstanceDoor, ASecondLaunchHandsItsAddressToTheFirstWhichReceivesItOnce) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor first(path);
  ASSERT_TRUE(first.claim());
  InstanceDoor second(path);
  EXPECT_FALSE(second.claim());

  QSignalSpy arrived(&first, &InstanceDoor::arrived);
  const QString address = "tarnwick-manager://open?screen=signin&illustrator=%2FApplications%2FAi%20%C3%A9.app";
  ASSERT_EQ(HandOver(path, {address}), InstanceDoor::Reached::taken);
  ASSERT_TRUE(waitUntil([&] { return !arrived.isEmpty(); }));
  QTest::qWait(50);  // and no second one
  ASSERT_EQ(arrived.size(), 1);
  EXPECT_EQ(arrived.at(0).at(0).toStringList(), QStringList({address}));
}

TEST(InstanceDoor, ALeftOverSocketIsReplacedByOneOnlyItsUserReachesAndNobodyListeningMeansNoHandOver) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  {
    QFile leftOver(path);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  }
  InstanceDoor door(path);
  EXPECT_TRUE(door.claim());
  struct stat socket {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &socket), 0);
  EXPECT_TRUE(S_ISSOCK(socket.st_mode));
  EXPECT_EQ(socket.st_mode & 077, 0u);

  EXPECT_EQ(InstanceDoor(folder.path() + "/other.instance").handOver({"--account"}, QDeadlineTimer(kBoundMs)),
            InstanceDoor::Reached::nobody);
}

TEST(InstanceDoor, AnOversizedMessageIsDroppedUntakenAndTheDoorStaysOpen) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor door(path);
  ASSERT_TRUE(door.claim());
  QSignalSpy arrived(&door, &InstanceDoor::arrived);
  EXPECT_EQ(HandOver(path, {QString(InstanceDoor::maxMessage, QLatin1Char('a'))}), InstanceDoor::Reached::nobody);
  EXPECT_EQ(HandOver(path, {"--account"}), InstanceDoor::Reached::taken);
  ASSERT_TRUE(waitUntil([&] { return !arrived.isEmpty(); }));
  QTest::qWait(50);  // and no second one
  ASSERT_EQ(arrived.size(), 1);
  EXPECT_EQ(arrived.at(0).at(0).toStringList(), QStringList({"--account"}));
}

TEST(InstanceDoor, OnlyAListOfTextsIsAccepted) {
  EXPECT_EQ(InstanceDoor::decode(InstanceDoor::encode({"a", "--b", ""})), QStringList({"a", "--b", ""}));
  EXPECT_EQ(InstanceDoor::decode(InstanceDoor::encode({})), QStringList());
  for (const char* bad : {"", "{}", "[1]", "[\"a\", null]", "not json"})
    EXPECT_FALSE(InstanceDoor::decode(bad).has_value()) << bad;
}

// Runs `work` on a thread of its own, as another process would, while this thread serves; its
// result once it ended.
template <class Work>
auto OnItsOwnThread(Work work) {
  std::optional<decltype(work())> result;
  std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
  thread->start();
  EXPECT_TRUE(waitUntil([&] { return thread->isFinished(); }));
  thread->wait();
  return *result;
}

// The replaced copy serves here; the new copy asks from another thread. `shows`: whether the new
// copy gets to its window and says so, or ends before. Gives whether the third claim during the
// hand-over won the door, and what the old copy heard.
struct HandOverRun {
  explicit HandOverRun(const QString& doorPath, bool shows) : path(doorPath) {
    EXPECT_TRUE(old.claim());
    QObject::connect(&old, &InstanceDoor::replacementAsks, &old,
                     [this] { old.handToReplacement(20000, [this](bool shown) { outcome = shown; }); });
    taken = OnItsOwnThread([this, shows] {
      InstanceDoor next(path);
      const InstanceDoor::TakeOver took = next.takeOver(QCoreApplication::applicationPid(), QDeadlineTimer(kBoundMs));
      // While both hold the lock, nobody else can claim the door.
      thirdClaimed = InstanceDoor(path).claim();
      if (shows) next.sayShown();
      return took;
    });
  }
  QString path;
  InstanceDoor old{path};
  std::optional<bool> outcome;
  bool thirdClaimed = true;
  InstanceDoor::TakeOver taken = InstanceDoor::TakeOver::nobody;
};

TEST(InstanceDoor, TheDoorGoesToTheNewCopyWhichSaysItShowsOrComesBackWhenItEnds) {
  for (const bool shows : {true, false}) {
    QTemporaryDir folder;
    HandOverRun run(folder.path() + "/app.instance", shows);
    ASSERT_TRUE(waitUntil([&] { return run.outcome.has_value(); })) << shows;
    EXPECT_EQ(run.taken, InstanceDoor::TakeOver::holds) << shows;
    EXPECT_FALSE(run.thirdClaimed) << shows;
    EXPECT_EQ(*run.outcome, shows);
    if (shows) continue;
    // The new copy ended without its window: the old copy serves the door again.
    QSignalSpy arrived(&run.old, &InstanceDoor::arrived);
    EXPECT_EQ(HandOver(run.path, {"--account"}), InstanceDoor::Reached::taken);
    EXPECT_EQ(arrived.size(), 1);
    EXPECT_FALSE(InstanceDoor(run.path).claim());
  }
}

// This process stalls past the hand-over's limit after the new copy said its window shows: the
// limit and the word are there together, and the limit is handled first (the event loop does not
// order them). The word counts.
TEST(InstanceDoor, ACopyThatSaidItShowsIsNotGivenUpOnWhenTheLimitIsHandledFirst) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor old(path);
  ASSERT_TRUE(old.claim());
  std::optional<bool> outcome;
  QObject::connect(&old, &InstanceDoor::replacementAsks, &old,
                   [&] { old.handToReplacement(kBoundMs, [&](bool shown) { outcome = shown; }); });
  std::atomic<int> took = -1;
  std::promise<void> speak;
  std::unique_ptr<QThread> next(QThread::create([&] {
    InstanceDoor copy(path);
    took = static_cast<int>(copy.takeOver(QCoreApplication::applicationPid(), QDeadlineTimer(kBoundMs)));
    speak.get_future().wait();
    copy.sayShown();
  }));
  next->start();
  const bool handed = waitUntil([&] { return took >= 0; });
  speak.set_value();
  next->wait();
  ASSERT_TRUE(handed);
  ASSERT_EQ(took, static_cast<int>(InstanceDoor::TakeOver::holds));
  // The word waits unread; the limit's timer goes off.
  const QList<QTimer*> timers = old.findChildren<QTimer*>();
  const auto limit = std::find_if(timers.begin(), timers.end(),
                                  [](QTimer* timer) { return timer->isActive() && timer->interval() == kBoundMs; });
  ASSERT_NE(limit, timers.end());
  (*limit)->stop();
  ASSERT_TRUE(QMetaObject::invokeMethod(*limit, "timeout"));
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(*outcome);
}

// A hand-over fails while the door's folder is gone, so this process cannot listen again: it gives
// the lock up and says so, and a later launch takes the door.
TEST(InstanceDoor, AProcessThatCannotListenAgainAfterAFailedHandOverGivesTheDoorUp) {
  QTemporaryDir folder;
  const QString doorFolder = folder.path() + "/door";
  ASSERT_TRUE(QDir().mkpath(doorFolder));
  const QString path = doorFolder + "/app.instance";
  InstanceDoor old(path);
  ASSERT_TRUE(old.claim());
  QSignalSpy closed(&old, &InstanceDoor::closed);
  std::optional<bool> outcome;
  QObject::connect(&old, &InstanceDoor::replacementAsks, &old,
                   [&] { old.handToReplacement(kBoundMs, [&](bool shown) { outcome = shown; }); });
  // The new copy takes the door, the folder goes, and the new copy ends without its window.
  EXPECT_EQ(OnItsOwnThread([&] {
              InstanceDoor next(path);
              const InstanceDoor::TakeOver took =
                  next.takeOver(QCoreApplication::applicationPid(), QDeadlineTimer(kBoundMs));
              QDir().rename(doorFolder, folder.path() + "/moved");
              return took;
            }),
            InstanceDoor::TakeOver::holds);
  ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
  EXPECT_FALSE(*outcome);
  EXPECT_EQ(closed.size(), 1);
  ASSERT_TRUE(QDir().rename(folder.path() + "/moved", doorFolder));
  EXPECT_TRUE(InstanceDoor(path).claim());
}

TEST(InstanceDoor, ACopyTurnedAwayEndsItsRequestAndAnotherProcessIsNotAskedForTheDoor) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor old(path);
  ASSERT_TRUE(old.claim());
  QObject::connect(&old, &InstanceDoor::replacementAsks, &old, [&] { old.declineReplacement(); });
  EXPECT_EQ(OnItsOwnThread([path] {
              return InstanceDoor(path).takeOver(QCoreApplication::applicationPid(), QDeadlineTimer(kBoundMs));
            }),
            InstanceDoor::TakeOver::declined);
  EXPECT_EQ(InstanceDoor(path).takeOver(QCoreApplication::applicationPid() + 1, QDeadlineTimer(kBoundMs)),
            InstanceDoor::TakeOver::notReplaced);
}

// ---- The door's folder ------------------------------------------------------------------------------

mode_t ModeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

TEST(InstanceDoor, TheDoorLivesOnlyInAFolderThatIsTheUsersOwnAndNeverInTheSharedTemporaryFolder) {
  QTemporaryDir root;
  const QString home = root.path() + "/home";
  const QString own = root.path() + "/own";
  const QString open = root.path() + "/open";
  const QString elsewhere = root.path() + "/elsewhere";
  for (const QString& folder : {home, own, open, elsewhere}) ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
  ASSERT_TRUE(QFile::link(own, root.path() + "/link"));
  const testsupport::ScopedEnvironment homeVariable{{"HOME", QFile::encodeName(home).toStdString()}};
  const QString inHome = home + "/.tarnwick/app.instance";
  struct Case {
    const char* runtime;  // XDG_RUNTIME_DIR; null: unset
    QString expected;
  };
  for (const Case& c : {Case{nullptr, inHome}, Case{"", inHome}, Case{"own", own + "/app.instance"},
                        Case{"open", inHome}, Case{"link", inHome}, Case{"missing", inHome}}) {
    const QByteArray runtime = c.runtime == nullptr ? QByteArray() : QFile::encodeName(root.path() + "/" + c.runtime);
    testsupport::ScopedEnvironment runtimeVariable;
    if (c.runtime == nullptr) {
      runtimeVariable.unset("XDG_RUNTIME_DIR");
    } else {
      runtimeVariable.set("XDG_RUNTIME_DIR", *c.runtime == '\0' ? std::string() : runtime.toStdString());
    }
    EXPECT_EQ(InstanceDoor::pathFor("app"), c.expected) << (c.runtime ? c.runtime : "(unset)");
    EXPECT_FALSE(InstanceDoor::pathFor("app").startsWith(QDir::tempPath() + "/tarnwick"));
  }
  EXPECT_EQ(ModeOf(home + "/.tarnwick") & 07777, 0700u);
  EXPECT_EQ(ModeOf(open) & 07777, 0755u);  // not "made private" behind the user's back

  // A home folder whose door folder is a link or open to others gets no door, and nothing is
  // changed through the link.
  testsupport::ScopedEnvironment noRuntime;
  noRuntime.unset("XDG_RUNTIME_DIR");
  ASSERT_TRUE(QDir(home + "/.tarnwick").removeRecursively());
  ASSERT_TRUE(QFile::link(elsewhere, home + "/.tarnwick"));
  EXPECT_EQ(InstanceDoor::pathFor("app"), QString());
  EXPECT_EQ(ModeOf(elsewhere) & 07777, 0755u);
  ASSERT_TRUE(QFile::remove(home + "/.tarnwick"));
  ASSERT_TRUE(QDir().mkdir(home + "/.tarnwick"));
  ASSERT_EQ(::chmod(QFile::encodeName(home + "/.tarnwick").constData(), 0755), 0);
  EXPECT_EQ(InstanceDoor::pathFor("app"), QString());
}

// ---- Another user -----------------------------------------------------------------------------------

using testsupport::AsOtherUser;
using testsupport::kOtherUser;

sockaddr_un AddressOf(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

TEST(InstanceDoor, AFolderOfAnotherUserIsNeverUsedForTheDoor) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting as another user needs root; this run is not root";
  QTemporaryDir root;
  ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
  const QString home = root.path() + "/home";
  const QString theirs = root.path() + "/theirs";
  for (const QString& folder : {home, theirs, home + "/.tarnwick"}) ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& folder : {theirs, home + "/.tarnwick"}) {
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kOtherUser, testsupport::kOtherGroup), 0);
  }
  const testsupport::ScopedEnvironment environment{{"HOME", QFile::encodeName(home).toStdString()},
                                                   {"XDG_RUNTIME_DIR", QFile::encodeName(theirs).toStdString()}};
  EXPECT_EQ(InstanceDoor::pathFor("app"), QString());
}

TEST(InstanceDoor, ASocketOfAnotherUserIsNeverSentToAndAnotherUsersLaunchIsNeverRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a process as another user needs root; this run is not root";
  QTemporaryDir folder;
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
  const QByteArray planted = QFile::encodeName(folder.path() + "/planted.instance");

  // Another user listens where a launch looks; it must get nothing, not even a connection's bytes.
  int toParent[2];
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t listener = ::fork();
  ASSERT_GE(listener, 0);
  if (listener == 0) {
    if (::setgid(testsupport::kOtherGroup) != 0 || ::setuid(kOtherUser) != 0) ::_exit(90);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(planted);
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 4) != 0)
      ::_exit(91);
    ::chmod(planted.constData(), 0777);
    char ready = 'r';
    if (::write(toParent[1], &ready, 1) != 1) ::_exit(92);
    const int client = ::accept(server, nullptr, nullptr);
    char byte = 0;
    const ssize_t got = ::recv(client, &byte, 1, 0);  // 0 once the launch closes unsent
    char report = got > 0 ? 'y' : 'n';
    ::write(toParent[1], &report, 1);
    ::_exit(0);
  }
  ::close(toParent[1]);
  char line = 0;
  ASSERT_EQ(::read(toParent[0], &line, 1), 1);
  EXPECT_EQ(InstanceDoor(QFile::decodeName(planted))
                .handOver({"tarnwick-manager://open?code=secret"}, QDeadlineTimer(kBoundMs)),
            InstanceDoor::Reached::refused);
  ASSERT_EQ(::read(toParent[0], &line, 1), 1);
  EXPECT_EQ(line, 'n') << "the other user's socket read a launch's bytes";
  ::close(toParent[0]);
  ::waitpid(listener, nullptr, 0);

  // This user's door, open to all for the test: another user's launch is dropped unread.
  const QString path = folder.path() + "/own.instance";
  InstanceDoor door(path);
  ASSERT_TRUE(door.claim());
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0777), 0);
  QSignalSpy arrived(&door, &InstanceDoor::arrived);
  const QByteArray own = QFile::encodeName(path);
  std::future<int> sent = std::async(std::launch::async, [own] {
    return AsOtherUser([own] {
      const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const sockaddr_un address = AddressOf(own);
      if (::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 1;
      const char message[] = "[\"--account\"]\n";
      ::send(client, message, sizeof message - 1, MSG_NOSIGNAL);
      char answer = 0;
      return ::recv(client, &answer, 1, 0) > 0 ? 2 : 0;  // no word back: closed unread
    });
  });
  ASSERT_TRUE(waitUntil([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(sent.get(), 0);
  QTest::qWait(50);
  EXPECT_EQ(arrived.size(), 0);
}

// ---- A peer that stalls or goes ---------------------------------------------------------------------

// Listens at `path` as a process whose event loop stands still would: connections wait unaccepted
// or, with `reads`, are accepted and read but never answered, as copies from before the answer did.
struct SilentListener {
  SilentListener(const QString& path, bool reads) {
    fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const QByteArray name = QFile::encodeName(path);
    const sockaddr_un address = AddressOf(name);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(fd, 4), 0);
    if (!reads) return;
    reader = std::thread([this] {
      const int client = ::accept(fd, nullptr, nullptr);
      char buffer[256];
      while (::recv(client, buffer, sizeof buffer, 0) > 0) {
      }
      ::close(client);
    });
  }
  ~SilentListener() {
    ::shutdown(fd, SHUT_RDWR);
    if (reader.joinable()) reader.join();
    ::close(fd);
  }
  int fd = -1;
  std::thread reader;
};

TEST(InstanceDoor, OnlyAProcessThatSaysItTookALaunchOrReadItAsOlderCopiesDidHasTakenIt) {
  for (const bool reads : {false, true}) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/app.instance";
    SilentListener listener(path, reads);
    // A listener that never reads is given up on at the launch's deadline; one that reads has
    // taken the launch however long it takes to.
    EXPECT_EQ(InstanceDoor(path).handOver({"--account"}, QDeadlineTimer(reads ? kBoundMs : 4000)),
              reads ? InstanceDoor::Reached::taken : InstanceDoor::Reached::nobody)
        << reads;
  }
}

// A connection of this user that says its line at once.
int ConnectAndSay(const QString& path, const char* line) {
  const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_un address = AddressOf(QFile::encodeName(path));
  EXPECT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::send(client, line, std::strlen(line), MSG_NOSIGNAL), static_cast<ssize_t>(std::strlen(line)));
  return client;
}

// The running process is busy for longer than twice what a launch once waited for its word: the
// launch keeps its place and is served, before the launches that came after it.
TEST(InstanceDoor, ALaunchKeepsItsPlaceWhileTheRunningProcessIsBusyAndLaunchesAreServedInTheOrderTheyCame) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor door(path);
  ASSERT_TRUE(door.claim());
  QSignalSpy arrived(&door, &InstanceDoor::arrived);
  std::atomic<bool> starting = false;
  std::future<InstanceDoor::Reached> first = std::async(std::launch::async, [&] {
    starting = true;
    return InstanceDoor(path).handOver({"first"}, QDeadlineTimer(kBoundMs));
  });
  while (!starting) QThread::msleep(1);
  // Busy: nothing is served meanwhile.
  QThread::msleep(6500);
  const int second = ConnectAndSay(path, "[\"second\"]\n");
  const int third = ConnectAndSay(path, "[\"third\"]\n");
  ASSERT_TRUE(waitUntil([&] { return arrived.size() == 3; }));
  EXPECT_EQ(first.get(), InstanceDoor::Reached::taken);
  ::close(second);
  ::close(third);
  QStringList order;
  for (const QList<QVariant>& launch : arrived) order += launch.at(0).toStringList();
  EXPECT_EQ(order, QStringList({"first", "second", "third"}));
}

TEST(InstanceDoor, ALaunchThatGaveUpWaitingIsNotServed) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor door(path);
  ASSERT_TRUE(door.claim());
  QSignalSpy arrived(&door, &InstanceDoor::arrived);
  // The launch's message reaches the door only after the launch stopped waiting for the word.
  const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = AddressOf(QFile::encodeName(path));
  ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const char message[] = "[\"--account\"]\n";
  ASSERT_EQ(::send(client, message, sizeof message - 1, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof message - 1));
  ASSERT_EQ(::shutdown(client, SHUT_RD), 0);
  QTest::qWait(100);
  ::close(client);
  EXPECT_EQ(arrived.size(), 0);
  EXPECT_EQ(HandOver(path, {"--account"}), InstanceDoor::Reached::taken);
  EXPECT_EQ(arrived.size(), 1);
}

TEST(InstanceDoor, ACopyThatGoesWhileItHoldsTheHandOverLeavesTheDoorToTheNewCopy) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  auto old = std::make_unique<InstanceDoor>(path);
  ASSERT_TRUE(old->claim());
  // A job holds the hand-over, and the copy ends meanwhile, without a word.
  QObject::connect(old.get(), &InstanceDoor::replacementAsks, [&] { QTimer::singleShot(50, [&] { old.reset(); }); });
  EXPECT_EQ(OnItsOwnThread([path] {
              return InstanceDoor(path).takeOver(QCoreApplication::applicationPid(), QDeadlineTimer(kBoundMs));
            }),
            InstanceDoor::TakeOver::gone);
  EXPECT_EQ(old, nullptr);
  EXPECT_TRUE(InstanceDoor(path).claim());
}

}  // namespace
