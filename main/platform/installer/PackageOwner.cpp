#include "main/platform/installer/PackageOwner.h"

#include <QDir>
#include <QRegularExpression>

#include "main/platform/installer/Elevator.h"

namespace {

// A Debian package name: nothing else is shown to the user as one.
bool IsPackageName(const std::string& name) {
  static const QRegularExpression rule(QStringLiteral("^[a-z0-9][a-z0-9+.-]+$"));
  return rule.match(QString::fromStdString(name)).hasMatch();
}

}  // namespace

std::shared_ptr<PackageOwner> PackageOwner::system() { return std::make_shared<DpkgPackageOwner>(); }

std::string DpkgPackageOwner::exactPattern(const QString& path) {
  std::string pattern;
  for (const char c : QDir::cleanPath(path).toStdString()) {
    if (c == '*' || c == '?' || c == '[' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern;
}

std::optional<std::string> DpkgPackageOwner::ownerIn(const std::string& output, const QString& path) {
  const std::string wanted = ": " + QDir::cleanPath(path).toStdString();
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    if (line.rfind("diversion by ", 0) == 0) continue;
    const bool forThePath =
        line.size() > wanted.size() && line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0;
    if (!forThePath) continue;
    const std::string packages = line.substr(0, line.size() - wanted.size());
    // Several packages may share a folder: the first one names the owner.
    std::string first = packages.substr(0, packages.find(','));
    // A multi-arch package is named with its architecture ("name:amd64").
    first = first.substr(0, first.find(':'));
    if (IsPackageName(first)) return first;
  }
  return std::nullopt;
}

std::optional<std::string> DpkgPackageOwner::of(const QString& path) const {
  if (!QDir::isAbsolutePath(path)) return std::nullopt;
  const brindle::ChildResult run = RunFed({kDpkgQuery, "-S", exactPattern(path)}, std::string());
  // 1: no package holds the path; anything else but 0: the database could not be asked.
  if (run.status != 0) return std::nullopt;
  return ownerIn(run.output, path);
}
