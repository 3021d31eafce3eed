// The entries of the language menu (the profile's language row and the globe of the sign-in and
// code screens): "Same as the computer ({language})", a separator, then the 16 languages by their own
// names, the current choice checked. Built each time the menu opens.
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "main/design/menus/MenuEntry.h"

class ManagerState;

QList<MenuEntry> languageEntries(ManagerState& state);

// The language chosen in the application, read from the state's language line (the chosen
// language's own name); none while the application follows the system.
std::optional<QString> chosenLanguage(const ManagerState& state);
// The core's language for the system's preferred languages.
QString systemLanguage();
