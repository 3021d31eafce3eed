#include "main/screens/root/ScreenTable.h"

#include <QWidget>

#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/screens/kit/Make.h"

QWidget* makeScreenView(ScreenContent, ManagerState&) { return new QWidget; }

QWidget* makeSupportFoot(ManagerState&) { return new QWidget; }

QWidget* makeCloseNote(const QString& line) { return wrapped(line, 12, false, &Palette::infoWords); }

QWidget* makeBrandLogo() { return oneLine(QStringLiteral("Tarnwick"), 14, true, &Palette::ink); }

QWidget* makeAccountButton(ManagerState&) { return new QWidget; }
