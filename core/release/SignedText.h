// Signed text: Base64url payload "." Base64url Ed25519 signature over the payload text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/encoding/LicenseJson.h"

namespace brindle {

struct LicensePublicKey {
  std::string id;
  std::array<unsigned char, 32> publicKey{};
};

enum SignedTextVerdict : std::int32_t {
  kSignedTextAccept = 0,
  kSignedTextMalformed = 1,
  kSignedTextWrongType = 2,
  kSignedTextUnknownKey = 3,
  kSignedTextBadSignature = 4,
};

// The one splitter of signed text. True when the text has the signed-text shape.
bool SplitPermit(const std::string& text, std::string& payloadText, std::vector<unsigned char>& payloadBytes,
                 std::vector<unsigned char>& signature);

// Checks shape, payload version, type, key id and signature, in this order. The payload holds
// the verified payload after kSignedTextAccept and is null after any other verdict.
SignedTextVerdict VerifySignedText(const std::string& text, const std::vector<LicensePublicKey>& keys,
                                   const std::string& expectedType, LicenseJson& payload);

// "accept", "reject: malformed", ...; any unknown number is "reject: malformed".
std::string SignedTextVerdictName(std::int32_t verdict);

}  // namespace brindle
