// Switching this computer from one account to another: the decision, the open switch's record
// ("switch.json"), how a switch ended and the lines shown for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/account/LicenseAnswer.h"
#include "core/account/LicenseFile.h"
#include "core/account/SignOutAnswer.h"

namespace brindle {

struct ManagerSwitchRecord {
  std::string switch_id;  // emptied once the program releases the previous account itself
  std::string from;       // e-mail of the previous account
  std::string to;         // e-mail of the new account
};

// Crosses the facade as an integer; the numbers are fixed.
enum class SwitchEnd : std::int32_t {
  kDone = 0,             // switched, the previous account's place is freed
  kOldStillCounted = 1,  // switched, the previous account may still count this computer
  kFailed = 2,           // the previous sign-in stays
  kNotFound = 3,         // the service does not know the switch
  kUnconfirmed = 4,      // no confirmation yet; the switch stays open
};

// 0 not a switch (the answer is for the stored account), 1 a switch with a switch id to
// confirm, 2 a switch without one.
std::int32_t DecideSwitchSignIn(const LicenseFile& stored, const LicenseAnswer& answer);

// One compact JSON object: "switch_id", "from", "to".
std::string WriteManagerSwitchRecord(const ManagerSwitchRecord& record);
// False (and an empty record) unless the text is an object with a "switch_id" member.
bool ReadManagerSwitchRecord(const std::string& text, ManagerSwitchRecord& out);

// The end told by the answer to "/v1/switch/confirm".
SwitchEnd ClassifySwitchConfirm(const LicenseAnswer& answer);
// The end told by the program's own release of the previous account.
SwitchEnd SwitchEndOfRelease(ReleaseOutcome outcome);
// True when the switch stays open and may be tried again.
bool SwitchEndRetries(SwitchEnd end);

// The translated line for the end; may be empty. reason is shown unchanged for kFailed.
std::string ManagerSwitchEndLine(SwitchEnd end, const std::string& from, const std::string& to,
                                 const std::string& reason);
// The reason shown when the new sign-in could not be saved.
std::string ManagerSwitchSaveFailedReason();
// The connect address marked as a switch.
std::string ManagerSwitchConnectUrl(const std::string& connectUrl);

}  // namespace brindle
