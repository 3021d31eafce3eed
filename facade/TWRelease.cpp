#include "facade/TWRelease.h"

#include "core/release/IllustratorTarget.h"
#include "facade/Conversions.h"

namespace {

// Every file the facade hands out is one of its own platform, so the word itself does not
// matter for the comparison.
brindle::ReleaseFile CoreFile(const TWReleaseFile& file) {
  brindle::ReleaseFile core;
  core.illustrator = file.illustrator;
  core.platform = "mac";
  core.name = file.name;
  core.size = file.size;
  core.sha256 = file.sha256;
  return core;
}

}  // namespace

bool TWReleaseFile::isSameBuildAs(const TWReleaseFile* other) const {
  const TWReleaseFile none;
  return brindle::ReleaseFilesSame(CoreFile(*this), CoreFile(other != nullptr ? *other : none));
}

std::optional<TWReleaseFile> TWRelease::fileForIllustratorVersion(const std::string& illustratorVersion) const {
  const brindle::ReleaseFile* found =
      brindle::ReleaseFileForMajor(manifest, brindle::IllustratorMajorOf(illustratorVersion), platform);
  if (found == nullptr) return std::nullopt;
  TWReleaseFile file;
  file.illustrator = TWText(found->illustrator);
  file.name = TWText(found->name);
  file.size = found->size;
  file.sha256 = TWText(found->sha256);
  file.url = TWText(found->url);
  return file;
}
