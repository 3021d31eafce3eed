// The whole road of an install from a published release: download, checks, placing and the
// record, into one Illustrator and into several.
#include <QDirIterator>

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "main/platform/files/Place.h"
#include "main/platform/installer/testing/ListedFileAccess.h"
#include "main/platform/installer/testing/ShellElevator.h"
#include "tests/platform/installer/PrepareWorld.h"

namespace {

// Runs install and installMany against a test service and reads the outcome back from disk: the
// label in each plug-ins folder, the backup and the install records. A test makes its Illustrators
// and builds, publishes the release, sets up faults or doubles, and only then installs. The
// doubles answer the installer's questions about writable folders, elevation and running
// processes, and some also note when a question came, which shows the order of work inside a
// batch. Labels tell the builds apart, since they share one version.
QString LabelOf(const QString& bundle) {
  QFile file(bundle + "/Contents/Resources/label.txt");
  // A label that can't be opened gives a null string, so a comparison with the expected label
  // fails instead of stopping the test.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

class Install : public preparetest::PrepareWorld {
 protected:
  void SetUp() override {
    PrepareWorld::SetUp();
    // The tests keep the same shared pointers, so locking a folder or counting requests acts on
    // the very objects the installer asks.
    installer->elevator = elevator;
    installer->fileAccess = access;
  }

  // `year` is free text: "2026 Copy" with version 30.1 makes a second Illustrator that takes the
  // same build as the fixture's own.
  IllustratorApp another(const QString& year, const QString& version) {
    const QString app = trees::MakeIllustrator(places->applications, year, trees::kIllustratorId, version);
    return *IllustratorApp::made(QFileInfo(app).path(), app, places);
  }
  std::string records() const {
    QFile file(path("Tarnwick/installs.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
  }
  // A signed build whose bundle tells `label`.
  std::string labelledBuild(const QString& label) {
    // The bundle must be called Tarnwick.aip in every build, so the label goes into the parent
    // folder to keep several builds of one test apart.
    const QString bundle = path("labelled-" + label + "/Tarnwick.aip");
    EXPECT_TRUE(trees::MakeSignedPluginBundle(bundle, key, trees::kTestTeam, "2.1.0", label));
    return zipOf({bundle});
  }

  std::shared_ptr<ShellElevator> elevator = std::make_shared<ShellElevator>();
  std::shared_ptr<ListedFileAccess> access = std::make_shared<ListedFileAccess>();
};

TEST_F(Install, APublishedBuildReplacesTheOldCopyAndIsRecorded) {
  trees::MakePluginBundle(illustrator.pluginsFolder() + "/Tarnwick.aip", "1.0.0", "old");
  const TWRelease release = publish(labelledBuild("new"));

  const QString installed = installer->install(release, illustrator);

  EXPECT_EQ(installed, illustrator.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(LabelOf(installed), "new");
  EXPECT_EQ(LabelOf(path("Tarnwick/Backup/" + illustrator.name + "/1/Tarnwick.aip")), "old");
  const std::string stored = records();
  EXPECT_NE(stored.find(installed.toStdString()), std::string::npos) << stored;
  // The record must hold the checksum the release lists for version 30.1, which ties the installed
  // copy to the published file.
  EXPECT_NE(stored.find(release.fileForIllustratorVersion("30.1")->sha256), std::string::npos) << stored;
  EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(Install, ADownloadFailingForOneOfThreeLeavesTheOthersInstalled) {
  const IllustratorApp first = another("2025", "29.0");
  const IllustratorApp third = another("2027", "31.0");
  service.addBuild({"2025", "mac", "Tarnwick-AI2025.zip", labelledBuild("for 2025")});
  service.addBuild({"2027", "mac", "Tarnwick-AI2027.zip", labelledBuild("for 2027")});
  const TWRelease release = publish(labelledBuild("for 2026"));
  ServiceFault broken;
  broken.status = 500;
  // The fault is set by path, so the service's base address is cut off the front of the build's
  // full address.
  service.setFault(service.buildUrl(preparetest::kBuildName).substr(service.baseUrl().size()), broken);
  // Only this folder is locked; the first Illustrator's stays writable. The batch must still make
  // a single elevation request.
  access->lock(third.pluginsFolder());

  // The Illustrator whose download fails stands in the middle, so the test covers one handled
  // before the failure and one after it.
  const Installer::ManyResult result = installer->installMany(release, {first, illustrator, third}, std::nullopt);

  ASSERT_EQ(result.results.size(), 3u);
  // std::get throws when the result holds the other alternative, so an unexpected error fails the
  // test here rather than being compared as a path.
  EXPECT_EQ(std::get<QString>(result.results.at(first.id())), first.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(std::get<QString>(result.results.at(third.id())), third.pluginsFolder() + "/Tarnwick.aip");
  EXPECT_EQ(std::get<InstallError>(result.results.at(illustrator.id())),
            InstallError::download(InstallError::expiredLine()));
  EXPECT_EQ(LabelOf(first.pluginsFolder() + "/Tarnwick.aip"), "for 2025");
  EXPECT_EQ(LabelOf(third.pluginsFolder() + "/Tarnwick.aip"), "for 2027");
  EXPECT_EQ(elevator->requests().size(), 1u) << "both behind one prompt";
  EXPECT_FALSE(result.managerPlaced);
  EXPECT_TRUE(leftFolders().isEmpty());
}

// Writable everywhere; on the first question, which comes once every build is prepared and before
// anything is placed, it notes what the private temporary folders hold.
class TempWatch final : public FileAccess {
 public:
  explicit TempWatch(QString base) : base_(std::move(base)) {}
  bool writable(const QString&) const override {
    // Later questions must not count again: once placing has begun, the folders no longer show the
    // state between preparing and placing.
    if (!seen_) {
      seen_ = true;
      folders_ = QDir(base_).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
      QDirIterator walk(base_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (walk.hasNext()) {
        const QString file = walk.next();
        if (file.endsWith(".zip")) archives_.append(file);
      }
    }
    return true;
  }
  qsizetype folders() const { return folders_; }
  QStringList archives() const { return archives_; }

 private:
  QString base_;
  mutable bool seen_ = false;
  // Stays 0 if the question never comes, so the check for two folders also proves that the empty
  // archive list was really gathered.
  mutable qsizetype folders_ = 0;
  mutable QStringList archives_;
};

TEST_F(Install, IllustratorsTakingTheSameBuildShareOneDownloadAndPreparation) {
  // Two Illustrators take the 2026 build, a third its own.
  const IllustratorApp twin = another("2026 Copy", "30.1");
  const IllustratorApp older = another("2025", "29.0");
  service.addBuild({"2025", "mac", "Tarnwick-AI2025.zip", labelledBuild("for 2025")});
  const TWRelease release = publish(labelledBuild("for 2026"));
  auto watch = std::make_shared<TempWatch>(PrivateTempBase(installer->settings.tempBase));
  installer->fileAccess = watch;

  // Off the main thread, as the manager runs it.
  Installer::ManyResult result;
  // The join comes before any read of `result`, so the plain captured variable needs no lock.
  std::thread([&] { result = installer->installMany(release, {illustrator, twin, older}, std::nullopt); }).join();

  EXPECT_EQ(downloads(), 2) << "one download a distinct build";
  EXPECT_EQ(watch->folders(), 2) << "one prepared folder a distinct build while placing";
  EXPECT_TRUE(watch->archives().isEmpty()) << watch->archives().join(", ").toStdString();
  ASSERT_EQ(result.results.size(), 3u);
  // Only the first entry names std::pair; the list takes its element type from it and the entries
  // in bare braces convert to that type.
  for (const auto& [into, label] : {std::pair{illustrator, "for 2026"}, {twin, "for 2026"}, {older, "for 2025"}}) {
    EXPECT_EQ(std::get<QString>(result.results.at(into.id())), into.pluginsFolder() + "/Tarnwick.aip");
    EXPECT_EQ(LabelOf(into.pluginsFolder() + "/Tarnwick.aip"), label) << into.name.toStdString();
  }
  const std::string stored = records();
  // The twin caused no download of its own, yet it needs its own entry in the records.
  EXPECT_NE(stored.find(twin.appURL.toStdString()), std::string::npos) << stored;
  EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(Install, ASharedBuildThatFailsIsPreparedAgainByTheNextIllustratorTakingIt) {
  const IllustratorApp twin = another("2026 Copy", "30.1");
  const IllustratorApp older = another("2025", "29.0");
  service.addBuild({"2025", "mac", "Tarnwick-AI2025.zip", labelledBuild("for 2025")});
  const TWRelease release = publish(labelledBuild("for 2026"));
  ServiceFault broken;
  broken.status = 500;
  broken.times = 1;  // a passing fault: only the first download of the 2026 build fails
  service.setFault(service.buildUrl(preparetest::kBuildName).substr(service.baseUrl().size()), broken);

  // The order matters: the first Illustrator uses up the single fault, and the twin then asks for
  // the same build.
  const Installer::ManyResult result = installer->installMany(release, {illustrator, twin, older}, std::nullopt);

  // Failed downloads count too: the 2026 build fails for the first Illustrator, is fetched again
  // for the twin, and the 2025 build is the third.
  EXPECT_EQ(downloads(), 3);
  ASSERT_EQ(result.results.size(), 3u);
  EXPECT_EQ(std::get<InstallError>(result.results.at(illustrator.id())),
            InstallError::download(InstallError::expiredLine()));
  EXPECT_FALSE(QFileInfo::exists(illustrator.pluginsFolder() + "/Tarnwick.aip"));
  for (const auto& [into, label] : {std::pair{twin, "for 2026"}, {older, "for 2025"}}) {
    EXPECT_EQ(std::get<QString>(result.results.at(into.id())), into.pluginsFolder() + "/Tarnwick.aip");
    EXPECT_EQ(LabelOf(into.pluginsFolder() + "/Tarnwick.aip"), label) << into.name.toStdString();
  }
  EXPECT_TRUE(leftFolders().isEmpty());
}

// Nothing runs; each look at the process table notes the thread that asked and how many
// downloads the service had seen by then, and `running` makes one Illustrator start at its turn.
class WatchedProcesses final : public ProcessTable {
 public:
  struct Look {
    std::thread::id thread;
    int downloads;
  };
  explicit WatchedProcesses(std::function<int()> downloads) : downloads_(std::move(downloads)) {}
  std::vector<Running> running() const override {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The callback runs with the mutex held, so it must not call running() or looks() on this
    // object: the mutex is not recursive.
    looks_.push_back({std::this_thread::get_id(), downloads_()});
    // The size already includes this look, so the first is 1 and a startsAt of 0 never matches.
    // With 4, the fourth look reports the Illustrator and the fifth sees nothing running again.
    if (looks_.size() == startsAt) return {{1, PlaceOf(starting), ""}};
    return {};
  }
  bool terminate(long long) const override { return false; }
  std::vector<Look> looks() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return looks_;
  }

  // Read under the mutex but set without it, so both fields must be filled in before the batch
  // starts.
  std::size_t startsAt = 0;  // the look (counted from 1) at which `starting` runs
  QString starting;

 private:
  std::function<int()> downloads_;
  mutable std::mutex mutex_;
  mutable std::vector<Look> looks_;
};

// The order in which bundles arrive in plug-ins folders and the install records are written, as
// the kernel saw it: "placed <folder>" or "recorded", a step once however many events it made.
class PlacingOrder {
 public:
  // Non-blocking, so that steps() ends when the queue is empty instead of waiting for another
  // event.
  PlacingOrder() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~PlacingOrder() { close(fd_); }
  // A copy would close the same descriptor a second time.
  PlacingOrder(const PlacingOrder&) = delete;
  PlacingOrder& operator=(const PlacingOrder&) = delete;

  // The folder must exist already, and only what happens after this call is seen. A failed
  // assertion leaves this function but not the calling test.
  void watch(const QString& folder, const QString& step, const QString& name) {
    const int watch =
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
    ASSERT_GE(watch, 0) << folder.toStdString();
    steps_[watch] = {step, name};
  }
  // Reading empties the queue, so a second call returns only steps that came after the first.
  QStringList steps() {
    QStringList seen;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t got = read(fd_, buffer, sizeof buffer); got > 0; got = read(fd_, buffer, sizeof buffer)) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // Events vary in length because the name follows the header. Moving on before the checks
        // lets `continue` go straight to the next event.
        at += sizeof(inotify_event) + event->len;
        const auto found = steps_.find(event->wd);
        if (found == steps_.end() || event->len == 0 || QString::fromUtf8(event->name) != found->second.second)
          continue;
        // Creating and then closing installs.json gives two events but one "recorded". Two records
        // written with no placing between them would also merge into one, so a missing step shows
        // as a shorter list.
        if (seen.isEmpty() || seen.last() != found->second.first) seen.append(found->second.first);
      }
    }
    return seen;
  }

 private:
  int fd_;
  std::map<int, std::pair<QString, QString>> steps_;
};

TEST_F(Install, IllustratorsArePreparedOneAfterTheOtherInTheirOrderOnTheCallersThread) {
  const IllustratorApp older = another("2025", "29.0");
  const IllustratorApp twin = another("2026 Copy", "30.1");
  const IllustratorApp late = another("2027", "31.0");
  service.addBuild({"2025", "mac", "Tarnwick-AI2025.zip", labelledBuild("for 2025")});
  service.addBuild({"2027", "mac", "Tarnwick-AI2027.zip", labelledBuild("for 2027")});
  const TWRelease release = publish(labelledBuild("for 2026"));
  auto processes = std::make_shared<WatchedProcesses>([this] { return downloads(); });
  processes->startsAt = 4;  // the fourth Illustrator is running when its turn comes
  processes->starting = late.appURL;
  places->processes = processes;

  PlacingOrder order;
  for (const IllustratorApp& into : {illustrator, older, twin})
    order.watch(into.pluginsFolder(), into.name, "Tarnwick.aip");
  // A watch can only be put on an existing folder, and no install has written records yet.
  QDir().mkpath(path("Tarnwick"));
  order.watch(path("Tarnwick"), "recorded", "installs.json");

  Installer::ManyResult result;
  std::thread::id caller;
  std::thread([&] {
    caller = std::this_thread::get_id();
    result = installer->installMany(release, {illustrator, older, twin, late}, std::nullopt);
  }).join();

  // Each Illustrator's turn comes once the one before it is prepared: 2026, then 2025, then the
  // 2026 build again (taken as prepared), then 2027 (running: nothing downloaded), then placing.
  std::vector<int> seen;
  for (const WatchedProcesses::Look& look : processes->looks()) {
    EXPECT_EQ(look.thread, caller) << "every step of the batch on the thread that called it";
    seen.push_back(look.downloads);
  }
  // Downloads seen at each look: 0 before the 2026 build, 1 before the 2025 build, 2 at the twin,
  // still 2 at the late one because the twin fetched nothing, and 2 before placing.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2}));
  std::vector<std::string> fetched;
  for (const auto& request : service.requests()) {
    // Other requests to the service are left out; what remains must show each build fetched once,
    // in order, and no 2027 build.
    if (request.path.starts_with("/v1/download/")) fetched.push_back(request.target);
  }
  const auto target = [&](const std::string& name) { return service.buildUrl(name).substr(service.baseUrl().size()); };
  EXPECT_EQ(fetched, (std::vector<std::string>{target(preparetest::kBuildName), target("Tarnwick-AI2025.zip")}));

  // Placed in their order, each recorded before the next is placed.
  EXPECT_EQ(order.steps().join(" | ").toStdString(),
            QStringList({illustrator.name, "recorded", older.name, "recorded", twin.name, "recorded"})
                .join(" | ")
                .toStdString());

  ASSERT_EQ(result.results.size(), 4u);
  // The Illustrator found running gets its own error and does not stop the other three.
  EXPECT_EQ(std::get<InstallError>(result.results.at(late.id())), InstallError::running(late.name));
  for (const auto& [into, label] : {std::pair{illustrator, "for 2026"}, {older, "for 2025"}, {twin, "for 2026"}}) {
    EXPECT_EQ(std::get<QString>(result.results.at(into.id())), into.pluginsFolder() + "/Tarnwick.aip");
    EXPECT_EQ(LabelOf(into.pluginsFolder() + "/Tarnwick.aip"), label) << into.name.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(late.pluginsFolder() + "/Tarnwick.aip"));
  EXPECT_TRUE(leftFolders().isEmpty());
}

}  // namespace
