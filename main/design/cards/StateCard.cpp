/*
 * Builds the card once, in the constructor, either as a banner of stacked widgets or as the row
 * form, where one control holds all the words. In both forms a click on the toggle leads to
 * toggle(), which flips open_, lets refresh() bring the widgets in line with it, then announces
 * the result. The details block exists only while the card is open. The row form's control
 * measures the same rich text that its labels show, so the height it asks for and the arrangement
 * it picks agree.
 */
#include "main/design/cards/StateCard.h"

#include <QAbstractButton>
#include <QAccessible>

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/brand/FontFamilies.h"
#include "main/design/brand/Symbols.h"
#include "main/design/cards/CardParts.h"
#include "main/design/cards/CardText.h"
#include "main/design/controls/Announce.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/layout/Layouts.h"
#include "main/design/text/BreakCharacters.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/PrettyWrap.h"
#include "main/design/text/Wrapped.h"
#include "main/state/ManagerState.h"

namespace {

// The labels take no text interaction, so this address is never followed. It makes the words an
// anchor, which is how linkIn finds them.
const QString kDetailsLink = QStringLiteral("tarnwick-ui://details");

// Gives the palette field, not a colour, so no palette is needed here. info leaves the switch for
// the last return, which also covers a value outside the enum.
std::uint32_t Palette::*iconColour(StateCardModel::Tone tone) {
  switch (tone) {
    case StateCardModel::Tone::error: return &Palette::critDot;
    case StateCardModel::Tone::warn: return &Palette::warnDot;
    case StateCardModel::Tone::info: break;
  }
  return &Palette::infoDot;
}

// The text is escaped, so "A & B" or a "<" shows as written. All three values go in with one arg
// call, which leaves a "%1" inside the text alone.
QString span(const QString& text, std::uint32_t colour, bool bold) {
  return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
      .arg(Palette::c(colour).name(), bold ? QStringLiteral("font-weight:600;") : QString(), text.toHtmlEscaped());
}

// The row form's text in up to three arrangements: one line, title and rest on a line each, or
// both wrapping. The whole text is one control, the "Details" button: one Tab stop that Return
// and Space press, read as a button that says whether the details are open; a click on the
// "Details" words presses it too. Its ring goes round those words, outside them.
class RowErrorText : public QAbstractButton {
 public:
  // Between the title's line and the rest's: room for the ring round "Details" under the title.
  static constexpr int kLineGap = 6;

  // Keeps a reference to the model, not a copy: it has to stay valid for as long as this control
  // measures or lays out. buildRowForm passes the card's own member.
  RowErrorText(const StateCardModel& model, std::function<void()> flip) : model_(model) {
    // The labels only draw. Mouse events pass through them to the button, where hitButton decides
    // whether a press counts.
    for (QLabel** label : {&whole_, &title_, &rest_}) {
      *label = new QLabel(this);
      (*label)->setTextFormat(Qt::RichText);
      (*label)->setFont(Brand::font(12));
      (*label)->setOpenExternalLinks(false);
      (*label)->setTextInteractionFlags(Qt::NoTextInteraction);
      (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    whole_->setObjectName(QStringLiteral("card.rowText"));
    rest_->setObjectName(QStringLiteral("card.rowRest"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Only a model with details makes this a control to press. Otherwise flip is dropped, the
    // focus passes it by and it reads as plain text.
    if (model_.hasDetails()) {
      setObjectName(QStringLiteral("card.toggle"));
      setFocusPolicy(Qt::TabFocus);
      setCursor(Qt::PointingHandCursor);
      setText(lookedUp("Details"));
      setAccessibleName(text());
      makeOneElement(this);
      setExpanded(this, false);
      connect(this, &QAbstractButton::clicked, this, [run = std::move(flip)] { run(); });
    } else {
      setFocusPolicy(Qt::NoFocus);
      readAs(this, ReadAs::text);
    }
  }

  // The chevron is part of the text, so a new open state means new rich text and a fresh layout at
  // the present width.
  void setOpen(bool open) {
    open_ = open;
    if (model_.hasDetails()) setExpanded(this, open_);
    relayout(width());
  }

  bool hasHeightForWidth() const override { return true; }
  // Asks arrangementAt just as relayout does, so the height reserved fits what is then laid out.
  // With a line height of 15, one line takes 15 and two take 2 * 15 + 6 = 36.
  int heightForWidth(int width) const override {
    switch (arrangementAt(width)) {
      case 1: return lineHeight();
      case 2: return 2 * lineHeight() + kLineGap;
      default: return heightOf(html(true, false), width) + kLineGap + heightOf(html(false, true), width);
    }
  }
  QSize sizeHint() const override { return {static_cast<int>(widthOf(html(true, true))), lineHeight()}; }
  // A minimum width of 0 lets the row get narrower than the text; the two-line and wrapping
  // arrangements depend on that.
  QSize minimumSizeHint() const override { return {0, lineHeight()}; }

 protected:
  void resizeEvent(QResizeEvent*) override { relayout(width()); }
  void showEvent(QShowEvent*) override { relayout(width()); }
  // QAbstractButton leaves painting to its subclasses. Here the child labels draw everything, so
  // there is nothing to add.
  void paintEvent(QPaintEvent*) override {}
  void focusInEvent(QFocusEvent* event) override {
    QAbstractButton::focusInEvent(event);
    showOuterRing(this, link_.toAlignedRect());
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!pressOnReturn(this, event)) QAbstractButton::keyPressEvent(event);
  }
  // A press outside the link is ignored, though the control spans the row. The link's box grows by
  // 4 at each side and 1 above and below: one from x 100 to 150 takes presses from 96 to 154.
  bool hitButton(const QPoint& position) const override { return link_.adjusted(-4, -1, 4, 1).contains(position); }

 private:
  QString html(bool title, bool rest) const {
    return StateCard::errorWords(model_, title, rest, open_, paletteOf(this));
  }
  // Font and margin must match the labels, or the measured widths would pick the wrong
  // arrangement. A QTextDocument has a margin of its own unless it is set to 0.
  static void prepare(QTextDocument& document, const QString& html) {
    document.setDefaultFont(Brand::font(12));
    document.setDocumentMargin(0);
    document.setHtml(html);
  }
  static double widthOf(const QString& html) {
    QTextDocument document;
    prepare(document, html);
    return document.idealWidth();
  }
  static int heightOf(const QString& html, int width) {
    QTextDocument document;
    prepare(document, html);
    document.setTextWidth(width);
    // Rounded up so that a part of a point is not cut off: 14.2 becomes 15.
    return static_cast<int>(std::ceil(document.size().height()));
  }
  // Where the "Details" words and their chevron lie in a label showing `html`; empty without.
  static QRectF linkIn(const QLabel& label, const QString& html, bool wrap) {
    // QLabel does not tell where its words lie, so the same text is laid out again here under the
    // same width rule.
    QTextDocument document;
    prepare(document, html);
    if (wrap) document.setTextWidth(label.width());
    document.size();  // lays the text out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.isValid() || !piece.charFormat().isAnchor()) continue;
        const QTextLayout* layout = block.layout();
        // A fragment's position counts from the start of the document, but the layout's lines
        // count from the start of their block.
        const int from = piece.position() - block.position();
        const QTextLine line = layout->lineForTextPosition(from);
        if (!line.isValid()) continue;
        // The words and the chevron after them, where the chevron stays on their line.
        const int end = block.length() - 1;
        // A block's length includes its closing separator: 40 characters give a length of 41 and
        // an end of 40, just after the chevron. If that end falls on another line, the box stops
        // at the link's own words.
        const bool chevronBeside = layout->lineForTextPosition(end).lineNumber() == line.lineNumber();
        const double left = line.cursorToX(from);
        const double right = line.cursorToX(chevronBeside ? end : from + piece.length());
        // The block's place in the document plus the line's place in the block; adding the label's
        // corner turns it into this control's coordinates.
        const QPointF at = layout->position() + QPointF(left, line.y());
        return QRectF(label.x() + at.x(), label.y() + at.y(), right - left, line.height());
      }
    }
    return {};
  }
  int lineHeight() const { return heightOf(QStringLiteral("X"), 1000); }
  // Takes the first arrangement that fits. With a whole text of 300, a title of 120 and a rest of
  // 180, a width of 320 gives 1, 200 gives 2, and 150 gives 3 because the rest no longer fits.
  int arrangementAt(int width) const {
    if (widthOf(html(true, true)) <= width) return 1;
    if (widthOf(html(true, false)) <= width && widthOf(html(false, true)) <= width) return 2;
    return 3;
  }
  // Colours are written into the rich text, so the text is built anew on each call along with the
  // geometry. link_ is worked out last, as linkIn reads the label's position and, when wrapping,
  // its width.
  void relayout(int width) {
    const int arrangement = arrangementAt(width);
    whole_->setVisible(arrangement == 1);
    title_->setVisible(arrangement != 1);
    rest_->setVisible(arrangement != 1);
    if (arrangement == 1) {
      whole_->setWordWrap(false);
      whole_->setText(html(true, true));
      whole_->setGeometry(0, 0, width, lineHeight());
      link_ = model_.hasDetails() ? linkIn(*whole_, whole_->text(), false) : QRectF();
      followLink();
      return;
    }
    // Both labels wrap as soon as either text is too wide. The one that still fits simply stays on
    // one line.
    const bool wrap = arrangement == 3;
    title_->setWordWrap(wrap);
    rest_->setWordWrap(wrap);
    title_->setText(html(true, false));
    rest_->setText(html(false, true));
    const int titleHeight = wrap ? heightOf(html(true, false), width) : lineHeight();
    title_->setGeometry(0, 0, width, titleHeight);
    rest_->setGeometry(0, titleHeight + kLineGap, width, wrap ? heightOf(html(false, true), width) : lineHeight());
    link_ = model_.hasDetails() ? linkIn(*rest_, rest_->text(), wrap) : QRectF();
    followLink();
  }
  // The ring moves with the words when they move to another line.
  void followLink() {
    // Without the focus test, a resize or a first show would put a ring round a control the
    // keyboard is not on.
    if (hasFocus()) showOuterRing(this, link_.toAlignedRect());
  }

  const StateCardModel& model_;
  bool open_ = false;
  // In this control's coordinates and renewed by relayout. The focus ring and hitButton both read
  // it.
  QRectF link_;
  QLabel* whole_;
  QLabel* title_;
  QLabel* rest_;
};

}  // namespace

// The failure's advice counts only when there are no details and it differs from the line. The
// list can be empty while hasDetails() is true: a failure whose advice repeats the line still has
// its failure row to show.
QStringList StateCardModel::detailLines() const {
  if (!details.isEmpty()) return details;
  if (error && !error->action.isEmpty() && error->action != line) return {error->action};
  return {};
}

QString StateCard::errorWords(const StateCardModel& model, bool title, bool rest, bool open, const Palette& p) {
  QString out;
  // Tells whether anything stands before the link. If the rest is asked for alone and the line is
  // empty, the link starts at the left edge without the three spaces.
  bool before = false;
  if (title) {
    out += span(heldBreaks(CardText::titleWithStop(model.title, model.line)), p.ink, true);
    before = true;
  }
  if (rest && !model.line.isEmpty()) {
    const QString line = heldBreaks(CardText::shapeRowLine(model.line, model.hasDetails()));
    // The space parts the line from a title in the same text. When the rest has a label of its
    // own, it must start flush left.
    out += span((title ? QStringLiteral(" ") : QString()) + line, p.secondary, false);
    before = true;
  }
  if (rest && model.hasDetails()) {
    if (before) out += span(QString(3, kNoBreakSpace), p.secondary, false);
    QString details = lookedUp("Details");
    // A translation of several words must not break across lines, because linkIn returns a box on
    // a single line.
    details.replace(QLatin1Char(' '), kNoBreakSpace);
    out += QStringLiteral("<a href=\"%1\" style=\"color:%2;text-decoration:none\">%3</a>")
               .arg(kDetailsLink, Palette::c(p.secondary).name(), details.toHtmlEscaped());
    const char32_t chevron = *Symbols::glyph(open ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
    // A no-break space, so the chevron does not wrap away from the words it belongs to.
    out += span(QString(kNoBreakSpace), p.secondary, false);
    out += QStringLiteral("<span style=\"font-family:'%1';font-size:%2px;color:%3\">%4</span>")
               .arg(QString::fromLatin1(FontFamilies::kSymbols))
               .arg(static_cast<int>(Symbols::side(9)))
               .arg(Palette::c(p.secondary).name(), QString::fromUcs4(&chevron, 1));
  }
  return out;
}

StateCard::StateCard(ManagerState& state, StateCardModel model, std::function<void()> primaryAction,
                     std::function<void()> secondaryAction, bool inRow, RowErrorLayout rowLayout, QWidget* parent)
    : QWidget(parent),
      state_(state),
      model_(std::move(model)),
      primaryAction_(std::move(primaryAction)),
      secondaryAction_(std::move(secondaryAction)),
      inRow_(inRow),
      rowLayout_(rowLayout) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // The other in-row layouts, card and block, are built as banners too; they differ only in that
  // paintEvent draws no card behind them.
  if (rowForm()) {
    buildRowForm();
  } else {
    buildBanner();
  }
  // A reader speaks a notification that appears wherever the focus is (an alert only while it
  // holds the focus): the title, then the line.
  readAs(this, ReadAs::notification);
  setAccessibleName(model_.title);
  setAccessibleDescription(model_.line);
  // Has to come after the form is built, since it searches the children that exist at that moment.
  describeButtons();
}

// Gives each button below the card, at any depth, the same description, so "Details" is heard
// together with what it concerns. It can run again, and refresh() does so for buttons made later.
void StateCard::describeButtons() {
  const QString about = model_.about.isEmpty() ? model_.title : model_.about;
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) button->setAccessibleDescription(about);
}

void StateCard::buildBanner() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 12, 14, 12);
  row->setSpacing(8);
  auto* symbol = new Glyph(model_.symbol, 13, iconColour(model_.tone), 18);
  symbol->setFixedSize(18, 16);
  row->addWidget(symbol, 0, Qt::AlignTop);
  column_ = new QVBoxLayout;
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(4);
  row->addLayout(column_, 1);

  // The "Details" toggle follows the card's last words: beside them, or under them when that
  // would leave them a short last line.
  auto* title = new Wrapped(model_.title, {13, true, &Palette::ink, 0});
  Wrapped* line = model_.line.isEmpty() ? nullptr : new Wrapped(model_.line, {12, false, &Palette::secondary, 0});
  if (line) column_->addWidget(title);
  // The widget the toggle keeps company with: the line, or the title when there is no line. With a
  // line, the title has already gone into the column by itself.
  Wrapped* last = line ? line : title;
  if (model_.hasDetails()) {
    auto* lastLine = new QWidget;
    SideOrUnderRule rule;
    rule.spacing = 12;
    // Under the line, the toggle's focus ring (outside it) keeps clear of the line's descenders.
    rule.underSpacing = OuterRing::kReach + 3;
    // Size and weight repeat what the Wrapped above was given, 12 regular for the line or 13 bold
    // for the title, because the rule below measures the same text.
    const double size = line ? 12 : 13;
    const bool bold = line == nullptr;
    // The toggle goes under only when that cures the short last line. If the text ends short in
    // the room beside the toggle but not at full width, it moves down; if it ends short at both,
    // it stays beside.
    rule.under = [text = last->text(), size, bold](double room, double full) {
      PrettyWrap& wrap = PrettyWrap::shared();
      return wrap.shortTail(text, size, bold, wrap.width(text, size, bold, room)) &&
             !wrap.shortTail(text, size, bold, wrap.width(text, size, bold, full));
    };
    auto* layout = new SideOrUnderLayout(rule, lastLine);
    auto* toggle = new DetailsToggle;
    connect(toggle, &QAbstractButton::clicked, this, &StateCard::toggle);
    toggle_ = toggle;
    layout->addWidget(last);
    layout->addWidget(toggle);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    lastLine->setSizePolicy(policy);
    column_->addWidget(lastLine);
  } else {
    column_->addWidget(last);
  }
  if (!model_.primary.isEmpty() || !model_.secondary.isEmpty()) {
    column_->addSpacing(6);
    column_->addWidget(new CardButtons(model_.primary, model_.primarySymbol, model_.secondary, true, 32, primaryAction_,
                                       secondaryAction_));
  }
}

// Only the symbol and the run of words are shown; the model's button texts and the two actions
// play no part in this form.
void StateCard::buildRowForm() {
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  auto* line = new QHBoxLayout;
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(5);
  auto* symbol = new Glyph(model_.symbol, 12, iconColour(model_.tone));
  symbol->setAccessibleName(QString());
  line->addWidget(symbol, 0, Qt::AlignTop);
  auto* words = new RowErrorText(model_, [this] { toggle(); });
  toggle_ = words;
  line->addWidget(words, 1);
  column_->addLayout(line);
}

// Made anew for each opening and returned without a parent; adding it to column_ gives it one. The
// gap above it is 6 in the row form, whose column has no spacing, and 4 + 4 = 8 in a banner.
QWidget* StateCard::makeDetails() {
  auto* block = new QWidget;
  block->setObjectName(QStringLiteral("card.details"));
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, rowForm() ? 6 : 4, 0, 0);
  column->setSpacing(4);
  for (const QString& line : model_.detailLines())
    column->addWidget(new Wrapped(CardText::shapeDetailLine(line), {12, false, &Palette::ink, 0}));
  if (model_.error) column->addWidget(new FailureRow(state_, *model_.error));
  return block;
}

void StateCard::toggle() {
  // toggle() is public, so it can be called on a card that has no details. Such a card must stay
  // closed.
  if (!model_.hasDetails()) return;
  open_ = !open_;
  refresh();
  // A reader does not speak the open state changing: it hears what opened, or that it closed.
  if (!open_) {
    announce(this, lookedUp("Details hidden."));
    return;
  }
  // The same lines makeDetails shows, then the failure's code line. If they come to nothing,
  // announce stays silent.
  QStringList words = model_.detailLines();
  if (model_.error && !model_.error->codeLine.isEmpty()) words.append(model_.error->codeLine);
  announce(this, words.join(QLatin1Char(' ')));
}

// Works from open_ alone and creates or deletes the block only when it does not match, so a
// repeated call does no harm.
void StateCard::refresh() {
  if (auto* toggle = qobject_cast<DetailsToggle*>(toggle_)) toggle->setOpen(open_);
  // RowErrorText declares no Q_OBJECT, so qobject_cast cannot pick it out. rowForm() stands in for
  // that test, as buildRowForm stored this very type in toggle_.
  if (rowForm()) static_cast<RowErrorText*>(toggle_)->setOpen(open_);
  if (open_ && !details_) {
    details_ = makeDetails();
    column_->addWidget(details_);
    describeButtons();
  } else if (!open_ && details_) {
    // Deleting the widget also takes it out of column_. The toggle lies outside the block, so the
    // click being handled does not lose its sender.
    delete details_;
    details_ = nullptr;
  }
  // Opening or closing changes the height the card needs, and this has the layout around it ask
  // again.
  updateGeometry();
}

void StateCard::paintEvent(QPaintEvent*) {
  if (inRow_) return;
  const Palette& p = paletteOf(this);
  QPainter painter(this);
  paintCardShape(painter, QRectF(rect()), Palette::c(p.card), Palette::c(p.cardEdge), Brand::cardRadius);
}
