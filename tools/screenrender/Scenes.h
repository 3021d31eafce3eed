// Named states of every screen, made on real ManagerState objects: each scene sets the state's
// published properties to one situation the screen must draw.
#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "main/state/ManagerSetup.h"

class ManagerState;

struct Scene {
  QString name;                          // "<screen>-<situation>"
  bool setupMode = false;                // made as the first-run setup
  bool signedIn = false;                 // a sign-in is stored before the state is made
  std::function<void(ManagerState&)> set;
};

QList<Scene> allScenes();

// A state's setup for a scene: private folders under root, fake seams, no reachable service, and a
// stored sign-in when the scene wants one.
class QTemporaryDir;
ManagerSetup sceneSetup(const QTemporaryDir& root, const Scene& scene);
