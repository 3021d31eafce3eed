#include "main/platform/installer/InstallJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString PathOf(const QString& backup) { return backup + QStringLiteral(".journal"); }

}  // namespace

namespace installjournal {

void Write(const QString& backup, const Entry& entry) {
  QDir().mkpath(QFileInfo(backup).path());
  QSaveFile file(PathOf(backup));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write((entry.installed + QLatin1Char('\n') + entry.version + QLatin1Char('\n')).toUtf8());
  file.commit();
}

std::optional<Entry> Take(const QString& backup) {
  QFile file(PathOf(backup));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(QLatin1Char('\n'));
  file.close();
  QFile::remove(PathOf(backup));
  if (lines.size() < 2 || lines[0].isEmpty()) return std::nullopt;
  return Entry{lines[0], lines[1]};
}

}  // namespace installjournal
