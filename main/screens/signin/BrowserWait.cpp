/*
 * Builds the panel shown while a browser sign-in or an account switch is under way, and keeps it
 * in step with ManagerState. The constructor lays out the fixed parts once and leaves four empty
 * slots; refresh() then reads the state and fills, replaces or clears what the slots hold, so it
 * can run any number of times. Clicks go straight to ManagerState, and their effect shows here at
 * a later refresh(). The wording and the width rule are static functions that take plain values.
 */
#include "main/screens/signin/BrowserWait.h"

#include <QHBoxLayout>
#include <QPainter>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Announce.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/layout/Spinner.h"
#include "main/design/notes/NotePlate.h"
#include "main/design/notes/Titles.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

namespace {

// The 44 × 44 tile with a spinner on it.
class SpinnerTile : public QWidget {
 public:
  SpinnerTile() {
    setFixedSize(44, 44);
    // Centred by hand: 12 + 20 + 12 fills the 44-point side, so tile size, spinner size and offset
    // have to change together.
    auto* spinner = new Spinner(20, this);
    spinner->setGeometry(12, 12, 20, 20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(tile, Palette::c(paletteOf(this).tile));
  }
};

// The click handler holds a reference to the state, which must therefore outlive the row. The link
// is its own connection context, so the connection ends with the link.
QWidget* codeLinkRow(ManagerState& state) {
  auto* row = new QWidget;
  QHBoxLayout* layout = rowOn(row, {}, 14);
  LinkWords* useCode = link(qs(L("Use a code")), 13);
  QObject::connect(useCode, &LinkWords::clicked, useCode, [&state] { state.useCode(); });
  layout->addWidget(useCode);
  return row;
}

}  // namespace

// The order of the tests is the priority. A switch whose browser did open gets the same line as a
// plain sign-in; the switch wording appears only when the browser did not open.
QString BrowserWait::waitingLine(bool finishing, bool opened, bool switching, const QString& browser) {
  if (finishing) return qs(L("Finishing sign-in..."));
  if (opened)
    return qs(
        L("Opened the sign-in page in {browser}. Finish signing in there.", {{"browser", browser.toStdString()}}));
  if (switching) return qs(TWManagerCore::accountPageNoteOpened(false).line);
  return qs(L("The browser did not open. Copy the link into any browser, or sign in with a code."));
}

bool BrowserWait::codeLinksFit(double cancelWidth, const QList<double>& linkWidths) {
  double links = 0;
  // Each link but the first brings its gap along: widths 60 and 50 count as 124, an empty list as
  // 0.
  for (qsizetype i = 0; i < linkWidths.size(); ++i) links += linkWidths[i] + (i > 0 ? 14 : 0);
  // The 40 is the content's two side margins of 20, the 16 two gaps of 8 in the button row. A
  // cancel label of 40 and one link of 70 need 40 + 32 + 16 + 70 = 158.
  return Brand::windowWidth - 40 >= cancelWidth + 32 + 16 + links;
}

bool BrowserWait::codeLinksFit(const QString& cancel, const QStringList& links) {
  QList<double> widths;
  // Measured at size 13, the size the cancel button and the links are made with; change them
  // together.
  for (const QString& text : links) widths.append(Brand::textWidth(text, 13));
  return codeLinksFit(Brand::textWidth(cancel, 13), widths);
}

BrowserWait::BrowserWait(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this);
  column->addWidget(new BackTitle(qs(L("Continue in your browser")), [this] { this->state().stopBrowserSignIn(); }));
  auto* content = new QWidget;
  QVBoxLayout* inner = columnOn(content, pad(20, 0, 20, 16));
  column->addWidget(content);

  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  // What is happening is read as it appears and each time it changes, wherever the focus is.
  card_ = card;
  makeOneElement(card_);
  readAs(card_, ReadAs::notification);
  QHBoxLayout* cardRow = rowOn(card, pad(14, 14, 14, 14), 12);
  cardRow->addWidget(new SpinnerTile, 0, Qt::AlignVCenter);
  line_ = wrapped({}, 13, true, &Palette::ink);
  cardRow->addWidget(line_, 1, Qt::AlignVCenter);
  inner->addWidget(padded(card, pad(0, 12, 0, 0)));

  problem_ = new Slot(pad(0, 10, 0, 0));
  inner->addWidget(problem_);
  links_ = new Slot(pad(0, 12, 0, 0));
  inner->addWidget(links_);

  auto* buttons = new QWidget;
  QHBoxLayout* buttonRow = rowOn(buttons, pad(0, 16, 0, 0), 8);
  const QString cancelText = qs(L("Cancel"));
  auto* cancel = new TWButton(ButtonWords(cancelText, 13, false, std::nullopt, false, false, 16),
                              TWButtonStyle(ButtonLook::secondary, 32));
  connect(cancel, &TWButton::clicked, this, [this] { this->state().stopBrowserSignIn(); });
  buttonRow->addWidget(cancel);
  buttonRow->addStretch(1);
  beside_ = new Slot;
  buttonRow->addWidget(beside_);
  inner->addWidget(buttons);
  under_ = new Slot(pad(0, 12, 0, 0));
  inner->addWidget(under_);
  // Runs last because it uses the line, the card and the slots made above. The widget is not
  // visible yet, so the first text is set without an announcement.
  refresh();
}

QWidget* BrowserWait::problemPlate() const { return problem_->child(); }
QWidget* BrowserWait::linkRow() const { return links_->child(); }
QWidget* BrowserWait::codeBeside() const { return beside_->child(); }
QWidget* BrowserWait::codeUnder() const { return under_->child(); }

void BrowserWait::refresh() {
  ManagerState& s = state();
  const QString line = waitingLine(s.browserFinishing(), s.browserOpened(), s.switching(), s.browserName());
  // The card's accessible name doubles as the record of the last line shown, so an unchanged line
  // is neither set nor announced again.
  if (line != card_->accessibleName()) {
    line_->setText(line);
    card_->setAccessibleName(line);
    if (isVisible()) announce(this, line);
  }

  const QString& problem = s.signInLine();
  if (problem.isEmpty()) {
    problem_->clear();
  } else if (auto* plate = problem_->get<NotePlate>(); !plate) {
    problem_->put(new NotePlate(problem, NoteTone::bad, false));
  } else if (problem != problemShown_) {
    plate->set(problem, NoteTone::bad, false);
  }
  problemShown_ = problem;

  if (s.browserFinishing()) {
    links_->clear();
    // Forgets which form of the row was shown, so the next one is built from the flag as it then
    // stands.
    openedShown_.reset();
  } else if (!links_->child() || openedShown_ != s.browserOpened()) {
    // Reached only when the slot is empty or the opened flag has changed, since that flag decides
    // whether "Open again" is in the row. Other refreshes keep the row, and with it the keyboard
    // focus on a link.
    auto* row = new QWidget;
    QHBoxLayout* layout = rowOn(row, {}, 14);
    if (s.browserOpened()) {
      LinkWords* again = link(qs(L("Open again")), 13);
      connect(again, &LinkWords::clicked, this, [this] { this->state().openBrowserAgain(); });
      layout->addWidget(again);
    }
    LinkWords* copy = link(qs(L("Copy link")), 13);
    connect(copy, &LinkWords::clicked, this, [this] { this->state().copyBrowserLink(); });
    layout->addWidget(copy);
    layout->addStretch(1);
    links_->put(row);
    openedShown_ = s.browserOpened();
  }

  // At most one of the two conditions below can hold, and during a switch neither does.
  const bool fits = codeLinksFit(qs(L("Cancel")), {qs(L("Use a code"))});
  beside_->ensure<QWidget>(!s.switching() && fits, [&] { return codeLinkRow(s); });
  under_->ensure<QWidget>(!s.switching() && !fits, [&] { return codeLinkRow(s); });
}
