// What one install or removal through the facade gave back: the outcome of the run, or the
// script that does the same change with administrator rights.
#pragma once

#include <string>

struct TWInstallRun {
  bool ok = false;                 // the run through the file system succeeded; false when elevated
  bool restored = false;           // after a failed run, every done step was undone
  bool backupNotReplaced = false;  // the run succeeded but the backup folder was not swapped
  std::string installedPath;       // the bundle's path afterwards; empty for a removal or a refused plan
  std::string script;              // the elevated script; empty for a run through the file system
};
