#include "main/screens/app/MainWindow.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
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
  setFixedSize(static_cast<int>(Brand::windowWidth), root_->contentHeight());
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
