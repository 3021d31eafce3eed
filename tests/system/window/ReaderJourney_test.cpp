// What the screen reader Orca says over a journey through the real window, driven by keys pressed
// through the X server: a language chosen on the sign-in screen, sign in with a code, the home
// screen, an install, an update that fails with its in-row card and "Details", and the prompt to
// close a running Illustrator; and the first-run setup's job. Orca runs beside it (with_orca.sh)
// with a speech server that records instead of speaking; without it the tests are skipped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <iostream>

#include "facade/TWManagerCore.h"
#include "main/design/controls/TWButton.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/design/text/LookedUp.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/screens/setup/SetupView.h"
#include "state/JobWorld.h"
#include "support/WaitBound.h"
#include "system/window/XKeys.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

// Every wait ends at what it waits for: Orca's words, the window's focus, a job's end. The bound
// only ends a hang, and is generous: Orca is slow to start and to speak on a loaded machine.
const int kHangMs = 5 * testsupport::WaitBoundMs();

// The utterances recorded so far, and a wait for one that holds all the words.
struct Speech {
  QString path = qEnvironmentVariable("TW_ORCA_SPEECH");
  // What was said before this test is not its own.
  qsizetype begun = said().size();
  qsizetype heardUpTo = begun;

  QStringList said() const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  // Waits for an utterance, after those already heard, holding every one of `words`.
  bool hears(const QStringList& words) {
    qsizetype found = -1;
    const bool heard = QTest::qWaitFor(
        [&] {
          const QStringList lines = said();
          for (qsizetype i = heardUpTo; i < lines.size(); ++i) {
            if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return lines[i].contains(w); })) {
              found = i;
              return true;
            }
          }
          return false;
        },
        kHangMs);
    if (heard) heardUpTo = found + 1;
    return heard;
  }
  // Everything said since the test began.
  std::string heard() const { return said().mid(begun).join("\n").toStdString(); }
};

QString pluginOf(const QString& app) { return JobWorld::pluginsOf(app) + "/Tarnwick.aip"; }

bool waitFor(const std::function<bool()>& condition) { return waitUntil(condition, kHangMs); }

struct ReaderJourney {
  explicit ReaderJourney(bool setupMode = false) : w(setupMode) {
    // Illustrator 2025 holds the old 2.0.0, so it offers an update; 2026 has nothing yet.
    apps.append(w.addIllustratorWithAnOldCopy());
    w.state->reloadRows();
  }
  // Shows the window once the application is on the accessibility bus (so that Orca hears it
  // appear), and waits until it holds the X keyboard focus.
  void open() {
    ASSERT_TRUE(xkeys::available());
    ASSERT_TRUE(waitFor([] { return QAccessible::isActive(); })) << "the window would show before it is on the bus";
    window = std::make_unique<MainWindow>(*w.state, false);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kHangMs));
    const unsigned long id = window->winId();
    ASSERT_TRUE(waitFor([&] { return xkeys::focusedWindow() == id; }));
  }
  IllustratorRowView* row(const QString& year) const {
    for (IllustratorRowView* view : window->findChildren<IllustratorRowView*>())
      if (view->isVisible() && view->row().id().contains(year)) return view;
    return nullptr;
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
  // Presses a key through the X server, as the user would (xdotool's names: "Tab", "Return").
  // The window reads it in the next turns of the event loop.
  void press(const char* key) { EXPECT_TRUE(xkeys::press(QString::fromLatin1(key))) << key; }
  // Presses Tab and waits until the focus has moved.
  bool tab() {
    const QPointer<QWidget> before(focus());
    press("Tab");
    return waitFor([&] { return focus() != nullptr && (before.isNull() || focus() != before); });
  }
  // Tabs until the focus is on a control `is` accepts (at most 30 presses).
  bool tabTo(const std::function<bool(QWidget*)>& is) {
    for (int i = 0; i < 30; ++i) {
      if (focus() && is(focus())) return true;
      if (!tab()) return false;
    }
    return false;
  }
  // Tabs until the focus is on the control so named in the row.
  bool tabTo(const QString& year, const char* name) {
    return tabTo([&](QWidget* at) {
      IllustratorRowView* view = row(year);
      return view && at->objectName() == QLatin1String(name) && view->isAncestorOf(at);
    });
  }
  bool idle() const { return !w.state->installingRow().has_value(); }
  // Chooses the language so named from the globe's menu with keys alone: Tab to the globe, Return
  // opens the menu, Down until the entry is active (Orca names it), Return. Ends once the window
  // drawn anew in it holds a focus of its own.
  void chooseLanguage(const std::string& code) {
    const QString entry = QString::fromStdString(TWManagerCore::languageName(code));
    ASSERT_TRUE(tabTo([](QWidget* at) { return qobject_cast<RoundMenuButton*>(at) != nullptr; }));
    const QPointer<RoundMenuButton> globe(qobject_cast<RoundMenuButton*>(focus()));
    press("Return");
    ASSERT_TRUE(waitFor([&] { return globe && globe->openMenu() && globe->openMenu()->isVisible(); }));
    const QPointer<QMenu> menu(globe->openMenu());
    ASSERT_TRUE(xkeys::downTo(menu, entry, waitFor)) << entry.toStdString();
    EXPECT_TRUE(speech.hears({entry})) << speech.heard();
    const std::int64_t tick = w.state->languageTick();
    press("Return");
    ASSERT_TRUE(waitFor([&] { return w.state->languageTick() != tick; }));
    ASSERT_TRUE(waitFor([&] { return globe.isNull() && focus() && focus()->isVisible(); }));
    EXPECT_EQ(w.state->languageLine(), entry);
  }

  JobWorld w;
  QStringList& apps = w.apps;  // [0] 2026, [1] 2025
  std::unique_ptr<MainWindow> window;
  Speech speech;
};

TEST(ReaderJourney, OrcaSpeaksEachStepOfTheJourney) {
  if (qEnvironmentVariableIsEmpty("TW_ORCA_SPEECH")) GTEST_SKIP() << "runs beside Orca (with_orca.sh)";
  ReaderJourney j;
  ASSERT_FALSE(HasFailure());

  // The sign-in screen.
  j.w.state->signOut(true);
  ASSERT_TRUE(waitFor([&] { return j.w.state->screen() == Screen::signIn; }));
  j.open();
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(j.speech.hears({"Tarnwick Manager", "frame"})) << j.speech.heard();

  // Another language chosen from the globe's menu with keys: the window is drawn anew in it, Orca
  // names the control it starts on, and each Tab moves on and is heard, in that language. Then
  // back to English the same way.
  ASSERT_TRUE(j.tabTo([](QWidget* at) { return qobject_cast<RoundMenuButton*>(at) != nullptr; }));
  EXPECT_TRUE(j.speech.hears({"Language", "button"})) << j.speech.heard();
  j.chooseLanguage("de");
  ASSERT_FALSE(HasFailure());
  const QString first = j.focus()->accessibleName();
  EXPECT_TRUE(j.speech.hears({first})) << j.speech.heard();
  for (int stop = 0; stop < 3; ++stop) {
    ASSERT_TRUE(j.tab()) << "Tab " << stop + 1 << " after the language change moved nothing";
    if (!j.focus()->accessibleName().isEmpty()) {
      EXPECT_TRUE(j.speech.hears({j.focus()->accessibleName()})) << j.speech.heard();
    }
  }
  j.chooseLanguage("en");
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(j.speech.hears({j.focus()->accessibleName()})) << j.speech.heard();

  // Sign in with a code: the code, then the home screen.
  j.w.state->useCode();
  ASSERT_TRUE(waitFor([&] { return !j.w.state->userCode().isEmpty(); }));
  j.w.world.service.approveDevice();
  ASSERT_TRUE(waitFor([&] { return j.row("2026") && j.row("2025"); }));

  // Home starts on the first row's main action.
  EXPECT_TRUE(j.speech.hears({"push button"})) << j.speech.heard();

  // An install, started with Return, is heard while it runs.
  ASSERT_TRUE(j.tabTo("2026", "row.primary"));
  EXPECT_TRUE(j.speech.hears({"Install", "push button"})) << j.speech.heard();
  j.press("Return");
  EXPECT_TRUE(j.speech.hears({"notification", "Illustrator 2026", lookedUp("Installing...")})) << j.speech.heard();
  ASSERT_TRUE(waitFor([&] { return j.idle() && QFileInfo::exists(pluginOf(j.apps[0])); }));

  // The update of 2025, started with Space, fails: the card is heard, and its "Details" says
  // whether it is open and reads what opens.
  j.w.access->lock(JobWorld::pluginsOf(j.apps[1]));
  j.w.elevator->answer = ElevatedRun::Outcome::failed;
  ASSERT_TRUE(j.tabTo("2025", "row.primary"));
  EXPECT_TRUE(j.speech.hears({"push button"})) << j.speech.heard();
  j.press("space");
  EXPECT_TRUE(j.speech.hears({"notification", "Illustrator 2025", lookedUp("Updating...")})) << j.speech.heard();
  ASSERT_TRUE(waitFor([&] { return j.idle() && j.w.state->errors().contains(j.apps[1]); }));
  const QString failed = BoardWords::of(j.w.state->rowNotes().value(j.apps[1]).text).title;
  EXPECT_TRUE(j.speech.hears({"notification", failed})) << j.speech.heard();
  ASSERT_TRUE(j.tabTo("2025", "card.toggle"));
  EXPECT_TRUE(j.speech.hears({"Details", "collapsed", "push button"})) << j.speech.heard();
  j.press("space");
  const QString code = j.w.state->errors().value(j.apps[1]).codeLine;
  EXPECT_TRUE(j.speech.hears({"notification", code})) << j.speech.heard();
  j.press("space");
  EXPECT_TRUE(j.speech.hears({"notification", lookedUp("Details hidden.")})) << j.speech.heard();

  // With 2026 running, reinstalling there asks to close it: the prompt is heard, the focus goes
  // to "Close and continue", which says what it acts on. After it the focus waits on the row,
  // then goes back to the row's main action.
  j.w.world.processes->set({{4242, j.apps[0], trees::kIllustratorId}});
  j.w.state->reloadRows();
  ASSERT_TRUE(waitFor([&] { return j.row("2026") && j.row("2026")->row().running; }));
  ASSERT_TRUE(j.tabTo("2026", "row.reinstall"));
  EXPECT_TRUE(j.speech.hears({"Reinstall", "push button"})) << j.speech.heard();
  j.press("Return");
  ASSERT_TRUE(waitFor([&] { return j.w.state->holderPrompt().has_value(); }));
  // The question is heard once, with the button that answers it.
  const qsizetype asked = j.speech.heardUpTo;
  EXPECT_TRUE(j.speech.hears({"Close and continue", "push button"})) << j.speech.heard();
  EXPECT_TRUE(j.speech.hears({j.w.state->holderPrompt()->title})) << j.speech.heard();
  const QStringList afterAsking = j.speech.said().mid(asked);
  EXPECT_EQ(afterAsking.filter(j.w.state->holderPrompt()->title).size(), 1) << j.speech.heard();
  EXPECT_FALSE(afterAsking.contains(QStringLiteral("notification."))) << j.speech.heard();
  ASSERT_TRUE(j.focus() && j.focus()->objectName().isEmpty());
  EXPECT_EQ(j.focus()->accessibleDescription(), j.w.state->holderPrompt()->title);
  j.press("Return");
  EXPECT_TRUE(waitFor([&] { return j.focus() == j.row("2026"); }));
  j.w.world.processes->set({});
  ASSERT_TRUE(waitFor([&] { return j.idle() && !j.w.state->holderPrompt().has_value(); }));
  EXPECT_TRUE(waitFor([&] { return j.focus() && j.focus()->objectName() == "row.primary"; }));
  EXPECT_FALSE(j.speech.said().mid(j.speech.begun).contains(QStringLiteral("notification."))) << j.speech.heard();
  std::cout << "What Orca said over the journey:\n" << j.speech.heard() << std::endl;
}

}  // namespace

TEST(ReaderJourney, OrcaSpeaksTheSetupJob) {
  if (qEnvironmentVariableIsEmpty("TW_ORCA_SPEECH")) GTEST_SKIP() << "runs beside Orca (with_orca.sh)";
  ReaderJourney j(true);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(waitFor([&] { return j.w.state->screen() == Screen::setup && !j.w.state->setupTicked().isEmpty(); }));
  j.open();
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(j.speech.hears({"Tarnwick Manager", "frame"})) << j.speech.heard();

  // The setup starts on its install button; Return starts the job, which is heard while it runs
  // (the download is held meanwhile): what it does and the warning under it, the focus staying on
  // the setup screen.
  const auto setup = [&] { return j.window->findChild<SetupView*>(); };
  const auto onSetup = [&] { return j.focus() && setup() && setup()->isAncestorOf(j.focus()); };
  ASSERT_TRUE(waitFor([&] {
    return setup() && setup()->installButton() && j.focus() == static_cast<QWidget*>(setup()->installButton());
  }));
  const QString install = setup()->installButton()->accessibleName();
  EXPECT_TRUE(j.speech.hears({install, "push button"})) << j.speech.heard();
  ServiceFault held;
  held.silent = true;
  j.w.world.service.setFault("/v1/download/", held);
  j.press("Return");
  ASSERT_TRUE(waitFor([&] { return j.w.state->setupInstalling(); }));
  const QString warning = lookedUp("Do not start Illustrator until this finishes.");
  EXPECT_TRUE(j.speech.hears({"notification", lookedUp("Installing..."), warning})) << j.speech.heard();
  EXPECT_TRUE(onSetup()) << "the focus left the setup screen for "
                         << (j.focus() ? j.focus()->accessibleName().toStdString() : "nothing");

  // Let go, the held download fails and says so; the focus is back on the install button, which
  // Return presses again once the user has heard why: this time the setup ends, its done screen's
  // title is heard, and the focus is on it.
  j.w.world.service.clearFaults();
  ASSERT_TRUE(waitFor([&] { return !j.w.state->setupInstalling(); }));
  if (j.w.state->screen() == Screen::setup) {
    EXPECT_TRUE(j.speech.hears({"notification", j.w.state->setupLine()})) << j.speech.heard();
    ASSERT_TRUE(waitFor([&] { return setup() && j.focus() == static_cast<QWidget*>(setup()->installButton()); }));
    j.press("Return");
    ASSERT_TRUE(waitFor([&] { return j.w.state->screen() == Screen::setupDone; }));
  }
  EXPECT_TRUE(j.speech.hears({"notification", lookedUp("Tarnwick is installed")})) << j.speech.heard();
  EXPECT_TRUE(waitFor([&] {
    auto* done = j.window->findChild<SetupDoneView*>();
    return done && j.focus() && done->isAncestorOf(j.focus());
  }));
  // Every notification says something.
  EXPECT_FALSE(j.speech.said().mid(j.speech.begun).contains(QStringLiteral("notification."))) << j.speech.heard();
  std::cout << "What Orca said over the setup:\n" << j.speech.heard() << std::endl;
}
