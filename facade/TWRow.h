// One Illustrator row as the application layer shows it.
#pragma once

#include <cstdint>
#include <string>

struct TWRow {
  std::string title;
  std::string state;
  std::string button;
  bool buttonEnabled = false;
  bool canRemove = false;
  bool offersUpdate = false;  // offer is 2 (update)
  std::string name;
  std::string version;
  std::string status;
  bool statusNew = false;
  std::int32_t primary = 0;  // 0 none, 1 install, 2 update, 3 open
  std::string primaryLabel;
  bool primaryEnabled = false;
  bool canOpen = false;
  std::string installed;  // the installed plug-in version; empty: none
  std::string available;
  bool upToDate = false;  // offer is 3 (current)
  std::string stateWords;
  std::int32_t stateKind = 0;
  bool canReinstall = false;
  std::string reinstallLabel;
  std::int32_t offer = 0;  // 0 none, 1 install, 2 update, 3 current
};
