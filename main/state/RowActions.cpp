// Three more actions of a row: open the plug-in's panel in Illustrator, show the plug-in copy in
// the file manager, and remove the plug-in from that one Illustrator; and whether the manager steps
// back when the user brings an Illustrator forward.
#include <QPointer>

#include <chrono>

#include "main/platform/discovery/PropertyList.h"
#include "main/platform/files/Place.h"
#include "main/platform/installer/Installer.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// How long the busy note of an open request stays.
constexpr std::chrono::seconds kOpenNoteShown{8};
constexpr TWHolderOperation kRemoveOperation = 3;

// The program inside an application bundle that starts it, from its Info.plist.
QString executableOf(const QString& app) {
  const auto info = PropertyList::readDictionary(app + QStringLiteral("/Contents/Info.plist"));
  const auto name = info ? info->text("CFBundleExecutable") : std::nullopt;
  if (!name || name->isEmpty() || name->contains(QLatin1Char('/'))) return {};
  return app + QStringLiteral("/Contents/MacOS/") + *name;
}

}  // namespace

void ManagerState::open(const RowState& row) {
  if (!row.row.canOpen) return;
  const QString id = row.id();
  if (!core_->requestOpenIn(utf8(row.illustrator.appURL))) {
    setRowNote(id,
               RowNote{uiText("Tarnwick could not ask Illustrator to open it. Open it from Window \u203a Tarnwick in "
                              "Illustrator."),
                       true});
    return;
  }
  const QString busyLine = row.running
                               ? uiText("Opening the Tarnwick panel...")
                               : uiText("Starting {illustrator} with Tarnwick...", {{"illustrator", row.row.name}});
  setRowNote(id, RowNote{busyLine, false, true});

  // A running Illustrator already has the request; one that does not run is started on its own.
  bool opened = row.running;
  if (!opened) {
    const QString program = executableOf(row.illustrator.appURL);
    opened = !program.isEmpty() && setup_.desktop && setup_.desktop->startDetached(utf8(program), {});
  }
  QMetaObject::invokeMethod(
      this,
      [this, id, opened] {
        if (!opened) {
          setRowNote(id, RowNote{uiText("Illustrator did not start. Try opening it from Applications."), true});
          return;
        }
        sleep(kOpenNoteShown, nullptr, [this, id] {
          if (!rowNotes_.contains(id) || !rowNotes_[id].busy) return;
          RowNotes notes = rowNotes_;
          notes.remove(id);
          setRowNotes(std::move(notes));
        });
      },
      Qt::QueuedConnection);
}

void ManagerState::reveal(const RowState& row) {
  if (!row.copy || !setup_.desktop) return;
  setup_.desktop->reveal(utf8(*row.copy));
}

void ManagerState::remove(const RowState& row) {
  QPointer<ManagerState> self(this);
  withClosedIllustrators(kRemoveOperation, {row}, [self, row] {
    if (self) self->removeNow(row);
  });
}

void ManagerState::removeNow(const RowState& row) {
  const QString id = row.id();
  try {
    installer().remove(row.illustrator);
    setRowNote(id, RowNote{fromUtf8(TWManagerCore::removedRowNote()), false});
    rowJobs_.remove(id);
    const CopyLists lists = copyLists({row}, {{id, row.illustrator.copies()}});
    const std::vector<bool> noneOurs(lists.files.size(), false);
    const QString remains = fromUtf8(TWManagerCore::removedButCopyRemainsLineForIllustrator(
        row.row.name, lists.names, lists.folders, lists.files, noneOurs));
    if (!remains.isEmpty()) setRowNote(id, RowNote{remains, false});
  } catch (const InstallError& error) {
    if (error.kind() == InstallError::Kind::cancelled) {
      setRowNote(id, RowNote{fromUtf8(TWManagerCore::removePasswordCancelledLine()), true, false, true});
      rowJobs_.insert(id, RowJob::remove);
    } else {
      showRowError(id, error, RowJob::remove);
    }
  } catch (...) {
    showRowError(id, InstallError::failed(true), RowJob::remove);
  }
  reloadRows();
}

bool ManagerState::endsWhenIllustratorComesForward(const QString& app) const {
  if (!signedIn_ || installingRow_ || setupInstalling_ || holderFlow_ || holderPrompt_ || removeFlow_ || removal_ ||
      screen_ == Screen::profile) {
    return false;
  }
  const QString wanted = PlaceOf(app);
  for (const RowState& row : rows_) {
    if (PlaceOf(row.illustrator.appURL) == wanted) return !row.row.installed.empty();
  }
  return false;
}
