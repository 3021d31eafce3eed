// Administrator rights for the installer: the scripts' shell text, one prompt, the statuses.
#include "main/platform/installer/AdminScripts.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>

#include "core/encoding/PrivateFiles.h"
#include "core/install/InstallScript.h"
#include "main/platform/installer/AdminPrompts.h"
#include "main/platform/installer/Elevator.h"
#include "main/platform/installer/Installer.h"

namespace adminscripts {
namespace {

std::string Quoted(const std::string& text) { return brindle::ShellQuote(text); }

// The script's own input is the null device: a tool that reads its input must not eat the
// commands that follow, which reach the shell on the same input.
std::string RunPart(const AdminScript& script) {
  return std::string(brindle::InstallTools::kShell) + " -c " + Quoted(script.text) + " " +
         Quoted(script.path.toStdString()) + " </dev/null";
}

// The lines between line feeds, empty ones dropped.
std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (end > start) lines.push_back(output.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string TrimmedOfBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// An optional "+" or "-", then at least one digit and nothing else, within 32 bits.
bool ReadInteger(const std::string& text, std::int32_t& value) {
  std::size_t digits = 0;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) digits = 1;
  if (digits == text.size()) return false;
  for (std::size_t i = digits; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::int64_t wide = 0;
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), wide);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(wide);
  return true;
}

}  // namespace

QString PromptMessage(const std::string& errors) {
  QStringList lines;
  for (const std::string& line : Lines(errors)) {
    const QString trimmed = QString::fromUtf8(line).trimmed();
    if (!trimmed.isEmpty()) lines.append(trimmed);
  }
  return lines.join(' ').left(kPromptMessageLimit);
}

AdminScript Write(const QString& folder, const QString& name, const std::string& text) {
  AdminScript script{folder + "/" + name, text};
  // For the record, and for the administrator to read; the folder it is in keeps others out.
  errno = 0;
  if (!brindle::WriteReadableFileAtomically(QFile::encodeName(script.path).toStdString(), text)) {
    throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(),
                            "cannot write " + script.path.toStdString());
  }
  return script;
}

std::string OneScriptCommand(const AdminScript& script) { return RunPart(script) + "; echo $?"; }

std::string BatchCommand(const std::vector<AdminScript>& scripts) {
  std::string command;
  for (const AdminScript& script : scripts) {
    if (!command.empty()) command += "; ";
    command += RunPart(script) + "; echo " + kStatusMarker + "$?";
  }
  return command;
}

std::int32_t LastStatus(const std::string& output) {
  const std::vector<std::string> lines = Lines(output);
  const std::string last = lines.empty() ? "" : TrimmedOfBlanks(lines.back());
  std::int32_t status = 1;
  if (!ReadInteger(last, status)) return 1;
  return status;
}

std::vector<std::int32_t> MarkedStatuses(const std::string& output) {
  std::vector<std::int32_t> statuses;
  const std::string marker = kStatusMarker;
  for (const std::string& line : Lines(output)) {
    if (line.compare(0, marker.size(), marker) != 0) continue;
    std::int32_t status = 0;
    if (ReadInteger(TrimmedOfBlanks(line.substr(marker.size())), status)) statuses.push_back(status);
  }
  return statuses;
}

}  // namespace adminscripts

QString Installer::quoted(const QString& text) {
  return QString::fromStdString(brindle::ShellQuote(text.toStdString()));
}

std::int32_t Installer::runAsAdministrator(const AdminScript& script, AdminAction action) {
  return adminscripts::LastStatus(administrator(adminscripts::OneScriptCommand(script), action));
}

std::vector<std::int32_t> Installer::runAsAdministrator(const std::vector<AdminScript>& scripts, AdminAction action) {
  if (scripts.empty()) return {};
  return adminscripts::MarkedStatuses(administrator(adminscripts::BatchCommand(scripts), action));
}

std::string Installer::administrator(const std::string& command, AdminAction action) {
  const QString prompt = adminprompts::Question(action);
  const ElevatedRun run = elevator->run(command, prompt, action);
  if (run.outcome == ElevatedRun::Outcome::ran) return run.output;
  // The prompt's own words tell "no password agent" from "not authorised"; the outcome alone
  // decides what the user is told.
  const QString message = adminscripts::PromptMessage(run.errors);
  if (!message.isEmpty()) qWarning("administrator prompt: %s", qUtf8Printable(message));
  if (run.outcome == ElevatedRun::Outcome::cancelled) throw InstallError::cancelled().withSystemMessage(message);
  throw InstallError::failed(true).withSystemMessage(message);
}
