// A computer and a release service for preparing builds: the local test service publishing a
// signed build of a signed plug-in bundle, a facade pointed at it, an Illustrator 2026 under a
// temporary root and an installer whose private folders go below that root.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "facade/TWManagerCore.h"
#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"
#include "support/service/TestService.h"
#include "support/trees/BuildZips.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

inline void PrintTo(const InstallError& error, std::ostream* out) { *out << error.line().toStdString(); }

namespace preparetest {

inline const std::string kBuildName = "Tarnwick-2.1.0-AI2026.zip";

class PrepareWorld : public testing::Test {
 public:
  using Outcome = std::variant<Installer::Prepared, InstallError, std::string>;

 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(service.start()) << service.error();
    TWSettings facade;
    facade.server = service.baseUrl();
    facade.releaseKeys = {TWReleaseKey(service.releaseKeyId(), service.releasePublicKey())};
    facade.platform = "mac";
    // Named as in production: the install plan keeps backups only under ".../Tarnwick/Backup".
    facade.supportFolder = path("Tarnwick").toStdString();
    facade.sourceId = "test-source";
    facade.computerName = "Test Computer";
    core = std::make_unique<TWManagerCore>(facade);

    InstallerSettings settings;
    settings.tempBase = path("tmp");
    settings.caFile = QString::fromStdString(service.caFile());
    settings.teamID = trees::kTestTeam;
    settings.signerKeys = {key.publicKey};
    QDir().mkpath(settings.tempBase);
    installer = std::make_unique<Installer>(*core, settings);

    places->applications = path("Applications");
    illustratorApp = trees::MakeIllustrator(places->applications, "2026", trees::kIllustratorId, "30.1");
    illustrator = *IllustratorApp::made(places->applications + "/Adobe Illustrator 2026", illustratorApp, places);
  }

  QString path(const QString& relative) const { return root.path() + "/" + relative; }

  // A build archive of signed bundles (their names under the given team), as bytes.
  std::string buildOf(const std::vector<QString>& names, const QString& team = trees::kTestTeam) {
    std::vector<QString> bundles;
    for (const QString& name : names) {
      const QString bundle = path("source-" + QString::number(++made_) + "/" + name);
      EXPECT_TRUE(trees::MakeSignedPluginBundle(bundle, key, team));
      bundles.push_back(bundle);
    }
    return zipOf(bundles);
  }
  std::string zipOf(const std::vector<QString>& bundles) {
    const QString zip = path("build-" + QString::number(++made_) + ".zip");
    EXPECT_TRUE(trees::MakeBuildZip(zip, bundles));
    return trees::ReadAll(zip).toStdString();
  }

  // Publishes the build for 2026 and reads the release the way the manager does.
  TWRelease publish(const std::string& content) {
    service.addBuild({"2026", "mac", kBuildName, content});
    return currentRelease();
  }
  TWRelease currentRelease() {
    std::string why;
    auto release = core->releaseFromText(service.releaseText(), &why);
    EXPECT_TRUE(release) << why;
    return release ? *release : TWRelease{};
  }

  // Runs prepare on a background thread, as the manager state does, with the main thread's
  // event loop turning meanwhile (the relink runs there).
  Outcome prepareOffMain(const TWRelease& release) {
    std::atomic<bool> finished = false;
    Outcome outcome = std::string("prepare did not end");
    std::thread preparing([&] {
      try {
        outcome = installer->prepare(release, illustrator);
      } catch (const InstallError& error) {
        outcome = error;
      } catch (const std::exception& error) {
        outcome = std::string(error.what());
      }
      finished = true;
    });
    while (!finished) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    preparing.join();
    return outcome;
  }

  // A relink answering a turn of the main loop later, as the manager state's fetch does.
  static Installer::Relink freshLater(std::function<std::optional<TWRelease>()> fresh) {
    return [fresh = std::move(fresh)](const Installer::Answer& answer) {
      QTimer::singleShot(0, QCoreApplication::instance(), [fresh, answer] { answer(fresh()); });
    };
  }

  // Requests for build downloads so far.
  int downloads() const {
    int count = 0;
    for (const auto& request : service.requests()) count += request.path.starts_with("/v1/download/") ? 1 : 0;
    return count;
  }

  // The private folders left in the per-user base.
  QStringList leftFolders() const {
    return QDir(PrivateTempBase(installer->settings.tempBase)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  QTemporaryDir root;
  TestService service;
  trees::BundleKey key;
  std::unique_ptr<TWManagerCore> core;
  std::unique_ptr<Installer> installer;
  std::shared_ptr<IllustratorPlaces> places = std::make_shared<IllustratorPlaces>();
  QString illustratorApp;
  IllustratorApp illustrator{"", "", "", "", ""};

 private:
  int made_ = 0;
};

inline std::string Describe(const PrepareWorld::Outcome& outcome) {
  if (const auto* error = std::get_if<InstallError>(&outcome)) return "InstallError: " + error->line().toStdString();
  if (const auto* other = std::get_if<std::string>(&outcome)) return "error: " + *other;
  return "prepared " + std::get<Installer::Prepared>(outcome).bundle.toStdString();
}

inline std::optional<InstallError> ErrorOf(const PrepareWorld::Outcome& outcome) {
  if (const auto* error = std::get_if<InstallError>(&outcome)) return *error;
  return std::nullopt;
}

}  // namespace preparetest
