// How the state card shapes its texts: detail lines whose last words stay together, the row
// form's line with its Application Support path kept whole, and the reason a failure sentence
// adds to its title and line.
#pragma once

#include <QString>

namespace CardText {

// A line of six or more words keeps its last three on one line (no-break spaces); a line
// without spaces of twelve or more characters keeps its tail together (word joiners): the
// characters after its last ideographic full stop when there are 6 to 16 of them, else the
// last 6.
QString shapeDetailLine(const QString& line);

// The row form's line: the Application Support path never breaks inside, and with details the
// end stays with the link (a word joiner after the last "/" of a path, else a no-break space
// between the last two of three or more words).
QString shapeRowLine(const QString& line, bool hasDetails);

// The title's full stop: the ideographic one when the line ends with it.
QString titleWithStop(const QString& title, const QString& line);

// What a failure sentence says beyond its title and line, translated; empty when nothing. The
// three texts are English wordings.
QString boardReason(const QString& full, const QString& title, const QString& line);

}  // namespace CardText
