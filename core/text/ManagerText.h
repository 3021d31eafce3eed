// Interface languages, text lookup by English wording, placeholders and plural rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brindle {

// Placeholder values: ("version", "2.1") fills "{version}". Earlier pairs win.
using TextValues = std::vector<std::pair<std::string, std::string>>;

// {key, one, few, many, other}: the key is the English "other" form; a form may be empty.
struct ManagerPluralEntry {
  const char* key;
  const char* one;
  const char* few;
  const char* many;
  const char* other;
};

// One language's constant table. keys and texts are parallel lists of text::kManagerTextCount
// entries; plurals end with an entry whose key is null.
struct ManagerTextTable {
  const char* code;
  const char* nativeName;
  std::array<const char*, 12> months;  // short month names, January first
  const char* const* keys;             // the shared English keys
  const char* const* texts;            // this language's texts, in key order
  const ManagerPluralEntry* plurals;
};

// An empty plural list.
inline constexpr ManagerPluralEntry kNoPluralEntries[] = {{nullptr, nullptr, nullptr, nullptr, nullptr}};

// "en", "de", "es", "fr", "it", "id", "nl", "pl", "pt", "vi", "tr", "uk", "ja", "ko", "zh-hans", "zh-hant".
const std::vector<std::string>& ManagerLanguages();
// The 16 tables in the order of ManagerLanguages().
const std::vector<const ManagerTextTable*>& ManagerTextTables();

// Maps one preferred-language identifier ("en-US", "zh_Hant_TW", "de_DE.UTF-8") to a code, or "".
// A codeset after "." and a modifier after "@" are ignored; "C" and "POSIX" give "".
std::string ManagerLanguageOf(const std::string& identifier);
// The first identifier that maps to a code; "en" when none does.
std::string ManagerLanguageFor(const std::vector<std::string>& identifiers);

// Stores the code as the current language when a table has exactly it, otherwise "en".
// The current language is one atomic index: safe to read from any thread.
void SetManagerLanguage(const std::string& code);
// The current code, a reference into the constant list of ManagerLanguages().
const std::string& ManagerLanguage();

std::string Tr(const std::string& key, const TextValues& values = {});
std::string TrCount(const std::string& key, std::int64_t n, const TextValues& values = {});
// "one", "few", "many" or "other".
std::string ManagerPluralCategory(const std::string& language, std::int64_t n);

std::string ManagerLanguageName(const std::string& code);
// "pt-BR", "zh-Hans", "zh-Hant", else the code itself when it has a table, else "".
std::string ManagerLanguageTag(const std::string& code);
// 1 = January; "" outside 1..12.
std::string ManagerMonthName(std::int32_t month);

}  // namespace brindle
