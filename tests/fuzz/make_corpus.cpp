// Writes the seed corpora of the fuzz targets: small inputs made by the program's own writers
// (and the fixed-key signer), so that the fuzzer starts from text the readers accept.
//   make_corpus <tests/fuzz/corpus>
// Seeds are named seed-1, seed-2, ... per target; running it again rewrites the same files.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/account/AccountSwitch.h"
#include "core/account/LicenseFile.h"
#include "core/encoding/Hex.h"
#include "core/install/InstallPlan.h"
#include "core/install/InstallPlanText.h"
#include "core/install/InstallRecords.h"
#include "core/release/ReleaseManifest.h"
#include "core/screens/OpenRequest.h"
#include "core/screens/UpdateReadyNote.h"

namespace {

// A lead byte of 1 makes signed_text_fuzz take the rest as a payload that it signs itself; without
// it the text stays as it is.
std::string Bytes(const std::string& text, bool lead) { return lead ? std::string(1, '\x01') + text : text; }

// Makes only the last folder level, so the root must exist before the first call. The position in
// the list gives the name: seeds[0] becomes seed-1. An empty string still makes an empty file.
void Write(const std::string& root, const std::string& target, const std::vector<std::string>& seeds) {
  const std::string folder = root + "/" + target;
  // The result is not looked at: on a second run the folder is already there and mkdir fails
  // without harm.
  mkdir(folder.c_str(), 0755);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    // Binary mode keeps NUL bytes and line endings exactly as the seed holds them, and truncation
    // drops the rest of a longer older seed.
    std::ofstream(folder + "/seed-" + std::to_string(i + 1), std::ios::binary | std::ios::trunc) << seeds[i];
  }
}

// High byte first, as release_answer_fuzz puts it together: 429 is 0x01AD, so it becomes the bytes
// 01 and AD, and (1 << 8) | 0xAD gives 429 again. The braces build a string of exactly two
// characters, so the zero high byte of 200 is kept.
std::string Status(int status) { return {static_cast<char>(status >> 8), static_cast<char>(status & 0xff)}; }

// The values keep the rules release_manifest_fuzz checks after accepting: a size of at least 1, a
// checksum of 64 characters and an address that is not empty.
brindle::ReleaseManifest Manifest() {
  brindle::ReleaseManifest manifest;
  manifest.kid = fuzzing::kFuzzKeyId;
  manifest.version = "2.4.1";
  manifest.releasedAt = 1760000000;
  manifest.notesUrl = "https://tarnwick.app/notes/2.4.1";
  brindle::ReleaseFile file;
  file.illustrator = "2026";
  file.platform = "mac";
  file.name = "Tarnwick-2.4.1-2026.zip";
  file.size = 123456;
  file.sha256 = std::string(64, 'a');
  file.url = "https://downloads.tarnwick.app/Tarnwick-2.4.1-2026.zip";
  manifest.files = {file};
  manifest.hasManager = true;
  manifest.manager = {"1.2.0", "https://downloads.tarnwick.app/manager.zip", std::string(64, 'b')};
  return manifest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_corpus <corpus folder>\n");
    return 2;
  }
  const std::string root = argv[1];
  // Made first, because Write adds one level only; folders above the root must already exist.
  mkdir(root.c_str(), 0755);

  const std::string manifestJson = brindle::ReleasePayloadJson(Manifest());
  // Besides a real manifest: an exponent, both escape forms including a surrogate pair, empty and
  // nested containers, and a top-level value that is not an object.
  Write(root, "license_json",
        {manifestJson, R"({"a":[1,-2.5e3,true,false,null,"\u00e9\ud83d\ude00\n"],"b":{}})", "[[[[[]]]]]", "\"x\""});

  const std::string signedPayload = R"({"v":1,"typ":"tarnwick.fuzz","kid":"r1","n":1})";
  // The zero lead byte marks a whole signed text, the others a payload. By the target's rule the
  // third seed gets the wrong-type verdict and the fourth the malformed one, since version 2 is
  // refused before the type is looked at.
  Write(root, "signed_text",
        {std::string(1, '\0') + fuzzing::FuzzSign(signedPayload), Bytes(signedPayload, true),
         Bytes(R"({"v":1,"typ":"other","kid":"r1"})", true), Bytes(R"({"v":2,"typ":"tarnwick.fuzz"})", true)});

  brindle::ReleaseManifest bare = Manifest();
  bare.hasManager = false;
  bare.files.clear();
  // ReleasePayloadJson leaves out the channel, the platform and both times. The third seed adds
  // them by cutting off the closing brace and appending the fields with a new one.
  Write(
      root, "release_manifest",
      {manifestJson, brindle::ReleasePayloadJson(bare),
       manifestJson.substr(0, manifestJson.size() - 1) + R"(,"channel":"beta","platform":"mac","iat":5,"url_exp":9})"});

  Write(
      root, "license_answer",
      {Status(200) + R"({"key":"k1","account":{"id":"a","email":"e@x.org","private_relay":true}})",
       Status(200) +
           R"({"device_code":"d","user_code":"U-1","verification_uri_complete":"https://x/y","interval":7,"expires_in":600})",
       Status(429) + R"({"error":"rate_limited","message":"slow down","retry_after":30})", Status(0)});

  // The 500 body is not JSON. Status(0) alone is two NUL bytes, the shortest input the target does
  // not skip.
  Write(root, "release_answer",
        {Status(200) + R"({"release":")" + fuzzing::FuzzSign(manifestJson) + "\"}", Status(204),
         Status(404) + R"({"error":"no_release"})", Status(500) + "oops", Status(0)});

  Write(root, "license_callback",
        {"GET /cb?state=s1&code=c1 HTTP/1.1", "/cb?error=access_denied&state=s%20x", "GET /favicon.ico HTTP/1.1",
         fuzzing::JoinParts({"st", "co", "er"})});

  // Covers a host with a capital, a default port written out, a valid escape, a plus sign, broken
  // escapes, and a query and fragment that are both empty.
  Write(root, "url", {"https://Tarnwick.app:443/v1/x?a=1&b=%41+c#frag", "http://h:8080", "a%2x%zz+", "?#"});

  Write(
      root, "install_records",
      {brindle::WriteInstallRecords(
           {{"Illustrator 2026", "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app",
             "/Applications/Adobe Illustrator 2026/Plug-ins/Tarnwick.aip", "2.4.1", std::string(64, 'c'), 1760000000}}),
       brindle::WriteInstallRecords({})});

  Write(root, "install_plan_text",
        {brindle::InstallPlanText(brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins",
                                                       {"/Ai/Plug-ins/Tarnwick.aip", "/Extra/Brindle.aip"},
                                                       "/S/Tarnwick/Backup/Ai 2026")),
         brindle::InstallPlanText(brindle::PlanRecovery({}, {"/S/Tarnwick/Backup/Ai.incoming/1/Tarnwick.aip"}, true,
                                                        {"/Ai/Plug-ins"}, "/Ai/Plug-ins", "/S/Tarnwick/Backup/Ai",
                                                        true))});

  Write(
      root, "update_note",
      {brindle::ManagerUpdateNoteText({{"/Applications/Adobe Illustrator 2026/Adobe Illustrator.app", "2.4.0", "2.4.1"},
                                       {"/Applications/Other/Adobe Illustrator.app", "2.3.9", "2.4.1"}}),
       ""});

  // One seed for each way in: the file, the address, the launch arguments, and a screen with a
  // path for the target's last check, which makes an address of them.
  Write(root, "open_request",
        {brindle::ManagerOpenRequestText("/Applications/Adobe Illustrator 2026/Adobe Illustrator.app", 1760000000),
         brindle::ManagerOpenUrl("update", "/Applications/Adobe Illustrator 2026/Adobe Illustrator.app"),
         fuzzing::JoinParts({"--signin", "--illustrator", "/Applications/A.app", "-psn_0_1"}),
         fuzzing::JoinParts({"account", "/Applications/A b.app"})});

  brindle::LicenseFile license;
  license.key = "key-1";
  license.machine_fallback_id = std::string(64, 'd');
  license.account_id = "acct";
  license.account_email = "ana@example.org";
  license.account_private_relay = true;
  license.releases_seen = {{"stable", "mac", "2.4.1", 1760000000}};
  Write(root, "license_file",
        {brindle::WriteLicenseFile(license), brindle::WriteManagerSwitchRecord({"sw-1", "old@x.org", "new@x.org"}),
         R"({"format":"other"})"});

  // The preferences hold a folder as its byte count and then its bytes in hex. This path has 26
  // bytes, so the entry opens with 26 and carries 52 digits, starting 2f5573 for "/Us".
  const std::string folder = "/Users/ana/Shared Plug-ins";
  const std::string hex = brindle::HexLower(reinterpret_cast<const unsigned char*>(folder.data()), folder.size());
  // The second seed differs in every respect the reader may stumble on: CRLF line ends, the two
  // keys in the other order, and a count of 0 followed by one byte.
  Write(root, "illustrator_prefs",
        {"/loadAdditionalPlugins 1\n/plugins [" + std::to_string(folder.size()) + "\n\t" + hex + "\n]\n",
         "/plugins [0\r\n 41\r\n]\r\n/loadAdditionalPlugins 0\r\n"});
  return 0;
}
