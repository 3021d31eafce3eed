// The language choice: the system's preferred languages, and the application's own choice
// stored as one language tag and read back as the core's code.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonValue>
#include <cstdlib>

#include "facade/TWManagerCore.h"
#include "main/platform/language/LanguageChoice.h"
#include "main/platform/seams/testing/MemoryDefaults.h"
#include "support/ScopedEnvironment.h"

namespace {

using Tags = std::vector<std::string>;

// Turns system language settings into tags and a core code, and takes an explicit choice through
// save, a MemoryDefaults store and chosen. The lookup cases pass LANGUAGE text and a locale list
// in directly, or set the variable and let the code read it. Each storage case starts from a new
// store, so an absent result means no usable value is stored there.
TEST(LanguageChoiceTest, PreferredLanguagesComeFromLanguageThenTheLocale) {
  struct Case {
    const char* language;
    QStringList ui;
    Tags expected;
  };
  // LANGUAGE wins when it yields at least one tag. In the first row the encoding and "@euro" are
  // cut off, the underscore becomes a hyphen, the empty item is skipped and the second fr_CA
  // dropped as a duplicate, so it-IT is not used. "::" and "C" yield nothing and fall through to
  // the locale list, where "C" is dropped too.
  const std::vector<Case> cases = {
      {"fr_CA.UTF-8:de@euro::en:fr_CA", {"it-IT"}, {"fr-CA", "de", "en"}},
      {"", {"pt-BR", "pt", "en-US"}, {"pt-BR", "pt", "en-US"}},
      {"::", {"ja-JP"}, {"ja-JP"}},
      {"C", {"C", "nl_NL"}, {"nl-NL"}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(LanguageChoice::preferredFrom(QString::fromLatin1(c.language), c.ui), c.expected);
  }
}

TEST(LanguageChoiceTest, TheSystemLanguageIsTheFirstTheCoreKnows) {
  testsupport::ScopedEnvironment environment;
  // The core has no gd, so the search moves on and pt-BR matches as pt. With gd_GB alone nothing
  // matches and English is the fallback.
  environment.set("LANGUAGE", "gd_GB:pt_BR:fr");
  EXPECT_EQ(LanguageChoice::macLanguages(), (Tags{"gd-GB", "pt-BR", "fr"}));
  EXPECT_EQ(LanguageChoice::macLanguage(), "pt");
  environment.set("LANGUAGE", "gd_GB");
  EXPECT_EQ(LanguageChoice::macLanguage(), "en");
}

TEST(LanguageChoiceTest, EveryCodeIsStoredAsItsOneTagAndReadBack) {
  MemoryDefaults defaults;
  EXPECT_EQ(LanguageChoice::chosen(defaults), std::nullopt);
  for (const std::string& code : TWManagerCore::languageCodes()) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(LanguageChoice::save(defaults, code));
    // The stored form is a list holding one tag, not the bare code, so reading has to map the tag
    // back.
    EXPECT_EQ(defaults.value(LanguageChoice::kKey),
              QJsonValue(QJsonArray{QString::fromStdString(TWManagerCore::languageTag(code))}));
    EXPECT_EQ(LanguageChoice::chosen(defaults), code);
  }
}

TEST(LanguageChoiceTest, ClearingTheChoiceFollowsTheSystemAgainAndKeepsTheRest) {
  MemoryDefaults defaults;
  defaults.setValue("chosenIllustratorApps", QJsonArray{"/Applications/Adobe Illustrator 2026.app"});
  ASSERT_TRUE(LanguageChoice::save(defaults, std::string("pt")));
  ASSERT_TRUE(LanguageChoice::save(defaults, std::nullopt));
  EXPECT_EQ(LanguageChoice::chosen(defaults), std::nullopt);
  // The key itself goes; an empty list or a null is not left in its place.
  EXPECT_FALSE(defaults.all().contains(LanguageChoice::kKey));
  EXPECT_TRUE(defaults.all().contains("chosenIllustratorApps"));
}

TEST(LanguageChoiceTest, AnUnknownCodeIsNotStored) {
  MemoryDefaults defaults;
  ASSERT_TRUE(LanguageChoice::save(defaults, std::string("de")));
  EXPECT_FALSE(LanguageChoice::save(defaults, std::string("xx")));
  EXPECT_EQ(LanguageChoice::chosen(defaults), "de");
}

TEST(LanguageChoiceTest, StoredValuesThatAreNotAChoice) {
  struct Case {
    const char* name;
    QJsonValue stored;
    std::optional<std::string> expected;
  };
  // The first three shapes read as no choice at all, while a text tag the core lacks still counts
  // as a choice and gives English.
  const std::vector<Case> cases = {
      {"a single text, not a list", QJsonValue("fr"), std::nullopt},
      {"an empty list", QJsonArray{}, std::nullopt},
      {"a list holding a number", QJsonArray{7}, std::nullopt},
      {"a tag the core does not have reads as English", QJsonArray{"gd-GB"}, "en"},
      {"only the first tag counts", QJsonArray{"ko", "fr"}, "ko"},
      {"a regional tag of a known language", QJsonArray{"fr-CA"}, "fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryDefaults defaults;
    defaults.setValue(LanguageChoice::kKey, c.stored);
    EXPECT_EQ(LanguageChoice::chosen(defaults), c.expected);
  }
}

}  // namespace
