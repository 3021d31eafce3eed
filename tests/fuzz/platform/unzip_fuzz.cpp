// Unpacking a build archive: whatever the zip holds, an accepted archive leaves only plain
// files, folders and links that stay inside the destination, and a refused one leaves nothing.
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "PlatformFuzz.h"
#include "main/platform/installer/Unpacking.h"

namespace {

// Every item below the folder is a file, a folder, or a link whose target, when it resolves,
// lies inside it. Walked by bytes: names that are not UTF-8 would not survive a QString.
bool StaysInside(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string root = fs::canonical(folder, error).string() + "/";
  if (error) return false;
  for (auto item = fs::recursive_directory_iterator(folder, error); !error && item != fs::end(item);
       item.increment(error)) {
    const fs::file_status status = item->symlink_status();
    if (fs::is_symlink(status)) {
      std::error_code unresolved;
      const std::string target = fs::canonical(item->path(), unresolved).string();
      // The folder itself is inside too.
      if (!unresolved && !(target + "/").starts_with(root)) return false;
      continue;
    }
    if (!fs::is_regular_file(status) && !fs::is_directory(status)) return false;
  }
  return !error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString archive = fuzzing::ScratchFile("build.zip", fuzzing::Text(data, size));
  const QString destination = fuzzing::ScratchFolder() + "/unpacked";
  UnpackLimits limits;
  limits.maxBytes = 1 << 20;
  limits.maxEntries = 64;
  QString why;
  if (UnpackZip(archive, destination, limits, &why)) {
    FUZZ_CHECK(QFileInfo(destination).isDir());
    FUZZ_CHECK(StaysInside(QFile::encodeName(destination).toStdString()));
  } else {
    FUZZ_CHECK(!QFileInfo::exists(destination) && !QFileInfo(destination).isSymLink());
    FUZZ_CHECK(!why.isEmpty());
  }
  // By bytes: names that are not UTF-8 would not survive a QString.
  std::error_code ignored;
  std::filesystem::remove_all(QFile::encodeName(destination).toStdString(), ignored);
  return 0;
}
