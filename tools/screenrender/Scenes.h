// Named states of every screen, made on real ManagerState objects: each scene sets the state's
// published properties to one situation the screen must draw.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "main/state/ManagerSetup.h"

class ManagerState;
class QWidget;

struct Scene {
  Scene(QString name_, bool setupMode_, bool signedIn_, std::function<void(ManagerState&)> set_,  // NOLINT
        QByteArray desktopLanguage_ = {})
      : name(std::move(name_)),
        setupMode(setupMode_),
        signedIn(signedIn_),
        set(std::move(set_)),
        desktopLanguage(std::move(desktopLanguage_)) {}

  QString name;            // "<screen>-<situation>"
  bool setupMode = false;  // made as the first-run setup
  bool signedIn = false;   // a sign-in is stored before the state is made
  std::function<void(ManagerState&)> set;
  QByteArray desktopLanguage;  // the desktop's language while drawn ("id"); empty: the drawn one
  int heightLimit = 0;         // drawn in a window at most this high; 0: as high as the content
  // Done in the shown window once it is laid out, as a user would (opening a card's details).
  std::function<void(QWidget& window)> after;
  // A menu or alert the scene opens from the shown window's root view; it is drawn and checked
  // instead of the window.
  std::function<std::unique_ptr<QWidget>(ManagerState&, QWidget& root)> popup;

  Scene& then(std::function<void(QWidget&)> step) {
    after = std::move(step);
    return *this;
  }
  Scene& opening(std::function<std::unique_ptr<QWidget>(ManagerState&, QWidget&)> open) {
    popup = std::move(open);
    return *this;
  }
};

// While it lives, the desktop's language (LANGUAGE) is the scene's when the scene names one, else
// the interface language it is drawn in.
class SceneDesktop {
 public:
  explicit SceneDesktop(const Scene& scene);
  ~SceneDesktop();
  SceneDesktop(const SceneDesktop&) = delete;
  SceneDesktop& operator=(const SceneDesktop&) = delete;

 private:
  bool set_ = false;
  bool had_ = false;
  QByteArray before_;
};

QList<Scene> allScenes();

// A state's setup for a scene: private folders under root, fake seams, no reachable service, and a
// stored sign-in when the scene wants one.
class QTemporaryDir;
ManagerSetup sceneSetup(const QTemporaryDir& root, const Scene& scene);

// Shows the window and lets it settle at the height its content fits, as a scene is drawn.
class MainWindow;
void showFitted(MainWindow& window);
// The same, then the scene's step after layout, settled again; the scene's popup, shown over the
// window, when it has one (null otherwise).
std::unique_ptr<QWidget> showScene(MainWindow& window, ManagerState& state, const Scene& scene);
