// The numbered strip "Sign in", "Install", "Open in Illustrator" with the finished steps ticked;
// joined by bars when wide enough, its names smaller or on two lines when narrow.
#pragma once

#include <QStringList>
#include <QWidget>

struct StepsPlan {
  bool bars = false;
  double size = 12;
  bool stacked = false;

  // The room each step needs at a size: circle, gap and name (the current one measured bold).
  static double need(const QStringList& names, int done, double size);
  static StepsPlan at(const QStringList& names, int done, double width);
  // The whole-point width each name is given in a strip of `width`: its one-line width when every
  // name fits so; otherwise short names keep their one line and the rest of the room goes to the
  // longer ones, each at least as wide as it needs for two lines.
  static QList<int> nameWidths(const QStringList& names, int done, double size, double width);
  // The narrowest whole-point width at which the name wraps into at most two lines, never
  // narrower than its widest word.
  static int twoLineWidth(const QString& name, double size, bool bold);
};

class Steps : public QWidget {
  Q_OBJECT
 public:
  Steps(double width, int done = 0, QWidget* parent = nullptr);
  static QStringList names();
  const StepsPlan& plan() const { return plan_; }

 private:
  StepsPlan plan_;
};
