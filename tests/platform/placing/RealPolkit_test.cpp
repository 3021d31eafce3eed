// The administrator path against the real system: pkexec and polkitd on a private system bus, the
// polkit action and its starters as the install step puts them, and a rule of this test's own
// that answers each request. The elevator runs as an unprivileged user. Only root can set this up;
// everything the test added is gone afterwards.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/install/InstallPlan.h"
#include "core/install/InstallScript.h"
#include "main/platform/installer/AdminScripts.h"
#include "main/platform/installer/Elevator.h"
#include "support/RealTrees.h"
#include "support/WaitBound.h"
#include "tests/platform/placing/PlacingWorld.h"

// A polkit subject: its kind and details, as the authority's methods take it.
struct PolkitSubject {
  QString kind;
  QVariantMap details;
};
Q_DECLARE_METATYPE(PolkitSubject)

QDBusArgument& operator<<(QDBusArgument& argument, const PolkitSubject& subject) {
  argument.beginStructure();
  argument << subject.kind << subject.details;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PolkitSubject& subject) {
  argument.beginStructure();
  argument >> subject.kind >> subject.details;
  argument.endStructure();
  return argument;
}

namespace {

namespace fs = std::filesystem;
using Outcome = ElevatedRun::Outcome;

constexpr char kBusSocket[] = "/run/dbus/system_bus_socket";
constexpr char kPolkitd[] = "/usr/lib/polkit-1/polkitd";
constexpr char kDbusDaemon[] = "/usr/bin/dbus-daemon";
constexpr char kRule[] = "/etc/polkit-1/rules.d/00-tarnwick-manager-test.rules";
constexpr char kAnswers[] = "/run/tarnwick-manager-polkit-test";
constexpr char kAuthority[] = "org.freedesktop.PolicyKit1";
constexpr char kUser[] = "nobody";

// The rule asks a file what to answer for the user's requests of the manager's actions: "yes",
// "no", or anything else for a password prompt.
std::string RuleText() {
  return std::string(
             "polkit.addAdminRule(function(action, subject) {\n"
             "  if (action.id.indexOf(\"app.tarnwick.manager.\") == 0) return [\"unix-user:root\"];\n"
             "});\n"
             "polkit.addRule(function(action, subject) {\n"
             "  if (action.id.indexOf(\"app.tarnwick.manager.\") != 0 || subject.user != \"") +
         kUser + "\") return null;\n" + "  var answer = polkit.spawn([\"/bin/cat\", \"" + kAnswers +
         "/answer\"]).trim();\n" +
         "  if (answer == \"yes\") return polkit.Result.YES;\n"
         "  if (answer == \"no\") return polkit.Result.NO;\n"
         "  return polkit.Result.AUTH_ADMIN;\n"
         "});\n";
}

bool Write(const std::string& path, const std::string& text, mode_t mode) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  return ::chmod(path.c_str(), mode) == 0;
}

pid_t Start(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
}

// The build folder this test program was built in: the parent of its own folder.
std::string BuildFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path build = program.parent_path().parent_path();
  return fs::exists(build / "CMakeCache.txt") ? build.string() : std::string();
}

// An authentication agent that answers every request as a dismissed prompt.
class DismissingAgent final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() == "BeginAuthentication") {
      ++asked;
      connection.send(message.createErrorReply("org.freedesktop.PolicyKit1.Error.Cancelled", "dismissed"));
      return true;
    }
    connection.send(message.createReply());
    return true;
  }
  int asked = 0;
};

// Sets up the system bus, polkitd, the action, the starters and the rule; takes all of it away
// again, leaving what was there before. ready() is false, with why(), when that cannot be done.
class PolkitWorld {
 public:
  PolkitWorld() { ready_ = setUp(); }
  ~PolkitWorld() {
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
    if (polkitd_ > 0) Stop(polkitd_);
    if (bus_ > 0) {
      Stop(bus_);
      ::unlink(kBusSocket);
    }
    if (madeRunDbus_) ::rmdir("/run/dbus");
    ::unlink(kRule);
    for (auto item = added_.rbegin(); item != added_.rend(); ++item) {
      std::error_code error;
      fs::remove(*item, error);
    }
    std::error_code error;
    fs::remove_all(kAnswers, error);
  }

  bool ready() const { return ready_; }
  const std::string& why() const { return why_; }

  void answer(const std::string& text) { Write(std::string(kAnswers) + "/answer", text + "\n", 0644); }

  // A connection of this process's own to the bus, for the dismissing agent.
  QDBusConnection connection() const { return QDBusConnection(connectionName_); }

 private:
  bool fail(const std::string& why) {
    why_ = why;
    return false;
  }

  bool setUp() {
    if (!lock_.held()) return fail("cannot take the lock of the system's polkit files");
    if (!installFromTree()) return false;
    std::error_code error;
    fs::create_directories(kAnswers, error);
    ::chmod(kAnswers, 0755);
    answer("yes");
    if (!Write(kRule, RuleText(), 0644)) return fail("cannot write the rule");
    if (!fs::exists(kBusSocket) && !startBus()) return false;
    connectionName_ = "tarnwick-polkit-test";
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName_);
    if (!bus.isConnected()) return fail("no system bus");
    // polkitd of a bus started here is started here too; a bus already there starts its own.
    if (bus_ > 0) {
      polkitd_ = Start({kPolkitd, "--no-debug"});
    } else {
      bus.interface()->startService(kAuthority);
    }
    const auto bound = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!bus.interface()->isServiceRegistered(kAuthority) && std::chrono::steady_clock::now() < bound) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!bus.interface()->isServiceRegistered(kAuthority)) return fail("polkitd did not come up");
    return true;
  }

  // The polkit part of the install, from the build's own install step into a DESTDIR, then
  // copied to the computer. A file already there with the same contents (the package's, or one
  // left by a run that was killed) is used and kept; any other is not replaced.
  bool installFromTree() {
    const std::string build = BuildFolder();
    if (build.empty()) return fail("no build folder beside this program");
    tree_ = std::make_unique<realtrees::TempRoot>();
    const brindle::ChildResult installed =
        RunFed({"/usr/bin/env", "DESTDIR=" + tree_->path(), "cmake", "--install", build, "--component", "polkit"}, "");
    if (installed.status != 0) return fail("cmake --install failed: " + installed.errors);
    std::vector<fs::path> items;
    for (const auto& entry : fs::recursive_directory_iterator(tree_->path())) items.push_back(entry.path());
    std::sort(items.begin(), items.end());
    for (const fs::path& item : items) {
      const fs::path target = "/" / fs::relative(item, tree_->path());
      if (fs::is_directory(item)) {
        if (fs::exists(target)) continue;
        if (!fs::create_directory(target)) return fail("cannot make " + target.string());
        ::chmod(target.c_str(), 0755);
      } else {
        if (fs::exists(target)) {
          if (RunFed({"/usr/bin/cmp", "-s", item.string(), target.string()}, "").status == 0) continue;
          return fail(target.string() + " is installed already, with other contents");
        }
        if (RunFed({"/bin/cp", "-a", item.string(), target.string()}, "").status != 0) {
          return fail("cannot copy " + target.string());
        }
      }
      added_.push_back(target);
    }
    return true;
  }

  bool startBus() {
    if (!fs::exists("/run/dbus")) {
      if (::mkdir("/run/dbus", 0755) != 0) return fail("cannot make /run/dbus");
      madeRunDbus_ = true;
    }
    bus_ = Start({kDbusDaemon, "--system", "--nofork", "--nopidfile"});
    const auto bound = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!fs::exists(kBusSocket) && std::chrono::steady_clock::now() < bound) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!fs::exists(kBusSocket)) return fail("the system bus did not come up");
    return true;
  }

  bool ready_ = false;
  std::string why_;
  placing::SystemPolkitLock lock_;
  std::unique_ptr<realtrees::TempRoot> tree_;
  std::vector<fs::path> added_;
  pid_t bus_ = -1;
  pid_t polkitd_ = -1;
  bool madeRunDbus_ = false;
  QString connectionName_;
};

// One elevated run as the unprivileged user, in a child process. With an agent, the agent is
// registered for that child before it asks.
ElevatedRun RunAsUser(const passwd& user, const std::string& command, AdminAction action,
                      PolkitWorld* agentWorld = nullptr, DismissingAgent* agent = nullptr) {
  int result[2], go[2];
  if (::pipe(result) != 0 || ::pipe(go) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(result[0]);
    ::close(go[1]);
    char byte = 0;
    const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0;
    if (!dropped || ::read(go[0], &byte, 1) != 1 || ::chdir("/") != 0) ::_exit(1);
    const ElevatedRun run = PkexecElevator().run(command, QString(), action);
    const std::string text = std::to_string(static_cast<int>(run.outcome)) + "\n" + std::to_string(run.output.size()) +
                             "\n" + run.output + run.errors;
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(result[1], text.data() + done, text.size() - done);
      if (n <= 0) ::_exit(1);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(result[1]);
  ::close(go[0]);
  if (agent != nullptr) {
    const QString path = "/app/tarnwick/test/agent";
    QDBusConnection bus = agentWorld->connection();
    bus.registerVirtualObject(path, agent);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kAuthority, "/org/freedesktop/PolicyKit1/Authority",
                                       "org.freedesktop.PolicyKit1.Authority", "RegisterAuthenticationAgent");
    const PolkitSubject subject{"unix-process",
                                {{"pid", QVariant::fromValue(static_cast<quint32>(child))},
                                 {"start-time", QVariant::fromValue(static_cast<quint64>(0))}}};
    call << QVariant::fromValue(subject) << QString("C") << path;
    const QDBusMessage reply = bus.call(call);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  }
  const bool started = ::write(go[1], "g", 1) == 1;
  ::close(go[1]);
  EXPECT_TRUE(started);
  // The agent answers on this thread's event loop while the child waits for its prompt.
  std::string text;
  for (bool open = true; open;) {
    QCoreApplication::processEvents();
    pollfd fd{result[0], POLLIN, 0};
    if (::poll(&fd, 1, 20) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(result[0], buffer, sizeof buffer);
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    open = n > 0;
  }
  ::close(result[0]);
  ::waitpid(child, nullptr, 0);
  if (agent != nullptr) agentWorld->connection().unregisterObject("/app/tarnwick/test/agent");

  ElevatedRun run;
  const std::size_t first = text.find('\n');
  const std::size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
  if (second == std::string::npos) return run;
  run.outcome = static_cast<Outcome>(std::stoi(text.substr(0, first)));
  const std::size_t size = std::stoul(text.substr(first + 1, second - first - 1));
  run.output = text.substr(second + 1, size);
  run.errors = text.substr(second + 1 + size);
  return run;
}

// The command the installer sends for one plan's script.
std::string CommandFor(const brindle::InstallPlan& plan, const std::string& folder) {
  return adminscripts::OneScriptCommand(
      adminscripts::Write(QString::fromStdString(folder), "install.sh", brindle::InstallPlanShellScript(plan)));
}

TEST(RealPolkit, GrantedPlacesAndRemovesRefusedAndDismissedChangeNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a system bus and install a polkit action and rule";
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP()
      << "forks a child that drops to another user, which ThreadSanitizer does not follow; the plain build runs it";
#endif
  for (const char* tool : {PkexecElevator::kPkexec, kPolkitd, kDbusDaemon}) {
    if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not installed (packages pkexec, polkitd, dbus)";
  }
  const passwd* found = ::getpwnam(kUser);
  if (found == nullptr) GTEST_SKIP() << "no user " << kUser << " to run the manager as";
  const passwd user = *found;
  qDBusRegisterMetaType<PolkitSubject>();
  PolkitWorld world;
  ASSERT_TRUE(world.ready()) << world.why();
  // pkexec runs the starters the action names, so the prompt shows the action's own texts.
  for (const AdminAction action :
       {AdminAction::install, AdminAction::remove, AdminAction::placeManager, AdminAction::removeManager})
    EXPECT_EQ(PkexecElevator::commandLine(action).back(), PkexecElevator::starterOf(action));

  // A root-owned plug-ins folder; the build and the support folder are the user's.
  realtrees::TempRoot root;
  ASSERT_TRUE(root.ok());
  ::chmod(root.path().c_str(), 0755);
  const std::string plugins = root / "Plug-ins", home = root / "home", scripts = root / "scripts";
  const std::string build = home + "/Download/Tarnwick.aip", backup = home + "/Backup/Illustrator";
  const std::string installed = plugins + "/Tarnwick.aip";
  fs::create_directories(plugins);
  fs::create_directories(scripts);
  fs::create_directories(home + "/Backup");
  realtrees::MakeBundle(build, "new");
  ASSERT_TRUE(realtrees::GiveTree(home, user.pw_uid, user.pw_gid));

  brindle::InstallPlan install = brindle::PlanInstall(build, plugins, {}, backup);
  install.owner = kUser;
  install.ownerFolder = home + "/Backup";
  const std::string installCommand = CommandFor(install, scripts);
  const realtrees::Snapshot before = realtrees::TakeSnapshot(root.path());

  {
    SCOPED_TRACE("refused");
    world.answer("no");
    const ElevatedRun run = RunAsUser(user, installCommand, AdminAction::install);
    EXPECT_EQ(run.outcome, Outcome::failed);
    EXPECT_NE(run.errors.find("Not authorized"), std::string::npos) << run.errors;
    EXPECT_EQ(realtrees::TakeSnapshot(root.path()), before);
  }
  {
    SCOPED_TRACE("dismissed");
    world.answer("ask");
    DismissingAgent agent;
    const ElevatedRun run = RunAsUser(user, installCommand, AdminAction::install, &world, &agent);
    EXPECT_EQ(run.outcome, Outcome::cancelled) << run.errors;
    EXPECT_EQ(agent.asked, 1);
    EXPECT_EQ(realtrees::TakeSnapshot(root.path()), before);
  }
  world.answer("yes");
  {
    SCOPED_TRACE("granted install");
    const ElevatedRun run = RunAsUser(user, installCommand, AdminAction::install);
    ASSERT_EQ(run.outcome, Outcome::ran) << run.errors;
    EXPECT_EQ(adminscripts::LastStatus(run.output), 0) << run.output << run.errors;
    EXPECT_EQ(realtrees::Below(realtrees::TakeSnapshot(root.path()), "Plug-ins/Tarnwick.aip"),
              realtrees::Below(before, "home/Download/Tarnwick.aip"));
    EXPECT_EQ(realtrees::NotOwnedBy(installed, 0, 0), std::vector<std::string>{});
  }
  {
    SCOPED_TRACE("granted removal");
    brindle::InstallPlan remove = brindle::PlanRemove({installed}, backup);
    remove.owner = kUser;
    remove.ownerFolder = home + "/Backup";
    const ElevatedRun run = RunAsUser(user, CommandFor(remove, scripts), AdminAction::remove);
    ASSERT_EQ(run.outcome, Outcome::ran) << run.errors;
    EXPECT_EQ(adminscripts::LastStatus(run.output), 0) << run.output << run.errors;
    EXPECT_FALSE(fs::exists(fs::symlink_status(installed)));
    EXPECT_EQ(realtrees::NotOwnedBy(backup, user.pw_uid, 0), std::vector<std::string>{});
  }
}

}  // namespace
