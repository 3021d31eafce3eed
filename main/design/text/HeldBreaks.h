// Where a line may not end, as careful typesetting holds it: never inside a version
// ("2.0.0-beta.12+build.20261201"; one longer than a line breaks only before its "+build" part), never inside a menu
// path ("Window › Tarnwick › Tarnwick"), inside a folder's path only after a "/" that ends a name (never inside
// "Plug-ins" or "Adobe Illustrator 2025", nor after its leading "/"), in Polish and Ukrainian never after a one-letter
// word ("w", "z", "у", "в"...): the next word goes with it, and in Korean only between words. Chinese and Japanese
// lines follow Qt's line breaking, which keeps closing punctuation and small kana off a line's start and opening
// brackets off its end. Every wrapped text is laid out through `heldBreaks`; the screen check finds a line end that
// breaks one of these through `brokenHold`.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The text with no-break spaces after one-letter words of `language` (an interface language code)
// and around the "›" of a menu path, word joiners between the characters of a version (a zero
// width space before its build part) and after a "/" that follows no name, each folder's path
// held but after a "/" that ends a name, and Korean words held. It draws as the text does.
QString heldBreaks(const QString& text, const QString& language);
// The same in the interface's current language.
QString heldBreaks(const QString& text);

// Whether a word (without spaces) is one that must not end a line in `language`.
bool holdsNextWord(const QString& word, const QString& language);

// Where folders' paths stand in a text: "/" or "~/" at a word's start, its folder names (which may
// hold spaces) up to its last "/" within the clause, and its last name up to a space, unless the
// next word starts with a capital or a digit ("…/Backup/Adobe Illustrator 2025"). As [start, end).
QList<std::pair<qsizetype, qsizetype>> pathSpans(const QString& text);

// What is wrong with the line end between `line` and `next` (the text before it and after it;
// lines laid out before and after may be joined in), in `language`: a one-letter word ending it, a
// version, menu path or folder's path split over it, or a Chinese, Japanese or Korean line that
// starts with closing punctuation or a small kana or ends with an opening bracket; none when the
// break is sound.
struct BrokenHold {
  bool oneLetter = false;  // else a version or menu path split
  QString what;
};
std::optional<BrokenHold> brokenHold(const QString& line, const QString& next, const QString& language);
