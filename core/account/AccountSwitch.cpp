#include "core/account/AccountSwitch.h"

#include "core/account/LicenseField.h"
#include "core/encoding/LicenseJson.h"
#include "core/screens/ManagerFailure.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

// The two parts with one space between them when both are there.
std::string Joined(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + " " + second;
}

std::string SwitchedToLine(const std::string& to) {
  if (to.empty()) return "";
  return Tr("Switched to {to}.", {{"to", to}});
}

}  // namespace

std::int32_t DecideSwitchSignIn(const LicenseFile& stored, const LicenseAnswer& answer) {
  if (!stored.key.empty() && stored.key == answer.key) return 0;
  if (!stored.account_id.empty() && stored.account_id == answer.accountId) return 0;
  return answer.switchId.empty() ? 2 : 1;
}

std::string WriteManagerSwitchRecord(const ManagerSwitchRecord& record) {
  return LicenseJsonObject({{"switch_id", record.switch_id}, {"from", record.from}, {"to", record.to}});
}

bool ReadManagerSwitchRecord(const std::string& text, ManagerSwitchRecord& out) {
  out = ManagerSwitchRecord{};
  LicenseJson json;
  if (!ParseLicenseJson(text, json) || !json.Has("switch_id")) return false;
  out.switch_id = json.Text("switch_id");
  out.from = json.Text("from");
  out.to = json.Text("to");
  return true;
}

SwitchEnd ClassifySwitchConfirm(const LicenseAnswer& answer) {
  const std::int32_t status = answer.httpStatus;
  // Nothing definite came back: the switch stays open to be confirmed later.
  if (status <= 0 || status == 429 || status >= 500) return SwitchEnd::kUnconfirmed;
  if (answer.error == "bad_answer") return SwitchEnd::kUnconfirmed;
  if (answer.error.empty()) return status >= 200 && status <= 299 ? SwitchEnd::kDone : SwitchEnd::kUnconfirmed;
  if (answer.error == "switch_not_found") return SwitchEnd::kNotFound;
  return SwitchEnd::kFailed;
}

SwitchEnd SwitchEndOfRelease(ReleaseOutcome outcome) {
  if (outcome == kReleaseFreed) return SwitchEnd::kDone;
  if (outcome == kReleaseRefused) return SwitchEnd::kOldStillCounted;
  return SwitchEnd::kUnconfirmed;
}

bool SwitchEndRetries(SwitchEnd end) { return end == SwitchEnd::kUnconfirmed; }

std::string ManagerSwitchEndLine(SwitchEnd end, const std::string& from, const std::string& to,
                                 const std::string& reason) {
  switch (end) {
    case SwitchEnd::kDone:
      if (to.empty() || from.empty()) return SwitchedToLine(to);
      return Tr("Switched to {to}. {from}'s place on this computer is freed.", {{"to", to}, {"from", from}});
    case SwitchEnd::kOldStillCounted:
      return Joined(SwitchedToLine(to),
                    from.empty() ? ""
                                 : Tr("{email}'s account may still count this computer - free it on the website.",
                                      {{"email", from}}));
    case SwitchEnd::kFailed:
      return Joined(from.empty() ? "" : Tr("Still signed in as {email}.", {{"email", from}}), reason);
    case SwitchEnd::kUnconfirmed: return Tr("Finishing the switch...");
    case SwitchEnd::kNotFound: return "";
  }
  return "";  // a number from outside that names no end
}

std::string ManagerSwitchSaveFailedReason() {
  return Tr("Could not save the new sign-in ({code}).", {{"code", ManagerErrorCode(kFailureSwitchSave)}});
}

std::string ManagerSwitchConnectUrl(const std::string& connectUrl) { return connectUrl + "&switch=1"; }

}  // namespace brindle
