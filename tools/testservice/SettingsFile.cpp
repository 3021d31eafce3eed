/*
 * Makes a settings file from a template by parsing it into a tree, replacing four members with the
 * running service's values and turning the tree back into text. The template's other members go
 * through the same tree, so their values carry over but their layout does not. The text reaches
 * its place through WriteFileWhole, which also serves callers with text of their own.
 */
#include "tools/testservice/SettingsFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/encoding/LicenseJson.h"
#include "support/service/TestService.h"

namespace {

std::string JsonText(const brindle::LicenseJson& value) {
  switch (value.kind) {
    case brindle::LicenseJson::kBoolean: return value.boolean ? "true" : "false";
    case brindle::LicenseJson::kNumber: {
      // Whole numbers print without point or exponent. The bound lies under 2^53 (about 9.007e15),
      // where a double still holds each integer exactly and the cast cannot overflow.
      if (std::floor(value.number) == value.number && std::fabs(value.number) < 9e15) {
        return std::to_string(static_cast<long long>(value.number));
      }
      char text[40];
      // 17 significant digits read back as the same double: 0.1 becomes 0.10000000000000001.
      std::snprintf(text, sizeof text, "%.17g", value.number);
      return text;
    }
    case brindle::LicenseJson::kString: return brindle::LicenseJsonQuote(value.text);
    case brindle::LicenseJson::kArray: {
      std::string text;
      // Empty `text` marks the first item, which works because no value's JSON text is empty.
      for (const brindle::LicenseJson& item : value.array) text += (text.empty() ? "" : ",") + JsonText(item);
      return "[" + text + "]";
    }
    case brindle::LicenseJson::kObject: {
      std::string text;
      for (const auto& [name, member] : value.object) {
        text += (text.empty() ? "" : ",") + brindle::LicenseJsonQuote(name) + ":" + JsonText(member);
      }
      return "{" + text + "}";
    }
    default: return "null";
  }
}

brindle::LicenseJson Text(const std::string& text) {
  brindle::LicenseJson value;
  value.kind = brindle::LicenseJson::kString;
  value.text = text;
  return value;
}

}  // namespace

bool WriteServiceSettings(const std::string& templatePath, const std::string& path, const TestService& service,
                          std::string& error) {
  std::ifstream file(templatePath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  brindle::LicenseJson settings;
  // Reading through rdbuf() leaves the state of `file` alone, so it still tells here whether the
  // open failed.
  if (!file || !brindle::ParseLicenseJson(text.str(), settings) || settings.kind != brindle::LicenseJson::kObject) {
    error = templatePath + " cannot be read as a JSON object";
    return false;
  }
  brindle::LicenseJson key;
  key.kind = brindle::LicenseJson::kObject;
  key.object["id"] = Text(service.releaseKeyId());
  key.object["key"] = Text(service.releasePublicKey());
  brindle::LicenseJson keys;
  keys.kind = brindle::LicenseJson::kArray;
  keys.array.push_back(key);
  settings.object["server"] = Text(service.baseUrl());
  settings.object["downloadPrefix"] = Text(service.downloadPrefix());
  settings.object["caFile"] = Text(service.caFile());
  // Replaces the whole list: keys named by the template do not remain beside the service's.
  settings.object["releaseKeys"] = keys;

  std::string members;
  for (const auto& [name, member] : settings.object) {
    members += (members.empty() ? "  " : ",\n  ") + brindle::LicenseJsonQuote(name) + ": " + JsonText(member);
  }
  if (!WriteFileWhole(path, "{\n" + members + "\n}\n")) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WriteFileWhole(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out write errors before the rename, so on failure `path` keeps its former
    // content. The block then closes the stream before the file is moved.
    if (!out.flush()) return false;
  }
  return std::rename(partial.c_str(), path.c_str()) == 0;
}
