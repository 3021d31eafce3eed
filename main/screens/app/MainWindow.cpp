#include "main/screens/app/MainWindow.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/screens/kit/RowsScroll.h"
#include "main/screens/root/RootView.h"

namespace {

// The window is a frame to a reader, not a plain pane.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
  auto* window = qobject_cast<MainWindow*>(object);
  return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

MainWindow::MainWindow(ManagerState& state, bool dark, QWidget* parent) : QWidget(parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(accessibleFor), true);
  Q_UNUSED(factoryInstalled);
  setWindowTitle(QString::fromStdString(TWManagerCore::name()));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Made inside the window, so the focus it gives its first control is the window's.
  root_ = new RootView(state, dark, this);
  layout->addWidget(root_);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Brand::windowGround(dark));
  setPalette(colours);
  connect(root_, &RootView::laidOut, this, &MainWindow::fit);
  // A child that changes its size later (text laid out anew, a slot shown) asks for layout.
  root_->installEventFilter(this);
  fit();
}

void MainWindow::fit() {
  // The content as it is measured now, then as high as it would be with every row shown. Every
  // height follows from the window's width, not from sizes the layout handed out before.
  int height = root_->contentHeight();
  const QList<RowsScroll*> scrolls = root_->findChildren<RowsScroll*>();
  for (const RowsScroll* rows : scrolls) {
    if (rows->isVisibleTo(root_)) height += rows->givenUp();
  }
  // Past the limit the rows give up room, down to a few rows each.
  int over = height - heightLimit();
  for (RowsScroll* rows : scrolls) {
    const int given = !rows->isVisibleTo(root_) ? 0 : std::clamp(over, 0, rows->mostToGive());
    rows->setShortBy(given);
    over -= given;
    height -= given;
  }
  setFixedSize(static_cast<int>(Brand::windowWidth), height);
}

int MainWindow::heightLimit() const {
  if (heightLimit_ > 0) return heightLimit_;
  const QScreen* shown = screen();
  if (shown == nullptr) return QWIDGETSIZE_MAX;
  // The title bar and borders are known once the window is shown.
  const int frame = std::max(frameGeometry().height() - geometry().height(), 0);
  return shown->availableGeometry().height() - frame;
}

void MainWindow::setHeightLimit(int height) {
  heightLimit_ = height;
  fit();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fit();
  // Rows shown with the window get their heights in the turn after: fit them then.
  QTimer::singleShot(0, this, &MainWindow::fit);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == root_ && event->type() == QEvent::LayoutRequest) QTimer::singleShot(0, this, &MainWindow::fit);
  return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (drawn_) return;
  drawn_ = true;
  // The frame reaches the screen when this paint returns.
  QTimer::singleShot(0, this, [this] {
    if (firstFrameDrawn) firstFrameDrawn();
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (shouldClose && !shouldClose()) {
    event->ignore();
    return;
  }
  event->accept();
  if (willClose) willClose();
}
