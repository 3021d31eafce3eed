// Remove everything: the choice screen, then the facade's flow of steps (the plug-in from each
// chosen Illustrator, the sign-out, the settings and files, the manager itself), each performed
// here and reported back to the flow, whose texts the removal screen shows.
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <unistd.h>

#include <algorithm>

#include "main/platform/files/Place.h"
#include "main/platform/files/SomethingAt.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

constexpr TWHolderOperation kRemoveEverything = 4;

QString trashLine() { return uiText("it could not be moved to the Trash"); }
QString administratorRemovalLine() { return uiText("removing it with administrator rights failed"); }

}  // namespace

QList<RowState> ManagerState::rowsWithPlugin() const {
  QList<RowState> installed;
  for (const RowState& row : rows_) {
    if (!row.row.installed.empty()) installed.append(row);
  }
  return installed;
}

Screen ManagerState::backScreen() const { return signedIn_ ? homeScreen() : Screen::signIn; }

void ManagerState::removeFromThisMac() {
  // Not while a job runs: the manager's own update would wait for the removal to hand over.
  if (jobRuns(kAnyJob)) return;
  QSet<QString> ticked;
  for (const RowState& row : rowsWithPlugin()) ticked.insert(row.id());
  setRemovalTicked(std::move(ticked));
  setRemovalEverything(true);
  setScreen(Screen::removeChoice);
}

void ManagerState::removalChoiceCancel() { setScreen(backScreen()); }

void ManagerState::removalChoiceConfirm() {
  QList<RowState> kept;
  for (const RowState& row : rowsWithPlugin()) {
    if (removalEverything_ || removalTicked_.contains(row.id())) kept.append(row);
  }
  if (!removalEverything_ && kept.isEmpty()) return;
  removalPartial_ = !removalEverything_;
  std::vector<std::string> names;
  removeTargets_.clear();
  for (const RowState& row : kept) {
    names.push_back(row.row.name);
    removeTargets_.push_back({row.id(), row.row.name, RemoveTarget::pending});
  }
  removeFlow_ = std::make_shared<TWRemoveFlow>(names, removalEverything_, removalSignedIn(), utf8(accountEmail_));
  QPointer<ManagerState> self(this);
  withClosedIllustrators(kRemoveEverything, kept, [self] {
    if (!self) return;
    self->showRemoval(true);
    self->runRemoveSteps();
  });
  if (holderFlow_) {
    setScreen(backScreen());
  } else {
    dropUnstartedRemoval();
  }
}

void ManagerState::showRemoval(bool running) {
  if (!removeFlow_) {
    setRemoval(std::nullopt);
    return;
  }
  const TWRemoveView view = removeFlow_->view();
  if (!running) setCloseWarned(false);
  setRemoval(RemovalScreen{removeFlow_->phase(), running, fromUtf8(view.line), fromUtf8(view.note),
                           fromUtf8(view.reason), fromUtf8(view.primary), fromUtf8(view.secondary), view.finished,
                           fromUtf8(view.title), fromUtf8(view.hint)});
}

void ManagerState::runRemoveSteps() {
  if (!removeFlow_) return;
  setScreen(Screen::removal);
  // The loop keeps the flow it started with; the screen shows the flow stored at each step.
  std::shared_ptr<TWRemoveFlow> flow = removeFlow_;
  QMetaObject::invokeMethod(
      this, [this, flow] { removeStep(flow); }, Qt::QueuedConnection);
}

ManagerState::RemoveTarget* ManagerState::targetOf(const TWRemoveStep& step) {
  // The flow hands out the first pending plug-in step of a name, so the same-named Illustrators
  // are taken in their order, each by its own row.
  for (RemoveTarget& target : removeTargets_) {
    if (target.name == step.name && target.state == RemoveTarget::pending) return &target;
  }
  return nullptr;
}

void ManagerState::removeStep(const std::shared_ptr<TWRemoveFlow>& flow) {
  const std::optional<TWRemoveStep> step = flow->next();
  if (!step) {
    reloadRows();
    showRemoval(false);
    if (removal_ && removal_->finished) setInstallLine(QString());
    return;
  }
  if (removeFlow_) {
    const TWRemoveView view = removeFlow_->view();
    setRemoval(RemovalScreen{removeFlow_->phase(), true, fromUtf8(view.line), fromUtf8(view.note),
                             fromUtf8(view.reason), fromUtf8(view.primary), fromUtf8(view.secondary), view.finished,
                             fromUtf8(view.title), fromUtf8(view.hint)});
  } else {
    setRemoval(std::nullopt);
  }
  RemoveTarget* target = step->kind == 0 ? targetOf(*step) : nullptr;
  auto reported = [this, flow, step, target](bool ok, const QString& reason) {
    if (target) target->state = ok ? RemoveTarget::done : RemoveTarget::failed;
    flow->reportStep(step, ok, utf8(reason));
    removeStep(flow);
  };
  switch (step->kind) {
    case 0: {
      reloadRows();
      const QString id = target ? target->rowId : QString();
      const auto row = std::find_if(rows_.cbegin(), rows_.cend(), [&](const RowState& r) { return r.id() == id; });
      if (row == rows_.cend()) {
        reported(true, QString());
        return;
      }
      try {
        installer().remove(row->illustrator);
        reported(true, QString());
      } catch (const InstallError& error) {
        if (error.kind() == InstallError::Kind::cancelled) {
          reported(false, fromUtf8(TWManagerCore::removePasswordCancelledLine()));
          return;
        }
        setError(ErrorKey::removal, withSystemMessage(shownError(kFailureRemoveFailed, 0), error));
        const bool restored = error.kind() == InstallError::Kind::failed && error.restored();
        reported(false, restored ? uiText("Nothing was changed.") : error.line());
      } catch (...) {
        setError(ErrorKey::removal, shownError(kFailureRemoveFailed, 0));
        reported(false, InstallError::failed(true).line());
      }
      return;
    }
    case 1: {
      const std::optional<std::string> body = core_->deactivateBody();
      if (!body) {
        flow->reportSignOutOutcome(0, std::string());
        removeStep(flow);
        return;
      }
      ask(QStringLiteral("/v1/deactivate"), body, [this, flow](const TWAnswer& answer) {
        if (answer.releaseOutcome == 0) {
          core_->forgetLicence();
          readSignIn();
        }
        flow->reportSignOutOutcome(answer.releaseOutcome, answer.ok ? std::string() : answer.line);
        removeStep(flow);
      });
      return;
    }
    case 2: {
      core_->forgetLicence();
      readSignIn();
      dropOpenAtLogin();
      const bool settingsGone = !setup_.defaults || setup_.defaults->clear();
      QString reason;
      for (const QString& item : everythingLeftBehind(fromUtf8(core_->supportFolder()))) {
        if (!QFileInfo::exists(item) && !QFileInfo(item).isSymLink()) continue;
        if (!setup_.desktop || !setup_.desktop->moveToTrash(utf8(item))) reason = trashLine();
      }
      // The settings stayed: nothing of them was to go to the Trash.
      if (!settingsGone) reason = uiText("they could not be deleted");
      reported(reason.isEmpty(), reason);
      return;
    }
    case 3: {
      // A copy that came with a package of the system goes with the package: the package
      // manager removes it, and the finished screen says how. The package database is asked
      // about the copy at the place too when that is the one to remove: the running program's
      // own folder may be gone, replaced there while it ran.
      const QString bundle = copyToRemove();
      QStringList asked{bundle};
      if (managerBundle() != bundle && !managerBundle().isEmpty()) asked.prepend(managerBundle());
      // The package database knows the place as the package spells it, which may reach the
      // copy through a linked folder.
      const QString place = managerPlace();
      if (!place.isEmpty() && !asked.contains(place) && PlaceOf(place) == PlaceOf(bundle)) asked.append(place);
      std::shared_ptr<PackageOwner> packages = setup_.packages ? setup_.packages : PackageOwner::system();
      inBackground(
          this,
          [packages, asked]() -> std::optional<std::string> {
            for (const QString& path : asked) {
              if (std::optional<std::string> package = packages->of(path)) return package;
            }
            return std::nullopt;
          },
          [this, flow, reported, bundle](const std::optional<std::string>& package) {
            if (package) {
              // The user's own entry would outlive the package's and name a copy that is gone.
              forgetRegisteredCopies({bundle});
              flow->reportManagerInPackage(*package, ::geteuid() == 0);
              removeStep(flow);
              return;
            }
            // The copy the manager put at its place in a folder of the system's is not the user's
            // to move to the Trash: the administrator removes it, behind the one prompt.
            const bool atPlace = PlaceOf(bundle) == PlaceOf(managerPlace());
            if (atPlace && !Installer::writable(QFileInfo(bundle).path(), *installer().fileAccess)) {
              removeManagerAsAdministrator(bundle, reported);
              return;
            }
            const bool moved = moveManagerToTrash(bundle);
            if (!moved) setError(ErrorKey::removal, shownError(kFailureRemoveManager, 0));
            reported(moved, moved ? QString() : trashLine());
          });
      return;
    }
    default: reported(true, QString());
  }
}

QString ManagerState::copyToRemove() const {
  const QString bundle = managerBundle();
  const QString place = managerPlace();
  if (SomethingAt(bundle) || !SomethingAt(place)) return bundle;
  return place;
}

void ManagerState::removeManagerAsAdministrator(const QString& bundle,
                                                std::function<void(bool, const QString&)> reported) {
  inLongWait(
      this, [hold = holdInstaller(), bundle] { return hold.installer->removeManagerAsAdministrator(bundle); },
      [this, bundle, reported = std::move(reported)](const std::optional<InstallError>& error) {
        if (!error) {
          // As after a move to the Trash: the entry goes, whichever copy it named.
          QStringList forget{bundle};
          forget.append(otherRegisteredCopies());
          forgetRegisteredCopies(forget);
          reported(true, QString());
          return;
        }
        if (error->kind() == InstallError::Kind::cancelled) {
          reported(false, fromUtf8(TWManagerCore::removePasswordCancelledLine()));
          return;
        }
        setError(ErrorKey::removal, withSystemMessage(shownError(kFailureRemoveManager, 0), *error));
        reported(false, administratorRemovalLine());
      });
}

void ManagerState::removalTryAgain() {
  if (removeFlow_) {
    removeFlow_->tryAgain();
    for (RemoveTarget& target : removeTargets_) {
      if (target.state == RemoveTarget::failed) target.state = RemoveTarget::pending;
    }
  }
  showRemoval(true);
  runRemoveSteps();
}

void ManagerState::removalSignOutLocalOnly() {
  if (removeFlow_) removeFlow_->chooseSignOutLocalOnly();
  showRemoval(true);
  runRemoveSteps();
}

void ManagerState::removalShowFolder() {
  if (setup_.desktop) setup_.desktop->reveal(utf8(managerBundle()));
}

void ManagerState::removalClose() {
  removeFlow_.reset();
  setRemoval(std::nullopt);
  reloadRows();
  setScreen(backScreen());
}

void ManagerState::removalQuit() { quitApplication(); }

bool ManagerState::removalSignedIn() const { return signedIn_; }
