/*
 * Passes key and values unchanged to the core's text lookup.
 */
#include "main/platform/language/L.h"

#include "facade/TWManagerCore.h"

std::string L(const std::string& key, const std::map<std::string, std::string>& values) {
  return TWManagerCore::text(key, values);
}
