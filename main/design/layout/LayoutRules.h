// The width-driven arrangements as plain functions of the room they are given: which children
// go where, tested without widgets. The layouts in this folder apply them.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>
#include <vector>

// Two children: the second beside the first, pinned to the trailing edge at its ideal size, or
// under it when the decision says so.
struct SideOrUnderRule {
  double spacing = 6;
  double underSpacing = 6;
  bool centre = false;  // centre the two vertically when side by side; top otherwise
  // (room left for the first child, whole width) -> the second goes under the first.
  std::function<bool(double room, double width)> under;

  // Stacks for a finite width above 0 when the decision says so, and always when the room left
  // for the first child is 1 point or less.
  bool stacks(double width, double secondWidth) const;

  struct Placement {
    bool stacked = false;
    QSizeF size{0, 0};
    QRectF first;  // width proposed to the first child; height its own
    QRectF second;
  };
  // `firstHeight` answers the first child's height for a width; `firstIdeal` and `secondIdeal`
  // are the children's ideal sizes. A width of none (or infinite) puts them side by side at
  // their ideal sizes.
  Placement place(std::optional<double> width, QSizeF firstIdeal, QSizeF secondIdeal,
                  const std::function<double(double)>& firstHeight) const;
};

// Shows the first child when the width is at least `needs` − 0.5 (or unknown), else the second.
bool firstIfWideShowsFirst(double needs, std::optional<double> width);

// Children in a row when their ideal widths and the gaps fit the width (half a point of
// slack), else in a column.
struct RowOrColumnRule {
  double spacing = 8;
  bool isRow(const std::vector<QSizeF>& ideals, std::optional<double> width) const;
  // The size reported and where each child goes, top-leading from `origin`.
  QSizeF size(const std::vector<QSizeF>& ideals, std::optional<double> width) const;
  std::vector<QRectF> place(const std::vector<QSizeF>& ideals, QPointF origin, std::optional<double> width) const;
};
