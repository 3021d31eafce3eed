// screenshots: draws sample sheets of the design system (texts in English, German and Japanese;
// every control) in light and dark, and writes them as PNGs for review.
//   screenshots [output folder]
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <cstdio>
#include <functional>

#include "facade/TWManagerCore.h"
#include "tools/screenshots/Sheets.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TW_SCREENSHOT_FOLDER);
  QDir().mkpath(folder);
  int failures = 0;
  for (const SheetMaker& sheet : allSheets()) {
    for (const bool dark : {false, true}) {
      const QString path = folder + "/" + sheet.name + (dark ? "-dark" : "-light") + ".png";
      TWManagerCore::setLanguageFromPreferred({"en"});
      if (!sheet.make(dark, path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++failures;
        continue;
      }
      std::printf("%s\n", qPrintable(path));
    }
  }
  return failures == 0 ? 0 : 1;
}
