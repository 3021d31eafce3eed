/*
 * Covers a text note that lists app, installed version and ready version, and the view that offers
 * an update of the manager itself. The writer leaves out a single bad entry, whereas the reader
 * refuses the whole text for one bad line; several tests therefore send the writer's text through
 * the reader to keep both in step. The entries read are then searched by app path and installed
 * version. The remaining tests build the manager's offer from a release manifest and check its
 * failure lines.
 */
#include "core/screens/UpdateReadyNote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/screens/ManagerUpdateView.h"

using namespace brindle;

namespace {

using Entries = std::vector<ManagerUpdateEntry>;

// Turns a list into one string such as "/A.app|1|2;", so that a single comparison covers the
// content, number and order of the entries and prints them readably.
std::string Describe(const Entries& entries) {
  std::string out;
  for (const ManagerUpdateEntry& e : entries) out += e.app + "|" + e.installed + "|" + e.version + ";";
  return out;
}

// The list starts with a stale entry. It must be gone afterwards, whether the text was accepted or
// refused, so a reader that appends or leaves its output alone is noticed.
Entries Parsed(const std::string& text, bool expectValid = true) {
  Entries entries = {{"/stale", "1", "2"}};
  EXPECT_EQ(ParseManagerUpdateNote(text, entries), expectValid) << text;
  return entries;
}

// Both path styles, one with spaces and one with backslashes. The second entry goes from "1.2" to
// "1.2.0", which the note accepts because the two texts differ.
const Entries kTwo = {{"/Applications/Adobe Illustrator 2026/Adobe Illustrator.app", "1.2.0", "1.3.0"},
                      {"C:\\Program Files\\Adobe\\Illustrator.exe", "1.2", "1.2.0"}};

// The release version 1.3.0 differs from the manager's version, so a view that took the wrong one
// would fail. The address starts with the allowed download prefix, and the checksum has the 64 hex
// digits of a SHA-256.
ReleaseManifest WithManagerUpdate(const std::string& version) {
  ReleaseManifest manifest;
  manifest.version = "1.3.0";
  manifest.hasManager = true;
  manifest.manager = {version, std::string(TW_SETTING_DOWNLOAD_PREFIX) + "Tarnwick-Manager.zip", std::string(64, 'e')};
  return manifest;
}

}  // namespace

// The last entry also ends with a line feed, and an empty list gives an empty text, not a blank
// line.
TEST(UpdateReadyNote, TextIsThreeLinesPerEntry) {
  EXPECT_EQ(ManagerUpdateNoteText(kTwo),
            "app=/Applications/Adobe Illustrator 2026/Adobe "
            "Illustrator.app\ninstalled=1.2.0\nversion=1.3.0\n"
            "app=C:\\Program Files\\Adobe\\Illustrator.exe\ninstalled=1.2\nversion=1.2.0\n");
  EXPECT_EQ(ManagerUpdateNoteText({}), "");
}

TEST(UpdateReadyNote, RoundTripsWithCarriageReturnsAndBlankLines) {
  const std::string text = ManagerUpdateNoteText(kTwo);
  EXPECT_EQ(Describe(Parsed(text)), Describe(kTwo));

  std::string crlf;
  // Rewrites the line ends as a Windows editor would save them. The reader must drop the carriage
  // return, or it would become part of the path and the versions.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(Describe(Parsed(crlf)), Describe(kTwo));

  // Blank lines may stand anywhere, even inside a group, and the last line needs no line feed.
  EXPECT_EQ(Describe(Parsed("\n\napp=/A.app\r\n\r\n\ninstalled=1\n\nversion=2")), "/A.app|1|2;");
  // An empty note is valid and means no entries. Parsed expects success here, unlike for a refused
  // text, which leaves the list empty as well.
  EXPECT_TRUE(Parsed("").empty());
  EXPECT_TRUE(Parsed("\n\r\n\n").empty());
}

// Each entry breaks one rule in one field, so a rule missing from the writer shows up under that
// entry's trace.
TEST(UpdateReadyNote, WriterLeavesOutWhatItsReaderWouldRefuse) {
  const ManagerUpdateEntry good = {"/Applications/Ai.app", "1.2.0", "1.3.0"};
  const Entries bad = {
      {"Applications/Ai.app", "1.2.0", "1.3.0"},  // relative
      {"/Ai\n.app", "1.2.0", "1.3.0"},            // line feed
      {"/Ai.app\r", "1.2.0", "1.3.0"},            // carriage return at the end would be lost
      {"/Ai\r.app", "1.2.0", "1.3.0"},            // carriage return inside
      {"/Ai.app", "1.2.0", "1.2.0"},              // nothing newer
      {"/Ai.app", "1.2.0\n", "1.3.0"},
      {"/Ai.app", "", "1.3.0"},
      {"/Ai.app", "1.2.0", "1.3.0-beta.1"},
      {"/Ai.app", "1.2.0", "1.2.3.4.5"},
      {"", "1.2.0", "1.3.0"},
  };
  for (const ManagerUpdateEntry& entry : bad) {
    SCOPED_TRACE(Describe({entry}));
    EXPECT_EQ(ManagerUpdateNoteText({entry}), "");
    // The bad entry stands between two good ones: the writer has to skip it alone, and what is
    // left must still be readable as two complete groups.
    const Entries read = Parsed(ManagerUpdateNoteText({good, entry, good}));
    EXPECT_EQ(Describe(read), Describe({good, good}));
  }
}

TEST(UpdateReadyNote, ReaderRefusesTheWholeNoteForOneBadLine) {
  // A complete and valid group. Where it comes first, the refusal can only come from what follows
  // it, and its own entry must be dropped as well.
  const char* kGroup = "app=/A.app\ninstalled=1.2\nversion=1.3\n";
  // The lines must come as app, installed, version, with keys in lower case and no space after the
  // equals sign. An unfinished group, an extra line or two equal versions also spoil the note.
  const std::string texts[] = {
      std::string(kGroup) + "app=/B.app\ninstalled=1.2\n",
      "App=/A.app\ninstalled=1.2\nversion=1.3\n",
      "app=Applications/x\ninstalled=1.2\nversion=1.3\n",
      "installed=1.2\napp=/A.app\nversion=1.3\n",
      "app=/A.app\ninstalled=1.2\nversion=1.3\nextra\n",
      "app=/A.app\ninstalled=1.2\nversion=1.2\n",
      "app=/A.app\ninstalled= 1.2\nversion=1.3\n",
      std::string(kGroup) + "app=/B.app\ninstalled=1\nversion=1.2.3.4.5\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(Parsed(text, false).empty());
  }
}

TEST(UpdateReadyNote, AbsolutePathsAndVersionRules) {
  // Absolute means a leading slash, or a drive letter with a colon and then a slash of either
  // kind.
  for (const char* app : {"/x", "C:\\Program Files\\x", "c:/x"}) {
    SCOPED_TRACE(app);
    EXPECT_EQ(Parsed(std::string("app=") + app + "\ninstalled=1\nversion=2\n").size(), 1u);
  }
  // "C:" and "c:x" lack the slash after the colon, which on Windows makes them relative to the
  // current folder of that drive. "1:/x" has no letter as its drive.
  for (const char* app : {"Applications/x", "C:", "1:/x", "", "c:x"}) {
    SCOPED_TRACE(app);
    Parsed(std::string("app=") + app + "\ninstalled=1\nversion=2\n", false);
  }
  // A version has one to four groups of digits with single dots between them and at most 23
  // characters: 23 digits pass, 24 do not. A number of 23 digits does not fit into 64 bits, so the
  // length and not the value sets the limit.
  const struct {
    const char* version;
    bool valid;
  } versions[] = {{"1.2.3.4", true},
                  {"12345678901234567890123", true},
                  {"1.2.3.4.5", false},
                  {".1", false},
                  {"1.", false},
                  {"1..2", false},
                  {"1.2-beta.1", false},
                  {"", false},
                  {"123456789012345678901234", false}};
  for (const auto& v : versions) {
    SCOPED_TRACE(v.version);
    Parsed(std::string("app=/A\ninstalled=0.1\nversion=") + v.version + "\n", v.valid);
    Parsed(std::string("app=/A\ninstalled=") + v.version + "\nversion=0.1\n", v.valid);
  }
}

// The app path is compared loosely: letter case, doubled slashes, "." parts and a slash at the end
// make no difference. The installed version is compared as text, so "1.2.0" finds 1.3.0 while
// "1.2" finds 1.4 for the same app. Without a match the answer is empty.
TEST(UpdateReadyNote, ReadyForTheSameAppAndExactInstalledVersion) {
  const Entries entries = {{"/Applications/Adobe Illustrator 2026/Ai.app", "1.2.0", "1.3.0"},
                           {"/Applications/Adobe Illustrator 2026/Ai.app", "1.2", "1.4"},
                           {"/Applications/Other/Ai.app", "1.2.0", "1.5.0"}};
  EXPECT_EQ(ManagerUpdateReadyFor(entries, "/applications//adobe illustrator 2026/./AI.APP/", "1.2.0"), "1.3.0");
  EXPECT_EQ(ManagerUpdateReadyFor(entries, "/Applications/Adobe Illustrator 2026/Ai.app", "1.2"), "1.4");
  EXPECT_EQ(ManagerUpdateReadyFor(entries, "/Applications/Adobe Illustrator 2026/Ai.app", "1.2.1"), "");
  EXPECT_EQ(ManagerUpdateReadyFor(entries, "/Applications/Adobe Illustrator 2025/Ai.app", "1.2.0"), "");
  EXPECT_EQ(ManagerUpdateReadyFor({}, "/Applications/Other/Ai.app", "1.2.0"), "");
  EXPECT_STREQ(kManagerUpdateNoteFile, "update-ready.txt");
}

TEST(ManagerUpdateView, OffersOnlyANewerCheckedUpdate) {
  const ReleaseManifest manifest = WithManagerUpdate("1.5.0");
  // An empty own version does not stop the offer.
  const ManagerUpdateView offered = MakeManagerUpdateView("", manifest, TW_SETTING_ACCOUNT_SERVER, false);
  EXPECT_TRUE(offered.offered);
  EXPECT_EQ(offered.version, "1.5.0");
  EXPECT_EQ(offered.line, "Tarnwick Manager 1.5.0 is available.");
  EXPECT_EQ(offered.primary, "Update");
  EXPECT_EQ(offered.url, manifest.manager.url);
  EXPECT_EQ(offered.sha256, manifest.manager.sha256);
  EXPECT_TRUE(MakeManagerUpdateView("1.4.9", manifest, TW_SETTING_ACCOUNT_SERVER, false).offered);

  ReleaseManifest foreignHost = manifest;
  foreignHost.manager.url = "https://elsewhere.example/Tarnwick-Manager.zip";
  ReleaseManifest noManager = manifest;
  // The manager's version, address and checksum stay filled, so the flag alone has to prevent the
  // offer.
  noManager.hasManager = false;
  const struct {
    const char* what;
    std::string own;
    const ReleaseManifest* manifest;
  } refused[] = {{"same version", "1.5.0", &manifest},
                 {"own is newer", "1.6", &manifest},
                 {"address not allowed", "", &foreignHost},
                 {"no manager update", "", &noManager}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    const ManagerUpdateView view = MakeManagerUpdateView(c.own, *c.manifest, TW_SETTING_ACCOUNT_SERVER, false);
    EXPECT_FALSE(view.offered);
    // The joined text is empty only if all five fields are, so a refused offer leaves nothing
    // behind that could be shown or downloaded.
    EXPECT_EQ(view.version + view.line + view.primary + view.url + view.sha256, "");
  }
}

TEST(ManagerUpdateView, FailureLines) {
  EXPECT_EQ(ManagerUpdateFailureLine(kFailureUpdateSig),
            "Could not verify the update. The version you have keeps working.");
  EXPECT_EQ(ManagerUpdateFailureLine(kFailureUpdateDownload),
            "The download did not finish. Check the internet connection and try again.");
  // Failures from other parts of the manager, and numbers without a meaning here, give no line
  // instead of a wrong one.
  for (ManagerFailure failure : {kNoFailure, kFailureSignInNet, kFailureInstallDownload, kFailureSwitchSave, 22, 99}) {
    SCOPED_TRACE(failure);
    EXPECT_EQ(ManagerUpdateFailureLine(failure), "");
  }
}
