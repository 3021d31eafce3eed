/*
 * Tests the JSON reader, the accessors on the value it returns, and the quoting that writes a
 * string back. Most cases go through two helpers: Parsed expects success and hands back the value,
 * ExpectRefused expects failure and a value reset to null. Reader tests cover size, depth,
 * numbers, strings, keywords, arrays and objects; the later ones look up members and round
 * numbers. The last test joins both directions by reading back what LicenseJsonQuote wrote.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "core/encoding/LicenseJson.h"

namespace brindle {
namespace {

// Parses a text that must be accepted.
LicenseJson Parsed(const std::string& text) {
  LicenseJson value;
  // A failure here is recorded but does not stop the test, so the caller still receives a value
  // and its own checks run too.
  EXPECT_TRUE(ParseLicenseJson(text, value)) << text;
  return value;
}

// Parses a text that must be refused, and checks the out-value came back null.
void ExpectRefused(const std::string& text) {
  SCOPED_TRACE(text);
  LicenseJson value;
  // Filled beforehand with a kind, a text and an array item, so a reader that returned false
  // without clearing its output would be caught.
  value.kind = LicenseJson::kString;
  value.text = "left over";
  value.array.emplace_back();
  EXPECT_FALSE(ParseLicenseJson(text, value));
  EXPECT_EQ(value.kind, LicenseJson::kNull);
  EXPECT_TRUE(value.text.empty());
  EXPECT_TRUE(value.array.empty());
  EXPECT_TRUE(value.object.empty());
}

// count levels of arrays and/or objects ("a" or "o" per level, repeating the pattern) around inner.
std::string Nested(int count, const std::string& pattern, const std::string& inner) {
  std::string open;
  std::string close;
  for (int i = 0; i < count; ++i) {
    // The pattern repeats by remainder: with "aao", levels 0 and 1 are arrays, level 2 is an
    // object, and level 3 starts again with an array.
    const bool array = pattern[static_cast<std::size_t>(i) % pattern.size()] == 'a';
    open += array ? "[" : "{\"k\":";
    // Closers go in at the front because the innermost level must close first. Two levels of "ao"
    // give `[{"k":` before the inner text and `}]` after it.
    close.insert(0, array ? "]" : "}");
  }
  return open + inner + close;
}

TEST(LicenseJsonReader, TextSizeLimitIsExact) {
  std::string text = "{}";
  // Trailing spaces count towards the limit of 262144 bytes, so one space more turns a valid text
  // into a refused one.
  text.resize(262144, ' ');
  Parsed(text);
  text += ' ';
  ExpectRefused(text);
}

TEST(LicenseJsonReader, AcceptsOnlyTheFourWhitespaceBytesAroundExactlyOneValue) {
  for (const char* space : {" ", "\t", "\n", "\r", " \t\r\n "}) {
    SCOPED_TRACE(testing::PrintToString(space));
    EXPECT_EQ(Parsed(std::string(space) + "{}" + space).kind, LicenseJson::kObject);
  }
  // Form feed, vertical tab and the no-break space (C2 A0) are not JSON white space, and neither
  // comments nor a second value may follow or lead.
  for (const char* text :
       {"", " ", "\r\n\t ", "{}x", "{}{}", "1 2", "\f{}", "{}\f", "\v{}", "\xC2\xA0{}", "{}\xC2\xA0", "/*c*/{}"}) {
    ExpectRefused(text);
  }
  // The length of 3 includes the zero byte, which must be refused as trailing text and not taken
  // as the end.
  ExpectRefused(std::string("{}\0", 3));
}

TEST(LicenseJsonReader, DepthLimitHoldsForArraysObjectsAndMixtures) {
  for (const char* pattern : {"a", "o", "ao", "oa", "aao"}) {
    SCOPED_TRACE(pattern);
    // 24 levels may hold a value and 25 may not, whatever mixture of arrays and objects makes them
    // up, so both kinds must share one depth count.
    Parsed(Nested(24, pattern, "1"));
    ExpectRefused(Nested(25, pattern, "1"));
    Parsed(Nested(24, pattern, "\"s\""));
    ExpectRefused(Nested(25, pattern, "\"s\""));
    // An empty array or object may stand as the 25th level: it has no contents at depth 25.
    Parsed(Nested(24, pattern, "[]"));
    Parsed(Nested(24, pattern, "{}"));
    ExpectRefused(Nested(25, pattern, "[]"));
    ExpectRefused(Nested(25, pattern, "{}"));
  }
  // A deep text far past the limit is refused without exhausting the stack.
  ExpectRefused(std::string(200000, '['));
}

TEST(LicenseJsonReader, ReadsNumberForms) {
  // Leading zeros are accepted although strict JSON forbids them. A value too small for a double
  // becomes 0, as 1e-400 shows, and one with too many digits is rounded to the nearest double.
  const std::pair<const char*, double> cases[] = {
      {"0", 0},
      {"01", 1},
      {"007", 7},
      {"-7", -7},
      {"1.5", 1.5},
      {"-0.25", -0.25},
      {"1e2", 100},
      {"1E+2", 100},
      {"1e-2", 0.01},
      {"2.5E-1", 0.25},
      {"1e-400", 0},
      {"-12.5e1", -125},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const LicenseJson value = Parsed(text);
    EXPECT_EQ(value.kind, LicenseJson::kNumber);
    EXPECT_EQ(value.number, expected);
  }
  // Needs signbit because -0 equals 0 in a comparison.
  const LicenseJson negativeZero = Parsed("-0");
  EXPECT_TRUE(std::signbit(negativeZero.number));
  // This is the smallest positive double; it must not be flushed to zero or refused as an
  // underflow.
  const LicenseJson subnormal = Parsed("4.9e-324");
  EXPECT_GT(subnormal.number, 0);
  EXPECT_EQ(std::fpclassify(subnormal.number), FP_SUBNORMAL);
}

TEST(LicenseJsonReader, RefusesMalformedAndInfiniteNumbers) {
  // Several of these, such as "1.", ".5", "+1", "0x10", "NaN" and "Infinity", are forms strtod
  // would accept, so the reader has to check the grammar itself. Overflow to infinity is refused,
  // unlike the underflow above.
  for (const char* text :
       {"-",     "--1",  "-a",    "1.",     "1.e5", ".5",       "+1",        "1e",  "1E",   "1e+", "1E-",
        "1e+-2", "0x10", "1e400", "-1e400", "NaN",  "Infinity", "-Infinity", "1,5", "[1.]", "[-]", "{\"a\":.5}"}) {
    ExpectRefused(text);
  }
}

TEST(LicenseJsonReader, ReadsNumbersWithAPointWhateverTheLocale) {
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  LicenseJson value;
  // German uses a decimal comma, so a conversion that followed the locale would stop at the point
  // in 1.5.
  const bool ok = ParseLicenseJson("[1.5, -2.25e1]", value);
  // Restored before the first ASSERT, which would leave the function on failure and keep the
  // German locale for later tests.
  std::setlocale(LC_ALL, old.c_str());
  ASSERT_TRUE(ok);
  ASSERT_EQ(value.array.size(), 2u);
  EXPECT_EQ(value.array[0].number, 1.5);
  EXPECT_EQ(value.array[1].number, -22.5);
}

TEST(LicenseJsonReader, DecodesStringEscapes) {
  // A surrogate pair joins into one character: d83d gives 3D and de00 gives 200, so 3D * 400 + 200
  // + 10000 in hex is 1F600, written as four UTF-8 bytes. An escaped zero becomes a real zero byte
  // inside the text. Raw bytes from 7F up pass through unchanged, even when they are not valid
  // UTF-8.
  const std::pair<const char*, std::string> cases[] = {
      {R"("")", ""},
      {R"("plain text")", "plain text"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u00e9\u00E9")", "\xC3\xA9\xC3\xA9"},
      {R"("\u0041\u07ff")", "A\xDF\xBF"},
      {R"("\u20ac\uffff")", "\xE2\x82\xAC\xEF\xBF\xBF"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},
      {R"("a\u0000b")", std::string("a\0b", 3)},
      {"\"\x7F \xC3\xA9 \xFF\xFE\"", "\x7F \xC3\xA9 \xFF\xFE"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const LicenseJson value = Parsed(text);
    EXPECT_EQ(value.kind, LicenseJson::kString);
    EXPECT_EQ(value.text, expected);
  }
}

TEST(LicenseJsonReader, RefusesBadStrings) {
  // A high surrogate must be followed directly by an escaped low one, and a low one may not come
  // first. Raw control bytes below 20 hex must be escaped.
  for (const char* text : {R"("abc)", R"("abc\)", R"("\x41")", R"("\U0041")", R"("\u12")", R"("\u12G4")", R"("\ud83d")",
                           R"("\ud83dx")", R"("\ud83d\u0041")", R"("\ud83d\ud83d")", R"("\ud83d\n")", R"("\ude00")",
                           R"("\udfff\ud83d")", "\"tab\there\"", "\"line\nend\"", "\"\x01\"", "\"\x1F\"", "'single'"}) {
    ExpectRefused(text);
  }
  ExpectRefused(std::string("\"a\0b\"", 5));
}

TEST(LicenseJsonReader, ReadsKeywordsOnlyWhole) {
  EXPECT_EQ(Parsed("true").kind, LicenseJson::kBoolean);
  EXPECT_TRUE(Parsed("true").boolean);
  EXPECT_EQ(Parsed("false").kind, LicenseJson::kBoolean);
  EXPECT_FALSE(Parsed("false").boolean);
  EXPECT_EQ(Parsed("null").kind, LicenseJson::kNull);
  const LicenseJson list = Parsed("[true,false,null]");
  ASSERT_EQ(list.array.size(), 3u);
  EXPECT_TRUE(list.array[0].boolean);
  for (const char* text : {"tru", "truex", "True", "nul", "nulll", "fals", "[true false]", "undefined"}) {
    ExpectRefused(text);
  }
}

TEST(LicenseJsonReader, ReadsArraysInOrderAndRefusesEmptySlots) {
  const LicenseJson value = Parsed(" [ 3 , \"two\" , [ ] , { } ] ");
  ASSERT_EQ(value.kind, LicenseJson::kArray);
  ASSERT_EQ(value.array.size(), 4u);
  EXPECT_EQ(value.array[0].number, 3);
  EXPECT_EQ(value.array[1].text, "two");
  EXPECT_EQ(value.array[2].kind, LicenseJson::kArray);
  EXPECT_EQ(value.array[3].kind, LicenseJson::kObject);
  // Covers commas without a value on either side, values without a comma between them, and
  // brackets that do not match.
  for (const char* text : {"[", "[1", "[1,", "[1,]", "[,1]", "[1,,2]", "[1 2]", "]", "[1}"}) {
    ExpectRefused(text);
  }
}

TEST(LicenseJsonReader, KeepsObjectMembersInKeyByteOrderAndTheLastDuplicate) {
  const LicenseJson value = Parsed(R"({"b":1,"a":1,"ab":3,"\u00e9":4,"z":5,"a":2,"A":6})");
  ASSERT_EQ(value.kind, LicenseJson::kObject);
  std::string keys;
  for (const auto& member : value.object) keys += member.first + ",";
  EXPECT_EQ(keys, "A,a,ab,b,z,\xC3\xA9,");
  EXPECT_EQ(value["a"].number, 2);
  for (const char* text : {"{", "{\"a\"", "{\"a\":", "{\"a\":1", "{\"a\":1,}", "{,\"a\":1}", "{a:1}", "{\"a\" 1}",
                           "{\"a\":}", "{\"a\":1 \"b\":2}", "{'a':1}", "{1:2}"}) {
    ExpectRefused(text);
  }
}

TEST(LicenseJsonValue, AccessorsReadMembersAndNeverAddThem) {
  const LicenseJson value = Parsed(R"({"s":"text","n":12,"t":true,"z":null,"o":{"inner":"x"}})");
  EXPECT_TRUE(value.Has("s"));
  // A member whose value is null still counts as present, while a member of an inner object does
  // not.
  EXPECT_TRUE(value.Has("z"));
  EXPECT_FALSE(value.Has("S"));
  EXPECT_FALSE(value.Has("inner"));
  EXPECT_EQ(value.Text("s"), "text");
  EXPECT_EQ(value["o"].Text("inner"), "x");
  // Text does not convert: a number, a boolean, null or an object reads as empty, just like a
  // missing key.
  for (const char* key : {"n", "t", "z", "o", "missing"}) EXPECT_EQ(value.Text(key), "") << key;
  EXPECT_EQ(value["missing"].kind, LicenseJson::kNull);
  // The lookups of missing keys added nothing, as operator[] on a std::map would have done.
  EXPECT_EQ(value.object.size(), 5u);

  // The shared null stands in for every miss, on objects and on values that are not objects.
  const LicenseJson* shared = &value["missing"];
  EXPECT_EQ(&value["other"], shared);
  for (const char* text : {"[1,2]", "\"s\"", "3", "null", "true"}) {
    SCOPED_TRACE(text);
    const LicenseJson other = Parsed(text);
    EXPECT_FALSE(other.Has("s"));
    EXPECT_FALSE(other.Has(""));
    // This value was parsed separately yet yields the same address, so the shared null belongs to
    // no single value. Callers may hold a reference to it after the value is gone.
    EXPECT_EQ(&other["s"], shared);
    EXPECT_EQ(other.Text("s"), "");
    EXPECT_EQ(other.Integer("s", 7), 7);
  }
}

TEST(LicenseJsonValue, IntegerRoundsDownBelowTheLimitAndFallsBackOtherwise) {
  // Rounding goes down, not towards zero: -1.5 gives -2, where truncation would give -1 and look
  // like the fallback. The limit of 9e15 is itself excluded and lies below 2^53, so whole numbers
  // inside it are exact in a double. At this size doubles are 1 apart, so 8999999999999998.5 has
  // already become ...998 when it is read.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"0", 0},
      {"1.9", 1},
      {"-1.5", -2},
      {"-0", 0},
      {"8999999999999999", 8999999999999999},
      {"-8999999999999999", -8999999999999999},
      {"8999999999999998.5", 8999999999999998},
      {"9e15", -1},
      {"-9e15", -1},
      {"1e300", -1},
      {"-1e300", -1},
      {"\"12\"", -1},
      {"true", -1},
      {"null", -1},
      {"[1]", -1},
  };
  for (const auto& [member, expected] : cases) {
    SCOPED_TRACE(member);
    const LicenseJson value = Parsed(std::string("{\"n\":") + member + "}");
    EXPECT_EQ(value.Integer("n", -1), expected);
  }
  EXPECT_EQ(Parsed("{}").Integer("n", 42), 42);
}

TEST(LicenseJsonQuote, EscapesQuotesBackslashesAndControlBytesOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"plain / text", R"("plain / text")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\t\n\r", R"("\t\n\r")"},
      {std::string("\0\b\f\x1F", 4), R"("\u0000\u0008\u000c\u001f")"},
      {"\x7F\xC3\xA9\xFF", "\"\x7F\xC3\xA9\xFF\""},
  };
  for (const auto& [text, quoted] : cases) {
    SCOPED_TRACE(quoted);
    EXPECT_EQ(LicenseJsonQuote(text), quoted);
  }
}

TEST(LicenseJsonQuote, ReadsBackAsTheSameBytesForEveryByte) {
  std::string every;
  for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
  // The reversed copy gives each byte other neighbours, so an escape that swallowed the byte after
  // it would show up.
  for (const std::string& text : {every, std::string(every.rbegin(), every.rend()), std::string()}) {
    const LicenseJson value = Parsed(LicenseJsonQuote(text));
    EXPECT_EQ(value.kind, LicenseJson::kString);
    EXPECT_EQ(value.text, text);
  }
}

}  // namespace
}  // namespace brindle
