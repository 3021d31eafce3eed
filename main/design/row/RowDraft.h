// What an Illustrator row shows, worked out from the row, its note and error, and whether rows
// install: a plain value, so the rules are tested without widgets.
#pragma once

#include <QString>
#include <optional>

#include "facade/TWRow.h"
#include "main/state/ManagerValues.h"

namespace RowDraft {
inline constexpr double buttonSide = 26;
inline constexpr double glyph = 12;
inline constexpr double wordSize = 12;
inline constexpr double wordPadding = 8;
// The primary or retry button's width: the widest of the text and "Open", "Install", "Update"
// at 12 points bold, plus 16; so it keeps one width whatever its current word.
double mainWidth(const QString& text);
}  // namespace RowDraft

// A no-break space before a trailing number, so a version never starts a line alone.
QString keepVersionTogether(const QString& text);

struct RowLook {
  struct Note {
    QString text;
    NoteTone tone = NoteTone::good;
    bool spinning = false;
  };
  std::optional<Note> note;
  bool errorShown = false;
  bool installing = false;  // this row installs
  bool showsReinstall = false;
  bool showsRemove = false;
  bool actionSlot = false;  // the primary or retry button
  bool retry = false;       // the action slot is "Try again"
  QString primaryWords;
  bool primaryLooksSecondary = false;
  bool fresh = false;
  QString statusWords;
  double room = 0;  // the status line's width beside the buttons
  bool statusWraps = false;

  static RowLook of(const TWRow& row, const std::optional<RowNote>& note, bool hasError, bool installingThis,
                    bool signedOut);
};
