/*
 * Joins the same lists in English and in German, showing that only the word before the last name
 * changes with the language while commas and names stay as given.
 */
#include "core/screens/JoinNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/ManagerText.h"

using namespace brindle;

TEST(JoinNames, CommasThenTheTranslatedAndBeforeTheLast) {
  const struct {
    std::vector<std::string> names;
    const char* english;
    const char* german;
  } cases[] = {
      {{}, "", ""},
      {{"A"}, "A", "A"},
      // A lone empty name is still one name; nothing is dropped or trimmed.
      {{""}, "", ""},
      {{"A", "B"}, "A and B", "A und B"},
      {{"A", "B", "C"}, "A, B and C", "A, B und C"},
      {{"A", "B", "C", "D"}, "A, B, C and D", "A, B, C und D"},
      {{" A ", "B,"}, " A  and B,", " A  und B,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    SetManagerLanguage("en");
    EXPECT_EQ(JoinNames(c.names), c.english);
    SetManagerLanguage("de");
    EXPECT_EQ(JoinNames(c.names), c.german);
  }
  // The language outlives this test, so English is put back for those that run after it.
  SetManagerLanguage("en");
}
