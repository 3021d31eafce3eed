/*
 * Covers the ways a screen name and an Illustrator path are handed to the manager: an open URL,
 * command line arguments and a small request text with a time. Most forms are tested in both
 * directions, so what one function writes the matching parser must read back unchanged. A request
 * is then accepted only if its time lies close to the receiver's clock and its path names the same
 * application, which the path comparison tests spell out.
 */
#include "core/screens/OpenRequest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace brindle;

namespace {

// An empty expected screen or path means that the parser took nothing for it.
struct UrlCase {
  const char* url;
  const char* screen;
  const char* illustrator;
};

// A refused text still has an expected app and time, empty and 0, because the parser clears the
// request.
struct RequestCase {
  std::string text;
  bool valid;
  const char* app;
  std::int64_t time;
};

}  // namespace

TEST(OpenUrl, EncodesEveryByteButTheSafeOnesWithUpperCaseDigits) {
  // The accented letter is two bytes in UTF-8 and each byte gets its own escape, giving %C3%A9.
  // Slashes stay readable.
  EXPECT_EQ(ManagerOpenUrl("account", "/Applications/Adobe Illustrator 2026/Illustr\xC3\xA9.app"),
            "tarnwick-manager://open?screen=account&illustrator=/Applications/Adobe%20Illustrator%202026/"
            "Illustr%C3%A9.app");
  // The characters & = % + ? # and the backslash are escaped, while ~ _ - and the dot pass
  // through. An unescaped & or # would end the path early when the URL is parsed.
  EXPECT_EQ(ManagerOpenUrl("show", "a&b=c%d+e?f#g~h_i-j.k\\l"),
            "tarnwick-manager://open?screen=show&illustrator=a%26b%3Dc%25d%2Be%3Ff%23g~h_i-j.k%5Cl");
  EXPECT_EQ(ManagerOpenUrl("update", ""), "tarnwick-manager://open?screen=update&illustrator=");
}

TEST(OpenUrl, RoundTripsAnyPath) {
  std::string everyByte;
  // The counter is an int because an 8-bit one would wrap before reaching 256. The string includes
  // the zero byte, so the path must travel by length and not as a C string.
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  // The third path already contains %41. It comes back as %41 and not as A only because its
  // percent sign is itself written as %25.
  const std::vector<std::string> paths = {"/Applications/Adobe Illustrator 2026/Adobe Illustrator.app",
                                          "C:\\Program Files\\Adobe\\Illustrator.exe", "/a/%41/+/#x/&y=z", everyByte};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const ManagerLaunch launch = ParseManagerOpenUrl(ManagerOpenUrl("check-update", path));
    EXPECT_EQ(launch.screen, "check-update");
    EXPECT_EQ(launch.illustrator, path);
  }
}

TEST(OpenUrl, ParsesOnlyWhatItAccepts) {
  // Path escapes are decoded in either letter case, and broken ones such as %4 or %zz stay as
  // typed; a plus is a plus, not a space. The screen is matched without decoding, so
  // check%2Dupdate is unknown. An unknown screen leaves an earlier known one in place, a later
  // known one replaces it, and everything after # is ignored.
  const UrlCase cases[] = {
      {"tarnwick-manager://open?screen=account&illustrator=%2fA%2F", "account", "/A/"},
      {"tarnwick-manager://open?illustrator=/x%4", "", "/x%4"},
      {"tarnwick-manager://open?illustrator=/x%zz%", "", "/x%zz%"},
      {"tarnwick-manager://open?illustrator=/a+b", "", "/a+b"},
      {"tarnwick-manager://open?screen=show#&screen=account&illustrator=/x", "show", ""},
      {"tarnwick-manager://open?illustrator=/a#b", "", "/a"},
      {"tarnwick-manager://open?screen=check%2Dupdate", "", ""},
      {"tarnwick-manager://open?screen=show&screen=Account", "show", ""},
      {"tarnwick-manager://open?screen=show&screen=signin", "signin", ""},
      {"tarnwick-manager://open?illustrator=/a&illustrator=/b", "", "/b"},
      {"tarnwick-manager://open?screen&account&illustrator", "", ""},
      {"tarnwick-manager://open?other=1&screen=update=x", "", ""},
      {"tarnwick-manager://open?screen=", "", ""},
      {"TARNWICK-MANAGER://open?screen=show&illustrator=/a", "", ""},
      {"tarnwick-manager://close?screen=show&illustrator=/a", "", ""},
      {"tarnwick-manager://open", "", ""},
      {"", "", ""},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.url);
    const ManagerLaunch launch = ParseManagerOpenUrl(c.url);
    EXPECT_EQ(launch.screen, c.screen);
    EXPECT_EQ(launch.illustrator, c.illustrator);
  }
}

TEST(LaunchArguments, ReadScreenAndIllustrator) {
  struct Case {
    std::vector<std::string> arguments;
    const char* screen;
    const char* illustrator;
  };
  // Here the first screen option wins, update over account, unlike in the URL where the last one
  // does. The option --illustrator takes the next argument whatever it looks like, so --show
  // becomes a path; at the end of the list it has no value and keeps the earlier path. Arguments
  // it does not know are skipped.
  const Case cases[] = {
      {{"--illustrator", "/A.app", "--update", "--account"}, "update", "/A.app"},
      {{"--other", "--show"}, "show", ""},
      {{"--illustrator"}, "", ""},
      {{"--illustrator", "/A.app", "--illustrator"}, "", "/A.app"},
      {{"--illustrator", "--show"}, "", "--show"},
      {{"--illustrator", "/A.app", "--illustrator", "/B.app"}, "", "/B.app"},
      {{"/usr/bin/manager", "-psn_0_12345", "-NSDocumentRevisionsDebugMode", "YES", "--signin"}, "signin", ""},
      {{"--Show", "show", "-show", "--"}, "", ""},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.arguments) joined += a + " ";
    SCOPED_TRACE(joined);
    const ManagerLaunch launch = ParseManagerLaunchArguments(c.arguments);
    EXPECT_EQ(launch.screen, c.screen);
    EXPECT_EQ(launch.illustrator, c.illustrator);
  }
}

TEST(LaunchArguments, TextQuotesThePathOnlyWhenGiven) {
  EXPECT_EQ(ManagerLaunchArguments("--update", ""), "--update");
  // The path contains spaces, so without the quotes it would split into several arguments.
  EXPECT_EQ(ManagerLaunchArguments("--update", "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app"),
            "--update --illustrator \"/Applications/Adobe Illustrator 2026/Adobe Illustrator.app\"");
}

TEST(OpenRequest, TextRoundTrips) {
  ManagerOpenRequest request;
  ASSERT_TRUE(ParseManagerOpenRequest(ManagerOpenRequestText("/Applications/Ai 2026/Ai.app", 1700000000), request));
  EXPECT_EQ(request.app, "/Applications/Ai 2026/Ai.app");
  EXPECT_EQ(request.time, 1700000000);
  // The fixed layout is one key per line, with a line feed after the last one too.
  EXPECT_EQ(ManagerOpenRequestText("/A.app", 42), "app=/A.app\ntime=42\n");
}

TEST(OpenRequest, PathWithALineBreakIsNotWritten) {
  // Read back, such a path would name another application (or be refused).
  for (const char* app : {"/A.app\n", "/A.app\ntime=1", "/A.app\r", "/A\r.app", "\n/A.app"}) {
    SCOPED_TRACE(app);
    // An empty text stands for a refusal to write. Written out, "/A.app\ntime=1" would add a
    // second time line and be refused on reading, while "/A.app\r" would come back as "/A.app"
    // because the reader drops a carriage return at the end of a line.
    EXPECT_EQ(ManagerOpenRequestText(app, 1), "");
  }
}

TEST(OpenRequest, ParsesOnlyWellFormedTexts) {
  // Both keys must appear exactly once, in either order, and blank lines are skipped. The path
  // must start with a slash or with a drive letter, colon and separator, so "C:" alone fails. The
  // time is plain digits, at most 18 of them: 999999999999999999 passes, while the 19-digit
  // 1000000000000000000 is refused although it would fit in 64 bits.
  const RequestCase cases[] = {
      {"app=/A.app\ntime=123\n", true, "/A.app", 123},
      {"app=/A.app\r\n\r\n\ntime=123\r\n", true, "/A.app", 123},
      {"time=123\napp=/A.app", true, "/A.app", 123},
      {"app=C:\\Ai\\Ai.exe\ntime=0\n", true, "C:\\Ai\\Ai.exe", 0},
      {"app=c:/x\ntime=999999999999999999\n", true, "c:/x", 999999999999999999},
      {"app=/A.app\ntime=007\n", true, "/A.app", 7},
      {"app=/A.app\n", false, "", 0},
      {"app=/A.app\napp=/B.app\ntime=1\n", false, "", 0},
      {"app=/A.app\ntime=1\ntime=1\n", false, "", 0},
      {"app=/A.app\ntime=1\nextra=1\n", false, "", 0},
      {"app=A.app\ntime=1\n", false, "", 0},
      {"app=C:\ntime=1\n", false, "", 0},
      {"app=\ntime=1\n", false, "", 0},
      {"app=/A.app\ntime=-1\n", false, "", 0},
      {"app=/A.app\ntime=+1\n", false, "", 0},
      {"app=/A.app\ntime= 1\n", false, "", 0},
      {"app=/A.app\ntime=1000000000000000000\n", false, "", 0},
      {"app=/A.app\ntime=\n", false, "", 0},
      {"App=/A.app\ntime=1\n", false, "", 0},
      {"", false, "", 0},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The request starts with old contents to show that a refused text clears them instead of
    // leaving a stale application behind.
    ManagerOpenRequest request{"/stale", 99};
    EXPECT_EQ(ParseManagerOpenRequest(c.text, request), c.valid);
    EXPECT_EQ(request.app, c.app);
    EXPECT_EQ(request.time, c.time);
  }
}

TEST(OpenRequest, IsForMeWithinItsTimeWindowOnly) {
  const std::int64_t now = 1700000000;
  const struct {
    // Both ends are inclusive: a request may be 120 seconds old, or 5 seconds ahead of the
    // receiver's clock.
    std::int64_t time;
    bool accepted;
  } cases[] = {{now + 5, true}, {now, true}, {now - 120, true}, {now + 6, false}, {now - 121, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time - now);
    // The two paths differ in case, a doubled slash and a trailing slash, so the check has to use
    // the loose comparison and not plain equality.
    EXPECT_EQ(ManagerOpenRequestIsForMe({"/Applications/Ai.app", c.time}, "/applications//AI.app/", now), c.accepted);
  }
  EXPECT_FALSE(ManagerOpenRequestIsForMe({"/Applications/Ai.app", now}, "/Applications/Ai 2.app", now));
}

TEST(OpenRequest, TimeWindowHoldsAtTheEndsOfTheClock) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  EXPECT_TRUE(ManagerOpenRequestIsForMe({"/A", kMax}, "/A", kMax));
  EXPECT_TRUE(ManagerOpenRequestIsForMe({"/A", kMax - 3}, "/A", kMax));
  // Subtracting directly would overflow here. Wrapped to 64 bits, kMax - kMin is -1, which would
  // look like a request one second old and be accepted. The next line is the same trap in the
  // other direction.
  EXPECT_FALSE(ManagerOpenRequestIsForMe({"/A", kMax}, "/A", kMin));
  EXPECT_FALSE(ManagerOpenRequestIsForMe({"/A", kMin}, "/A", kMax));
  EXPECT_TRUE(ManagerOpenRequestIsForMe({"/A", kMin}, "/A", kMin));
  EXPECT_TRUE(ManagerOpenRequestIsForMe({"/A", kMin + 5}, "/A", kMin));
}

TEST(SameApp, IgnoresCaseSeparatorsAndDotParts) {
  // Paths are compared part by part: both slashes separate, and empty parts and single dots are
  // dropped, which is why a leading slash makes no difference. Two dots are not resolved. Case is
  // ignored for plain letters but not for the accented pair, whose bytes must match. A path with
  // no parts left equals nothing, not even itself.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"/Applications/Adobe Illustrator.app", "/applications/adobe illustrator.APP", true},
      {"/Applications/Ai.app", "\\Applications\\Ai.app", true},
      {"//Applications///Ai.app//", "/Applications/Ai.app", true},
      {"/Applications/./Ai.app/.", "/Applications/Ai.app", true},
      {"a/b", "/a/b", true},
      {"C:\\Apps\\X", "c:/apps/x", true},
      {"C:\\Apps\\X", "/c:/apps/x", true},
      {"/Applications/../Ai.app", "/Ai.app", false},
      {"/Applications/Ai.app", "/Applications/Ai 2.app", false},
      {"/Applications/Ai\xC3\x89.app", "/Applications/Ai\xC3\xA9.app", false},
      {"/", "/", false},
      {"", "", false},
      {"./.", "/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(ManagerOpenRequestSameApp(c.a, c.b), c.same);
  }
}

TEST(OpenRequest, NamesOfFileAndNotification) {
  EXPECT_STREQ(kManagerOpenRequestFile, "open-request.txt");
  EXPECT_EQ(std::string(kManagerOpenRequestSignal), std::string(TW_SETTING_BUNDLE_ID) + ".open-request");
  EXPECT_EQ(ManagerOpenRequestEventName(7), std::string(kManagerOpenRequestSignal) + ".7");
  // This is the largest unsigned 64-bit number; passing through a signed type would print it as
  // -1.
  EXPECT_EQ(ManagerOpenRequestEventName(18446744073709551615ull),
            std::string(kManagerOpenRequestSignal) + ".18446744073709551615");
}
