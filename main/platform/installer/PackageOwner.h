// Which package of the system's package manager installed a path. A copy of the manager that a
// package put in place is the package manager's to remove, not the manager's.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

class PackageOwner {
 public:
  virtual ~PackageOwner() = default;
  // The name of the package that holds exactly this path; none when no package does, or when the
  // package database cannot be asked.
  virtual std::optional<std::string> of(const QString& path) const = 0;

  // dpkg-query, as below.
  static std::shared_ptr<PackageOwner> system();
};

// Asks "dpkg-query -S <path>" (an argument list, no shell).
class DpkgPackageOwner final : public PackageOwner {
 public:
  std::optional<std::string> of(const QString& path) const override;

  static constexpr char kDpkgQuery[] = "/usr/bin/dpkg-query";
  // The search pattern that matches exactly this absolute path: dpkg-query reads "*", "?", "["
  // and "\" as a pattern's, so they are escaped.
  static std::string exactPattern(const QString& path);
  // The package that "dpkg-query -S" names for exactly this path in its output ("name: path",
  // several packages joined by ", "); diversion lines and other paths do not count.
  static std::optional<std::string> ownerIn(const std::string& output, const QString& path);
};
