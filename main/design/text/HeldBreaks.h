// Where a line may not end, as careful typesetting holds it: never inside a version
// ("2.0.0-beta.12+build.20261201"; one longer than a line breaks only before its "+build" part), never inside a menu
// path ("Window › Tarnwick › Tarnwick"), never right after the leading "/" of a folder's path (only after a "/" that
// follows a name), and in Polish and Ukrainian never after a one-letter word ("w", "z", "у", "в"...): the next word
// goes with it. Every wrapped text is laid out through `heldBreaks`; the screen check finds a line end that breaks one
// of these through `brokenHold`.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The text with no-break spaces after one-letter words of `language` (an interface language code)
// and around the "›" of a menu path, word joiners between the characters of a version (a zero
// width space before its build part) and after a "/" that follows no name. It draws as the text does.
QString heldBreaks(const QString& text, const QString& language);
// The same in the interface's current language.
QString heldBreaks(const QString& text);

// Whether a word (without spaces) is one that must not end a line in `language`.
bool holdsNextWord(const QString& word, const QString& language);

// What is wrong with the line end between `line` and `next`, in `language`: a one-letter word
// ending it, or a version or menu path split over it; none when the break is sound.
struct BrokenHold {
  bool oneLetter = false;  // else a version or menu path split
  QString what;
};
std::optional<BrokenHold> brokenHold(const QString& line, const QString& next, const QString& language);
