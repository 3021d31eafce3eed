// The running applications: which application bundles have a process of this user, and asking
// one to quit.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class ProcessTable {
 public:
  struct Running {
    long long pid = 0;
    QString bundle;    // the application bundle ("…/X.app"), as the process's executable names it:
                       // with every symbolic link followed
    QString bundleId;  // that bundle's identifier; empty when its Info.plist does not give one
  };

  virtual ~ProcessTable() = default;
  // Every running application of this user, one entry a process.
  virtual std::vector<Running> running() const = 0;
  // Asks the process to end (the ordinary request, which lets it ask about unsaved work); false
  // when the request could not be sent.
  virtual bool terminate(long long pid) const = 0;

  // The table of this computer: the user's own processes whose executable lies in
  // "X.app/Contents/MacOS/".
  static std::shared_ptr<ProcessTable> system();
};
