/*
 * Checks the text a user may pass to support: scrubbed free text, the error details block, the
 * view built around it, and the mailto link. The scrubber is tested first on its own, then through
 * ManagerErrorDetails, which applies it to the version and system text it is given. MakeErrorView
 * must carry the same details block. The link test shows that a code cannot add further fields to
 * the mail.
 */
#include "core/account/SupportDetails.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"

namespace brindle {
namespace {

TEST(Scrub, RemovesAddressesAndPaths) {
  // A word holding an address or a path is replaced whole, while its neighbours stay. Runs of
  // spaces and control bytes shrink to one space. A slash alone is no path, so "(build/7)"
  // survives, and "C:" needs a slash after it to count. The \x7F literal is split because a hex
  // escape would swallow the following d as another digit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"macOS 14.5", "macOS 14.5"},
      {"  a   b  ", "a b"},
      {"a\tb\nc\x7F"
       "d",
       "a b c d"},
      {"/Users/x/file", "[removed]"},
      {"mail ann@example.com now", "mail [removed] now"},
      {"C:/dir", "[removed]"},
      {"D:\\dir", "[removed]"},
      {"a/home/b", "[removed]"},
      {"x/Users", "[removed]"},
      {"/tmp", "[removed]"},
      {"back\\slash", "[removed]"},
      {"a:/", "[removed]"},
      {"C:", "C:"},
      {"1.2.3 (build/7)", "1.2.3 (build/7)"},
      {"/users/lower", "[removed]"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"", ""},
  };
  for (const auto& [text, scrubbed] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ScrubForSupport(text), scrubbed);
  }
}

// The limit counts bytes after the replacement. In the case that fits, 70 letters, a space and the
// nine bytes of "[removed]" make exactly 80, so the mark stays and " tail" goes.
TEST(Scrub, CutsAt80BytesWithoutHalfWords) {
  EXPECT_EQ(ScrubForSupport(std::string(100, 'a')), std::string(80, 'a'));
  EXPECT_EQ(ScrubForSupport(std::string(80, 'a')), std::string(80, 'a'));
  // 75 letters, a space, then "[removed]" would be cut after "[rem": that partial word goes.
  EXPECT_EQ(ScrubForSupport(std::string(75, 'a') + " x@y.z"), std::string(75, 'a') + " ");
  // A "[removed]" that fits whole stays.
  EXPECT_EQ(ScrubForSupport(std::string(70, 'a') + " x@y.z tail"), std::string(70, 'a') + " [removed]");
  // A two-byte letter across the limit is not cut in half.
  const std::string accented = std::string(79, 'a') + "\xC3\xA9" + "b";
  // The accented letter would fill bytes 80 and 81, so it is dropped whole and 79 bytes remain.
  // Keeping its first byte would leave broken UTF-8.
  EXPECT_EQ(ScrubForSupport(accented), std::string(79, 'a'));
  // A four-byte character that ends exactly at the limit stays.
  const std::string emoji = std::string(76, 'a') + "\xF0\x9F\x98\x80" + "b";
  // Here 76 letters plus four bytes make exactly 80.
  EXPECT_EQ(ScrubForSupport(emoji), std::string(76, 'a') + "\xF0\x9F\x98\x80");
}

TEST(ErrorDetails, LinesAndHttpStatus) {
  const std::string four = "Tarnwick Manager 1.2.0\nSystem: macOS 14.5\nStep: Install\nCode: TW-INSTALL-SIG";
  // A status of 0, 1000 or -404 adds no HTTP line, while 404 and 1 do. The block then has four
  // lines instead of five.
  EXPECT_EQ(ManagerErrorDetails(kFailureInstallSig, "1.2.0", "macOS 14.5", 0), four);
  EXPECT_EQ(ManagerErrorDetails(kFailureInstallSig, "1.2.0", "macOS 14.5", 1000), four);
  EXPECT_EQ(ManagerErrorDetails(kFailureInstallSig, "1.2.0", "macOS 14.5", -404), four);
  EXPECT_EQ(ManagerErrorDetails(kFailureInstallSig, "1.2.0", "macOS 14.5", 404), four + "\nHTTP: 404");
  // What the caller passes is scrubbed; a number outside the table reads as the first row.
  EXPECT_EQ(
      ManagerErrorDetails(99, "1.2 /Users/ann", "macOS\n14.5 ann@example.com", 1),
      "Tarnwick Manager 1.2 [removed]\nSystem: macOS 14.5 [removed]\nStep: Sign in\nCode: TW-SIGNIN-NET\nHTTP: 1");
}

TEST(ErrorDetails, View) {
  const ManagerErrorView view = MakeErrorView(kFailureReleaseServer, "1.2.0", "macOS 14.5", 503);
  EXPECT_EQ(view.code, "TW-RELEASE-SERVER");
  EXPECT_EQ(view.codeLine, "Error code: TW-RELEASE-SERVER");
  EXPECT_EQ(view.action, "Try again in a few minutes.");
  // Compared with the function's own result, so the view cannot drift from the text that
  // ManagerErrorDetails builds.
  EXPECT_EQ(view.details, ManagerErrorDetails(kFailureReleaseServer, "1.2.0", "macOS 14.5", 503));
  EXPECT_EQ(view.detailsLabel, "Copy details");
  EXPECT_EQ(view.copiedLine, "Details copied.");
}

// Capital letters, digits and hyphens are kept up to the first "&" in the third case, so nothing
// after it reaches the link as a cc or bcc field. In "%20" the percent sign is dropped, and the
// kept "20" follows the encoded space as "%2020". When nothing is left, the link has no subject at
// all.
TEST(SupportMail, SubjectKeepsOnlyCodeCharacters) {
  const std::string bare = std::string("mailto:") + TW_SETTING_SUPPORT_ADDRESS;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"TW-INSTALL-SIG", bare + "?subject=Tarnwick%20TW-INSTALL-SIG"},
      {"tw-x", bare + "?subject=Tarnwick%20-"},
      {"TW-1&cc=evil@x.y\r\nbcc: z", bare + "?subject=Tarnwick%20TW-1"},
      {"%20", bare + "?subject=Tarnwick%2020"},
      {"", bare},
      {"?&=", bare},
  };
  for (const auto& [code, link] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(SupportMailtoUrl(code), link);
  }
  EXPECT_TRUE(SupportNeedsAddressWindow(false));
  EXPECT_FALSE(SupportNeedsAddressWindow(true));
}

}  // namespace
}  // namespace brindle
