#include "main/platform/installer/Unpacking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sched.h>
#include <unistd.h>
#include <climits>

#include <sys/stat.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "main/platform/files/Place.h"
#include "main/platform/installer/LinkCheck.h"
#include "main/platform/installer/PrivateTemp.h"

namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

// Entries are written at names already checked, relative to the unpacking folder.
constexpr int kWriteFlags = ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                            ARCHIVE_EXTRACT_NO_OVERWRITE | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME;

// Puts the name's parts in `parts`, when it is a plain relative name: not empty, not absolute, no
// "\", no ".." part and no control character; false otherwise. "." parts and empty parts ("a//b",
// a trailing "/") are dropped.
bool PlainParts(std::string_view name, std::vector<std::string>& parts) {
  parts.clear();
  if (name.empty() || name.front() == '/') return false;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= name.size(); ++at) {
    const char c = at < name.size() ? name[at] : '/';
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    if (c != '/') continue;
    const std::string_view part = name.substr(start, at - start);
    start = at + 1;
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.emplace_back(part);
  }
  return !parts.empty();
}

// Reads names and link targets as UTF-8 on this thread whatever the process locale: libarchive
// converts a zip's UTF-8 names to the locale's character set, which under the C locale has no
// room for them. The locale is put back when the object goes.
class Utf8Names {
 public:
  Utf8Names() : utf8_(newlocale(LC_ALL_MASK, "C.UTF-8", locale_t{})) {
    if (utf8_ != locale_t{}) previous_ = uselocale(utf8_);
  }
  ~Utf8Names() {
    if (utf8_ == locale_t{}) return;
    uselocale(previous_);
    freelocale(utf8_);
  }
  Utf8Names(const Utf8Names&) = delete;
  Utf8Names& operator=(const Utf8Names&) = delete;

 private:
  locale_t utf8_;
  locale_t previous_ = locale_t{};
};

class Unpacker {
 public:
  Unpacker(const UnpackLimits& limits, QString* why) : limits_(limits), why_(why) {}

  bool run(const QString& archivePath, const QString& destination) {
    const QByteArray folder = QFile::encodeName(destination);
    if (mkdir(folder.constData(), 0700) != 0) return fail("cannot make " + destination);
    // Entries are written below the folder's real path, links in it resolved once, first.
    const QByteArray root = QFile::encodeName(PlaceOf(destination));
    links_.emplace(static_cast<std::size_t>(root.size()));

    const Utf8Names names;
    Reader reader(archive_read_new(), &archive_read_free);
    if (!reader) return fail("out of memory");
    // Only from the file's central directory, which carries modes and links: the zip reader that
    // reads entry by entry from the front also takes a zip whose directory is cut off.
    archive_read_support_format_zip_seekable(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK)
      return fail("not an archive: " + QString::fromUtf8(archive_error_string(reader.get())));
    // The archive is open: a relative name of it was read from where the caller is. The writer
    // comes only now, as it sets the umask to learn it: this thread's own, no longer the process's.
    if (!workInside(root)) return fail("cannot unpack apart from the rest of the program");
    Writer writer(archive_write_disk_new(), &archive_write_free);
    if (!writer) return fail("out of memory");
    archive_write_disk_set_options(writer.get(), kWriteFlags);

    archive_entry* entry = nullptr;
    for (;;) {
      const int next = archive_read_next_header(reader.get(), &entry);
      if (next == ARCHIVE_EOF) break;
      if (next != ARCHIVE_OK) return fail("damaged archive: " + QString::fromUtf8(archive_error_string(reader.get())));
      if (++entries_ > limits_.maxEntries) return fail("more entries than a build may hold");
      if (!extract(reader.get(), writer.get(), entry)) return false;
    }
    if (entries_ == 0) return fail("empty archive");
    if (archive_write_close(writer.get()) != ARCHIVE_OK) return fail("cannot finish writing");
    // A link checked before a later link it passes through was written may lead out now.
    // Their targets are read back from what was written, inside the folder this thread works in.
    const auto targetOf = [](const std::string& path) -> std::optional<std::string> {
      std::string target(PATH_MAX, '\0');
      const ssize_t length = readlink(path.c_str(), target.data(), target.size());
      if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
      target.resize(static_cast<std::size_t>(length));
      return target;
    };
    if (const auto leaving = links_->leavingLink(targetOf))
      return fail("link leaves the build: " + QString::fromStdString(*leaving));
    return true;
  }

 private:
  // What an entry needs is kept from one entry to the next: a build has thousands of small ones.
  bool extract(archive* reader, archive* writer, archive_entry* entry) {
    const char* raw = archive_entry_pathname_utf8(entry);
    name_.assign(raw != nullptr ? raw : "");
    if (!PlainParts(name_, parts_)) return refuse("refused name: ");

    const mode_t type = archive_entry_filetype(entry);
    if (archive_entry_hardlink_utf8(entry) != nullptr) return refuse("hard link: ");
    if (type == AE_IFLNK) {
      const char* target = archive_entry_symlink_utf8(entry);
      if (target == nullptr || !links_->addLink(parts_, target)) return refuse("link leaves the build: ");
    } else if (type == AE_IFREG || type == AE_IFDIR) {
      if (!links_->addItem(parts_, type == AE_IFDIR)) return refuse("written over or through a link: ");
    } else {
      return refuse("neither file, folder nor link: ");
    }

    path_.clear();
    for (const std::string& part : parts_) path_.append(part).push_back('/');
    path_.pop_back();
    archive_entry_set_pathname(entry, path_.c_str());
    // The owner's bits as the archive says; group and others at most read and search; no set-id
    // or sticky bit. The umask is not applied: the bundle's signed list holds its modes, and the
    // unpacking folder is the user's alone.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0755);
    if (archive_write_header(writer, entry) != ARCHIVE_OK)
      return fail("cannot write " + QString::fromUtf8(name_) + ": " + QString::fromUtf8(archive_error_string(writer)));
    if (type == AE_IFREG && !copyData(reader, writer)) return false;
    if (archive_write_finish_entry(writer) != ARCHIVE_OK) return refuse("cannot finish ");
    return true;
  }

  bool copyData(archive* reader, archive* writer) {
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
      const int read = archive_read_data_block(reader, &block, &size, &offset);
      if (read == ARCHIVE_EOF) return true;
      if (read != ARCHIVE_OK) return refuse("damaged data in ");
      bytes_ += static_cast<std::int64_t>(size);
      if (bytes_ > limits_.maxBytes) return fail("the build unpacks to more bytes than a build may hold");
      if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) return refuse("cannot write ");
    }
  }

  // Makes the unpacking folder this thread's own working folder, apart from the process's, so that
  // entries are written by names relative to it, as bsdtar -C does: libarchive checks every folder
  // of an entry's path for links, and then only the folders inside the build. The thread's umask is
  // its own from then on too.
  static bool workInside(const QByteArray& root) {
    if (unshare(CLONE_FS) != 0) return false;
    const int folder = open(root.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    const bool inside = fchdir(folder) == 0;
    close(folder);
    return inside;
  }

  bool fail(const QString& reason) {
    if (why_ != nullptr) *why_ = reason;
    return false;
  }
  // Fails for the entry being written, named after `reason`.
  bool refuse(const char* reason) { return fail(QString::fromUtf8(reason) + QString::fromUtf8(name_)); }

  UnpackLimits limits_;
  QString* why_;
  std::int64_t entries_ = 0;
  std::int64_t bytes_ = 0;
  std::optional<LinkCheck> links_;  // the tree written so far, for where its links lead
  std::string name_;
  std::vector<std::string> parts_;
  std::string path_;
};

}  // namespace

bool UnpackZip(const QString& archivePath, const QString& destination, const UnpackLimits& limits, QString* why) {
  if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
    if (why != nullptr) *why = destination + " is there already";
    return false;
  }
  // On a thread of its own, which changes its working folder.
  bool unpacked = false;
  std::thread worker([&] { unpacked = Unpacker(limits, why).run(archivePath, destination); });
  worker.join();
  if (unpacked) return true;
  RemoveFolderQuietly(destination);
  return false;
}
