// app-icons: draws the application's icon, our mark, into the hicolor theme's layout under the
// given folder ("<side>x<side>/apps/<bundle id>.png" for every usual size). The install step runs
// it at build time, on the offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "BuildSettings.h"
#include "main/design/brand/Brand.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: app-icons FOLDER\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(side);
    const QString file = folder + QStringLiteral("/" TW_SETTING_BUNDLE_ID ".png");
    if (!QDir().mkpath(folder) || !Brand::logo(side).save(file, "PNG")) {
      std::fprintf(stderr, "app-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
