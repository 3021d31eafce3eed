// The one window: fixed at the brand's width, as high as the root view's content but never higher
// than the screen's free height (the Illustrator rows scroll then), not resizable, titled with the
// product name. Closing asks first and reports once it closed.
#pragma once

#include <QWidget>

#include <functional>

class ManagerState;
class RootView;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  MainWindow(ManagerState& state, bool dark, QWidget* parent = nullptr);

  RootView* root() const { return root_; }
  // Asked before the window closes; false keeps it open.
  std::function<bool()> shouldClose;
  // Told after the window closed.
  std::function<void()> willClose;
  // Told once, after the window's first frame is drawn.
  std::function<void()> firstFrameDrawn;

  // Fits the height to the content at the fixed width, within the height limit.
  void fit();
  // The most the window may be high: the screen's free height less the window's frame unless a
  // limit was set.
  int heightLimit() const;
  void setHeightLimit(int height);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RootView* root_;
  bool drawn_ = false;
  int heightLimit_ = 0;
};
