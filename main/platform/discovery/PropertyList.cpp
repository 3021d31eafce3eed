#include "main/platform/discovery/PropertyList.h"

#include <QFile>

#include <plist/plist.h>

namespace {

// Far above any application's Info.plist; a larger file is not read.
constexpr qint64 kMaxPlistBytes = 8 * 1024 * 1024;

}  // namespace

std::optional<PropertyList> PropertyList::readDictionary(const QString& path) {
  QFile file(path);
  const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : -1;
  if (size < 0 || size > kMaxPlistBytes) return std::nullopt;
  // A read reserves room for all it may read: ask for the size found, and one byte more that
  // shows a file grown since, which is not read.
  QByteArray bytes = file.read(size + 1);
  if (bytes.size() > size) return std::nullopt;
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (bytes.isEmpty()) return std::nullopt;

  plist_t root = nullptr;
  plist_from_memory(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
  if (root == nullptr) return std::nullopt;
  std::shared_ptr<void> owned(root, [](void* node) { plist_free(static_cast<plist_t>(node)); });
  if (plist_get_node_type(root) != PLIST_DICT) return std::nullopt;
  return PropertyList(std::move(owned));
}

std::optional<QString> PropertyList::text(const char* key) const {
  plist_t item = plist_dict_get_item(static_cast<plist_t>(root_.get()), key);
  if (item == nullptr || plist_get_node_type(item) != PLIST_STRING) return std::nullopt;
  uint64_t length = 0;
  const char* value = plist_get_string_ptr(item, &length);
  if (value == nullptr) return QString();
  return QString::fromUtf8(value, static_cast<qsizetype>(length));
}
