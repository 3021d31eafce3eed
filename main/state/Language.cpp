// The interface language: the language menu's first line and the change of the language of the
// running application.
#include "main/platform/language/LanguageChoice.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

// The stored choice is read and written through the defaults seam, with the computer's own
// language as the answer when there are no defaults or no choice. A change saves and activates the
// language first, then announces it and renews what the screens show.
QString ManagerState::languageLine() const {
  if (setup_.defaults) {
    if (const std::optional<std::string> chosen = LanguageChoice::chosen(*setup_.defaults)) {
      return fromUtf8(TWManagerCore::languageName(*chosen));
    }
  }
  const std::string system = TWManagerCore::languageName(LanguageChoice::macLanguage());
  return uiText("Same as the computer ({language})", {{"language", system}});
}

void ManagerState::changeLanguage(const std::optional<QString>& code) {
  const std::optional<std::string> chosen = code ? std::optional<std::string>(utf8(*code)) : std::nullopt;
  if (setup_.defaults) LanguageChoice::save(*setup_.defaults, chosen);
  // An explicit choice goes in as a list of one, so no other language competes with it.
  const std::vector<std::string> preferred =
      chosen ? std::vector<std::string>{TWManagerCore::languageTag(*chosen)} : LanguageChoice::macLanguages();
  TWManagerCore::setLanguageFromPreferred(preferred);
  // The core already has the new language when this emits changed(), so views that refresh on it
  // read the new texts.
  setLanguageTick(languageTick_ + 1);
  // This line is stored as finished text and would stay in the old language, so it is emptied.
  setUpdateLine(QString());
  setRowNotes({});
  reloadLicence();
  fetchRelease();
  callBack(onLanguageChange_);
}
