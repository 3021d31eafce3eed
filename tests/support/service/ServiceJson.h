// Compact JSON objects for the service's answers, written member by member in order.
#pragma once

#include <cstdint>
#include <string>

#include "core/encoding/LicenseJson.h"

class JsonObject {
 public:
  JsonObject& text(const std::string& name, const std::string& value) {
    return raw(name, brindle::LicenseJsonQuote(value));
  }
  JsonObject& number(const std::string& name, std::int64_t value) { return raw(name, std::to_string(value)); }
  JsonObject& flag(const std::string& name, bool value) { return raw(name, value ? "true" : "false"); }
  // A member whose value is already JSON text (an object or an array).
  JsonObject& raw(const std::string& name, const std::string& json) {
    members_ += (members_.empty() ? "" : ",") + brindle::LicenseJsonQuote(name) + ":" + json;
    return *this;
  }
  std::string str() const { return "{" + members_ + "}"; }

 private:
  std::string members_;
};
