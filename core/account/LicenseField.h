// The name-value pair writer shared by the stored files and every request body.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brindle {

// The quoted name, ":" and the quoted text. Nothing is put around the pair.
std::string Field(const std::string& name, const std::string& text);
// The quoted name, ":" and the integer in plain decimal.
std::string Field(const std::string& name, std::int64_t number);

// "{", the pairs written by Field joined by ",", "}"; an empty list gives "{}". No blanks.
std::string LicenseJsonObject(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace brindle
