// What the screen reader Orca says over a journey through the real window, driven by keys: sign
// in with a code, the home screen, an install, an update that fails with its in-row card and
// "Details", and the prompt to close a running Illustrator. Orca runs beside it (with_orca.sh)
// with a speech server that records instead of speaking; without it the test is skipped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <iostream>

#include "facade/TWManagerCore.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "state/JobWorld.h"

using statetest::JobWorld;
using statetest::waitUntil;

namespace {

constexpr int kSpokenMs = 20000;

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
    apps.append(trees::MakeIllustrator(w.world.qpath("Applications"), "2025", trees::kIllustratorId, "29.0"));
    EXPECT_TRUE(trees::MakeSignedPluginBundle(pluginOf(apps[1]), w.key, trees::kTestTeam, "2.0.0"));
    const QString bundle = w.world.qpath("source-2025/Tarnwick.aip");
    EXPECT_TRUE(trees::MakeSignedPluginBundle(bundle, w.key));
    EXPECT_TRUE(trees::MakeBuildZip(w.world.qpath("source-2025/build.zip"), {bundle}));
    w.world.service.addBuild(
        {"2025", "mac", "Tarnwick-2.1.0-AI2025.zip", trees::ReadAll(w.world.qpath("source-2025/build.zip")).toStdString()});
    w.state->reloadRows();
  }
  IllustratorRowView* row(const QString& year) const {
    for (IllustratorRowView* view : window->findChildren<IllustratorRowView*>())
      if (view->isVisible() && view->row().id().contains(year)) return view;
    return nullptr;
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
  // Presses a key on the focused control, as the user would.
  void press(Qt::Key key) { QTest::keyClick(focus() ? focus() : window.get(), key); }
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
  EXPECT_TRUE(j.speech.hears({QString::fromStdString(TWManagerCore::signInPrimaryLabel())})) << j.speech.since(0);
  j.w.state->useCode();
  ASSERT_TRUE(waitUntil([&] { return !j.w.state->userCode().isEmpty(); }));
  j.w.world.service.approveDevice();
  ASSERT_TRUE(waitUntil([&] { return j.row("2026") && j.row("2025"); }, 30000));

  // Home starts on the first row's main action, which says which Illustrator it acts on.
  const qsizetype home = j.speech.heardUpTo;
  EXPECT_TRUE(j.speech.hears({"push button", "Illustrator 2026"})) << j.speech.since(home);

  // An install, started with Return, is heard while it runs.
  ASSERT_TRUE(j.tabTo("2026", "row.primary"));
  const qsizetype install = j.speech.heardUpTo;
  j.press(Qt::Key_Return);
  EXPECT_TRUE(j.speech.hears({"Installing"})) << j.speech.since(install);
  ASSERT_TRUE(waitUntil([&] { return j.idle() && QFileInfo::exists(pluginOf(j.apps[0])); }, 60000));

  // The update of 2025 fails: the card is heard, and its "Details" says it opens.
  j.w.access->lock(JobWorld::pluginsOf(j.apps[1]));
  j.w.elevator->answer = ElevatedRun::Outcome::failed;
  ASSERT_TRUE(j.tabTo("2025", "row.primary"));
  const qsizetype update = j.speech.heardUpTo;
  j.press(Qt::Key_Space);
  EXPECT_TRUE(j.speech.hears({"Updating"})) << j.speech.since(update);
  ASSERT_TRUE(waitUntil([&] { return j.idle() && j.w.state->errors().contains(j.apps[1]); }, 60000));
  EXPECT_TRUE(j.speech.hears({"notification", "Couldn't"})) << j.speech.since(update);
  ASSERT_TRUE(j.tabTo("2025", "card.toggle"));
  EXPECT_TRUE(j.speech.hears({"Details", "collapsed"})) << j.speech.since(update);
  j.press(Qt::Key_Space);
  EXPECT_TRUE(j.speech.hears({"expanded"})) << j.speech.since(update);

  // With 2026 running, reinstalling there asks to close it: the prompt is heard, and its buttons
  // say what they act on. After "Close and continue" the focus waits on the row, then goes back
  // to its main action.
  j.w.world.processes->set({{4242, j.apps[0], trees::kIllustratorId}});
  j.w.state->reloadRows();
  ASSERT_TRUE(waitUntil([&] { return j.row("2026") && j.row("2026")->row().running; }));
  ASSERT_TRUE(j.tabTo("2026", "row.reinstall"));
  const qsizetype prompt = j.speech.heardUpTo;
  j.press(Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return j.w.state->holderPrompt().has_value(); }));
  EXPECT_TRUE(j.speech.hears({"Close and continue", "push button", "Illustrator"})) << j.speech.since(prompt);
  ASSERT_TRUE(QTest::qWaitFor([&] { return j.focus() && j.focus()->objectName().isEmpty(); }, 5000));
  j.press(Qt::Key_Return);
  EXPECT_TRUE(waitUntil([&] { return j.focus() == j.row("2026"); }, 5000));
  j.w.world.processes->set({});
  ASSERT_TRUE(waitUntil([&] { return j.idle() && !j.w.state->holderPrompt().has_value(); }, 60000));
  EXPECT_TRUE(waitUntil([&] { return j.focus() && j.focus()->objectName() == "row.primary"; }, 10000));
  std::cout << "What Orca said:\n" << j.speech.since(0) << std::endl;
}

}  // namespace
