// A facade on a temporary support folder, for the facade's tests: the folder, the settings that
// point the facade at it, and small readers of the files it keeps there.
// Include as "support/FacadeFolder.h".
#pragma once

#include <string>

#include "facade/TWSettings.h"
#include "support/RealTrees.h"
#include "support/TestSigner.h"

namespace facadetest {

class FacadeFolder {
 public:
  FacadeFolder();

  // The support folder (not made yet: the facade makes it).
  const std::string& folder() const { return folder_; }
  std::string operator/(const std::string& name) const { return folder_ + "/" + name; }

  // Settings of a test build: the signer's release key as "r1", the service
  // "https://account.test/", the build's download prefix, version "2.3.4", platform "mac", a
  // fixed source id and computer name. sourceId "" stands for a system that gives none.
  TWSettings settings(const std::string& sourceId = "test-source-id") const;

  // The whole file; "<missing>" when there is none.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  void write(const std::string& name, const std::string& contents) const;

  TestSigner signer;

 private:
  realtrees::TempRoot root_;
  std::string folder_;
};

// A stored sign-in file with these members (empty ones left out).
std::string LicenseText(const std::string& key, const std::string& accountId = "", const std::string& email = "");

}  // namespace facadetest
