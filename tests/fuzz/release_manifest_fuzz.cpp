// The release manifest. The input is the payload, signed with the fixed key so that the reader
// gets past the signature. Whatever it accepts meets the manifest's rules, and the manifest
// written again by the payload writer reads back equal (the writer leaves out the channel, the
// platform and the issue and expiry times, which read back as their defaults).
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/release/ReleaseManifest.h"
#include "core/release/ReleaseVersion.h"

namespace {

using brindle::ReleaseManifest;

bool Same(const ReleaseManifest& a, const ReleaseManifest& b) {
  if (a.kid != b.kid || a.version != b.version || a.releasedAt != b.releasedAt || a.notesUrl != b.notesUrl ||
      a.hasManager != b.hasManager || a.channel != b.channel || a.platform != b.platform || a.issuedAt != b.issuedAt ||
      a.urlExpiresAt != b.urlExpiresAt || a.files.size() != b.files.size()) {
    return false;
  }
  if (a.manager.version != b.manager.version || a.manager.url != b.manager.url ||
      a.manager.sha256 != b.manager.sha256) {
    return false;
  }
  for (std::size_t i = 0; i < a.files.size(); ++i) {
    if (!brindle::ReleaseFilesSame(a.files[i], b.files[i]) || a.files[i].url != b.files[i].url) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<brindle::LicensePublicKey> keys = {fuzzing::FuzzPublicKey()};
  ReleaseManifest manifest;
  const brindle::SignedTextVerdict verdict =
      brindle::VerifyRelease(fuzzing::FuzzSign(fuzzing::Text(data, size)), keys, manifest);
  if (verdict != brindle::kSignedTextAccept) {
    FUZZ_CHECK(Same(manifest, ReleaseManifest{}));
    return 0;
  }
  FUZZ_CHECK(!manifest.channel.empty());
  for (const brindle::ReleaseFile& file : manifest.files) {
    FUZZ_CHECK(brindle::ReleaseFileNameIsSafe(file.name));
    FUZZ_CHECK(file.size >= 1 && file.sha256.size() == 64 && !file.url.empty());
  }
  if (manifest.hasManager) FUZZ_CHECK(brindle::ReleaseVersionLooksRight(manifest.manager.version));

  ReleaseManifest again;
  FUZZ_CHECK(brindle::VerifyRelease(fuzzing::FuzzSign(brindle::ReleasePayloadJson(manifest)), keys, again) ==
             brindle::kSignedTextAccept);
  ReleaseManifest expected = manifest;
  expected.channel = "stable";
  expected.platform.clear();
  expected.issuedAt = 0;
  expected.urlExpiresAt = 0;
  FUZZ_CHECK(Same(again, expected));
  return 0;
}
