// Signed text. The first byte chooses the form of the rest: 0 reads it as a whole signed text;
// any other value takes it as a payload, signs it with the fixed key and checks the verdict
// against the rule (shape, version 1, type, key id, signature, in this order), then checks that
// one changed signature byte is refused.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/encoding/Base64Url.h"
#include "core/release/SignedText.h"

namespace {

using brindle::LicenseJson;

constexpr char kType[] = "tarnwick.fuzz";

brindle::SignedTextVerdict Expected(const std::string& payloadText) {
  LicenseJson read;
  if (payloadText.empty() || !brindle::ParseLicenseJson(payloadText, read) || read.kind != LicenseJson::kObject) {
    return brindle::kSignedTextMalformed;
  }
  const LicenseJson& version = read["v"];
  if (version.kind != LicenseJson::kNumber || version.number < 1 || version.number >= 2) {
    return brindle::kSignedTextMalformed;
  }
  if (read.Text("typ") != kType) return brindle::kSignedTextWrongType;
  if (read.Text("kid") != fuzzing::kFuzzKeyId) return brindle::kSignedTextUnknownKey;
  return brindle::kSignedTextAccept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::vector<brindle::LicensePublicKey> keys = {fuzzing::FuzzPublicKey()};
  const std::string rest = fuzzing::Text(data + 1, size - 1);
  LicenseJson payload;

  if (data[0] == 0) {
    const brindle::SignedTextVerdict verdict = brindle::VerifySignedText(rest, keys, kType, payload);
    FUZZ_CHECK(verdict >= brindle::kSignedTextAccept && verdict <= brindle::kSignedTextBadSignature);
    FUZZ_CHECK((verdict == brindle::kSignedTextAccept) == (payload.kind == LicenseJson::kObject));
    std::string payloadText;
    std::vector<unsigned char> payloadBytes, signature;
    if (verdict != brindle::kSignedTextMalformed) {
      FUZZ_CHECK(brindle::SplitPermit(rest, payloadText, payloadBytes, signature));
      FUZZ_CHECK(signature.size() == 64);
    }
    return 0;
  }

  const std::string text = fuzzing::FuzzSign(rest);
  const brindle::SignedTextVerdict verdict = brindle::VerifySignedText(text, keys, kType, payload);
  FUZZ_CHECK(verdict == Expected(rest));
  if (verdict != brindle::kSignedTextAccept) {
    FUZZ_CHECK(payload.kind == LicenseJson::kNull);
    return 0;
  }
  LicenseJson read;
  FUZZ_CHECK(brindle::ParseLicenseJson(rest, read) && payload.kind == LicenseJson::kObject);

  // One changed byte of the signature is a bad signature.
  std::vector<unsigned char> signature;
  const std::size_t point = text.find('.');
  FUZZ_CHECK(brindle::Base64UrlDecode(text.substr(point + 1), signature));
  signature[data[0] % signature.size()] ^= static_cast<unsigned char>(data[0]);
  const std::string tampered = text.substr(0, point + 1) + brindle::Base64UrlEncode(signature);
  FUZZ_CHECK(brindle::VerifySignedText(tampered, keys, kType, payload) == brindle::kSignedTextBadSignature);
  FUZZ_CHECK(payload.kind == LicenseJson::kNull);
  return 0;
}
