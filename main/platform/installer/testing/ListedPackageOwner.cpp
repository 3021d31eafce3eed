/*
 * Keeps owners in a map keyed by cleaned path, with one mutex over the map and the record of
 * questions.
 */
#include "main/platform/installer/testing/ListedPackageOwner.h"

#include <QDir>

void ListedPackageOwner::list(const QString& path, const std::string& package) {
  const std::lock_guard<std::mutex> lock(mutex_);
  owners_.insert(QDir::cleanPath(path), package);
}

std::optional<std::string> ListedPackageOwner::of(const QString& path) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  asked_.append(path);
  // Cleaned as in list(), so "/opt/a/" finds "/opt/a"; asked_ keeps the caller's spelling.
  const auto owner = owners_.constFind(QDir::cleanPath(path));
  if (owner == owners_.constEnd()) return std::nullopt;
  return *owner;
}

QStringList ListedPackageOwner::asked() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return asked_;
}
