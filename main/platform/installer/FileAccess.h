// Whether this user may write at a path: the one question that decides between working with the
// user's own rights and asking for administrator rights.
#pragma once

#include <QString>

#include <memory>

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // Whether the current user may write at the path, which exists.
  virtual bool writable(const QString& path) const = 0;

  // The system's answer: access(2) with W_OK, as this process's real user.
  static std::shared_ptr<FileAccess> system();
};
