// The Illustrator rows: the one rebuild of what the home screen derives from the disk, the release
// and the stored sign-in; the notes under the rows; the no-Illustrator view and the warnings about
// copies the manager did not place; the update-ready file; the setup ticks; and the main window's
// answers that follow from the rows.
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

const char* flagWord(bool flag) { return flag ? "true" : "false"; }

}  // namespace

void ManagerState::reloadRows() {
  // The launch's look at the process table reads the rows when it is back, after the recovery.
  if (rowsPending_) return;
  // One look at the process table answers every row.
  reloadRows(places_ && places_->processes ? places_->processes->running() : std::vector<ProcessTable::Running>());
}

// Each later step reads rows_, not the local list, so setRows has to come before them. The update
// flag is likewise settled before the update line that is checked against it.
void ManagerState::reloadRows(const std::vector<ProcessTable::Running>& running) {
  QList<RowState> built;
  // Each Illustrator's copies are searched once a reload: the search reads its folders and its
  // preference files, and the notes below ask for the same answer.
  CopiesById found;
  const TWRelease* current = release_ ? &*release_ : nullptr;
  for (const IllustratorApp& app : IllustratorApp::findAll(places_)) {
    const QStringList copies = app.copies();
    const QString installed = IllustratorApp::installedVersionAmong(copies);
    RowState row{app, core_->rowForName(utf8(app.name), utf8(app.version), utf8(installed), current),
                 IllustratorApp::ownIcon(app.appURL), app.isRunningAmong(running), std::nullopt};
    // reveal() shows this first copy and does nothing when the row has none.
    if (!copies.isEmpty()) row.copy = copies.first();
    // The id is read before the row is moved into the list on the next line.
    found.insert(row.id(), copies);
    built.append(std::move(row));
  }
  setRows(std::move(built));

  bool offers = false;
  for (const RowState& row : rows_) offers = offers || row.row.offersUpdate;
  setUpdateNoticed(offers);

  settleRowNotes();

  // A line that the new rows contradict is cleared: "ready" when no row offers an update any more,
  // "up to date" once one does. Other texts stay.
  if ((sameText(updateLine_, uiText("An update is ready.")) && !updateNoticed_) ||
      (sameText(updateLine_, uiText("Tarnwick is up to date.")) && updateNoticed_)) {
    setUpdateLine(QString());
  }

  refreshSearchNotes(found);

  // The three lists run in parallel, so index i means the same row in each. Rows with no installed
  // version, no available version or nothing newer are left out, and the call is made even when
  // the lists end up empty.
  if (releaseAsked_) {
    std::vector<std::string> apps, installed, versions;
    for (const RowState& row : rows_) {
      if (row.row.installed.empty() || row.row.available.empty() || row.row.upToDate) continue;
      apps.push_back(utf8(row.illustrator.appURL));
      installed.push_back(row.row.installed);
      versions.push_back(row.row.available);
    }
    core_->writeUpdateNoteForApps(apps, installed, versions);
  }

  if (setupMode_) settleSetupTicks();
}

// Sums up the row state a note was written for, for example "1.2.0|1.3.0|false|true": installed,
// available, up to date, signed in. A change in any of the four makes a different stamp.
QString ManagerState::noteStamp(const RowState& row) const {
  return QStringLiteral("%1|%2|%3|%4")
      .arg(fromUtf8(row.row.installed), fromUtf8(row.row.available), flagWord(row.row.upToDate), flagWord(signedIn_));
}

// A note without a stamp gets the row's present one and stays. On later reloads it stays only
// while the stamp is the same: one stamped "1.2.0|1.3.0|false|true" goes once 1.3.0 is installed.
// Notes whose row is gone are dropped too.
void ManagerState::settleRowNotes() {
  RowNotes kept;
  for (auto note = rowNotes_.cbegin(); note != rowNotes_.cend(); ++note) {
    const auto row =
        std::find_if(rows_.cbegin(), rows_.cend(), [&](const RowState& r) { return r.id() == note.key(); });
    if (row == rows_.cend()) continue;
    const QString stamp = noteStamp(*row);
    if (!note->stamp) {
      RowNote stamped = *note;
      stamped.stamp = stamp;
      kept.insert(note.key(), stamped);
    } else if (sameText(*note->stamp, stamp)) {
      kept.insert(note.key(), *note);
    }
  }
  if (kept != rowNotes_) setRowNotes(std::move(kept));
}

void ManagerState::refreshSearchNotes(const CopiesById& copies) {
  std::vector<std::string> names;
  for (const RowState& row : rows_) names.push_back(row.row.name);
  const TWNoIllustratorView view = TWManagerCore::noIllustratorViewForFound(names, {});
  // Kind 0 means there is no such view to show, which is stored as no value.
  setNoIllustrator(view.kind != 0 ? std::optional<TWNoIllustratorView>(view) : std::nullopt);

  const CopyLists lists = copyLists(rows_, copies);
  ExtraCopyWarnings warnings;
  for (const TWExtraCopy& warning :
       TWManagerCore::extraCopiesForIllustrators(lists.names, lists.folders, lists.files, lists.ours)) {
    // A warning carries the row's name, not its id, so the row is looked up by name. The first
    // warning for a row is kept and later ones are skipped.
    const auto row = std::find_if(rows_.cbegin(), rows_.cend(),
                                  [&](const RowState& r) { return r.row.name == warning.illustrator; });
    if (row == rows_.cend() || warnings.contains(row->id())) continue;
    warnings.insert(row->id(), warning);
  }
  setExtraCopyWarnings(std::move(warnings));
}

// A row that can be ticked is ticked unless it is in setupTouched_ and not in setupTicked_. So a
// newly found row starts ticked, and one the user cleared stays cleared across reloads. Ids of
// rows that are gone or can no longer be ticked fall out, because the set is built anew from
// rows_.
void ManagerState::settleSetupTicks() {
  QSet<QString> ticked;
  for (const RowState& row : rows_) {
    if (!setupCanTick(row)) continue;
    if (setupTicked_.contains(row.id()) || !setupTouched_.contains(row.id())) ticked.insert(row.id());
  }
  if (ticked != setupTicked_) setSetupTicked(std::move(ticked));
}

// Makes one entry per copy, not per row, in four parallel lists: a row with two copies adds its
// name twice. A copy at "/a/b/c" gives folder "/a/b" and file "c". A row missing from the map adds
// nothing.
ManagerState::CopyLists ManagerState::copyLists(const QList<RowState>& of, const CopiesById& copies) {
  CopyLists lists;
  for (const RowState& row : of) {
    const QStringList all = copies.value(row.id());
    const QStringList own = IllustratorApp::ownAmong(all);
    for (const QString& copy : all) {
      const QFileInfo info(copy);
      lists.names.push_back(row.row.name);
      lists.folders.push_back(utf8(info.path()));
      lists.files.push_back(utf8(info.fileName()));
      lists.ours.push_back(own.contains(copy));
    }
  }
  return lists;
}

// ---- Setup questions ------------------------------------------------------------------------------

bool ManagerState::setupAvailable(const RowState& row) const {
  return release_ && release_->fileForIllustratorVersion(utf8(row.illustrator.version)).has_value();
}

// Without an installed version a row never counts as up to date here, whatever its model says.
bool ManagerState::setupUpToDate(const RowState& row) const { return row.row.upToDate && !row.row.installed.empty(); }

bool ManagerState::setupCanTick(const RowState& row) const { return setupAvailable(row) && !setupUpToDate(row); }

// True needs at least one up-to-date row and none that could still be installed. One current row
// beside one the release has no file for gives true; only rows without a file give false.
bool ManagerState::setupNothingToDo() const {
  if (!release_ || rows_.isEmpty()) return false;
  bool someUpToDate = false;
  for (const RowState& row : rows_) {
    const bool upToDate = setupUpToDate(row);
    if (!upToDate && setupAvailable(row)) return false;
    someUpToDate = someUpToDate || upToDate;
  }
  return someUpToDate;
}

// ---- Row-side operations ----------------------------------------------------------------------------

void ManagerState::findAgain() {
  setChooseLine(QString());
  reloadRows();
}

void ManagerState::adoptChosenFolder(const QUrl& chosen) {
  // A refused folder leaves the rows as they are and only sets the line.
  if (!IllustratorApp::choose(chosen.toLocalFile(), places_)) {
    setChooseLine(uiText("No Illustrator in that folder. Choose one like Adobe Illustrator 2026."));
    return;
  }
  setChooseLine(QString());
  reloadRows();
}

void ManagerState::showExtraCopy(const TWExtraCopy& warning) {
  if (!setup_.desktop) return;
  const QString item = QDir(fromUtf8(warning.folder)).filePath(fromUtf8(warning.file));
  if (QFileInfo::exists(item)) {
    setup_.desktop->reveal(utf8(item));
    return;
  }
  // The copy may have gone since the rows were built, so its folder is opened instead.
  setup_.desktop->openUrl(utf8(QUrl::fromLocalFile(fromUtf8(warning.folder)).toString()));
}

void ManagerState::setHost(const QString& appPath) {
  // An empty path keeps the present host, so it can't be cleared through here.
  if (appPath.isEmpty() || appPath == host_) return;
  setHostValue(appPath);
}

// ---- Main-window answers ------------------------------------------------------------------------------

TWMainPlan ManagerState::plan() const {
  std::vector<std::string> names, apps;
  std::int32_t busyRow = -1;
  for (qsizetype i = 0; i < rows_.size(); ++i) {
    names.push_back(rows_[i].row.name);
    apps.push_back(utf8(rows_[i].illustrator.appURL));
    // Stays -1 when nothing installs or the installing row is no longer listed.
    if (busyRow < 0 && installingRow_ && rows_[i].id() == *installingRow_) busyRow = static_cast<std::int32_t>(i);
  }
  return TWManagerCore::planMainWindowWithNames(names, apps, utf8(host_), busyRow);
}

// The plan's order holds indexes into rows_: {2, 0, 1} puts the third row first. If its length
// differs from the row count, the rows keep their own order, so none is lost.
QList<RowState> ManagerState::orderedRows() const {
  const std::vector<std::int32_t> order = plan().order;
  if (order.size() != static_cast<std::size_t>(rows_.size())) return rows_;
  QList<RowState> ordered;
  for (std::int32_t index : order) {
    if (index >= 0 && index < rows_.size()) ordered.append(rows_[index]);
  }
  return ordered;
}

bool ManagerState::accountOnline() const { return !accountEmail_.isEmpty() && !releaseOffline_; }

bool ManagerState::accountStripShown() const { return signedIn_; }

TWBulkButton ManagerState::bulk() const {
  std::vector<TWRow> rows;
  for (const RowState& row : rows_) rows.push_back(row.row);
  return TWManagerCore::planBulkButtonForRows(rows);
}
