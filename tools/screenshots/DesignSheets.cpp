// Sheets of texts and controls.
#include <QHBoxLayout>
#include <QLabel>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/layout/Layouts.h"
#include "main/design/layout/Spinner.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/PrettyWrap.h"
#include "main/design/text/Wrapped.h"
#include "tools/screenshots/Sheet.h"
#include "tools/screenshots/Sheets.h"

namespace {

// Reads the text in the language set last, so textSheet sets the language before its first call
// here.
QString looked(const char* key) { return QString::fromStdString(TWManagerCore::text(key)); }

// Lines widgets up from left to right in a holder without margins, for one place in the sheet's
// column. Adding a widget to the layout makes the holder its parent, so callers pass newly made
// widgets and don't delete them. The stretch at the end takes the spare width and keeps the
// widgets to the left.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 8) {
  auto* holder = new QWidget;
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  for (QWidget* w : widgets) layout->addWidget(w);
  layout->addStretch(1);
  return holder;
}

bool textSheet(const char* language, bool dark, const QString& path) {
  TWManagerCore::setLanguageFromPreferred({language});
  // Lives on the stack and owns the widgets added to it, so they are all freed once the picture is
  // written.
  Sheet sheet(dark);
  sheet.add("OneLine 18 bold", new OneLine(looked("Sign in to Tarnwick"), {18, true, false, &Palette::ink, 1}));
  // Names of applications are passed as they are, without looked, so they read the same in each
  // language. The sheet is 380 wide with margins of 12, which leaves 356 for a line.
  sheet.add("OneLine fit 1, too narrow: cut", new OneLine("Adobe Illustrator 2026 (Beta) with a very long name indeed",
                                                          {13, true, false, &Palette::ink, 1}));
  sheet.add("OneLine fit 0.85: shrinks first",
            new OneLine("Adobe Illustrator 2026 (Beta) with a long name", {13, true, false, &Palette::ink, 0.85}));
  sheet.add("OneLine mono 11", new OneLine("TW-INSTALL-SIG", {11, false, true, &Palette::secondary, 1}));
  // The English sentence is itself the key that looked passes on, so changing a word here asks for
  // a different text. Neighbouring literals join into one key: the space after "Find" has to stay.
  const char* wrapped[] = {
      "We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find "
      "again.",
      "Tarnwick stops working in Illustrator on this computer until you sign in again.",
      "It is moved to the backup folder, not deleted. Install puts it back any time.",
      "Starts Illustrator if it is closed and opens the Tarnwick panel.",
      "In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.",
  };
  for (const char* key : wrapped) {
    sheet.add("Wrapped 12 (balanced)", new Wrapped(looked(key), {12, false, &Palette::ink, 0}));
  }
  sheet.add("Wrapped 13 bold, secondary", new Wrapped(looked("The sign-in did not match. Please sign in again."),
                                                      {13, true, &Palette::secondary, 0}));
  // Prints the size that Brand::fitted returns rather than drawing the words at it, so the
  // languages can be compared by number. 356 is the sheet's default width less both margins: 380 -
  // 12 - 12.
  sheet.add("Fitted button words (size for 356)",
            new OneLine(QString("fitted: %1 pt").arg(Brand::fitted(looked("Sign in to Tarnwick"), 356, 14, true)),
                        {11, false, false, &Palette::secondary, 1}));
  return sheet.save(path);
}

bool controlSheet(bool dark, const QString& path) {
  Sheet sheet(dark);
  const auto looks = {ButtonLook::primary, ButtonLook::secondary, ButtonLook::ghost, ButtonLook::dark};
  for (const ButtonLook look : looks) {
    // A still picture has no pointer to press a button, so the disabled and pressed forms are set
    // by hand. Both need a variable because the calls can't be made inside the list given to row.
    auto* off = new TWButton({"Disabled"}, {look});
    off->setEnabled(false);
    auto* down = new TWButton({"Pressed"}, {look});
    down->setDown(true);
    // The number in the caption is the enumerator's value, so it changes if the values of
    // ButtonLook do.
    sheet.add(QStringLiteral("look %1: rest, pressed, disabled").arg(int(look)),
              row({new TWButton({"Install", 13, true}, {look}), down, off}));
  }
  sheet.add("danger, symbols, height 26",
            row({new TWButton({"Remove"}, {ButtonLook::secondary, 32, true}),
                 new TWButton({"Try again", 12, true, "arrow.clockwise"}, {ButtonLook::primary, 26}),
                 new TWButton({"Next", 12, false, "chevron.right", true}, {ButtonLook::secondary, 26})}));
  sheet.add("wide",
            new TWButton({"Install in all", 13, true, "arrow.down.circle", false, true}, {ButtonLook::primary}));
  sheet.add("ghost with link words", row({new TWButton({"Copy", 12, true, "doc.on.doc", false, false, 8},
                                                       {ButtonLook::ghost, 28, false, Tint(&Palette::link)}),
                                          new LinkWords("Copy details"), new LinkWords("Contact support")}));
  auto* disabledIcon = new IconButton("trash", {13, &Palette::error, 32}, "Remove");
  disabledIcon->setEnabled(false);
  RoundMenuButton::Look globe;
  globe.symbol = "globe";
  globe.label = "Language";
  // The menu is not opened here, so its entries can be an empty list.
  sheet.add("icon buttons: back, avatar, disabled keeps colour, menu",
            row({new IconButton("chevron.left", {14, &Palette::ink, 32}, "Back"),
                 new IconButton("person", {12, &Palette::accent, 32, true}, "Account"), disabledIcon,
                 new RoundMenuButton(globe, [] { return QList<MenuEntry>{}; })}));
  auto* glyphRow = new QWidget;
  auto* flow = new QHBoxLayout(glyphRow);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setSpacing(4);
  // The symbols are split at index 15 without gap or overlap: with 20 names this row takes 0 to 14
  // and the second 15 to 19. A symbol added to the list therefore shows up without a change here.
  // The list from mid is a copy that the loop keeps alive.
  for (const QString& name : Symbols::names().mid(0, 15)) flow->addWidget(new Glyph(name, 13, &Palette::ink, 18));
  flow->addStretch(1);
  auto* glyphRow2 = new QWidget;
  auto* flow2 = new QHBoxLayout(glyphRow2);
  flow2->setContentsMargins(0, 0, 0, 0);
  flow2->setSpacing(4);
  for (const QString& name : Symbols::names().mid(15)) flow2->addWidget(new Glyph(name, 13, &Palette::accent, 18));
  flow2->addStretch(1);
  sheet.add("every symbol", glyphRow);
  // Added without a caption, so it reads as the continuation of the row above.
  sheet.add(glyphRow2);
  sheet.add("spinners 12, 14, 16", row({new Spinner(12), new Spinner(14), new Spinner(16)}));
  sheet.add("divider", new Divider1);
  auto* card = new Card;
  auto* cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(12, 12, 14, 12);
  auto* sideHolder = new QWidget;
  SideOrUnderRule rule;
  rule.spacing = 12;
  rule.underSpacing = 4;
  // The choice depends on the first number alone: a room of 119 gives true, 120 gives false. The
  // rule is filled in completely before the layout is made from it.
  rule.under = [](double room, double) { return room < 120; };
  auto* side = new SideOrUnderLayout(rule, sideHolder);
  side->addWidget(new Wrapped("The download did not finish", {13, true, &Palette::ink, 0}));
  side->addWidget(new LinkWords("Details"));
  cardLayout->addWidget(sideHolder);
  cardLayout->addWidget(
      new Wrapped("Check the internet connection and try again.", {12, false, &Palette::secondary, 0}));
  sheet.add("card with side-or-under", card);
  return sheet.save(path);
}

}  // namespace

// Pairs each sheet's name with the function that draws it. A maker receives just the appearance
// and the path, so the text sheets wrap textSheet in a lambda that fixes the language, while
// controlSheet already fits. It stays outside the unnamed namespace because Sheets.cpp declares it
// and links to it.
QList<SheetMaker> designSheets() {
  return {
      {"text-en", [](bool dark, const QString& path) { return textSheet("en", dark, path); }},
      {"text-de", [](bool dark, const QString& path) { return textSheet("de", dark, path); }},
      {"text-ja", [](bool dark, const QString& path) { return textSheet("ja", dark, path); }},
      {"controls", controlSheet},
  };
}
