// An interface text looked up by its English wording, in Qt's form.
#pragma once

#include <QString>
#include <map>
#include <string>

#include "main/platform/language/L.h"

inline QString lookedUp(const QString& key, const std::map<std::string, std::string>& values = {}) {
  return QString::fromStdString(L(key.toStdString(), values));
}
