// The device-code sign-in: the code the user types on the service's device page, letter by
// letter in boxes with "Copy", the status of the code sign-in, and "Cancel".
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "main/screens/kit/StateView.h"

class QHBoxLayout;
class Slot;
class TWButton;

// The code's letters in boxes, each dash an en dash without a box; a spinner alone while the
// code is empty.
class CodeLetters : public QWidget {
  Q_OBJECT
 public:
  explicit CodeLetters(const QString& code, QWidget* parent = nullptr);
  void setCode(const QString& code);
  const QString& code() const { return code_; }

  struct Cell {
    bool dash = false;
    QChar letter;
  };
  // What is drawn for a code, in order: the characters as stored, dashes marked.
  static std::vector<Cell> cells(const QString& code);

 private:
  void build();

  QString code_;
  QHBoxLayout* row_;
};

class CodeView : public StateView {
  Q_OBJECT
 public:
  explicit CodeView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;

  TWButton* copyButton() const { return copy_; }
  CodeLetters* letters() const { return letters_; }
  QWidget* statusRow() const;

 private:
  TWButton* copy_;
  CodeLetters* letters_;
  Slot* status_;
  QString statusShown_;
  bool problemShown_ = false;
};
