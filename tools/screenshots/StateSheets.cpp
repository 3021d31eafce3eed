// Sheets of the views that read the manager state: notes, cards, the steps strip and the
// Illustrator row in each of its states.
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/account/AccountViews.h"
#include "main/design/cards/StateCard.h"
#include "main/design/notes/Feet.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/notes/StateNotes.h"
#include "main/design/notes/Steps.h"
#include "main/design/notes/Titles.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/platform/seams/testing/ScaledClock.h"
#include "main/state/ManagerState.h"
#include "tools/screenshots/Sheet.h"
#include "tools/screenshots/Sheets.h"

namespace {

// Reports that nothing runs and refuses to end anything, so the programs open on the drawing
// computer neither change a sheet nor get closed by it.
class NoProcesses final : public ProcessTable {
 public:
  std::vector<Running> running() const override { return {}; }
  bool terminate(long long) const override { return false; }
};

// A manager state on private folders and fake seams; nothing is reached.
struct ShotState {
  // Declared before the state so that it is destroyed after it: QTemporaryDir deletes its folder
  // when it goes, and the state's folders lie inside.
  QTemporaryDir root;
  std::unique_ptr<ManagerState> state;
  ShotState() {
    ManagerSetup setup;
    // The build's settings come first and the folders are then replaced one by one. The other way
    // round, this assignment would undo the private paths.
    setup.settings = AppSettings::fromBuild();
    setup.settings.supportFolder = (root.path() + "/support").toStdString();
    setup.settings.tempBase = (root.path() + "/tmp").toStdString();
    setup.settings.configFolder = (root.path() + "/config").toStdString();
    setup.clock = std::make_shared<ScaledClock>(1);
    setup.desktop = std::make_shared<FakeDesktop>();
    setup.clipboard = std::make_shared<FakeClipboard>();
    setup.defaults = std::make_shared<MemoryDefaults>();
    setup.notifier = std::make_shared<FakeNotifier>();
    setup.processes = std::make_shared<NoProcesses>();
    setup.applications = root.path() + "/Applications";
    setup.home = root.path();
    setup.runsAsSetup = false;
    // The setup is moved from here, so every field has to be filled before this line.
    state = std::make_unique<ManagerState>(std::move(setup));
  }
};

// Only the code varies: "TW-RELEASE-NET" gives the line "Error code: TW-RELEASE-NET", and the
// advice and button words are the same for each error.
ShownError error(const QString& code) {
  return {code,      "Error code: " + code, "Check the internet connection and try again.",
          "details", "Copy details",        "Details copied."};
}

// Makes a row from a few choices and derives the rest. primary picks the main button: 1 is
// Install, 2 is Update, any other number is Open Tarnwick. An empty installed means no copy is
// there, so neither reinstall nor remove is offered. With 2 and "2.3.0" the row says Update, sets
// offersUpdate and allows both.
RowState row(const QString& name, int primary, const std::string& installed, const std::string& words) {
  TWRow r;
  r.name = name.toStdString();
  r.version = "30.1";
  r.primary = primary;
  r.primaryLabel = primary == 1 ? "Install" : primary == 2 ? "Update" : "Open Tarnwick";
  r.canReinstall = !installed.empty();
  r.reinstallLabel = "Reinstall";
  r.canRemove = !installed.empty();
  r.installed = installed;
  r.offersUpdate = primary == 2;
  r.stateWords = words;
  // The name becomes the folder: "Adobe Illustrator 2024" gives "/Applications/Adobe Illustrator
  // 2024/Adobe Illustrator.app".
  const QString app = "/Applications/" + name + "/Adobe Illustrator.app";
  return {IllustratorApp(name, "/Applications/" + name, app, "com.adobe.illustrator", "30.1"), r, QString(), false,
          std::nullopt};
}

bool notesSheet(bool dark, const QString& path) {
  // Comes before the sheet so that it outlives it: the views are given a reference to this state,
  // and locals are destroyed in reverse order. The other sheets here keep the same order.
  ShotState world;
  ManagerState& state = *world.state;
  Sheet sheet(dark);
  sheet.add("logo", new BrandLogo);
  // Set before the avatar is made, so the address is there from the view's first reading of the
  // state.
  state.setAccountEmail("ada@example.com");
  sheet.add("avatar (online) and where the panel is", new AccountAvatar(state));
  sheet.add(new MenuPathChips);
  sheet.add("back title", new BackTitle("Sign in with a code", [] {}));
  for (const NoteTone tone : {NoteTone::good, NoteTone::bad, NoteTone::warn, NoteTone::info})
    sheet.add(QStringLiteral("note plate %1").arg(int(tone)),
              new NotePlate("Tarnwick 2.4.1 is installed. Open Tarnwick to start.", tone, false));
  sheet.add("note plate spinning", new NotePlate("Opening the Tarnwick panel...", NoteTone::info, true));
  // 356 is the room a default sheet leaves inside its margins (380 - 24), so this is the strip at
  // full width. The sample at 250 is narrower on purpose, to show the other arrangement.
  sheet.add("steps, done 0 at 356", new Steps(356, 0));
  sheet.add("steps, done 2 at 356", new Steps(356, 2));
  sheet.add("steps at 250 (stacked)", new Steps(250, 1));
  sheet.add("error foot", new ErrorFoot(state, error("TW-RELEASE-NET")));
  // The view takes no note of its own, just the state, so the note has to be stored there first.
  state.setSwitchNote(SwitchNote{"Switched to ada@example.com.", NoteTone::good, SwitchNote::Retry::finish, {}});
  sheet.add("switch note", new SwitchNoteView(state));
  sheet.add("agreement foot", new AgreementFoot);
  sheet.add("support foot", new SupportFoot(state));
  return sheet.save(path);
}

bool cardsSheet(bool dark, const QString& path) {
  ShotState world;
  ManagerState& state = *world.state;
  Sheet sheet(dark);
  StateCardModel bare;
  bare.tone = StateCardModel::Tone::warn;
  bare.symbol = "exclamationmark.triangle";
  bare.title = "No connection";
  bare.primary = "Try again";
  sheet.add("card: one button", new StateCard(state, bare));
  // Starts as a copy of bare, so the tone, the symbol and "Try again" carry over. A change to bare
  // changes this card too.
  StateCardModel full = bare;
  full.title = "Sign-out not confirmed";
  full.line = "This computer may still count in your account.";
  full.secondary = "Sign out only on this computer";
  full.details = {"The service answered that it does not know this computer any more, so nothing was freed."};
  full.error = error("TW-SIGNOUT-NET");
  auto* open = new StateCard(state, full);
  // One toggle opens the details, which start closed, as the info card below shows. A second call
  // would close them again.
  open->toggle();
  // Has to be the code given to full.error above, since the state holds only a code. The later
  // cards use other codes, so this one alone is meant to look copied.
  state.setCopiedError("TW-SIGNOUT-NET");
  sheet.add("card: two buttons, details open, copied", open);
  // Made afresh rather than copied from bare, so no button words come along.
  StateCardModel info;
  info.tone = StateCardModel::Tone::info;
  info.symbol = "info.circle";
  info.title = "Sign-in did not finish. Try again.";
  info.error = error("TW-SIGNIN-CANCEL");
  sheet.add("card: info with details closed", new StateCard(state, info));
  StateCardModel inRow;
  inRow.tone = StateCardModel::Tone::error;
  inRow.symbol = "exclamationmark.circle";
  inRow.title = "Couldn't install";
  inRow.line = "Your old copy is in ~/Library/Application Support/Tarnwick/Backup.";
  inRow.details = {"Safety check failed."};
  inRow.error = error("TW-INSTALL-SIG");
  // The two actions do nothing because no button is pressed while the sheet is drawn. The last two
  // arguments choose the form used inside a row.
  auto* rowCard = new StateCard(
      state, inRow, [] {}, [] {}, true, RowErrorLayout::line);
  rowCard->toggle();
  sheet.add("row form, open", rowCard);
  return sheet.save(path);
}

// Puts all six rows and their situations into one state first, then makes a view for each. The
// views share that state, so a situation set for one row can show in the others.
bool rowsSheet(bool dark, const QString& path) {
  ShotState world;
  ManagerState& state = *world.state;
  Sheet sheet(dark);
  const RowState fresh = row("Adobe Illustrator 2026", 3, "2.4.1", "Tarnwick 2.4.1 · up to date");
  const RowState update = row("Adobe Illustrator 2025", 2, "2.3.0", "Tarnwick 2.3.0 · 2.4.1 available");
  const RowState none = row("Adobe Illustrator 2024", 1, "", "Tarnwick is not installed");
  const RowState failed = row("Adobe Illustrator 2023", 1, "2.3.0", "Tarnwick 2.3.0 · 2.4.1 available");
  const RowState busy = row("Adobe Illustrator (Beta)", 1, "", "Tarnwick is not installed");
  const RowState extra = row("Adobe Illustrator 2022 with a long name", 3, "2.4.1",
                             "Tarnwick 2.4.1 · up to date, and a status long enough to wrap 2.4.1");
  // Notes, errors and warnings below are stored under the id of one of these rows, and each view
  // is later given the same RowState, so the two meet by id.
  state.setRows({fresh, update, none, failed, busy, extra});
  state.setRowNote(fresh.id(),
                   RowNote{"Tarnwick 2.4.1 is installed. Open Tarnwick to start.", false, false, false, {}});
  RowNote problem{
      QString::fromStdString(TWManagerCore::text("Safety check failed. Nothing was changed.")), true, false, false, {}};
  state.setRowNote(failed.id(), problem);
  // This row gets a note and an error together, while the update row below gets a note alone. That
  // is how the sheet shows both kinds of failure.
  state.setError(failed.id(), error("TW-INSTALL-SIG"));
  RowNote removeFailed{"Tarnwick could not be removed from this Illustrator.", true, false, true, {}};
  state.setRowNote(update.id(), removeFailed);
  // The state takes one installing row at a time. It is set before any view is made, so the update
  // sample also shows how a row looks while another is busy.
  state.setInstallingRow(busy.id());
  TWExtraCopy copy;
  copy.line = "Another copy of Tarnwick is in /home/ada/Plug-ins. Illustrator would load both.";
  copy.showLabel = "Show in folder";
  copy.howToRemove = "To remove it, delete Tarnwick.aip from that folder. Tarnwick Manager does not touch it.";
  state.setExtraCopyWarnings({{extra.id(), copy}});
  sheet.add("fresh install, highlighted", new IllustratorRowView(state, fresh, true));
  sheet.add("update offered, failed removal note (busy row disables)", new IllustratorRowView(state, update));
  sheet.add("not installed", new IllustratorRowView(state, none));
  sheet.add("error card in the row", new IllustratorRowView(state, failed));
  sheet.add("installing", new IllustratorRowView(state, busy));
  sheet.add("extra copy, wrapped status", new IllustratorRowView(state, extra));
  // Uses the same row as "not installed" above, so the two samples differ only by the last
  // argument.
  sheet.add("signed out", new IllustratorRowView(state, none, false, true));
  return sheet.save(path);
}

}  // namespace

// These functions already take the appearance and the path, so they need no wrapper. Like
// designSheets, it has to be visible outside this file for Sheets.cpp to link to it.
QList<SheetMaker> stateSheets() { return {{"notes", notesSheet}, {"cards", cardsSheet}, {"rows", rowsSheet}}; }
