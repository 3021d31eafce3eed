// Fonts from installed files only: the manager's own fontconfig configuration while Qt reads the
// font list, never in place of one the user chose, and never through the process environment.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include "main/screens/app/InstalledFonts.h"
#include "support/ScopedEnvironment.h"

namespace {

// The font files fontconfig's current configuration offers.
QStringList OfferedFiles() {
  // An empty pattern matches every font, and the object set limits each result to its file path.
  // The null configuration passed to FcFontList stands for the current one, so the answer follows
  // whatever configuration is in force at the call.
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  QStringList files;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    // The string still belongs to the pattern inside the font set, so it is copied into a QString
    // before the set is destroyed.
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      files.append(QString::fromUtf8(reinterpret_cast<const char*>(file)));
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

bool AnyWebFont(const QStringList& files) {
  return std::any_of(files.cbegin(), files.cend(),
                     [](const QString& file) { return file.endsWith(".woff") || file.endsWith(".woff2"); });
}

TEST(InstalledFonts, WebFontsAreLeftOutWhileTheEnvironmentNeverChanges) {
  testsupport::ScopedEnvironment environment;
  environment.unset("FONTCONFIG_FILE");
  InstalledFonts::chooseBeforeStart();
  EXPECT_FALSE(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
  InstalledFonts::readInBackground();
  InstalledFonts::finishReading();
  EXPECT_FALSE(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
  const QStringList offered = OfferedFiles();
  // An empty list would pass the web font check below without proving anything.
  EXPECT_FALSE(offered.isEmpty());
  EXPECT_FALSE(AnyWebFont(offered)) << offered.join('\n').toStdString();
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

TEST(InstalledFonts, AFontconfigFileTheUserSetStaysInForce) {
  testsupport::ScopedEnvironment environment;
  environment.set("FONTCONFIG_FILE", "/home/someone/fonts.conf");
  // Passing null takes a counted reference to the current configuration. Holding it keeps that
  // object alive, so a replacement could not reuse its address and pass for it in the comparison
  // below. Each reference is given back with its own FcConfigDestroy.
  FcConfig* before = FcConfigReference(nullptr);
  InstalledFonts::chooseBeforeStart();
  InstalledFonts::finishReading();
  EXPECT_EQ(qgetenv("FONTCONFIG_FILE"), "/home/someone/fonts.conf");
  FcConfig* after = FcConfigReference(nullptr);
  EXPECT_EQ(after, before);
  FcConfigDestroy(after);
  FcConfigDestroy(before);
}

}  // namespace
