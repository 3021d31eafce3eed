/*
 * Fits a row of numbered steps into a given width. StepsPlan::at() tries the roomiest form first
 * and gives up the bars, then type size, then the single line; if names must wrap, nameWidths()
 * shares out the room, with twoLineWidth() as the lower bound for each name. Steps runs this once
 * in its constructor and builds the row from the result, so a strip for another width or another
 * finished count is a new widget. The measuring and the building have to agree on the same
 * numbers: circle 18, gap 6, joint 30 or 12.
 */
#include "main/design/notes/Steps.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/brand/Symbols.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"

namespace {

enum class StepState { done, current, toCome };

class StepCircle : public QWidget {
 public:
  StepCircle(int number, StepState state) : number_(number), state_(state) { setFixedSize(18, 18); }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Palette& p = paletteOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, 18, 18);
    painter.setPen(Qt::NoPen);
    switch (state_) {
      case StepState::done:
        painter.setBrush(Palette::c(p.goodDot));
        painter.drawEllipse(box);
        // A finished step shows the tick in place of its number, hence the return before the text
        // is drawn.
        Symbols::paint(painter, QStringLiteral("checkmark"), 9, Qt::white, box);
        return;
      case StepState::current:
        painter.setBrush(Palette::c(p.accent));
        painter.drawEllipse(box);
        painter.setPen(Palette::c(p.onAccent));
        painter.setFont(Brand::font(11, true));
        break;
      case StepState::toCome:
        painter.setPen(QPen(Palette::c(p.stepEdge), 1));
        // Half the pen's width inside the box, so the outline is not cut at the widget's edge.
        painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(Palette::c(p.secondary));
        painter.setFont(Brand::font(11));
        break;
    }
    painter.drawText(box, Qt::AlignCenter, QString::number(number_));
  }

 private:
  int number_;
  StepState state_;
};

class Bar : public QWidget {
 public:
  Bar() { setFixedSize(30, 1); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A line of 14 with 8 free on either side makes up the 30 that the plan counts for a bar.
    QPainter(this).fillRect(QRectF(8, 0, 14, 1), Palette::c(paletteOf(this).stepEdge));
  }
};

}  // namespace

// Joints are not included; callers add them. With `done` past the last name no step is current,
// and none is measured bold.
double StepsPlan::need(const QStringList& names, int done, double size) {
  double total = 0;
  for (int i = 0; i < names.size(); ++i) total += 18 + 6 + Brand::textWidth(names[i], size, i == done);
  return total;
}

// The 60 and 24 are the two joints of a three-step strip: 2 × 30 with bars, 2 × 12 without. If the
// names need 250 at size 12, bars appear from a width of 310 and size 12 holds down to 274; below
// that 11.5 is measured, then 11 is taken unmeasured.
StepsPlan StepsPlan::at(const QStringList& names, int done, double width) {
  StepsPlan plan;
  const double need12 = need(names, done, 12);
  plan.bars = width >= need12 + 60;
  if (plan.bars || width >= need12 + 24) {
    plan.size = 12;
  } else if (width >= need(names, done, 11.5) + 24) {
    plan.size = 11.5;
  } else {
    plan.size = 11;
  }
  // Sizes 12 and 11.5 were chosen because they fit, so this can only come out true at size 11, and
  // never together with bars.
  plan.stacked = need(names, done, plan.size) + 24 > width;
  return plan;
}

int StepsPlan::twoLineWidth(const QString& name, double size, bool bold) {
  const TextLayoutBreaker breaker;
  // No narrower than its widest word: a word is never broken.
  int low = 1;
  for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    low = std::max(low, static_cast<int>(std::ceil(Brand::textWidth(word, size, bold))));
  // The search keeps `high` at a width that gives at most two lines, starting from the whole name
  // on one. With a widest word of 60, a name of 140 and two lines possible from 83, it tries 100,
  // 80, 90, 85, 83 and 82 and returns 83.
  int high = std::max(low, static_cast<int>(std::ceil(Brand::textWidth(name, size, bold))));
  // Fewer lines never come with more width: the narrowest width of at most two lines is searched by halves.
  while (low < high) {
    const int middle = (low + high) / 2;
    if (breaker.lines(name, size, bold, middle).size() <= 2)
      high = middle;
    else
      low = middle + 1;
  }
  return high;
}

QList<int> StepsPlan::nameWidths(const QStringList& names, int done, double size, double width) {
  const qsizetype count = names.size();
  QList<int> one, two;
  for (qsizetype i = 0; i < count; ++i) {
    one.append(static_cast<int>(std::ceil(Brand::textWidth(names[i], size, i == done))));
    // The smaller of the two keeps two[i] <= one[i], which std::clamp below requires of its
    // bounds.
    two.append(std::min(one.last(), twoLineWidth(names[i], size, i == done)));
  }
  const double joints = count > 1 ? (count - 1) * (width >= need(names, done, 12) + 60 ? 30 : 12) : 0;
  // Rounded down, as the widths are whole points: names that add up to `room` never overrun the
  // strip.
  const int room = static_cast<int>(std::floor(width - joints - count * (18 + 6)));
  // Every name is given the same level of room, bounded by what it needs for two lines and for one.
  const auto at = [&](int level) {
    QList<int> widths;
    for (qsizetype i = 0; i < count; ++i) widths.append(std::clamp(level, two[i], one[i]));
    return widths;
  };
  const auto total = [](const QList<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
  // Starts where every name has its one line and goes down until the sum fits. With one-line
  // widths 40, 90, 110, two-line widths 25, 50, 60 and a room of 185, level 73 gives 40 + 73 + 73
  // = 186 and level 72 gives 184. If even the two-line widths are too wide, the level ends at 0
  // and those widths are returned.
  int level = *std::max_element(one.begin(), one.end());
  if (total(at(level)) <= room) return at(level);
  while (level > 0 && total(at(level)) > room) --level;
  // One pass from the last name back is enough, because one more level would have overrun the
  // room. In the example the spare point goes to the third name: 40, 72, 73.
  QList<int> widths = at(level);
  // What the level leaves over goes to the longest names still short of their one line.
  for (qsizetype i = count - 1; i >= 0 && total(widths) < room; --i)
    if (widths[i] < one[i]) ++widths[i];
  return widths;
}

QStringList Steps::names() {
  return {lookedUp("Sign in"), QString::fromStdString(TWManagerCore::install()), lookedUp("Open in Illustrator")};
}

Steps::Steps(double width, int done, QWidget* parent) : QWidget(parent) {
  const QStringList stepNames = names();
  plan_ = StepsPlan::at(stepNames, done, width);
  const QList<int> nameWidths =
      plan_.stacked ? StepsPlan::nameWidths(stepNames, done, plan_.size, width) : QList<int>();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  setMinimumHeight(18);
  const Qt::Alignment align = plan_.stacked ? Qt::AlignTop : Qt::AlignVCenter;
  for (int i = 0; i < stepNames.size(); ++i) {
    if (i > 0) {
      if (plan_.bars) {
        row->addWidget(new Bar, 0, align);
      } else {
        row->addSpacing(12);
      }
    }
    // With `done` at 1 the first step is ticked, the second is current and the third is to come;
    // at 3 all are ticked.
    const StepState state = i < done ? StepState::done : i == done ? StepState::current : StepState::toCome;
    auto* step = new QWidget;
    auto* stepRow = new QHBoxLayout(step);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->setSpacing(6);
    stepRow->addWidget(new StepCircle(i + 1, state), 0, align);
    const bool current = i == done;
    const Tint colour = current ? Tint(&Palette::ink) : Tint(&Palette::secondary);
    if (plan_.stacked) {
      Wrapped::Look look{plan_.size, current, colour, 2};
      look.plain = true;
      auto* name = new Wrapped(stepNames[i], look);
      name->setContentsMargins(0, 1, 0, 0);
      name->setFixedWidth(nameWidths[i]);
      stepRow->addWidget(name, 0, align);
    } else {
      stepRow->addWidget(new OneLine(stepNames[i], {plan_.size, current, false, colour, 1}), 0, align);
    }
    row->addWidget(step, 0, align);
  }
  row->addStretch(1);
}
