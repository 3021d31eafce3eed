/*
 * Answers whether a path is writable through access(2); any error, a missing path included, counts
 * as not writable.
 */
#include "main/platform/installer/FileAccess.h"

#include <unistd.h>

namespace {

class SystemFileAccess final : public FileAccess {
 public:
  bool writable(const QString& path) const override { return ::access(path.toStdString().c_str(), W_OK) == 0; }
};

}  // namespace

std::shared_ptr<FileAccess> FileAccess::system() { return std::make_shared<SystemFileAccess>(); }
