/*
 * Turns folder trees or hand-made entry lists into zip archives through libarchive. EntriesOf
 * reads a tree into memory as a list of entries, MakeBuildZip joins the lists of several bundles,
 * and WriteZip writes a list out in the order given. File contents are held in memory throughout,
 * which suits small trees.
 */
#include "support/trees/BuildZips.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <memory>

namespace trees {

// Stops at the first refusal; the unique_ptr then releases the writer, but a partly written file
// may remain at zipPath.
bool WriteZip(const QString& zipPath, const std::vector<ZipEntry>& entries, bool stored) {
  std::unique_ptr<archive, decltype(&archive_write_free)> out(archive_write_new(), &archive_write_free);
  if (archive_write_set_format_zip(out.get()) != ARCHIVE_OK) return false;
  // The option is addressed to the zip writer, so the format must already be chosen.
  if (stored && archive_write_set_options(out.get(), "zip:compression=store") != ARCHIVE_OK) return false;
  if (archive_write_open_filename(out.get(), QFile::encodeName(zipPath).constData()) != ARCHIVE_OK) return false;
  for (const ZipEntry& item : entries) {
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), item.name.toUtf8().constData());
    switch (item.kind) {
      case ZipEntry::Kind::file:
      case ZipEntry::Kind::hardLink:
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), item.mode != 0 ? item.mode : 0644);
        // With 10 bytes of data, a declaredSize of 1000 sets the entry's size to 1000, while -1
        // sets it to 10.
        archive_entry_set_size(entry.get(), item.declaredSize >= 0 ? item.declaredSize : item.data.size());
        if (item.kind == ZipEntry::Kind::hardLink) {
          archive_entry_set_hardlink(entry.get(), item.target.toUtf8().constData());
          archive_entry_set_size(entry.get(), 0);
        }
        break;
      case ZipEntry::Kind::folder:
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), item.mode != 0 ? item.mode : 0755);
        break;
      case ZipEntry::Kind::link:
        archive_entry_set_filetype(entry.get(), AE_IFLNK);
        archive_entry_set_perm(entry.get(), item.mode != 0 ? item.mode : 0777);
        archive_entry_set_symlink(entry.get(), item.target.toUtf8().constData());
        break;
    }
    if (archive_write_header(out.get(), entry.get()) != ARCHIVE_OK) return false;
    // Only plain files carry data here; link targets were already given through the entry.
    if (item.kind == ZipEntry::Kind::file && !item.data.isEmpty() &&
        archive_write_data(out.get(), item.data.constData(), static_cast<size_t>(item.data.size())) < 0)
      return false;
  }
  // Closing writes the zip's central directory, so it is done explicitly to catch a failure that
  // the deleter would discard.
  return archive_write_close(out.get()) == ARCHIVE_OK;
}

// `folder` must not end in a slash, since fileName() would then be empty. The top folder is
// entered with mode 0755 whatever its real mode is.
std::vector<ZipEntry> EntriesOf(const QString& folder) {
  const QFileInfo root(folder);
  const QString prefix = root.fileName();
  std::vector<ZipEntry> entries{{ZipEntry::Kind::folder, prefix, {}, {}, 0755, -1}};
  // The System flag brings in broken links too. Linked folders are not entered, because
  // FollowSymlinks is not given.
  QDirIterator walk(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
  std::vector<QString> paths;
  while (walk.hasNext()) paths.push_back(walk.next());
  // A folder's path is a prefix of the paths inside it, so sorting puts it before its contents and
  // makes the order repeatable.
  std::sort(paths.begin(), paths.end());
  for (const QString& path : paths) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // lstat describes a link itself rather than its target, so links are recognised below.
    if (lstat(native.constData(), &info) != 0) continue;
    ZipEntry entry;
    // Names are relative to the parent: for folder /tmp/A, the path /tmp/A/b becomes "A/b".
    entry.name = root.dir().relativeFilePath(path);
    entry.mode = info.st_mode & 07777;
    if (S_ISLNK(info.st_mode)) {
      entry.kind = ZipEntry::Kind::link;
      char target[4096];
      // readlink adds no terminating null, so the length is passed on explicitly; a failure gives
      // an empty target.
      const ssize_t length = readlink(native.constData(), target, sizeof target - 1);
      entry.target = QFile::decodeName(QByteArray(target, length > 0 ? length : 0));
    } else if (S_ISDIR(info.st_mode)) {
      entry.kind = ZipEntry::Kind::folder;
    } else {
      entry.data = ReadAll(path);
    }
    entries.push_back(entry);
  }
  return entries;
}

bool MakeBuildZip(const QString& zipPath, const std::vector<QString>& bundles, bool stored) {
  std::vector<ZipEntry> entries;
  for (const QString& bundle : bundles) {
    const auto more = EntriesOf(bundle);
    entries.insert(entries.end(), more.begin(), more.end());
  }
  return WriteZip(zipPath, entries, stored);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace trees
