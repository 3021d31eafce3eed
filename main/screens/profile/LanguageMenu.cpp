/*
 * Builds the language menu from the core's language codes and marks the current choice, which it
 * works out by comparing names.
 */
#include "main/screens/profile/LanguageMenu.h"

#include "facade/TWManagerCore.h"
#include "main/platform/language/L.h"
#include "main/platform/language/LanguageChoice.h"
#include "main/screens/kit/Make.h"
#include "main/state/ManagerState.h"

// The state gives the language as a display name, so the code is found by matching it. No match
// means no language was chosen, and the first menu entry gets the mark.
std::optional<QString> chosenLanguage(const ManagerState& state) {
  const QString line = state.languageLine();
  for (const std::string& code : TWManagerCore::languageCodes())
    if (qs(TWManagerCore::languageName(code)) == line) return qs(code);
  return std::nullopt;
}

QString systemLanguage() { return qs(LanguageChoice::macLanguage()); }

QList<MenuEntry> languageEntries(ManagerState& state) {
  const std::optional<QString> chosen = chosenLanguage(state);
  const std::string mac = TWManagerCore::languageName(systemLanguage().toStdString());
  QList<MenuEntry> entries;
  entries.append(MenuEntry::item(
      qs(L("Same as the computer ({language})", {{"language", mac}})), [&state] { state.changeLanguage(std::nullopt); },
      true, !chosen.has_value()));
  entries.append(MenuEntry::separator());
  for (const std::string& code : TWManagerCore::languageCodes()) {
    const QString own = qs(code);
    // The action runs later, so it holds its own copy of the code; the state is held by reference
    // and must outlive the entries. An empty choice equals no code.
    entries.append(MenuEntry::item(
        qs(TWManagerCore::languageName(code)), [&state, own] { state.changeLanguage(own); }, true, chosen == own));
  }
  return entries;
}
