#include "main/platform/installer/InstallJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include "core/encoding/PrivateFiles.h"

namespace {

// A path and a version: far less than this. Anything larger was not written here.
constexpr off_t kLargest = 64 * 1024;

QByteArray PathOf(const QString& backup) { return QFile::encodeName(backup + QStringLiteral(".journal")); }

// The journal's bytes when a regular file of at most kLargest bytes stands at the path. Recovery
// reads it at every start, so nothing there may hold it up (a pipe) or lead it elsewhere (a link).
std::optional<QByteArray> ReadJournal(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<QByteArray> text;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargest) {
    QByteArray bytes(static_cast<qsizetype>(info.st_size), '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += got;
    }
    bytes.truncate(done);
    text = bytes;
  }
  ::close(fd);
  return text;
}

}  // namespace

namespace installjournal {

void Write(const QString& backup, const Entry& entry) {
  QDir().mkpath(QFileInfo(backup).path());
  const QByteArray text = (entry.installed + QLatin1Char('\n') + entry.version + QLatin1Char('\n')).toUtf8();
  brindle::WritePrivateFileAtomically(PathOf(backup).toStdString(), text.toStdString());
}

std::optional<Entry> Take(const QString& backup) {
  const QByteArray path = PathOf(backup);
  const std::optional<QByteArray> text = ReadJournal(path);
  // Whatever stood there has been looked at once: a link or a pipe goes too, never what it names.
  ::unlink(path.constData());
  if (!text) return std::nullopt;
  const QStringList lines = QString::fromUtf8(*text).split(QLatin1Char('\n'));
  if (lines.size() < 2 || lines[0].isEmpty()) return std::nullopt;
  return Entry{lines[0], lines[1]};
}

}  // namespace installjournal
