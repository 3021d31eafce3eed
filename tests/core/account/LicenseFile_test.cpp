/*
 * Pins how the license record is stored and read back. The writer is held to exact bytes, the
 * reader to which texts it takes and what it leaves in the record, and a round trip ties the two
 * together. The machine id tests fix both its derivation and the check on its form. The last test
 * runs one record through a series of account answers, where each step starts from the state the
 * previous one left.
 */
#include "core/account/LicenseFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brindle {
namespace {

// Leaves key_protected and account_none unset, because either would compete with a field set here:
// a protected key is written in place of the plain one, and an identity suppresses account_none.
// The second release has an empty platform and a negative iat, so both must survive writing and
// reading.
LicenseFile FullRecord() {
  LicenseFile record;
  record.key = "k-1";
  record.machine_fallback_id = std::string(64, 'a');
  record.account_id = "acct_7";
  record.account_email = "ann@example.com";
  record.account_private_relay = true;
  record.releases_seen = {{"stable", "mac", "2.1.0", 1700000000}, {"beta", "", "2.2.0-b1", -5}};
  return record;
}

TEST(LicenseFileWrite, IsByteExact) {
  struct Case {
    const char* name;
    LicenseFile record;
    std::string text;
  };
  // These records hold fields that compete or depend on each other, so the writer has to choose
  // what goes into the text.
  LicenseFile bothKeys;
  bothKeys.key = "plain";
  bothKeys.key_protected = "sealed";
  LicenseFile emailOnly;
  emailOnly.account_email = "a@b.c";
  // An identity and account_none contradict each other; the identity wins, and the flag is left
  // out of the text.
  LicenseFile noneWithId;
  noneWithId.account_none = true;
  noneWithId.account_id = "id";
  LicenseFile noneAlone;
  noneAlone.account_none = true;
  noneAlone.account_private_relay = true;  // no identity to go with it, so not written
  LicenseFile quoted;
  quoted.key = "a\"b\\c";

  // Unset members are left out and the format line is always there, so an empty record still gives
  // a valid object. The account pair is the exception: once either the id or the email is set,
  // both are written, and an email alone comes with "account_id":"". Each top-level member gets
  // its own line, while releases_seen stays on a single line.
  const std::vector<Case> cases = {
      {"empty", LicenseFile{}, "{\n  \"format\":\"tarnwick.license.v1\"\n}\n"},
      {"full", FullRecord(),
       "{\n"
       "  \"format\":\"tarnwick.license.v1\",\n"
       "  \"key\":\"k-1\",\n"
       "  \"machine_fallback_id\":\"" +
           std::string(64, 'a') +
           "\",\n"
           "  \"account_id\":\"acct_7\",\n"
           "  \"account_email\":\"ann@example.com\",\n"
           "  \"account_private_relay\":true,\n"
           "  "
           "\"releases_seen\":[{\"channel\":\"stable\",\"platform\":\"mac\",\"version\":\"2.1.0\",\"iat\":1700000000},"
           "{\"channel\":\"beta\",\"platform\":\"\",\"version\":\"2.2.0-b1\",\"iat\":-5}]\n"
           "}\n"},
      {"key_protected wins", bothKeys, "{\n  \"format\":\"tarnwick.license.v1\",\n  \"key_protected\":\"sealed\"\n}\n"},
      {"email without id", emailOnly,
       "{\n  \"format\":\"tarnwick.license.v1\",\n  \"account_id\":\"\",\n  \"account_email\":\"a@b.c\"\n}\n"},
      {"identity beats account_none", noneWithId,
       "{\n  \"format\":\"tarnwick.license.v1\",\n  \"account_id\":\"id\",\n  \"account_email\":\"\"\n}\n"},
      {"account_none", noneAlone, "{\n  \"format\":\"tarnwick.license.v1\",\n  \"account_none\":true\n}\n"},
      {"quoted", quoted, "{\n  \"format\":\"tarnwick.license.v1\",\n  \"key\":\"a\\\"b\\\\c\"\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole text is compared, so member order, spacing and the final newline are all part of
    // the contract.
    EXPECT_EQ(WriteLicenseFile(c.record), c.text);
  }
}

TEST(LicenseFileRead, WhatIsWrittenReadsBack) {
  LicenseFile read;
  ASSERT_TRUE(ReadLicenseFile(WriteLicenseFile(FullRecord()), read));
  // Comparing the two written texts covers each member the writer emits. The direct checks below
  // also catch a value that reads wrongly yet happens to write the same.
  EXPECT_EQ(WriteLicenseFile(read), WriteLicenseFile(FullRecord()));
  EXPECT_EQ(read.key, "k-1");
  EXPECT_TRUE(read.account_private_relay);
  // This has to stop the test on a wrong size, since the lines below index the second entry.
  ASSERT_EQ(read.releases_seen.size(), 2u);
  EXPECT_EQ(read.releases_seen[1].platform, "");
  EXPECT_EQ(read.releases_seen[1].iat, -5);

  // The protected form replaces the key on disk, so the plain key does not come back.
  LicenseFile both;
  both.key = "plain";
  both.key_protected = "sealed";
  // The record still holds "k-1" from the first read, so the empty key below also proves that
  // reading clears old values instead of merging into them.
  ASSERT_TRUE(ReadLicenseFile(WriteLicenseFile(both), read));
  EXPECT_EQ(read.key, "");
  EXPECT_EQ(read.key_protected, "sealed");
}

TEST(LicenseFileRead, AcceptsOrRefusesByFormatAndShape) {
  struct Case {
    const char* text;
    bool ok;
  };
  // A format that is a non-empty string must match exactly, including its case. A missing, empty
  // or non-string format is let through. The top level must be an object, so an array is refused
  // even though it is valid JSON.
  const std::vector<Case> cases = {
      {R"({"format":"tarnwick.license.v1","key":"k"})", true},
      {R"({"key":"k"})", true},  // older files carry no format
      {R"({"format":"","key":"k"})", true},
      {R"({"format":7,"key":"k"})", true},  // not a string: reads as no format
      {R"({"format":"tarnwick.license.v2","key":"k"})", false},
      {R"({"format":"Tarnwick.License.V1","key":"k"})", false},
      {R"(["key","k"])", false},
      {"not json", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LicenseFile read = FullRecord();  // a refused text must leave nothing of the old record
    EXPECT_EQ(ReadLicenseFile(c.text, read), c.ok);
    // The old key was "k-1", so "k" can only come from the text and "" only from clearing. No text
    // here carries an email or releases, so those must be empty whether the read succeeded or not.
    EXPECT_EQ(read.key, c.ok ? "k" : "");
    EXPECT_EQ(read.account_email, "");
    EXPECT_TRUE(read.releases_seen.empty());
  }
}

TEST(LicenseFileRead, MembersOfTheWrongKindReadEmpty) {
  LicenseFile read;
  // A member of the wrong kind costs only that member, not the whole file, so the read still
  // succeeds. Booleans are not converted: the string "true" and the number 1 both read as false.
  // The unknown member "extra" is ignored.
  ASSERT_TRUE(ReadLicenseFile(R"({"key":5,"account_email":null,"account_private_relay":"true",)"
                              R"("account_none":1,"machine_fallback_id":["x"],"releases_seen":{"a":1},"extra":true})",
                              read));
  EXPECT_EQ(read.key, "");
  EXPECT_EQ(read.account_email, "");
  EXPECT_FALSE(read.account_private_relay);
  EXPECT_FALSE(read.account_none);
  EXPECT_EQ(read.machine_fallback_id, "");
  EXPECT_TRUE(read.releases_seen.empty());

  // With a real boolean the flag is taken, which shows that the false above came from the kind of
  // value and not from the member being ignored.
  ASSERT_TRUE(ReadLicenseFile(R"({"account_none":true})", read));
  EXPECT_TRUE(read.account_none);
}

TEST(LicenseFileRead, ReleasesSeenEntries) {
  LicenseFile read;
  // Nine entries go in and four come out. An entry needs a non-empty channel and version, and
  // anything that is not an object is skipped. A missing platform reads as empty, and an iat that
  // is a string or as large as 1e16 reads as 0, without losing the entry. Fractions round down:
  // 1.9 gives 1, and -0.5 gives -1 where cutting off the fraction would give 0.
  ASSERT_TRUE(ReadLicenseFile(R"({"releases_seen":[)"
                              R"({"channel":"a","platform":"mac","version":"1.0.0","iat":1.9},)"
                              R"({"channel":"b","version":"1.0.0","iat":-0.5},)"
                              R"({"channel":"c","platform":"mac","version":"1.0.0","iat":"12"},)"
                              R"({"channel":"d","platform":"mac","version":"1.0.0","iat":1e16},)"
                              R"({"channel":"e","platform":"mac","version":"","iat":3},)"
                              R"({"channel":"","platform":"mac","version":"1.0.0","iat":3},)"
                              R"("stray",7,null]})",
                              read));
  struct Expected {
    const char* channel;
    const char* platform;
    std::int64_t iat;
  };
  const std::vector<Expected> expected = {{"a", "mac", 1}, {"b", "", -1}, {"c", "mac", 0}, {"d", "mac", 0}};
  // The loop indexes both lists with the same counter, so the sizes must agree before it runs.
  ASSERT_EQ(read.releases_seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].channel);
    EXPECT_EQ(read.releases_seen[i].channel, expected[i].channel);
    EXPECT_EQ(read.releases_seen[i].platform, expected[i].platform);
    EXPECT_EQ(read.releases_seen[i].version, "1.0.0");
    EXPECT_EQ(read.releases_seen[i].iat, expected[i].iat);
  }
}

TEST(LicenseMachineId, IsTheTaggedDigestInLowerHex) {
  // Fixed results pin the derivation: any change to it would give the same computer a different
  // id. An empty input still yields a full digest, so a well-formed id does not prove that there
  // was a real identifier behind it.
  EXPECT_EQ(LicenseMachineId("3F2504E0-4F89-11D3-9A0C-0305E82C3301"),
            "6df68d6684e580e3265536a0420412f320062d9fb2ebfe68c3cc4c8eccbb92b2");
  EXPECT_EQ(LicenseMachineId(""), "40c0e1799bca854aede55412a65aee4dcdc894964814165a58a461d1b7160324");
  EXPECT_TRUE(LicenseMachineIdLooksRight(LicenseMachineId("any")));
}

TEST(LicenseMachineId, LooksRightOnlyForLowerHexOfLength64) {
  const std::string good = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  struct Case {
    std::string text;
    bool ok;
  };
  // Dropping the first character and adding one keeps the length at 64, so the "g" and the zero
  // byte test the character check alone. The zero byte is built as a std::string because a plain
  // literal would end at it and leave only 63 characters.
  const std::vector<Case> cases = {
      {good, true},        {std::string(64, 'A'), false}, {good.substr(1), false},
      {good + "0", false}, {good.substr(1) + "g", false}, {good.substr(1) + std::string(1, '\0'), false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LicenseMachineIdLooksRight(c.text), c.ok);
  }
}

TEST(LicenseAccount, StoreTakesTheIdentityOnlyWhenTheAnswerNamesOne) {
  LicenseFile record = FullRecord();
  LicenseAnswer silent;
  silent.accountEmail = "ignored@example.com";  // without an "account" member nothing changes
  StoreLicenseAccount(record, silent);
  EXPECT_EQ(record.account_email, "ann@example.com");
  EXPECT_TRUE(record.account_private_relay);

  LicenseAnswer other;
  // accountSaid is what makes the answer count; the silent answer above carried an email and still
  // changed nothing.
  other.accountSaid = true;
  other.accountId = "acct_9";
  other.accountEmail = "bob@example.com";
  StoreLicenseAccount(record, other);
  EXPECT_EQ(record.account_id, "acct_9");
  EXPECT_EQ(LicenseAccountEmail(record), "bob@example.com");
  // The flag was set for the previous account and must not carry over to the new one.
  EXPECT_FALSE(record.account_private_relay);
  EXPECT_FALSE(record.account_none);

  // An answer that speaks of the account but gives neither id nor email means there is no account.
  // The relay flag is dropped even though the answer sets it, since there is no address for it to
  // describe.
  LicenseAnswer nobody;
  nobody.accountSaid = true;
  nobody.accountPrivateRelay = true;
  StoreLicenseAccount(record, nobody);
  EXPECT_EQ(record.account_id, "");
  EXPECT_EQ(record.account_email, "");
  EXPECT_FALSE(record.account_private_relay);
  EXPECT_TRUE(record.account_none);

  StoreLicenseAccount(record, other);  // an identity clears account_none again
  EXPECT_FALSE(record.account_none);

  ForgetLicenseAccount(record);
  EXPECT_EQ(record.account_id, "");
  EXPECT_EQ(record.account_email, "");
  EXPECT_EQ(record.key, "k-1");  // only the account fields go
}

}  // namespace
}  // namespace brindle
