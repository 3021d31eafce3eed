// The release manifest: the signed payload the release service hands out, naming the current
// plug-in version, one build per Illustrator year and platform, and optionally an update of
// the manager itself. Read (and checked) by VerifyRelease, written by ReleasePayloadJson.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/release/SignedText.h"

namespace brindle {

inline constexpr const char* kReleaseType = "tarnwick.release";

struct ReleaseFile {
  std::string illustrator;  // the Illustrator year the build is for, e.g. "2026"
  std::string platform;
  std::string name;  // the archive's file name
  std::int64_t size = 0;
  std::string sha256;  // 64 lower-case hexadecimal digits
  std::string url;
};

struct ManagerUpdateInfo {
  std::string version;
  std::string url;
  std::string sha256;  // 64 lower-case hexadecimal digits
};

struct ReleaseManifest {
  std::string kid;
  std::string version;
  std::int64_t releasedAt = 0;  // as the service gives it; not interpreted
  std::string notesUrl;
  std::vector<ReleaseFile> files;
  bool hasManager = false;
  ManagerUpdateInfo manager;
  std::string channel;  // "stable" when the payload names none
  std::string platform;
  std::int64_t issuedAt = 0;      // only ever compared with other issue times
  std::int64_t urlExpiresAt = 0;  // as the service gives it; not interpreted
};

// Checks the signed text against the keys and reads its manifest. Any file that fails its
// checks refuses the whole manifest (kSignedTextMalformed); a manager update that fails its
// checks is dropped. On any verdict but kSignedTextAccept the manifest is empty.
SignedTextVerdict VerifyRelease(const std::string& text, const std::vector<LicensePublicKey>& keys,
                                ReleaseManifest& manifest);

// A plain "*.zip" name of 5 to 200 bytes that cannot leave the folder it is saved into.
bool ReleaseFileNameIsSafe(const std::string& name);

// The payload text of a manifest, compact, in the reader's member order. Writes no channel,
// platform or times, and checks nothing.
std::string ReleasePayloadJson(const ReleaseManifest& manifest);

// The first file for this Illustrator year and platform, or null (also for an empty year).
// The pointer refers into the manifest.
const ReleaseFile* ReleaseFileFor(const ReleaseManifest& manifest, const std::string& year,
                                  const std::string& platform);

// The file for an Illustrator major: its own year first, then its target year; or null.
const ReleaseFile* ReleaseFileForMajor(const ReleaseManifest& manifest, std::int32_t major,
                                       const std::string& platform);

// The same build: everything but the download address is equal.
bool ReleaseFilesSame(const ReleaseFile& a, const ReleaseFile& b);

}  // namespace brindle
