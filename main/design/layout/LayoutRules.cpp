/*
 * Works out sizes and child rectangles from a given width, without touching a widget. A
 * side-or-under placement first asks whether to stack, then measures the first child at the width
 * it will really get. The row-or-column size and placement both go through the same test, so they
 * agree on the arrangement for a given width.
 */
#include "main/design/layout/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// No width, an infinite one and NaN all count as unknown, and the rules then fall back to ideal
// sizes.
bool finite(std::optional<double> width) { return width && std::isfinite(*width); }

}  // namespace

bool SideOrUnderRule::stacks(double width, double secondWidth) const {
  // Written as a negation so that NaN is refused along with zero and negative widths.
  if (!(width > 0) || !std::isfinite(width)) return false;
  const double room = width - secondWidth - spacing;
  if (room <= 1) return true;
  return under && under(room, width);
}

SideOrUnderRule::Placement SideOrUnderRule::place(std::optional<double> width, QSizeF firstIdeal, QSizeF secondIdeal,
                                                  const std::function<double(double)>& firstHeight) const {
  Placement out;
  const QSizeF s = secondIdeal;
  if (finite(width) && stacks(*width, s.width())) {
    const double w = *width;
    const double f = firstHeight(w);
    out.stacked = true;
    out.size = QSizeF(w, f + underSpacing + s.height());
    out.first = QRectF(0, 0, w, f);
    out.second = QRectF(0, f + underSpacing, s.width(), s.height());
    return out;
  }
  if (!finite(width)) {
    const double row = std::max(firstIdeal.height(), s.height());
    out.size = QSizeF(firstIdeal.width() + spacing + s.width(), row);
    const double firstTop = centre ? (row - firstIdeal.height()) * 0.5 : 0;
    const double secondTop = centre ? (row - s.height()) * 0.5 : 0;
    out.first = QRectF(0, firstTop, firstIdeal.width(), firstIdeal.height());
    out.second = QRectF(firstIdeal.width() + spacing, secondTop, s.width(), s.height());
    return out;
  }
  const double w = *width;
  // With width 200, a second child 50 wide and spacing 6, the first gets 144 and the second starts
  // at 150. The floor of 0 matters for widths of 0 or less, which never stack and would leave a
  // negative width here.
  const double fw = std::max(w - s.width() - spacing, 0.0);
  const double f = firstHeight(fw);
  const double row = std::max(f, s.height());
  out.size = QSizeF(w, row);
  const double firstTop = centre ? (row - f) * 0.5 : 0;
  const double secondTop = centre ? (row - s.height()) * 0.5 : 0;
  out.first = QRectF(0, firstTop, fw, f);
  out.second = QRectF(w - s.width(), secondTop, s.width(), s.height());
  return out;
}

bool firstIfWideShowsFirst(double needs, std::optional<double> width) {
  if (!finite(width)) return true;
  // For needs of 400, a width of 399.5 still shows the first child and 399.4 the second.
  return !(needs > *width + 0.5);
}

bool RowOrColumnRule::isRow(const std::vector<QSizeF>& ideals, std::optional<double> width) const {
  if (!finite(width)) return true;
  // The size is unsigned, so an empty list must not reach the subtraction. Two children 100 wide
  // with spacing 8 need 208 and still make a row at 207.5.
  const double gaps = ideals.empty() ? 0 : spacing * double(ideals.size() - 1);
  const double sum = std::accumulate(ideals.begin(), ideals.end(), 0.0,
                                     [](double total, const QSizeF& s) { return total + s.width(); });
  return sum + gaps <= *width + 0.5;
}

QSizeF RowOrColumnRule::size(const std::vector<QSizeF>& ideals, std::optional<double> width) const {
  if (ideals.empty()) return {0, 0};
  const double gaps = spacing * double(ideals.size() - 1);
  double sumW = 0, sumH = 0, maxW = 0, maxH = 0;
  for (const QSizeF& s : ideals) {
    sumW += s.width();
    sumH += s.height();
    maxW = std::max(maxW, s.width());
    maxH = std::max(maxH, s.height());
  }
  if (isRow(ideals, width)) return {sumW + gaps, maxH};
  return {std::min(maxW, finite(width) ? *width : maxW), sumH + gaps};
}

std::vector<QRectF> RowOrColumnRule::place(const std::vector<QSizeF>& ideals, QPointF origin,
                                           std::optional<double> width) const {
  std::vector<QRectF> out;
  const bool row = isRow(ideals, width);
  QPointF cursor = origin;
  for (const QSizeF& s : ideals) {
    out.emplace_back(cursor, s);
    if (row) {
      cursor.rx() += s.width() + spacing;
    } else {
      cursor.ry() += s.height() + spacing;
    }
  }
  return out;
}
