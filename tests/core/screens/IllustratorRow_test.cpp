/*
 * Covers what the window shows for one found Illustrator: the offer, the state, the button texts
 * and what may be done, all worked out from its version, the installed plug-in version and the
 * known release. A large table checks these together, and smaller tests cover names, translation
 * and the reinstall lines. The last two tests cover the views for no Illustrator found and for the
 * support address. The language is shared by all tests, so the one that changes it uses a fixture
 * that sets it back.
 */
#include "core/screens/IllustratorRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/NoIllustratorView.h"
#include "core/screens/SupportAddressView.h"
#include "core/text/ManagerText.h"

using namespace brindle;

namespace {

// Makes one file entry for each year, all for the same platform. Everything else is fixed, so two
// releases in the table differ only by version, years and platform.
ReleaseManifest Release(const std::string& version, const std::vector<std::string>& years,
                        const std::string& platform = "mac") {
  ReleaseManifest manifest;
  manifest.kid = "r1";
  manifest.version = version;
  manifest.channel = "stable";
  for (const std::string& year : years) {
    manifest.files.push_back(
        {year, platform, "Tarnwick-" + year + ".zip", 100, std::string(64, 'a'), "https://x/" + year});
  }
  return manifest;
}

// The first four fields are the input and the rest is what the row must show. An empty installed
// version means that nothing is installed, and a null release that none is known. The table fills
// the fields by position, so a new field must be added at the same place in each row.
struct RowCase {
  const char* what;
  const char* version;
  const char* installed;
  const ReleaseManifest* release;
  // expected
  ReleaseOffer offer;
  RowStateKind stateKind;
  RowPrimary primary;
  const char* primaryLabel;
  const char* status;
  const char* stateWords;
  // The button and this text stay English when the language is German, while stateWords is
  // translated. That is why two texts for the state are checked, even where they read the same.
  const char* state;
  const char* button;
  bool buttonEnabled;
  bool canReinstall;
  // Filled only when an update is offered; the rows for a fresh install leave it empty although a
  // release is known.
  const char* available;
};

// TearDown also runs when a check in the test has failed, so a broken German test does not leave
// later tests reading German lines.
class IllustratorRowInGerman : public ::testing::Test {
 protected:
  void TearDown() override { SetManagerLanguage("en"); }
};

}  // namespace

TEST(IllustratorRow, MatrixOfOffers) {
  // The table keeps pointers to these releases, so they must live until the loop has ended.
  // Illustrator 30 takes the 2026 build, so the 2025-only release and the one for "win" both count
  // as having no build for it.
  const ReleaseManifest r130 = Release("1.3.0", {"2026"});
  const ReleaseManifest r130OnlyOlderYear = Release("1.3.0", {"2025"});
  const ReleaseManifest r130OtherPlatform = Release("1.3.0", {"2026"}, "win");
  // With a fitting build, nothing installed gives an install, an older version an update, and an
  // equal or newer one counts as current. Only the equal one may be reinstalled: 1.3.0 gets the
  // button, 1.4.0 does not. A null release differs from one without a fitting build: with 1.2.0
  // installed and no release known, reinstalling stays possible, while a known release that lacks
  // the build turns it off.
  const RowCase cases[] = {
      {"not supported, nothing installed", "28.4", "", &r130, kOfferNone, kRowNotSupported, kRowPrimaryNone, "",
       "Tarnwick does not support this version yet", "Tarnwick does not support this version yet",
       "Tarnwick is not made for this Illustrator", "", false, false, ""},
      {"not supported, installed", "28.4", "1.2.0", &r130, kOfferNone, kRowInstalled, kRowPrimaryOpen, "Open Tarnwick",
       "Installed: Tarnwick 1.2.0", "Tarnwick 1.2.0", "Tarnwick 1.2.0", "", false, false, ""},
      {"unreadable version", "", "", &r130, kOfferNone, kRowNotSupported, kRowPrimaryNone, "",
       "Tarnwick does not support this version yet", "Tarnwick does not support this version yet",
       "Tarnwick is not made for this Illustrator", "", false, false, ""},
      {"install", "30.1", "", &r130, kOfferInstall, kRowNotInstalled, kRowPrimaryInstall, "Install",
       "Tarnwick is not installed", "Not installed", "Not installed", "Install", true, false, ""},
      {"install, 31 takes the 2026 build", "31.0.1", "", &r130, kOfferInstall, kRowNotInstalled, kRowPrimaryInstall,
       "Install", "Tarnwick is not installed", "Not installed", "Not installed", "Install", true, false, ""},
      {"update", "30.1", "1.2.0", &r130, kOfferUpdate, kRowUpdateOffered, kRowPrimaryUpdate, "Update",
       "Tarnwick 1.2.0 · 1.3.0 available", "Older version 1.2.0", "Tarnwick 1.2.0", "Update to 1.3.0", true, false,
       "1.3.0"},
      {"up to date, reinstall", "30.1", "1.3.0", &r130, kOfferCurrent, kRowInstalled, kRowPrimaryOpen, "Open Tarnwick",
       "Tarnwick 1.3.0 · up to date", "Tarnwick 1.3.0", "Tarnwick 1.3.0", "Reinstall", true, true, ""},
      {"newer than the release", "30.1", "1.4.0", &r130, kOfferCurrent, kRowInstalled, kRowPrimaryOpen, "Open Tarnwick",
       "Tarnwick 1.4.0 · up to date", "Tarnwick 1.4.0", "Tarnwick 1.4.0", "Up to date", false, false, ""},
      {"no release known, installed", "30.1", "1.2.0", nullptr, kOfferNone, kRowInstalled, kRowPrimaryOpen,
       "Open Tarnwick", "Installed: Tarnwick 1.2.0", "Tarnwick 1.2.0", "Tarnwick 1.2.0", "Reinstall", true, true, ""},
      {"no release known, nothing installed", "30.1", "", nullptr, kOfferNone, kRowNotInstalled, kRowPrimaryNone, "",
       "Tarnwick is not installed", "Not installed", "Not installed", "", false, false, ""},
      {"release without a build, nothing installed", "30.1", "", &r130OnlyOlderYear, kOfferNone, kRowNotInstalled,
       kRowPrimaryNone, "", "Tarnwick is not available for this version yet", "Not installed", "Not installed", "",
       false, false, ""},
      {"release without a build, installed", "30.1", "1.3.0", &r130OnlyOlderYear, kOfferNone, kRowInstalled,
       kRowPrimaryOpen, "Open Tarnwick", "Installed: Tarnwick 1.3.0", "Tarnwick 1.3.0", "Tarnwick 1.3.0", "", false,
       false, ""},
      {"build for another platform only", "30.1", "", &r130OtherPlatform, kOfferNone, kRowNotInstalled, kRowPrimaryNone,
       "", "Tarnwick is not available for this version yet", "Not installed", "Not installed", "", false, false, ""},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    const IllustratorRow row = MakeIllustratorRow("Adobe Illustrator 2026", c.version, c.installed, c.release, "mac");
    EXPECT_EQ(row.offer, c.offer);
    EXPECT_EQ(row.stateKind, c.stateKind);
    EXPECT_EQ(row.primary, c.primary);
    EXPECT_EQ(row.primaryLabel, c.primaryLabel);
    // The main button is usable exactly when it has something to do, so the table needs no column
    // of its own for this.
    EXPECT_EQ(row.primaryEnabled, c.primary != kRowPrimaryNone);
    EXPECT_EQ(row.status, c.status);
    // The status line is marked as new for an update only, not for a first install.
    EXPECT_EQ(row.statusNew, c.offer == kOfferUpdate);
    EXPECT_EQ(row.stateWords, c.stateWords);
    EXPECT_EQ(row.state, c.state);
    EXPECT_EQ(row.button, c.button);
    EXPECT_EQ(row.buttonEnabled, c.buttonEnabled);
    EXPECT_EQ(row.canReinstall, c.canReinstall);
    EXPECT_EQ(row.reinstallLabel, c.canReinstall ? "Reinstall" : "");
    EXPECT_EQ(row.available, c.available);
    EXPECT_EQ(row.installed, c.installed);
    // Removing and opening depend on the plug-in being installed and on nothing else. The row for
    // 28.4 with 1.2.0 shows it: no support and no offer, but both remain possible. The column is a
    // plain C string, so it is turned into a std::string to compare its text and not its address.
    EXPECT_EQ(row.canRemove, std::string(c.installed) != "");
    EXPECT_EQ(row.canOpen, std::string(c.installed) != "");
  }
}

// The title keeps the full name and adds at most two parts of the version, so 29.2.1 shows as
// 29.2. The short name drops a leading "Adobe " only in that exact spelling. A beta without a year
// in its name gets one from the version, 30 giving 2026 and 31 giving 2027, while 28 gives none.
// This year is not that of the build: the table above gives Illustrator 31 the 2026 build.
TEST(IllustratorRow, TitleNameAndShortVersion) {
  const struct {
    const char* name;
    const char* version;
    const char* title;
    const char* shortName;
    const char* shortVersion;
  } cases[] = {
      {"Adobe Illustrator 2025", "29.2.1", "Adobe Illustrator 2025 (29.2)", "Illustrator 2025", "29.2"},
      {"Adobe Illustrator 2025", "29.2", "Adobe Illustrator 2025 (29.2)", "Illustrator 2025", "29.2"},
      {"Adobe Illustrator 2025", "29", "Adobe Illustrator 2025 (29)", "Illustrator 2025", "29"},
      {"Adobe Illustrator 2025", "", "Adobe Illustrator 2025", "Illustrator 2025", ""},
      {"Adobe Illustrator (Beta)", "30.1", "Adobe Illustrator (Beta) (30.1)", "Illustrator 2026 Beta", "30.1"},
      {"Adobe Illustrator 2026 (Beta)", "30.1", "Adobe Illustrator 2026 (Beta) (30.1)", "Illustrator 2026 Beta",
       "30.1"},
      {"Adobe Illustrator (Beta)", "28.5", "Adobe Illustrator (Beta) (28.5)", "Illustrator Beta", "28.5"},
      {"Adobe Illustrator   (Beta) extra", "31.0", "Adobe Illustrator   (Beta) extra (31.0)", "Illustrator 2027 Beta",
       "31.0"},
      {"adobe Illustrator", "30.0", "adobe Illustrator (30.0)", "adobe Illustrator", "30.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.version);
    const IllustratorRow row = MakeIllustratorRow(c.name, c.version, "", nullptr, "mac");
    EXPECT_EQ(row.title, c.title);
    EXPECT_EQ(row.name, c.shortName);
    // Other screens can ask for the short name without making a row, and both ways must give the
    // same text.
    EXPECT_EQ(IllustratorShortName(c.name, c.version), c.shortName);
    EXPECT_EQ(row.version, c.shortVersion);
  }
}

TEST_F(IllustratorRowInGerman, TranslatesItsLinesButNotItsEnglishFields) {
  const ReleaseManifest release = Release("1.3.0", {"2026"});
  // Must come before the rows are made and before Tr is called below, as both use the language set
  // at that moment.
  SetManagerLanguage("de");
  const IllustratorRow install = MakeIllustratorRow("Adobe Illustrator 2026", "30.1", "", &release, "mac");
  EXPECT_EQ(install.primaryLabel, Tr("Install"));
  EXPECT_EQ(install.stateWords, Tr("Not installed"));
  EXPECT_EQ(install.status, Tr("Tarnwick is not installed"));
  EXPECT_EQ(install.button, "Install");
  EXPECT_EQ(install.state, "Not installed");
  const IllustratorRow update = MakeIllustratorRow("Adobe Illustrator 2026", "30.1", "1.2.0", &release, "mac");
  // The expected line is put together from the translated pattern and the two versions, so the
  // test holds no German words and survives a change of the translation.
  EXPECT_EQ(update.status, Tr("Tarnwick {version} · {new} available", {{"version", "1.2.0"}, {"new", "1.3.0"}}));
  EXPECT_EQ(update.button, "Update to 1.3.0");
}

TEST(IllustratorRow, ReinstallLines) {
  EXPECT_EQ(ReinstallGateLine(kReinstallNoInternet), "Reinstalling needs the internet.");
  EXPECT_EQ(ReinstallGateLine(kReinstallNoRelease), "No release to reinstall yet.");
  // Only two gates have words. The open gate, the one for nothing installed and the bare numbers
  // must give an empty line and not a wrong sentence.
  for (ReinstallGate gate : {kReinstallOpen, kReinstallNothingInstalled, 2, 5, -1}) {
    SCOPED_TRACE(gate);
    EXPECT_EQ(ReinstallGateLine(gate), "");
  }
  EXPECT_EQ(ReinstalledLine("Illustrator 2026"), "Reinstalled in Illustrator 2026.");
}

TEST(NoIllustratorView, ShownOnlyWhenNothingWasFound) {
  // A name is passed as the second argument although nothing was found, and the hints must still
  // come out empty.
  const NoIllustratorView none = MakeNoIllustratorView({}, {"Illustrator 2026"});
  EXPECT_EQ(none.kind, kNoIllustratorFound);
  EXPECT_EQ(none.line,
            "We did not find Illustrator. If you just installed or updated it, start it once, "
            "close it, then press "
            "Find again.");
  EXPECT_EQ(none.findLabel, "Find again");
  EXPECT_EQ(none.chooseLabel, "Choose folder\xE2\x80\xA6");
  EXPECT_TRUE(none.hints.empty());

  // A single row is enough to switch the view off: its kind changes, and its line and both button
  // labels become empty.
  IllustratorRow found;
  found.name = "Illustrator 2026";
  const NoIllustratorView some = MakeNoIllustratorView({found}, {});
  EXPECT_EQ(some.kind, kIllustratorsFound);
  EXPECT_EQ(some.line, "");
  EXPECT_EQ(some.findLabel, "");
  EXPECT_EQ(some.chooseLabel, "");
  EXPECT_TRUE(some.hints.empty());
}

TEST(SupportAddressView, HoldsTheBuildsAddress) {
  const SupportAddressView view = MakeSupportAddressView();
  EXPECT_EQ(view.line, "We could not open your mail program. Write to us at this address:");
  // Compared with the build setting itself, so the test holds for whatever address a build is
  // given.
  EXPECT_EQ(view.address, TW_SETTING_SUPPORT_ADDRESS);
  EXPECT_EQ(view.buttonCopy, "Copy");
  EXPECT_EQ(view.closeLabel, "Close");
  EXPECT_EQ(view.copiedLine, "Address copied.");
}
