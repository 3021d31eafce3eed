// A package database for tests: the listed paths belong to their packages, nothing else belongs to
// any. Records every path it was asked about.
#pragma once

#include <QMap>
#include <QStringList>

#include <mutex>

#include "main/platform/installer/PackageOwner.h"

class ListedPackageOwner final : public PackageOwner {
 public:
  void list(const QString& path, const std::string& package);
  std::optional<std::string> of(const QString& path) const override;
  QStringList asked() const;

 private:
  mutable std::mutex mutex_;
  QMap<QString, std::string> owners_;
  mutable QStringList asked_;
};
