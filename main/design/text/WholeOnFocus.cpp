#include "main/design/text/WholeOnFocus.h"

#include <QEvent>
#include <QLabel>
#include <QToolTip>
#include <algorithm>

#include "main/design/text/Wrapped.h"

namespace {

// As wide as the words at least, and never wider than a tooltip of the window is.
constexpr int kWidest = 320;

}  // namespace

WholeOnFocus::WholeOnFocus(Wrapped* words, int room) : QObject(words), words_(words), room_(room) {
  words->installEventFilter(this);
}

WholeOnFocus::~WholeOnFocus() { delete label_; }

QLabel* WholeOnFocus::shown() const { return label_ && label_->isVisible() ? label_.data() : nullptr; }

bool WholeOnFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != words_) return false;
  if (event->type() == QEvent::FocusIn) show();
  if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) hide();
  return false;
}

void WholeOnFocus::show() {
  // A window of its own in the tooltip's look; Qt's tooltip itself goes at the next key release.
  if (!label_) {
    label_ = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
    label_->setPalette(QToolTip::palette());
    label_->setFont(QToolTip::font());
    label_->setForegroundRole(QPalette::ToolTipText);
    label_->setBackgroundRole(QPalette::ToolTipBase);
    label_->setAutoFillBackground(true);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(4);
    label_->setWordWrap(true);
  }
  label_->setText(words_->text());
  label_->setFixedWidth(std::max(words_->width(), kWidest));
  label_->adjustSize();
  // Above the words, where the foot of a window has room.
  label_->move(words_->mapToGlobal(QPoint(0, -room_ - label_->height())));
  label_->show();
}

void WholeOnFocus::hide() {
  if (label_) label_->hide();
}
