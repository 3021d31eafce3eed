// Texts inside the manager state: conversions between the facade's UTF-8 and Qt's strings, and the
// interface text lookup in Qt's form.
#pragma once

#include <QString>

#include <map>
#include <string>

#include "main/platform/language/L.h"

inline QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
inline std::string utf8(const QString& text) { return text.toStdString(); }

// The text for an English key in the current interface language, placeholders filled.
inline QString uiText(const std::string& key, const std::map<std::string, std::string>& values = {}) {
  return fromUtf8(L(key, values));
}
