// The installer: turns a release into a plug-in installation in one Illustrator or several.
//
// Preparing a build (InstallerPrepare.cpp): download into a private folder, size and digest
// check, unpacking, the bundle's signature check and the quarantine mark removed. Placing,
// removal, the batch install, administrator rights and recovery live in their own files.
//
// The blocking members run inside background tasks; only `relink` runs on the main thread.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "facade/TWManagerCore.h"
#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/installer/AdminScripts.h"
#include "main/platform/installer/Elevator.h"
#include "main/platform/installer/FileAccess.h"
#include "main/platform/installer/InstallError.h"
#include "main/platform/installer/InstallerSettings.h"

class Installer {
 public:
  // A build ready to place: downloaded, checked, unpacked and signature-checked; the download
  // itself is gone once unpacked, so `folder` holds only the unpacked tree. Whoever receives it
  // owns `folder` and removes it when done.
  struct Prepared {
    IllustratorApp illustrator;
    TWReleaseFile file;
    QString folder;  // the private temporary folder of this preparation
    QString bundle;  // the one plug-in bundle unpacked inside `folder`
  };

  // Asks the release service for a fresh release when a download link has expired. Called on
  // the main thread; it answers there (now or later) with the fresh release or none, once. The
  // preparation waits for the answer on its own thread, which must not be a thread of the pool
  // the fresh release is fetched on.
  using Answer = std::function<void(std::optional<TWRelease>)>;
  using Relink = std::function<void(Answer)>;

  Installer(TWManagerCore& core, InstallerSettings settings);
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  TWManagerCore& core;
  Relink relink;                     // absent until the manager state sets it
  const InstallerSettings settings;  // the signing team (`teamID`) is a build setting there

  // ---- Preparing a build -------------------------------------------------------------------
  // Blocking; throws InstallError, or the file system's error when the private folder cannot
  // be made. On every failure after the folder was made, the folder is gone.
  Prepared prepare(const TWRelease& release, const IllustratorApp& illustrator);
  // Downloads the file into the folder; the download's path. Throws InstallError.
  QString fetch(const TWReleaseFile& file, const QString& folder, bool relinked);
  // Size and SHA-256 of the download against the release file; throws InstallError::damaged.
  void checked(const QString& download, const TWReleaseFile& file) const;
  // Unpacks the download into the folder's "unpacked"; the one plug-in bundle. Throws unzip.
  QString unpacked(const QString& download, const QString& folder) const;
  // Both checks of the bundle's signature: the signed list holds, and the signer is our team.
  bool signatureHolds(const QString& bundle) const;
  // What the administrator's copy of the bundle must be once made (the core's
  // PlacedBundleDigest of its signed list), when the signature still holds; none otherwise.
  std::optional<std::string> placedDigest(const QString& bundle) const;
  // Starts the tool at an absolute path with exactly these arguments (no shell), output to the
  // null device; its exit status, or -1 when it could not be started or did not exit normally.
  static std::int32_t run(const QString& tool, const QStringList& arguments);

  // ---- Placing, removal and the manager copy (InstallerPlacing.cpp, ManagerCopy.cpp) -------
  // Where administrator rights come from and who says whether a folder is writable; tests put
  // their own in.
  std::shared_ptr<Elevator> elevator = Elevator::system();
  std::shared_ptr<FileAccess> fileAccess = FileAccess::system();
  // The running manager application's bundle, which the first-run setup copies into place.
  QString managerBundle = runningBundle();
  // Swaps the two names in one step (renameat2 with RENAME_EXCHANGE): 0, or the error number.
  // Tests put in one that answers the errors of file systems without the exchange.
  std::function<int(const std::string& one, const std::string& other)> exchangeNames = ExchangeNames;
  static int ExchangeNames(const std::string& one, const std::string& other);
  // Renames one name to another that is free (renameat2 with RENAME_NOREPLACE): 0, or the error
  // number. Tests put in one that answers EXDEV for the manager's place, as an overlay does for a
  // folder its lower layer holds.
  std::function<int(const std::string& from, const std::string& to)> renameNames = RenameNames;
  static int RenameNames(const std::string& from, const std::string& to);

  // Prepares the build and places it; the installed bundle's path. Throws InstallError or the
  // file system's error; the preparation's folder is gone afterwards.
  QString install(const TWRelease& release, const IllustratorApp& illustrator);
  // Places the bundle (none: removes every own copy) as one all-or-nothing change, elevated
  // when a folder involved is not writable, with the script written into `folder`. The
  // facade's installed path; throws InstallError or the file system's error.
  QString place(const std::optional<QString>& bundle, const IllustratorApp& illustrator, const QString& folder);
  void record(const Prepared& prepared, const QString& installedPath);
  // Moves every own copy into the backup and forgets the install record. Throws as `place`.
  void remove(const IllustratorApp& illustrator);
  // The manager application unpacked from a downloaded update, when it is exactly one
  // application with the running manager's bundle identifier; it stays in its folder.
  std::optional<QString> unpackedManager(const QString& archive) const;
  static QString managerPlace();  // "/opt/tarnwick-manager/Tarnwick Manager.app"
  // Puts the old copy of the manager back when a placement was cut off after setting it aside:
  // the place is empty and the old copy beside it is whole (its identifier `bundleId`); or
  // completes a replacement inside the place that was cut off. True when the place was mended.
  static bool restoreManager(const QString& place, const QString& bundleId);
  // The two names beside the place a replacement of the manager's copy uses.
  struct ManagerSiblings {
    QString part;  // where the new copy is made whole
    QString old;   // where the old copy waits until the new one is in place
    // The administrator's folder, only root's, in which the new copy is made and checked.
    QString staging;
    // The journal of a replacement inside the place's folder (ManagerContents.h).
    QString fresh;
    QString entering;
  };
  static ManagerSiblings managerSiblings(const QString& place);
  // Puts the running manager application at `place` (plainly, or behind at most one
  // administrator prompt), as an install with the manager does; none when it is there now, else
  // why not (`cancelled` for a dismissed prompt). Never throws.
  std::optional<InstallError> placeManager(const QString& place);
  // Removes the manager's copy at `place`, in a folder the user may not write, behind one
  // administrator prompt (the removal's): only the application directly at that place goes, and
  // nothing a link inside it leads to. None when it is gone, else why not (`cancelled` for a
  // dismissed prompt). Never throws.
  std::optional<InstallError> removeManagerAsAdministrator(const QString& place);
  // Whether the running copy is a first-run setup copy: it runs from outside the manager's
  // place's folder ("/opt/tarnwick-manager/") and the home folder's "Applications/", the places
  // these paths name compared.
  static bool runsAsSetup();
  static bool runsAsSetup(const QString& bundle, const QString& place, const QString& home);
  // The ".app" bundle that holds the running program; empty outside a bundle, and then there is
  // no manager copy to place.
  static QString runningBundle();

  // ---- Several Illustrators (InstallerBatch.cpp) ---------------------------------------------
  using Outcome = std::variant<QString, InstallError>;  // the installed path, or why not
  struct ManyResult {
    std::map<QString, Outcome> results;  // by IllustratorApp::id(), one for each Illustrator given
    bool managerPlaced = false;
    // Why the manager was not placed when the prompt turned the whole job down.
    std::optional<InstallError> managerError;
  };
  // Never throws; at most one administrator prompt, whatever the number of Illustrators. The
  // Illustrators are prepared one after the other, in their order, on the calling thread; one that
  // takes a build file an earlier one prepared (same name, size and SHA-256) takes that
  // preparation, so each distinct build is downloaded, checked and unpacked once. A preparation
  // that failed is tried again by the next Illustrator taking its build.
  ManyResult installMany(const TWRelease& release, const std::vector<IllustratorApp>& into,
                         const std::optional<QString>& manager);
  // The second half of installMany, for builds already prepared: plans them, runs them plainly
  // or all behind one prompt, copies the manager, and removes every build's folder at the end
  // (several builds may share one folder). The Illustrators are looked for once for the whole
  // call. Adds to `result`; never throws.
  ManyResult placeMany(std::vector<Prepared> builds, const std::optional<QString>& manager, ManyResult result);

  // ---- Administrator rights (AdminScripts.cpp) -----------------------------------------------
  // The text as one single-quoted shell word.
  static QString quoted(const QString& text);
  // The script's exit status (1 when the output gives none); several scripts behind one prompt
  // give their statuses in order. Throw InstallError::cancelled or failed(restored: true).
  std::int32_t runAsAdministrator(const AdminScript& script, AdminAction action);
  std::vector<std::int32_t> runAsAdministrator(const std::vector<AdminScript>& scripts, AdminAction action);

  // ---- Recovery and the backup folders (Recovery.cpp, BackupFolder.cpp) ----------------------
  QString backupRoot() const;  // the support folder's "Backup"
  // backupRoot plus backupName: the one place an Illustrator's old copies are kept. The first
  // form looks for every Illustrator; the second takes the list already found.
  QString backupFolder(const IllustratorApp& illustrator) const;
  QString backupFolder(const IllustratorApp& illustrator, const std::vector<IllustratorApp>& all) const;
  // The Illustrator's name; with a short suffix from its application path when an Illustrator
  // before it in `all` has the same name.
  static QString backupName(const IllustratorApp& illustrator, const std::vector<IllustratorApp>& all);
  // Completes or undoes a change of this Illustrator that was cut off; its plug-in folders are
  // written only when it is not running and all of them are writable.
  void recoverInterrupted(const IllustratorApp& illustrator);
  // The same with the running processes read once, and every Illustrator found once, for
  // several Illustrators.
  void recoverInterrupted(const IllustratorApp& illustrator, const std::vector<ProcessTable::Running>& running);
  void recoverInterrupted(const IllustratorApp& illustrator, const std::vector<ProcessTable::Running>& running,
                          const std::vector<IllustratorApp>& all);
  // Whether the user may write at the path, or at its nearest existing parent.
  static bool writable(const QString& path);
  static bool writable(const QString& path, const FileAccess& access);

 private:
  void recover(const IllustratorApp& illustrator, bool running, const std::vector<IllustratorApp>& all);
  // The body of prepare for the file the Illustrator takes, without the look at whether it runs.
  Prepared prepareFile(const TWReleaseFile& file, const IllustratorApp& illustrator);
  // The arguments of one Illustrator's install or removal, and the folders whose writability
  // decides between the two paths.
  struct Plan {
    std::vector<std::string> copies;
    std::string target;
    std::string backup;
    QStringList folders;
  };
  struct Batched {
    Prepared build;
    Plan plan;
  };

  Plan planFor(const IllustratorApp& illustrator, const std::vector<IllustratorApp>& all) const;
  // Notes in the install journal the copy the plan is about to put in place from `bundle`.
  static void noteInstall(const Plan& plan, const QString& bundle);
  void makeBackupRoot() const;
  bool allWritable(const QStringList& folders) const;
  void runPlain(const std::vector<Batched>& plans, const std::optional<QString>& manager, ManyResult& result);
  void runElevated(const std::vector<Batched>& plans, const std::optional<QString>& manager, ManyResult& result);
  std::string administrator(const std::string& command, AdminAction action);
  static std::vector<std::string> pathTexts(const QStringList& paths);
  static std::string userName();
  bool copyManager(const QString& from, const QString& place) const;
  // What the administrator's copy of the manager bundle must be (PlacedBundleDigest of its listing
  // now); none when the bundle cannot be listed (not a folder, a link out of it, a special file).
  static std::optional<std::string> managerDigest(const QString& bundle);
  static std::string managerScript(const QString& from, const QString& place, const std::string& digest);
  static std::string managerRemovalScript(const QString& place);
  static void registerManager(const QString& place);
};
