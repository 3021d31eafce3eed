/*
 * Checks how a signed text is split and verified: a Base64url payload, a point, and a Base64url
 * signature made over the payload's characters. The fixture owns two signers and the list of their
 * public keys; its Verify runs the check and leaves the payload in a member that the tests read
 * straight afterwards. A wrong version is reported ahead of a wrong type, and both type and key id
 * ahead of a bad signature. After a refusal the payload must be null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding/Base64Url.h"
#include "core/release/SignedText.h"
#include "support/TestSigner.h"

namespace brindle {
namespace {

const char kType[] = "tarnwick.release";

std::string Encode(const std::string& text) {
  return Base64UrlEncode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// Extra members go straight after the "kid" value, so they must bring their own leading comma, as
// in ,"x":1. An empty argument gives the smallest payload the tests treat as good.
std::string Payload(const std::string& members) {
  return std::string(R"({"v":1,"typ":"tarnwick.release","kid":"r1")") + members + "}";
}

class SignedTextTest : public ::testing::Test {
 protected:
  // The signer's key stands second in the list, so a text naming "r1" is accepted only if the key
  // is looked up by its id and not just taken from the front.
  SignedTextTest() : keys_{{"other", other_.publicKey()}, {"r1", signer_.publicKey()}} {}

  SignedTextVerdict Verify(const std::string& text, const std::string& type = kType) {
    // The payload is set to a string before each call. A null kind after a refusal therefore shows
    // that the call itself cleared it, not that it was empty from the start.
    payload_ = LicenseJson();
    payload_.kind = LicenseJson::kString;
    return VerifySignedText(text, keys_, type, payload_);
  }

  // A signed text whose payload part is the given Base64url text, signed by the signer.
  std::string SignPayloadText(const std::string& payloadText) const {
    // The signature is made over the characters exactly as given, so a test can sign a payload
    // part that is oddly written and know that the signature is not what gets it refused.
    return payloadText + "." + Base64UrlEncode(signer_.signature(payloadText));
  }

  // Members are built in the order they are declared, and the constructor reads both public keys
  // to fill the list. The two signers must therefore stay above keys_.
  TestSigner signer_;
  TestSigner other_;
  std::vector<LicensePublicKey> keys_;
  LicenseJson payload_;
};

TEST_F(SignedTextTest, AcceptsAGenuineTextAndHandsOutItsPayload) {
  EXPECT_EQ(Verify(signer_.sign(Payload(R"(,"version":"2.4.0")"))), kSignedTextAccept);
  EXPECT_EQ(payload_.kind, LicenseJson::kObject);
  EXPECT_EQ(payload_.Text("version"), "2.4.0");
  EXPECT_EQ(payload_.Text("kid"), "r1");
}

TEST_F(SignedTextTest, RefusesTextsWithoutTheSignedShape) {
  const std::string good = signer_.sign(Payload(""));
  const std::size_t point = good.find('.');
  const std::string payloadText = good.substr(0, point);
  const std::string signatureText = good.substr(point + 1);
  // 86 characters without padding are 516 bits, which hold 64 whole bytes and 4 spare bits. The
  // cases below rely on this length when they cut the text at 40 and 41.
  ASSERT_EQ(signatureText.size(), 86u);
  const std::vector<unsigned char> signature = signer_.signature(payloadText);
  std::vector<unsigned char> shorter(signature.begin(), signature.end() - 1);
  std::vector<unsigned char> longer = signature;
  longer.push_back(0);

  // Each case breaks the shape in one way. The re-encoded signatures hold 63 and 65 bytes.
  // Dropping the first character leaves 85, which is one more than a multiple of four, and a
  // single left-over character holds too few bits for a byte. The last case swaps in a "+", which
  // belongs to plain Base64 and not to the URL alphabet, and keeps the length at 86.
  const std::string cases[] = {
      "",
      payloadText,
      "." + signatureText,
      payloadText + ".",
      payloadText + "." + signatureText + ".",
      payloadText + ".." + signatureText,
      "." + payloadText + "." + signatureText,
      payloadText + "." + Base64UrlEncode(shorter),
      payloadText + "." + Base64UrlEncode(longer),
      payloadText + "." + signatureText.substr(1),
      " " + good,
      good + "\n",
      payloadText + ". " + signatureText,
      payloadText.substr(0, 10) + " " + payloadText.substr(10) + "." + signatureText,
      payloadText + "." + signatureText.substr(0, 40) + "+" + signatureText.substr(41),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Verify(text), kSignedTextMalformed);
    EXPECT_EQ(payload_.kind, LicenseJson::kNull);
  }
}

TEST_F(SignedTextTest, APaddedPayloadIsMalformedButAPaddedSignatureIsFine) {
  // Payload JSON of a length that needs padding: 3n + 1 bytes.
  std::string json = Payload("");
  while (json.size() % 3 != 1) json.insert(json.size() - 1, " ");
  // The spaces put in before the closing brace are legal JSON, so they change only the length. A
  // last group of one byte encodes to two characters, which is why "==" is the matching padding.
  const std::string payloadText = Encode(json);
  // Here the padding is part of the text that was signed, so the signature fits and only the
  // padding can cause the refusal. In the next call the "==" ends up behind the signature, whose
  // 64 bytes are 3 * 21 + 1 and so take the same two signs.
  EXPECT_EQ(Verify(SignPayloadText(payloadText + "==")), kSignedTextMalformed);
  EXPECT_EQ(Verify(SignPayloadText(payloadText) + "=="), kSignedTextAccept);
  EXPECT_EQ(Verify(SignPayloadText(payloadText)), kSignedTextAccept);
}

TEST_F(SignedTextTest, RefusesPayloadsThatAreNotAVersionOneObject) {
  // All of these are signed with the right key, so the refusal comes from the payload alone. The
  // third text lacks its closing brace, and the fourth has no "v" at all.
  const std::string cases[] = {
      "[1]",
      "not json",
      R"({"v":1,"typ":"tarnwick.release","kid":"r1")",
      R"({"typ":"tarnwick.release","kid":"r1"})",
      R"({"v":2,"typ":"tarnwick.release","kid":"r1"})",
      R"({"v":0.5,"typ":"tarnwick.release","kid":"r1"})",
      R"({"v":"1","typ":"tarnwick.release","kid":"r1"})",
      R"({"v":true,"typ":"tarnwick.release","kid":"r1"})",
      R"({"v":null,"typ":"tarnwick.release","kid":"r1"})",
      // A version that is wrong wins over a wrong type.
      R"({"v":2,"typ":"other","kid":"r1"})",
  };
  for (const std::string& json : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(Verify(signer_.sign(json)), kSignedTextMalformed);
    EXPECT_EQ(payload_.kind, LicenseJson::kNull);
  }
  // Together with the refused 0.5 above, this fits a version number whose fraction is dropped: 0.5
  // counts as 0, and 1.5 counts as 1.
  EXPECT_EQ(Verify(signer_.sign(R"({"v":1.5,"typ":"tarnwick.release","kid":"r1"})")), kSignedTextAccept);
}

TEST_F(SignedTextTest, ComparesTheTypeByteForByte) {
  EXPECT_EQ(Verify(signer_.sign(R"({"v":1,"typ":"Tarnwick.Release","kid":"r1"})")), kSignedTextWrongType);
  EXPECT_EQ(payload_.kind, LicenseJson::kNull);
  EXPECT_EQ(Verify(signer_.sign(R"({"v":1,"typ":7,"kid":"r1"})")), kSignedTextWrongType);
  // A missing "typ" compares like empty text. The same signed text is thus refused when a real
  // type is asked for and accepted when the wanted type is empty.
  const std::string untyped = signer_.sign(R"({"v":1,"kid":"r1"})");
  EXPECT_EQ(Verify(untyped), kSignedTextWrongType);
  EXPECT_EQ(Verify(untyped, ""), kSignedTextAccept);
}

TEST_F(SignedTextTest, UsesOnlyTheNamedKeyAndTheFirstOfItsName) {
  // Signed by a key that is in the list, but named with an id that is not.
  EXPECT_EQ(Verify(other_.sign(R"({"v":1,"typ":"tarnwick.release","kid":"r2"})")), kSignedTextUnknownKey);
  EXPECT_EQ(payload_.kind, LicenseJson::kNull);
  EXPECT_EQ(Verify(signer_.sign(R"({"v":1,"typ":"tarnwick.release"})")), kSignedTextUnknownKey);

  // The list now holds the right key under an empty id, yet a payload with an empty "kid" must
  // still find no key.
  keys_.push_back({"", signer_.publicKey()});
  EXPECT_EQ(Verify(signer_.sign(R"({"v":1,"typ":"tarnwick.release","kid":""})")), kSignedTextUnknownKey);

  // Named "other" but signed by the signer's key.
  EXPECT_EQ(Verify(signer_.sign(R"({"v":1,"typ":"tarnwick.release","kid":"other"})")), kSignedTextBadSignature);

  // A later key with the same id is never tried.
  keys_ = {{"r1", other_.publicKey()}, {"r1", signer_.publicKey()}};
  EXPECT_EQ(Verify(signer_.sign(Payload(""))), kSignedTextBadSignature);

  keys_.clear();
  EXPECT_EQ(Verify(signer_.sign(Payload(""))), kSignedTextUnknownKey);
}

TEST_F(SignedTextTest, JudgesTypeAndKeyBeforeTheSignature) {
  // This signer's key is not in the list, so none of its texts can pass the signature check. The
  // first two are wrong in a second way, and getting that verdict instead shows which check comes
  // first.
  const TestSigner stranger;
  EXPECT_EQ(Verify(stranger.sign(R"({"v":1,"typ":"other","kid":"r1"})")), kSignedTextWrongType);
  EXPECT_EQ(Verify(stranger.sign(R"({"v":1,"typ":"tarnwick.release","kid":"r9"})")), kSignedTextUnknownKey);
  EXPECT_EQ(Verify(stranger.sign(Payload(""))), kSignedTextBadSignature);
  EXPECT_EQ(payload_.kind, LicenseJson::kNull);
}

TEST_F(SignedTextTest, TheSignatureCoversThePayloadTextNotTheDecodedBytes) {
  // 3n + 1 bytes of JSON: the last Base64url character carries four bits that decode to nothing.
  std::string json = Payload("");
  while (json.size() % 3 != 1) json.insert(json.size() - 1, " ");
  const std::string payloadText = Encode(json);
  const std::string signatureText = Base64UrlEncode(signer_.signature(payloadText));
  ASSERT_EQ(Verify(payloadText + "." + signatureText), kSignedTextAccept);

  std::string twin = payloadText;
  // The payload ends in "}", whose last two bits are 01. Followed by four zero bits they make 16,
  // the letter Q, and adding one gives R. Only a spare bit changes, so the text differs while the
  // bytes stay the same.
  twin.back() = static_cast<char>(twin.back() + 1);
  std::vector<unsigned char> original;
  std::vector<unsigned char> decoded;
  // These checks make sure the twin really decodes to the same bytes. Without them, the bad
  // signature below could come from a changed payload and would prove nothing about what is
  // signed.
  ASSERT_TRUE(Base64UrlDecode(payloadText, original));
  ASSERT_TRUE(Base64UrlDecode(twin, decoded));
  ASSERT_EQ(decoded, original);
  EXPECT_EQ(Verify(twin + "." + signatureText), kSignedTextBadSignature);
  EXPECT_EQ(payload_.kind, LicenseJson::kNull);

  // A changed character inside the signature, or a signature over other text, fails the check.
  std::string changed = signatureText;
  // The choice between A and B guarantees a real change whatever character stood there. The place
  // is well inside the text because the last character carries spare bits.
  changed[10] = changed[10] == 'A' ? 'B' : 'A';
  EXPECT_EQ(Verify(payloadText + "." + changed), kSignedTextBadSignature);

  const std::string otherJson = Payload(R"(,"x":1)");
  EXPECT_EQ(Verify(Encode(otherJson) + "." + signatureText), kSignedTextBadSignature);
}

// Splitting takes no key and no type. The payload here has no "v", "typ" or "kid" and is still
// split, so a true result says only that the shape is right; the rest is left to VerifySignedText.
TEST(SignedTextSplit, GivesThePayloadTextItsBytesAndTheSignature) {
  const TestSigner signer;
  const std::string text = signer.sign("{\"a\":1}");
  std::string payloadText;
  std::vector<unsigned char> payloadBytes;
  std::vector<unsigned char> signature;
  ASSERT_TRUE(SplitPermit(text, payloadText, payloadBytes, signature));
  EXPECT_EQ(payloadText, Encode("{\"a\":1}"));
  EXPECT_EQ(std::string(payloadBytes.begin(), payloadBytes.end()), "{\"a\":1}");
  EXPECT_EQ(signature, signer.signature(payloadText));
}

// The verdict is passed as a plain 32-bit number, so values that match no verdict can arrive.
// Negative, just past the listed ones and the largest possible value must all give the malformed
// text.
TEST(SignedTextVerdictName, NamesEveryVerdictAndCallsTheRestMalformed) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {kSignedTextAccept, "accept"},
      {kSignedTextMalformed, "reject: malformed"},
      {kSignedTextWrongType, "reject: wrong type"},
      {kSignedTextUnknownKey, "reject: unknown key id"},
      {kSignedTextBadSignature, "reject: bad signature"},
      {-1, "reject: malformed"},
      {5, "reject: malformed"},
      {2147483647, "reject: malformed"},
  };
  for (const auto& [verdict, name] : cases) EXPECT_EQ(SignedTextVerdictName(verdict), name) << verdict;
}

}  // namespace
}  // namespace brindle
