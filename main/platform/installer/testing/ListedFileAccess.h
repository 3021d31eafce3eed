// File access for tests, which often run as root: the listed folders, and everything below
// them, count as not writable; every other path gets the system's answer.
#pragma once

#include <QStringList>

#include <mutex>

#include "main/platform/installer/FileAccess.h"

class ListedFileAccess final : public FileAccess {
 public:
  explicit ListedFileAccess(QStringList unwritable = {});
  bool writable(const QString& path) const override;

  void lock(const QString& folder);
  // Every path asked about, in order.
  QStringList asked() const;

 private:
  mutable std::mutex mutex_;
  QStringList unwritable_;
  mutable QStringList asked_;
};
