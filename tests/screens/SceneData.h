// In-memory data the screens draw: a release with builds for Illustrator 2025 and 2026, and the
// row the core makes for an Illustrator. Shared by the screens' tests and the screenrender tool.
#pragma once

#include "core/release/ReleaseManifest.h"
#include "main/state/ManagerState.h"

namespace scenedata {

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
                {},
                {},
                false,
                std::nullopt};
  const TWRelease* held = state.release() ? &*state.release() : nullptr;
  made.row =
      state.core().rowForName(("Adobe Illustrator " + year).toStdString(), version.toStdString(), installed, held);
  return made;
}

}  // namespace scenedata
