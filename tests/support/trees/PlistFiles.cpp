/*
 * Turns a list of keys and values into a property list through libplist and stores it. The tree is
 * built first, then serialised as binary or XML, and the resulting bytes go to the file in one
 * call.
 */
#include "support/trees/PlistFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <plist/plist.h>

#include <memory>

#include "core/encoding/PrivateFiles.h"

namespace trees {

bool WritePlist(const QString& path, const PlistEntries& entries, PlistForm form) {
  // The root owns the nodes set into it, so freeing the root at the end of the scope frees the
  // whole tree.
  std::unique_ptr<void, decltype(&plist_free)> root(plist_new_dict(), &plist_free);
  for (const auto& [key, value] : entries) {
    plist_t node = nullptr;
    if (value.typeId() == QMetaType::Bool) {
      node = plist_new_bool(value.toBool() ? 1 : 0);
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
      node = plist_new_uint(value.toULongLong());
    } else {
      node = plist_new_string(value.toString().toUtf8().constData());
    }
    plist_dict_set_item(static_cast<plist_t>(root.get()), key.toUtf8().constData(), node);
  }
  char* bytes = nullptr;
  uint32_t length = 0;
  if (form == PlistForm::binary) {
    plist_to_bin(static_cast<plist_t>(root.get()), &bytes, &length);
  } else {
    plist_to_xml(static_cast<plist_t>(root.get()), &bytes, &length);
  }
  if (bytes == nullptr) return false;
  QByteArray contents(bytes, static_cast<qsizetype>(length));
  if (form == PlistForm::binary) {
    plist_to_bin_free(bytes);
  } else {
    plist_to_xml_free(bytes);
  }
  // The mark goes in front of the finished XML, as libplist is asked for the same XML in both text
  // forms.
  if (form == PlistForm::xmlWithByteOrderMark) contents.prepend("\xEF\xBB\xBF");

  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  return brindle::WriteReadableFileAtomically(QFile::encodeName(path).toStdString(), contents.toStdString());
}

}  // namespace trees
