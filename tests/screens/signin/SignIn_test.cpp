// The sign-in screens: which card heads the welcome content, the browser lines, the code route
// beside or under "Cancel" and never during a switch, and the code in boxes.
#include <gtest/gtest.h>

#include <QLayout>
#include "facade/TWManagerCore.h"

#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/home/HomeCards.h"
#include "main/screens/home/HomeView.h"
#include "main/screens/signin/BrowserWait.h"
#include "main/screens/signin/CodeView.h"
#include "main/screens/signin/SignInView.h"
#include "screens/ScreenWorld.h"

using screentest::error;

namespace {

// Tests the sign-in screens by setting fields of a ManagerState and reading what each view builds
// from them. Static rules such as Welcome::cardFor, codeLinksFit and CodeLetters::cells are
// checked with plain values; the views need a refresh() after each change, and stages within a
// test build on the state left by the one before. The last test lays out two whole views and
// compares a distance between them in pixels.
QString qs(const std::string& text) { return QString::fromStdString(text); }

TEST(Welcome, TheFirstCardThatAppliesHeadsTheScreen) {
  statetest::StateWorld world;
  auto state = world.makeState();
  // Taken from the core and not typed out, because the card is chosen by comparing the whole line.
  const QString reason1 = qs(TWManagerCore::signInStripLine(1));
  struct Case {
    const char* name;
    QString line;
    std::optional<ShownError> failure;
    QString signOutLink;
    WelcomeCard card;
  };
  // A known line outranks the failure: reason 1 with TW-SIGNIN-SERVER gives the signIn card, the
  // same failure without a line gives the server card. One added space is enough to lose the match
  // and fall to the warning strip. The network failure brings no card of its own, so without a
  // line nothing heads the screen.
  const Case cases[] = {
      {"nothing", {}, std::nullopt, {}, WelcomeCard::none},
      {"reason 1 over a server failure", reason1, error("TW-SIGNIN-SERVER"), {}, WelcomeCard::signIn},
      {"reason 2", qs(TWManagerCore::signInStripLine(2)), std::nullopt, {}, WelcomeCard::signIn},
      {"one character off reason 1", reason1 + " ", std::nullopt, {}, WelcomeCard::warningStrip},
      {"unfinished", qs(L("Sign-in did not finish. Try again.")), std::nullopt, {}, WelcomeCard::signIn},
      {"timed out without a line", {}, error("TW-SIGNIN-TIMEOUT"), {}, WelcomeCard::signIn},
      {"server", {}, error("TW-SIGNIN-SERVER"), {}, WelcomeCard::server},
      {"sign-out note", "You signed out.", std::nullopt, "Manage account", WelcomeCard::signOutNote},
      {"network failure with a line", "No connection.", error("TW-SIGNIN-NET"), {}, WelcomeCard::warningStrip},
      {"network failure without a line", {}, error("TW-SIGNIN-NET"), {}, WelcomeCard::none},
  };
  for (const Case& c : cases) {
    state->setSignInLine(c.line);
    // The state is shared by all cases, so a case without a failure has to remove the one before
    // it; otherwise the server failure would leak into the sign-out note's case.
    if (c.failure)
      state->setError(ErrorKey::signIn, *c.failure);
    else
      state->removeError(ErrorKey::signIn);
    state->setSignOutLink(c.signOutLink);
    EXPECT_EQ(Welcome::cardFor(*state), c.card) << c.name;
  }

  // The info card keeps the stored failure, whatever line chose it, and does not repeat the line.
  state->setSignInLine(reason1);
  state->setError(ErrorKey::signIn, error("TW-SIGNIN-SERVER"));
  // cardFor tells which card applies; signInCard builds its contents, and is empty when there is
  // none to show, hence the check before it is read.
  const std::optional<CardModel> card = Welcome::signInCard(*state);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->title, qs(L("Sign-in expired")));
  EXPECT_TRUE(card->line.isEmpty());
  ASSERT_TRUE(card->error.has_value());
  EXPECT_EQ(card->error->code, "TW-SIGNIN-SERVER");
}

TEST(Welcome, TheBrowserLinesFollowTheBrowserName) {
  statetest::StateWorld world;
  auto state = world.makeState();
  // The two spellings of Edge show that letter case does not matter for the hint. An empty name
  // leaves no browser to speak of, so not even the first line is made.
  for (const auto& [browser, lines, hint] :
       std::vector<std::tuple<std::string, bool, bool>>{{"Firefox", true, false},
                                                        {"Microsoft EDGE", true, true},
                                                        {"microsoft edge", true, true},
                                                        {"", false, false}}) {
    world.desktop->browserName = browser;
    // Built after the name is set, so each pass reads its own browser.
    Welcome welcome(*state);
    QWidget* shown = welcome.browserLines();
    EXPECT_EQ(shown != nullptr, lines) << browser;
    // The missing lines were already checked above; going on would call layout() on a null
    // pointer.
    if (!shown) continue;
    // The opens-in line, and the hint under it only for Edge.
    EXPECT_EQ(shown->layout()->count(), hint ? 2 : 1) << browser;
  }
}

TEST(BrowserWait, TheCodeLinksFitBesideCancelUpToTheLimitInclusive) {
  // 340 points of room: cancel + 32 + 16 + links.
  EXPECT_TRUE(BrowserWait::codeLinksFit(100, {192}));
  EXPECT_FALSE(BrowserWait::codeLinksFit(100, {193}));
  EXPECT_TRUE(BrowserWait::codeLinksFit(100, {100, 78}));  // 100 + 14 + 78 = 192
  // The gap of 14 counts too: 100 + 14 + 79 = 193, one over the room left beside Cancel.
  EXPECT_FALSE(BrowserWait::codeLinksFit(100, {100, 79}));
}

TEST(BrowserWait, LinesAndLinksFollowTheWaitAndTheCodeRouteIsNeverOfferedWhileSwitching) {
  statetest::StateWorld world;
  world.desktop->browserName = "Firefox";
  auto state = world.makeState();
  state->setBrowserWaiting(true);
  BrowserWait wait(*state);
  EXPECT_EQ(wait.line()->text(),
            qs(L("Opened the sign-in page in {browser}. Finish signing in there.", {{"browser", "Firefox"}})));
  ASSERT_NE(wait.linkRow(), nullptr);
  EXPECT_EQ(wait.linkRow()->findChildren<LinkWords*>().size(), 2);  // open again, copy link
  EXPECT_NE(wait.codeBeside(), nullptr);                            // English words fit beside Cancel
  // The code route has two possible places, and filling one leaves the other empty.
  EXPECT_EQ(wait.codeUnder(), nullptr);
  EXPECT_EQ(wait.problemPlate(), nullptr);

  // With no page opened there is nothing to open again, so that link goes; copying the address
  // still helps. The line set next brings up the problem plate.
  state->setBrowserOpened(false);
  state->setSignInLine("It did not work.");
  wait.refresh();
  EXPECT_EQ(wait.linkRow()->findChildren<LinkWords*>().size(), 1);  // copy link only
  EXPECT_NE(wait.problemPlate(), nullptr);

  state->setSwitching(true);
  wait.refresh();
  // The page still counts as not opened from the step above, which is why the note is asked for
  // with false.
  EXPECT_EQ(wait.line()->text(), qs(TWManagerCore::accountPageNoteOpened(false).line));
  EXPECT_EQ(wait.codeBeside(), nullptr);
  EXPECT_EQ(wait.codeUnder(), nullptr);

  // Switching is still on, so this also shows that finishing outranks it in choosing the line.
  state->setBrowserFinishing(true);
  wait.refresh();
  EXPECT_EQ(wait.line()->text(), qs(L("Finishing sign-in...")));
  EXPECT_EQ(wait.linkRow(), nullptr);
}

TEST(CodeView, TheCodeShowsInBoxesWithDashesAndCopyWaitsForIt) {
  // Each character gets a cell, dashes included: eight letters and two dashes make ten. The first
  // dash is at index 4, so M follows at 5.
  const auto cells = CodeLetters::cells("WDJB-MJ-HT");
  ASSERT_EQ(cells.size(), 10u);
  int dashes = 0;
  // A bool adds as 0 or 1, which counts the dashes.
  for (const CodeLetters::Cell& cell : cells) dashes += cell.dash;
  EXPECT_EQ(dashes, 2);
  EXPECT_TRUE(cells[4].dash);
  EXPECT_EQ(cells[5].letter, QChar('M'));

  statetest::StateWorld world;
  auto state = world.makeState();
  state->setScreen(Screen::code);
  state->setCodeLine("Asking for a code...");
  CodeView view(*state);
  EXPECT_FALSE(view.copyButton()->isEnabled());
  ASSERT_NE(view.statusRow(), nullptr);

  // Mixed case and a single dash, unlike the code above: eight letters and one dash, which the
  // widths below count.
  state->setUserCode("wdjb-MJHT");
  view.refresh();
  EXPECT_TRUE(view.copyButton()->isEnabled());  // also while the status still spins
  QList<int> widths;
  // findChildren also returns nested widgets, so the counts look for the two cell widths and
  // ignore others.
  for (QWidget* child : view.letters()->findChildren<QWidget*>()) widths.append(child->minimumWidth());
  EXPECT_EQ(widths.count(14), 1);
  EXPECT_EQ(widths.count(28), 8);

  state->setCodeProblem(true);
  state->setCodeLine({});
  // The code is still set; what removes the row is the empty line, even though a problem is
  // flagged.
  view.refresh();
  EXPECT_EQ(view.statusRow(), nullptr);  // a problem without a line draws no row
}

TEST(SignInView, TheBrowserWaitTakesOverWhileWaitingAndTheWelcomeComesBack) {
  statetest::StateWorld world;
  auto state = world.makeState();
  SignInView view(*state);
  // qobject_cast gives null for a different class, so this checks which view is in place.
  // content() is asked again after each refresh, as the swap can replace the widget.
  EXPECT_NE(qobject_cast<Welcome*>(view.content()), nullptr);
  state->setBrowserWaiting(true);
  view.refresh();
  EXPECT_NE(qobject_cast<BrowserWait*>(view.content()), nullptr);
  state->setBrowserWaiting(false);
  view.refresh();
  EXPECT_NE(qobject_cast<Welcome*>(view.content()), nullptr);
}

}  // namespace

namespace {

// From the bottom of the close-Illustrator card (its view ends with it) to the top of the
// "Illustrator" header's words.
int roomUnderTheHolderCard(const QWidget& view) {
  const HolderPromptCard* holder = view.findChild<HolderPromptCard*>();
  const OneLine* header = nullptr;
  // The header is the first such words; the menu path under the rows starts with the same one.
  for (const OneLine* line : view.findChildren<OneLine*>()) {
    // Lines can sit in different parents, so both positions are mapped to the view before the
    // higher one is kept.
    if (line->text() == QStringLiteral("Illustrator") &&
        (header == nullptr || line->mapTo(&view, QPoint()).y() < header->mapTo(&view, QPoint()).y()))
      header = line;
  }
  // A missing card or header, or a card not yet laid out, gives -1, which no real gap under the
  // card should give.
  if (holder == nullptr || header == nullptr || holder->height() == 0) return -1;
  // A card ending at y 200 with the header at 224 gives 24.
  return header->mapTo(&view, QPoint(0, 0)).y() - holder->mapTo(&view, QPoint(0, holder->height())).y();
}

TEST(SignedOutRows, TheHeaderUnderTheCloseIllustratorCardHasTheRoomItHasAtHome) {
  statetest::StateWorld world;
  auto state = world.makeState();
  // Gives both views a row, and with it the header to measure to.
  state->setRows({screentest::row(*state, "2025", "29.0", "2.0.0")});
  HolderPrompt prompt;
  prompt.state = 1;
  prompt.title = "Close Illustrator to install Tarnwick.";
  prompt.primary = "Close and continue";
  prompt.cancel = "Cancel";
  state->setHolderPrompt(prompt);
  // Both views go through the same steps. The width is fixed first because the height of wrapped
  // words depends on it; after the first settle the view takes its minimum height, so spare height
  // cannot stretch the gaps, and the second settle applies that size.
  const auto shown = [](QWidget& view) {
    view.setFixedWidth(380);
    view.show();
    screentest::settle();
    view.resize(380, view.minimumSizeHint().height());
    screentest::settle();
    return roomUnderTheHolderCard(view);
  };
  HomeView home(*state);
  SignedOutRows signIn(*state);
  const int atHome = shown(home);
  // Stops here if the measurement failed: two results of -1 would be equal and pass the comparison
  // below.
  ASSERT_GT(atHome, 0);
  EXPECT_EQ(shown(signIn), atHome);
}

}  // namespace
