/*
 * Equality for the value structs, member by member, with every text going through sameText and
 * flags, enums and phases through plain ==. A member added to a struct must be added to its
 * operator here too, or values differing only in it compare equal.
 */
#include "main/state/ManagerValues.h"

bool sameText(const QString& a, const QString& b) {
  // Identical strings skip the two normalizations; a null QString also equals an empty one here.
  if (a == b) return true;
  // Decomposing both sides makes "é" as U+00E9 equal to "e" followed by U+0301.
  return a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

bool sameText(const std::optional<QString>& a, const std::optional<QString>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Both sides are now set or both unset, so testing a alone guards both dereferences.
  return !a || sameText(*a, *b);
}

bool operator==(const RowNote& a, const RowNote& b) {
  // An unset stamp differs from an empty one.
  return sameText(a.text, b.text) && a.problem == b.problem && a.busy == b.busy && a.retry == b.retry &&
         sameText(a.stamp, b.stamp);
}

bool operator==(const ShownError& a, const ShownError& b) {
  return sameText(a.code, b.code) && sameText(a.codeLine, b.codeLine) && sameText(a.action, b.action) &&
         sameText(a.details, b.details) && sameText(a.label, b.label) && sameText(a.copied, b.copied);
}

bool operator==(const SwitchNote& a, const SwitchNote& b) {
  return sameText(a.line, b.line) && a.tone == b.tone && a.retry == b.retry && sameText(a.placeOf, b.placeOf);
}

bool operator==(const SignOutChoice& a, const SignOutChoice& b) {
  return sameText(a.line, b.line) && sameText(a.note, b.note) && sameText(a.reason, b.reason) &&
         sameText(a.primary, b.primary) && sameText(a.secondary, b.secondary);
}

bool operator==(const HolderPrompt& a, const HolderPrompt& b) {
  return a.state == b.state && sameText(a.title, b.title) && sameText(a.primary, b.primary) &&
         sameText(a.cancel, b.cancel) && sameText(a.waiting, b.waiting) && sameText(a.stillOpen, b.stillOpen);
}

bool operator==(const RemovalScreen& a, const RemovalScreen& b) {
  return a.phase == b.phase && a.running == b.running && sameText(a.line, b.line) && sameText(a.note, b.note) &&
         sameText(a.reason, b.reason) && sameText(a.primary, b.primary) && sameText(a.secondary, b.secondary) &&
         a.finished == b.finished && sameText(a.title, b.title) && sameText(a.hint, b.hint);
}

bool operator==(const ManagerUpdateOffer& a, const ManagerUpdateOffer& b) {
  // Offers with the same wording still differ when the url or sha256 does.
  return sameText(a.line, b.line) && sameText(a.primary, b.primary) && sameText(a.url, b.url) &&
         sameText(a.sha256, b.sha256);
}
