/*
 * Tests the three byte-level helpers: unpadded URL-safe Base64, lower-case hex and SHA-256. Known
 * vectors fix the exact output, and round trips show that encoder and decoder agree. The decoders
 * report failure through their return value and fill a list passed by the caller, so the tests
 * start that list with a stray 0x42 to prove it is replaced or emptied. HexOf joins two of the
 * helpers, so a broken HexLower fails the hash vectors too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding/Base64Url.h"
#include "core/encoding/Hex.h"
#include "core/encoding/Sha256.h"

namespace brindle {
namespace {

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string HexOf(const Sha256Digest& digest) { return HexLower(digest.data(), digest.size()); }

TEST(Base64Url, EncodesRfc4648VectorsWithoutPadding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64UrlEncode(Bytes(plain)), encoded);
    std::vector<unsigned char> decoded;
    EXPECT_TRUE(Base64UrlDecode(encoded, decoded));
    EXPECT_EQ(decoded, Bytes(plain));
  }
}

TEST(Base64Url, UsesTheUrlSafeAlphabet) {
  // The 16 bits split into 111110, 111111 and 1111 padded to 111100, which are 62, 63 and 60. The
  // first two are the places where this alphabet differs from plain Base64, with "-" and "_".
  const unsigned char bytes[] = {0xFB, 0xFF};
  EXPECT_EQ(Base64UrlEncode(bytes, 2), "-_8");
  std::vector<unsigned char> decoded;
  EXPECT_TRUE(Base64UrlDecode("-_8", decoded));
  EXPECT_EQ(decoded, std::vector<unsigned char>(bytes, bytes + 2));
}

TEST(Base64Url, RoundTripsEveryByteValueAtEveryLength) {
  std::vector<unsigned char> all;
  // Counts down from 255, so the list holds each byte value once and the full-length round covers
  // them all.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<unsigned char>(255 - i));
  for (std::size_t length = 0; length <= all.size(); ++length) {
    const std::vector<unsigned char> part(all.begin(), all.begin() + static_cast<long>(length));
    const std::string text = Base64UrlEncode(part);
    // Without padding the length is 4n/3 rounded up: one byte gives 6/3 = 2 letters, two give 10/3
    // = 3, and three give 14/3 = 4.
    ASSERT_EQ(text.size(), (4 * length + 2) / 3);
    std::vector<unsigned char> decoded;
    ASSERT_TRUE(Base64UrlDecode(text, decoded)) << text;
    ASSERT_EQ(decoded, part);
  }
}

// Padding may be missing, short or too long, as long as it stands at the end. "AB" carries 12
// bits, of which eight make the zero byte and the last four, 0001, are dropped without an error.
TEST(Base64Url, DecoderAcceptsPaddingAndIgnoresLeftoverBits) {
  const std::pair<const char*, std::vector<unsigned char>> cases[] = {
      {"Zm9v", Bytes("foo")},
      {"Zm8", Bytes("fo")},
      {"Zg", Bytes("f")},
      {"Zg=", Bytes("f")},
      {"Zg==", Bytes("f")},
      {"Zg=====", Bytes("f")},
      {"Zm9v==", Bytes("foo")},
      {"", {}},
      {"===", {}},
      {"AA", {0x00}},
      {"AB", {0x00}},
      {"AP", {0x00}},
      {"AAB", {0x00, 0x00}},
      {"AAD", {0x00, 0x00}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> decoded{0x42};
    EXPECT_TRUE(Base64UrlDecode(text, decoded));
    EXPECT_EQ(decoded, expected);
  }
}

TEST(Base64Url, DecoderRefusesBadTextAndLeavesTheListEmpty) {
  // A single leftover letter holds six bits and cannot make a byte, so "Z" and "Zm9vY" fail. So do
  // plain Base64's "+" and "/", white space, and anything after a "=" that is not another one.
  const char* cases[] = {"Z",      "Zm9vY", "Zm9vY=", "Zm+v",  "Zm/v",       "Zm 9v",
                         "Zm9v\n", "Z=g",   "Zg=A",   "Zm9=v", "Zm\xC3\xA9", "\x80\x80"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> decoded{0x42};
    EXPECT_FALSE(Base64UrlDecode(text, decoded));
    EXPECT_TRUE(decoded.empty());
  }
  std::vector<unsigned char> decoded{0x42};
  // The explicit length keeps the zero byte in the text; a plain literal would end before it.
  EXPECT_FALSE(Base64UrlDecode(std::string("Zm\0v", 4), decoded));
  EXPECT_TRUE(decoded.empty());
}

TEST(Hex, WritesLowerCaseHighHalfFirst) {
  const unsigned char bytes[] = {0x00, 0x0F, 0xAB, 0xCD, 0xF0, 0xFF};
  EXPECT_EQ(HexLower(bytes, sizeof bytes), "000fabcdf0ff");
  EXPECT_EQ(HexLower(bytes, 0), "");
}

TEST(Hex, DecodesEitherCaseAndRefusesBadText) {
  const std::pair<const char*, std::vector<unsigned char>> good[] = {
      {"abcd", {0xAB, 0xCD}}, {"ABCD", {0xAB, 0xCD}}, {"aBcD", {0xAB, 0xCD}}, {"09fF", {0x09, 0xFF}}, {"", {}},
  };
  for (const auto& [text, expected] : good) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> decoded{0x42};
    EXPECT_TRUE(HexDecode(text, decoded));
    EXPECT_EQ(decoded, expected);
  }
  // An odd count of digits fails as well as a foreign character, and a "0x" prefix is not skipped.
  const char* bad[] = {"abc", "a", "abcg", "gb", "ab cd", "0x12", "12\xC3\xA9"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    std::vector<unsigned char> decoded{0x42};
    EXPECT_FALSE(HexDecode(text, decoded));
    EXPECT_TRUE(decoded.empty());
  }
}

TEST(Sha256, MatchesFips180Vectors) {
  EXPECT_EQ(HexOf(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(HexOf(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes leave no room in a 64-byte block for the marker byte and the eight length
  // bytes, so the padding spills into a second block.
  EXPECT_EQ(HexOf(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  const std::string million(1000000, 'a');
  EXPECT_EQ(HexOf(Sha256(million.data(), million.size())),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, HashesEveryByteOfTheText) {
  // The length of 3 keeps "\0b" in the string, so a hash that stopped at the zero byte would equal
  // that of "a".
  const std::string withZero("a\0b", 3);
  EXPECT_NE(Sha256(withZero), Sha256(std::string("a")));
  EXPECT_EQ(Sha256(withZero), Sha256(withZero.data(), withZero.size()));
  // A null pointer is allowed when the length is 0.
  EXPECT_EQ(Sha256(nullptr, 0), Sha256(""));
}

}  // namespace
}  // namespace brindle
