// Where the test build of the program lies, seen from a test program's own folder.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString TestBuildProgram() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../main/app/tarnwick-manager-test");
}
