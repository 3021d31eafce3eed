// screencheck: draws every scene of every screen (the scenes of screenrender) in every interface
// language, light and dark, in the real window at its fixed width, and checks the drawn widgets
// for what a reader would see wrong (see WidgetAudit.h), and the focus ring of every control that
// Tab reaches on the drawn pixels (RingAudit.h). Each window is drawn twice: fitted to its
// content on the small screen, and shown as the application shows it, left to settle by itself,
// on a screen of a desktop's height (1280x1000), where a list may scroll only once the window is
// as high as that screen lets it be. Prints a table of scenes by languages with the faults found,
// lists each fault, writes a contact sheet per language, and fails on any fault.
//   screencheck [--out FOLDER] [--languages en,de,...] [--pictures FOLDER] [NAME...]
// A NAME picks the scenes whose name starts with it. --pictures keeps each window as shown on the
// tall screen there, as <scene>-<language>-<light|dark>.png.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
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
#include "tools/screencheck/RingAudit.h"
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
  const std::unique_ptr<QWidget> popup = showScene(window, state, scene);
  Checked checked;
  if (popup) {
    // A menu or alert is as high as Qt makes it: only what it shows is checked.
    for (const AuditFault& fault : auditWindow(*popup))
      if (fault.kind != AuditFault::Kind::tall) checked.faults.append(fault);
    checked.faults.append(auditFocusRings(*popup));
    checked.image = popup->grab().toImage();
    return checked;
  }
  checked.faults = auditWindow(window, window.root()->contentHeight());
  checked.image = window.grab().toImage();
  return checked;
}

// The screen of a desktop's height; none when the platform has only the one it draws on.
QScreen* tallScreen() {
  QScreen* tallest = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    if (tallest == nullptr || screen->availableGeometry().height() > tallest->availableGeometry().height())
      tallest = screen;
  }
  return tallest;
}

// Turns of the event loop a shown window has to settle in: a layout that needs more moves after
// the user saw it.
constexpr int kSettlingTurns = 10;

// The window as the application shows it (made on the state, shown, left to the event loop, never
// fitted again by hand) on the tall screen. The image is kept for the scenes' pictures.
Checked checkAsShown(const Scene& scene, bool dark, QScreen* screen) {
  const SceneDesktop desktop(scene);
  QTemporaryDir root;
  ManagerState state(sceneSetup(root, scene));
  scene.set(state);
  MainWindow window(state, dark);
  window.setScreen(screen);
  window.move(screen->availableGeometry().topLeft());
  if (scene.heightLimit > 0) window.setHeightLimit(scene.heightLimit);
  window.show();
  for (int turn = 0; turn < kSettlingTurns; ++turn) QApplication::processEvents();
  if (scene.after) {
    scene.after(window);
    for (int turn = 0; turn < kSettlingTurns; ++turn) QApplication::processEvents();
  }
  Checked checked;
  checked.faults = auditWindow(window, window.root()->contentHeight(), window.heightLimit());
  checked.faults.append(auditFocusRings(window));
  checked.image = window.grab().toImage();
  return checked;
}

// The offscreen platform's screens: the small one every scene is fitted on first, and one of a
// desktop's height beside it. Written for the platform to read at its start.
bool offscreenScreens(const QTemporaryDir& folder) {
  QFile file(folder.filePath(QStringLiteral("screens.json")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(R"({"screens": [
    {"name": "small", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "desktop", "x": 800, "y": 0, "width": 1280, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
  return true;
}

// One sheet per language: a row per scene, light then dark, at half size, captioned.
class ContactSheet {
 public:
  void add(const QString& scene, const QImage& light, const QImage& dark) { rows_.append({scene, light, dark}); }
  bool save(const QString& path) const {
    constexpr int tile = 200, caption = 18, gap = 8;
    int height = gap;
    for (const Row& row : rows_)
      height += caption + std::max(scaled(row.light).height(), scaled(row.dark).height()) + gap;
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
  const QTemporaryDir platformFolder;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && !offscreenScreens(platformFolder)) {
    std::fprintf(stderr, "screencheck: cannot write the offscreen screens\n");
    return 1;
  }
  QApplication application(argc, argv);
  QScreen* tall = tallScreen();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  QString folder = QStringLiteral(TW_SCREENCHECK_FOLDER);
  QStringList languages;
  for (const std::string& code : TWManagerCore::languageCodes()) languages.append(QString::fromStdString(code));
  QStringList names;
  QString pictures;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const bool hasValue = i + 1 < arguments.size();
    if (arguments[i] == "--out" && hasValue) {
      folder = arguments[++i];
    } else if (arguments[i] == "--pictures" && hasValue) {
      pictures = arguments[++i];
    } else if (arguments[i] == "--languages" && hasValue) {
      languages = arguments[++i].split(',', Qt::SkipEmptyParts);
    } else if (arguments[i].startsWith("--")) {
      std::fprintf(stderr, "usage: screencheck [--out FOLDER] [--languages en,de,...] [--pictures FOLDER] [NAME...]\n");
      return 2;
    } else {
      names.append(arguments[i]);
    }
  }
  QList<Scene> scenes;
  for (const Scene& scene : allScenes()) {
    if (names.isEmpty() ||
        std::any_of(names.begin(), names.end(), [&](const QString& n) { return scene.name.startsWith(n); }))
      scenes.append(scene);
  }
  QDir().mkpath(folder);
  if (!pictures.isEmpty()) QDir().mkpath(pictures);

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
      QList<AuditFault> more = dark.faults;
      if (!scene.popup) {
        const Checked lightShown = checkAsShown(scene, false, tall);
        const Checked darkShown = checkAsShown(scene, true, tall);
        more << lightShown.faults << darkShown.faults;
        if (!pictures.isEmpty()) {
          lightShown.image.save(QStringLiteral("%1/%2-%3-light.png").arg(pictures, scene.name, language));
          darkShown.image.save(QStringLiteral("%1/%2-%3-dark.png").arg(pictures, scene.name, language));
        }
      }
      // Dark and the tall screen draw the same widgets again; only what differs is added.
      for (const AuditFault& fault : more) {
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
