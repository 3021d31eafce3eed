// The jobs that install the plug-in: install, update and reinstall of one row, "Install in all" or
// "Update all", and the first-run setup install, each after the Illustrators holding the plug-in
// quit, each ending with the rows rebuilt; the idle report follows every job's end (noticeJobs).
#include <QDir>
#include <QPointer>

#include "main/platform/files/Place.h"
#include "main/platform/installer/Installer.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

constexpr std::int32_t kUpdateAction = 2;
constexpr TWHolderOperation kInstallOperation = 0;
constexpr TWHolderOperation kUpdateOperation = 1;

QString installedNote(const TWRelease& release) {
  return uiText("Tarnwick {version} is installed. Open Tarnwick to start.", {{"version", release.version}});
}

// The installer's own error, or the write failure for anything else it threw.
InstallError asInstallError(const std::exception_ptr& thrown) {
  // Rethrown only to sort the exception by its type. The pointer must not be null, as
  // std::rethrow_exception requires.
  try {
    std::rethrow_exception(thrown);
  } catch (const InstallError& error) {
    return error;
  } catch (...) {
    return InstallError::failed(true);
  }
}

}  // namespace

// Keeps the failed job with the row, which is how retryRow knows what to repeat. When
// installFailure gives no failure for the error, an older error of the row is removed, so that it
// does not stand beside the new note.
void ManagerState::showRowError(const QString& rowId, const InstallError& error, RowJob job) {
  setRowNote(rowId, RowNote{error.line(), true});
  rowJobs_.insert(rowId, job);
  if (const std::optional<TWFailure> failure = installFailure(error)) {
    setError(rowId, withSystemMessage(shownError(*failure, 0), error));
  } else {
    removeError(rowId);
  }
}

// Clears what showRowError sets: the note, the error and the remembered job. The notes are changed
// in a copy and handed to the setter, not edited in place.
void ManagerState::clearRowResult(const QString& rowId) {
  RowNotes notes = rowNotes_;
  notes.remove(rowId);
  setRowNotes(std::move(notes));
  removeError(rowId);
  rowJobs_.remove(rowId);
}

// ---- One row -----------------------------------------------------------------------------------

void ManagerState::install(const RowState& row) {
  if (!release_) return;
  busyIsUpdate_ = row.row.primary == kUpdateAction;
  QPointer<ManagerState> self(this);
  // The run may be called much later, when the last holder has quit, so it carries its own copy of
  // the row and a QPointer that shows whether the manager still exists.
  withClosedIllustrators(busyIsUpdate_ ? kUpdateOperation : kInstallOperation, {row}, [self, row] {
    if (self) self->performInstall(row);
  });
}

// The row is marked as installing before the release is fetched, so the mark covers the download
// step too. Each way out, whether no download, an error or success, goes through finish, which
// clears the mark and rebuilds the rows.
void ManagerState::performInstall(const RowState& row) {
  const QString id = row.id();
  setInstallingRow(id);
  clearRowResult(id);
  releaseForDownload([this, row, id](std::optional<TWRelease> release) {
    auto finish = [this] {
      setInstallingRow(std::nullopt);
      reloadRows();
    };
    if (!release) {
      setRowNote(id, RowNote{noDownloadLine(), true});
      finish();
      return;
    }
    // An install may block on a password prompt, so it goes to the long-wait pool. It gets the
    // installer, the release and the application as captures of its own and does not reach into
    // the manager.
    inLongWait(
        this,
        [hold = holdInstaller(), release = *release, app = row.illustrator]() -> std::optional<InstallError> {
          // An exception that left pool work would end the program, so whatever the installer
          // throws becomes a value here and reaches the main thread as a result; an empty optional
          // means success.
          try {
            hold.installer->install(release, app);
            return std::nullopt;
          } catch (...) {
            return asInstallError(std::current_exception());
          }
        },
        [this, id, version = *release, finish](const std::optional<InstallError>& error) {
          if (error) {
            showRowError(id, *error, RowJob::install);
          } else {
            setRowNote(id, RowNote{installedNote(version), false});
          }
          finish();
        });
  });
}

// A reinstall is an ordinary install behind a gate. The gate gets 200 as the status when a release
// is in hand and 0 when there is none, and whether that release has a file for this Illustrator
// version. Only gate 0 goes on; other values put their line on the row.
void ManagerState::reinstall(const RowState& row) {
  const bool hasFile = release_ && release_->fileForIllustratorVersion(utf8(row.illustrator.version)).has_value();
  const std::int32_t gate =
      TWManagerCore::reinstallGateInstalled(row.row.installed, release_ ? 200 : 0, release_.has_value(), hasFile);
  if (gate == 0) {
    install(row);
    return;
  }
  setRowNote(row.id(), RowNote{fromUtf8(TWManagerCore::reinstallGateLine(gate)), true, false, false, noteStamp(row)});
}

// A row without a remembered job counts as an install, so a retry there installs.
ManagerState::RowJob ManagerState::rowJob(const QString& rowId) const { return rowJobs_.value(rowId, RowJob::install); }

void ManagerState::retryRow(const RowState& row) {
  if (rowJob(row.id()) == RowJob::remove) {
    remove(row);
    return;
  }
  install(row);
}

// ---- Several rows --------------------------------------------------------------------------------

void ManagerState::bulkRun() {
  if (!release_) return;
  const TWBulkButton plan = bulk();
  QList<RowState> jobRows;
  // The plan names rows by their position in rows_; a position outside the list is skipped.
  for (std::int32_t position : plan.rows()) {
    if (position >= 0 && position < rows_.size()) jobRows.append(rows_[position]);
  }
  if (plan.kind() == 0 || jobRows.isEmpty()) return;
  // std::all_of is true for an empty list, so the check for no rows has to come first. A single
  // row that is not an update makes the whole job an install: three updates and one new install
  // run as kInstallOperation.
  busyIsUpdate_ = std::all_of(jobRows.cbegin(), jobRows.cend(),
                              [](const RowState& row) { return row.row.primary == kUpdateAction; });
  QPointer<ManagerState> self(this);
  withClosedIllustrators(busyIsUpdate_ ? kUpdateOperation : kInstallOperation, jobRows, [self, jobRows] {
    if (self) self->performUpdateAll(jobRows);
  });
}

// The common path of "Update all" and the first-run setup; withManager adds the place for the
// manager's own copy. `done` gets an empty optional when there is no release to download, and
// otherwise the release used together with the results by row.
void ManagerState::installMany(const QList<RowState>& jobRows, bool withManager,
                               std::function<void(std::optional<ManyInstall>)> done) {
  releaseForDownload([this, jobRows, withManager, done = std::move(done)](std::optional<TWRelease> release) {
    if (!release) {
      done(std::nullopt);
      return;
    }
    std::vector<IllustratorApp> into;
    for (const RowState& row : jobRows) into.push_back(row.illustrator);
    const std::optional<QString> manager = withManager ? std::optional<QString>(managerPlace()) : std::nullopt;
    inLongWait(
        this,
        [hold = holdInstaller(), release = *release, into, manager] {
          return hold.installer->installMany(release, into, manager);
        },
        [done, installed = *release](const Installer::ManyResult& result) {
          done(ManyInstall{installed, result});
        });
  });
}

// The first row stands for the whole job: it alone carries the installing mark, and it gets the
// note when there is no download. Old results are cleared from each row before the job starts.
void ManagerState::performUpdateAll(const QList<RowState>& jobRows) {
  if (jobRows.isEmpty()) return;
  const QString first = jobRows.first().id();
  setInstallingRow(first);
  for (const RowState& row : jobRows) clearRowResult(row.id());
  installMany(jobRows, false, [this, jobRows, first](std::optional<ManyInstall> job) {
    if (!job) {
      setRowNote(first, RowNote{noDownloadLine(), true});
    } else {
      // The notes name the release the job installed: a fetch meanwhile may have replaced the one in hand.
      for (const RowState& row : jobRows) {
        const auto outcome = job->result.results.find(row.id());
        // A row without an outcome is passed over; its old note is already cleared, and no new one
        // takes its place.
        if (outcome == job->result.results.end()) continue;
        if (const InstallError* error = std::get_if<InstallError>(&outcome->second)) {
          // These rows are copies from before the job, so `installed` still tells the state before
          // it: a version there means the row was updated, an empty one means a new install.
          showRowError(row.id(), *error, RowJob::install);
        } else if (!row.row.installed.empty()) {
          setRowNote(row.id(), RowNote{uiText("Updated to {version}.", {{"version", job->release.version}}), false});
        } else {
          setRowNote(row.id(), RowNote{installedNote(job->release), false});
        }
      }
    }
    setInstallingRow(std::nullopt);
    reloadRows();
  });
}

// ---- First-run setup -------------------------------------------------------------------------------

void ManagerState::toggleSetup(const RowState& row) {
  if (!setupCanTick(row) || setupInstalling_) return;
  setupTouched_.insert(row.id());
  QSet<QString> ticked = setupTicked_;
  // remove() tells whether the row was ticked. If it was, the tick is now gone; if not, it is set,
  // so one line turns it over.
  if (!ticked.remove(row.id())) ticked.insert(row.id());
  setSetupTicked(std::move(ticked));
}

void ManagerState::runSetup() {
  if (!release_ || setupInstalling_) return;
  QList<RowState> jobRows;
  for (const RowState& row : rows_) {
    // A tick can outlast a change of the row, so each ticked row is asked again whether it can be
    // ticked before it joins the job.
    if (setupTicked_.contains(row.id()) && setupCanTick(row)) jobRows.append(row);
  }
  if (jobRows.isEmpty()) return;
  QPointer<ManagerState> self(this);
  withClosedIllustrators(kInstallOperation, jobRows, [self, jobRows] {
    if (self) self->performSetup(jobRows);
  });
}

void ManagerState::performSetup(const QList<RowState>& jobRows) {
  setSetupInstalling(true);
  setSetupLine(QString());
  setRowNotes({});
  installMany(jobRows, true, [this, jobRows](std::optional<ManyInstall> job) {
    if (!job) {
      setSetupInstalling(false);
      setSetupLine(noDownloadLine());
      return;
    }
    setSetupInstalling(false);
    // The manager's copy is recorded apart from the plug-in results, as it may be in place
    // although a plug-in failed. finishSetup then sees `placed` and ends without placing it again.
    if (job->result.managerPlaced) {
      SelfUpdate next = selfUpdate_;
      next.placed = true;
      setSelfUpdate(next);
    }
    // One error is enough to keep the last page away: with two rows installed and one failed, the
    // failed row shows its error and setupDone is not reached.
    bool failed = false;
    for (const RowState& row : jobRows) {
      const auto outcome = job->result.results.find(row.id());
      if (outcome == job->result.results.end()) continue;
      if (const InstallError* error = std::get_if<InstallError>(&outcome->second)) {
        showRowError(row.id(), *error, RowJob::install);
        failed = true;
      }
    }
    reloadRows();
    if (!failed) {
      setSetupFinished(true);
      setScreen(Screen::setupDone);
    }
  });
}

void ManagerState::finishSetup() {
  // A copy this setup started takes over meanwhile: a second press starts no other.
  if (setupInstalling_ || selfUpdate_.running()) return;
  // Only a setup copy has a place to go to; one that is there already ends at once.
  if (!setupMode_ || selfUpdate_.placed) {
    endSetup();
    return;
  }
  // The same flag that marks the install is set while the copy is placed, so toggleSetup, runSetup
  // and a second finishSetup return at once meanwhile.
  setSetupInstalling(true);
  setSetupLine(QString());
  inLongWait(
      this, [hold = holdInstaller(), place = managerPlace()] { return hold.installer->placeManager(place); },
      [this](const std::optional<InstallError>& error) {
        setSetupInstalling(false);
        SelfUpdate next = selfUpdate_;
        // No error means the copy is in its place. This must be set before endSetup, which reads
        // `placed` to choose between starting the new copy and just quitting.
        next.placed = !error;
        setSelfUpdate(next);
        if (error) {
          // A dismissed prompt changed nothing. Either way the plug-ins stay installed: the line
          // says that only the manager's copy is missing from its place, and that Done tries again.
          setSetupLine(error->kind() == InstallError::Kind::cancelled ? error->line() : managerNotPlacedLine());
          return;
        }
        endSetup();
      });
}

void ManagerState::endSetup() {
  // A copy that runs from the place already is the one the user asked for: it just ends.
  const bool runsFromPlace = PlaceOf(managerBundle()) == PlaceOf(managerPlace());
  // The copy in its place is started only when it replaces another and this process runs from
  // somewhere else. In that case the function returns without calling quitApplication itself.
  if (selfUpdate_.replacing && selfUpdate_.placed && !runsFromPlace) {
    startNewManager(managerPlace());
    return;
  }
  quitApplication();
}
