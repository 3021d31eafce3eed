// Light or dark: the system palette's lightness, or a choice forced at launch
// ("--appearance light|dark"). The application palette follows the chosen set, so menus, tool
// tips and alerts match the window.
#pragma once

#include <QObject>
#include <QPalette>
#include <QStringList>
#include <optional>

// The forced choice named by the launch arguments ("--appearance dark" or "--appearance=dark"):
// true for dark, false for light, none when absent or unknown.
std::optional<bool> forcedAppearance(const QStringList& arguments);
// A palette whose window colour is darker than mid-grey is a dark one.
bool paletteIsDark(const QPalette& palette);
// A widget palette built from one of the two colour sets.
QPalette applicationPaletteFor(bool dark);

class Appearance : public QObject {
  Q_OBJECT
 public:
  // Reads the system's lightness now (before the application palette is replaced).
  explicit Appearance(std::optional<bool> forced, QObject* parent = nullptr);
  bool dark() const { return dark_; }
  // Sets the application palette from the chosen set.
  void apply();

 signals:
  void changed(bool dark);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool systemDark();

  std::optional<bool> forced_;
  bool dark_ = false;
  bool applying_ = false;
};
