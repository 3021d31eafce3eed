// Installing into several Illustrators at once, with the manager copy: every distinct build is
// prepared first (once, however many Illustrators take it), one after the other, every install
// planned next, and then all run in order with the user's rights or, when any folder involved is
// not writable, all as scripts behind one administrator prompt. Everything runs on the caller's
// thread.
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "main/platform/files/Place.h"
#include "main/platform/installer/AdminScripts.h"
#include "main/platform/installer/Installer.h"
#include "main/platform/installer/PrivateTemp.h"

namespace {

// The builds, owning their private folders until the call ends, however it ends; a folder several
// builds share is owned once.
struct PreparedFolders {
  explicit PreparedFolders(std::vector<Installer::Prepared> prepared) : builds(std::move(prepared)) {
    std::set<QString> owned;
    for (const Installer::Prepared& build : builds) {
      if (owned.insert(build.folder).second) folders.push_back(TempFolder::adopt(build.folder));
    }
  }
  std::vector<Installer::Prepared> builds;
  std::vector<TempFolder> folders;
};

// What the job looks up about the Illustrators, once: every Illustrator (the backup folders'
// names come from that list) and the running programs.
struct Found {
  std::vector<IllustratorApp> all;
  std::vector<ProcessTable::Running> running;
};

Found LookedFor(const IllustratorApp::Places& places) {
  Found found;
  found.all = IllustratorApp::findAll(places);
  if (places && places->processes) found.running = places->processes->running();
  return found;
}

// Written for the record; the text runs whether or not the file could be written.
AdminScript WrittenOrNot(const QString& folder, const QString& name, const std::string& text) {
  if (folder.isEmpty()) return {name, text};
  try {
    return adminscripts::Write(folder, name, text);
  } catch (const std::exception&) {
    return {folder + "/" + name, text};
  }
}

}  // namespace

Installer::ManyResult Installer::installMany(const TWRelease& release, const std::vector<IllustratorApp>& into,
                                             const std::optional<QString>& manager) {
  ManyResult result;
  // One Illustrator after the other, each as its own preparation would go; a build an earlier
  // Illustrator prepared (same file name, size and SHA-256) is taken as it is. A build that failed
  // is prepared again by the next Illustrator that takes it.
  std::vector<Prepared> builds;
  for (const IllustratorApp& illustrator : into) {
    try {
      if (illustrator.isRunning()) throw InstallError::running(illustrator.name);
      const auto file = release.fileForIllustratorVersion(illustrator.version.toStdString());
      if (!file) throw InstallError::noFile();
      const auto same = std::find_if(builds.begin(), builds.end(), [&](const Prepared& build) {
        return build.file.name == file->name && build.file.size == file->size && build.file.sha256 == file->sha256;
      });
      if (same != builds.end()) {
        builds.push_back(Prepared{illustrator, same->file, same->folder, same->bundle});
      } else {
        builds.push_back(prepareFile(*file, illustrator));
      }
    } catch (const InstallError& error) {
      result.results.insert_or_assign(illustrator.id(), error);
    } catch (...) {
      result.results.insert_or_assign(illustrator.id(), InstallError::failed(true));
    }
  }
  return placeMany(std::move(builds), manager, std::move(result));
}

Installer::ManyResult Installer::placeMany(std::vector<Prepared> builds, const std::optional<QString>& manager,
                                           ManyResult result) {
  const PreparedFolders prepared{std::move(builds)};
  std::vector<Batched> plans;
  QStringList folders;
  QDir().mkpath(backupRoot());
  // Looked up once for the job (the Illustrators of one job come from the same places).
  std::map<const IllustratorPlaces*, Found> found;
  for (const Prepared& build : prepared.builds) {
    const IllustratorApp& illustrator = build.illustrator;
    auto lookup = found.find(illustrator.places.get());
    if (lookup == found.end()) lookup = found.emplace(illustrator.places.get(), LookedFor(illustrator.places)).first;
    const Found& now = lookup->second;
    // Started while the builds were downloading: neither recovered, planned nor touched.
    if (illustrator.isRunningAmong(now.running)) {
      result.results.insert_or_assign(illustrator.id(), InstallError::running(illustrator.name));
      continue;
    }
    recoverInterrupted(illustrator, now.running, now.all);
    Batched batched{build, planFor(illustrator, now.all)};
    folders += batched.plan.folders;
    folders.append(QString::fromStdString(batched.plan.target));
    plans.push_back(std::move(batched));
  }
  const bool placeManager = manager && !managerBundle.isEmpty() && PlaceOf(*manager) != PlaceOf(managerBundle);
  if (placeManager) folders.append(QFileInfo(*manager).path());

  try {
    // Decided once for the whole call: one folder that is not writable puts everything behind
    // the one prompt.
    if (allWritable(folders)) {
      runPlain(plans, placeManager ? manager : std::nullopt, result);
    } else {
      runElevated(plans, placeManager ? manager : std::nullopt, result);
    }
  } catch (...) {
    // Nothing above throws by design; should it, no Illustrator is left without an answer.
    for (const Batched& batched : plans) {
      result.results.try_emplace(batched.build.illustrator.id(), InstallError::failed(true));
    }
  }
  return result;
}

void Installer::runPlain(const std::vector<Batched>& plans, const std::optional<QString>& manager, ManyResult& result) {
  // Every Illustrator's change is its own all-or-nothing run, one after the other.
  const std::string owner = userName();
  for (const Batched& batched : plans) {
    noteInstall(batched.plan, batched.build.bundle);
    const TWInstallRun run = core.runInstallOf(batched.build.bundle.toStdString(), batched.plan.target,
                                               batched.plan.copies, batched.plan.backup, false, owner);
    const QString id = batched.build.illustrator.id();
    if (!run.ok) {
      result.results.insert_or_assign(id,
                                      InstallError::failed(run.restored, QString::fromStdString(batched.plan.backup)));
      continue;
    }
    const QString installed = QString::fromStdString(run.installedPath);
    record(batched.build, installed);
    result.results.insert_or_assign(id, installed);
  }
  if (!manager || !copyManager(managerBundle, *manager)) return;
  registerManager(*manager);
  result.managerPlaced = true;
}

void Installer::runElevated(const std::vector<Batched>& plans, const std::optional<QString>& manager,
                            ManyResult& result) {
  TempFolder folder;
  try {
    folder = TempFolder(settings.tempBase, "Tarnwick-many-");
  } catch (const std::exception&) {
    // The scripts still run from their text; only their files are missing.
  }
  std::vector<AdminScript> scripts;
  QStringList announced;
  for (std::size_t n = 0; n < plans.size(); ++n) {
    const Batched& batched = plans[n];
    noteInstall(batched.plan, batched.build.bundle);
    // A bundle whose signature no longer holds gets a digest no copy matches: its copy is refused.
    const std::string digest = placedDigest(batched.build.bundle).value_or("unsigned");
    const TWInstallRun run = core.runInstallOf(batched.build.bundle.toStdString(), batched.plan.target,
                                               batched.plan.copies, batched.plan.backup, true, userName(), digest);
    scripts.push_back(WrittenOrNot(folder.path(), QString("install-%1.sh").arg(n), run.script));
    announced.append(QString::fromStdString(run.installedPath));
  }
  // The manager goes in as the bundle listed now, or not at all: one that cannot be listed (a link,
  // a link out of it) is refused before the prompt.
  const std::optional<std::string> managerDigested = manager ? managerDigest(managerBundle) : std::nullopt;
  if (manager && !managerDigested) result.managerError = InstallError::failed(true);
  const bool managerScripted = manager && managerDigested;
  if (managerScripted) {
    scripts.push_back(
        WrittenOrNot(folder.path(), "manager.sh", managerScript(managerBundle, *manager, *managerDigested)));
  }
  if (scripts.empty()) return;

  std::vector<std::int32_t> statuses;
  try {
    // Where the manager's copy is placed, the prompt says so: every user of the computer starts it.
    statuses = runAsAdministrator(scripts, managerScripted ? AdminAction::placeManager : AdminAction::install);
  } catch (const InstallError& error) {
    for (const Batched& batched : plans) result.results.insert_or_assign(batched.build.illustrator.id(), error);
    if (managerScripted) result.managerError = error;
    return;
  } catch (...) {
    for (const Batched& batched : plans) {
      result.results.insert_or_assign(batched.build.illustrator.id(), InstallError::failed(true));
    }
    return;
  }
  for (std::size_t n = 0; n < plans.size(); ++n) {
    const Batched& batched = plans[n];
    const bool done = n < statuses.size() && (statuses[n] == 0 || statuses[n] == 2);
    if (!done) {
      result.results.insert_or_assign(batched.build.illustrator.id(), InstallError::failed(true));
      continue;
    }
    record(batched.build, announced[static_cast<qsizetype>(n)]);
    result.results.insert_or_assign(batched.build.illustrator.id(), announced[static_cast<qsizetype>(n)]);
  }
  if (managerScripted && statuses.size() == scripts.size() && statuses.back() == 0) {
    registerManager(*manager);
    result.managerPlaced = true;
  }
}
