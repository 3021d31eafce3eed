// What a reader would see wrong in a drawn window, found from its widget tree (not its pixels):
// a text shown with fewer characters than it has (ended in "…", stopped by a line cap, or in a box
// too small for its lines), a text outside its widget's parent or the window (a scroll area's
// view aside, where rows scroll out of sight), visible siblings lying over each other, a character
// the chosen fonts cannot draw (a fallback box), a window taller than its content, a line ended
// after a one-letter word where the language holds it, a version or menu path split over two
// lines, a disabled control fainter than 1.5:1 against its ground, a list that scrolls while
// the window could still grow, and a row its scroll area can never show whole. A focus ring that
// is not seen or crosses what it marks is found on the pixels (RingAudit.h).
#pragma once

#include <QList>
#include <QString>

class QWidget;

struct AuditFault {
  enum class Kind { cut, outside, overlap, glyph, tall, single, split, faint, scrolls, ring };
  Kind kind;
  QString where;  // the widget's class path from the window, e.g. "RootView/Slot/OneLine"
  QString what;   // the text concerned and the measure that failed

  static QString kindName(Kind kind);
};

// The least contrast a disabled control's fill or outline keeps against the ground around it.
inline constexpr double kFaintestControl = 1.5;

// Checks a laid-out, shown window. `contentHeight`: the height its content asks for at its width
// (none: not checked). `heightLimit`: the most the window may be high on its screen; a list that
// scrolls in a window lower than that is a fault (none: not checked).
QList<AuditFault> auditWindow(const QWidget& window, int contentHeight = -1, int heightLimit = -1);

// The characters of `text` that no face of the font's families can draw (controls and
// formatting characters aside).
QString missingCharacters(const QString& text, double size, bool bold = false, bool mono = false);
