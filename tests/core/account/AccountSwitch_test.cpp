#include "core/account/AccountSwitch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/ManagerText.h"

namespace brindle {
namespace {

TEST(AccountSwitchDecide, SameKeyOrSameAccountIsNoSwitch) {
  struct Case {
    const char* name;
    const char* storedKey;
    const char* storedAccount;
    const char* answerKey;
    const char* answerAccount;
    const char* switchId;
    std::int32_t decision;
  };
  const std::vector<Case> cases = {
      {"same key, other account", "K", "A", "K", "B", "S", 0},
      {"same account, new key", "K", "A", "K2", "A", "S", 0},
      {"other account with switch id", "K", "A", "K2", "B", "S", 1},
      {"other account without switch id", "K", "A", "K2", "B", "", 2},
      {"nothing stored", "", "", "", "", "S", 1},
      {"nothing stored, no switch id", "", "", "", "", "", 2},
      {"stored key only, answer without account", "K", "", "K2", "", "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LicenseFile stored;
    stored.key = c.storedKey;
    stored.account_id = c.storedAccount;
    LicenseAnswer answer;
    answer.key = c.answerKey;
    answer.accountId = c.answerAccount;
    answer.switchId = c.switchId;
    EXPECT_EQ(DecideSwitchSignIn(stored, answer), c.decision);
  }
}

TEST(AccountSwitchRecord, WritesCompactAndReadsBack) {
  const ManagerSwitchRecord record{"sw_1", "ann@example.com", "bob@example.com"};
  const std::string text = WriteManagerSwitchRecord(record);
  EXPECT_EQ(text, R"({"switch_id":"sw_1","from":"ann@example.com","to":"bob@example.com"})");
  ManagerSwitchRecord read;
  ASSERT_TRUE(ReadManagerSwitchRecord(text, read));
  EXPECT_EQ(read.switch_id, "sw_1");
  EXPECT_EQ(read.from, "ann@example.com");
  EXPECT_EQ(read.to, "bob@example.com");

  // Once the program releases the previous account itself the id is emptied; the record still reads.
  const std::string released = WriteManagerSwitchRecord({"", "ann@example.com", "bob@example.com"});
  EXPECT_EQ(released, R"({"switch_id":"","from":"ann@example.com","to":"bob@example.com"})");
  ASSERT_TRUE(ReadManagerSwitchRecord(released, read));
  EXPECT_EQ(read.switch_id, "");
  EXPECT_EQ(read.to, "bob@example.com");
}

TEST(AccountSwitchRecord, ReadNeedsAnObjectWithSwitchId) {
  struct Case {
    const char* text;
    bool ok;
    const char* switchId;
    const char* from;
  };
  const std::vector<Case> cases = {
      {R"({"switch_id":null,"from":"a"})", true, "", "a"},
      {R"({"switch_id":5,"from":7})", true, "", ""},
      {R"({"from":"a","to":"b"})", false, "", ""},
      {R"(["switch_id"])", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ManagerSwitchRecord read{"old", "old", "old"};
    EXPECT_EQ(ReadManagerSwitchRecord(c.text, read), c.ok);
    EXPECT_EQ(read.switch_id, c.switchId);
    EXPECT_EQ(read.from, c.from);
  }
}

TEST(AccountSwitchEnd, ConfirmAnswers) {
  struct Case {
    std::int32_t status;
    const char* error;
    SwitchEnd end;
  };
  const std::vector<Case> cases = {
      {200, "", SwitchEnd::kDone},
      {204, "", SwitchEnd::kDone},
      {0, "", SwitchEnd::kUnconfirmed},
      {-1, "switch_not_found", SwitchEnd::kUnconfirmed},
      {429, "switch_not_found", SwitchEnd::kUnconfirmed},
      {500, "", SwitchEnd::kUnconfirmed},
      {503, "conflict", SwitchEnd::kUnconfirmed},
      {200, "bad_answer", SwitchEnd::kUnconfirmed},
      {404, "", SwitchEnd::kUnconfirmed},
      {302, "", SwitchEnd::kUnconfirmed},
      {404, "switch_not_found", SwitchEnd::kNotFound},
      {200, "switch_not_found", SwitchEnd::kNotFound},
      {409, "conflict", SwitchEnd::kFailed},
      {200, "denied", SwitchEnd::kFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.error);
    LicenseAnswer answer;
    answer.httpStatus = c.status;
    answer.error = c.error;
    EXPECT_EQ(ClassifySwitchConfirm(answer), c.end);
  }
}

TEST(AccountSwitchEnd, ReleaseOutcomesAndRetries) {
  EXPECT_EQ(SwitchEndOfRelease(kReleaseFreed), SwitchEnd::kDone);
  EXPECT_EQ(SwitchEndOfRelease(kReleaseRefused), SwitchEnd::kOldStillCounted);
  EXPECT_EQ(SwitchEndOfRelease(kReleaseNotConfirmed), SwitchEnd::kUnconfirmed);
  EXPECT_EQ(SwitchEndOfRelease(-1), SwitchEnd::kUnconfirmed);
  EXPECT_EQ(SwitchEndOfRelease(9), SwitchEnd::kUnconfirmed);

  for (std::int32_t n = -1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(SwitchEndRetries(static_cast<SwitchEnd>(n)), n == 4);
  }
}

TEST(AccountSwitchLines, EachEndInEnglish) {
  SetManagerLanguage("en");
  // The English table shows the key's " - " as an en dash.
  const std::string stillCounts = "ann@x's account may still count this computer \u2013 free it on the website.";
  struct Case {
    std::int32_t end;
    const char* from;
    const char* to;
    const char* reason;
    std::string line;
  };
  const std::vector<Case> cases = {
      {0, "ann@x", "bob@x", "r", "Switched to bob@x. ann@x's place on this computer is freed."},
      {0, "", "bob@x", "", "Switched to bob@x."},
      {0, "ann@x", "", "", ""},
      {1, "ann@x", "bob@x", "r", "Switched to bob@x. " + stillCounts},
      {1, "ann@x", "", "", stillCounts},
      {1, "", "bob@x", "", "Switched to bob@x."},
      {1, "", "", "", ""},
      {2, "ann@x", "bob@x", "No luck.", "Still signed in as ann@x. No luck."},
      {2, "ann@x", "", "", "Still signed in as ann@x."},
      {2, "", "bob@x", "No luck.", "No luck."},
      {2, "", "", "", ""},
      {3, "ann@x", "bob@x", "r", ""},
      {4, "ann@x", "bob@x", "r", "Finishing the switch..."},
      {5, "ann@x", "bob@x", "r", ""},
      {-1, "ann@x", "bob@x", "r", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.end) + " [" + c.from + "] [" + c.to + "] [" + c.reason + "]");
    EXPECT_EQ(ManagerSwitchEndLine(static_cast<SwitchEnd>(c.end), c.from, c.to, c.reason), c.line);
  }
}

TEST(AccountSwitchLines, SaveFailedReasonAndConnectUrl) {
  SetManagerLanguage("en");
  EXPECT_EQ(ManagerSwitchSaveFailedReason(), "Could not save the new sign-in (TW-SWITCH-SAVE).");
  EXPECT_EQ(ManagerSwitchConnectUrl("https://t.example/account/connect?state=s"),
            "https://t.example/account/connect?state=s&switch=1");
  EXPECT_EQ(ManagerSwitchConnectUrl("https://t.example/account/connect"), "https://t.example/account/connect&switch=1");
}

}  // namespace
}  // namespace brindle
