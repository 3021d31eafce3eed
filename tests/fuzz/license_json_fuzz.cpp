// The JSON reader: its limits hold for whatever it accepts, an accepted value written again
// reads back equal, and any bytes quoted by LicenseJsonQuote read back as the same bytes.
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "core/encoding/LicenseJson.h"

namespace {

using brindle::LicenseJson;

// Stated here apart from the reader, so a change of its limits has to be made here as well.
constexpr std::size_t kMaxBytes = 262144;
constexpr int kMaxLevels = 25;

// A plain value counts as one level, so "[1]" has two and "[[1]]" three.
int Levels(const LicenseJson& value) {
  int deepest = 0;
  for (const LicenseJson& item : value.array) deepest = std::max(deepest, Levels(item));
  for (const auto& [key, member] : value.object) deepest = std::max(deepest, Levels(member));
  return 1 + deepest;
}

// A plain writer of the value, numbers with enough digits to read back exactly.
std::string Write(const LicenseJson& value) {
  switch (value.kind) {
    case LicenseJson::kBoolean: return value.boolean ? "true" : "false";
    case LicenseJson::kNumber: {
      char digits[40];
      // Seventeen significant digits bring back any finite double exactly: 0.1 is written as
      // 0.10000000000000001. The longest such text has 24 characters, which fits the buffer.
      std::snprintf(digits, sizeof digits, "%.17g", value.number);
      return digits;
    }
    case LicenseJson::kString: return brindle::LicenseJsonQuote(value.text);
    case LicenseJson::kArray: {
      std::string out = "[";
      for (std::size_t i = 0; i < value.array.size(); ++i) out += (i ? "," : "") + Write(value.array[i]);
      return out + "]";
    }
    case LicenseJson::kObject: {
      std::string out = "{";
      for (const auto& [key, member] : value.object) {
        // The opening brace is one character, so a longer text means a member is already there and
        // a comma is due.
        out += (out.size() > 1 ? "," : "") + brindle::LicenseJsonQuote(key) + ":" + Write(member);
      }
      return out + "}";
    }
    default: return "null";
  }
}

// Compares every field whatever the kind, so fields that a kind does not use must also come out
// equal from both reads.
bool Same(const LicenseJson& a, const LicenseJson& b) {
  if (a.kind != b.kind || a.boolean != b.boolean || a.number != b.number || a.text != b.text) return false;
  // Equal sizes are settled first, because the loops below check only the end of a.
  if (a.array.size() != b.array.size() || a.object.size() != b.object.size()) return false;
  for (std::size_t i = 0; i < a.array.size(); ++i) {
    if (!Same(a.array[i], b.array[i])) return false;
  }
  for (auto i = a.object.begin(), j = b.object.begin(); i != a.object.end(); ++i, ++j) {
    if (i->first != j->first || !Same(i->second, j->second)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);

  LicenseJson value;
  if (brindle::ParseLicenseJson(input, value)) {
    FUZZ_CHECK(input.size() <= kMaxBytes);
    FUZZ_CHECK(Levels(value) <= kMaxLevels);
    const std::string written = Write(value);
    LicenseJson again;
    // Writing can lengthen a value, as 0.1 grows from 3 to 19 characters, so an accepted input may
    // give a text beyond the limit, which the reader need not take.
    if (written.size() <= kMaxBytes) {
      FUZZ_CHECK(brindle::ParseLicenseJson(written, again));
      FUZZ_CHECK(Same(value, again));
    }
  } else {
    // An accepted "null" has this kind too, so only the returned bool tells it from a refusal.
    FUZZ_CHECK(value.kind == LicenseJson::kNull);
  }

  const std::string quoted = brindle::LicenseJsonQuote(input);
  LicenseJson text;
  // The quotes and any escapes make the text longer than the input, so the limit is checked on the
  // quoted form.
  if (quoted.size() <= kMaxBytes) {
    FUZZ_CHECK(brindle::ParseLicenseJson(quoted, text));
    FUZZ_CHECK(text.kind == LicenseJson::kString && text.text == input);
  }
  return 0;
}
