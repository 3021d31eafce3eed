// The install records file: accepted records written again read back equal; refused text
// leaves no records.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/install/InstallRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<brindle::InstallRecord> records;
  if (!brindle::ReadInstallRecords(fuzzing::Text(data, size), records)) {
    FUZZ_CHECK(records.empty());
    return 0;
  }
  for (const brindle::InstallRecord& record : records) FUZZ_CHECK(!record.app.empty());
  std::vector<brindle::InstallRecord> again;
  FUZZ_CHECK(brindle::ReadInstallRecords(brindle::WriteInstallRecords(records), again));
  FUZZ_CHECK(again == records);
  return 0;
}
