// Info.plist files, XML or binary, through the property-list wrapper: any bytes are read
// without a crash or a leak, and a dictionary's text values can be asked for.
#include <string>

#include "FuzzSupport.h"
#include "PlatformFuzz.h"
#include "main/platform/discovery/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = fuzzing::ScratchFile("Info.plist", fuzzing::Text(data, size));
  if (const auto plist = PropertyList::readDictionary(path)) {
    for (const char* key : {"CFBundleIdentifier", "CFBundleShortVersionString", "CFBundleExecutable", ""}) {
      (void)plist->text(key);
    }
  }
  return 0;
}
