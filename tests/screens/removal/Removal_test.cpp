// The removal screens: the choice with "everything" locking the rows, the remove button's rule,
// the removal's forms and second button by phase, and the last step of a copy from a package.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <unistd.h>

#include "facade/TWManagerCore.h"
#include "main/design/cards/CardParts.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/removal/RemovalViews.h"
#include "screens/ScreenWorld.h"
#include "state/JobWorld.h"

using screentest::row;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The middle row has an empty plug-in version, so three rows give two checks. The test first reads
// the view with everything on, then turns it off and unticks both rows through the checks
// themselves.
TEST(RemoveChoiceView, EverythingLocksTheRowsAndTheRemoveButtonNeedsAChoice) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  state->setRows(
      {row(*state, "2025", "29.0", "2.0.0"), row(*state, "2026", "30.0", ""), row(*state, "2024", "28.0", "2.0.0")});
  // Both installed rows start ticked, by their places 0 and 2 in the list. The two row clicks
  // further down take these ticks away; from an empty set the same clicks would add them.
  state->setRemovalTicked({state->rows()[0].id(), state->rows()[2].id()});
  state->setRemovalEverything(true);
  RemoveChoiceView view(*state);
  ASSERT_EQ(view.rowChecks().size(), 2);  // only installed rows
  EXPECT_TRUE(view.hasDivider());
  for (CheckRow* check : view.rowChecks()) {
    EXPECT_TRUE(check->on());
    EXPECT_FALSE(check->isEnabled());
  }
  EXPECT_TRUE(view.removeButton()->isEnabled());

  view.everything()->click();
  // The click changes the state; refresh() brings the checks in line with it at once, so the next
  // reads don't wait on the event loop.
  view.refresh();
  EXPECT_FALSE(state->removalEverything());
  for (CheckRow* check : view.rowChecks()) EXPECT_TRUE(check->isEnabled());
  // The clicks toggle: {2025, 2024} becomes {2024}, then the empty set. With everything off as
  // well, nothing is left to remove and the button must be disabled.
  view.rowChecks()[0]->click();
  view.rowChecks()[1]->click();
  view.refresh();
  EXPECT_TRUE(state->removalTicked().isEmpty());
  EXPECT_FALSE(view.removeButton()->isEnabled());
}

TEST(RemoveChoiceView, WithoutInstalledRowsOnlyEverythingShows) {
  statetest::StateWorld world;
  auto state = world.makeState();
  state->setRows({row(*state, "2026", "30.0", "")});
  // Set explicitly, because the remove button is expected to be off: with no row to tick,
  // everything is the one choice left.
  state->setRemovalEverything(false);
  RemoveChoiceView view(*state);
  EXPECT_TRUE(view.rowChecks().isEmpty());
  EXPECT_FALSE(view.hasDivider());
  EXPECT_FALSE(view.removeButton()->isEnabled());
}

TEST(RemovalView, FormsAndTheSecondButtonByPhase) {
  using Form = RemovalView::Form;
  // The five calls read as a table. With the first flag off the form is empty. With it on, the
  // second flag gives running even when there is a line. After that a line gives the card, unless
  // the third flag is on; without a line the buttons form is used.
  EXPECT_EQ(RemovalView::formFor(false, false, false, {}), Form::empty);
  EXPECT_EQ(RemovalView::formFor(true, true, false, "Not removed"), Form::running);
  EXPECT_EQ(RemovalView::formFor(true, false, false, "Not removed"), Form::card);
  EXPECT_EQ(RemovalView::formFor(true, false, true, "Not removed"), Form::buttons);
  EXPECT_EQ(RemovalView::formFor(true, false, false, {}), Form::buttons);

  EXPECT_EQ(removalSecondaryFor(3), RemovalSecondary::showFolder);
  EXPECT_EQ(removalSecondaryFor(2), RemovalSecondary::signOutLocalOnly);
  for (int phase : {0, 1, 4}) EXPECT_EQ(removalSecondaryFor(phase), RemovalSecondary::close);

  statetest::StateWorld world;
  auto state = world.makeState();
  RemovalScreen screen;
  // An unfinished phase 2 with both labels set: although it has a line, it takes the buttons form
  // and shows two buttons.
  screen.phase = 2;
  screen.line = "Sign-out not confirmed";
  screen.primary = "Try again";
  screen.secondary = "Sign out only on this computer";
  state->setRemoval(screen);
  RemovalView view(*state);
  EXPECT_EQ(view.form(), Form::buttons);
  EXPECT_EQ(view.buttons().size(), 2);

  // Both labels are still set from the phase 2 screen, so a count of one shows that a finished
  // screen does not offer them as a pair. The same view is refreshed, so its earlier two buttons
  // must be gone too.
  screen.finished = true;
  screen.phase = 4;
  state->setRemoval(screen);
  view.refresh();
  ASSERT_EQ(view.buttons().size(), 1);  // the finished Close alone
}

// The sign-out choice after a removal is drawn as the home screen's card draws it: both buttons
// side by side when they fit, else stacked at the full width, each label inside its end caps.
TEST(RemovalView, TheSignOutChoiceHasTheHomeCardsShape) {
  for (const char* language : {"en", "fr", "pl"}) {
    SCOPED_TRACE(language);
    // Set before the texts are looked up and the view is built, so that L() and the widgets use
    // this turn's language.
    TWManagerCore::setLanguageFromPreferred({language});
    statetest::StateWorld world;
    auto state = world.makeState();
    RemovalScreen screen;
    screen.phase = 2;
    screen.line = qs(L("Sign-out not confirmed"));
    screen.primary = qs(L("Try again"));
    screen.secondary = qs(L("Sign out only on this computer"));
    state->setRemoval(screen);
    RemovalView view(*state);
    view.setFixedWidth(380);
    // heightForWidth() returns -1 for a widget whose height does not depend on its width; 400 then
    // stands in, so the view never gets a negative height.
    view.resize(380, view.heightForWidth(380) > 0 ? view.heightForWidth(380) : 400);
    view.show();
    screentest::settle();
    auto* buttons = view.findChild<CardButtons*>();
    ASSERT_NE(buttons, nullptr);
    // A reference built from the same labels and never shown or clicked, hence the empty
    // callbacks. It is asked for its arrangement at the drawn buttons' width, so the two answers
    // compare like with like.
    const CardButtons home(
        screen.primary, QStringLiteral("arrow.clockwise"), screen.secondary, true, 32, [] {}, [] {});
    EXPECT_EQ(buttons->arrangementAt(buttons->width()), home.arrangementAt(buttons->width()));
    const QList<TWButton*> drawn = view.buttons();
    ASSERT_EQ(drawn.size(), 2);
    for (const TWButton* button : drawn) {
      // In arrangement 3 a button must be as wide as the whole group; in the others the width is
      // checked only against the label.
      if (buttons->arrangementAt(buttons->width()) == 3) {
        EXPECT_EQ(button->width(), buttons->width());
      }
      EXPECT_LE(button->words().naturalWidth(), button->width() + 1) << button->words().text.toStdString();
      EXPECT_GE(button->words().sidePadding(), 12);
    }
  }
  // The language is not part of a StateWorld and outlasts the loop, so later tests would otherwise
  // read their texts in Polish.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

// The names follow the order of the rows, 2025 before 2024, and skip 2026, which has no plug-in. A
// line set on the removal takes the place of the names.
TEST(RemovalView, ARunningRemovalWithoutALineNamesTheIllustratorsWithThePlugin) {
  statetest::StateWorld world;
  auto state = world.makeState();
  state->setRows(
      {row(*state, "2025", "29.0", "2.0.0"), row(*state, "2026", "30.0", ""), row(*state, "2024", "28.0", "2.0.0")});
  RemovalScreen running;
  running.running = true;
  state->setRemoval(running);
  RemovalView view(*state);
  // Looks the text up again at each call, so it stays right if refresh() replaces the widget.
  auto shown = [&] { return view.findChild<Wrapped*>()->text(); };
  EXPECT_EQ(shown(), QString::fromStdString(L("Tarnwick in {list}", {{"list", "Illustrator 2025, Illustrator 2024"}})));
  state->setRows({row(*state, "2024", "28.0", "2.0.0")});
  view.refresh();
  EXPECT_EQ(shown(), QString::fromStdString(L("Tarnwick in {list}", {{"list", "Illustrator 2024"}})));
  running.line = "Removing Tarnwick Manager...";
  state->setRemoval(running);
  view.refresh();
  EXPECT_EQ(shown(), running.line);
}

// The same finished screen is closed twice: after everything, quit runs once and the screen stays
// on removal; after chosen plug-ins, quit does not run and the removal screen is left.
TEST(RemovalView, TheFinishedCloseQuitsAfterEverythingAndReturnsAfterChosenPlugins) {
  RemovalScreen done;
  done.phase = 4;
  done.finished = true;
  done.line = "Removed.";
  for (const bool partial : {false, true}) {
    statetest::StateWorld world;
    world.storeSignIn();
    int quits = 0;
    // Counts the calls instead of ending the test program.
    auto state = world.makeState([&](ManagerSetup& made) { made.quit = [&] { ++quits; }; });
    state->setRows({row(*state, "2025", "29.0", "2.0.0"), row(*state, "2026", "30.0", "2.0.0")});
    if (partial) {
      // Only one Illustrator chosen: the flow runs on it, then its finished screen stands in.
      state->setRemovalEverything(false);
      state->setRemovalTicked({state->rows()[0].id()});
      // The real flow has to run here, since it is what makes removalPartial() true; the finished
      // screen set below carries no such mark.
      state->removalChoiceConfirm();
      ASSERT_TRUE(statetest::waitUntil([&] { return state->removal() && !state->removal()->running; }));
      ASSERT_TRUE(state->removalPartial());
    }
    state->setRemoval(done);
    state->setScreen(Screen::removal);
    RemovalView view(*state);
    ASSERT_EQ(view.buttons().size(), 1);
    EXPECT_EQ(view.buttons()[0]->words().text, QString::fromStdString(L("Close")));
    view.buttons()[0]->click();
    EXPECT_EQ(quits, partial ? 0 : 1) << partial;
    EXPECT_EQ(state->screen() == Screen::removal, !partial) << partial;
  }
}

// Points the desktop's entries, caches and data into the test's root for the test's length.
class OwnDesktopFolders {
 public:
  // Saves each variable before changing it and gives it a folder of its own, such as
  // xdg/XDG_DATA_HOME under the world's root.
  explicit OwnDesktopFolders(const statetest::StateWorld& world) {
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
      saved_.push_back({variable, qgetenv(variable), qEnvironmentVariableIsSet(variable)});
      qputenv(variable, world.qpath(std::string("xdg/") + variable).toLocal8Bit());
    }
  }
  ~OwnDesktopFolders() {
    for (const Saved& saved : saved_) {
      // An unset variable and an empty one both read back as an empty value, so the flag decides
      // whether to restore or to unset.
      if (saved.set) {
        qputenv(saved.variable, saved.value);
      } else {
        qunsetenv(saved.variable);
      }
    }
  }

 private:
  struct Saved {
    // Points at a string literal from the constructor's list, so it stays valid for as long as the
    // object lives.
    const char* variable;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> saved_;
};

TEST(RemovalView, ACopyFromAPackageEndsWithTheCommandThatRemovesItAndOnlyClose) {
  statetest::JobWorld w;
  // Declared after the world, so the variables are restored before the world is destroyed, and
  // ahead of the removal, which must see the test's folders.
  OwnDesktopFolders folders(w.world);
  // Lists the manager's own bundle under the package tarnwick-manager, the name the expected
  // command ends with.
  w.world.packages->list(w.managerBundle(), "tarnwick-manager");
  w.state->removeFromThisMac();
  w.state->removalChoiceConfirm();
  ASSERT_TRUE(statetest::waitUntil([&] { return w.state->removal() && !w.state->removal()->running; }));
  RemovalView view(*w.state);
  ASSERT_EQ(view.buttons().size(), 1);
  EXPECT_EQ(view.buttons()[0]->words().text, QString::fromStdString(L("Close")));
  QStringList texts;
  for (const Wrapped* shown : view.findChildren<Wrapped*>()) texts.append(shown->text());
  // The command depends on who runs the test: root gets it without sudo.
  EXPECT_TRUE(texts.contains(::geteuid() == 0 ? "apt remove tarnwick-manager" : "sudo apt remove tarnwick-manager"))
      << texts.join(" | ").toStdString();
  view.buttons()[0]->click();
  EXPECT_EQ(w.quits, 1);
  // The bundle must still be there after Close: removing it is left to the package command.
  EXPECT_TRUE(QFileInfo::exists(w.managerBundle() + "/Contents/Info.plist"));
}

}  // namespace
