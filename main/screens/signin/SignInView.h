// The signed-out user's screen: the browser wait while a browser sign-in runs, else the welcome
// content (a reason card when one applies, the title, the steps, "Sign in", the browser lines,
// "Use a code", the Illustrators found, the remove link and the agreement line).
#pragma once

#include <optional>

#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/StateView.h"

class Slot;

// Which card heads the welcome content.
enum class WelcomeCard { none, signIn, server, signOutNote, warningStrip };

class Welcome : public StateView {
  Q_OBJECT
 public:
  explicit Welcome(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;

  // The info card for an ended or unfinished sign-in; none for any other line.
  static std::optional<CardModel> signInCard(const ManagerState& state);
  static WelcomeCard cardFor(const ManagerState& state);
  WelcomeCard card() const { return cardShown_; }
  QWidget* cardView() const;
  QWidget* browserLines() const;

 private:
  Slot* card_;
  Slot* browser_;
  WelcomeCard cardShown_ = WelcomeCard::none;
  QString cardKey_;
  QString browserShown_;
};

// The Illustrators found, in their signed-out form, under the holder prompt; nothing at all
// without rows and prompt.
class SignedOutRows : public StateView {
  Q_OBJECT
 public:
  explicit SignedOutRows(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  // The room between a card above the "Illustrator" header and the header's words, as at home
  // (9 points over its 24-point row, the 17-point words centred in it).
  static constexpr int kHeaderRoomUnderCard = 13;
  QWidget* header() const { return headerBox_; }

 private:
  Slot* host_;
  QWidget* headerBox_;
};

class SignInView : public StateView {
  Q_OBJECT
 public:
  explicit SignInView(ManagerState& state, QWidget* parent = nullptr);
  void refresh() override;
  // The browser wait while waiting, else the welcome content.
  QWidget* content() const;

 private:
  Slot* body_;
  std::optional<bool> waitingShown_;
};
