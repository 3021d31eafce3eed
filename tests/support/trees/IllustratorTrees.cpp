/*
 * Lays out folders and files under a given root so that it resembles a Mac on which Illustrator is
 * installed and has been used. MakeIllustrator builds the versioned folder and leaves the bundle
 * to MakeIllustratorApp; MakePrefs stores the text that PrefsText composes. The makers return the
 * path they aimed at, even if a write failed.
 */
#include "support/trees/IllustratorTrees.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trees {

QString MakeIllustratorApp(const QString& app, const PlistEntries& info, PlistForm form) {
  WritePlist(app + "/Contents/Info.plist", info, form);
  QDir().mkpath(app + "/Contents/MacOS");
  return app;
}

QString MakeIllustrator(const QString& applications, const QString& year, const QString& bundleId,
                        const QString& version) {
  const QString folder = applications + "/Adobe Illustrator " + year;
  QDir().mkpath(folder + "/Plug-ins.localized");
  return MakeIllustratorApp(folder + "/Adobe Illustrator.app", {{"CFBundleIdentifier", bundleId},
                                                                {"CFBundleShortVersionString", version},
                                                                {"CFBundleExecutable", "Adobe Illustrator"}});
}

QString PrefsText(const QString& additionalFolder) {
  QString text = "/aiPrefs {\n\t/isFirstRun 0\n";
  if (!additionalFolder.isEmpty()) {
    const QByteArray path = additionalFolder.toUtf8();
    text += "/loadAdditionalPlugins 1\n";
    // The number counts the UTF-8 bytes of the path, not its hex digits: "/é" is three bytes and
    // gives 3 and 2fc3a9.
    text += QString("/plugins [%1\n\t%2\n]\n").arg(path.size()).arg(QString::fromLatin1(path.toHex()));
  }
  return text + "}\n";
}

QString MakePrefs(const QString& home, const QString& settingsFolder, const QString& additionalFolder,
                  const QString& locale) {
  const QString folder = home + "/Library/Preferences/" + settingsFolder + "/" + locale;
  QDir().mkpath(folder);
  const QString path = folder + "/Adobe Illustrator Prefs";
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(PrefsText(additionalFolder).toUtf8());
  return path;
}

}  // namespace trees
