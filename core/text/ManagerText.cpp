/*
 * Translates the manager's texts and maps system language identifiers to the languages it has. One
 * atomic index selects the current language in two parallel lists, the codes and the text tables,
 * so both must keep the same order and length. Tr and TrCount find the entry for an English key in
 * the current table and then fill in the {name} placeholders. A key without an entry is itself the
 * text, so a missing translation shows in English.
 */
#include "core/text/ManagerText.h"

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/text/ManagerTextData.h"

namespace brindle {
namespace {

// The current language as an index into ManagerLanguages(). Lookups run on background tasks
// while the user may switch languages on the main thread; one atomic index keeps that race-free.
// Zero ("en") holds from program load.
std::atomic<std::size_t> gLanguage{0};

// Building a string_view from a null pointer is undefined, so a null table entry becomes an empty
// view.
std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// Returns the number of codes when the code is unknown; callers test for that. Only exact, already
// normalized codes match.
std::size_t IndexOf(std::string_view code) {
  const auto& codes = ManagerLanguages();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == code) return i;
  }
  return codes.size();
}

const ManagerTextTable* TableOf(std::string_view code) {
  const std::size_t index = IndexOf(code);
  const auto& tables = ManagerTextTables();
  return index < tables.size() ? tables[index] : nullptr;
}

// No range check is needed: the index starts at 0, and SetManagerLanguage stores only indexes it
// has checked.
const ManagerTextTable& CurrentTable() { return *ManagerTextTables()[gLanguage.load()]; }

bool NameSeenBefore(const TextValues& values, std::size_t index) {
  for (std::size_t i = 0; i < index; ++i) {
    if (values[i].first == values[index].first) return true;
  }
  return false;
}

std::string Fill(std::string text, const TextValues& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The first pair of a name wins; a later one must not rescan the value already put in.
    if (NameSeenBefore(values, i)) continue;
    const std::string pattern = "{" + values[i].first + "}";
    const std::string& value = values[i].second;
    std::size_t at = text.find(pattern);
    while (at != std::string::npos) {
      text.replace(at, pattern.size(), value);
      // The search goes on behind the inserted value. With "{name}" as the value for name,
      // searching from the same place would find it again forever.
      at = text.find(pattern, at + value.size());
    }
  }
  return text;
}

// The result may point into key, so key must outlive it; Tr copies it into a string at once. A
// null text falls back to the key, but an empty one is returned as empty.
std::string_view Lookup(const ManagerTextTable& table, std::string_view key) {
  for (std::size_t i = 0; i < text::kManagerTextCount; ++i) {
    if (View(table.keys[i]) == key) return table.texts[i] ? View(table.texts[i]) : key;
  }
  return key;
}

// The entry's form for the category; an empty form falls back to "other".
std::string_view PluralForm(const ManagerPluralEntry& entry, const std::string& category) {
  // Stays empty for the category "other", which thus takes the same fallback as a missing form.
  std::string_view form;
  if (category == "one") {
    form = View(entry.one);
  } else if (category == "few") {
    form = View(entry.few);
  } else if (category == "many") {
    form = View(entry.many);
  }
  return form.empty() ? View(entry.other) : form;
}

bool OneOf(std::string_view language, std::initializer_list<std::string_view> codes) {
  for (std::string_view code : codes) {
    if (language == code) return true;
  }
  return false;
}

// "de_DE.UTF-8" and "sr@latin" are the forms Linux gives; the codeset and the modifier say
// nothing about the language.
std::string WithoutCodesetOrModifier(std::string text) {
  const std::size_t cut = text.find_first_of(".@");
  if (cut != std::string::npos) text.erase(cut);
  return text;
}

std::string WithoutOuterBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

const std::vector<std::string>& ManagerLanguages() {
  // Built on the first call; the language guarantees that this is safe when several threads arrive
  // together.
  static const std::vector<std::string> codes = {"en", "de", "es", "fr", "it", "id", "nl", "pl",
                                                  "pt", "vi", "tr", "uk", "ja", "ko", "zh-hans", "zh-hant"};
  return codes;
}

const std::vector<const ManagerTextTable*>& ManagerTextTables() {
  // Each table must stand at the position its code has in ManagerLanguages(); a swapped pair would
  // show one language under the other's name.
  static const std::vector<const ManagerTextTable*> tables = {
      &text::kManagerTextEn, &text::kManagerTextDe, &text::kManagerTextEs,     &text::kManagerTextFr,
      &text::kManagerTextIt, &text::kManagerTextId, &text::kManagerTextNl,     &text::kManagerTextPl,
      &text::kManagerTextPt, &text::kManagerTextVi, &text::kManagerTextTr,     &text::kManagerTextUk,
      &text::kManagerTextJa, &text::kManagerTextKo, &text::kManagerTextZhHans, &text::kManagerTextZhHant,
  };
  return tables;
}

// "de_DE.UTF-8" becomes "de-de.utf-8", then "de-de", which is not listed, so its base "de" is
// returned. "sr@latin" ends as "sr" and gives an empty result, as no table exists for it.
std::string ManagerLanguageOf(const std::string& identifier) {
  std::string text = identifier;
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '_') c = '-';
  }
  text = WithoutOuterBlanks(WithoutCodesetOrModifier(text));
  if (text.empty()) return {};
  if (IndexOf(text) < ManagerLanguages().size()) return text;
  // Chinese is settled before the base is cut off, because a bare "zh" is not a listed code.
  // "zh_TW" gives "zh-hant"; "zh_CN" and plain "zh" give "zh-hans".
  if (text.starts_with("zh")) {
    const bool traditional = text.find("hant") != std::string::npos || text.find("-tw") != std::string::npos ||
                             text.find("-hk") != std::string::npos || text.find("-mo") != std::string::npos;
    return traditional ? "zh-hant" : "zh-hans";
  }
  const std::string base = text.substr(0, text.find('-'));
  return IndexOf(base) < ManagerLanguages().size() ? base : std::string();
}

// The order of the identifiers is the order of preference: {"sv-SE", "pl-PL"} gives "pl", since
// Swedish has no table.
std::string ManagerLanguageFor(const std::vector<std::string>& identifiers) {
  for (const std::string& identifier : identifiers) {
    std::string code = ManagerLanguageOf(identifier);
    if (!code.empty()) return code;
  }
  return "en";
}

// Expects a code as ManagerLanguageOf returns it; "de-DE" is not matched here and selects English.
void SetManagerLanguage(const std::string& code) {
  const std::size_t index = IndexOf(code);
  gLanguage.store(index < ManagerLanguages().size() ? index : 0);
}

const std::string& ManagerLanguage() { return ManagerLanguages()[gLanguage.load()]; }

std::string Tr(const std::string& key, const TextValues& values) {
  return Fill(std::string(Lookup(CurrentTable(), key)), values);
}

// n only picks the plural form. The number to be shown must be among the values, already written
// as text.
std::string TrCount(const std::string& key, std::int64_t n, const TextValues& values) {
  const ManagerTextTable& table = CurrentTable();
  const std::string category = ManagerPluralCategory(ManagerLanguage(), n);
  // The plural list ends at an entry with a null key, and a table may have no list at all.
  for (const ManagerPluralEntry* entry = table.plurals; entry && entry->key; ++entry) {
    if (View(entry->key) == key) return Fill(std::string(PluralForm(*entry, category)), values);
  }
  return Fill(key, values);
}

std::string ManagerPluralCategory(const std::string& language, std::int64_t n) {
  // Negating in unsigned arithmetic keeps INT64_MIN defined: it counts as 2^63.
  const std::uint64_t m = n < 0 ? ~static_cast<std::uint64_t>(n) + 1 : static_cast<std::uint64_t>(n);
  const std::uint64_t d = m % 10;
  const std::uint64_t h = m % 100;
  // Endings 2 to 4 count as few except in 12 to 14: 22 is few, but 12 is not.
  const bool fewEnding = d >= 2 && d <= 4 && (h < 12 || h > 14);
  // Ukrainian goes by the last digits, so 21 is "one" and 11 is "many". In Polish below only 1
  // itself is "one", and 21 is "many".
  if (language == "uk") {
    if (d == 1 && h != 11) return "one";
    return fewEnding ? "few" : "many";
  }
  if (language == "pl") {
    if (m == 1) return "one";
    return fewEnding ? "few" : "many";
  }
  // Zero counts as "one" in these two languages, unlike in the last line's rule.
  if (OneOf(language, {"fr", "pt"})) return m < 2 ? "one" : "other";
  if (OneOf(language, {"ja", "ko", "zh-hans", "zh-hant", "id", "vi"})) return "other";
  return m == 1 ? "one" : "other";
}

std::string ManagerLanguageName(const std::string& code) {
  const ManagerTextTable* table = TableOf(code);
  return table ? std::string(View(table->nativeName)) : std::string();
}

std::string ManagerLanguageTag(const std::string& code) {
  if (code == "pt") return "pt-BR";
  if (code == "zh-hans") return "zh-Hans";
  if (code == "zh-hant") return "zh-Hant";
  // The remaining codes are returned as they are, but only if they have a table; an unknown code
  // gives an empty tag.
  return TableOf(code) ? code : std::string();
}

// Months count from 1, so 1 reads months[0]; a number outside 1 to 12 gives an empty name.
std::string ManagerMonthName(std::int32_t month) {
  if (month < 1 || month > 12) return {};
  return std::string(View(CurrentTable().months[static_cast<std::size_t>(month - 1)]));
}

}  // namespace brindle
