// The whole road of an install from a published release: download, checks, placing and the
// record, into one Illustrator and into several.
#include <QDirIterator>

#include <thread>

#include "main/platform/installer/testing/ListedFileAccess.h"
#include "main/platform/installer/testing/ShellElevator.h"
#include "tests/platform/installer/PrepareWorld.h"

namespace {

QString LabelOf(const QString& bundle) {
  QFile file(bundle + "/Contents/Resources/label.txt");
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

class Install : public preparetest::PrepareWorld {
 protected:
  void SetUp() override {
    PrepareWorld::SetUp();
    installer->elevator = elevator;
    installer->fileAccess = access;
  }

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
  service.setFault(service.buildUrl(preparetest::kBuildName).substr(service.baseUrl().size()), broken);
  access->lock(third.pluginsFolder());

  const Installer::ManyResult result = installer->installMany(release, {first, illustrator, third}, std::nullopt);

  ASSERT_EQ(result.results.size(), 3u);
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

  // Off the main thread, as the manager runs it: the distinct builds are prepared side by side.
  Installer::ManyResult result;
  std::thread([&] { result = installer->installMany(release, {illustrator, twin, older}, std::nullopt); }).join();

  EXPECT_EQ(downloads(), 2) << "one download a distinct build";
  EXPECT_EQ(watch->folders(), 2) << "one prepared folder a distinct build while placing";
  EXPECT_TRUE(watch->archives().isEmpty()) << watch->archives().join(", ").toStdString();
  ASSERT_EQ(result.results.size(), 3u);
  for (const auto& [into, label] : {std::pair{illustrator, "for 2026"}, {twin, "for 2026"}, {older, "for 2025"}}) {
    EXPECT_EQ(std::get<QString>(result.results.at(into.id())), into.pluginsFolder() + "/Tarnwick.aip");
    EXPECT_EQ(LabelOf(into.pluginsFolder() + "/Tarnwick.aip"), label) << into.name.toStdString();
  }
  const std::string stored = records();
  EXPECT_NE(stored.find(twin.appURL.toStdString()), std::string::npos) << stored;
  EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(Install, ASharedBuildThatFailsAnswersForEveryIllustratorTakingIt) {
  const IllustratorApp twin = another("2026 Copy", "30.1");
  const IllustratorApp older = another("2025", "29.0");
  service.addBuild({"2025", "mac", "Tarnwick-AI2025.zip", labelledBuild("for 2025")});
  const TWRelease release = publish(labelledBuild("for 2026"));
  ServiceFault broken;
  broken.status = 500;
  service.setFault(service.buildUrl(preparetest::kBuildName).substr(service.baseUrl().size()), broken);

  const Installer::ManyResult result = installer->installMany(release, {illustrator, twin, older}, std::nullopt);

  EXPECT_EQ(downloads(), 2);
  for (const IllustratorApp& failed : {illustrator, twin}) {
    EXPECT_EQ(std::get<InstallError>(result.results.at(failed.id())), InstallError::download(InstallError::expiredLine()));
    EXPECT_FALSE(QFileInfo::exists(failed.pluginsFolder() + "/Tarnwick.aip"));
  }
  EXPECT_EQ(LabelOf(older.pluginsFolder() + "/Tarnwick.aip"), "for 2025");
  EXPECT_TRUE(leftFolders().isEmpty());
}

}  // namespace
