// Sign-out (confirmed, unconfirmed, refused, local-only), the account page, support and the
// change of the interface language.
#include <gtest/gtest.h>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/service/FakeBrowser.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitForRequests;
using statetest::waitUntil;

namespace {

// The sign-in is stored before the state is made, so the state finds it from the beginning. The
// state is declared last and so destroyed first, while the world it was made from still exists.
struct SignedInWorld {
  // The clock runs at ten times the speed of the wall clock, which shortens waits measured by it.
  SignedInWorld() : world(10) {
    key = world.storeSignIn("ada@example.com");
    state = world.makeState();
  }
  // One whole attempt. An earlier choice has to be withdrawn and the state busy as soon as the
  // call returns, for a local-only sign-out as well; the result can be read once busy ends.
  void signOut(bool localOnly) {
    state->signOut(localOnly);
    EXPECT_TRUE(state->busy());
    EXPECT_FALSE(state->signOutChoice().has_value());
    EXPECT_TRUE(waitUntil([&] { return !state->busy(); }));
  }
  StateWorld world;
  std::string key;
  std::unique_ptr<ManagerState> state;
};

TEST(SignOut, ConfirmedSignOutForgetsTheSignInAndNamesTheAccountKnownAtTheStart) {
  SignedInWorld w;
  // A note left from the signed-in time, to show that signing out clears it.
  w.state->setRowNotes({{"/a", RowNote{"note", false}}});
  w.signOut(false);
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  EXPECT_EQ(w.state->signInLine(), "Signed out of ada@example.com. This computer's place is freed.");
  EXPECT_FALSE(w.state->signedIn());
  EXPECT_FALSE(w.world.hasFile("license.json"));
  EXPECT_TRUE(w.state->rowNotes().isEmpty());
  EXPECT_EQ(w.world.service.requests("/v1/deactivate").size(), 1u);
}

TEST(SignOut, UnconfirmedThenLocalOnlySendsOneRequestInAll) {
  SignedInWorld w;
  // With a 503 it stays open whether the place was freed. The sign-in is therefore kept, and
  // signing out only here is offered as a second way.
  ServiceFault down = statetest::fault(503);
  w.world.service.setFault("/v1/deactivate", down);
  w.signOut(false);
  ASSERT_TRUE(w.state->signOutChoice().has_value());
  EXPECT_EQ(w.state->signOutChoice()->line, "Sign-out not confirmed");
  EXPECT_EQ(w.state->signOutChoice()->secondary, "Sign out only on this computer");
  EXPECT_EQ(w.state->errors()[ErrorKey::signOut].code, "TW-SIGNOUT-UNCONFIRMED");
  EXPECT_TRUE(w.state->signedIn());

  w.signOut(true);
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  EXPECT_EQ(w.state->signInLine(), "This computer may still count in your account.");
  EXPECT_FALSE(w.state->signedIn());
  spin(100);
  // Still the one request of the first attempt: the local-only sign-out sends none, and the spin
  // before gives a late one time to arrive.
  EXPECT_EQ(w.world.service.requests("/v1/deactivate").size(), 1u);
}

TEST(SignOut, RefusedThenTryAgainKeepsTheCardAndSignsOut) {
  SignedInWorld w;
  // Unlike the 503, a 403 is a definite answer: it gets a code of its own and a reason in the
  // choice.
  ServiceFault refused = statetest::fault(403, "forbidden", "The account is locked.");
  w.world.service.setFault("/v1/deactivate", refused);
  w.signOut(false);
  ASSERT_TRUE(w.state->signOutChoice().has_value());
  EXPECT_FALSE(w.state->signOutChoice()->reason.isEmpty());
  EXPECT_EQ(w.state->errors()[ErrorKey::signOut].code, "TW-SIGNOUT-REFUSED");

  w.world.service.clearFault("/v1/deactivate");
  w.signOut(false);
  EXPECT_EQ(w.state->screen(), Screen::signIn);
  // The successful second attempt withdraws the choice but leaves the error of the first one in
  // place.
  EXPECT_TRUE(w.state->errors().contains(ErrorKey::signOut));
}

TEST(SignOut, SigningOutEndsAWaitingBrowserSignIn) {
  SignedInWorld w;
  w.state->startBrowserSignIn(false);
  EXPECT_TRUE(w.state->browserWaiting());
  w.signOut(false);
  EXPECT_FALSE(w.state->browserWaiting());
  // The stopped attempt's browser finds no listener any more.
  int status = 0;
  std::string body;
  // The address opened last is the connect page of the attempt just stopped; the service derives
  // from it the callback its browser would call.
  const std::string connect = w.world.desktop->opened().back();
  const std::string callback = w.world.service.callbackFor(connect);
  ASSERT_FALSE(callback.empty());
  spin(400);
  // A refused connection and an answer other than 200 both pass. Only a callback that is still
  // accepted fails.
  EXPECT_FALSE(LoopbackGet(callback, status, body) && status == 200);
}

TEST(SignOut, BackHomeAndTheAccountPage) {
  SignedInWorld w;
  w.state->showProfile();
  EXPECT_EQ(w.state->screen(), Screen::profile);
  w.state->backHome();
  EXPECT_EQ(w.state->screen(), Screen::home);

  // When the browser cannot be opened, the link is offered for copying instead. The next
  // successful opening withdraws it.
  w.world.desktop->opens = false;
  w.state->openAccountInBrowser();
  ASSERT_TRUE(w.state->accountPageLink().has_value());
  w.state->copyAccountPageLink();
  EXPECT_EQ(w.world.clipboard->text(), w.state->accountPageLink()->toString().toStdString());
  w.world.desktop->opens = true;
  w.state->openAccountInBrowser();
  EXPECT_FALSE(w.state->accountPageLink().has_value());
  EXPECT_EQ(w.state->webHost(), "127.0.0.1");
}

TEST(Support, CopiedDetailsAndTheSupportAddressBox) {
  StateWorld world;
  auto state = world.makeState();
  const ShownError first{"TW-ONE", "", "", "details one", "", ""};
  const ShownError second{"TW-TWO", "", "", "details two", "", ""};
  state->copyErrorDetails(first);
  state->copyErrorDetails(second);
  // Only the error copied last is marked as copied, while the clipboard received both texts in
  // order.
  EXPECT_EQ(state->copiedError(), "TW-TWO");
  EXPECT_EQ(world.clipboard->texts(), (std::vector<std::string>{"details one", "details two"}));

  state->contactSupport(second);
  ASSERT_EQ(world.desktop->opened().size(), 1u);
  const std::string address = state->supportView().address;
  // The space in the subject "Tarnwick TW-TWO" has to be written as %20 in a mailto address.
  EXPECT_EQ(world.desktop->opened()[0], "mailto:" + address + "?subject=Tarnwick%20TW-TWO");
  EXPECT_FALSE(state->supportAddressShown());

  // When no mail program opens, the address itself is shown so that it can be copied.
  world.desktop->opens = false;
  state->contactSupport(second);
  EXPECT_TRUE(state->supportAddressShown());
  state->copySupportAddress();
  EXPECT_TRUE(state->supportCopied());
  EXPECT_EQ(world.clipboard->text(), address);
}

TEST(Support, ChangingTheLanguageReadsAgainFetchesAgainAndTellsTheFrameOnce) {
  StateWorld world(10);
  world.storeSignIn();
  auto state = world.makeState();
  int menus = 0;
  state->setOnLanguageChange([&] { ++menus; });
  // This line and the row note are finished texts in the old language, so the change has to empty
  // both.
  state->setUpdateLine("An update is ready.");
  state->setRowNotes({{"/a", RowNote{"note", false}}});

  state->changeLanguage(QString("de"));
  EXPECT_EQ(state->languageTick(), 1);
  EXPECT_TRUE(state->updateLine().isEmpty());
  EXPECT_TRUE(state->rowNotes().isEmpty());
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(TWManagerCore::language(), "de");
  EXPECT_EQ(state->languageLine().toStdString(), TWManagerCore::languageName("de"));
  // The choice is kept under AppleLanguages. Choosing no language, further down, removes the entry
  // instead of storing an empty one.
  ASSERT_TRUE(world.defaults->stringList("AppleLanguages").has_value());
  EXPECT_TRUE(waitForRequests(world.service, "/v1/release", 1));

  state->changeLanguage(std::nullopt);
  EXPECT_FALSE(world.defaults->stringList("AppleLanguages").has_value());
  EXPECT_EQ(state->languageTick(), 2);
  EXPECT_EQ(menus, 2);
  // The language belongs to TWManagerCore as a whole and not to this state, so it is set back for
  // the tests that follow.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(Support, SharingNamesTheOtherRowsOfTheSameCopy) {
  StateWorld world;
  auto state = world.makeState();
  // The rows differ only in name and in the path of the plug-in copy, so only that path can decide
  // who shares.
  auto row = [](const QString& name, std::optional<QString> copy) {
    TWRow model;
    model.name = name.toStdString();
    const QString app = "/Applications/" + name + "/Adobe Illustrator.app";
    return RowState{IllustratorApp(name, "/Applications/" + name, app, "com.adobe.illustrator", "30.0"), model, "",
                    false, std::move(copy)};
  };
  const RowState a = row("A", QString("/Shared/Plug-ins/Tarnwick.aip"));
  // Spelled differently, but ".." leads back to the same file as in A. Comparing the plain strings
  // would miss it.
  const RowState b = row("B", QString("/Shared/Plug-ins/../Plug-ins/Tarnwick.aip"));
  const RowState c = row("C", std::nullopt);
  state->setRows({a, b, c});
  EXPECT_EQ(state->sharing(a), QStringList{"B"});
  EXPECT_EQ(state->sharing(b), QStringList{"A"});
  // A row without a copy shares with none, and it is missing from the lists of the others too.
  EXPECT_TRUE(state->sharing(c).isEmpty());
}

}  // namespace
