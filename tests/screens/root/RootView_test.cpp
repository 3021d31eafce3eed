// The root view and the window: the height follows the screen's content, the close warning sits
// under the title bar, the support-address card copies and closes, and a language change
// rebuilds the content while other changes keep the widgets. The keyboard: a new screen starts on
// its first control, and the support card holds the focus while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/TWButton.h"
#include "main/design/notes/Titles.h"
#include "main/design/text/OneLine.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/screens/root/SupportAddressOverlay.h"
#include "main/screens/root/TitleBar.h"
#include "screens/ScreenWorld.h"

namespace {

// No refreshNow() is called: the window has to follow the state by itself. The line makes the
// content higher, and clearing it must bring back exactly the first height, not leave the window
// grown.
TEST(RootView, TheWindowIs380WideAndAsHighAsTheScreen) {
  statetest::StateWorld world;
  auto state = world.makeState();
  state->setScreen(Screen::code);
  MainWindow window(*state, false);
  window.show();
  screentest::settle();
  EXPECT_EQ(window.width(), 380);
  const int before = window.height();
  EXPECT_EQ(before, window.root()->contentHeight());

  state->setCodeLine("Asking for a code...");
  // The new height arrives through the event loop, so the test waits for it instead of reading it
  // at once.
  EXPECT_TRUE(statetest::waitUntil([&] { return window.height() > before; }));
  EXPECT_EQ(window.height(), window.root()->contentHeight());
  state->setCodeLine({});
  EXPECT_TRUE(statetest::waitUntil([&] { return window.height() == before; }))
      << before << " " << window.height() << " " << window.root()->contentHeight();
}

TEST(RootView, PastTheScreensHeightTheRowsScrollAndAFocusedRowComesIntoView) {
  struct Case {
    const char* name;
    bool setup;
    Screen screen;
  };
  // Home and setup get the same fifty rows, as both lists must scroll under the same rules.
  for (const Case& c : {Case{"home", false, Screen::home}, Case{"setup", true, Screen::setup}}) {
    SCOPED_TRACE(c.name);
    statetest::StateWorld world;
    world.storeSignIn();
    auto state = world.makeState([&c](ManagerSetup& made) { made.runsAsSetup = c.setup; });
    state->setRelease(screentest::release());
    QList<RowState> rows;
    // Names run from 1980 to 2029, so the ids differ; the empty version leaves the rows without
    // the plug-in.
    for (int i = 0; i < 50; ++i) rows.append(screentest::row(*state, QString::number(1980 + i), "29.0", ""));
    state->setRows(rows);
    state->setScreen(c.screen);
    MainWindow window(*state, false);
    window.show();
    screentest::settle();

    // The available geometry leaves out panels and docks. The upper bound keeps the window inside
    // it, and the lower bound catches a list that collapses instead of using the room.
    const int screenHeight = window.screen()->availableGeometry().height();
    EXPECT_LE(window.height(), screenHeight);
    EXPECT_GT(window.height(), screenHeight / 2) << "the rows keep the room the screen has";
    const QList<QAbstractScrollArea*> scrolls = window.findChildren<QAbstractScrollArea*>();
    ASSERT_EQ(scrolls.size(), 1);
    QScrollBar* bar = scrolls.first()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    // The rows keep their own heights; the bar scrolls them rather than squeezing them.
    auto* content = qobject_cast<QScrollArea*>(scrolls.first())->widget();
    EXPECT_GE(content->height(), content->sizeHint().height());

    // The last row's control, reached from the keyboard, is scrolled into view.
    QWidget* last = nullptr;
    for (QWidget* child : scrolls.first()->viewport()->findChildren<QWidget*>()) {
      // isVisibleTo() ignores clipping by the scroll area, so controls below the visible part
      // still count, while hidden ones drop out. Each match overwrites the one before, which
      // leaves the last.
      if ((child->focusPolicy() & Qt::TabFocus) != 0 && child->isVisibleTo(&window)) last = child;
    }
    ASSERT_NE(last, nullptr);
    last->setFocus(Qt::TabFocusReason);
    screentest::settle();
    EXPECT_GT(bar->value(), 0);
    // mapTo() gives the position after scrolling, so the control must lie wholly inside the
    // viewport, not just touch it.
    const QRect shown(last->mapTo(scrolls.first()->viewport(), QPoint()), last->size());
    EXPECT_TRUE(scrolls.first()->viewport()->rect().contains(shown));
  }
}

TEST(RootView, AShortListIsWholeInTheFirstFrameAndStaysSo) {
  // Rows whose words wrap: a warning about another copy of the plug-in, notes under setup rows.
  struct Case {
    const char* name;
    bool setup;
  };
  // The home case gets a warning about a second copy, the setup case a line and two row notes, so
  // both lists hold words that wrap.
  for (const Case& c : {Case{"home with a warning", false}, Case{"setup with notes", true}}) {
    SCOPED_TRACE(c.name);
    statetest::StateWorld world;
    world.storeSignIn();
    auto state = world.makeState([&c](ManagerSetup& made) { made.runsAsSetup = c.setup; });
    state->setRelease(screentest::release());
    state->setRows({screentest::row(*state, "2024", "28.0", "1.9.0"), screentest::row(*state, "2025", "29.0", "2.0.0"),
                    screentest::row(*state, "2026", "30.0", "")});
    if (c.setup) {
      state->setSetupTicked({state->rows()[2].id()});
      state->setSetupLine(
          QStringLiteral("Not installed in Adobe Illustrator 2026: the download stopped before it was "
                         "whole. Check the connection and try again."));
      state->setRowNote(state->rows()[0].id(), RowNote{QStringLiteral("Installed: Tarnwick 2.1.0 in every folder "
                                                                      "Illustrator loads plug-ins from")});
      state->setRowNote(state->rows()[2].id(), RowNote{QStringLiteral("Download stopped"), true});
    } else {
      const std::string name = state->rows()[1].row.name;
      const std::string plugins = "/Applications/Adobe Illustrator 2025/Plug-ins";
      // The lists run in parallel: place 0 in each describes the first copy, place 1 the second.
      // The name is given twice because both copies belong to the same Illustrator.
      const std::vector<TWExtraCopy> copies =
          TWManagerCore::extraCopiesForIllustrators({name, name}, {plugins + "/Tarnwick", plugins + "/Tarnwick old"},
                                                    {"Tarnwick.aip", "Tarnwick.aip"}, {true, false});
      // Guards the front() below, which is undefined on an empty vector.
      ASSERT_FALSE(copies.empty());
      ExtraCopyWarnings warnings;
      warnings.insert(state->rows()[1].id(), copies.front());
      state->setExtraCopyWarnings(warnings);
    }
    MainWindow window(*state, false);
    window.show();
    // The height it shows at is the one it keeps.
    const QSize shown = window.size();
    EXPECT_EQ(window.height(), window.root()->contentHeight());
    // Below the limit nothing forces the list to scroll, which is what makes the zero scroll range
    // expected below meaningful.
    EXPECT_LT(window.height(), window.heightLimit());
    // The layout settles in a few turns of the event loop, however slow the machine: count turns,
    // not milliseconds (on a loaded machine 30 ms can be a single turn).
    for (int turn = 0; turn < 10; ++turn) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(window.size(), shown) << "the window changed its size once shown";
    const QList<QAbstractScrollArea*> scrolls = window.findChildren<QAbstractScrollArea*>();
    ASSERT_EQ(scrolls.size(), 1);
    EXPECT_EQ(scrolls.first()->verticalScrollBar()->maximum(), 0) << "a short list scrolls";
    const QWidget* viewport = scrolls.first()->viewport();
    // Goes through all descendants, not just the rows, so a wrapped note cut at the edge fails
    // too. Hidden widgets are skipped, as their geometry is not on screen.
    for (const QWidget* row : viewport->findChildren<QWidget*>()) {
      if (!row->isVisibleTo(&window)) continue;
      EXPECT_TRUE(viewport->rect().contains(QRect(row->mapTo(viewport, QPoint()), row->size())))
          << row->metaObject()->className() << " cut by the list's edge";
    }
  }
}

// The note is absent, then present, then absent again as installing starts and ends. refreshNow()
// applies each state change at once, so no event loop is needed.
TEST(RootView, TheCloseWarningShowsWhileClosingIsRefused) {
  statetest::StateWorld world;
  auto state = world.makeState();
  RootView root(*state, false);
  EXPECT_EQ(root.closeNote(), nullptr);
  state->setSetupInstalling(true);
  EXPECT_FALSE(state->closeAllowed());
  root.refreshNow();
  EXPECT_NE(root.closeNote(), nullptr);
  state->setSetupInstalling(false);
  root.refreshNow();
  EXPECT_EQ(root.closeNote(), nullptr);
}

TEST(RootView, TheSupportCardIsMadeWhenFirstShownCopiesTheAddressAndCloseForgetsTheCopy) {
  statetest::StateWorld world;
  auto state = world.makeState();
  RootView root(*state, true);
  root.resize(380, 600);
  // isVisible() is true only when the parents are shown as well, so the root must be shown before
  // the card's visibility is checked.
  root.show();
  root.refreshNow();
  EXPECT_EQ(root.overlay(), nullptr);
  state->setSupportAddressShown(true);
  root.refreshNow();
  ASSERT_NE(root.overlay(), nullptr);
  EXPECT_TRUE(root.overlay()->isVisible());
  // The card covers the whole root, not just the part under the title bar.
  EXPECT_EQ(root.overlay()->geometry(), root.rect());
  EXPECT_FALSE(root.overlay()->address()->text().isEmpty());
  EXPECT_FALSE(root.overlay()->copiedLine()->isVisible());
  // The copy lands in the world's clipboard, where the test can read it.
  root.overlay()->copyButton()->click();
  root.refreshNow();
  EXPECT_TRUE(root.overlay()->copiedLine()->isVisible());
  EXPECT_FALSE(world.clipboard->texts().empty());
  root.overlay()->closeButton()->click();
  root.refreshNow();
  // Closing hides the card but keeps the object: overlay() is still used here after the close.
  // That is why the copied line has to be cleared and is checked on the next showing.
  EXPECT_FALSE(root.overlay()->isVisible());
  state->setSupportAddressShown(true);
  root.refreshNow();
  EXPECT_FALSE(root.overlay()->copiedLine()->isVisible());
}

TEST(RootView, ALanguageChangeRebuildsTheContentAndAScreenChangeOnlyTheScreen) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  RootView root(*state, false);
  // The pointers taken here are compared with later ones to tell a kept widget from a rebuilt one.
  TitleBar* bar = root.titleBar();
  QWidget* screen = root.screenView();
  EXPECT_EQ(root.plan().content, ScreenContent::home);
  EXPECT_EQ(bar->trailing(), TitleTrailing::accountButton);

  // A change that touches neither the language nor the screen: the bar and the screen view must
  // both be the same objects afterwards.
  state->setRowNotes({});
  root.refreshNow();
  EXPECT_EQ(root.titleBar(), bar);
  EXPECT_EQ(root.screenView(), screen);

  state->setScreen(Screen::profile);
  root.refreshNow();
  EXPECT_EQ(root.titleBar(), bar);
  EXPECT_NE(root.screenView(), screen);
  EXPECT_EQ(bar->leading(), TitleLeading::back);
  EXPECT_EQ(root.supportFoot(), nullptr);

  // Raising the tick is enough to force the rebuild; the language itself stays as it was.
  state->setLanguageTick(state->languageTick() + 1);
  root.refreshNow();
  EXPECT_NE(root.titleBar(), bar);
}

TEST(RootView, ColoursFollowTheAppearanceFromTheStartAndOnAChange) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState([](ManagerSetup& made) { made.runsAsSetup = true; });
  state->setRelease(screentest::release());
  state->setRows({screentest::row(*state, "2025", "29.0", "")});
  // Nothing is ticked, so the box is drawn in the plain field colour that the test compares.
  state->setSetupTicked({});
  ASSERT_EQ(state->screen(), Screen::setup);
  RootView root(*state, true);
  // The row's box as drawn, inside its edge.
  auto box = [&] {
    // grab() draws the widget without showing the root. The sample point is a share of the image,
    // so it holds at any pixel density: a 16 by 16 image is read at 12, 12.
    const QImage image = root.findChild<QCheckBox*>()->grab().toImage();
    return QColor(image.pixel(image.width() * 3 / 4, image.height() * 3 / 4));
  };
  EXPECT_EQ(box(), Palette::c(Palette::darkTheme.field));
  // No refreshNow() follows: setDark() alone must recolour the widgets that are already there.
  root.setDark(false);
  EXPECT_EQ(box(), Palette::c(Palette::light.field));
}

// Sends the key straight to the window's focus widget, or to the window when there is none, so it
// does not depend on the desktop making the window active.
void pressTab(QWidget& window, Qt::Key key = Qt::Key_Tab) {
  QKeyEvent tab(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &tab);
}

TEST(RootView, ANewScreenStartsOnItsFirstControl) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  state->setRelease(screentest::release());
  state->setRows({screentest::row(*state, "2025", "29.0", "")});
  // Starts on sign-in although a sign-in is stored, so that going home is a real change of screen
  // with the window already open.
  state->setScreen(Screen::signIn);
  MainWindow window(*state, false);
  window.show();
  screentest::settle();
  // Signed in: the home screen replaces the sign-in screen.
  state->setScreen(Screen::home);
  window.root()->refreshNow();
  // Stops the test here, since the checks below dereference the focus widget.
  ASSERT_NE(window.focusWidget(), nullptr);
  // The row's "Install": the home screen holds no control above it.
  EXPECT_TRUE(window.root()->screenView()->isAncestorOf(window.focusWidget()));
  EXPECT_EQ(window.focusWidget()->objectName(), QStringLiteral("row.primary"))
      << window.focusWidget()->accessibleName().toStdString();
}

TEST(RootView, TheSupportCardHoldsTheFocusAndGivesItBack) {
  statetest::StateWorld world;
  world.storeSignIn();
  auto state = world.makeState();
  MainWindow window(*state, false);
  window.show();
  screentest::settle();
  auto* support = window.findChild<QWidget*>(QStringLiteral("foot.support"));
  ASSERT_NE(support, nullptr);
  // The focus starts on a known control outside the card, the one it must return to after the
  // close.
  support->setFocus();

  state->setSupportAddressShown(true);
  window.root()->refreshNow();
  SupportAddressOverlay* card = window.root()->overlay();
  EXPECT_EQ(window.focusWidget(), card->copyButton());
  QList<QWidget*> visited;
  // Presses 0 to 2 go forward and 3 to 5 go back, so the focus is tried at both ends of the card's
  // tab order.
  for (int press = 0; press < 6; ++press) {
    pressTab(window, press < 3 ? Qt::Key_Tab : Qt::Key_Backtab);
    visited.append(window.focusWidget());
  }
  for (QWidget* stop : visited) EXPECT_TRUE(card->isAncestorOf(stop)) << stop->metaObject()->className();
  // Without this, a focus stuck on the copy button would pass the loop above.
  EXPECT_TRUE(visited.contains(card->closeButton()));

  card->closeButton()->click();
  window.root()->refreshNow();
  EXPECT_EQ(window.focusWidget(), support);
}

TEST(RootView, TheTitleBandKeepsItsContentAsFarFromEitherEdge) {
  statetest::StateWorld world;
  auto state = world.makeState();
  ASSERT_EQ(state->screen(), Screen::signIn);
  RootView root(*state, false);
  root.resize(380, root.contentHeight());
  root.show();
  screentest::settle();
  // The logo sits as far from the leading edge as the language button's globe from the trailing one.
  const QWidget* logo = root.titleBar()->leadingView()->findChild<BrandLogo*>();
  const QWidget* language = root.titleBar()->trailingView();
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(language, nullptr);
  const int leading = logo->mapTo(&root, QPoint(0, 0)).x();
  // The distance from the button's right edge to the root's, plus the empty margin beside the
  // globe inside the button. With a right edge at 372, a button 30 wide and a globe of 16, that is
  // 8 + 7 = 15.
  const double trailing =
      380 - language->mapTo(&root, QPoint(language->width(), 0)).x() + (language->width() - Symbols::side(15)) / 2;
  // The logo's position is a whole pixel while the trailing side may hold a fraction, so a small
  // difference is allowed.
  EXPECT_NEAR(leading, trailing, 1.5);
}

}  // namespace
