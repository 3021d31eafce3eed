// The lines shown to the user for an account answer and for a release answer.
#pragma once

#include <string>

#include "core/account/LicenseAnswer.h"
#include "core/release/ReleaseRequest.h"

namespace brindle {

// Translated; the answer's own message is never shown.
std::string ManagerAnswerLine(const LicenseAnswer& answer);
// Translated; meant for answers that carry no release.
std::string ManagerReleaseLine(const ReleaseAnswer& answer);

}  // namespace brindle
