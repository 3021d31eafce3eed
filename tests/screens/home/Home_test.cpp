// The home screen: its rows card, the bulk button while a row installs, the tips' lines and
// card, the foot's room while checking (never below zero), the holder prompt's two forms and
// the manager's update card.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/WholeOnFocus.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/home/HomeCards.h"
#include "main/screens/home/HomeFoot.h"
#include "main/screens/home/HomeView.h"
#include "screens/ScreenWorld.h"

using screentest::row;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A prompt in its asking form, state 1, with the waiting words left empty. The card's test later
// turns the same prompt into state 2.
HolderPrompt askingPrompt() {
  HolderPrompt prompt;
  prompt.state = 1;
  prompt.title = "Close Illustrator to install Tarnwick.";
  prompt.primary = "Close and continue";
  prompt.cancel = "Cancel";
  return prompt;
}

TEST(Tips, LinesAndTheNoConnectionCardFollowTheirRules) {
  const QString warn = qs(L("Do not start Illustrator until this finishes."));
  struct Case {
    const char* name;
    TipsInput in;
    bool card;
    QStringList lines;
  };
  // The inputs stand in the order release line, offline, the foot's update line, failure line,
  // warning wanted. In the last case the release line, the failure and the warning all show, in
  // that order. In the third, offline turns the release line into the card, so no line is left;
  // the fourth has no line to turn, so there is no card either.
  const Case cases[] = {
      {"nothing", {}, false, {}},
      {"release line", {"Up to date.", false, {}, {}, false}, false, {"Up to date."}},
      {"offline: the card, not the line", {"No internet.", true, {}, {}, false}, true, {}},
      {"offline without a line: no card", {{}, true, {}, {}, false}, false, {}},
      {"update line in the foot hides the release line", {"Up to date.", false, "Checked.", {}, false}, false, {}},
      {"all lines in order",
       {"Up to date.", false, {}, "Refresh failed.", true},
       false,
       {"Up to date.", "Refresh failed.", warn}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tipsNoConnection(c.in), c.card) << c.name;
    QStringList texts;
    for (const TipLine& line : tipLines(c.in)) texts.append(line.text);
    EXPECT_EQ(texts, c.lines) << c.name;
  }
  // Colours are compared as pointers to Palette members, so the test holds in light and dark
  // alike. Index 2 is the warning because the release line and the failure line come before it.
  const QList<TipLine> coloured = tipLines({"Up to date.", false, {}, "Refresh failed.", true});
  EXPECT_EQ(coloured[0].color, &Palette::secondary);
  EXPECT_EQ(coloured[2].color, &Palette::warnWords);

  // The view takes the check's failure line from the state.
  statetest::StateWorld world;
  auto state = world.makeState();
  Tips tips(*state);
  // With nothing to say there is no lines widget at all, rather than an empty one. The failure
  // line then makes it appear on refresh().
  EXPECT_EQ(tips.linesView(), nullptr);
  state->setCheckFailureLine("The service is busy.");
  tips.refresh();
  EXPECT_NE(tips.linesView(), nullptr);
}

TEST(HomeFoot, TheStatusRoomIsEightPointsSmallerWhileCheckingAndNeverNegative) {
  // The room is what the version's width leaves of 276 points: 276 - 60 = 216, and 8 less while
  // checking gives 208. A width of 400 would give -124 and is held at 0. A width of 272 leaves 4
  // points when idle, but -4 while checking, so the last case shows that the limit applies after
  // the 8 are taken off.
  EXPECT_DOUBLE_EQ(footStatusRoom(60, false), 216);
  EXPECT_DOUBLE_EQ(footStatusRoom(60, true), 208);
  EXPECT_DOUBLE_EQ(footStatusRoom(400, false), 0);
  EXPECT_DOUBLE_EQ(footStatusRoom(272, true), 0);

  statetest::StateWorld world;
  auto state = world.makeState();
  HomeFoot foot(*state);
  // No status widget exists until there is something to say. Checking alone brings one, without an
  // update line, and the update line keeps one once checking ends.
  EXPECT_EQ(foot.status(), nullptr);
  state->setChecking(true);
  foot.refresh();
  EXPECT_FALSE(foot.checkButton()->isEnabled());
  ASSERT_NE(foot.status(), nullptr);
  state->setChecking(false);
  state->setUpdateLine("Tarnwick is up to date.");
  foot.refresh();
  EXPECT_TRUE(foot.checkButton()->isEnabled());
  EXPECT_NE(foot.status(), nullptr);
  EXPECT_EQ(foot.versionText(), qs(L("Manager {version}", {{"version", state->core().appVersion()}})));
}

// The characters a reader sees, without spaces and word joiners.
QString seen(const QString& text) {
  QString out;
  // Wrapping may drop spaces at line ends and word joiners take no room, so neither counts as lost
  // text. An ellipsis is kept, which makes a shortened status differ from its source.
  for (const QChar c : text)
    if (!c.isSpace() && c != QChar(0x2060)) out += c;
  return out;
}

// Every line a check for updates can leave in the foot, in the current language.
QStringList checkResultLines() {
  // The words are looked up at the time of the call, so the language must be set before this runs.
  // A list kept from an earlier language would not match what the foot is then given.
  QStringList lines{qs(L("Tarnwick is up to date.")),
                    qs(L("An update is ready.")),
                    qs(L("No connection to the Tarnwick server. Check the internet connection.")),
                    qs(L("Too many tries. Try again in a few minutes.")),
                    qs(L("Your sign-in is no longer valid. Please sign in again.")),
                    qs(L("This computer is no longer signed in. Sign in again to get updates.")),
                    qs(L("Updates are not available right now. Try again later.")),
                    qs(L("The Tarnwick server is not responding.")) + " " + qs(L("Try again in a few minutes."))};
  for (const char* why : {"reject: older version than seen", "reject: unknown key id", "reject: malformed"})
    lines.append(qs(L("The update could not be checked ({why}) and is not offered.", {{"why", why}})));
  return lines;
}

// The foot's height at the window's width, as the window's layout asks for it.
int heightAt380(const HomeFoot& foot) {
  // A widget whose layout does not trade height for width answers -1 here; its size hint is then
  // the height to use.
  const int height = foot.heightForWidth(380);
  return height >= 0 ? height : foot.sizeHint().height();
}

// The foot at the window's width, laid out and shown, for the state as it is.
struct ShownFoot {
  // The foot reads the state as it is made, so a test sets the state first and builds a new
  // ShownFoot for each status. The foot works on that same state, which must outlive it.
  HomeFoot foot;
  explicit ShownFoot(ManagerState& state) : foot(state) {
    foot.setFixedWidth(380);
    foot.resize(380, heightAt380(foot));
    foot.show();
    screentest::settle();
  }
};

TEST(HomeFoot, AStatusKeepsBesideTheButtonsAndVersionInTwoLinesWithoutMovingTheFoot) {
  statetest::StateWorld world;
  auto state = world.makeState();
  // Counts the statuses that did not fit. The check after the loops needs at least one, as
  // otherwise the ellipsis and tooltip checks would pass without having run.
  int cut = 0;
  for (const std::string& language : TWManagerCore::languageCodes()) {
    TWManagerCore::setLanguageFromPreferred({language});
    state->setChecking(false);
    state->setUpdateLine(QString());
    // The foot's height with no status, measured anew in each language because the version's words
    // change with it. Every status below must leave this height as it is.
    const int bare = heightAt380(ShownFoot(*state).foot);
    // The flag says whether the state is checking. For that entry the foot supplies the words
    // itself, so the update line stays empty and the text here is only what is expected.
    QList<std::pair<bool, QString>> statuses{{true, qs(L("Checking..."))}};
    for (const QString& line : checkResultLines()) statuses.append({false, line});
    for (const auto& [checking, line] : statuses) {
      SCOPED_TRACE(language + ": " + line.toStdString());
      state->setChecking(checking);
      state->setUpdateLine(checking ? QString() : line);
      ShownFoot shown(*state);
      const HomeFoot& foot = shown.foot;
      Wrapped* words = foot.statusWords();
      ASSERT_NE(words, nullptr);
      // The buttons and the whole version stay; the status keeps to its room.
      EXPECT_TRUE(foot.checkButton()->isVisible());
      EXPECT_TRUE(foot.supportButton()->isVisible());
      EXPECT_TRUE(foot.version()->isVisible());
      // A width under the size hint would mean that the status had squeezed the version.
      EXPECT_GE(foot.version()->width(), foot.version()->sizeHint().width());
      // The limit comes from the version's real width at 11 points in this language: a version 60
      // points wide leaves 216 for the words, or 208 while checking.
      EXPECT_LE(words->width(), footStatusRoom(Brand::textWidth(foot.versionText(), 11), checking));
      EXPECT_EQ(heightAt380(foot), bare);
      // At most two lines, all of them within the row; a longer one ends in an ellipsis and its
      // whole text is the tooltip and what a screen reader adds.
      const QStringList lines = words->shownLines();
      ASSERT_FALSE(lines.isEmpty());
      EXPECT_LE(lines.size(), kFootStatusLines);
      EXPECT_GE(words->height(), static_cast<int>(lines.size() * words->lineHeight()));
      // The words' lower edge is taken into the foot's coordinates, so a second line hanging out
      // below the foot fails even when the words widget itself is tall enough.
      EXPECT_LE(words->mapTo(&foot, QPoint(0, words->height())).y(), foot.height());
      // A status shown whole is done here; what follows holds only for one that was cut.
      if (seen(lines.join(QString())) == seen(line)) continue;
      ++cut;
      EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
      EXPECT_EQ(words->toolTip(), line);
      EXPECT_EQ(words->accessibleDescription(), line);
    }
  }
  EXPECT_GT(cut, 0);
  // The language belongs to the whole process, so it is put back for the tests that run after this
  // one.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(HomeFoot, ACutStatusIsReachedByTabReadsWholeAndShowsItsWholeTextInsideAFocusRing) {
  statetest::StateWorld world;
  auto state = world.makeState();
  // Counts the cut statuses that Tab was tried on, so the test cannot pass with whole ones alone.
  int reached = 0;
  for (const char* language : {"en", "de", "ja", "pl"}) {
    TWManagerCore::setLanguageFromPreferred({language});
    for (const QString& line : checkResultLines()) {
      SCOPED_TRACE(std::string(language) + ": " + line.toStdString());
      state->setChecking(false);
      state->setUpdateLine(line);
      ShownFoot shown(*state);
      HomeFoot& foot = shown.foot;
      foot.activateWindow();
      // Qt reports a focus widget only in the active window, so the key presses below mean nothing
      // before this wait succeeds.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&foot));
      Wrapped* words = foot.statusWords();
      ASSERT_NE(words, nullptr);
      // Decided from the lines as drawn, because whether a status fits depends on the language and
      // the font.
      const bool cut = seen(words->shownLines().join(QString())) != seen(line);
      // Starting at the support button makes the status the very next stop, so a single Tab
      // settles whether it takes focus.
      foot.supportButton()->setFocus(Qt::TabFocusReason);
      QTest::keyClick(foot.supportButton(), Qt::Key_Tab);
      if (!cut) {
        // A whole status is no stop of its own: it is read as the screen is read.
        EXPECT_NE(QApplication::focusWidget(), words);
        continue;
      }
      ++reached;
      // Tab goes from the buttons to the status, which a screen reader names by its whole text.
      ASSERT_EQ(QApplication::focusWidget(), words);
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(words);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->text(QAccessible::Name), line);
      EXPECT_TRUE(read->state().focused);
      // The whole text shows above it, and stays after the Tab key is let go.
      const WholeOnFocus* whole = words->findChild<WholeOnFocus*>();
      // The helper is a child of the words and lives as long as they do; its shown() is null
      // whenever no whole text is up, which is checked again after focus leaves.
      ASSERT_NE(whole, nullptr);
      ASSERT_NE(whole->shown(), nullptr);
      EXPECT_EQ(whole->shown()->text(), line);
      // Both sides are screen coordinates: the popup's bottom may touch the top of the words but
      // not cover them.
      EXPECT_LE(whole->shown()->geometry().bottom(), words->mapToGlobal(QPoint(0, 0)).y());
      // The ring stands around the words, clear of them: drawn at its middle, 3 points out on the
      // leading side, and not over the words' first column.
      const QImage focused = foot.grab().toImage();
      const QPoint at = words->mapTo(&foot, QPoint(0, words->height() / 2));
      const QColor ring = focusRingColour(paletteOf(&foot));
      // Compares one pixel with the ring's colour by the summed difference of red, green and blue,
      // which lets softened edges pass: 20 + 20 + 19 = 59 counts as near, 60 does not. The point
      // is scaled because the grabbed image is in device pixels while the widgets are measured in
      // points.
      const auto near = [&](const QImage& image, QPoint p) {
        const QColor c = image.pixelColor(p * image.devicePixelRatio());
        return std::abs(c.red() - ring.red()) + std::abs(c.green() - ring.green()) + std::abs(c.blue() - ring.blue()) <
               60;
      };
      EXPECT_TRUE(near(focused, at - QPoint(3, 0)));
      // The second sample lies 3 points above the middle of the top edge, so a bar on the leading
      // side alone would not pass for a ring.
      EXPECT_TRUE(near(focused, words->mapTo(&foot, QPoint(words->width() / 2, -3))));
      EXPECT_FALSE(near(focused, at));
      // Tab moves on: the ring and the text beside it go.
      QTest::keyClick(words, Qt::Key_Tab);
      EXPECT_NE(QApplication::focusWidget(), words);
      EXPECT_EQ(whole->shown(), nullptr);
      // The same spot that matched with focus must no longer match, which shows that its colour
      // came from the ring and not from the background.
      EXPECT_FALSE(near(foot.grab().toImage(), at - QPoint(3, 0)));
    }
  }
  EXPECT_GT(reached, 0);
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(HomeView, RowsGetADividerBetweenNeighboursAndTheTileWhenNoneAreFound) {
  statetest::StateWorld world;
  // The sign-in is stored before the state is made, as the state picks it up when it starts.
  world.storeSignIn();
  auto state = world.makeState();
  // No rows and no reading under way means that none were found, which is what brings the tile.
  // The next test has no rows either, but they are still pending.
  state->setRows({});
  HomeView view(*state);
  EXPECT_NE(view.rowsCard()->noIllustrator(), nullptr);
  EXPECT_EQ(view.rowsCard()->dividers(), 0);
  EXPECT_EQ(view.bulkButton(), nullptr);
  EXPECT_EQ(view.chips(), nullptr);

  state->setRelease(screentest::release());
  state->setRows({row(*state, "2025", "29.0", ""), row(*state, "2026", "30.0", ""), row(*state, "2024", "28.0", "")});
  refreshTree(&view);
  EXPECT_EQ(view.rowsCard()->noIllustrator(), nullptr);
  // One divider for each pair of neighbours: three rows give two, none after the last.
  EXPECT_EQ(view.rowsCard()->dividers(), 2);
}

TEST(HomeView, WhileTheLaunchReadsTheRowsNeitherRowsNorTheTileShowThenTheRowsDo) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  // Set before the view is made; an empty list that is not pending would show the tile at once.
  state->setRowsPending(true);
  HomeView view(*state);
  // A child counts as visible only when its window is shown, so without this the next check would
  // pass whatever the card does.
  view.show();
  EXPECT_FALSE(view.rowsCard()->isVisible());
  EXPECT_EQ(view.rowsCard()->noIllustrator(), nullptr);

  state->setRelease(screentest::release());
  state->setRows({row(*state, "2025", "29.0", ""), row(*state, "2026", "30.0", "")});
  // The rows are in place before pending is lifted, so no state in between has an empty list that
  // reads as none found.
  state->setRowsPending(false);
  refreshTree(&view);
  EXPECT_TRUE(view.rowsCard()->isVisible());
  EXPECT_EQ(view.rowsCard()->findChildren<IllustratorRowView*>().size(), 2);
  EXPECT_EQ(view.rowsCard()->noIllustrator(), nullptr);
}

TEST(HomeView, TheCardsStandAboveTheRowsInTheirOrderAndTheFootLast) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  state->setRelease(screentest::release());
  state->setRows({row(*state, "2025", "29.0", "2.0.0")});
  state->setSwitchNote(SwitchNote{"Switched to grace@example.com.", NoteTone::good});
  state->setAccountPageLink(QUrl("https://accounts.example.com/devices"));
  ManagerUpdateOffer offer;
  offer.line = "Tarnwick Manager 1.2.0 is available.";
  offer.primary = "Update";
  state->setManagerUpdate(offer);
  state->setSignOutChoice(SignOutChoice{"Sign-out not confirmed", "Still counted.", {}, "Try again", "Sign out here"});
  state->setHolderPrompt(askingPrompt());
  state->setReleaseLine("Tarnwick is up to date.");
  // The view is made from a state that is already filled, so the cards are there without a
  // refresh.
  HomeView view(*state);
  view.resize(380, view.heightForWidth(380) > 0 ? view.heightForWidth(380) : view.sizeHint().height());
  view.show();
  screentest::settle();

  // Widgets may sit in different parents, so tops are compared in the view's own coordinates.
  auto top = [&](const QWidget* widget) { return widget->mapTo(&view, QPoint(0, 0)).y(); };
  ASSERT_EQ(view.cards().size(), 5);
  // Holds the last pixel row of the card before; -1 lets the first card start at 0. A card at 0
  // that is 40 high sets it to 39, so the next may start at 40, while one at 39 overlaps and
  // fails.
  int above = -1;
  for (const QWidget* card : view.cards()) {
    EXPECT_TRUE(card->isVisible());
    EXPECT_GT(card->height(), 0);
    EXPECT_GT(top(card), above);
    above = top(card) + card->height() - 1;
  }
  EXPECT_GT(top(view.rowsCard()), above);
  ASSERT_NE(view.chips(), nullptr);
  EXPECT_GT(top(view.chips()), top(view.rowsCard()));
  EXPECT_GT(top(view.foot()), top(view.chips()));
}

TEST(HomeView, TheHostsRowComesFirstUnderTheHostLine) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  state->setRows({row(*state, "2025", "29.0", ""), row(*state, "2026", "30.0", "")});
  HomeView view(*state);
  // Looks the row up afresh on each call, since the refresh may put another row first.
  auto firstRow = [&] { return view.rowsCard()->findChildren<IllustratorRowView*>().first()->row().id(); };
  EXPECT_EQ(view.hostLine(), nullptr);
  EXPECT_EQ(firstRow(), state->rows()[0].id());
  // The host is matched by its application's location. The second row is chosen because the first
  // would lead even if nothing were reordered.
  state->setHost(state->rows()[1].illustrator.appURL);
  refreshTree(&view);
  EXPECT_NE(view.hostLine(), nullptr);
  EXPECT_EQ(firstRow(), state->rows()[1].id());
}

TEST(HomeView, TheBulkButtonStaysButIsDisabledWhileARowInstalls) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  state->setRelease(screentest::release());
  state->setRows({row(*state, "2025", "29.0", "2.0.0"), row(*state, "2026", "30.0", "2.0.0")});
  // Kind 0 offers no bulk action, so this makes sure that the rows really call for a button before
  // its state is tested.
  ASSERT_NE(state->bulk().kind(), 0);
  HomeView view(*state);
  ASSERT_NE(view.bulkButton(), nullptr);
  EXPECT_TRUE(view.bulkButton()->isEnabled());
  EXPECT_EQ(*view.bulkButton()->words().symbol,
            state->bulk().kind() == 1 ? QStringLiteral("arrow.down.circle") : QStringLiteral("arrow.up.circle"));
  state->setInstallingRow(state->rows().first().id());
  refreshTree(&view);
  // The button is asked for again after the refresh, not kept from before, as the view may have
  // made a new one.
  ASSERT_NE(view.bulkButton(), nullptr);
  EXPECT_FALSE(view.bulkButton()->isEnabled());

  // The button stands level with the header's title.
  view.resize(380, view.sizeHint().height());
  view.show();
  screentest::settle();
  auto middle = [&](const QWidget* widget) { return widget->mapTo(&view, widget->rect().center()).y(); };
  const OneLine* title = nullptr;
  // More than one line may read "Illustrator", so the highest one is taken as the header's title.
  for (const OneLine* line : view.findChildren<OneLine*>())
    if (line->text() == "Illustrator" && (!title || middle(line) < middle(title))) title = line;
  ASSERT_NE(title, nullptr);
  // Centres are whole pixels, so heights that differ by an odd number can put them one apart.
  EXPECT_NEAR(middle(view.bulkButton()), middle(title), 1);
}

TEST(HolderPromptCard, AsksWithBothButtonsThenWaitsWithCancelOnly) {
  statetest::StateWorld world;
  auto state = world.makeState();
  HolderPromptCard card(*state);
  // Without a prompt in the state the card has no buttons.
  EXPECT_EQ(card.cancelButton(), nullptr);
  HolderPrompt prompt = askingPrompt();
  state->setHolderPrompt(prompt);
  card.refresh();
  EXPECT_NE(card.closeButton(), nullptr);
  EXPECT_NE(card.cancelButton(), nullptr);
  // The button's words stay in the prompt, so the close button goes because of the state and not
  // because its text is missing.
  prompt.state = 2;
  prompt.waiting = "Waiting for Illustrator to close.";
  state->setHolderPrompt(prompt);
  card.refresh();
  EXPECT_EQ(card.closeButton(), nullptr);
  EXPECT_NE(card.cancelButton(), nullptr);
}

TEST(ManagerUpdateCard, AFailureReplacesTheOfferLineAndKeepsTheButtonUntilItOrAJobOnPluginsRuns) {
  statetest::StateWorld world;
  auto state = world.makeState();
  ManagerUpdateCard card(*state);
  EXPECT_EQ(card.updateButton(), nullptr);
  ManagerUpdateOffer offer;
  offer.line = "Tarnwick Manager 1.2.0 is available.";
  offer.primary = "Update";
  state->setManagerUpdate(offer);
  card.refresh();
  ASSERT_NE(card.updateButton(), nullptr);
  EXPECT_FALSE(card.showsFailure());
  // The offer stays set beside the failure, which is why the button can remain for another try.
  state->setManagerUpdateFailure("The download failed.");
  card.refresh();
  EXPECT_TRUE(card.showsFailure());
  ASSERT_NE(card.updateButton(), nullptr);
  EXPECT_TRUE(card.updateButton()->isEnabled());
  SelfUpdate updating;
  updating.phase = SelfUpdate::Phase::preparing;
  state->setSelfUpdate(updating);
  card.refresh();
  EXPECT_FALSE(card.updateButton()->isEnabled());
  // No update starts while a job on plug-ins runs.
  state->setSelfUpdate(SelfUpdate{});
  state->setInstallingRow(QString("row"));
  card.refresh();
  EXPECT_FALSE(card.updateButton()->isEnabled());
  state->setInstallingRow(std::nullopt);
  card.refresh();
  // The failure is still set here: it never disables the button, only running work does.
  EXPECT_TRUE(card.updateButton()->isEnabled());
}

}  // namespace
