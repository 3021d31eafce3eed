/*
 * Reads JSON text into a tree of LicenseJson values, looks members up in that tree, and writes
 * quoted JSON strings. Parsing is recursive descent: each reading step returns false at the first
 * error, the callers pass that up, and the tree is handed over only once the whole text has been
 * read. The lookups are lenient instead: a missing key or a value of the wrong kind gives a shared
 * null, an empty text or the caller's fallback.
 */
#include "core/encoding/LicenseJson.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>

#include "core/encoding/Ascii.h"
#include "core/encoding/Hex.h"

namespace brindle {
namespace {

// A text of exactly this size is still read.
constexpr std::size_t kMaxTextBytes = 262144;
// The outermost value has depth 0, so 25 levels are read and a value at depth 25 fails. This
// bounds the recursion, and with it the stack, for text such as a long run of "[".
constexpr int kMaxDepth = 25;
// A double holds whole numbers exactly up to 2^53, about 9.007e15, so below this limit an integer
// loses no digits.
constexpr double kIntegerLimit = 9e15;

// Numbers are read with "." as the decimal point whatever locale the process has chosen.
locale_t CLocale() {
  // Made on the first call and kept for the whole run; ReadNumber fails when it could not be made.
  static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Each continuation byte carries six bits and the lead byte the rest: 0xE9 becomes C3 A9.
// ReadEscapedPoint passes on no lone surrogate and nothing above 0x10FFFF, so four bytes are
// enough.
void AppendUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Works through the text once with a single position that only moves forward. After a false,
// neither the position nor the partly filled value is of use. The text is held by reference and
// must outlive the reader.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++pos_;
    }
  }

  // The first character alone picks the kind. Callers skip the blanks before and after a value,
  // and must pass a fresh one, since strings and arrays are appended to what is there.
  bool ReadValue(LicenseJson& out, int depth) {
    if (depth >= kMaxDepth || AtEnd()) return false;
    const char c = text_[pos_];
    if (c == '"') {
      ++pos_;
      out.kind = LicenseJson::kString;
      return ReadString(out.text);
    }
    if (c == '-' || IsAsciiDigit(c)) return ReadNumber(out);
    if (c == '[') return ReadArray(out, depth);
    if (c == '{') return ReadObject(out, depth);
    if (c == 't') return ReadKeyword("true", out, LicenseJson::kBoolean, true);
    if (c == 'f') return ReadKeyword("false", out, LicenseJson::kBoolean, false);
    if (c == 'n') return ReadKeyword("null", out, LicenseJson::kNull, false);
    return false;
  }

 private:
  bool Take(char expected) {
    if (AtEnd() || text_[pos_] != expected) return false;
    ++pos_;
    return true;
  }

  bool ReadKeyword(const std::string& word, LicenseJson& out, std::int32_t kind, bool value) {
    // Near the end of the text the comparison covers only what is left, so a cut-off word fails.
    // In "truex" the word matches, and the caller then fails on the "x".
    if (text_.compare(pos_, word.size(), word) != 0) return false;
    pos_ += word.size();
    out.kind = kind;
    out.boolean = value;
    return true;
  }

  // Advances over one or more digits.
  bool SkipDigits() {
    const std::size_t start = pos_;
    while (!AtEnd() && IsAsciiDigit(text_[pos_])) ++pos_;
    return pos_ > start;
  }

  bool ReadNumber(LicenseJson& out) {
    const std::size_t start = pos_;
    Take('-');
    if (!SkipDigits()) return false;
    // A point or an exponent must be followed by digits: "1." and "1e" both fail.
    if (Take('.') && !SkipDigits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!SkipDigits()) return false;
    }
    // Only the matched bytes are converted: the C library would also read forms JSON forbids
    // ("0x10" as sixteen, say) if it saw what follows.
    const locale_t locale = CLocale();
    if (locale == static_cast<locale_t>(nullptr)) return false;
    const std::string literal = text_.substr(start, pos_ - start);
    const double value = ::strtod_l(literal.c_str(), nullptr, locale);
    // Underflow to zero or a subnormal is fine; overflow is not.
    if (!std::isfinite(value)) return false;
    out.kind = LicenseJson::kNumber;
    out.number = value;
    return true;
  }

  bool ReadHex4(std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return false;
      const int nibble = HexDigitValue(text_[pos_++]);
      if (nibble < 0) return false;
      out = (out << 4) | static_cast<std::uint32_t>(nibble);
    }
    return true;
  }

  // Reads "\u" escapes after the "\u" of the first: one code point, a surrogate pair joined.
  bool ReadEscapedPoint(std::uint32_t& point) {
    if (!ReadHex4(point)) return false;
    // A low surrogate with no high one before it stands for no character.
    if (point >= 0xDC00 && point <= 0xDFFF) return false;
    if (point < 0xD800 || point > 0xDBFF) return true;
    std::uint32_t low = 0;
    if (!Take('\\') || !Take('u') || !ReadHex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return false;
    point = 0x10000 + (point - 0xD800) * 0x400 + (low - 0xDC00);
    return true;
  }

  // Reads the rest of a string whose opening quote is already taken.
  bool ReadString(std::string& out) {
    while (!AtEnd()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // JSON allows control characters only in escaped form. The cast keeps UTF-8 bytes, negative
      // in a signed char, from being caught here.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (AtEnd()) return false;
      const char escape = text_[pos_++];
      switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t point = 0;
          if (!ReadEscapedPoint(point)) return false;
          AppendUtf8(out, point);
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  bool ReadArray(LicenseJson& out, int depth) {
    ++pos_;  // "["
    out.kind = LicenseJson::kArray;
    SkipSpace();
    if (Take(']')) return true;
    while (true) {
      SkipSpace();
      // The element is added first and then filled in place. After a comma a value has to follow,
      // so "[1,]" fails when ReadValue meets the bracket.
      out.array.emplace_back();
      if (!ReadValue(out.array.back(), depth + 1)) return false;
      SkipSpace();
      if (Take(']')) return true;
      if (!Take(',')) return false;
    }
  }

  bool ReadObject(LicenseJson& out, int depth) {
    ++pos_;  // "{"
    out.kind = LicenseJson::kObject;
    SkipSpace();
    if (Take('}')) return true;
    while (true) {
      SkipSpace();
      std::string key;
      // After a comma this also turns down a closing brace, so {"a":1,} fails.
      if (!Take('"') || !ReadString(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      LicenseJson member;
      if (!ReadValue(member, depth + 1)) return false;
      // A later duplicate replaces the earlier value in place.
      out.object[std::move(key)] = std::move(member);
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return false;
    }
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

// Lookups return references, so a miss needs an object that stays alive after the call.
const LicenseJson& SharedNull() {
  static const LicenseJson null;
  return null;
}

}  // namespace

bool LicenseJson::Has(const std::string& key) const { return kind == kObject && object.find(key) != object.end(); }

// The result refers into this tree or to the shared null, so chained lookups work even when the
// first key is missing. It must not be used after the tree is gone.
const LicenseJson& LicenseJson::operator[](const std::string& key) const {
  if (kind != kObject) return SharedNull();
  const auto found = object.find(key);
  return found == object.end() ? SharedNull() : found->second;
}

std::string LicenseJson::Text(const std::string& key) const {
  const LicenseJson& member = (*this)[key];
  return member.kind == kString ? member.text : std::string();
}

std::int64_t LicenseJson::Integer(const std::string& key, std::int64_t fallback) const {
  const LicenseJson& member = (*this)[key];
  if (member.kind != kNumber) return fallback;
  // Checked before the cast: a value outside what the integer holds must not reach it.
  if (!std::isfinite(member.number) || std::fabs(member.number) >= kIntegerLimit) return fallback;
  // Rounds down, not toward zero: 2.9 gives 2 and -2.5 gives -3.
  return static_cast<std::int64_t>(std::floor(member.number));
}

bool ParseLicenseJson(const std::string& text, LicenseJson& out) {
  // Cleared before the first test, so a failure does not leave an earlier tree behind.
  out = LicenseJson();
  if (text.size() > kMaxTextBytes) return false;
  JsonReader reader(text);
  LicenseJson value;
  reader.SkipSpace();
  if (!reader.ReadValue(value, 0)) return false;
  reader.SkipSpace();
  // Only blanks may follow the value; "{} x" fails as a whole.
  if (!reader.AtEnd()) return false;
  out = std::move(value);
  return true;
}

std::string LicenseJsonQuote(const std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0x0F];
    } else {
      // UTF-8 bytes are copied as they are, since JSON does not require them to be escaped.
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace brindle
