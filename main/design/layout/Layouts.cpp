/*
 * Adapts the width rules to Qt's layout protocol. Qt asks for a height at a given width, then
 * hands over a rectangle; both steps run the same rule on the items' current size hints, so the
 * height promised matches the arrangement made. Nothing is cached between the calls. The
 * two-widget holder does the same job as a plain widget, choosing again which child to show on
 * each resize.
 */
#include "main/design/layout/Layouts.h"

#include <QResizeEvent>
#include <cmath>

// The layout owns its items, so it takes them out one at a time and deletes them until takeAt
// answers null. Deleting a widget's item leaves the widget itself to its parent.
RuleLayout::~RuleLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void RuleLayout::addItem(QLayoutItem* item) {
  items_.append(item);
  invalidate();
}

QLayoutItem* RuleLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* RuleLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  QLayoutItem* item = items_.takeAt(index);
  invalidate();
  return item;
}

int RuleLayout::count() const { return static_cast<int>(items_.size()); }

QSize RuleLayout::minimumSize() const {
  // The height follows the width (heightForWidth); at no width the children would stand one
  // character wide, so the minimum asks for nothing beyond the margins.
  const QMargins m = contentsMargins();
  return {m.left() + m.right(), m.top() + m.bottom()};
}

QSizeF RuleLayout::ideal(const QLayoutItem* item) { return QSizeF(item->sizeHint()); }

double RuleLayout::heightFor(const QLayoutItem* item, double width) {
  // The width is rounded down so that wrapped text is never measured wider than its room: 120.7
  // asks for the height at 120.
  if (item->hasHeightForWidth()) return item->heightForWidth(static_cast<int>(std::floor(width)));
  return item->sizeHint().height();
}

SideOrUnderLayout::SideOrUnderLayout(SideOrUnderRule rule, QWidget* parent)
    : RuleLayout(parent), rule_(std::move(rule)) {
  // The size and geometry steps below use the whole width and rectangle without subtracting
  // margins, so the margins have to stay at zero.
  setContentsMargins(0, 0, 0, 0);
}

SideOrUnderRule::Placement SideOrUnderLayout::placementFor(std::optional<double> width) const {
  // The rule is defined for exactly two children; with another number the placement is empty, with
  // size 0 by 0, and setGeometry moves nothing.
  if (items_.size() != 2) return {};
  const QLayoutItem* first = items_[0];
  return rule_.place(width, ideal(first), ideal(items_[1]), [first](double w) { return heightFor(first, w); });
}

QSize SideOrUnderLayout::sizeHint() const { return placementFor(std::nullopt).size.toSize(); }

int SideOrUnderLayout::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(placementFor(double(width)).size.height()));
}

void SideOrUnderLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  if (items_.size() != 2) return;
  const SideOrUnderRule::Placement placed = placementFor(double(rect.width()));
  // The rule places from 0,0, so the result is shifted to the layout's corner. Rounding outwards
  // keeps fractions from cutting a child: 10.4 to 30.6 becomes 10 to 31.
  items_[0]->setGeometry(placed.first.translated(rect.topLeft()).toAlignedRect());
  items_[1]->setGeometry(placed.second.translated(rect.topLeft()).toAlignedRect());
}

RowOrColumnLayout::RowOrColumnLayout(double spacing, QWidget* parent) : RuleLayout(parent), rule_{spacing} {
  setContentsMargins(0, 0, 0, 0);
}

std::vector<QSizeF> RowOrColumnLayout::ideals() const {
  std::vector<QSizeF> out;
  for (const QLayoutItem* item : items_) out.push_back(ideal(item));
  return out;
}

bool RowOrColumnLayout::isRowAt(double width) const { return rule_.isRow(ideals(), width); }

QSize RowOrColumnLayout::sizeHint() const { return rule_.size(ideals(), std::nullopt).toSize(); }

int RowOrColumnLayout::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(rule_.size(ideals(), double(width)).height()));
}

void RowOrColumnLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  // The origin is passed in, so no shift is needed afterwards. The rule returns one rectangle per
  // item in the same order, which makes the shared index valid.
  const std::vector<QRectF> placed = rule_.place(ideals(), rect.topLeft(), double(rect.width()));
  for (qsizetype i = 0; i < items_.size(); ++i) items_[i]->setGeometry(placed[size_t(i)].toAlignedRect());
}

FirstIfWide::FirstIfWide(double needs, QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), needs_(needs), first_(first), second_(second) {
  // Both widgets become children of the holder, and so are owned by it. Changing the parent also
  // hides a widget, and neither is shown until the first resize.
  first_->setParent(this);
  second_->setParent(this);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QWidget* FirstIfWide::chosenFor(std::optional<double> width) const {
  return firstIfWideShowsFirst(needs_, width) ? first_ : second_;
}

QWidget* FirstIfWide::shown() const { return chosenFor(double(width())); }

QSize FirstIfWide::sizeHint() const { return first_->sizeHint(); }

// A minimum width of 0 lets the holder shrink below what the first widget needs; otherwise the
// second might never get its turn.
QSize FirstIfWide::minimumSizeHint() const { return {0, second_->minimumSizeHint().height()}; }

int FirstIfWide::heightForWidth(int width) const {
  const QWidget* chosen = chosenFor(double(width));
  return chosen->hasHeightForWidth() ? chosen->heightForWidth(width) : chosen->sizeHint().height();
}

void FirstIfWide::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QWidget* chosen = chosenFor(double(event->size().width()));
  QWidget* other = chosen == first_ ? second_ : first_;
  // The other widget is hidden before the chosen one is placed and shown, so the two are never
  // visible on top of each other.
  other->hide();
  const int height = chosen->hasHeightForWidth() ? chosen->heightForWidth(width()) : chosen->sizeHint().height();
  chosen->setGeometry(0, 0, width(), height);
  chosen->show();
}
