// Installing a prepared build into one Illustrator, and removing every copy from one: the
// facade's all-or-nothing plan, run with the user's rights or, when a folder involved is not
// writable, as its script behind one administrator prompt.
#include <pwd.h>
#include <unistd.h>

#include <QDir>

#include <cerrno>
#include <system_error>

#include "core/install/InstallPlan.h"
#include "main/platform/installer/AdminScripts.h"
#include "main/platform/installer/FileAccess.h"
#include "main/platform/installer/InstallJournal.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"

// Keeps the order of the paths and any duplicates, one text for each path.
std::vector<std::string> Installer::pathTexts(const QStringList& paths) {
  std::vector<std::string> texts;
  // The install bridge turns every path it takes into the place of the item it names.
  for (const QString& path : paths) texts.push_back(path.toStdString());
  return texts;
}

std::string Installer::userName() {
  // The entry belongs to the C library and may be overwritten by a later lookup, so the name is
  // copied into the returned string. A user without an entry gives an empty name.
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
}

// The plan's folders are the parents of the copies found now, and two copies side by side list
// their folder twice, which is harmless. The target is left out: callers that put a bundle in add
// it themselves, so a removal is not judged by a folder it does not write to.
Installer::Plan Installer::planFor(const IllustratorApp& illustrator, const std::vector<IllustratorApp>& all) const {
  Plan plan;
  plan.copies = pathTexts(illustrator.ownCopies());
  plan.target = TWManagerCore::targetFolderForCopies(plan.copies, illustrator.pluginsFolder().toStdString());
  plan.backup = backupFolder(illustrator, all).toStdString();
  for (const std::string& copy : plan.copies) plan.folders.append(QFileInfo(QString::fromStdString(copy)).path());
  return plan;
}

// Has to be called before the install runs, so that the path and version about to appear are on
// disk even if the run is cut short.
void Installer::noteInstall(const Plan& plan, const QString& bundle) {
  const QString installed = QString::fromStdString(brindle::InstallJoin(plan.target, brindle::kInstallBundleName));
  installjournal::Write(QString::fromStdString(plan.backup), {installed, IllustratorApp::bundleVersion(bundle)});
}

void Installer::makeBackupRoot() const {
  if (QDir().mkpath(backupRoot())) return;
  // EIO stands in when the failed call left errno at 0, since an error with code 0 would read as
  // success.
  throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(),
                          "cannot make " + backupRoot().toStdString());
}

// An empty list counts as writable, so a plan that touches no folder runs without a prompt.
bool Installer::allWritable(const QStringList& folders) const {
  for (const QString& folder : folders) {
    if (!writable(folder, *fileAccess)) return false;
  }
  return true;
}

QString Installer::install(const TWRelease& release, const IllustratorApp& illustrator) {
  const Prepared prepared = prepare(release, illustrator);
  // prepare released the folder to its caller, so from here this object owns it, also when a later
  // step throws.
  const TempFolder preparation = TempFolder::adopt(prepared.folder);
  // prepare asked this before the download, and Illustrator may have been started since.
  if (illustrator.isRunning()) throw InstallError::running(illustrator.name);
  const QString installed = place(prepared.bundle, illustrator, prepared.folder);
  record(prepared, installed);
  return installed;
}

// Without a bundle this is a removal: the copies go and nothing is put in. The folder only serves
// to hold the administrator's script.
QString Installer::place(const std::optional<QString>& bundle, const IllustratorApp& illustrator,
                         const QString& folder) {
  const std::vector<IllustratorApp> all = IllustratorApp::findAll(illustrator.places);
  // Comes before planFor, since putting back an interrupted change can alter which copies exist,
  // and the plan is made from those.
  recover(illustrator, illustrator.isRunning(), all);
  Plan plan = planFor(illustrator, all);
  makeBackupRoot();
  if (bundle) plan.folders.append(QString::fromStdString(plan.target));
  const bool elevated = !allWritable(plan.folders);
  if (bundle) noteInstall(plan, *bundle);
  const std::optional<std::string> bundlePath =
      bundle ? std::optional<std::string>(bundle->toStdString()) : std::nullopt;
  // The administrator's copy is checked against the bundle's signed list, so that what lands is
  // what was checked, whatever happens to the user's copy meanwhile.
  std::string digest;
  if (elevated && bundle) {
    const std::optional<std::string> signedDigest = placedDigest(*bundle);
    if (!signedDigest) throw InstallError::signature();
    digest = *signedDigest;
  }
  // When elevated, only the script and the installed path of this run are used; the change itself
  // happens in runAsAdministrator.
  const TWInstallRun run =
      core.runInstallOf(bundlePath, plan.target, plan.copies, plan.backup, elevated, userName(), digest);
  const QString installed = QString::fromStdString(run.installedPath);
  if (!elevated) {
    if (run.ok) return installed;
    throw InstallError::failed(run.restored, QString::fromStdString(plan.backup));
  }
  const AdminScript script = adminscripts::Write(folder, "install.sh", run.script);
  const std::int32_t status = runAsAdministrator(script, bundle ? AdminAction::install : AdminAction::remove);
  // The same two statuses count as done in runElevated, so a change here belongs there too.
  if (status == 0 || status == 2) return installed;
  throw InstallError::failed(true);
}

// The version is read from the bundle at its final place, so this may only follow a successful
// placing.
void Installer::record(const Prepared& prepared, const QString& installedPath) {
  core.recordInstallOf(prepared.illustrator.name.toStdString(), prepared.illustrator.appURL.toStdString(),
                       installedPath.toStdString(), IllustratorApp::bundleVersion(installedPath).toStdString(),
                       prepared.file.sha256);
}

void Installer::remove(const IllustratorApp& illustrator) {
  if (illustrator.isRunning()) throw InstallError::running(illustrator.name);
  // With no copy left there is nothing to place or to ask rights for, and only the record goes.
  if (illustrator.ownCopies().isEmpty()) {
    core.dropInstallOf(illustrator.appURL.toStdString());
    return;
  }
  const TempFolder folder(settings.tempBase, "Tarnwick-remove-");
  place(std::nullopt, illustrator, folder.path());
  // Reached only when place did not throw, so a failed removal keeps its record.
  core.dropInstallOf(illustrator.appURL.toStdString());
}
