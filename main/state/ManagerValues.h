// The plain values the window receives from ManagerState: which screen shows, the notes under the
// rows, error cards, the account-switch note, the sign-out question, the close-Illustrator prompt,
// the remove-everything screen and the offer of a newer manager. All are copied on assignment and
// carry no reference to the state. Texts compare as Unicode strings: canonically equivalent texts
// are equal.
#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

#include "facade/TWOpenFlow.h"
#include "facade/TWRemoveFlow.h"
#include "main/state/NoteTone.h"

// True when the two texts are canonically equivalent.
bool sameText(const QString& a, const QString& b);
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b);

// The screen the window shows.
enum class Screen { signIn, code, home, profile, setup, setupDone, removeChoice, removal };

inline size_t qHash(Screen screen, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(screen), seed); }

// The note under one Illustrator row.
struct RowNote {
  QString text;
  bool problem = false;
  bool busy = false;   // work on the row is under way
  bool retry = false;  // the row offers to try again
  // The row's state stamp when the note was made; a note without one is stamped at the next rebuild
  // and dropped once the stamp changes.
  std::optional<QString> stamp = std::nullopt;

  friend bool operator==(const RowNote& a, const RowNote& b);
};

// An error as its card shows it.
struct ShownError {
  QString code;  // e.g. "TW-INSTALL-SIG"
  QString codeLine;
  QString action;
  QString details;  // what "Copy details" puts on the clipboard
  QString label;    // the details control's label
  QString copied;   // the line shown once the details were copied

  friend bool operator==(const ShownError& a, const ShownError& b);
};

// The note about the last account switch.
struct SwitchNote {
  enum class Retry { none, start, finish };

  QString line;
  NoteTone tone = NoteTone::info;
  Retry retry = Retry::none;
  QString placeOf = {};  // e-mail of the account that was replaced, when the note needs it

  friend bool operator==(const SwitchNote& a, const SwitchNote& b);
};

inline size_t qHash(SwitchNote::Retry retry, size_t seed = 0) noexcept {
  return ::qHash(static_cast<int>(retry), seed);
}

// The question after a sign-out the service did not confirm.
struct SignOutChoice {
  QString line;
  QString note;
  QString reason;
  QString primary;
  QString secondary;

  friend bool operator==(const SignOutChoice& a, const SignOutChoice& b);
};

// The prompt to quit the Illustrators that hold the plug-in.
struct HolderPrompt {
  TWOpenState state = 0;
  QString title;
  QString primary;
  QString cancel;
  QString waiting;
  QString stillOpen;

  friend bool operator==(const HolderPrompt& a, const HolderPrompt& b);
};

// The content of the remove-everything screen.
struct RemovalScreen {
  TWRemovePhase phase = 0;
  bool running = false;  // a step runs now
  QString line;
  QString note;
  QString reason;
  QString primary;
  QString secondary;
  bool finished = false;
  QString title = {};
  QString hint = {};

  friend bool operator==(const RemovalScreen& a, const RemovalScreen& b);
};

// The offered update of this application.
struct ManagerUpdateOffer {
  QString line;
  QString primary;
  QString url;
  QString sha256;  // lower-case hexadecimal

  friend bool operator==(const ManagerUpdateOffer& a, const ManagerUpdateOffer& b);
};

// Keys of ManagerState's error cards other than row ids.
namespace ErrorKey {
inline const QString signIn = QStringLiteral("signIn");
inline const QString signOut = QStringLiteral("signOut");
inline const QString managerUpdate = QStringLiteral("managerUpdate");
inline const QString removal = QStringLiteral("removal");
}  // namespace ErrorKey
