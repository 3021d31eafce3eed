// The manager's own update: download, digest, unpacking and the start of the new copy.
#include <gtest/gtest.h>

#include <QDir>

#include "main/platform/installer/PrivateTemp.h"
#include "state/JobWorld.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

// A manager archive holding one application with the given bundle identifier.
std::string ManagerZip(JobWorld& w, const QString& bundleId) {
  const QString app = w.world.qpath("update-source/" + bundleId.toStdString() + "/Tarnwick Manager.app");
  trees::WritePlist(app + "/Contents/Info.plist", {{"CFBundleIdentifier", bundleId},
                                                   {"CFBundleExecutable", "Tarnwick Manager"},
                                                   {"CFBundleShortVersionString", "9.0.0"}});
  QDir().mkpath(app + "/Contents/MacOS");
  QFile program(app + "/Contents/MacOS/Tarnwick Manager");
  EXPECT_TRUE(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
  program.close();
  const QString zip = w.world.qpath("update-" + bundleId.toStdString() + ".zip");
  EXPECT_TRUE(trees::MakeBuildZip(zip, {app}));
  return trees::ReadAll(zip).toStdString();
}

void Offer(JobWorld& w, const QString& bundleId) {
  w.publish(ServiceManagerUpdate{"9.0.0", "TarnwickManager-9.0.0.zip", ManagerZip(w, bundleId)});
  w.state->fetchRelease();
  ASSERT_TRUE(waitUntil([&] { return w.state->managerUpdate().has_value(); }));
}

QStringList TemporaryFolders(JobWorld& w) {
  return QDir(PrivateTempBase(w.world.qpath("tmp"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

const QString kOwnId = "app.tarnwick.manager";

TEST(SelfUpdate, StartsTheUnpackedCopyAsANewProgramThenQuits) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  w.state->updateManager();
  w.state->updateManager();  // a second press starts nothing
  EXPECT_TRUE(w.state->managerUpdating());
  ASSERT_TRUE(waitUntil([&] { return !w.state->managerUpdating(); }));
  EXPECT_TRUE(w.state->managerUpdateFailure().isEmpty());
  ASSERT_EQ(w.world.desktop->started().size(), 1u);
  const std::string program = w.world.desktop->started()[0].program;
  EXPECT_NE(program.find("/Tarnwick-manager-"), std::string::npos);
  EXPECT_NE(program.find("/Contents/MacOS/Tarnwick Manager"), std::string::npos);
  EXPECT_EQ(w.quits, 1);
  EXPECT_EQ(w.downloads(), 1);
}

TEST(SelfUpdate, AWrongDigestFailsAsNotVerified) {
  JobWorld w;
  Offer(w, QString::fromStdString(w.world.settings().bundleId));
  ManagerUpdateOffer offer = *w.state->managerUpdate();
  offer.sha256 = QString(64, QChar('0'));
  w.state->setManagerUpdate(offer);
  w.state->updateManager();
  ASSERT_TRUE(waitUntil([&] { return !w.state->managerUpdating(); }));
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-SIG");
  EXPECT_TRUE(w.world.desktop->started().empty());
  EXPECT_EQ(w.quits, 0);
}

TEST(SelfUpdate, AnotherApplicationInTheArchiveFailsToUnpackAndLeavesNoFolder) {
  JobWorld w;
  Offer(w, "com.example.other");
  w.state->updateManager();
  ASSERT_TRUE(waitUntil([&] { return !w.state->managerUpdating(); }));
  EXPECT_EQ(w.state->managerUpdateFailure(), InstallError::unzip().line());
  EXPECT_EQ(w.state->errors()[ErrorKey::managerUpdate].code, "TW-UPDATE-DOWNLOAD");
  EXPECT_TRUE(TemporaryFolders(w).isEmpty()) << TemporaryFolders(w).join(", ").toStdString();
  EXPECT_TRUE(w.world.desktop->started().empty());
}

TEST(SelfUpdate, AnOfferFromAnotherHostDoesNothing) {
  JobWorld w;
  w.state->setManagerUpdate(ManagerUpdateOffer{"line", "Update", "https://elsewhere.example/m.zip", QString(64, 'a')});
  w.state->updateManager();
  EXPECT_FALSE(w.state->managerUpdating());
  EXPECT_FALSE(w.state->errors().contains(ErrorKey::managerUpdate));
}

}  // namespace
