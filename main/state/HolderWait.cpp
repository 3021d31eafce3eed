// Waiting for Illustrator to quit: every job that writes into a plug-in folder runs at once when no
// running Illustrator holds the plug-in, and otherwise after the user let those Illustrators quit.
// One wait at a time; the prompt's words and decisions are the close-Illustrator flow's.
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <chrono>

#include "main/platform/files/Place.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// How often the wait looks whether the holders are gone.
constexpr std::chrono::seconds kHolderPoll{1};

// The flow's step answers.
constexpr TWOpenState kAsk = 1;
constexpr TWOpenState kWaiting = 2;
constexpr TWOpenState kGo = 4;
constexpr TWOpenState kCancelled = 5;

}  // namespace

// A job asked for while another wait is open is dropped, not queued: its run is not kept. The rows
// are reloaded first, because the caller's rows may be older copies and the decision rests on
// which Illustrators run now.
void ManagerState::withClosedIllustrators(TWHolderOperation operation, const QList<RowState>& jobRows,
                                          std::function<void()> run) {
  if (holderFlow_) return;
  reloadRows();
  const QList<RowState> current = currentRows(jobRows);
  const HolderLists lists = holderLists(holders(current));
  auto flow = std::make_unique<TWOpenFlow>(operation);
  const TWOpenState answer = flow->beginWithNames(lists.names, lists.apps);
  holderAffected_.clear();
  for (const RowState& row : current) holderAffected_.append(row.id());
  // Kept together with the affected ids for holderTick, which looks the rows up again at each tick
  // and calls this run once the holders are gone.
  holderRun_ = run;
  if (answer == kAsk) {
    holderFlow_ = std::move(flow);
    showHolderPrompt();
    return;
  }
  // With no holder in the way, the flow still passes through the same steps before and after the
  // write decision as at the end of a wait. It never becomes holderFlow_, so it goes away on
  // return and blocks no later job.
  if (answer == kGo) {
    flow->beforeWriteWithNames(lists.names, lists.apps);
    flow->done();
    run();
  }
}

// Replaces older copies of rows by their present state, in the order given; a row that no longer
// exists is left out.
QList<RowState> ManagerState::currentRows(const QList<RowState>& of) const {
  QList<RowState> current;
  for (const RowState& wanted : of) {
    for (const RowState& row : rows_) {
      if (row.id() == wanted.id()) {
        current.append(row);
        break;
      }
    }
  }
  return current;
}

// A running Illustrator counts as a holder when it is one of the given rows or uses the same
// plug-in copy as one of them. If rows A and B share a copy and only B runs, a job on A alone
// still has to wait for B.
QList<RowState> ManagerState::holders(const QList<RowState>& of) const {
  QSet<QString> ids;
  QSet<QString> copies;
  for (const RowState& row : of) {
    ids.insert(row.id());
    if (row.copy) copies.insert(PlaceOf(*row.copy));
  }
  QList<RowState> held;
  for (const RowState& row : rows_) {
    if (!row.running) continue;
    if (ids.contains(row.id()) || (row.copy && copies.contains(PlaceOf(*row.copy)))) held.append(row);
  }
  return held;
}

// The two lists run in parallel: the same index in names and apps means the same row.
ManagerState::HolderLists ManagerState::holderLists(const QList<RowState>& holderRows) const {
  HolderLists lists;
  for (const RowState& row : holderRows) {
    lists.names.push_back(row.row.name);
    lists.apps.push_back(utf8(row.illustrator.appURL));
  }
  return lists;
}

void ManagerState::showHolderPrompt() {
  if (!holderFlow_) {
    setHolderPrompt(std::nullopt);
    return;
  }
  setHolderPrompt(HolderPrompt{holderFlow_->state(), fromUtf8(holderFlow_->title()), fromUtf8(holderFlow_->primary()),
                               fromUtf8(holderFlow_->cancelLabel()), fromUtf8(holderFlow_->waitingLine()),
                               fromUtf8(holderFlow_->stillOpenLine())});
}

void ManagerState::holderCloseAndContinue() {
  if (!holderFlow_) return;
  const TWOpenState answer = holderFlow_->closeAndContinue();
  showHolderPrompt();
  // The prompt is refreshed for whatever the flow answered, but only a waiting flow goes on to ask
  // applications to quit and starts the timer.
  if (answer != kWaiting) return;

  QSet<QString> held;
  // Both the flow's application paths and the bundles of the running processes go through PlaceOf,
  // so they are compared in the same form.
  for (const std::string& app : holderFlow_->heldApps()) held.insert(PlaceOf(fromUtf8(app)));
  if (setup_.processes) {
    for (const ProcessTable::Running& process : setup_.processes->running()) {
      // The ordinary request to quit, which lets Illustrator ask about unsaved documents.
      if (held.contains(PlaceOf(process.bundle))) setup_.processes->terminate(process.pid);
    }
  }
  holderSeconds_ = 0;
  stopHolderTimer();
  holderTimer_ = new QTimer(this);
  holderTimer_->setInterval(setup_.clock->timerMs(kHolderPoll));
  // The tick is queued instead of run inside the timeout signal, because it may take the timer
  // down and start the job. The pointer is looked at again when the queued call runs, as the
  // manager may have gone in between.
  connect(holderTimer_, &QTimer::timeout, this, [self = QPointer<ManagerState>(this)] {
    QMetaObject::invokeMethod(
        self,
        [self] {
          if (self) self->holderTick();
        },
        Qt::QueuedConnection);
  });
  holderTimer_->start();
}

// Does nothing without a timer, so a new wait, a tick and a cancel can each call it without asking
// first.
void ManagerState::stopHolderTimer() {
  if (!holderTimer_) return;
  holderTimer_->stop();
  holderTimer_->deleteLater();
  holderTimer_ = nullptr;
}

void ManagerState::holderTick() {
  if (!holderFlow_) {
    stopHolderTimer();
    return;
  }
  // Counts ticks, each standing for one kHolderPoll of a second; the flow gets the count as the
  // time waited.
  ++holderSeconds_;
  reloadRows();
  QList<RowState> affected;
  for (const RowState& row : rows_) {
    if (holderAffected_.contains(row.id())) affected.append(row);
  }
  const HolderLists lists = holderLists(holders(affected));
  const TWOpenState answer = holderFlow_->pollWithNames(lists.names, lists.apps, holderSeconds_);
  if (answer == kGo) {
    stopHolderTimer();
    holderFlow_->beforeWriteWithNames(lists.names, lists.apps);
    // The run and the flow leave their members before run() is called. The job may ask for a wait
    // of its own, and withClosedIllustrators turns every request away while holderFlow_ is set.
    std::function<void()> run = std::exchange(holderRun_, nullptr);
    std::unique_ptr<TWOpenFlow> flow = std::move(holderFlow_);
    setHolderPrompt(std::nullopt);
    flow->done();
    if (run) run();
    return;
  }
  if (answer == kCancelled) {
    holderCancel();
    return;
  }
  showHolderPrompt();
}

// Reached from outside and from a tick whose flow answered cancelled. Dropping the run means the
// waiting job does not start.
void ManagerState::holderCancel() {
  stopHolderTimer();
  if (holderFlow_) holderFlow_->cancel();
  holderFlow_.reset();
  holderRun_ = nullptr;
  setHolderPrompt(std::nullopt);
  dropUnstartedRemoval();
}

// While removal_ is set the flow stays, so cancelling a wait does not touch a removal that has
// begun.
void ManagerState::dropUnstartedRemoval() {
  if (!removal_) removeFlow_.reset();
}

void ManagerState::reportIdle() {
  if (jobRuns(kPluginJobs)) return;
  // A waiting update goes on first: its new copy shows a window, and this process then ends.
  if (continueHandOver()) return;
  callBack(onIdle_);
}
