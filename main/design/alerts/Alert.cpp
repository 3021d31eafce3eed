#include "main/design/alerts/Alert.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "main/design/brand/Brand.h"
#include "main/design/controls/ButtonStyle.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/LiftEffect.h"
#include "main/design/controls/Motion.h"
#include "main/design/palette/Appearance.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/LookedUp.h"

namespace {

constexpr const char* kConfirmsProperty = "twConfirms";
constexpr double kButtonHeight = 28;
constexpr double kButtonPadding = 14;

// A push button (so that the dialog's default and Return keep their meaning) drawn as the house's
// secondary button: rounded, bordered, risen on hover or keyboard focus, and ringed with the focus.
class AlertButton : public QPushButton {
 public:
  AlertButton(const QString& text, bool danger)
      : QPushButton(text), style_(ButtonLook::secondary, kButtonHeight, danger), lift_(new LiftEffect(this)) {
    setAttribute(Qt::WA_Hover);
    setGraphicsEffect(lift_);
    setFixedHeight(static_cast<int>(kButtonHeight));
    setFont(Brand::font(13, danger));
    setAutoDefault(false);
    setDefault(false);
  }

  QSize sizeHint() const override {
    return {static_cast<int>(std::ceil(Brand::textWidth(text(), 13, font().bold()) + 2 * kButtonPadding)),
            static_cast<int>(kButtonHeight)};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    const Palette& p = paletteOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const ButtonShape shape;
    if (const auto fill = style_.fill(p, {isEnabled(), isDown(), underMouse()}))
      painter.fillPath(shape.path(bounds), *fill);
    painter.setPen(QPen(style_.edgeColour(p, isEnabled()), 1));
    painter.drawPath(shape.insetBy(0.5).path(bounds));
    painter.setFont(font());
    painter.setPen(style_.wordsColour(p, isEnabled()));
    painter.drawText(bounds, Qt::AlignCenter, text());
    // The house buttons' ring, inside the edge.
    if (hasFocus())
      paintFocusRing(painter, bounds.adjusted(2, 2, -2, -2), shape.insetBy(2).corner(bounds), focusRingColour(p));
  }

  bool event(QEvent* event) override {
    const bool handled = QPushButton::event(event);
    switch (event->type()) {
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::EnabledChange:
        lift_->setRisen(style_.lifted(isEnabled(), underMouse(), hasFocus(), reduceMotion()) ? 1.0 : 0.0);
        update();
        break;
      default: break;
    }
    return handled;
  }

 private:
  TWButtonStyle style_;
  LiftEffect* lift_;
};

// The message box with its question leading and its words and buttons on one left edge.
class HouseAlert : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    alignLeft();
    QMessageBox::showEvent(event);
  }

 private:
  // The box indents its words past an icon it does not have and sets its buttons at the right:
  // one column instead, the words and the buttons on its left edge.
  void alignLeft() {
    auto* question = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* detail = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!question || !buttons) return;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins(12, 12, 12, 12);
    delete layout();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margins);
    column->setSpacing(6);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    for (QLabel* label : {question, detail}) {
      if (!label) continue;
      label->setIndent(0);
      label->setContentsMargins(0, 0, 0, 0);
      column->addWidget(label);
    }
    column->addSpacing(10);
    column->addWidget(buttons);
    if (auto* row = qobject_cast<QBoxLayout*>(buttons->layout())) {
      for (int i = row->count() - 1; i >= 0; --i) {
        if (row->itemAt(i)->spacerItem()) delete row->takeAt(i);
      }
      row->addStretch(1);
    }
  }
};

}  // namespace

std::unique_ptr<QMessageBox> destructiveAlert(const DestructiveQuestion& asked, QWidget* parent) {
  std::unique_ptr<QMessageBox> box = std::make_unique<HouseAlert>(parent);
  box->setIcon(QMessageBox::NoIcon);
  box->setFont(Brand::font(13));
  // Without a window to follow it keeps the application's own palette.
  const bool dark = paletteOf(parent).dark;
  if (parent != nullptr) {
    box->setPalette(applicationPaletteFor(dark));
    carryPalette(box.get(), dark);
  }
  box->setText(heldBreaks(asked.question));
  box->setInformativeText(heldBreaks(asked.detail));
  // The question leads, louder than the explanation under it.
  if (auto* question = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    question->setFont(Brand::font(14, true));
  if (auto* detail = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
    detail->setFont(Brand::font(12));
    QPalette palette = detail->palette();
    palette.setColor(QPalette::WindowText, Palette::c(paletteOf(box.get()).secondary));
    detail->setPalette(palette);
  }
  // Shown in the order added: the destructive choice first, never the default.
  auto* confirm = new AlertButton(asked.confirm, true);
  confirm->setProperty(kConfirmsProperty, true);
  QPalette words = confirm->palette();
  words.setColor(QPalette::ButtonText, Palette::c(paletteOf(box.get()).error));
  confirm->setPalette(words);
  box->addButton(confirm, QMessageBox::ActionRole);
  auto* cancel = new AlertButton(lookedUp("Cancel"), false);
  box->addButton(cancel, QMessageBox::ActionRole);
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  return box;
}

Confirmation chosen(const QMessageBox& box) {
  const QAbstractButton* clicked = box.clickedButton();
  return clicked && clicked->property(kConfirmsProperty).toBool() ? Confirmation::confirm : Confirmation::cancel;
}

Confirmation ask(std::unique_ptr<QMessageBox> box) {
  // While it is open a box with a parent is that parent's alone.
  std::unique_ptr<QMessageBox> own = box->parent() ? nullptr : std::move(box);
  const QPointer<QMessageBox> open = own ? own.get() : box.release();
  open->exec();
  if (!open) return Confirmation::cancel;
  const Confirmation answer = chosen(*open);
  if (!own) delete open.data();
  return answer;
}
