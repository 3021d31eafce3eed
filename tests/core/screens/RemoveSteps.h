// The steps of removing everything, as the flow hands them out, for the tests of the flow and its view.
#pragma once

#include <string>

#include "core/screens/RemoveAllFlow.h"

namespace removesteps {

inline const brindle::RemoveStep kSignOut = {brindle::kRemoveSignOut, ""};
inline const brindle::RemoveStep kSettings = {brindle::kRemoveSettings, ""};
inline const brindle::RemoveStep kManager = {brindle::kRemoveManager, ""};

inline brindle::RemoveStep Plugin(const std::string& name) { return {brindle::kRemovePlugin, name}; }

}  // namespace removesteps
