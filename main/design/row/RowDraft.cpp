/*
 * Turns a row, its note and the error and install flags into the plain values the view shows.
 * RowLook::of settles the note and error first, then the buttons, and last the status width, since
 * each step depends on the one before.
 */
#include "main/design/row/RowDraft.h"

#include <algorithm>

#include "main/design/brand/Brand.h"
#include "main/design/text/LookedUp.h"

double RowDraft::mainWidth(const QString& text) {
  double widest = Brand::textWidth(text, wordSize, true);
  for (const char* word : {"Open", "Install", "Update"})
    widest = std::max(widest, Brand::textWidth(lookedUp(word), wordSize, true));
  return widest + 16;
}

QString keepVersionTogether(const QString& text) {
  const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
  // Leaves text alone with no space, a space at the end or no digit after the last one: "Version
  // 2.1" is joined, "Not installed" is not.
  if (space < 0 || space + 1 >= text.size() || !text[space + 1].isNumber()) return text;
  QString out = text;
  out[space] = QChar(0x00A0);
  return out;
}

RowLook RowLook::of(const TWRow& row, const std::optional<RowNote>& note, bool hasError, bool installingThis,
                    bool signedOut) {
  RowLook look;
  if (note) {
    // A problem outranks busy, so a failed note neither turns blue nor spins.
    const NoteTone tone = note->problem ? NoteTone::bad : note->busy ? NoteTone::info : NoteTone::good;
    look.note = Note{note->text, tone, !note->problem && note->busy};
  }
  look.errorShown = look.note && look.note->tone == NoteTone::bad && hasError;
  look.installing = installingThis;
  look.showsReinstall = row.canReinstall && !signedOut && !look.errorShown;
  look.showsRemove = row.canRemove;
  // An error opens the slot even when primary is 0, so there is a place for "Try again".
  look.actionSlot = !installingThis && !signedOut && (row.primary != 0 || look.errorShown);
  look.retry = look.errorShown && !signedOut;
  if (look.retry) {
    look.primaryWords = lookedUp("Try again");
  } else if (row.primary == 3) {
    look.primaryWords = lookedUp("Open");
  } else {
    look.primaryWords = QString::fromStdString(row.primaryLabel);
  }
  look.fresh = look.note && look.note->tone == NoteTone::good;
  look.primaryLooksSecondary = row.primary == 3 && !look.fresh;
  const QString raw =
      signedOut && row.installed.empty() ? lookedUp("Not installed") : QString::fromStdString(row.stateWords);
  look.statusWords = keepVersionTogether(raw);
  double buttons = 0;
  int count = 0;
  if (!installingThis) {
    if (look.showsReinstall) buttons += RowDraft::buttonSide, ++count;
    if (look.showsRemove) buttons += RowDraft::buttonSide, ++count;
    if (look.actionSlot) buttons += RowDraft::mainWidth(look.primaryWords), ++count;
  }
  if (count > 0) buttons += 6.0 * (count - 1);
  look.room = Brand::windowWidth - 24 - 12 - 32 - 10 - 8 - buttons - 12;
  // One-line text may shrink to 85%, so wrapping starts only beyond that. With room 200 the limit
  // is 199: a width of 234 gives 198.9 and stays, 235 gives 199.75 and wraps.
  look.statusWraps = !installingThis && Brand::textWidth(look.statusWords, 12) * 0.85 > look.room - 1;
  return look;
}
