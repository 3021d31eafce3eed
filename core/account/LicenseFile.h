// The computer identifier and the stored sign-in file "license.json".
#pragma once

#include <string>
#include <vector>

#include "core/account/LicenseAnswer.h"
#include "core/release/ReleaseFreshness.h"

namespace brindle {

// The stored sign-in record. Members of the file this program does not know are dropped on the
// next write.
struct LicenseFile {
  std::string key;            // the sign-in credential; not empty means signed in
  std::string key_protected;  // kept as read; written in place of key when present
  std::string machine_fallback_id;
  std::vector<LicenseReleaseSeen> releases_seen;
  std::string account_id;
  std::string account_email;
  bool account_private_relay = false;
  bool account_none = false;  // the service said there is no account identity to show
};

// 64 lower-case hex characters: SHA-256 of "tarnwick-machine-v1:" and the source id.
std::string LicenseMachineId(const std::string& sourceId);
// True for exactly 64 characters of "0"-"9" and "a"-"f".
bool LicenseMachineIdLooksRight(const std::string& text);

// The file's text, line by line in a fixed order.
std::string WriteLicenseFile(const LicenseFile& record);
// False (with an empty record) for text that is not a JSON object or carries a foreign
// "format"; a missing or empty "format" is accepted. Members of the wrong kind read as empty.
bool ReadLicenseFile(const std::string& text, LicenseFile& out);

// The account e-mail to show.
std::string LicenseAccountEmail(const LicenseFile& record);
void ForgetLicenseAccount(LicenseFile& record);
// Takes the account identity from an answer that carries an "account" member; otherwise the
// record is left as it is.
void StoreLicenseAccount(LicenseFile& record, const LicenseAnswer& answer);

}  // namespace brindle
