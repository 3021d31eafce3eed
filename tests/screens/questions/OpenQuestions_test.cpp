// Every question the window asks (the remove and sign-out alerts, the folder panel) with its screen
// replaced while it is open: by a launch handed over through the door, or by a refresh that finds
// the computer signed out. The question goes with its screen or closes, and counts as cancelled:
// nothing is removed, signed out or chosen, whether the views follow the new screen while it is
// open or the user's confirm lands in the very turn the state moved on, before they do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "facade/TWManagerCore.h"
#include "main/design/account/AccountMenu.h"
#include "main/design/controls/TWButton.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/home/HomeCards.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/trees/IllustratorTrees.h"
#include "support/trees/PluginBundles.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitUntil;

namespace {

enum class Question { remove, signOutOnSetup, signOutFromMenu, folder };
enum class Change { doorLaunch, signedOutRefresh };
// What happens while the question is open: the views follow the new screen, or the user confirms
// in the turn the state changed its screen, before the views heard of it.
enum class Timing { screenReplaced, confirmedAsItChanges };

struct Case {
  Question question;
  Change change;
  Timing timing;
};

std::string nameOf(const Case& c) {
  const char* questions[] = {"remove", "signOutOnSetup", "signOutFromMenu", "folder"};
  const char* changes[] = {"doorLaunch", "signedOutRefresh"};
  const char* timings[] = {"screenReplaced", "confirmedAsItChanges"};
  return std::string(questions[int(c.question)]) + "_" + changes[int(c.change)] + "_" + timings[int(c.timing)];
}

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

// A signed-in user's window on the home screen: with one Illustrator holding the plug-in, or with
// none (the folder panel is asked for there).
struct Window {
  explicit Window(bool withIllustrator) : world(10) {
    QDir().mkpath(world.qpath("home/.config"));
    world.storeSignIn();
    if (withIllustrator) {
      const QString app = trees::MakeIllustrator(world.qpath("Applications"), "2026", trees::kIllustratorId, "30.0");
      plugin = QFileInfo(app).path() + "/Plug-ins.localized/Tarnwick.aip";
      trees::MakePluginBundle(plugin, "2.0.0");
    }
    delegate = std::make_unique<AppDelegate>(world.setup(), false);
    delegate->setTerminator([] {});
    delegate->applicationDidFinishLaunching({}, true);
  }
  ManagerState& state() { return delegate->state(); }
  MainWindow& window() { return *delegate->window(); }

  StateWorld world;
  QString plugin;
  std::unique_ptr<AppDelegate> delegate;
};

// The one question open now, if any.
QDialog* openQuestion() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(top);
    if (dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

// The user's confirm in the question: the destructive button, or a folder chosen.
void confirm(QDialog* question, const QString& folder) {
  if (auto* box = qobject_cast<QMessageBox*>(question)) {
    box->buttons().value(0)->click();
    return;
  }
  auto* panel = qobject_cast<QFileDialog*>(question);
  ASSERT_NE(panel, nullptr);
  panel->selectUrl(QUrl::fromLocalFile(folder));
  static_cast<QDialog*>(panel)->accept();
}

// A click on a control once the window shows it ready: a slow machine may still be busy with the
// screen it was just given, and a click on a control disabled or not yet laid out (a click at the
// middle of an empty rectangle misses it) asks nothing.
void clickWhenReady(MainWindow& window, const QString& name) {
  QPointer<QWidget> control;
  ASSERT_TRUE(waitUntil([&] {
    control = window.findChild<QWidget*>(name);
    return control && control->isVisible() && control->isEnabled() && !control->size().isEmpty();
  })) << name.toStdString()
      << " never became ready";
  QTest::mouseClick(control, Qt::LeftButton);
}

class OpenQuestions : public testing::TestWithParam<Case> {};

TEST_P(OpenQuestions, AScreenChangeCancelsTheQuestion) {
  const Case c = GetParam();
  Window w(c.question != Question::folder);
  ManagerState& state = w.state();
  ASSERT_TRUE(waitUntil([&] { return w.window().isVisible() && !state.rowsPending(); }));
  ASSERT_EQ(state.rows().size(), c.question == Question::folder ? 0 : 1);
  if (c.question == Question::signOutOnSetup) state.setScreen(Screen::setup);
  if (c.change == Change::signedOutRefresh)
    w.world.service.setFault("/v1/refresh", statetest::fault(403, "not_activated"));
  spin(50);
  const Screen asked = state.screen();
  const QString emptyFolder = w.world.qpath("Chosen");
  QDir().mkpath(emptyFolder);

  // While the question is open: the screen changes, and the test either lets the views follow or
  // confirms in the same turn.
  bool changed = false;
  QPointer<QDialog> seen;
  QMetaObject::Connection confirmAtChange;
  if (c.timing == Timing::confirmedAsItChanges) {
    confirmAtChange = QObject::connect(&state, &ManagerState::changed, [&] {
      if (seen && state.screen() != asked) confirm(seen, emptyFolder);
    });
  }
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (changed) return;
    QDialog* open = openQuestion();
    if (open == nullptr) return;
    changed = true;
    seen = open;
    if (c.change == Change::doorLaunch)
      w.delegate->serveLaunch({QStringLiteral("--account")});
    else
      state.refreshIfDue(true);
  });
  watch.start();
  // A hung question fails the test instead of holding it.
  QTimer::singleShot(60000, [&] {
    if (QDialog* open = openQuestion()) open->reject();
  });

  switch (c.question) {
    case Question::remove: clickWhenReady(w.window(), QStringLiteral("row.remove")); break;
    case Question::signOutOnSetup: clickWhenReady(w.window(), QStringLiteral("account.signOut")); break;
    case Question::signOutFromMenu: {
      auto* button = w.window().findChild<AccountButton*>();
      ASSERT_NE(button, nullptr);
      for (const MenuEntry& entry : accountEntries(state, button))
        if (entry.title == QString::fromStdString(TWManagerCore::signOut())) entry.action();
      break;
    }
    case Question::folder: {
      QPointer<TWButton> choose;
      ASSERT_TRUE(waitUntil([&] {
        auto* find = w.window().findChild<FindButtons*>();
        choose = find ? find->findChildren<TWButton*>().value(1) : nullptr;
        return choose && choose->isVisible() && choose->isEnabled() && !choose->size().isEmpty();
      }));
      QTest::mouseClick(choose, Qt::LeftButton);
      break;
    }
  }
  ASSERT_TRUE(waitUntil([&] { return changed && openQuestion() == nullptr && state.screen() != asked; }));
  spin(300);
  QObject::disconnect(confirmAtChange);
  EXPECT_TRUE(seen.isNull()) << "the question was kept after it closed";

  // Nothing the question was about happened.
  EXPECT_TRUE(w.world.service.requests("/v1/deactivate").empty());
  if (c.change == Change::doorLaunch) {
    EXPECT_TRUE(state.signedIn());
  }
  if (!w.plugin.isEmpty()) {
    EXPECT_TRUE(QFileInfo::exists(w.plugin)) << "the plug-in was removed";
  }
  EXPECT_TRUE(state.chooseLine().isEmpty()) << "a folder was taken";
  EXPECT_EQ(state.screen(), c.change == Change::doorLaunch ? Screen::profile : Screen::signIn);
}

std::vector<Case> everyCase() {
  std::vector<Case> cases;
  for (const Question question :
       {Question::remove, Question::signOutOnSetup, Question::signOutFromMenu, Question::folder})
    for (const Change change : {Change::doorLaunch, Change::signedOutRefresh})
      for (const Timing timing : {Timing::screenReplaced, Timing::confirmedAsItChanges})
        cases.push_back({question, change, timing});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Window, OpenQuestions, testing::ValuesIn(everyCase()),
                         [](const testing::TestParamInfo<Case>& param) { return nameOf(param.param); });

}  // namespace
