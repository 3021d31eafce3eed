// The wait for the browser during a browser sign-in or an account switch: what is happening, the
// problem line of the last try, "Open again" / "Copy link", "Cancel", and the code route beside
// or under the cancel button (never during a switch).
#pragma once

#include <QString>
#include <QStringList>

#include "main/screens/kit/StateView.h"

class LinkWords;
class QHBoxLayout;
class Slot;
class Wrapped;

class BrowserWait : public StateView {
  Q_OBJECT
 public:
  explicit BrowserWait(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;

  // The waiting line for the state's flags.
  static QString waitingLine(bool finishing, bool opened, bool switching, const QString& browser);
  // The code links fit beside the cancel button: the content width is at least the cancel
  // label, its padding, the row's gaps and the links with 14 between neighbours (inclusive).
  static bool codeLinksFit(const QString& cancel, const QStringList& links);
  static bool codeLinksFit(double cancelWidth, const QList<double>& linkWidths);

  Wrapped* line() const { return line_; }
  QWidget* problemPlate() const;
  QWidget* linkRow() const;
  QWidget* codeBeside() const;
  QWidget* codeUnder() const;

 private:
  QWidget* card_;
  Wrapped* line_;
  Slot* problem_;
  Slot* links_;
  Slot* beside_;
  Slot* under_;
  QString problemShown_;
  std::optional<bool> openedShown_;
};
