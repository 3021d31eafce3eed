// Shared pieces of the fuzz targets: a failed property stops the run with a message, inputs
// that carry several texts are cut at NUL bytes, and a signer with a fixed key makes signed
// texts that the readers accept, so that the fuzzer reaches what lies behind the signature.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/release/SignedText.h"

namespace fuzzing {

// Prints the property that failed and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* property, const char* file, int line);

#define FUZZ_CHECK(condition)                                          \
  do {                                                                 \
    if (!(condition)) ::fuzzing::Fail(#condition, __FILE__, __LINE__); \
  } while (false)

std::string Text(const std::uint8_t* data, std::size_t size);

// The input cut at NUL bytes into exactly `count` parts: missing parts are empty, the last part
// keeps any further NUL bytes.
std::vector<std::string> Parts(const std::string& input, std::size_t count);
// The reverse, for the corpus maker.
std::string JoinParts(const std::vector<std::string>& parts);

// An Ed25519 key fixed for every run, so that committed seeds stay valid.
inline constexpr char kFuzzKeyId[] = "r1";
brindle::LicensePublicKey FuzzPublicKey();
// Base64url(payload) "." Base64url(signature over that text), signed with the fixed key.
std::string FuzzSign(const std::string& payloadText);

}  // namespace fuzzing
