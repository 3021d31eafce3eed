// The question of each administrator prompt. The manager passes it to the prompt where it asks
// itself; the build writes it, in English, into the polkit policy (PolkitPolicy.h), where the
// system asks it. Both come from here, so they say the same.
#pragma once

#include <QString>

#include <string>

#include "main/platform/installer/Elevator.h"

namespace adminprompts {

// The question's key in the text tables (its English text); "{folder}" in it stands for the
// folder of the manager's place.
const char* Key(AdminAction action);
// The question in the user's language.
QString Question(AdminAction action);
// The question in English, as the policy carries it.
std::string English(AdminAction action);

}  // namespace adminprompts
