// screenrender: draws screens of the window in named states, languages and appearances, offscreen,
// from real ManagerState objects, and writes each as a PNG for review.
//   screenrender [--out FOLDER] [--languages en,de] [--appearances light,dark] [--list] [NAME...]
//   screenrender --show NAME [--languages CODE]
// A NAME picks the scenes whose name starts with it; without one every scene is drawn. --show puts
// the first scene so named in a real window on the running display, for a screen reader to read,
// until the window is closed.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/account/LicenseFile.h"
#include "facade/TWManagerCore.h"
#include "main/platform/seams/testing/FakeClipboard.h"
#include "main/platform/seams/testing/FakeDesktop.h"
#include "main/platform/seams/testing/FakeNotifier.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"
#include "tools/screenrender/Scenes.h"

namespace {

bool render(const Scene& scene, const QString& language, bool dark, const QString& path) {
  TWManagerCore::setLanguageFromPreferred({language.toStdString()});
  const SceneDesktop desktop(scene);
  QTemporaryDir root;
  ManagerState state(sceneSetup(root, scene));
  scene.set(state);
  MainWindow window(state, dark);
  const std::unique_ptr<QWidget> popup = showScene(window, state, scene);
  return (popup ? popup->grab() : window.grab()).save(path);
}

// Shows the first scene whose name starts with `name` in a window until it is closed.
int show(const QString& name, const QString& language) {
  const QList<Scene> scenes = allScenes();
  const auto scene =
      std::find_if(scenes.begin(), scenes.end(), [&](const Scene& s) { return s.name.startsWith(name); });
  if (scene == scenes.end()) {
    std::fprintf(stderr, "no scene named %s\n", qPrintable(name));
    return 2;
  }
  TWManagerCore::setLanguageFromPreferred({language.toStdString()});
  const SceneDesktop desktop(*scene);
  QTemporaryDir root;
  ManagerState state(sceneSetup(root, *scene));
  scene->set(state);
  MainWindow window(state, false);
  const std::unique_ptr<QWidget> popup = showScene(window, state, *scene);
  (popup ? popup.get() : static_cast<QWidget*>(&window))->activateWindow();
  std::printf("showing %s\n", qPrintable(scene->name));
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const bool showing = argc > 1 && std::string_view(argv[1]) == "--show";
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !showing) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  QString folder = QDir::current().filePath("screens");
  QStringList languages{"en", "de"};
  QStringList appearances{"light", "dark"};
  bool list = false;
  QString shown;
  QStringList names;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--out" && hasValue)
      folder = arguments[++i];
    else if (argument == "--languages" && hasValue)
      languages = arguments[++i].split(',', Qt::SkipEmptyParts);
    else if (argument == "--appearances" && hasValue)
      appearances = arguments[++i].split(',', Qt::SkipEmptyParts);
    else if (argument == "--show" && hasValue)
      shown = arguments[++i];
    else if (argument == "--list")
      list = true;
    else if (argument.startsWith("--")) {
      std::fprintf(
          stderr,
          "usage: screenrender [--out FOLDER] [--languages en,de] [--appearances light,dark] [--list] [NAME...]\n");
      return 2;
    } else
      names.append(argument);
  }
  if (!shown.isEmpty()) return show(shown, languages.first());
  QDir().mkpath(folder);
  int failures = 0;
  for (const Scene& scene : allScenes()) {
    const bool picked = names.isEmpty() || std::any_of(names.begin(), names.end(), [&](const QString& name) {
                          return scene.name.startsWith(name);
                        });
    if (!picked) continue;
    if (list) {
      std::printf("%s\n", qPrintable(scene.name));
      continue;
    }
    for (const QString& language : languages)
      for (const QString& appearance : appearances) {
        const QString path = QStringLiteral("%1/%2-%3-%4.png").arg(folder, scene.name, language, appearance);
        if (!render(scene, language, appearance == "dark", path)) {
          std::fprintf(stderr, "could not write %s\n", qPrintable(path));
          ++failures;
          continue;
        }
        std::printf("%s\n", qPrintable(path));
      }
  }
  return failures == 0 ? 0 : 1;
}
