#include "main/screens/home/HomeFoot.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/layout/Spinner.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LineBreaker.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/WholeOnFocus.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/Slot.h"
#include "main/state/ManagerState.h"

// ---- Tips ----------------------------------------------------------------------------------------------------

bool tipsNoConnection(const TipsInput& in) { return in.releaseOffline && !in.releaseLine.isEmpty(); }

QList<TipLine> tipLines(const TipsInput& in) {
  QList<TipLine> lines;
  if (!in.releaseLine.isEmpty() && in.updateLine.isEmpty() && !tipsNoConnection(in))
    lines.append({in.releaseLine, &Palette::secondary});
  if (!in.checkFailureLine.isEmpty()) lines.append({in.checkFailureLine, &Palette::warnWords});
  if (in.installing) lines.append({qs(L("Do not start Illustrator until this finishes.")), &Palette::warnWords});
  return lines;
}

Tips::Tips(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this);
  card_ = new Slot(pad(0, 10, 0, 0));
  lines_ = new Slot(pad(4, 10, 4, 0));
  error_ = new Slot(pad(4, 6, 4, 0));
  column->addWidget(card_);
  column->addWidget(lines_);
  column->addWidget(error_);
  refresh();
}

QWidget* Tips::noConnectionCard() const { return card_->child(); }
QWidget* Tips::linesView() const { return lines_->child(); }
QWidget* Tips::releaseError() const { return error_->child(); }

TipsInput Tips::input() const {
  const ManagerState& s = state();
  return {s.releaseLine(), s.releaseOffline(), s.updateLine(), s.checkFailureLine(), s.jobRuns(kInstallJobs)};
}

void Tips::refresh() {
  const TipsInput in = input();
  card_->ensure<QWidget>(tipsNoConnection(in), [this] {
    CardModel model;
    model.tone = NoteTone::warn;
    model.symbol = QStringLiteral("exclamationmark.triangle");
    model.title = qs(L("No connection"));
    model.primary = qs(L("Try again"));
    model.primarySymbol = QStringLiteral("arrow.clockwise");
    return makeStateCard(
        state(), model, [this] { state().retryRelease(); }, [] {});
  });

  const QList<TipLine> lines = tipLines(in);
  if (lines.isEmpty()) {
    lines_->clear();
  } else if (lines != linesShown_ || !lines_->child()) {
    auto* view = new QWidget;
    QVBoxLayout* column = columnOn(view, {}, 4);
    for (const TipLine& line : lines) {
      auto* row = new QWidget;
      QHBoxLayout* layout = rowOn(row, {}, 6);
      layout->addWidget(padded(glyph(QStringLiteral("info.circle"), 12, line.color, 13), pad(0, 1, 0, 0)), 0,
                        Qt::AlignTop);
      layout->addWidget(wrapped(line.text, 12, false, line.color), 1);
      column->addWidget(row);
    }
    lines_->put(view);
  }
  linesShown_ = lines;

  const std::optional<ShownError>& failure = state().releaseFailure();
  if (!failure) {
    error_->clear();
  } else if (!error_->child() || failure->code + failure->details != errorShown_) {
    error_->put(makeErrorFoot(state(), *failure, false));
  }
  errorShown_ = failure ? failure->code + failure->details : QString();
}

// ---- HomeFoot --------------------------------------------------------------------------------------------

double footStatusRoom(double versionWidth, bool checking) {
  const double room = Brand::windowWidth - 6 - 28 - 2 - 28 - 6 - (checking ? 14 : 6) - 6 - 8 - versionWidth - 14;
  return std::max(0.0, room);
}

// The row of the foot. While the status's words hold the keyboard focus it draws the focus ring
// around them, with room on every side, in the row's margin and the gaps beside them.
class FootRow : public QWidget {
 public:
  static constexpr double kRingRoom = 4;

  // Draws the ring around these words while they have the focus.
  void ringAround(Wrapped* words) {
    words_ = words;
    words->installEventFilter(this);
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == words_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    if (!words_ || !words_->hasFocus()) return;
    QPainter painter(this);
    const QRectF around = QRectF(QRectF(words_->mapTo(this, QPoint(0, 0)), QSizeF(words_->size())))
                              .adjusted(-kRingRoom, -kRingRoom, kRingRoom, kRingRoom);
    paintFocusRing(painter, around, kRingRoom, focusRingColour(paletteOf(this)));
  }

 private:
  QPointer<Wrapped> words_;
};

namespace {

// The 6-point dot in the accent colour.
class Dot : public QWidget {
 public:
  Dot() { setFixedSize(6, 6); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::c(paletteOf(this).accent));
    painter.drawEllipse(rect());
  }
};

}  // namespace

HomeFoot::HomeFoot(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this);
  column->addWidget(new Divider1);
  row_ = new FootRow;
  QWidget* row = row_;
  // As high with a status as without: the row holds the status's two lines within 5 points of its
  // edges, so that the foot does not jump when a line comes or goes.
  row->setFixedHeight(std::max(40, static_cast<int>(kFootStatusLines * TextLayoutBreaker::lineHeight(12, false)) + 10));
  // The only gaps are those the status room counts: 2 between the buttons, the spacer's 8.
  QHBoxLayout* layout = rowOn(row, pad(6, 5, 0, 5));
  check_ = iconButton(QStringLiteral("arrow.clockwise"), 13, &Palette::ink, 28, qs(TWManagerCore::checkUpdates()));
  check_->setObjectName(QStringLiteral("foot.check"));
  connect(check_, &IconButton::clicked, this, [this] { this->state().checkForUpdates(); });
  support_ = iconButton(QStringLiteral("questionmark.circle"), 14, &Palette::ink, 28, qs(TWManagerCore::support()));
  support_->setObjectName(QStringLiteral("foot.support"));
  connect(support_, &IconButton::clicked, this, [this] { this->state().openSupport(); });
  layout->addWidget(check_);
  layout->addSpacing(2);
  layout->addWidget(support_);
  status_ = new Slot(pad(6, 0, 0, 0));
  layout->addWidget(status_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  layout->addSpacing(8);
  version_ = oneLine(versionText(), 11, false, &Palette::secondary);
  layout->addWidget(padded(version_, pad(0, 0, 14, 0)));
  column->addWidget(row);
  refresh();
}

QWidget* HomeFoot::status() const { return status_->child(); }

Wrapped* HomeFoot::statusWords() const { return status() ? status()->findChild<Wrapped*>() : nullptr; }

QString HomeFoot::versionText() const { return qs(L("Manager {version}", {{"version", state().core().appVersion()}})); }

void HomeFoot::refresh() {
  const bool checking = state().checking();
  check_->setEnabled(!checking);
  version_->setText(versionText());
  const QString text = checking ? qs(L("Checking...")) : state().updateLine();
  if (text.isEmpty()) {
    status_->clear();
  } else if (!status_->child() || text != statusShown_ || checking != checkingShown_) {
    auto* view = new QWidget;
    QHBoxLayout* layout = rowOn(view, {}, 6);
    if (checking)
      layout->addWidget(new Spinner(14), 0, Qt::AlignVCenter);
    else
      layout->addWidget(new Dot, 0, Qt::AlignVCenter);
    // Plainly wrapped within the room beside the buttons and the version, in at most two lines.
    // The colour is the palette's at each drawing.
    Wrapped::Look look{12, false, checking ? &Palette::secondary : &Palette::ink, kFootStatusLines};
    look.plain = true;
    auto* words = new Wrapped(text, look);
    const double room = footStatusRoom(Brand::textWidth(versionText(), 11), checking);
    words->setMaximumWidth(static_cast<int>(room));
    words->setMinimumWidth(static_cast<int>(std::min(room, std::ceil(Brand::textWidth(text, 12)))));
    // A line cut short ends in an ellipsis; its whole text stays within reach of every reader: the
    // mouse's tooltip, and the keyboard's focus right after the buttons, which reads its whole
    // text as its name and shows it.
    const bool cut = Wrapped::linesAt(heldBreaks(text), 12, false, std::floor(room), 0).size() > kFootStatusLines;
    if (cut) {
      words->setToolTip(text);
      words->setAccessibleDescription(text);
      words->setFocusPolicy(Qt::TabFocus);
      new WholeOnFocus(words, static_cast<int>(FootRow::kRingRoom));
    }
    layout->addWidget(words, 0, Qt::AlignVCenter);
    status_->put(view);
    if (cut) {
      row_->ringAround(words);
      QWidget::setTabOrder(support_, words);
    }
  }
  statusShown_ = text;
  checkingShown_ = checking;
}
