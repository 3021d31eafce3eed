// The interface language: the system's preferred languages, and the language the user chose
// in the application, kept as the one-element list "AppleLanguages" in the application's own
// user defaults so that the next start hands it to the core first. Stateless; main thread.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "main/platform/seams/UserDefaults.h"

class LanguageChoice {
 public:
  LanguageChoice() = delete;

  static constexpr char kKey[] = "AppleLanguages";

  // The system's preferred languages, best first: the GNU LANGUAGE list when it is set,
  // otherwise the locale's interface languages. Never reads the application's defaults.
  static std::vector<std::string> macLanguages();
  // The core's code for the first of the system's preferred languages it has ("en" for none).
  static std::string macLanguage();
  // The code of the language chosen in the application; none when it follows the system.
  static std::optional<std::string> chosen(const UserDefaults& defaults);
  // Stores the choice as a list of the code's one language tag, or removes it for none; whether
  // that is stored. An unknown code changes nothing and gives false.
  static bool save(UserDefaults& defaults, const std::optional<std::string>& code);

  // The preferred languages from the value of LANGUAGE ("fr_CA.UTF-8:de@euro:en") and the
  // locale's interface languages: the first when it names any language, else the second.
  // Tags take "-" for "_"; encodings, modifiers, empty entries and repeats are dropped.
  static std::vector<std::string> preferredFrom(const QString& languageVariable, const QStringList& uiLanguages);
};
