/*
 * Checks how a request to open one of the manager's screens, with an optional Illustrator path, is
 * read from command line arguments and from a URL, and how that path is matched to an
 * installation. Both readers give nothing at all unless a valid screen is named, even when a path
 * is present. They differ on repeats: the last argument wins, but the first URL item does. Two
 * tables of cases drive the readers, and separate tests cover the screen texts and the matching,
 * which runs on a made-up applications folder.
 */
#include "main/platform/requests/ManagerRequest.h"

#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/trees/IllustratorTrees.h"

namespace {

using Screen = ManagerRequest::Screen;

// An expected value of nullopt means no request at all, which differs from a request whose path is
// empty.
struct ArgumentsCase {
  const char* label;
  QStringList arguments;
  std::optional<ManagerRequest> expected;
};
// GoogleTest finds this by argument lookup and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.label; }

class FromArguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(FromArguments, ReadsTheLastScreenAndTheLastIllustrator) {
  EXPECT_EQ(ManagerRequest::from(GetParam().arguments), GetParam().expected);
}

// The spaces matter: as an argument the path must come through whole, and in the URL table the
// same path is written percent-encoded and must decode to exactly this.
const QString kApp = "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app";

// The option takes whatever follows it as its value. In "--illustrator --account" the second word
// is therefore the path, no screen is left, and the result is nullopt; with nothing after it, the
// option is dropped and the screen still counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromArguments,
    testing::Values(
        ArgumentsCase{"none", {}, std::nullopt},
        ArgumentsCase{"no screen named", {"--verbose", "account", "-account"}, std::nullopt},
        ArgumentsCase{
            "screen and path with spaces", {"--account", "--illustrator", kApp}, ManagerRequest{Screen::account, kApp}},
        ArgumentsCase{
            "path first", {"--illustrator", kApp, "--check-update"}, ManagerRequest{Screen::checkUpdate, kApp}},
        ArgumentsCase{"last screen wins", {"--update", "--signin", "--account"}, ManagerRequest{Screen::account, ""}},
        ArgumentsCase{"last path wins",
                      {"--update", "--illustrator", "/a.app", "--illustrator", "/b.app"},
                      ManagerRequest{Screen::update, "/b.app"}},
        ArgumentsCase{
            "dangling --illustrator ignored", {"--signin", "--illustrator"}, ManagerRequest{Screen::signIn, ""}},
        ArgumentsCase{"screen swallowed as the path", {"--illustrator", "--account"}, std::nullopt},
        ArgumentsCase{"path without screen", {"--illustrator", kApp}, std::nullopt},
        ArgumentsCase{"screen texts are exact", {"--Account", "--check_update", "--signIn"}, std::nullopt}));

struct UrlCase {
  const char* label;
  const char* url;
  std::optional<ManagerRequest> expected;
};
void PrintTo(const UrlCase& c, std::ostream* out) { *out << c.label; }

class FromUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(FromUrl, ReadsTheFirstItemOfEachName) {
  EXPECT_EQ(ManagerRequest::from(QUrl(QString::fromUtf8(GetParam().url))), GetParam().expected);
}

// The first screen item decides even when it is invalid: "nope" followed by "account" gives
// nullopt and does not fall through to the second. A plus is kept as it is, unlike in form
// encoding, where it would stand for a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromUrl,
    testing::Values(UrlCase{"decoded path",
                            "tarnwick-manager://open?screen=check-update&illustrator="
                            "%2FApplications%2FAdobe%20Illustrator%202026%2FAdobe%20Illustrator.app",
                            ManagerRequest{Screen::checkUpdate, kApp}},
                    UrlCase{"no illustrator item", "tarnwick-manager://open?screen=account",
                            ManagerRequest{Screen::account, ""}},
                    UrlCase{"host and path not looked at", "tarnwick-manager:whatever/else?screen=signin",
                            ManagerRequest{Screen::signIn, ""}},
                    UrlCase{"plus stays a plus", "tarnwick-manager://open?screen=update&illustrator=/A+B.app",
                            ManagerRequest{Screen::update, "/A+B.app"}},
                    UrlCase{"first illustrator counts",
                            "tarnwick-manager://open?screen=update&illustrator=/a.app&illustrator=/b.app",
                            ManagerRequest{Screen::update, "/a.app"}},
                    UrlCase{"other scheme", "https://open?screen=account", std::nullopt},
                    UrlCase{"no screen", "tarnwick-manager://open?illustrator=/a.app", std::nullopt},
                    UrlCase{"no query", "tarnwick-manager://open", std::nullopt},
                    UrlCase{"screen without value", "tarnwick-manager://open?screen", std::nullopt},
                    UrlCase{"capital letter", "tarnwick-manager://open?screen=Account", std::nullopt},
                    UrlCase{"first screen counts though invalid", "tarnwick-manager://open?screen=nope&screen=account",
                            std::nullopt}));

TEST(ManagerRequestScreen, TextsGoBothWays) {
  for (const Screen screen : {Screen::signIn, Screen::account, Screen::update, Screen::checkUpdate}) {
    EXPECT_EQ(ManagerRequest::screenFrom(ManagerRequest::text(screen)), screen);
  }
  // The loop above would also pass if a text changed in both directions at once, so one literal is
  // pinned here.
  EXPECT_EQ(ManagerRequest::text(Screen::checkUpdate), "check-update");
  EXPECT_EQ(ManagerRequest::screenFrom(""), std::nullopt);
}

TEST(ManagerRequestIllustrator, NamesTheSameInstallationThroughLinksAndTrailingSlashes) {
  QTemporaryDir root;
  const QString applications = root.path() + "/Applications";
  trees::MakeIllustrator(applications, "2025");
  const QString app = trees::MakeIllustrator(applications, "2026");
  auto places = std::make_shared<IllustratorPlaces>();
  places->applications = applications;
  const auto all = IllustratorApp::findAll(places);
  // Two installations are needed so that a match has to pick the right one, and so that the path
  // through the 2025 folder and back up has a real folder to pass.
  ASSERT_EQ(all.size(), 2u);
  // The link names the folder around the app, so the match has to resolve a link in the middle of
  // the path, not just at its end.
  QFile::link(applications + "/Adobe Illustrator 2026", root.path() + "/Shortcut");

  for (const QString& path :
       {app, app + "/", root.path() + "/Shortcut/Adobe Illustrator.app",
        applications + "/Adobe Illustrator 2025/../Adobe Illustrator 2026/Adobe Illustrator.app"}) {
    const auto found = ManagerRequest{Screen::account, path}.illustratorApp(all);
    ASSERT_TRUE(found.has_value()) << path.toStdString();
    EXPECT_EQ(found->appURL, app);
  }
  // The extra parentheses are needed because the preprocessor would otherwise split the macro's
  // argument at the comma inside the braces. An empty path and one outside the list both give no
  // app, with no falling back to some other installation.
  EXPECT_FALSE((ManagerRequest{Screen::account, ""}.illustratorApp(all)));
  EXPECT_FALSE((ManagerRequest{Screen::account, root.path() + "/Elsewhere.app"}.illustratorApp(all)));
}

}  // namespace
