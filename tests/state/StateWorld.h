// A world for the manager state's tests: the local HTTPS test service, private folders under one
// temporary root (support, config, temporary files, applications, home), a clock that runs fast,
// and fake seams that record what the state asked of the desktop, the clipboard and the process
// table. Header-only, shared by the state's test programs.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "facade/TWSettings.h"
#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/installer/testing/ListedPackageOwner.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/platform/seams/testing/ScaledClock.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "support/FacadeFolder.h"
#include "support/WaitBound.h"
#include "support/service/TestService.h"

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace statetest {

// Runs the event loop until the condition holds or the bound on a hang is reached; whether it held.
inline bool waitUntil(const std::function<bool()>& condition, int ms = testsupport::WaitBoundMs()) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return true;
}

// Runs the event loop for a while (to see that something does not happen).
inline void spin(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// A process table the test fills.
class FakeProcesses final : public ProcessTable {
 public:
  std::vector<Running> running() const override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++looks_;
    return running_;
  }
  bool terminate(long long pid) const override {
    std::lock_guard<std::mutex> lock(mutex_);
    terminated_.push_back(pid);
    return true;
  }
  void set(std::vector<Running> running) {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = std::move(running);
  }
  std::vector<long long> terminated() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return terminated_;
  }
  // How often the table was read.
  int looks() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return looks_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Running> running_;
  mutable std::vector<long long> terminated_;
  mutable int looks_ = 0;
};

class StateWorld {
 public:
  // clockFactor: how much faster than real time the state's clock runs.
  explicit StateWorld(double clockFactor = 20) : clock(std::make_shared<ScaledClock>(clockFactor)) {
    EXPECT_TRUE(root.isValid());
    for (const char* folder : {"Tarnwick", "config", "tmp", "Applications", "home"}) QDir(root.path()).mkpath(folder);
    // Named as in production: install plans keep backups only under ".../Tarnwick/Backup".
    QFile::setPermissions(qpath("Tarnwick"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(service.start()) << service.error();
  }
  // The state's waits on the long-wait pool (a browser's callback, once its listener closed with
  // the state) end before the world they use goes, and before the program can end under them.
  ~StateWorld() { longWaitPool().waitForDone(20000); }

  std::string path(const std::string& name) const { return root.path().toStdString() + "/" + name; }
  QString qpath(const std::string& name) const { return QString::fromStdString(path(name)); }

  AppSettings settings() const {
    AppSettings settings = AppSettings::fromBuild();
    settings.server = service.baseUrl();
    settings.releaseKeys = {TWReleaseKey(service.releaseKeyId(), service.releasePublicKey())};
    settings.downloadPrefix = service.downloadPrefix();
    settings.caFile = service.caFile();
    settings.supportFolder = path("Tarnwick");
    settings.tempBase = path("tmp");
    settings.configFolder = path("config");
    settings.sourceId = "0123456789abcdef0123456789abcdef";
    settings.computerName = "Test computer";
    // A request's deadline runs on the world's fast clock; a request the service answers must not
    // miss it on a busy machine, so it ends only a hang, after the tests' bound in real time.
    settings.requestTimeout =
        std::chrono::duration_cast<std::chrono::milliseconds>(testsupport::WaitBound() * clock->factor());
    return settings;
  }

  ManagerSetup setup() const {
    ManagerSetup setup;
    setup.settings = settings();
    setup.clock = clock;
    setup.desktop = desktop;
    setup.clipboard = clipboard;
    setup.defaults = defaults;
    setup.notifier = notifier;
    setup.processes = processes;
    setup.packages = packages;
    setup.applications = qpath("Applications");
    setup.home = qpath("home");
    setup.runsAsSetup = false;
    return setup;
  }

  std::unique_ptr<ManagerState> makeState(std::function<void(ManagerSetup&)> adjust = {}) const {
    ManagerSetup made = setup();
    if (adjust) adjust(made);
    return std::make_unique<ManagerState>(std::move(made));
  }

  // Stores a sign-in of the account on this computer with a credential the service holds.
  std::string storeSignIn(const std::string& email = "ada@example.com") {
    const std::string key = service.issueKey(email);
    QFile file(qpath("Tarnwick/license.json"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        QByteArray::fromStdString(facadetest::LicenseText(key, service.accountIdOfKey(key), service.emailOfKey(key))));
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return key;
  }

  bool hasFile(const std::string& name) const { return QFile::exists(qpath("Tarnwick/" + name)); }

  QTemporaryDir root;
  TestService service;
  std::shared_ptr<ScaledClock> clock;
  std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
  std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
  std::shared_ptr<MemoryDefaults> defaults = std::make_shared<MemoryDefaults>();
  // No package holds anything until a test lists it.
  std::shared_ptr<ListedPackageOwner> packages = std::make_shared<ListedPackageOwner>();
  std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
  std::shared_ptr<FakeProcesses> processes = std::make_shared<FakeProcesses>();
};

// The paths of the requests the service received, in order.
inline std::vector<std::string> paths(const TestService& service) {
  std::vector<std::string> result;
  for (const ServiceRequest& request : service.requests()) result.push_back(request.path);
  return result;
}

// A scripted answer of the service: the status, and the JSON answer's error word and message.
inline ServiceFault fault(int status, const std::string& error = "", const std::string& message = "") {
  ServiceFault made;
  made.status = status;
  made.error = error;
  made.message = message;
  return made;
}

// Runs the event loop until the service logged at least `count` requests to the path.
inline bool waitForRequests(const TestService& service, const std::string& path, std::size_t count) {
  return waitUntil([&] { return service.requests(path).size() >= count; });
}

}  // namespace statetest
