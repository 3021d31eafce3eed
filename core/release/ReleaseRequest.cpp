/*
 * Builds the JSON body for the release service and sorts its reply into a ReleaseAnswer, whose
 * flags tell a release, no release and no connection apart. ReinstallGateFor then combines that
 * answer with the installed version and the matching file.
 */
#include "core/release/ReleaseRequest.h"

#include "core/account/LicenseField.h"
#include "core/encoding/LicenseJson.h"

namespace brindle {

namespace {

// Read 404 errors that only say there is nothing to offer.
bool MeansNoRelease(const std::string& error) { return error.empty() || error == "not_found" || error == "no_release"; }

// Sets none of the flags, which is how callers recognise a failure. The fallback keeps message
// non-empty: an unreadable body with status 502 ends in "(502).".
void MarkFailed(ReleaseAnswer& answer, bool read, const LicenseJson& body) {
  if (read) {
    answer.error = body.Text("error");
    answer.message = body.Text("message");
  }
  if (answer.message.empty()) {
    answer.message = "The update server could not be asked (" + std::to_string(answer.status) + ").";
  }
}

}  // namespace

std::string ReleaseRequestBody(const std::string& key, const std::string& machineId, const std::string& platform,
                               const std::string& appVersion, const std::string& channel) {
  return LicenseJsonObject({{"key", key},
                            {"machine_id", machineId},
                            {"platform", platform},
                            {"app_version", appVersion},
                            {"channel", channel}});
}

ReleaseAnswer ReadReleaseAnswer(std::int32_t status, const std::string& body) {
  ReleaseAnswer answer;
  answer.status = status;
  if (status == 0) {
    answer.offline = true;
    return answer;
  }
  LicenseJson json;
  const bool read = ParseLicenseJson(body, json) && json.kind == LicenseJson::kObject;
  // Drops whatever a failed parse or a non-object body left, so the lookups below start from a
  // fresh value.
  if (!read) json = LicenseJson{};

  // A 404 may still be a refusal: "no_release" sets noRelease, but a code such as "invalid_key" is
  // kept as a failure.
  if (status == 404) {
    if (MeansNoRelease(json.Text("error"))) {
      answer.noRelease = true;
    } else {
      MarkFailed(answer, read, json);
    }
    return answer;
  }
  if (status >= 200 && status <= 299) {
    answer.text = json.Text("release");
    answer.hasRelease = !answer.text.empty();
    // A success without release text counts as no release.
    answer.noRelease = !answer.hasRelease;
    return answer;
  }
  MarkFailed(answer, read, json);
  return answer;
}

ReinstallGate ReinstallGateFor(const std::string& installed, const ReleaseAnswer& answer, const ReleaseFile* file) {
  if (installed.empty()) return kReinstallNothingInstalled;
  if (answer.status == 0) return kReinstallNoInternet;
  if (answer.noRelease || file == nullptr) return kReinstallNoRelease;
  // A failed request, such as status 500, has hasRelease false and lands on kReinstallNoRelease.
  return answer.hasRelease ? kReinstallOpen : kReinstallNoRelease;
}

}  // namespace brindle
