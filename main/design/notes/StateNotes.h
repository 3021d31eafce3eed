// Shared pieces that read the manager state: the contact-support foot, the note offering the
// account-page link for copying, the block under a failure line, and the account-switch note.
#pragma once

#include <QWidget>

#include "main/state/ManagerValues.h"

class ManagerState;
class OneLine;
class NotePlate;
class LinkWords;

class SupportFoot : public QWidget {
  Q_OBJECT
 public:
  explicit SupportFoot(ManagerState& state, QWidget* parent = nullptr);
};

// Shown only while the account page's address is kept because no browser opened it.
class AccountPageNote : public QWidget {
  Q_OBJECT
 public:
  explicit AccountPageNote(ManagerState& state, QWidget* parent = nullptr);

 private:
  void refresh();
  ManagerState& state_;
  QWidget* body_ = nullptr;
};

class ErrorFoot : public QWidget {
  Q_OBJECT
 public:
  ErrorFoot(ManagerState& state, const ShownError& error, bool showAction = true, QWidget* parent = nullptr);
  bool copiedShown() const;

 private:
  void refresh();
  ManagerState& state_;
  ShownError error_;
  OneLine* copied_;
};

class SwitchNoteView : public QWidget {
  Q_OBJECT
 public:
  explicit SwitchNoteView(ManagerState& state, QWidget* parent = nullptr);
  NotePlate* plate() const { return plate_; }
  LinkWords* retry() const { return retry_; }

 private:
  void refresh();
  ManagerState& state_;
  NotePlate* plate_ = nullptr;
  LinkWords* retry_ = nullptr;
};
