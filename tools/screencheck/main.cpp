// screencheck: draws every scene of every screen (the scenes of screenrender) in every interface
// language, light and dark, in the real window at its fixed width, and checks the drawn widgets
// for what a reader would see wrong (see WidgetAudit.h). Prints a table of scenes by languages
// with the faults found, lists each fault, writes a contact sheet per language, and fails on any
// fault.
//   screencheck [--out FOLDER] [--languages en,de,...] [NAME...]
// A NAME picks the scenes whose name starts with it.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

#include "core/account/LicenseFile.h"
#include "facade/TWManagerCore.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"
#include "tools/screencheck/WidgetAudit.h"
#include "tools/screenrender/Scenes.h"

namespace {

struct Checked {
  QList<AuditFault> faults;
  QImage image;
};

Checked check(const Scene& scene, bool dark) {
  const SceneDesktop desktop(scene);
  QTemporaryDir root;
  ManagerState state(sceneSetup(root, scene));
  scene.set(state);
  MainWindow window(state, dark);
  if (scene.heightLimit > 0) window.setHeightLimit(scene.heightLimit);
  showFitted(window);
  Checked checked;
  checked.faults = auditWindow(window, window.root()->contentHeight());
  checked.image = window.grab().toImage();
  return checked;
}

// One sheet per language: a row per scene, light then dark, at half size, captioned.
class ContactSheet {
 public:
  void add(const QString& scene, const QImage& light, const QImage& dark) { rows_.append({scene, light, dark}); }
  bool save(const QString& path) const {
    constexpr int tile = 200, caption = 18, gap = 8;
    int height = gap;
    for (const Row& row : rows_) height += caption + std::max(scaled(row.light).height(), scaled(row.dark).height()) + gap;
    QImage sheet(2 * tile + 3 * gap, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x88));
    QPainter painter(&sheet);
    int y = gap;
    for (const Row& row : rows_) {
      painter.setPen(Qt::white);
      painter.drawText(QRect(gap, y, 2 * tile + gap, caption), Qt::AlignLeft | Qt::AlignVCenter, row.scene);
      y += caption;
      const QImage light = scaled(row.light), dark = scaled(row.dark);
      painter.drawImage(gap, y, light);
      painter.drawImage(2 * gap + tile, y, dark);
      y += std::max(light.height(), dark.height()) + gap;
    }
    painter.end();
    return sheet.save(path);
  }

 private:
  struct Row {
    QString scene;
    QImage light, dark;
  };
  static QImage scaled(const QImage& image) { return image.scaledToWidth(200, Qt::SmoothTransformation); }
  QList<Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  QString folder = QStringLiteral(TW_SCREENCHECK_FOLDER);
  QStringList languages;
  for (const std::string& code : TWManagerCore::languageCodes()) languages.append(QString::fromStdString(code));
  QStringList names;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const bool hasValue = i + 1 < arguments.size();
    if (arguments[i] == "--out" && hasValue) {
      folder = arguments[++i];
    } else if (arguments[i] == "--languages" && hasValue) {
      languages = arguments[++i].split(',', Qt::SkipEmptyParts);
    } else if (arguments[i].startsWith("--")) {
      std::fprintf(stderr, "usage: screencheck [--out FOLDER] [--languages en,de,...] [NAME...]\n");
      return 2;
    } else {
      names.append(arguments[i]);
    }
  }
  QList<Scene> scenes;
  for (const Scene& scene : allScenes()) {
    if (names.isEmpty() || std::any_of(names.begin(), names.end(), [&](const QString& n) { return scene.name.startsWith(n); }))
      scenes.append(scene);
  }
  QDir().mkpath(folder);

  // faults[scene][language]
  std::map<QString, std::map<QString, QList<AuditFault>>> found;
  int total = 0;
  for (const QString& language : languages) {
    TWManagerCore::setLanguageFromPreferred({language.toStdString()});
    ContactSheet sheet;
    for (const Scene& scene : scenes) {
      const Checked light = check(scene, false);
      const Checked dark = check(scene, true);
      QList<AuditFault>& list = found[scene.name][language];
      list = light.faults;
      // Dark draws the same widgets in other colours; only what differs is added.
      for (const AuditFault& fault : dark.faults) {
        const bool same = std::any_of(list.begin(), list.end(), [&](const AuditFault& f) {
          return f.kind == fault.kind && f.where == fault.where && f.what == fault.what;
        });
        if (!same) list.append(fault);
      }
      total += static_cast<int>(list.size());
      sheet.add(scene.name, light.image, dark.image);
    }
    const QString path = QStringLiteral("%1/contact-%2.png").arg(folder, language);
    if (!sheet.save(path)) std::fprintf(stderr, "screencheck: could not write %s\n", qPrintable(path));
  }

  int nameWidth = 6;
  for (const Scene& scene : scenes) nameWidth = std::max(nameWidth, static_cast<int>(scene.name.size()));
  std::printf("%-*s", nameWidth, "scene");
  for (const QString& language : languages) std::printf(" %-7s", qPrintable(language));
  std::printf("\n");
  for (const Scene& scene : scenes) {
    std::printf("%-*s", nameWidth, qPrintable(scene.name));
    for (const QString& language : languages) {
      const QList<AuditFault>& list = found[scene.name][language];
      std::printf(" %-7s", list.isEmpty() ? "ok" : qPrintable(QString::number(list.size())));
    }
    std::printf("\n");
  }
  for (const Scene& scene : scenes) {
    for (const QString& language : languages) {
      for (const AuditFault& fault : found[scene.name][language]) {
        std::printf("%s %s %s: %s: %s\n", qPrintable(scene.name), qPrintable(language),
                    qPrintable(AuditFault::kindName(fault.kind)), qPrintable(fault.where), qPrintable(fault.what));
      }
    }
  }
  std::printf("%d scenes x %lld languages x light and dark: %d faults; contact sheets in %s\n",
              static_cast<int>(scenes.size()), static_cast<long long>(languages.size()), total, qPrintable(folder));
  return total == 0 ? 0 : 1;
}
