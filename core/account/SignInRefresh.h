// The periodic refresh of the stored sign-in ("/v1/refresh"): when it is due, what its answer
// means, and how that answer changes the stored record.
#pragma once

#include <cstdint>
#include <string>

#include "core/account/LicenseAnswer.h"
#include "core/account/LicenseFile.h"

namespace brindle {

using RefreshAction = std::int32_t;
inline constexpr RefreshAction kRefreshKeep = 0;     // confirmed; store what the answer carries
inline constexpr RefreshAction kRefreshNothing = 1;  // the refresh failed; nothing changes
// The service no longer holds this computer and the caller holds an account-website session:
// sign out with no reason line.
inline constexpr RefreshAction kRefreshSignOutQuietly = 2;
inline constexpr RefreshAction kRefreshNotActivated = 3;  // the service no longer holds this computer
inline constexpr RefreshAction kRefreshInvalidKey = 4;    // the stored credential is no longer valid

RefreshAction DecideRefresh(const LicenseAnswer& answer, bool hasAccountSession);

// Changes the record in memory only; the caller writes it.
void ApplyRefresh(LicenseFile& record, const LicenseAnswer& answer, RefreshAction action);

// The line shown after a failed refresh (action 1); empty for every other action.
std::string ManagerRefreshFailureLine(const LicenseAnswer& answer, RefreshAction action);

// Seconds: never refreshed (last <= 0), the clock went back, or the gap has passed.
bool ManagerRefreshDue(std::int64_t last, std::int64_t now, std::int64_t gap);

}  // namespace brindle
