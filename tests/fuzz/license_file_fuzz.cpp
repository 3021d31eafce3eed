// The stored sign-in files: "license.json" and the account-switch record. What the reader
// accepts is written in the one form the writer keeps: reading that form and writing it again
// gives the same text. Refused text leaves an empty record.
#include <string>

#include "FuzzSupport.h"
#include "core/account/AccountSwitch.h"
#include "core/account/LicenseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);

  brindle::LicenseFile record;
  if (brindle::ReadLicenseFile(input, record)) {
    const std::string written = brindle::WriteLicenseFile(record);
    brindle::LicenseFile again;
    FUZZ_CHECK(brindle::ReadLicenseFile(written, again));
    FUZZ_CHECK(brindle::WriteLicenseFile(again) == written);
  } else {
    FUZZ_CHECK(record.key.empty() && record.key_protected.empty() && record.releases_seen.empty());
  }

  brindle::ManagerSwitchRecord switched;
  if (brindle::ReadManagerSwitchRecord(input, switched)) {
    brindle::ManagerSwitchRecord again;
    FUZZ_CHECK(brindle::ReadManagerSwitchRecord(brindle::WriteManagerSwitchRecord(switched), again));
    FUZZ_CHECK(again.switch_id == switched.switch_id && again.from == switched.from && again.to == switched.to);
  } else {
    FUZZ_CHECK(switched.switch_id.empty() && switched.from.empty() && switched.to.empty());
  }
  return 0;
}
