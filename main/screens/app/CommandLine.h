// What the program answers before it opens a window: its usage for "--help", its version for
// "--version" (neither needs a display), and one plain line, with status 1, when there is no
// display to open the window on.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QApplication;

// The usage, as the manual page gives it.
QString usageText();
// What "--help" or "--version" among the launch arguments (after the program path) prints, the
// first of them that comes; none when neither comes.
std::optional<QString> answerWithoutWindow(const QStringList& arguments, const QString& version);
// The application on the desktop's display; where there is none, says so in one line on standard
// error and ends the process with status 1 (Qt itself would abort with its own messages).
std::unique_ptr<QApplication> openOnDisplay(int& argc, char** argv);
