/*
 * Writes a desktop entry for one user and tells the desktop's tools about it. Register leads the
 * way: the bundle's property list gives the executable, the package's command replaces it when
 * both name one place, and the result is quoted, escaped and set into the entry's text. The tools
 * run only after the file is written.
 */
#include "main/platform/installer/DesktopEntry.h"

#include <QDir>
#include <QFileInfo>

#include "BuildSettings.h"
#include "core/encoding/PrivateFiles.h"
#include "main/platform/discovery/PropertyList.h"
#include "main/platform/files/Place.h"
#include "main/platform/installer/Installer.h"

namespace desktopentry {
namespace {

// An empty argument is not plain, so it is written as a pair of quotes instead of vanishing from
// the line. Letters outside ASCII count as not plain too.
bool Plain(const QString& argument) {
  if (argument.isEmpty()) return false;
  for (const QChar c : argument) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// One argument of an Exec line: as it is when plain, else in double quotes with the four
// characters ", `, $ and \ escaped.
QString ExecArgument(const QString& argument) {
  if (Plain(argument)) return argument;
  QString quoted = "\"";
  for (const QChar c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// A string value of the entry file: backslashes doubled, line breaks and tabs escaped, and
// "%" doubled where the Exec line would read it as a field code.
QString ExecValue(const QString& text) {
  // Runs after ExecArgument, because the file is read in two layers: first as a string value, then
  // as a command line. The path /a$b is quoted to "/a\$b" and written here as "/a\\$b"; unescaping
  // the value gives the quoted form back.
  QString value;
  for (const QChar c : text) {
    if (c == '\\') {
      value += "\\\\";
    } else if (c == '\n') {
      value += "\\n";
    } else if (c == '\r') {
      value += "\\r";
    } else if (c == '\t') {
      value += "\\t";
    } else if (c == '%') {
      value += "%%";
    } else {
      value += c;
    }
  }
  return value;
}

bool Executable(const char* tool) { return QFileInfo(QString::fromLatin1(tool)).isExecutable(); }

}  // namespace

QString UserApplications() {
  const QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset or relative XDG_DATA_HOME falls back to the home folder's default.
  const QString base = QDir::isAbsolutePath(data) ? data : QDir::homePath() + "/.local/share";
  return QDir::cleanPath(base + "/applications");
}

QString EntryName() { return QStringLiteral(TW_SETTING_BUNDLE_ID) + ".desktop"; }

QString EntryText(const QString& program) {
  // One arg call fills the markers in a single pass, so a %1 inside a path is not replaced in its
  // turn. %u is no marker and stays for the desktop to fill with the address.
  return QString(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=%1\n"
             "Exec=%2 %u\n"
             "Icon=%3\n"
             "Terminal=false\n"
             "Categories=%4\n"
             "StartupWMClass=%1\n"
             "MimeType=%5;\n")
      .arg(kDisplayName, ExecValue(ExecArgument(program)), QStringLiteral(TW_SETTING_BUNDLE_ID), kCategories, kScheme);
}

QString CommandFor(const QString& executable) {
  const QString command = QString::fromLatin1(kCommand);
  // The command must exist and resolve to the same place as the executable, else the entry would
  // start another copy.
  if (QFileInfo::exists(command) && PlaceOf(command) == PlaceOf(executable)) return command;
  return executable;
}

QString ExecutableOf(const QString& app) {
  const std::optional<PropertyList> info = PropertyList::readDictionary(app + "/Contents/Info.plist");
  std::optional<QString> name = info ? info->text("CFBundleExecutable") : std::nullopt;
  // A name with a slash could lead out of the MacOS folder, so it is dropped like a missing or
  // empty one.
  if (!name || name->isEmpty() || name->contains('/')) name = kDisplayName;
  return app + "/Contents/MacOS/" + *name;
}

bool Register(const QString& app) {
  const QString folder = UserApplications();
  if (!QDir().mkpath(folder)) return false;
  // The desktop and its menus read the entry.
  const QByteArray text = EntryText(CommandFor(ExecutableOf(app))).toUtf8();
  if (!brindle::WriteReadableFileAtomically(QFile::encodeName(folder + "/" + EntryName()).toStdString(),
                                            text.toStdString()))
    return false;
  // The entry already stands here, so a missing or failing tool does not change the result.
  if (Executable(kUpdateDatabase)) Installer::run(kUpdateDatabase, {folder});
  if (Executable(kXdgMime)) Installer::run(kXdgMime, {"default", EntryName(), kScheme});
  return true;
}

}  // namespace desktopentry
