/*
 * Makes the installer's errors and turns each into the sentence a user reads. The factories fill
 * only what their kind needs, and line() looks the text up when asked, except for a download
 * error, which carries its finished line as payload.
 */
#include "main/platform/installer/InstallError.h"

#include <QDir>

#include "facade/TWManagerCore.h"

namespace {

// The key is the English sentence itself, so rewording one at a call also changes what is looked
// up.
QString Text(const char* key, const std::map<std::string, std::string>& values = {}) {
  return QString::fromStdString(TWManagerCore::text(key, values));
}

// The folder as a user reads it: the home folder written "~".
QString Shown(const QString& folder) {
  const QString home = QDir::cleanPath(QDir::homePath());
  const QString clean = QDir::cleanPath(folder);
  // With an empty home every absolute path would match the prefix below, and /opt would be shown
  // as ~/opt.
  if (home.isEmpty() || home == "/") return clean;
  if (clean == home) return "~";
  // The added slash keeps neighbours apart: with the home /home/user, /home/user/Backup becomes
  // ~/Backup while /home/user2 stays as it is.
  if (clean.startsWith(home + "/")) return "~" + clean.mid(home.size());
  return clean;
}

}  // namespace

InstallError InstallError::running(const QString& illustrator) { return {Kind::running, illustrator}; }
InstallError InstallError::download(const QString& line) { return {Kind::download, line}; }
InstallError InstallError::failed(bool restored, const QString& backupFolder) {
  // The folder is dropped when everything was put back, so two restored failures compare equal
  // whatever folder was passed.
  return {Kind::failed, restored ? QString() : backupFolder, restored};
}
InstallError InstallError::noFile() { return {Kind::noFile}; }
InstallError InstallError::linkExpired() { return {Kind::linkExpired}; }
InstallError InstallError::damaged() { return {Kind::damaged}; }
InstallError InstallError::unzip() { return {Kind::unzip}; }
InstallError InstallError::signature() { return {Kind::signature}; }
InstallError InstallError::cancelled() { return {Kind::cancelled}; }

// Returns a changed copy and leaves this error alone. A text already kept by what() stays right in
// the copy, since line() does not use the system's message.
InstallError InstallError::withSystemMessage(const QString& message) const {
  InstallError error = *this;
  error.systemMessage_ = message;
  return error;
}

QString InstallError::addressRefusedLine() {
  return Text("The release names an address Tarnwick does not download from.");
}
// The same key serves linkExpired in line(); reword both together.
QString InstallError::expiredLine() { return Text("The download did not finish (it may have expired). Try again."); }
QString InstallError::connectionLine() {
  return Text("The download did not finish. Check the internet connection and try again.");
}

QString InstallError::line() const {
  switch (kind_) {
    case Kind::running:
      return Text("Quit {illustrator} first - Tarnwick installs while Illustrator is closed.",
                  {{"illustrator", payload_.toStdString()}});
    case Kind::download: return payload_;
    case Kind::failed:
      if (restored_) return Text("Couldn't install. Everything was put back.");
      return Text("Couldn't install. Your old copy is in {folder}.", {{"folder", Shown(payload_).toStdString()}});
    case Kind::noFile: return Text("This release has no Tarnwick for this Illustrator.");
    case Kind::linkExpired: return Text("The download did not finish (it may have expired). Try again.");
    case Kind::damaged: return Text("Download arrived damaged. Nothing was changed.");
    case Kind::unzip: return Text("Download couldn't be unpacked. Nothing was changed.");
    case Kind::signature: return Text("Safety check failed. Nothing was changed.");
    case Kind::cancelled: return Text("Nothing was changed.");
  }
  return {};
}

// The text is kept in the object because the returned pointer must outlive the call. It stays in
// the language of the first call, while line() follows a later change.
const char* InstallError::what() const noexcept {
  if (what_.empty()) what_ = line().toStdString();
  return what_.c_str();
}
