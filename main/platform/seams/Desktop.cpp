#include "main/platform/seams/Desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "facade/ChildProcess.h"

namespace {

constexpr int kToolWaitMs = 5000;

// The first line a tool printed, trimmed; empty when it could not run or failed.
QString firstLineOf(const QString& program, const QStringList& arguments) {
  brindle::ChildRun run;
  run.arguments = {QFile::encodeName(program).toStdString()};
  run.in = brindle::ChildStream::discarded;
  run.out = brindle::ChildStream::piped;
  run.errors = brindle::ChildStream::discarded;
  run.deadlineMs = kToolWaitMs;
  for (const QString& argument : arguments) run.arguments.push_back(argument.toStdString());
  const brindle::ChildResult result = brindle::RunChild(run);
  if (result.status != 0) return {};
  return QString::fromStdString(result.output).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The desktop entry id ("firefox.desktop") of the default program for a scheme; empty for none.
QString handlerOf(const QString& scheme) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (tool.isEmpty()) return {};
  return firstLineOf(
      tool, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
}

// The unlocalised Name= of a desktop entry's [Desktop Entry] group; empty when there is none.
QString entryName(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  bool inEntry = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inEntry = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (inEntry && line.startsWith(QLatin1String("Name="))) return line.mid(5).trimmed();
  }
  return {};
}

}  // namespace

bool LinuxDesktop::openUrl(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::TolerantMode);
  if (!address.isValid() || address.scheme().isEmpty()) return false;
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (tool.isEmpty()) return false;
  // xdg-open gives no reliable answer for a scheme nobody handles, so ask the desktop first.
  if (!address.isLocalFile() && handlerOf(address.scheme()).isEmpty()) return false;
  return brindle::StartChildDetached(
      {QFile::encodeName(tool).toStdString(), address.toString(QUrl::FullyEncoded).toStdString()});
}

std::string LinuxDesktop::defaultBrowserName() {
  const QString id = handlerOf(QStringLiteral("https"));
  if (id.isEmpty() || id.contains(QLatin1Char('/'))) return {};
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    const QString path = folder + QLatin1Char('/') + id;
    if (QFileInfo::exists(path)) return entryName(path).toStdString();
  }
  return {};
}

bool LinuxDesktop::reveal(const std::string& path) {
  const QFileInfo item(QString::fromStdString(path));
  if (!item.exists()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(item.absoluteFilePath()).toString()} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kToolWaitMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
  }
  // No file manager on the bus: open the folder that holds the item.
  return openUrl(QUrl::fromLocalFile(item.absolutePath()).toString(QUrl::FullyEncoded).toStdString());
}

bool LinuxDesktop::moveToTrash(const std::string& path) {
  // Without the data folder Qt reports success and moves the item into "./files/" instead.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty() || !QDir().mkpath(data)) return false;
  QString inTrash;
  if (!QFile::moveToTrash(QString::fromStdString(path), &inTrash)) return false;
  return QDir::isAbsolutePath(inTrash);
}

bool LinuxDesktop::startDetached(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return brindle::StartChildDetached(command);
}
