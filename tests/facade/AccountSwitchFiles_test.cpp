/*
 * Checks how the stored sign-in moves from one account to another, judged by the files left in the
 * support folder. A made-up service answer goes to beginSwitch(), which returns 0 for an ordinary
 * sign-in, 1 for a switch with an id, 2 for one without and 3 when nothing was switched. While a
 * switch is open, license.previous.json keeps the old sign-in and switch.json the record.
 * endSwitch() closes it: 0 and 1 keep the new sign-in, 2 brings the old one back, and the other
 * ends tried leave it open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/account/LicenseFile.h"
#include "facade/TWManagerCore.h"
#include "support/FacadeFolder.h"

namespace {

using facadetest::FacadeFolder;
using facadetest::LicenseText;

// Gives each test a fresh folder with the old account signed in. The core is constructed before
// SetUp() writes license.json, so it must read the file when asked rather than rely on what it
// found at construction.
class AccountSwitchFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.write("license.json", oldText); }

  // A sign-in answer of the service for another account.
  TWAnswer NewSignIn(const std::string& switchId, const std::string& key = "new-key",
                     const std::string& accountId = "acc-new") const {
    // The object is left open here and closed on return, so that the switch id can be added in
    // between. The arguments go in unescaped and must not hold quotes or backslashes.
    std::string body =
        R"({"key":")" + key + R"(","account":{"account_id":")" + accountId + R"(","email":"new@example.com"})";
    if (!switchId.empty()) body += R"(,"switch_id":")" + switchId + R"(")";
    return core.answerWithStatus(200, body + "}");
  }

  // Reads the file directly, so the check does not depend on what the core reports.
  std::string StoredKey() const {
    brindle::LicenseFile record;
    brindle::ReadLicenseFile(dir.read("license.json"), record);
    return record.key;
  }

  bool NoSwitchFiles() const { return !dir.exists("license.previous.json") && !dir.exists("switch.json"); }

  // The order of these members matters: the core takes its settings from the folder, and the
  // machine id is asked of the core.
  FacadeFolder dir;
  const std::string oldText = LicenseText("old-key", "acc-old", "old@example.com");
  TWManagerCore core{dir.settings("uuid")};
  const std::string machine = core.machineId();
};

TEST_F(AccountSwitchFilesTest, AnswerForTheStoredAccountIsAnOrdinarySignIn) {
  // The same key, or another key for the same account.
  for (const auto& [key, accountId] : {std::pair{"old-key", "acc-other"}, std::pair{"fresh-key", "acc-old"}}) {
    SCOPED_TRACE(key);
    // The first pass has replaced the stored sign-in, so the old one is put back for the second.
    dir.write("license.json", oldText);
    EXPECT_EQ(core.beginSwitch(NewSignIn("sw-1", key, accountId)), 0);
    EXPECT_EQ(StoredKey(), key);
    // The answer is still saved: the email changes although no switch was opened.
    EXPECT_EQ(core.accountEmail(), "new@example.com");
    EXPECT_TRUE(NoSwitchFiles());
    EXPECT_FALSE(core.pendingSwitch().has_value());
  }
}

TEST_F(AccountSwitchFilesTest, SwitchWithAnIdIsConfirmedAndClosed) {
  ASSERT_EQ(core.beginSwitch(NewSignIn("sw-1")), 1);
  EXPECT_EQ(dir.read("license.previous.json"), oldText) << "kept byte for byte";
  EXPECT_EQ(StoredKey(), "new-key");
  EXPECT_TRUE(core.hasKey());

  const auto pending = core.pendingSwitch();
  ASSERT_TRUE(pending.has_value());
  EXPECT_EQ(pending->switchId, "sw-1");
  EXPECT_EQ(pending->fromEmail, "old@example.com");
  EXPECT_EQ(pending->toEmail, "new@example.com");
  // Confirming uses the new key with the switch id, releasing uses the old key without one. Both
  // name the same machine.
  EXPECT_EQ(core.switchConfirmBody(), R"({"key":"new-key","machine_id":")" + machine + R"(","switch_id":"sw-1"})");
  EXPECT_EQ(core.switchReleaseBody(), R"({"key":"old-key","machine_id":")" + machine + R"("})");

  // The service does not know the switch: the program releases the old account itself.
  core.switchReleasesByClient();
  ASSERT_TRUE(core.pendingSwitch().has_value());
  // Only the id is dropped. The switch stays open with its emails, but without an id there is
  // nothing to confirm.
  EXPECT_EQ(core.pendingSwitch()->switchId, "");
  EXPECT_EQ(core.pendingSwitch()->fromEmail, "old@example.com");
  EXPECT_FALSE(core.switchConfirmBody().has_value());

  core.endSwitch(1);
  EXPECT_TRUE(NoSwitchFiles());
  EXPECT_EQ(StoredKey(), "new-key");
}

TEST_F(AccountSwitchFilesTest, SwitchWithoutAnIdIsReleasedByTheProgram) {
  ASSERT_EQ(core.beginSwitch(NewSignIn("")), 2);
  EXPECT_FALSE(core.switchConfirmBody().has_value());
  EXPECT_EQ(core.switchReleaseBody(), R"({"key":"old-key","machine_id":")" + machine + R"("})");
  core.endSwitch(0);
  EXPECT_TRUE(NoSwitchFiles());
  EXPECT_EQ(StoredKey(), "new-key");
  // The old key went with the kept file, so no release can be built any more.
  EXPECT_FALSE(core.switchReleaseBody().has_value());
}

TEST_F(AccountSwitchFilesTest, FailedSwitchPutsThePreviousSignInBack) {
  ASSERT_EQ(core.beginSwitch(NewSignIn("sw-1")), 1);
  // Unfinished ends keep the switch open and change nothing.
  for (int end : {3, 4, 7, -1}) {
    core.endSwitch(end);
    EXPECT_EQ(StoredKey(), "new-key") << end;
    EXPECT_TRUE(core.pendingSwitch().has_value()) << end;
  }
  core.endSwitch(2);
  EXPECT_EQ(dir.read("license.json"), oldText);
  EXPECT_TRUE(NoSwitchFiles());
}

TEST_F(AccountSwitchFilesTest, FailedSwitchWithoutAKeptSignInKeepsTheCurrentOne) {
  // A null entry means the kept file is deleted, the other that it is overwritten. The casts give
  // both entries one type, which the braced list needs.
  for (const char* previous : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
    ASSERT_EQ(core.beginSwitch(NewSignIn("sw-1")), 1);
    if (previous != nullptr) {
      dir.write("license.previous.json", previous);
    } else {
      ::unlink((dir / "license.previous.json").c_str());
    }
    core.endSwitch(2);
    // With nothing to put back, the new sign-in stays; otherwise the failed switch would leave the
    // user with none.
    EXPECT_EQ(StoredKey(), "new-key");
    EXPECT_TRUE(NoSwitchFiles());
    // Without this the next pass would find new-key already stored, and beginSwitch() would return
    // 0 instead of 1.
    dir.write("license.json", oldText);
  }
}

TEST_F(AccountSwitchFilesTest, FailedSaveLeavesNoHalfMadeSwitch) {
  // The switch record cannot be written: the stored sign-in stays as it was.
  ASSERT_EQ(::mkdir((dir / "switch.json").c_str(), 0700), 0);
  // A folder that is not empty can be neither written as a file, replaced by a rename nor removed
  // by a plain delete. Unlike file modes, this also stops root.
  dir.write("switch.json/in-the-way", "x");
  EXPECT_EQ(core.beginSwitch(NewSignIn("sw-1")), 3);
  EXPECT_EQ(dir.read("license.json"), oldText);
  EXPECT_FALSE(dir.exists("license.previous.json"));
  EXPECT_FALSE(core.pendingSwitch().has_value());
}

TEST_F(AccountSwitchFilesTest, UnwritableSignInFileLeavesNoSwitchFiles) {
  ::unlink((dir / "license.json").c_str());
  ASSERT_EQ(::mkdir((dir / "license.json").c_str(), 0700), 0);
  dir.write("license.json/in-the-way", "x");
  // The same obstacle now stands at the sign-in file itself, so the new sign-in cannot be saved
  // and any switch files made on the way must be gone.
  EXPECT_EQ(core.beginSwitch(NewSignIn("sw-1")), 3);
  EXPECT_TRUE(NoSwitchFiles());
  EXPECT_FALSE(core.hasKey());
}

TEST_F(AccountSwitchFilesTest, AnswerWithoutACredentialSwitchesNothing) {
  ::unlink((dir / "license.json").c_str());
  const TWAnswer keyless = core.answerWithStatus(200, std::string(R"({"account":{"email":"x@example.com"}})"));
  // Tried first with no sign-in stored and then with one, which must stay byte for byte.
  EXPECT_EQ(core.beginSwitch(keyless), 3);
  EXPECT_FALSE(core.hasKey());
  EXPECT_TRUE(NoSwitchFiles());

  dir.write("license.json", oldText);
  EXPECT_EQ(core.beginSwitch(keyless), 3);
  EXPECT_EQ(dir.read("license.json"), oldText);
  EXPECT_TRUE(NoSwitchFiles());

  // Not even for the account already stored.
  EXPECT_EQ(core.beginSwitch(NewSignIn("sw-1", "", "acc-old")), 3);
  EXPECT_EQ(dir.read("license.json"), oldText);
  EXPECT_TRUE(NoSwitchFiles());
}

// The body is built from the answer alone: beginSwitch() is never called here, so no switch is
// open.
TEST_F(AccountSwitchFilesTest, AbortBodyNeedsTheAnswersKeyAndSwitchId) {
  EXPECT_EQ(core.switchAbortBodyForAnswer(NewSignIn("sw-9")),
            R"({"key":"new-key","machine_id":")" + machine + R"(","switch_id":"sw-9"})");
  EXPECT_FALSE(core.switchAbortBodyForAnswer(NewSignIn("")).has_value());
  EXPECT_FALSE(core.switchAbortBodyForAnswer(NewSignIn("sw-9", "")).has_value());
  EXPECT_FALSE(core.switchAbortBodyForAnswer(TWAnswer{}).has_value());
}

TEST_F(AccountSwitchFilesTest, SignOutRemovesEveryFileOfTheSignIn) {
  ASSERT_EQ(core.beginSwitch(NewSignIn("sw-1")), 1);
  dir.write("sign_in_reason", "sign_in_expired\n");
  // Not part of the sign-in, so signing out must leave it in place.
  dir.write("installs.json", "kept");
  core.forgetLicence();
  for (const char* name : {"license.json", "sign_in_reason", "license.previous.json", "switch.json"}) {
    EXPECT_FALSE(dir.exists(name)) << name;
  }
  EXPECT_TRUE(dir.exists("installs.json"));
  EXPECT_FALSE(core.hasKey());
  core.forgetLicence();  // nothing there: nothing happens
  EXPECT_FALSE(core.pendingSwitch().has_value());
}

TEST(AccountSwitchEnds, ClassMethodsFollowTheCore) {
  FacadeFolder dir;
  const TWManagerCore core(dir.settings());
  EXPECT_EQ(TWManagerCore::switchEndOfConfirm(core.answerWithStatus(200, std::string("{}"))), 0);
  // End 3 is one that endSwitch() leaves open, so the old account can still be released by the
  // program.
  EXPECT_EQ(
      TWManagerCore::switchEndOfConfirm(core.answerWithStatus(404, std::string(R"({"error":"switch_not_found"})"))), 3);
  // Status 0 without a body gives end 4, the one that is worth another try.
  EXPECT_EQ(TWManagerCore::switchEndOfConfirm(core.answerWithStatus(0, std::nullopt)), 4);
  EXPECT_EQ(TWManagerCore::switchEndOfRelease(core.answerWithStatus(200, std::string("{}"))), 0);
  // A refused release gives 1, which still closes the switch and keeps the new sign-in.
  EXPECT_EQ(TWManagerCore::switchEndOfRelease(core.answerWithStatus(403, std::string(R"({"error":"nope"})"))), 1);
  EXPECT_EQ(TWManagerCore::switchEndOfRelease(core.answerWithStatus(503, std::nullopt)), 4);
  EXPECT_TRUE(TWManagerCore::switchEndRetries(4));
  EXPECT_FALSE(TWManagerCore::switchEndRetries(2));
  EXPECT_EQ(TWManagerCore::switchLineForEnd(0, "a@x", "b@x", ""),
            "Switched to b@x. a@x's place on this computer is freed.");
  EXPECT_EQ(TWManagerCore::switchLineForEnd(3, "a@x", "b@x", ""), "");
  EXPECT_EQ(TWManagerCore::switchSaveFailedReason(), "Could not save the new sign-in (TW-SWITCH-SAVE).");
}

}  // namespace
