/*
 * Tests how the manager picks a language, looks up and fills its texts, chooses plural forms and
 * keeps its translation tables consistent. The current language is one setting shared by the whole
 * process: Tr, TrCount and the month names read it, so the fixture puts English back after each
 * test. The English wording is the key of a text, and position i means the same key in every
 * table, which lets the table tests walk all languages with one index. Tables that still show the
 * keys are left out where a test judges the translation itself.
 */
#include "core/text/ManagerText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle {
namespace {

using text::kManagerTextCount;
using text::kManagerTextKeys;

// Must run before anything sets a language (each test runs in its own process under ctest, and
// this is the first test of the file otherwise).
TEST(ManagerTextStart, LanguageIsEnglishBeforeAnythingIsSet) { EXPECT_EQ(ManagerLanguage(), "en"); }

// Base of the tests that change the language. Without the reset, a test would start in the
// language of the one before it when all run in one process.
class ManagerText : public ::testing::Test {
 protected:
  // GoogleTest calls this even after a failed ASSERT, so a test that stops early does not pass its
  // language on.
  void TearDown() override { SetManagerLanguage("en"); }
};

// ---- Languages -----------------------------------------------------------------------------

TEST_F(ManagerText, LanguageOfMapsSystemIdentifiers) {
  // Letter case does not matter, an underscore counts as a hyphen, and spaces around the
  // identifier are dropped, but tabs are not. What follows the language matters only for Chinese,
  // where the region is stronger than the script: "zh-Hans-HK" gives traditional. An identifier
  // that fits no language gives an empty code, and the caller decides what to use instead.
  const struct {
    const char* identifier;
    const char* code;
  } cases[] = {
      {"en-US", "en"},
      {"EN", "en"},
      {"pt_BR", "pt"},
      {"pt-PT", "pt"},
      {"fr-CA", "fr"},
      {" de ", "de"},
      {"\tde", ""},
      {"de\t", ""},
      {"de-", "de"},
      {"-de", ""},
      {"en US", ""},
      {"nb-NO", ""},
      {"english", ""},
      {"", ""},
      {"   ", ""},
      // Chinese: traditional by script or by region, simplified otherwise.
      {"zh", "zh-hans"},
      {"zh-hans", "zh-hans"},
      {"zh-CN", "zh-hans"},
      {"zh-SG", "zh-hans"},
      {"zh-Hans-CN", "zh-hans"},
      {"zh_TW", "zh-hant"},
      {"zh_Hant_TW", "zh-hant"},
      {"zh-Hant-TW", "zh-hant"},
      {"ZH-HANT", "zh-hant"},
      {"zh-Hans-HK", "zh-hant"},
      {"zh-HK", "zh-hant"},
      {"zh-MO", "zh-hant"},
      // Forms Linux gives: codeset and modifier do not matter; "C" and "POSIX" name no language.
      {"de_DE.UTF-8", "de"},
      {"de.UTF-8", "de"},
      {"uk_UA.UTF-8@euro", "uk"},
      {"de_DE@euro", "de"},
      {"zh_TW.UTF-8", "zh-hant"},
      {"zh_CN.GB2312", "zh-hans"},
      {"zh_HK.big5hkscs", "zh-hant"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"sr@latin", ""},
      {"ca_ES@valencia", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("identifier \"") + c.identifier + "\"");
    EXPECT_EQ(ManagerLanguageOf(c.identifier), c.code);
  }
  // A code maps to itself, so a value that has already been mapped can be passed through again.
  for (const std::string& code : ManagerLanguages()) EXPECT_EQ(ManagerLanguageOf(code), code);
}

TEST_F(ManagerText, LanguageForTakesTheFirstThatFitsElseEnglish) {
  // The list is in order of preference: "nb-NO" fits nothing, "de-AT" gives "de", and "fr" is no
  // longer looked at.
  EXPECT_EQ(ManagerLanguageFor({"nb-NO", "de-AT", "fr"}), "de");
  // "C" and "POSIX" are passed over and not taken for English, otherwise the Korean entry behind
  // them would never be reached.
  EXPECT_EQ(ManagerLanguageFor({"C", "POSIX", "ko_KR.UTF-8"}), "ko");
  EXPECT_EQ(ManagerLanguageFor({}), "en");
  EXPECT_EQ(ManagerLanguageFor({"nb-NO", "", "C", "xx"}), "en");
}

TEST_F(ManagerText, SetLanguageStoresOnlyExactCodes) {
  SetManagerLanguage("uk");
  EXPECT_EQ(ManagerLanguage(), "uk");
  // Anything that is not exactly a code falls back to English, not to the previous language.
  for (const char* code : {"de-DE", "UK", "zh", "", "xx"}) {
    // Ukrainian is set again before each bad code, so that a setter which ignores the bad code is
    // told apart from one that falls back to English.
    SCOPED_TRACE(code);
    SetManagerLanguage("uk");
    SetManagerLanguage(code);
    EXPECT_EQ(ManagerLanguage(), "en");
  }
  // The reference stays valid and points into the constant code list.
  SetManagerLanguage("zh-hant");
  // Compares addresses, not texts: the reference must lead into the list itself. The 15 is the
  // position of "zh-hant", so adding or moving a language before it changes this number.
  EXPECT_EQ(&ManagerLanguage(), &ManagerLanguages()[15]);
}

// A name is written in its own language. Both lookups want the exact code and give an empty text
// for anything else, so system identifiers have to go through ManagerLanguageOf first.
TEST_F(ManagerText, NamesAndTags) {
  EXPECT_EQ(ManagerLanguageName("uk"), "Українська");
  EXPECT_EQ(ManagerLanguageName("zh-hans"), "简体中文");
  EXPECT_EQ(ManagerLanguageName("UK"), "");
  EXPECT_EQ(ManagerLanguageName(""), "");

  // The tag can say more than the code: "pt" becomes "pt-BR", and the Chinese codes get the
  // capital letter that script names have in language tags.
  const struct {
    const char* code;
    const char* tag;
  } tags[] = {{"pt", "pt-BR"},
              {"zh-hans", "zh-Hans"},
              {"zh-hant", "zh-Hant"},
              {"de", "de"},
              {"en", "en"},
              {"PT", ""},
              {"xx", ""},
              {"zh", ""},
              {"", ""}};
  for (const auto& t : tags) {
    SCOPED_TRACE(t.code);
    EXPECT_EQ(ManagerLanguageTag(t.code), t.tag);
  }
}

TEST_F(ManagerText, MonthNamesFollowTheCurrentLanguage) {
  EXPECT_EQ(ManagerMonthName(12), "Dec");
  SetManagerLanguage("de");
  EXPECT_EQ(ManagerMonthName(1), "Jan.");
  EXPECT_EQ(ManagerMonthName(3), "März");
  SetManagerLanguage("ja");
  EXPECT_EQ(ManagerMonthName(11), "11月");
  // Months count from 1 to 12. The extreme values are there because an index worked out as month
  // minus one before the range check would overflow for INT32_MIN.
  for (std::int32_t month : {0, 13, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(month);
    EXPECT_EQ(ManagerMonthName(month), "");
  }
}

// ---- Lookup and placeholders ---------------------------------------------------------------

TEST_F(ManagerText, TrOfAnUnknownKeyIsTheKeyFilled) {
  // A missing translation shows the English text with its values filled in, not an empty place on
  // the screen. German is set to show that this does not depend on the English table.
  SetManagerLanguage("de");
  EXPECT_EQ(Tr("No such text {n} here", {{"n", "3"}}), "No such text 3 here");
  EXPECT_EQ(Tr(""), "");
}

// The pairs are applied one after the other, each in a single pass over the text. With a={b} and
// then b=y, "{a}" becomes "{b}" and then "y"; with the pairs swapped, b finds nothing to fill and
// "{b}" stays. The order of the values therefore matters when a value may contain braces.
TEST_F(ManagerText, FillReplacesEachNamedPlaceholderOnce) {
  const struct {
    const char* text;
    TextValues values;
    const char* filled;
  } cases[] = {
      {"Updated to {version}.", {{"version", "2.1"}}, "Updated to 2.1."},
      {"{a}{a}", {{"a", "x"}}, "xx"},
      {"{a} and {a}", {{"a", ""}}, " and "},
      // A filled value is not searched again for its own name...
      {"{a}", {{"a", "{a}"}}, "{a}"},
      {"{a}-{a}", {{"a", "{a}{a}"}}, "{a}{a}-{a}{a}"},
      // ...but a later pair fills what an earlier value brought in.
      {"{a}", {{"a", "{b}"}, {"b", "y"}}, "y"},
      {"{a}", {{"b", "y"}, {"a", "{b}"}}, "{b}"},
      // Unknown names, unclosed braces and other letter case stay as written.
      {"{b}", {{"a", "x"}}, "{b}"},
      {"{x", {{"x", "1"}}, "{x"},
      {"x}", {{"x", "1"}}, "x}"},
      {"{A}", {{"a", "1"}}, "{A}"},
      {"{{a}}", {{"a", "x"}}, "{x}"},
      // The first pair of a name wins, even when its value holds the placeholder again.
      {"{a}", {{"a", "1"}, {"a", "2"}}, "1"},
      {"{a}", {{"a", "{a}"}, {"a", "2"}}, "{a}"},
      {"{}", {{"", "e"}}, "e"},
      {"no placeholders", {{"a", "x"}}, "no placeholders"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // These texts are looked up like any other, and for an unknown one the lookup gives back the
    // text itself, so what is checked here is the filling.
    EXPECT_EQ(Tr(c.text, c.values), c.filled);
  }
}

TEST_F(ManagerText, EnglishTextsAreTheKeysWithEnDashes) {
  // The keys are written with a plain hyphen, while the English text shows an en dash. A new key
  // with " - " that is shown with the dash has to be added here, or the final comparison fails.
  const std::set<std::string> dashed = {
      "Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
      "The download link ran out. Try again - a new link will be asked for.",
      "Illustrator is still open - finish in Illustrator, or Cancel.",
      "{email}'s account may still count this computer - free it on the website.",
      "Sign out of your account - this computer's place is freed",
  };
  std::set<std::string> changed;
  for (std::size_t i = 0; i < kManagerTextCount; ++i) {
    const std::string key = kManagerTextKeys[i];
    const std::string text = Tr(key);
    // Most texts are the key itself; only those that differ are collected and checked for the one
    // change allowed.
    if (text == key) continue;
    changed.insert(key);
    std::string expected = key;
    // Replaces the three characters " - " and keeps the spaces. If a text differs from a key that
    // has no such part, find gives npos and replace throws, so the test fails in that case too.
    expected.replace(expected.find(" - "), 3, " \u2013 ");
    EXPECT_EQ(text, expected);
  }
  // Compares in both directions: a dashed key that came back unchanged is missing from the set,
  // and an unexpected change is one too many.
  EXPECT_EQ(changed, dashed);
  EXPECT_EQ(Tr("Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
               {{"illustrator", "Adobe Illustrator 2026"}}),
            "Quit Adobe Illustrator 2026 first \u2013 Tarnwick installs while Illustrator is closed.");
}

// ---- Plurals -------------------------------------------------------------------------------

TEST_F(ManagerText, PluralCategories) {
  // Columns: uk, pl, fr, pt, en, ja.
  const char* const languages[] = {"uk", "pl", "fr", "pt", "en", "ja"};
  // Ukrainian uses "one" for numbers ending in 1, except 11, where Polish has it for 1 alone;
  // hence 21 is "one" in uk but "many" in pl. Both use "few" for endings such as 2 and 22, but not
  // for 12 or 112. French and Portuguese count 0 as "one". The sign is ignored, so -21 goes like
  // 21. INT64_MIN has no positive counterpart in 64 bits, so simply negating the count would
  // overflow.
  const struct {
    std::int64_t n;
    const char* categories[6];
  } rows[] = {
      {0, {"many", "many", "one", "one", "other", "other"}},
      {1, {"one", "one", "one", "one", "one", "other"}},
      {2, {"few", "few", "other", "other", "other", "other"}},
      {5, {"many", "many", "other", "other", "other", "other"}},
      {11, {"many", "many", "other", "other", "other", "other"}},
      {12, {"many", "many", "other", "other", "other", "other"}},
      {14, {"many", "many", "other", "other", "other", "other"}},
      {21, {"one", "many", "other", "other", "other", "other"}},
      {22, {"few", "few", "other", "other", "other", "other"}},
      {25, {"many", "many", "other", "other", "other", "other"}},
      {102, {"few", "few", "other", "other", "other", "other"}},
      {111, {"many", "many", "other", "other", "other", "other"}},
      {112, {"many", "many", "other", "other", "other", "other"}},
      {1000001, {"one", "many", "other", "other", "other", "other"}},
      {-1, {"one", "one", "one", "one", "one", "other"}},
      {-21, {"one", "many", "other", "other", "other", "other"}},
      {-22, {"few", "few", "other", "other", "other", "other"}},
      // 2^63 ends in ...808; 2^63 - 1 in ...807.
      {INT64_MIN, {"many", "many", "other", "other", "other", "other"}},
      {INT64_MAX, {"many", "many", "other", "other", "other", "other"}},
  };
  for (const auto& row : rows) {
    // The categories of a row stand in the order of the language list, so a new language needs a
    // new column in each row.
    for (std::size_t i = 0; i < std::size(languages); ++i) {
      SCOPED_TRACE(std::string(languages[i]) + " " + std::to_string(row.n));
      EXPECT_EQ(ManagerPluralCategory(languages[i], row.n), row.categories[i]);
    }
  }
}

// The codes are compared exactly: "PL" with 2 gives "other", where "pl" would give "few".
TEST_F(ManagerText, PluralRulesOfTheOtherLanguages) {
  // Like English: these and any unknown or differently cased code.
  for (const char* language : {"de", "es", "it", "nl", "tr", "xx", "", "PL", "UK", "FR"}) {
    SCOPED_TRACE(language);
    EXPECT_EQ(ManagerPluralCategory(language, 1), "one");
    EXPECT_EQ(ManagerPluralCategory(language, 2), "other");
    EXPECT_EQ(ManagerPluralCategory(language, 0), "other");
  }
  // These languages have a single form, so even 1 is "other".
  for (const char* language : {"ko", "zh-hans", "zh-hant", "id", "vi"}) {
    SCOPED_TRACE(language);
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, INT64_MIN}) {
      EXPECT_EQ(ManagerPluralCategory(language, n), "other");
    }
  }
}

// Without a plural entry the count plays no part, and the result is the same in all languages.
TEST_F(ManagerText, TrCountWithoutPluralEntryIsTheKeyFilled) {
  for (const std::string& code : ManagerLanguages()) {
    SCOPED_TRACE(code);
    SetManagerLanguage(code);
    EXPECT_EQ(TrCount("{n} copies left", 3, {{"n", "3"}}), "3 copies left");
    // The count only chooses the form; it is not put into the text. Callers have to pass "n" among
    // the values as well, or the placeholder stays visible.
    EXPECT_EQ(TrCount("{n} copies left", INT64_MIN), "{n} copies left");
  }
}

// ---- Invariants of the tables (they keep guarding once translations land) -----------------

bool Translated(const ManagerTextTable& table) { return table.texts != kManagerTextKeys; }

// The "{name}" placeholders of a text, sorted; stray is set by a brace outside of one.
struct Braces {
  // Duplicates are kept, so a text that uses a placeholder once where its key has it twice does
  // not compare equal.
  std::vector<std::string> placeholders;
  bool stray = false;
  // Compares the stray flag too: a text with a loose brace differs from a clean key even when the
  // placeholders match.
  bool operator==(const Braces&) const = default;
};

// Reads the text once from left to right. "{{a}}" gives the placeholder "{a}" and sets stray: the
// first brace meets another opening one, then "{a}" is taken, and the last brace is left over.
Braces BracesOf(std::string_view text) {
  Braces braces;
  std::size_t i = 0;
  while (i < text.size()) {
    // The closing brace of a placeholder is jumped over below, so one that is met here has no
    // partner.
    if (text[i] == '}') braces.stray = true;
    if (text[i] != '{') {
      ++i;
      continue;
    }
    // Looks for the next brace of either kind. If it is an opening one, or there is none, the
    // current brace is stray, and reading goes on right behind it so that a placeholder starting
    // there is still found.
    const std::size_t close = text.find_first_of("{}", i + 1);
    if (close == std::string_view::npos || text[close] == '{') {
      braces.stray = true;
      ++i;
      continue;
    }
    braces.placeholders.emplace_back(text.substr(i, close - i + 1));
    i = close + 1;
  }
  // Languages put their words in a different order, so the placeholders are sorted before they are
  // compared.
  std::sort(braces.placeholders.begin(), braces.placeholders.end());
  return braces;
}

// Lets GoogleTest print the placeholders when two texts differ, in place of the raw bytes of the
// struct.
void PrintTo(const Braces& braces, std::ostream* os) {
  for (const auto& p : braces.placeholders) *os << p << ' ';
  if (braces.stray) *os << "(stray brace)";
}

TEST_F(ManagerText, TablesShareTheKeysAndAreComplete) {
  const auto& tables = ManagerTextTables();
  // The loop uses one index for both lists, so their sizes must agree before it starts.
  ASSERT_EQ(tables.size(), ManagerLanguages().size());
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const ManagerTextTable& table = *tables[t];
    SCOPED_TRACE(ManagerLanguages()[t]);
    EXPECT_STREQ(table.code, ManagerLanguages()[t].c_str());
    // The ASSERTs in this loop stand before a use of the pointer, where going on with null would
    // crash the test run.
    ASSERT_NE(table.nativeName, nullptr);
    EXPECT_STRNE(table.nativeName, "");
    for (const char* month : table.months) {
      ASSERT_NE(month, nullptr);
      EXPECT_STRNE(month, "");
    }
    // Compares the pointers: the tables must share one key array and not hold equal copies. That
    // is what makes position i the same text in every language.
    EXPECT_EQ(table.keys, kManagerTextKeys);
    ASSERT_NE(table.texts, nullptr);
    for (std::size_t i = 0; i < kManagerTextCount; ++i) {
      // An EXPECT, so that one run lists all the missing texts of a table.
      EXPECT_NE(table.texts[i], nullptr) << "key " << kManagerTextKeys[i];
    }
    // A language without plural forms still needs a list, because the readers walk it until they
    // meet an entry without a key.
    ASSERT_NE(table.plurals, nullptr);
  }
}

TEST_F(ManagerText, KeysAreUniqueAndWellFormed) {
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < kManagerTextCount; ++i) {
    const std::string_view key = kManagerTextKeys[i];
    // The insert fails for a key already seen. Two equal keys could not be told apart by a lookup,
    // so the translation of one of them would never be shown.
    EXPECT_TRUE(seen.insert(key).second) << "duplicate key " << key;
    EXPECT_FALSE(BracesOf(key).stray) << key;
  }
}

// A placeholder lost in translation would swallow its value, and one whose name was translated
// would appear on the screen with its braces. The names therefore stay the same in every language.
TEST_F(ManagerText, EveryTextKeepsExactlyItsKeysPlaceholders) {
  for (const ManagerTextTable* table : ManagerTextTables()) {
    SCOPED_TRACE(table->code);
    for (std::size_t i = 0; i < kManagerTextCount; ++i) {
      const char* key = kManagerTextKeys[i];
      const char* text = table->texts[i];
      if (!text) continue;  // reported by TablesShareTheKeysAndAreComplete
      EXPECT_EQ(BracesOf(text), BracesOf(key)) << "key: " << key << "\ntext: " << text;
      // An empty key has no placeholders to compare, so its text is checked separately.
      if (std::string_view(key).empty()) {
        EXPECT_STREQ(text, "");
      }
    }
    // The plural list has no count; an entry with a null key ends it.
    for (const ManagerPluralEntry* entry = table->plurals; entry->key; ++entry) {
      SCOPED_TRACE(entry->key);
      // Required for every entry, while the other forms are optional.
      ASSERT_NE(entry->other, nullptr);
      EXPECT_STRNE(entry->other, "");
      for (const char* form : {entry->one, entry->few, entry->many, entry->other}) {
        // Null and empty both mean that the language does not use this form.
        if (form && *form) {
          EXPECT_EQ(BracesOf(form), BracesOf(entry->key)) << form;
        }
      }
    }
  }
}

TEST_F(ManagerText, EveryTableNamesTheSameAccountHost) {
  // The host is joined into the key when the code is compiled. It is part of the text and not a
  // placeholder, so the placeholder check would not notice a translation that names another host.
  const std::string key = "You switched accounts on " TW_SETTING_ACCOUNT_HOST ".";
  for (const std::string& code : ManagerLanguages()) {
    SCOPED_TRACE(code);
    SetManagerLanguage(code);
    EXPECT_NE(Tr(key).find(TW_SETTING_ACCOUNT_HOST), std::string::npos) << Tr(key);
  }
}

// The application runs on a computer that is not a Mac: only the two labels kept for a Mac build
// ("Sign out of this Mac?", "Remove Tarnwick from this Mac") name one, in any language; every other
// text says "this computer" in the language's own word.
TEST_F(ManagerText, OnlyTheMacVariantsNameAMac) {
  const std::set<std::string> macVariants{"Sign out of this Mac?", "Remove Tarnwick from this Mac"};
  for (std::size_t i = 0; i < kManagerTextCount; ++i) {
    const std::string key = kManagerTextKeys[i];
    if (macVariants.count(key) != 0) continue;
    for (const ManagerTextTable* table : ManagerTextTables()) {
      // A string cannot be made from a null pointer, so a missing text counts as empty here;
      // TablesShareTheKeysAndAreComplete reports it.
      const std::string text = table->texts[i] != nullptr ? table->texts[i] : "";
      EXPECT_EQ(text.find("Mac"), std::string::npos) << table->code << ": " << key << " -> " << text;
      // The keys are searched as well, because Tr shows the key when it finds no translation.
      EXPECT_EQ(key.find("Mac"), std::string::npos) << key;
    }
  }
}

// A key "has words" when something besides placeholders, product names, digits and punctuation
// is left; such a key must not come back untranslated.
bool HasWordsToTranslate(std::string key) {
  // Searches from the start after each cut, as the positions have moved. It relies on a closing
  // brace behind each opening one, which KeysAreUniqueAndWellFormed checks. "{name} ({reason})"
  // shrinks to " ()", which has no word left.
  for (std::size_t open = key.find('{'); open != std::string::npos; open = key.find('{')) {
    key.erase(open, key.find('}', open) - open + 1);
  }
  for (const char* name : {TW_SETTING_ACCOUNT_HOST, "Tarnwick", "Manager", "Adobe", "Illustrator", "Mac", "Edge"}) {
    for (std::size_t at = key.find(name); at != std::string::npos; at = key.find(name)) {
      key.erase(at, std::string_view(name).size());
    }
  }
  // Plain English letters are enough to look for, since the text that is tested is a key.
  return std::any_of(key.begin(), key.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

TEST_F(ManagerText, TranslatedTablesLeaveNoWordInEnglish) {
  // Keys whose English wording is also right in the language.
  const std::map<std::string, std::set<std::string>> sameAsEnglish = {
      {"de", {"Tarnwick in Illustrator", "Tarnwick in {list}", "Details", "Account", "Update"}},
      {"nl", {"Tarnwick in Illustrator", "Tarnwick in {list}", "Details", "Account", "Computers", "Update"}},
      {"it", {"Tarnwick in Illustrator", "Tarnwick in {list}"}},
  };
  // Checks the helper before it is used: "and" is a word to translate, while placeholders,
  // brackets and product names are not. If it always said no, the loop below would find nothing
  // and still pass.
  EXPECT_TRUE(HasWordsToTranslate("{list} and {last}"));
  EXPECT_FALSE(HasWordsToTranslate("{name} ({reason})"));
  EXPECT_FALSE(HasWordsToTranslate("Manager {version}"));
  for (const ManagerTextTable* table : ManagerTextTables()) {
    // English is the source; a table still showing the keys waits for its translation.
    if (std::string_view(table->code) == "en" || !Translated(*table)) continue;
    SCOPED_TRACE(table->code);
    // Languages without an exception are missing from the map, so the result must be compared with
    // end() before it is used.
    const auto allowed = sameAsEnglish.find(table->code);
    for (std::size_t i = 0; i < kManagerTextCount; ++i) {
      const std::string key = kManagerTextKeys[i];
      // A text equal to its key is a finding only if it has words; "Manager {version}" may stay
      // the same in any language.
      if (!table->texts[i] || key != table->texts[i] || !HasWordsToTranslate(key)) continue;
      if (allowed != sameAsEnglish.end() && allowed->second.count(key)) continue;
      // Reports and goes on, so that one run shows all the texts still to be translated.
      ADD_FAILURE() << "untranslated: " << key;
    }
  }
}

TEST_F(ManagerText, TranslationsKeepTheirTypography) {
  for (const ManagerTextTable* table : ManagerTextTables()) {
    const std::string code = table->code;
    if (code == "en" || !Translated(*table)) continue;
    SCOPED_TRACE(code);
    // These three languages use full-width brackets, so plain ones are refused only for them.
    const bool fullWidth = code == "ja" || code == "zh-hans" || code == "zh-hant";
    for (std::size_t i = 0; i < kManagerTextCount; ++i) {
      if (!table->texts[i]) continue;
      const std::string_view text = table->texts[i];
      // The keys are typed with three dots, as in "Checking...", while a translation has to use
      // the single ellipsis character.
      EXPECT_EQ(text.find("..."), std::string_view::npos) << "use \u2026: " << text;
      EXPECT_EQ(text.find('\''), std::string_view::npos) << "use a curly apostrophe: " << text;
      if (fullWidth) {
        EXPECT_EQ(text.find_first_of("()"), std::string_view::npos) << "use \uFF08\uFF09: " << text;
      }
      if (code == "fr") {
        for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
          // A no-break space takes two bytes in UTF-8, so the two bytes before the colon are
          // compared. The check for at least two comes first, because at - 2 would otherwise wrap
          // around for a colon near the start.
          EXPECT_TRUE(at >= 2 && text.substr(at - 2, 2) == "\u00A0") << "no-break space before a colon: " << text;
        }
      }
    }
  }
}

TEST_F(ManagerText, ZhHantHoldsNoSimplifiedOnlyCharacters) {
  const ManagerTextTable& table = text::kManagerTextZhHant;
  for (std::size_t i = 0; i < kManagerTextCount; ++i) {
    if (!table.texts[i]) continue;
    const std::string_view text = table.texts[i];
    // A sample of characters whose traditional form is different, not a full list. They are
    // strings because each takes several bytes in UTF-8, and searching by bytes can only match a
    // whole character there.
    for (std::string_view simplified : {"这", "个", "们", "设", "载", "账"}) {
      EXPECT_EQ(text.find(simplified), std::string_view::npos) << simplified << " in " << text;
    }
  }
}

TEST_F(ManagerText, TellingRowsOnceTranslated) {
  // Rows picked for what differs between languages: the place of the version in the sentence,
  // Korean particles that fit different endings, the no-break space before a French colon, and
  // full-width brackets. A change of wording in a table has to be made here too.
  const struct {
    const char* code;
    const char* key;
    const char* text;
  } rows[] = {
      {"de", "Updated to {version}.", "Auf {version} aktualisiert."},
      {"fr", "Updated to {version}.", "Mis à jour vers {version}."},
      {"tr", "Updated to {version}.", "{version} sürümüne güncellendi."},
      {"ja", "Updated to {version}.", "{version} にアップデートしました。"},
      {"ko", "Updated to {version}.", "{version}(으)로 업데이트했습니다."},
      {"de", "{list} and {last}", "{list} und {last}"},
      {"fr", "{list} and {last}", "{list} et {last}"},
      {"ja", "{list} and {last}", "{list}と{last}"},
      {"ko", "{list} and {last}", "{list} 및 {last}"},
      {"en", "Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
       "Quit {illustrator} first \u2013 Tarnwick installs while Illustrator is closed."},
      {"de", "Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
       "Beende zuerst {illustrator} \u2013 Tarnwick wird installiert, während Illustrator geschlossen ist."},
      {"fr", "Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
       "Quittez d\u2019abord {illustrator}\u00A0: Tarnwick s\u2019installe quand Illustrator est fermé."},
      {"ko", "Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
       "먼저 {illustrator}을(를) 종료하세요. Tarnwick는 Illustrator가 닫혀 있을 때 설치됩니다."},
      {"de", "Same as the computer ({language})", "Wie auf dem Computer ({language})"},
      {"ja", "Same as the computer ({language})", "コンピュータと同じ（{language}）"},
      {"zh-hans", "Same as the computer ({language})", "与电脑相同（{language}）"},
      {"de", "Checking...", "Wird geprüft …"},
      {"fr", "Checking...", "Vérification…"},
      {"ja", "Checking...", "確認中…"},
      {"uk", "Manager {version}", "Менеджер {version}"},
  };
  for (const auto& row : rows) {
    // The tables stand in the order of the language list, so the position found there also picks
    // the table. For an unknown code the index equals the size of the list, and the ASSERT stops
    // the test before anything is read.
    const std::size_t index =
        std::find(ManagerLanguages().begin(), ManagerLanguages().end(), row.code) - ManagerLanguages().begin();
    ASSERT_LT(index, ManagerTextTables().size());
    if (!Translated(*ManagerTextTables()[index])) continue;
    SCOPED_TRACE(std::string(row.code) + ": " + row.key);
    SetManagerLanguage(row.code);
    // Called without values, so the placeholders stay and the whole pattern of the translation is
    // compared.
    EXPECT_EQ(Tr(row.key), row.text);
  }
}

}  // namespace
}  // namespace brindle
