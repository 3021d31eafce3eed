// placebench: times placing a large plug-in bundle into an Illustrator with the user's rights,
// and through the elevated script run by /bin/sh, against `cp -a` of the same tree plus `mv`
// into place, all in the same run, and prints the ratios of the medians.
//
//   placebench [rounds]      (7 rounds by default; the bundle is 100 MB in 2,000 files)
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "facade/TWManagerCore.h"
#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/installer/testing/ListedFileAccess.h"
#include "main/platform/installer/testing/ShellElevator.h"
#include "support/RealTrees.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace {

constexpr int kFiles = 2000;
constexpr int kFilesPerFolder = 50;
constexpr int kFileBytes = 100 * 1000 * 1000 / kFiles;

// A bundle of kFiles files of random bytes in folders of kFilesPerFolder.
void MakeLargeBundle(const QString& bundle) {
  std::mt19937_64 random(42);
  QByteArray bytes(kFileBytes, '\0');
  for (int i = 0; i < kFiles; ++i) {
    for (int b = 0; b + 8 <= kFileBytes; b += 8) {
      const std::uint64_t value = random();
      std::memcpy(bytes.data() + b, &value, 8);
    }
    const QString folder = QString("%1/Contents/Resources/part-%2").arg(bundle).arg(i / kFilesPerFolder);
    QDir().mkpath(folder);
    QFile file(QString("%1/file-%2.bin").arg(folder).arg(i));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool RunTool(const QStringList& arguments) { return Installer::run(arguments.first(), arguments.mid(1)) == 0; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  realtrees::TempRoot root("/tmp");
  const QString base = QString::fromStdString(root.path());

  TWSettings facade;
  facade.server = "https://account.invalid/";
  facade.platform = "mac";
  facade.supportFolder = (base + "/Tarnwick").toStdString();
  facade.sourceId = "placebench";
  facade.computerName = "placebench";
  TWManagerCore core(facade);
  // The bundle is signed as a release's would be: the administrator's copy is checked against it.
  const trees::BundleKey key;
  InstallerSettings settings;
  settings.tempBase = base + "/tmp";
  settings.teamID = trees::kTestTeam;
  settings.signerKeys = {key.publicKey};
  QDir().mkpath(settings.tempBase);
  Installer installer(core, settings);
  auto elevator = std::make_shared<ShellElevator>();
  auto access = std::make_shared<ListedFileAccess>();
  installer.elevator = elevator;
  installer.fileAccess = access;

  auto places = std::make_shared<IllustratorPlaces>();
  places->applications = base + "/Applications";
  const QString appPath = trees::MakeIllustrator(places->applications, "2026");
  const IllustratorApp illustrator = *IllustratorApp::made(QFileInfo(appPath).path(), appPath, places);
  const QString plugins = illustrator.pluginsFolder();
  const QString bundle = base + "/build/unpacked/Tarnwick.aip";
  std::printf("making a bundle of %d files, %d MB ...\n", kFiles, kFiles * kFileBytes / 1000000);
  MakeLargeBundle(bundle);
  if (!trees::SignBundle(bundle, key)) {
    std::fprintf(stderr, "placebench: the bundle could not be signed\n");
    return 1;
  }
  const TempFolder scripts(settings.tempBase, "Tarnwick-bench-");
  const QString& scriptFolder = scripts.path();

  // Every round starts from an Illustrator without a copy and without a backup.
  const auto clear = [&] {
    QDir(plugins).removeRecursively();
    QDir().mkpath(plugins);
    QDir(installer.backupRoot()).removeRecursively();
  };
  std::vector<double> reference, plain, script;
  const std::function<void()> runs[] = {
      [&] {
        reference.push_back(Milliseconds([&] {
          RunTool({"/bin/cp", "-a", "-T", bundle, plugins + "/.Tarnwick.aip.part"});
          RunTool({"/bin/mv", "-T", plugins + "/.Tarnwick.aip.part", plugins + "/Tarnwick.aip"});
        }));
      },
      [&] { plain.push_back(Milliseconds([&] { installer.place(bundle, illustrator, scriptFolder); })); },
      [&] {
        const auto locked = std::make_shared<ListedFileAccess>(QStringList{plugins});
        installer.fileAccess = locked;
        script.push_back(Milliseconds([&] { installer.place(bundle, illustrator, scriptFolder); }));
        installer.fileAccess = access;
      },
  };
  // The order turns from round to round, so that no kind always follows the same one.
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 3; ++k) {
      clear();
      runs[(round + k) % 3]();
    }
  }

  const double ref = Median(reference);
  std::printf("cp -a + mv           median %8.1f ms\n", ref);
  std::printf("place, user's rights median %8.1f ms   ratio %.2fx (goal <= 1.3x)\n", Median(plain),
              Median(plain) / ref);
  std::printf("place, through script median %7.1f ms   ratio %.2fx\n", Median(script), Median(script) / ref);
  return 0;
}
