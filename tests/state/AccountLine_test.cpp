// The account line: who this computer is signed in as, read from the stored sign-in.
#include <gtest/gtest.h>

#include <QFile>

#include "core/account/LicenseFile.h"
#include "facade/TWManagerCore.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

using statetest::StateWorld;

namespace {

// Checks the sentence that summaryAccount() builds from the sign-in flag, the address, the relay
// flag and the current language. The first test sets these through the state; the second writes a
// stored sign-in to disk and lets a new state read it.
TEST(AccountLine, FollowsTheSignInTheAddressAndTheLanguage) {
  StateWorld world;
  auto state = world.makeState();
  struct Case {
    bool signedIn;
    QString email;
    bool relay;
    const char* language;
    QString line;
  };
  // Signed out gives an empty line even with an address present, and a relay flag without an
  // address adds no Apple note.
  const Case cases[] = {
      {false, "ada@example.com", false, "en", ""},
      {true, "ada@example.com", false, "en", "Signed in as ada@example.com"},
      {true, "x7@relay.example", true, "en", "Signed in as x7@relay.example (Apple, hidden address)"},
      {true, "", true, "en", "Signed in (the account address appears when you are online)"},
      {true, "ada@example.com", false, "de", "Angemeldet als ada@example.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    TWManagerCore::setLanguageFromPreferred({c.language});
    state->setSignedIn(c.signedIn);
    state->setAccountEmail(c.email);
    state->setAccountPrivateRelay(c.relay);
    EXPECT_EQ(state->summaryAccount(), c.line);
  }
  // The language is set through a static call and outlives this state, so English is put back for
  // the tests that follow.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(AccountLine, HiddenRelayAddressIsReadFromTheStoredSignIn) {
  StateWorld world;
  brindle::LicenseFile record;
  record.key = "stored-key";
  record.account_id = "acct-1";
  record.account_email = "x7@relay.example";
  record.account_private_relay = true;
  QFile file(world.qpath("Tarnwick/license.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QByteArray::fromStdString(brindle::WriteLicenseFile(record)));
  // Closed before the state is made, so that buffered bytes are on disk when it reads the record.
  file.close();

  TWManagerCore::setLanguageFromPreferred({"en"});
  auto state = world.makeState();
  EXPECT_TRUE(state->accountPrivateRelay());
  EXPECT_EQ(state->summaryAccount(), "Signed in as x7@relay.example (Apple, hidden address)");
}

}  // namespace
