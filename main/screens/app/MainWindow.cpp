#include "main/screens/app/MainWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/screens/root/RootView.h"

MainWindow::MainWindow(ManagerState& state, bool dark, QWidget* parent) : QWidget(parent) {
  setWindowTitle(QString::fromStdString(TWManagerCore::name()));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  root_ = new RootView(state, dark);
  layout->addWidget(root_);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Brand::windowGround(dark));
  setPalette(colours);
  connect(root_, &RootView::laidOut, this, &MainWindow::fit);
  fit();
}

void MainWindow::fit() {
  setFixedSize(static_cast<int>(Brand::windowWidth), root_->contentHeight());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (shouldClose && !shouldClose()) {
    event->ignore();
    return;
  }
  event->accept();
  if (willClose) willClose();
}
