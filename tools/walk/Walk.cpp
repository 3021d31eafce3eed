/*
 * Drives the manager's real window from inside its own process: clicks go to its widgets, and the
 * results are read back from the window, the app's state and the disk. WalkJourney builds a
 * Walker, whose walk() runs the steps in order and stops at the first that fails. A step typically
 * clicks, polls with waitFor() until the window shows the result, then checks the files. waitFor()
 * handles the application's events itself, so the whole journey runs as one blocking call on the
 * GUI thread. Steps build on what earlier ones left behind and cannot be reordered.
 */
#include "tools/walk/Walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

#include "facade/TWManagerCore.h"
#include "main/design/controls/TWButton.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/platform/discovery/PropertyList.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"

namespace {

// How long a step may take before the walk gives up on it: the browser's first start is the
// slowest.
constexpr int kStepMs = 120000;
// The release the walk installs and the copy Illustrator 2025 starts with. Both are compared as
// exact text with the versions read from disk, and the failure messages spell the numbers out, so
// a demo with another release needs both places changed.
constexpr char kVersion[] = "2.1.0";
constexpr char kOldVersion[] = "2.0.0";

class Walker {
 public:
  Walker(AppDelegate& delegate, const WalkPlaces& places) : delegate_(delegate), places_(places) {}

  int walk() {
    // The && chain skips everything after the first failure, because later steps need the earlier
    // results: the copy installed in 2026 is the one opened and removed at the end, and the 2025
    // started here is what brings up the close prompt.
    const bool passed = step("the installed manager opens on the sign-in screen", [&] { return opensOnSignIn(); }) &&
                        step("sign in through the browser", [&] { return signIn(); }) &&
                        step("install into Illustrator 2026", [&] { return install(); }) &&
                        step("start Illustrator 2025, which holds the old copy", [&] { return startIllustrator(); }) &&
                        step("update Illustrator 2025: the window asks to close it", [&] { return askToClose(); }) &&
                        step("close Illustrator 2025 and update its copy", [&] { return closeAndUpdate(); }) &&
                        step("open Tarnwick in Illustrator 2026", [&] { return openIn(); }) &&
                        step("remove Tarnwick from Illustrator 2026, closing it", [&] { return removeFrom(); });
    if (passed) std::printf("walk: every step reached the window and the disk\n");
    std::fflush(stdout);
    return passed ? 0 : 1;
  }

 private:
  // ---- Steps -------------------------------------------------------------------------------------

  bool opensOnSignIn() {
    if (!waitFor([&] { return delegate_.windowVisible(); })) return fail("the window did not show");
    if (delegate_.state().setupMode())
      return fail("it runs as the first-run setup: the copy does not count as installed");
    // The button is required as well because content() also answers signIn when there is no
    // window.
    if (!waitFor([&] { return content() == ScreenContent::signIn && button(signInWords()) != nullptr; })) {
      return fail("the sign-in screen with its button did not show");
    }
    return true;
  }

  bool signIn() {
    if (!click(signInWords())) return false;
    if (!waitFor([&] { return content() == ScreenContent::home && row("2025") && row("2026"); })) {
      return fail("the home screen with both Illustrators did not show (did the browser start? see browser/log)");
    }
    // Checked once, without waiting: the file has to be on disk by the time the home screen shows.
    if (!QFileInfo::exists(places_.support + "/license.json"))
      return fail("there is no license.json in the support folder");
    // The release arrives after the sign-in; with it the rows offer their install and update.
    if (!waitFor([&] { return offers("2026") && offers("2025") && row("2025")->row().row.offersUpdate; })) {
      return fail("the rows offer no install and update: the release did not arrive");
    }
    return true;
  }

  bool install() {
    if (!clickRow("2026", "row.primary")) return false;
    // Both conditions are needed: idle() alone also holds before the work has begun, so it would
    // not prove that the install took place.
    if (!waitFor([&] { return idle() && upToDate("2026"); })) return fail("the row did not come back up to date");
    if (pluginVersion("2026") != kVersion)
      return fail("Illustrator 2026's plug-ins folder does not hold Tarnwick 2.1.0");
    return true;
  }

  bool startIllustrator() {
    const QString program = illustrator("2025") + "/Adobe Illustrator.app/Contents/MacOS/Adobe Illustrator";
    // A successful start only means that the process was launched. The step passes when the
    // manager notices it by itself and marks the row as running.
    if (!QProcess::startDetached(program, {})) return fail("cannot start " + program);
    if (!waitFor([&] { return row("2025") && row("2025")->row().running; })) {
      return fail("the window did not see Illustrator 2025 run");
    }
    return true;
  }

  bool askToClose() {
    if (!row("2025") || !row("2025")->row().row.offersUpdate) return fail("Illustrator 2025's row offers no update");
    if (!clickRow("2025", "row.primary")) return false;
    if (!waitFor([&] { return closeButton() != nullptr; })) return fail("the close-Illustrator prompt did not show");
    return true;
  }

  bool closeAndUpdate() {
    // Answers the prompt that askToClose() left open, so this step cannot run without that one.
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    if (!waitFor([&] { return row("2025") && !row("2025")->row().running; }))
      return fail("Illustrator 2025 did not quit");
    if (!waitFor([&] { return idle() && upToDate("2025"); })) return fail("the row did not come back up to date");
    if (pluginVersion("2025") != kVersion)
      return fail("Illustrator 2025's plug-ins folder does not hold Tarnwick 2.1.0");
    // Compares the whole list, so exactly one kept copy passes. A copy left in the support folder
    // by an earlier run would make it two and fail the step.
    if (keptVersions("Adobe Illustrator 2025") != QStringList{kOldVersion}) {
      return fail("the backup folder does not hold the old copy 2.0.0 alone");
    }
    return true;
  }

  bool openIn() {
    // The same "row.primary" button served for the install, so what it now offers is checked
    // before the click.
    if (!row("2026") || row("2026")->row().row.primary != 3) return fail("Illustrator 2026's row offers no Open");
    if (!clickRow("2026", "row.primary")) return false;
    if (!waitFor([&] { return row("2026") && row("2026")->row().running; })) {
      return fail("Illustrator 2026 did not start");
    }
    return true;
  }

  // The timer has to be queued before the click: a modal question holds the click until it is
  // answered, and only an event handled meanwhile can answer it.
  bool removeFrom() {
    // The question before removing is answered "Remove" as soon as it shows.
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    if (!clickRow("2026", "row.remove")) return false;
    if (!waitFor([&] { return closeButton() != nullptr; })) return fail("the close-Illustrator prompt did not show");
    // An extra picture in mid-step, since the prompt is gone by the time step() takes its own. In
    // step 8 this gives "08-close-prompt.png" beside the final "08.png".
    picture("close-prompt");
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    if (!waitFor([&] {
          return idle() && row("2026") && !row("2026")->row().running && row("2026")->row().row.installed.empty();
        })) {
      return fail("the row did not show Illustrator 2026 closed and without the plug-in");
    }
    if (QFileInfo::exists(plugin("2026"))) return fail("the copy is still in Illustrator 2026's plug-ins folder");
    if (keptVersions("Adobe Illustrator 2026") != QStringList{kVersion}) {
      return fail("the backup folder does not hold the removed copy");
    }
    // Removing from one Illustrator must leave the other's copy alone, so the version that
    // closeAndUpdate() put there is read again.
    if (pluginVersion("2025") != kVersion) return fail("Illustrator 2025's copy went too");
    return true;
  }

  // ---- Running a step --------------------------------------------------------------------------------

  bool step(const char* name, const std::function<bool()>& body) {
    // Raised before the body runs, so steps count from 1 and pictures taken inside the body carry
    // the right number.
    ++number_;
    failure_.clear();
    std::printf("walk: %d. %s\n", number_, name);
    // Flushed before the body so that the step's name is out even if the body hangs or crashes.
    std::fflush(stdout);
    const bool passed = body();
    const QString shown = picture(passed ? "" : "failed");
    if (passed) {
      std::printf("walk:    ok, the window: %s\n", qPrintable(shown));
    } else {
      std::printf("walk:    FAILED: %s\nwalk:    the window: %s\n", qPrintable(failure_), qPrintable(shown));
    }
    std::fflush(stdout);
    return passed;
  }

  // Returns false so that a check can end with "return fail(...)". click() and clickRow() already
  // record their reason here, which is why their callers return a plain false.
  bool fail(const QString& why) {
    failure_ = why;
    return false;
  }

  // Draws the window into "<pictures>/<step>[-what].png"; returns the path, or why there is none.
  QString picture(const QString& what) {
    const QString path = QString("%1/%2%3.png")
                             .arg(places_.pictures)
                             .arg(number_, 2, 10, QChar('0'))
                             .arg(what.isEmpty() ? QString() : "-" + what);
    QWidget* window = delegate_.window();
    if (window == nullptr) return "(no window)";
    // Painted as it now is, after the changes still queued.
    QCoreApplication::processEvents();
    // A picture that cannot be written changes only the printed text, not the step's result.
    return window->grab().save(path) ? path : "(could not write " + path + ")";
  }

  // Must keep handling events while it waits: the window lives on this thread and would otherwise
  // never change. Each call has its own two minutes, so a step with two waits, such as signIn(),
  // can take up to four. The condition is tested before the deadline, so a change made by the last
  // round of events still counts.
  static bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(kStepMs);
    while (!condition()) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    return true;
  }

  // ---- What the window shows ---------------------------------------------------------------------------

  ScreenContent content() const {
    MainWindow* window = delegate_.window();
    return window ? window->root()->plan().content : ScreenContent::signIn;
  }

  static QString signInWords() { return QString::fromStdString(TWManagerCore::signInPrimaryLabel()); }

  // The visible button with these words on the window.
  TWButton* button(const QString& words) const {
    MainWindow* window = delegate_.window();
    if (window == nullptr) return nullptr;
    for (TWButton* candidate : window->findChildren<TWButton*>()) {
      // Hidden and disabled buttons are passed over, so finding one also means that a user could
      // click it now.
      if (candidate->isVisible() && candidate->isEnabled() && candidate->words().text == words) return candidate;
    }
    return nullptr;
  }

  bool click(const QString& words) {
    TWButton* target = button(words);
    if (target == nullptr) return fail("there is no button \"" + words + "\"");
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
  }

  // The close prompt's button that lets the Illustrators quit.
  TWButton* closeButton() const {
    const std::optional<HolderPrompt>& prompt = delegate_.state().holderPrompt();
    // Only a prompt in state 1 counts, and its button must also be on the window, so waiting for
    // this covers both the state and what is drawn.
    if (!prompt || prompt->state != 1) return nullptr;
    return button(prompt->primary);
  }

  // The row of the Illustrator of that year, as the window shows it now.
  IllustratorRowView* row(const QString& year) const {
    MainWindow* window = delegate_.window();
    if (window == nullptr) return nullptr;
    for (IllustratorRowView* view : window->findChildren<IllustratorRowView*>()) {
      // The slash ends the year: "Illustrator 2025/" does not match an id with "Illustrator 2025
      // Beta/". Callers look the row up again for each check instead of keeping the pointer while
      // events run.
      if (view->isVisible() && view->row().id().contains("Illustrator " + year + "/")) return view;
    }
    return nullptr;
  }

  bool clickRow(const QString& year, const char* name) {
    IllustratorRowView* view = row(year);
    if (view == nullptr) return fail("the window shows no row for Illustrator " + year);
    auto* target = view->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) {
      return fail(QString("Illustrator %1's row shows no %2 button").arg(year, name));
    }
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
  }

  // Whether the row shows its main button.
  bool offers(const QString& year) const {
    IllustratorRowView* view = row(year);
    // The same tests as in clickRow(), so a row that offers its button can also be clicked.
    auto* primary = view ? view->findChild<QAbstractButton*>(QStringLiteral("row.primary")) : nullptr;
    return primary && primary->isVisible() && primary->isEnabled();
  }
  bool idle() const { return !delegate_.state().installingRow().has_value(); }
  bool upToDate(const QString& year) const { return row(year) && row(year)->row().row.upToDate; }

  // ---- What the disk holds ---------------------------------------------------------------------------

  QString illustrator(const QString& year) const { return places_.applications + "/Adobe Illustrator " + year; }
  QString plugin(const QString& year) const { return illustrator(year) + "/Plug-ins.localized/Tarnwick.aip"; }

  static QString versionOf(const QString& bundle) {
    const std::optional<PropertyList> info = PropertyList::readDictionary(bundle + "/Contents/Info.plist");
    // A missing or unreadable plist gives an empty string, which equals neither version, so an
    // absent copy fails the version checks without a test of its own.
    return info ? info->text("CFBundleShortVersionString").value_or(QString()) : QString();
  }
  QString pluginVersion(const QString& year) const { return versionOf(plugin(year)); }

  // The versions of the plug-in copies kept in an Illustrator's backup folder.
  QStringList keptVersions(const QString& illustratorFolder) const {
    QStringList found;
    // Searches for directories because the plug-in is a bundle, and at any depth below the backup
    // folder. A folder that does not exist gives an empty list.
    QDirIterator it(places_.support + "/Backup/" + illustratorFolder, {"Tarnwick.aip"}, QDir::Dirs,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(versionOf(it.next()));
    return found;
  }

  AppDelegate& delegate_;
  WalkPlaces places_;
  int number_ = 0;
  QString failure_;
};

}  // namespace

// Returns only when the walk has ended. The Walker keeps a reference to the delegate, which must
// therefore outlive this call.
int WalkJourney(AppDelegate& delegate, const WalkPlaces& places) { return Walker(delegate, places).walk(); }
