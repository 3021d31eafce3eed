/*
 * Checks how the additional plug-ins folder is read from the text of Illustrator's preferences.
 * Prefs builds a text from a switch value, a length and hexadecimal lines; one test varies the
 * layout and still expects the folder, the other breaks one thing at a time and expects an empty
 * string.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/encoding/Hex.h"
#include "core/install/IllustratorPrefs.h"

namespace brindle {
namespace {

// The accented letter takes two bytes in UTF-8, so the path is 29 bytes long and its hexadecimal
// form has 58 digits. The length in the text counts bytes, not characters.
const std::string kFolder = "/Users/ana/Shared Plug-ins \xC3\xA9";

std::string HexOf(const std::string& bytes) {
  return HexLower(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// A preferences text as Illustrator lays it out: the switch, then the byte string of the folder
// as its length and indented hexadecimal lines.
std::string Prefs(const std::string& load, const std::string& length, const std::string& hexLines) {
  // The switch is written twice, and the unindented line is the one that counts: a text with just
  // an indented switch gives no folder.
  return "/aiPrefs {\n"
         "\t/loadAdditionalPlugins " +
         load + "\n" + "/loadAdditionalPlugins " + load + "\n" + "/plugins [" + length + "\n" + hexLines +
         "\t]\n"
         "/other 3\n";
}

TEST(IllustratorPrefs, FindsTheAdditionalFolder) {
  const std::string hex = HexOf(kFolder);
  const std::string n = std::to_string(kFolder.size());
  struct Case {
    const char* name;
    std::string text;
  };
  // The length is a check, not a limit: 29 must match the decoded bytes, while zero or a negative
  // number turns the check off. Text after the digits is ignored, so "29bytes" still reads as 29.
  const Case cases[] = {
      {"one hex line", Prefs("1", n, "\t\t" + hex + "\n")},
      {"hex over lines, blanks around",
       Prefs(" 1\t", " \t" + n + " ", "  " + hex.substr(0, 10) + " \t\n\t" + hex.substr(10) + "\n")},
      {"carriage returns", "/loadAdditionalPlugins 1\r\n/plugins [" + n + "\r\n\t" + hex + "\r\n]\r\n"},
      {"block before the switch", "/plugins [" + n + "\n" + hex + "\n]\n/loadAdditionalPlugins 1"},
      {"block never closed", "/loadAdditionalPlugins 1\n/plugins [" + n + "\n" + hex},
      {"length zero takes any length", Prefs("1", "0", hex + "\n")},
      {"negative length takes any length", Prefs("1", "-3", hex + "\n")},
      {"length read as strtol does", Prefs("1", n + "bytes", hex + "\n")},
      {"only the first block counts", Prefs("1", n, hex + "\n") + "/plugins [2\n4142\n]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AdditionalPluginsFolderFromPrefs(c.text), kFolder);
  }
  std::string upper = hex;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(AdditionalPluginsFolderFromPrefs(Prefs("1", n, upper + "\n")), kFolder);
}

TEST(IllustratorPrefs, GivesNothingWhenOffMissingOrMalformed) {
  const std::string hex = HexOf(kFolder);
  const std::string n = std::to_string(kFolder.size());
  struct Case {
    const char* name;
    std::string text;
  };
  // Each text spoils one condition and keeps the others valid. The odd-length case uses length 0,
  // so the 59 digits themselves must cause the refusal; "41424344" decodes to four bytes and fails
  // against a length of 5; the huge length cannot equal 29 either.
  const Case cases[] = {
      {"empty text", ""},
      {"switched off", Prefs("0", n, hex + "\n")},
      {"switch not exactly 1", Prefs("1x", n, hex + "\n")},
      {"switch with a tab for the space", "/loadAdditionalPlugins\t1\n/plugins [" + n + "\n" + hex + "\n]\n"},
      {"switch indented only", "  /loadAdditionalPlugins 1\n/plugins [" + n + "\n" + hex + "\n]\n"},
      {"first switch line wins",
       "/loadAdditionalPlugins 0\n/loadAdditionalPlugins 1\n/plugins [" + n + "\n" + hex + "\n]\n"},
      {"no block", "/loadAdditionalPlugins 1\n/plugin [" + n + "\n" + hex + "\n]\n"},
      {"empty block", Prefs("1", n, "")},
      {"odd hex length", Prefs("1", "0", hex + "a\n")},
      {"blank inside a hex line", Prefs("1", n, hex.substr(0, 6) + " " + hex.substr(6) + "\n")},
      {"not hex", Prefs("1", n, "zz" + hex.substr(2) + "\n")},
      {"length 5 with four bytes", Prefs("1", "5", "41424344\n")},
      {"length larger than a long", Prefs("1", "99999999999999999999999", hex + "\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AdditionalPluginsFolderFromPrefs(c.text), "");
  }
}

}  // namespace
}  // namespace brindle
