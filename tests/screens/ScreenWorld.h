// A manager state for the screens' tests, on the state's test world, with rows and a release made
// in memory, and a root view that refreshes at once.
#pragma once

#include "core/release/ReleaseManifest.h"
#include "main/screens/kit/StateView.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

namespace screentest {

inline TWRelease release(const std::string& version = "2.1.0") {
  TWRelease made;
  made.version = version;
  made.platform = "mac";
  made.manifest.version = version;
  made.manifest.platform = "mac";
  for (const char* year : {"2025", "2026"}) {
    brindle::ReleaseFile file;
    file.illustrator = year;
    file.platform = "mac";
    file.name = std::string("Tarnwick-") + version + "-AI" + year + ".zip";
    file.size = 1000;
    file.sha256 = std::string(64, 'a');
    file.url = "https://downloads.example.com/" + file.name;
    made.manifest.files.push_back(file);
  }
  return made;
}

// A row for "Adobe Illustrator <year>" as the core makes it for the state's release.
inline RowState row(ManagerState& state, const QString& year, const QString& version, const std::string& installed) {
  const QString folder = "/Applications/Adobe Illustrator " + year;
  RowState made{IllustratorApp("Adobe Illustrator " + year, folder, folder + "/Adobe Illustrator.app",
                               "com.adobe.illustrator", version),
                {}, {}, false, std::nullopt};
  const TWRelease* held = state.release() ? &*state.release() : nullptr;
  made.row = state.core().rowForName(("Adobe Illustrator " + year).toStdString(), version.toStdString(), installed, held);
  return made;
}

inline ShownError error(const QString& code, const QString& action = QStringLiteral("Try again later.")) {
  ShownError shown;
  shown.code = code;
  shown.codeLine = "Error code: " + code;
  shown.action = action;
  shown.details = "details of " + code;
  return shown;
}

// Lets queued refreshes run.
inline void settle() { statetest::spin(30); }

}  // namespace screentest
