#include "core/account/LicenseFile.h"

#include "core/account/LicenseField.h"
#include "core/encoding/Hex.h"
#include "core/encoding/LicenseJson.h"
#include "core/encoding/Sha256.h"

namespace brindle {

namespace {

constexpr const char* kLicenseFormat = "tarnwick.license.v1";

std::string TrueFlag(const std::string& name) { return LicenseJsonQuote(name) + ":true"; }

std::string ReleasesSeenLine(const std::vector<LicenseReleaseSeen>& list) {
  std::string line = LicenseJsonQuote("releases_seen") + ":[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    const LicenseReleaseSeen& seen = list[i];
    if (i > 0) line += ",";
    line += "{" + Field("channel", seen.channel) + "," + Field("platform", seen.platform) + "," +
            Field("version", seen.version) + "," + Field("iat", seen.iat) + "}";
  }
  return line + "]";
}

std::vector<LicenseReleaseSeen> ReadReleasesSeen(const LicenseJson& list) {
  std::vector<LicenseReleaseSeen> out;
  if (list.kind != LicenseJson::kArray) return out;
  for (const LicenseJson& item : list.array) {
    if (item.kind != LicenseJson::kObject) continue;
    LicenseReleaseSeen seen;
    seen.channel = item.Text("channel");
    seen.platform = item.Text("platform");
    seen.version = item.Text("version");
    seen.iat = item.Integer("iat", 0);
    if (seen.channel.empty() || seen.version.empty()) continue;
    out.push_back(seen);
  }
  return out;
}

}  // namespace

std::string LicenseMachineId(const std::string& sourceId) {
  const Sha256Digest digest = Sha256("tarnwick-machine-v1:" + sourceId);
  return HexLower(digest.data(), digest.size());
}

bool LicenseMachineIdLooksRight(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string WriteLicenseFile(const LicenseFile& record) {
  std::vector<std::string> lines;
  lines.push_back(Field("format", kLicenseFormat));
  // The protected form stands in for the credential; the plain key is then not written.
  if (!record.key_protected.empty()) {
    lines.push_back(Field("key_protected", record.key_protected));
  } else if (!record.key.empty()) {
    lines.push_back(Field("key", record.key));
  }
  if (!record.machine_fallback_id.empty()) lines.push_back(Field("machine_fallback_id", record.machine_fallback_id));
  if (!record.account_email.empty() || !record.account_id.empty()) {
    lines.push_back(Field("account_id", record.account_id));
    lines.push_back(Field("account_email", record.account_email));
    if (record.account_private_relay) lines.push_back(TrueFlag("account_private_relay"));
  } else if (record.account_none) {
    lines.push_back(TrueFlag("account_none"));
  }
  if (!record.releases_seen.empty()) lines.push_back(ReleasesSeenLine(record.releases_seen));

  std::string text = "{\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += ",\n";
    text += "  " + lines[i];
  }
  return text + "\n}\n";
}

bool ReadLicenseFile(const std::string& text, LicenseFile& out) {
  out = LicenseFile{};
  LicenseJson json;
  if (!ParseLicenseJson(text, json) || json.kind != LicenseJson::kObject) return false;
  // Older files carry no format; only a tag of another format is refused.
  const std::string format = json.Text("format");
  if (!format.empty() && format != kLicenseFormat) return false;

  out.key = json.Text("key");
  out.key_protected = json.Text("key_protected");
  out.machine_fallback_id = json.Text("machine_fallback_id");
  out.account_id = json.Text("account_id");
  out.account_email = json.Text("account_email");
  out.account_private_relay = json["account_private_relay"].IsTrue();
  out.account_none = json["account_none"].IsTrue();
  out.releases_seen = ReadReleasesSeen(json["releases_seen"]);
  return true;
}

std::string LicenseAccountEmail(const LicenseFile& record) { return record.account_email; }

void ForgetLicenseAccount(LicenseFile& record) {
  record.account_id.clear();
  record.account_email.clear();
  record.account_private_relay = false;
  record.account_none = false;
}

void StoreLicenseAccount(LicenseFile& record, const LicenseAnswer& answer) {
  if (!answer.accountSaid) return;
  ForgetLicenseAccount(record);
  if (answer.accountEmail.empty() && answer.accountId.empty()) {
    record.account_none = true;
    return;
  }
  record.account_id = answer.accountId;
  record.account_email = answer.accountEmail;
  record.account_private_relay = answer.accountPrivateRelay;
}

}  // namespace brindle
