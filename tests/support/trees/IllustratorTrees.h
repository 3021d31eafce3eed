// macOS-shaped Illustrator installations and preferences under a temporary root.
#pragma once

#include <QString>

#include "support/trees/PlistFiles.h"

namespace trees {

inline constexpr char kIllustratorId[] = "com.adobe.illustrator";
inline constexpr char kIllustratorBetaId[] = "com.adobe.illustratorBeta";

// "<applications>/Adobe Illustrator <year>/Adobe Illustrator.app" with an Info.plist of that
// identifier and short version, an executable folder and a "Plug-ins.localized" folder beside
// it. The application's path.
QString MakeIllustrator(const QString& applications, const QString& year, const QString& bundleId = kIllustratorId,
                        const QString& version = "29.0");
// The application at exactly `app`, with the given Info.plist entries.
QString MakeIllustratorApp(const QString& app, const PlistEntries& info, PlistForm form = PlistForm::xml);

// An Illustrator preferences text; with a folder, the block that switches the additional
// plug-ins folder on and names it.
QString PrefsText(const QString& additionalFolder = {});
// "<home>/Library/Preferences/<settings folder>/<locale>/Adobe Illustrator Prefs" holding
// PrefsText(additionalFolder). The file's path.
QString MakePrefs(const QString& home, const QString& settingsFolder, const QString& additionalFolder = {},
                  const QString& locale = "en_US");

}  // namespace trees
