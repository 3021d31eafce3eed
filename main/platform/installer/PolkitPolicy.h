// The polkit policy of the administrator prompts, made from the build's settings: one action for
// each AdminAction, run through the starter PkexecElevator names for it, asking the question of
// AdminPrompts.h in English. The build writes it (polkit-policy-text), and the install step puts
// it into /usr/share/polkit-1/actions/ beside the starters.
#pragma once

#include <string>

#include "main/platform/installer/Elevator.h"

namespace polkitpolicy {

// The action's identifier: the bundle identifier, a dot and the action's name.
std::string ActionId(AdminAction action);
// The whole policy file.
std::string PolicyText();

}  // namespace polkitpolicy
