// Installing into several Illustrators at once, with the manager copy: every distinct build is
// prepared first (once, however many Illustrators take it), every install planned next, and then
// all run with the user's rights or, when any folder involved is not writable, all as scripts
// behind one administrator prompt.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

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

// At most this many builds are prepared, or Illustrators written, at once.
constexpr std::size_t kSideBySide = 4;

// Runs work(0) ... work(count - 1) on up to kSideBySide threads and returns once all ended; the
// first exception thrown is thrown again here.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex failing;
  std::exception_ptr failure;
  const auto worker = [&] {
    for (std::size_t n = next++; n < count; n = next++) {
      try {
        work(n);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(failing);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < std::min(count, kSideBySide); ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

bool Within(const QString& path, const QString& folder) { return path == folder || path.startsWith(folder + "/"); }

// Whether no two changes touch the same folder: of the folders each touches, none equals or holds
// one of another's.
bool SharingNoFolder(const std::vector<QStringList>& touched) {
  for (std::size_t a = 0; a < touched.size(); ++a) {
    for (std::size_t b = a + 1; b < touched.size(); ++b) {
      for (const QString& one : touched[a]) {
        for (const QString& other : touched[b]) {
          if (Within(one, other) || Within(other, one)) return false;
        }
      }
    }
  }
  return true;
}

// The Illustrators that take one build file, and that file.
struct SharedBuild {
  TWReleaseFile file;
  std::vector<IllustratorApp> illustrators;
};

QString Standardized(const QString& path) { return QDir::cleanPath(QDir::current().absoluteFilePath(path)); }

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
  // Illustrators whose build file has the same name and digest share it.
  std::vector<SharedBuild> shared;
  for (const IllustratorApp& illustrator : into) {
    if (illustrator.isRunning()) {
      result.results.insert_or_assign(illustrator.id(), InstallError::running(illustrator.name));
      continue;
    }
    const auto file = release.fileForIllustratorVersion(illustrator.version.toStdString());
    if (!file) {
      result.results.insert_or_assign(illustrator.id(), InstallError::noFile());
      continue;
    }
    const auto same = std::find_if(shared.begin(), shared.end(), [&](const SharedBuild& build) {
      return build.file.name == file->name && build.file.sha256 == file->sha256;
    });
    if (same != shared.end()) {
      same->illustrators.push_back(illustrator);
    } else {
      shared.push_back({*file, {illustrator}});
    }
  }
  // Distinct builds are prepared side by side, except on the main thread: a relink answers
  // through its event loop, which must keep turning. A build that fails answers for its
  // Illustrators alone.
  struct Preparation {
    std::optional<Prepared> prepared;
    InstallError error = InstallError::failed(true);
  };
  std::vector<Preparation> outcomes(shared.size());
  const auto prepareOne = [&](std::size_t n) {
    try {
      outcomes[n].prepared = prepareFile(shared[n].file, shared[n].illustrators.front());
    } catch (const InstallError& error) {
      outcomes[n].error = error;
    } catch (...) {
      outcomes[n].error = InstallError::failed(true);
    }
  };
  const QCoreApplication* application = QCoreApplication::instance();
  if (application != nullptr && QThread::currentThread() == application->thread()) {
    for (std::size_t n = 0; n < shared.size(); ++n) prepareOne(n);
  } else {
    RunSideBySide(shared.size(), prepareOne);
  }
  std::vector<Prepared> builds;
  for (std::size_t n = 0; n < shared.size(); ++n) {
    for (const IllustratorApp& illustrator : shared[n].illustrators) {
      const std::optional<Prepared>& prepared = outcomes[n].prepared;
      if (!prepared) {
        result.results.insert_or_assign(illustrator.id(), outcomes[n].error);
        continue;
      }
      builds.push_back(Prepared{illustrator, prepared->file, prepared->folder, prepared->bundle});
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
  const bool placeManager = manager && !managerBundle.isEmpty() && Standardized(*manager) != Standardized(managerBundle);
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
  // Every Illustrator's change is its own all-or-nothing run; runs that share no folder go side by
  // side, the others one after the other.
  std::vector<TWInstallRun> runs(plans.size());
  std::vector<QStringList> touched;
  for (const Batched& batched : plans) {
    noteInstall(batched.plan, batched.build.bundle);
    QStringList folders = batched.plan.folders;
    folders.append(QString::fromStdString(batched.plan.target));
    folders.append(QString::fromStdString(batched.plan.backup));
    folders.append(QString::fromStdString(batched.plan.backup) + ".incoming");  // where a change is staged
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    touched.push_back(folders);
  }
  const std::string owner = userName();
  const auto runOne = [&](std::size_t n) {
    const Batched& batched = plans[n];
    runs[n] = core.runInstallOf(QDir::cleanPath(batched.build.bundle).toStdString(), batched.plan.target,
                                batched.plan.copies, batched.plan.backup, false, owner);
  };
  if (SharingNoFolder(touched)) {
    RunSideBySide(plans.size(), runOne);
  } else {
    for (std::size_t n = 0; n < plans.size(); ++n) runOne(n);
  }
  for (std::size_t n = 0; n < plans.size(); ++n) {
    const Batched& batched = plans[n];
    const TWInstallRun& run = runs[n];
    const QString id = batched.build.illustrator.id();
    if (!run.ok) {
      result.results.insert_or_assign(id, InstallError::failed(run.restored, QString::fromStdString(batched.plan.backup)));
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
    const TWInstallRun run = core.runInstallOf(QDir::cleanPath(batched.build.bundle).toStdString(), batched.plan.target,
                                               batched.plan.copies, batched.plan.backup, true, userName());
    scripts.push_back(WrittenOrNot(folder.path(), QString("install-%1.sh").arg(n), run.script));
    announced.append(QString::fromStdString(run.installedPath));
  }
  if (manager) scripts.push_back(WrittenOrNot(folder.path(), "manager.sh", managerScript(managerBundle, *manager)));

  std::vector<std::int32_t> statuses;
  try {
    statuses = runAsAdministrator(scripts);
  } catch (const InstallError& error) {
    for (const Batched& batched : plans) result.results.insert_or_assign(batched.build.illustrator.id(), error);
    if (manager) result.managerError = error;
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
  if (manager && !statuses.empty() && statuses.size() == scripts.size() && statuses.back() == 0) {
    registerManager(*manager);
    result.managerPlaced = true;
  }
}
