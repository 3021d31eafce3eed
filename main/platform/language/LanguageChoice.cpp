/*
 * Turns system locale names into language tags and keeps the user's own choice in the defaults.
 * The system side runs from LANGUAGE or the locale through tagOf and tagsOf to the core, which
 * picks a code. The stored side keeps a tag, not a code, so save and chosen convert in opposite
 * directions through the core.
 */
#include "main/platform/language/LanguageChoice.h"

#include <QLocale>
#include <algorithm>

#include "facade/TWManagerCore.h"

namespace {

// "fr_CA.UTF-8@euro" → "fr-CA"; empty for "", "C" and "POSIX".
std::string tagOf(QString entry) {
  entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
  entry.replace(QLatin1Char('_'), QLatin1Char('-'));
  if (entry == QLatin1String("C") || entry == QLatin1String("POSIX")) return {};
  return entry.toStdString();
}

std::vector<std::string> tagsOf(const QStringList& entries) {
  std::vector<std::string> tags;
  for (const QString& entry : entries) {
    const std::string tag = tagOf(entry);
    // The first occurrence keeps its place, so the order of preference survives: "de:fr:de" gives
    // de, fr.
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  }
  return tags;
}

}  // namespace

std::vector<std::string> LanguageChoice::preferredFrom(const QString& languageVariable,
                                                       const QStringList& uiLanguages) {
  const std::vector<std::string> fromVariable = tagsOf(languageVariable.split(QLatin1Char(':')));
  // A LANGUAGE of only "C" yields no tags and so falls back to the locale.
  return fromVariable.empty() ? tagsOf(uiLanguages) : fromVariable;
}

std::vector<std::string> LanguageChoice::macLanguages() {
  return preferredFrom(qEnvironmentVariable("LANGUAGE"), QLocale::system().uiLanguages());
}

std::string LanguageChoice::macLanguage() { return TWManagerCore::languageFor(macLanguages()); }

std::optional<std::string> LanguageChoice::chosen(const UserDefaults& defaults) {
  const std::optional<QStringList> stored = defaults.stringList(QString::fromLatin1(kKey));
  if (!stored || stored->isEmpty()) return std::nullopt;
  const std::string code = TWManagerCore::languageFor({stored->front().toStdString()});
  const std::vector<std::string> codes = TWManagerCore::languageCodes();
  // A code counts only if the core lists it and has a name for it; otherwise the result is the
  // same as no choice.
  if (std::find(codes.begin(), codes.end(), code) == codes.end()) return std::nullopt;
  if (TWManagerCore::languageName(code).empty()) return std::nullopt;
  return code;
}

bool LanguageChoice::save(UserDefaults& defaults, const std::optional<std::string>& code) {
  if (!code) return defaults.remove(QString::fromLatin1(kKey));
  const std::string tag = TWManagerCore::languageTag(*code);
  if (tag.empty()) return false;
  return defaults.setStringList(QString::fromLatin1(kKey), {QString::fromStdString(tag)});
}
