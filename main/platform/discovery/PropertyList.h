// Info.plist files, XML or binary, read with libplist.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class PropertyList {
 public:
  // The dictionary in the file; absent when the file cannot be read, is not a property list or
  // its top is not a dictionary. A leading UTF-8 byte-order mark is skipped.
  static std::optional<PropertyList> readDictionary(const QString& path);

  // The value under the key when it is a text; absent for any other kind of value.
  std::optional<QString> text(const char* key) const;

 private:
  explicit PropertyList(std::shared_ptr<void> root) : root_(std::move(root)) {}
  std::shared_ptr<void> root_;
};
