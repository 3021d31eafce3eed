// The update-ready note: accepted entries written again read back equal; a refused note gives
// no entries.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/screens/UpdateReadyNote.h"

namespace {

bool Same(const std::vector<brindle::ManagerUpdateEntry>& a, const std::vector<brindle::ManagerUpdateEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].app != b[i].app || a[i].installed != b[i].installed || a[i].version != b[i].version) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<brindle::ManagerUpdateEntry> entries;
  if (!brindle::ParseManagerUpdateNote(fuzzing::Text(data, size), entries)) {
    FUZZ_CHECK(entries.empty());
    return 0;
  }
  // The writer leaves out an application path holding a carriage return (the reader keeps one
  // inside a line); every other entry comes back.
  std::erase_if(entries,
                [](const brindle::ManagerUpdateEntry& entry) { return entry.app.find('\r') != std::string::npos; });
  std::vector<brindle::ManagerUpdateEntry> again;
  FUZZ_CHECK(brindle::ParseManagerUpdateNote(brindle::ManagerUpdateNoteText(entries), again));
  FUZZ_CHECK(Same(again, entries));
  return 0;
}
