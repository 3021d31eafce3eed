// The whole words of a cut text, shown above it while it holds the keyboard focus, as the mouse
// shows them in its tooltip on hover: a keyboard user reads what the ellipsis leaves out.
#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class Wrapped;

class WholeOnFocus : public QObject {
  Q_OBJECT
 public:
  // Made a child of the words; `room` is the gap kept between the words and the shown text.
  WholeOnFocus(Wrapped* words, int room);
  ~WholeOnFocus() override;

  // The shown text while the words hold the focus, else none.
  QLabel* shown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();
  void hide();

  Wrapped* words_;
  int room_;
  QPointer<QLabel> label_;
};
