/*
 * Records each question, then answers no for listed folders and leaves other paths to the system.
 */
#include "main/platform/installer/testing/ListedFileAccess.h"

ListedFileAccess::ListedFileAccess(QStringList unwritable) : unwritable_(std::move(unwritable)) {}

bool ListedFileAccess::writable(const QString& path) const {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    asked_.append(path);
    for (const QString& folder : unwritable_) {
      // The added slash limits the match to whole folder names: with "/opt/app" listed,
      // "/opt/app/bin" is refused but "/opt/apple" is not.
      if (path == folder || path.startsWith(folder + "/")) return false;
    }
  }
  return FileAccess::system()->writable(path);
}

void ListedFileAccess::lock(const QString& folder) {
  const std::lock_guard<std::mutex> lock(mutex_);
  unwritable_.append(folder);
}

QStringList ListedFileAccess::asked() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return asked_;
}
