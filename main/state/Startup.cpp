// Start-up once launching has finished, the watch on Illustrator launches and quits, and what the
// state does whenever the window comes to the front.
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include "main/platform/files/SomethingAt.h"
#include "main/platform/installer/Installer.h"
#include "main/state/Background.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// How often the process table is compared for Illustrator launches and quits: the desktop sends
// no notice of other programs starting or ending, so the watch looks.
constexpr std::chrono::seconds kWatchEvery{2};

const QString kIllustratorId = QStringLiteral("com.adobe.illustrator");
const QString kBetaId = QStringLiteral("com.adobe.illustratorBeta");

}  // namespace

void ManagerState::started() {
  QPointer<ManagerState> self(this);
  installer().relink = [self](const Installer::Answer& answer) {
    if (!self) {
      answer(std::nullopt);
      return;
    }
    self->fetchRelease([self, answer] { answer(self ? self->release_ : std::nullopt); });
  };

  // The forced refresh goes out now and runs on a pool thread while the window is built: an answer
  // back by the time the window shows (no connection, say) is in its first frame. The window shown
  // in this turn reads nothing again and sends no second refresh.
  startingThisTurn_ = true;
  setLaunchAnswerPending(true);
  lastRefresh_ = now();
  refresh([self](const QString&) {
    if (!self) return;
    self->fetchRelease([self] {
      if (self) self->setLaunchAnswerPending(false);
    });
  });
  QTimer::singleShot(0, this, [this] {
    startingThisTurn_ = false;
    finishSwitch();
  });

  if (!setup_.processes) {
    startAmong({});
    return;
  }
  // The process table is read on a pool thread while the window is built and drawn; the rows
  // wait for that look, as the recovery before them does.
  setRowsPending(true);
  inBackground(
      this, [processes = setup_.processes] { return processes->running(); },
      [this](const std::vector<ProcessTable::Running>& running) { startAmong(running); });
}

void ManagerState::startAmong(const std::vector<ProcessTable::Running>& running) {
  // One look at the running programs serves the watch, the recovery of every Illustrator and the
  // rows.
  setRowsPending(false);
  watchIllustrators(running);
  // A job started before the look came back (from a request, say) owns its temporary folder and
  // recovers its Illustrator before it places: neither is touched under it.
  if (!jobRuns(kAnyJob)) {
    // A replacement of the manager's copy cut off part way: the old copy goes back, or the new one
    // goes in whole.
    restoreManagerCopy();
    // The Illustrators are looked for once: each recovery takes its backup folder from the same list.
    const std::vector<IllustratorApp> illustrators = IllustratorApp::findAll(places_);
    for (const IllustratorApp& app : illustrators) installer().recoverInterrupted(app, running, illustrators);
    removeLeftoverFolders(running);
  }
  reloadRows(running);
}

void ManagerState::restoreManagerCopy() {
  const QString place = managerPlace();
  if (Installer::restoreManager(place, fromUtf8(setup_.settings.bundleId))) {
    qInfo("The manager's copy at %s was made whole again after a replacement was cut off.", qUtf8Printable(place));
    return;
  }
  const QString old = Installer::managerSiblings(place).old;
  if (SomethingAt(place) || !SomethingAt(old)) return;
  // Nobody waits on it at start; the log says why the place stays empty.
  qWarning("The manager's place %s is empty, and the copy set aside at %s could not be put back.",
           qUtf8Printable(place), qUtf8Printable(old));
}

void ManagerState::cameToFront() {
  // The window shown by the launch itself finds everything read a moment ago and the launch
  // refresh on its way.
  if (startingThisTurn_) return;
  reloadLicence();
  reloadRows();
  refreshIfDue(false);
  finishSwitch();
}

QSet<QString> ManagerState::illustratorsAmong(const std::vector<ProcessTable::Running>& processes) {
  QSet<QString> running;
  for (const ProcessTable::Running& process : processes) {
    // Exact identifiers only: another letter case is another program.
    if (process.bundleId == kIllustratorId || process.bundleId == kBetaId) {
      running.insert(QString::number(process.pid) + QLatin1Char(':') + process.bundle);
    }
  }
  return running;
}

void ManagerState::watchIllustrators(const std::vector<ProcessTable::Running>& running) {
  if (watchTimer_ || !setup_.processes) return;
  watchedIllustrators_ = illustratorsAmong(running);
  watchTimer_ = new QTimer(this);
  watchTimer_->setInterval(setup_.clock->timerMs(kWatchEvery));
  connect(watchTimer_, &QTimer::timeout, this, [this] {
    // Each look runs on a pool thread; a tick while one is out is skipped.
    if (watchLooking_) return;
    watchLooking_ = true;
    inBackground(
        this, [processes = setup_.processes] { return processes->running(); },
        [this](const std::vector<ProcessTable::Running>& now) {
          watchLooking_ = false;
          QSet<QString> seen = illustratorsAmong(now);
          if (seen == watchedIllustrators_) return;
          watchedIllustrators_ = std::move(seen);
          reloadRows(now);
        });
  });
  watchTimer_->start();
}
