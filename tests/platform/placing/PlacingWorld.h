// A world for placing tests: a facade on a temporary support folder, Illustrators under a
// temporary applications folder, plug-in builds ready to place, and an installer whose
// administrator prompt runs /bin/sh as the test's own user and whose folders can be marked
// unwritable (tests often run as root).
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <functional>
#include <memory>
#include <optional>

#include "core/install/InstallRecords.h"
#include "facade/TWManagerCore.h"
#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/testing/ListedFileAccess.h"
#include "main/platform/installer/testing/ShellElevator.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "support/FacadeFolder.h"
#include "support/RealTrees.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

namespace placing {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

inline bool Exists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// The label a bundle made by trees::MakePluginBundle tells; empty when there is none.
inline QString LabelOf(const QString& bundle) {
  QFile file(bundle + "/Contents/Resources/label.txt");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

// Makes a file that even root cannot remove (the immutable flag), or, for another user, a folder
// without write permission. Undone when the value goes. ok() is false where neither works.
class Unremovable {
 public:
  explicit Unremovable(const QString& folder) : folder_(folder) {
    file_ = folder + "/pinned";
    QFile(file_).open(QIODevice::WriteOnly);
    if (::geteuid() != 0) {
      ok_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
      return;
    }
    ok_ = SetImmutable(true);
  }
  ~Unremovable() {
    if (::geteuid() == 0) {
      SetImmutable(false);
    } else {
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  bool ok() const { return ok_; }

 private:
  bool SetImmutable(bool on) {
    const int fd = ::open(QFile::encodeName(file_).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  QString folder_;
  QString file_;
  bool ok_ = false;
};

// Held while a test installs the manager's polkit action on this computer, or looks at whether
// its starters are there: one such test at a time, across test programs and build folders. The
// lock is the polkit actions folder's own, so nothing is made for it; without that folder there
// is nothing to install into and held() is false.
class SystemPolkitLock {
 public:
  SystemPolkitLock() : fd_(::open("/usr/share/polkit-1/actions", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
  }
  ~SystemPolkitLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  SystemPolkitLock(const SystemPolkitLock&) = delete;
  SystemPolkitLock& operator=(const SystemPolkitLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

inline InstallError Thrown(const std::function<void()>& work) {
  try {
    work();
  } catch (const InstallError& error) {
    return error;
  }
  ADD_FAILURE() << "no InstallError";
  return InstallError::noFile();
}

class PlacingWorld {
 public:
  PlacingWorld() : core(facade.settings()), installer(core, settingsIn(Q(root / "tmp"), key)) {
    QDir().mkpath(applications());
    QDir().mkpath(Q(root / "tmp"));
    auto where = std::make_shared<IllustratorPlaces>();
    where->applications = applications();
    where->home = Q(root / "home");
    where->defaults = defaults;
    where->processes = ProcessTable::system();
    places = where;
    installer.elevator = elevator;
    installer.fileAccess = access;
  }

  static InstallerSettings settingsIn(const QString& temp, const trees::BundleKey& signer) {
    InstallerSettings settings;
    settings.tempBase = temp;
    settings.teamID = trees::kTestTeam;
    settings.signerKeys = {signer.publicKey};
    return settings;
  }

  QString applications() const { return Q(root / "Applications"); }
  QString support() const { return Q(facade.folder()); }
  QString backup(const QString& name) const { return support() + "/Backup/" + name; }

  // "Adobe Illustrator <year>" in the applications folder.
  IllustratorApp illustrator(const QString& year) {
    const QString app = trees::MakeIllustrator(applications(), year);
    return *IllustratorApp::made(QFileInfo(app).path(), app, places);
  }
  // An Illustrator of that folder name somewhere else, chosen by hand.
  IllustratorApp chosenIllustrator(const QString& parent, const QString& year) {
    const QString app = trees::MakeIllustrator(parent, year);
    QStringList chosen = IllustratorApp::chosenPaths(*places);
    chosen.append(app);
    defaults->setValue(IllustratorApp::chosenKey, QJsonArray::fromStringList(chosen));
    return *IllustratorApp::made(QFileInfo(app).path(), app, places);
  }

  // A plug-in copy telling `label` in the folder.
  static QString copyIn(const QString& folder, const QString& label, const QString& name = "Tarnwick.aip",
                        const QString& version = "1.0.0") {
    const QString path = folder + "/" + name;
    trees::MakePluginBundle(path, version, label);
    return path;
  }

  // A build of that version, signed by the team the installer trusts, ready to place into the
  // Illustrator, in its own private folder.
  Installer::Prepared build(const IllustratorApp& illustrator, const QString& version = "2.1.0",
                            const QString& label = "new") {
    const QString folder = Q(root / "tmp") + QString("/build-%1").arg(++builds_);
    const QString bundle = folder + "/unpacked/Tarnwick.aip";
    trees::MakeSignedPluginBundle(bundle, key, trees::kTestTeam, version, label);
    TWReleaseFile file;
    file.name = "Tarnwick.zip";
    file.sha256 = std::string(64, 'a');
    return {illustrator, file, folder, bundle};
  }

  // The facade's install records, as stored.
  std::string records() const { return facade.read("installs.json"); }
  // The stored record of the Illustrator, when there is one.
  std::optional<brindle::InstallRecord> recordOf(const IllustratorApp& illustrator) const {
    std::vector<brindle::InstallRecord> all;
    brindle::ReadInstallRecords(records(), all);
    for (const brindle::InstallRecord& record : all) {
      if (record.app == illustrator.appURL.toStdString()) return record;
    }
    return std::nullopt;
  }

  facadetest::FacadeFolder facade;
  realtrees::TempRoot root;
  trees::BundleKey key;
  TWManagerCore core;
  std::shared_ptr<MemoryDefaults> defaults = std::make_shared<MemoryDefaults>();
  std::shared_ptr<const IllustratorPlaces> places;
  std::shared_ptr<ShellElevator> elevator = std::make_shared<ShellElevator>();
  std::shared_ptr<ListedFileAccess> access = std::make_shared<ListedFileAccess>();
  Installer installer;

 private:
  int builds_ = 0;
};

}  // namespace placing
