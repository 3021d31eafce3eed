#include "main/platform/installer/Unpacking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "main/platform/installer/PrivateTemp.h"
#include "main/platform/loading/ArchiveLibrary.h"

namespace {

using Reader = std::unique_ptr<archive, decltype(ArchiveLibrary::read_free)>;
using Writer = std::unique_ptr<archive, decltype(ArchiveLibrary::write_free)>;

// Entries are written at absolute paths made here from names already checked, so libarchive's
// refusal of absolute names is not among the flags.
constexpr int kWriteFlags = ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                            ARCHIVE_EXTRACT_NO_OVERWRITE | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME;

// The name's parts, when it is a plain relative name: not empty, not absolute, no "\", no ".."
// part and no control character. "." parts and empty parts ("a//b", a trailing "/") are dropped.
std::optional<std::vector<std::string>> PlainParts(const std::string& name) {
  if (name.empty() || name.front() == '/') return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  for (const char c : name + "/") {
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    if (c != '/') {
      part += c;
      continue;
    }
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

// Whether a link named by `parts` pointing at `target` stays inside the folder it unpacks into.
bool LinkStaysInside(const std::vector<std::string>& parts, const std::string& target) {
  if (target.empty() || target.front() == '/' || target.find('\\') != std::string::npos) return false;
  std::size_t depth = parts.size() - 1;  // the folders above the link
  std::string part;
  for (const char c : target + "/") {
    if (c != '/') {
      part += c;
      continue;
    }
    if (part == "..") {
      if (depth == 0) return false;
      --depth;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    part.clear();
  }
  return true;
}

class Unpacker {
 public:
  Unpacker(const ArchiveLibrary& library, const UnpackLimits& limits, QString* why)
      : library_(library), limits_(limits), why_(why) {}

  bool run(const QString& archivePath, const QString& destination) {
    const QByteArray folder = QFile::encodeName(destination);
    if (mkdir(folder.constData(), 0700) != 0) return fail("cannot make " + destination);
    // Entries are written below the folder's real path, links in it resolved once, first.
    const QString resolved = QFileInfo(destination).canonicalFilePath();
    if (resolved.isEmpty()) return fail("cannot resolve " + destination);
    root_ = QFile::encodeName(resolved).toStdString();

    Reader reader(library_.read_new(), library_.read_free);
    Writer writer(library_.write_disk_new(), library_.write_free);
    if (!reader || !writer) return fail("out of memory");
    library_.read_support_format_zip(reader.get());
    library_.write_disk_set_options(writer.get(), kWriteFlags);
    // Read from the file, not a stream: the central directory carries modes and links.
    if (library_.read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK)
      return fail("not an archive: " + QString::fromUtf8(library_.error_string(reader.get())));

    archive_entry* entry = nullptr;
    for (;;) {
      const int next = library_.read_next_header(reader.get(), &entry);
      if (next == ARCHIVE_EOF) break;
      if (next != ARCHIVE_OK) return fail("damaged archive: " + QString::fromUtf8(library_.error_string(reader.get())));
      if (++entries_ > limits_.maxEntries) return fail("more entries than a build may hold");
      if (!extract(reader.get(), writer.get(), entry)) return false;
    }
    if (entries_ == 0) return fail("empty archive");
    if (library_.write_close(writer.get()) != ARCHIVE_OK) return fail("cannot finish writing");
    return true;
  }

 private:
  bool extract(archive* reader, archive* writer, archive_entry* entry) {
    const char* raw = library_.entry_pathname(entry);
    const std::string name = raw != nullptr ? raw : "";
    const QString shown = QString::fromUtf8(name);
    const auto parts = PlainParts(name);
    if (!parts) return fail("refused name: " + shown);

    const mode_t type = library_.entry_filetype(entry);
    if (library_.entry_hardlink(entry) != nullptr) return fail("hard link: " + shown);
    if (type == AE_IFLNK) {
      const char* target = library_.entry_symlink(entry);
      if (target == nullptr || !LinkStaysInside(*parts, target)) return fail("link leaves the build: " + shown);
    } else if (type != AE_IFREG && type != AE_IFDIR) {
      return fail("neither file, folder nor link: " + shown);
    }

    std::string path = root_;
    for (const std::string& part : *parts) path += "/" + part;
    library_.entry_set_pathname(entry, path.c_str());
    library_.entry_set_perm(entry, library_.entry_perm(entry) & 0777);  // no set-id or sticky bits
    if (library_.write_header(writer, entry) != ARCHIVE_OK)
      return fail("cannot write " + shown + ": " + QString::fromUtf8(library_.error_string(writer)));
    if (type == AE_IFREG && !copyData(reader, writer, shown)) return false;
    if (library_.write_finish_entry(writer) != ARCHIVE_OK) return fail("cannot finish " + shown);
    return true;
  }

  bool copyData(archive* reader, archive* writer, const QString& shown) {
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
      const int read = library_.read_data_block(reader, &block, &size, &offset);
      if (read == ARCHIVE_EOF) return true;
      if (read != ARCHIVE_OK) return fail("damaged data in " + shown);
      bytes_ += static_cast<std::int64_t>(size);
      if (bytes_ > limits_.maxBytes) return fail("the build unpacks to more bytes than a build may hold");
      if (library_.write_data_block(writer, block, size, offset) != ARCHIVE_OK) return fail("cannot write " + shown);
    }
  }

  bool fail(const QString& reason) {
    if (why_ != nullptr) *why_ = reason;
    return false;
  }

  const ArchiveLibrary& library_;
  UnpackLimits limits_;
  QString* why_;
  std::string root_;
  std::int64_t entries_ = 0;
  std::int64_t bytes_ = 0;
};

}  // namespace

bool UnpackZip(const QString& archivePath, const QString& destination, const UnpackLimits& limits, QString* why) {
  if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
    if (why != nullptr) *why = destination + " is there already";
    return false;
  }
  std::string error;
  const std::shared_ptr<const ArchiveLibrary> library = loadArchive(&error);
  if (!library) {
    if (why != nullptr) *why = QString::fromStdString(error);
    return false;
  }
  if (Unpacker(*library, limits, why).run(archivePath, destination)) return true;
  RemoveFolderQuietly(destination);
  return false;
}
