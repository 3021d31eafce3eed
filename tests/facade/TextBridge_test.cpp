// Languages and texts through the facade, the open request to the plug-in and the update-ready
// note on a real support folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/screens/OpenRequest.h"
#include "facade/Clock.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;

// Puts English back whatever a test left current.
struct EnglishAfter {
  // A destructor also runs when a failed ASSERT returns early. The language is static state and
  // would otherwise carry over into later tests of the same process.
  ~EnglishAfter() { TWManagerCore::setLanguageFromPreferred({"en"}); }
};

TEST(TextBridge, LanguagesAndLookedUpTexts) {
  const EnglishAfter restore;
  // The first entry wins, and its region is dropped: "fr-CA" gives "fr" although "de" is also
  // offered.
  TWManagerCore::setLanguageFromPreferred({"fr-CA", "de"});
  EXPECT_EQ(TWManagerCore::language(), "fr");
  // An unknown code is passed over and the next one tried, so "xx" falls through to "de-AT", which
  // gives "de".
  EXPECT_EQ(TWManagerCore::languageFor({"xx", "de-AT"}), "de");
  EXPECT_EQ(TWManagerCore::language(), "fr") << "languageFor leaves the current language alone";
  TWManagerCore::setLanguageFromPreferred({});
  EXPECT_EQ(TWManagerCore::language(), "en");

  const std::vector<std::string> codes = TWManagerCore::languageCodes();
  // ASSERT, because front() and back() below are undefined on an empty list.
  ASSERT_EQ(codes.size(), 16u);
  EXPECT_EQ(codes.front(), "en");
  EXPECT_EQ(codes.back(), "zh-hant");
  EXPECT_EQ(TWManagerCore::languageTag("zh-hans"), "zh-Hans");
  EXPECT_EQ(TWManagerCore::languageName("xx"), "");
  EXPECT_EQ(TWManagerCore::languageTag("xx"), "");

  // A key without a translation comes back filled; a placeholder without a value stays.
  EXPECT_EQ(TWManagerCore::text("No such key {a} and {b}", {{"a", "1"}}), "No such key 1 and {b}");
  EXPECT_EQ(TWManagerCore::text("Manager {version}"), "Manager {version}");

  EXPECT_EQ(TWManagerCore::install(), "Install");
  TWManagerCore::setLanguageFromPreferred({"de"});
  EXPECT_EQ(TWManagerCore::install(), "Installieren");
  EXPECT_EQ(TWManagerCore::name(), "Tarnwick Manager");
  EXPECT_EQ(TWManagerCore::agreementLead(), "By continuing you agree to the ");
  EXPECT_EQ(TWManagerCore::supportUrl().rfind("mailto:", 0), 0u);
  // The page takes the language that is current when it is built, German here.
  EXPECT_NE(TWManagerCore::browserPage("x").find("lang=\"de\""), std::string::npos);
}

TEST(OpenRequest, WrittenBeforeItIsAnnounced) {
  FacadeFolder dir;
  TWManagerCore core(dir.settings());
  EXPECT_FALSE(core.requestOpenIn("/Applications/Ai.app")) << "nothing can announce it yet";
  EXPECT_FALSE(dir.exists("open-request.txt"));

  std::vector<std::string> signals;
  std::string seenAtSignal;
  // The notifier captures this by reference, so changing it later changes what the notifier
  // returns.
  bool announced = true;
  core.setOpenRequestNotifier([&](const std::string& signal) {
    signals.push_back(signal);
    // Reading the file inside the notifier shows that the request is already complete when the
    // signal goes out; a read after the call could not tell the order.
    seenAtSignal = dir.read("open-request.txt");
    return announced;
  });

  // Taken before the call as the lower bound for the time in the request.
  const std::int64_t before = TWSecondsNow();
  ASSERT_TRUE(core.requestOpenIn("/Applications/Adobe Illustrator 2025/Adobe Illustrator.app"));
  ASSERT_EQ(signals, std::vector<std::string>{brindle::kManagerOpenRequestSignal});
  brindle::ManagerOpenRequest request;
  ASSERT_TRUE(brindle::ParseManagerOpenRequest(seenAtSignal, request)) << seenAtSignal;
  EXPECT_EQ(request.app, "/Applications/Adobe Illustrator 2025/Adobe Illustrator.app");
  EXPECT_GE(request.time, before);
  EXPECT_EQ(seenAtSignal, "app=" + request.app + "\ntime=" + std::to_string(request.time) + "\n");

  announced = false;
  EXPECT_FALSE(core.requestOpenIn("/Applications/Ai.app")) << "a failed announcement is a failure";

  // Refused paths write nothing and announce nothing.
  signals.clear();
  // The file holds one field per line, so a line break in a path could add a second "app=" line.
  // The empty path and the one with a carriage return are refused too.
  for (const std::string& path : {std::string(), std::string("/A/Ai.app\napp=/B/Ai.app"), std::string("/A\r.app")}) {
    EXPECT_FALSE(core.requestOpenIn(path));
  }
  EXPECT_TRUE(signals.empty());
  // An earlier request may still be in the file, so this looks for text from the refused path;
  // "/Applications/" does not contain "/A/".
  EXPECT_EQ(dir.read("open-request.txt").find("/A/"), std::string::npos);
}

// Tells a replaced file from an untouched one where the text is equal: a new file moved into place
// has another inode. Gives 0 when the file cannot be read by stat.
ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(UpdateNote, FollowsTheShortestListAndIsRewrittenOnlyWhenItChanges) {
  FacadeFolder dir;
  TWManagerCore core(dir.settings());
  const std::string note = "app=/A/Ai.app\ninstalled=1.0\nversion=1.1\n";

  // The lists hold 2, 1 and 3 entries, so only the first entry of each is used and "/B/Ai.app" is
  // left out.
  core.writeUpdateNoteForApps({"/A/Ai.app", "/B/Ai.app"}, {"1.0"}, {"1.1", "1.2", "1.3"});
  EXPECT_EQ(dir.read("update-ready.txt"), note);
  const ino_t written = InodeOf(dir / "update-ready.txt");
  core.writeUpdateNoteForApps({"/A/Ai.app"}, {"1.0"}, {"1.1"});
  EXPECT_EQ(InodeOf(dir / "update-ready.txt"), written) << "an unchanged note is not replaced";

  // An entry the plug-in would misread is left out; with nothing left there is no note.
  core.writeUpdateNoteForApps({"/A/Ai.app", "/B/Ai.app\nversion=9"}, {"1.0", "1.0"}, {"1.1", "1.1"});
  EXPECT_EQ(dir.read("update-ready.txt"), note);
  core.writeUpdateNoteForApps({"/B/Ai.app\r"}, {"1.0"}, {"1.1"});
  EXPECT_FALSE(dir.exists("update-ready.txt"));

  // Writes a note again first, so that the empty lists have something to remove.
  core.writeUpdateNoteForApps({"/A/Ai.app"}, {"1.0"}, {"1.1"});
  core.writeUpdateNoteForApps({}, {}, {});
  EXPECT_FALSE(dir.exists("update-ready.txt"));
}

}  // namespace
