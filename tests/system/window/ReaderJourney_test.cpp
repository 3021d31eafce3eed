// What the screen reader Orca says over a journey through the real window, driven by keys: sign
// in with a code, the home screen, an install, an update that fails with its in-row card and
// "Details", and the prompt to close a running Illustrator. Orca runs beside it (with_orca.sh)
// with a speech server that records instead of speaking; without it the test is skipped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <iostream>

#include "facade/TWManagerCore.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/design/text/LookedUp.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "state/JobWorld.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

// Orca takes its time with a new program's first events.
constexpr int kSpokenMs = 60000;

// The utterances recorded so far, and a wait for one that holds all the words.
struct Speech {
  QString path = qEnvironmentVariable("TW_ORCA_SPEECH");
  qsizetype heardUpTo = 0;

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
        kSpokenMs);
    if (heard) heardUpTo = found + 1;
    return heard;
  }
  std::string since(qsizetype from) const { return said().mid(from).join("\n").toStdString(); }
};

QString pluginOf(const QString& app) { return JobWorld::pluginsOf(app) + "/Tarnwick.aip"; }

struct ReaderJourney {
  ReaderJourney() {
    // Illustrator 2025 holds the old 2.0.0, so it offers an update; 2026 has nothing yet.
    apps.append(w.addIllustratorWithAnOldCopy());
    w.state->reloadRows();
  }
  IllustratorRowView* row(const QString& year) const {
    for (IllustratorRowView* view : window->findChildren<IllustratorRowView*>())
      if (view->isVisible() && view->row().id().contains(year)) return view;
    return nullptr;
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
  // Presses a key on the focused control, as the user would.
  void press(Qt::Key key) {
    QWidget* to = focus() ? focus() : window.get();
    const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                         : key == Qt::Key_Return ? QStringLiteral("\r")
                                                 : QString();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus() ? focus() : window.get(), &up);
    QApplication::processEvents();
  }
  // Tabs until the focus is on the control so named in the row (at most 20 presses).
  bool tabTo(const QString& year, const char* name) {
    for (int i = 0; i < 20; ++i) {
      IllustratorRowView* view = row(year);
      if (view && focus() && focus()->objectName() == QLatin1String(name) && view->isAncestorOf(focus())) return true;
      press(Qt::Key_Tab);
    }
    return false;
  }
  bool idle() const { return !w.state->installingRow().has_value(); }

  JobWorld w;
  QStringList& apps = w.apps;  // [0] 2026, [1] 2025
  std::unique_ptr<MainWindow> window;
  Speech speech;
};

TEST(ReaderJourney, OrcaSpeaksEachStepOfTheJourney) {
  if (qEnvironmentVariableIsEmpty("TW_ORCA_SPEECH")) GTEST_SKIP() << "runs beside Orca (with_orca.sh)";
  ReaderJourney j;
  ASSERT_FALSE(HasFailure());

  // Sign in with a code: the sign-in screen, the code, then the home screen.
  j.w.state->signOut(true);
  j.window = std::make_unique<MainWindow>(*j.w.state, false);
  j.window->show();
  j.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(j.window.get()));
  EXPECT_TRUE(j.speech.hears({"Tarnwick Manager", "frame"})) << j.speech.since(0);
  j.w.state->useCode();
  ASSERT_TRUE(waitUntil([&] { return !j.w.state->userCode().isEmpty(); }));
  j.w.world.service.approveDevice();
  ASSERT_TRUE(waitUntil([&] { return j.row("2026") && j.row("2025"); }, 30000));

  // Home starts on the first row's main action.
  EXPECT_TRUE(j.speech.hears({"push button"})) << j.speech.since(0);

  // An install, started with Return, is heard while it runs.
  ASSERT_TRUE(j.tabTo("2026", "row.primary"));
  EXPECT_TRUE(j.speech.hears({"Install", "push button"})) << j.speech.since(0);
  j.press(Qt::Key_Return);
  EXPECT_TRUE(j.speech.hears({"notification", "Illustrator 2026", lookedUp("Installing...")})) << j.speech.since(0);
  ASSERT_TRUE(waitUntil([&] { return j.idle() && QFileInfo::exists(pluginOf(j.apps[0])); }, 60000));

  // The update of 2025, started with Space, fails: the card is heard, and its "Details" says
  // whether it is open and reads what opens.
  j.w.access->lock(JobWorld::pluginsOf(j.apps[1]));
  j.w.elevator->answer = ElevatedRun::Outcome::failed;
  ASSERT_TRUE(j.tabTo("2025", "row.primary"));
  EXPECT_TRUE(j.speech.hears({"push button"})) << j.speech.since(0);
  j.press(Qt::Key_Space);
  EXPECT_TRUE(j.speech.hears({"notification", "Illustrator 2025", lookedUp("Updating...")})) << j.speech.since(0);
  ASSERT_TRUE(waitUntil([&] { return j.idle() && j.w.state->errors().contains(j.apps[1]); }, 60000));
  const QString failed = BoardWords::of(j.w.state->rowNotes().value(j.apps[1]).text).title;
  EXPECT_TRUE(j.speech.hears({"notification", failed})) << j.speech.since(0);
  ASSERT_TRUE(j.tabTo("2025", "card.toggle"));
  EXPECT_TRUE(j.speech.hears({"Details", "collapsed", "push button"})) << j.speech.since(0);
  j.press(Qt::Key_Space);
  const QString code = j.w.state->errors().value(j.apps[1]).codeLine;
  EXPECT_TRUE(j.speech.hears({"notification", code})) << j.speech.since(0);

  // With 2026 running, reinstalling there asks to close it: the prompt is heard, the focus goes
  // to "Close and continue", which says what it acts on. After it the focus waits on the row,
  // then goes back to the row's main action.
  j.w.world.processes->set({{4242, j.apps[0], trees::kIllustratorId}});
  j.w.state->reloadRows();
  ASSERT_TRUE(waitUntil([&] { return j.row("2026") && j.row("2026")->row().running; }));
  ASSERT_TRUE(j.tabTo("2026", "row.reinstall"));
  EXPECT_TRUE(j.speech.hears({"Reinstall", "push button"})) << j.speech.since(0);
  j.press(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return j.w.state->holderPrompt().has_value(); }));
  EXPECT_TRUE(j.speech.hears({j.w.state->holderPrompt()->title})) << j.speech.since(0);
  EXPECT_TRUE(j.speech.hears({"Close and continue", "push button"})) << j.speech.since(0);
  ASSERT_TRUE(j.focus() && j.focus()->objectName().isEmpty());
  EXPECT_EQ(j.focus()->accessibleDescription(), j.w.state->holderPrompt()->title);
  j.press(Qt::Key_Return);
  EXPECT_TRUE(waitUntil([&] { return j.focus() == j.row("2026"); }, 5000));
  j.w.world.processes->set({});
  ASSERT_TRUE(waitUntil([&] { return j.idle() && !j.w.state->holderPrompt().has_value(); }, 60000));
  EXPECT_TRUE(waitUntil([&] { return j.focus() && j.focus()->objectName() == "row.primary"; }, 10000));
  std::cout << "What Orca said:\n" << j.speech.since(0) << std::endl;
}

}  // namespace
