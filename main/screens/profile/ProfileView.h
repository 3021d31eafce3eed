// The profile screen: the account card with "Manage account", the account-page note, the settings
// card with the language row under the language menu, the agreement link and the version foot.
#pragma once

#include "main/screens/kit/StateView.h"

class OneLine;
class Slot;

// The language row: globe, "Language", and the value fitted into the room the row leaves.
class LanguageRow : public QWidget {
  Q_OBJECT
 public:
  LanguageRow(const QString& language, double inner, QWidget* parent = nullptr);

  struct Fit {
    double space = 0;    // room for the value
    double size = 13;    // 13, or 12 when it does not fit at 13
    bool wraps = false;  // still too wide at that size: two trailing-aligned lines
  };
  static Fit fitFor(const QString& label, const QString& language, double inner);
  const Fit& fit() const { return fit_; }

 private:
  Fit fit_;
};

class ProfileView : public StateView {
  Q_OBJECT
 public:
  explicit ProfileView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  QWidget* accountLine() const;
  LanguageRow* languageRow() const;

 private:
  Slot* account_;
  Slot* divider_;
  Slot* language_;
  QString accountShown_;
  QString languageShown_;
};
