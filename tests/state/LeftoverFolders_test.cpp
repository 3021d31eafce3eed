// What a killed job leaves in the per-user temporary base goes at the next start; a copy of the
// manager that runs from there, and everything that is not ours, stays.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "main/platform/installer/PrivateTemp.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::StateWorld;
using statetest::waitUntil;

namespace {

void MakeFile(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
}

TEST(LeftoverFolders, StartRemovesThePreparationFoldersNoJobOwnsAndKeepsTheRest) {
  StateWorld world;
  const QString base = PrivateTempBase(world.qpath("tmp"));
  const QString running = base + "/Tarnwick-manager-RUNNING/Tarnwick Manager.app";
  const QStringList gone = {"Tarnwick-install-A/download.zip", "Tarnwick-install-A/unpacked/Tarnwick.aip/Contents/x",
                            "Tarnwick-many-B/build.zip", "Tarnwick-remove-C/install.sh", "Tarnwick-update-D/manager.zip",
                            "Tarnwick-manager-E/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager"};
  const QStringList kept = {"Tarnwick-manager-RUNNING/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager",
                            "Tarnwick/notes", "Tarnwick-installX/file", "other/Tarnwick-install-F/file",
                            "Tarnwick-install-G"};  // a file, not a folder
  for (const QString& name : gone + kept) MakeFile(base + "/" + name);
  MakeFile(world.qpath("tmp/Tarnwick-install-SHARED/file"));  // the shared folder is not ours
  world.processes->set({{4242, running, QString::fromStdString(world.settings().bundleId)}});

  auto state = world.makeState();
  state->started();
  ASSERT_TRUE(waitUntil([&] {
    return std::none_of(gone.cbegin(), gone.cend(),
                        [&](const QString& name) { return QFileInfo::exists(base + "/" + name.section('/', 0, 0)); });
  }));
  for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(base + "/" + name)) << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(world.qpath("tmp/Tarnwick-install-SHARED/file")));
}

}  // namespace
