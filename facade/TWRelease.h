// A checked release and its builds, as the application layer holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/release/ReleaseManifest.h"

// One build of the plug-in for one Illustrator year on this platform.
struct TWReleaseFile {
  std::string illustrator;  // the Illustrator year, e.g. "2026"
  std::string name;
  std::int64_t size = 0;
  std::string sha256;
  std::string url;

  // The same build: everything but the download address is equal. An absent other counts as a
  // file with empty texts and size 0.
  bool isSameBuildAs(const TWReleaseFile* other) const;
};

struct TWRelease {
  std::string version;
  std::string notesUrl;
  std::string text;  // the signed release text exactly as it was checked

  // The verified manifest, handed back to the core by later facade calls.
  brindle::ReleaseManifest manifest;
  std::string platform;  // the platform word the facade was made with

  // The build for an Illustrator version (its own year, else its target year), or absent.
  std::optional<TWReleaseFile> fileForIllustratorVersion(const std::string& illustratorVersion) const;
};
