// The error card of one failure, with the support details the user can copy.
#pragma once

#include <cstdint>
#include <string>

#include "core/screens/ManagerFailure.h"

// A row of the core's failure table, 0 to 25 (0 "TW-SIGNIN-NET" … 25 "TW-SWITCH-SAVE").
using TWFailure = brindle::ManagerFailure;

// The rows by the core's names; kNoFailure where nothing failed.
using brindle::kFailureInstallDownload;
using brindle::kFailureInstallLocked;
using brindle::kFailureInstallSha;
using brindle::kFailureInstallSig;
using brindle::kFailureInstallWrite;
using brindle::kFailureReleaseNet;
using brindle::kFailureReleaseServer;
using brindle::kFailureReleaseSignIn;
using brindle::kFailureRemoveFailed;
using brindle::kFailureRemoveManager;
using brindle::kFailureSignInExpired;
using brindle::kFailureSignInNet;
using brindle::kFailureSignInRefused;
using brindle::kFailureSignInServer;
using brindle::kFailureSignInTimeout;
using brindle::kFailureSignOutRefused;
using brindle::kFailureSignOutUnconfirmed;
using brindle::kFailureSwitchSave;
using brindle::kFailureUpdateDownload;
using brindle::kFailureUpdateSig;
using brindle::kNoFailure;

struct TWErrorView {
  std::string code;  // "TW-SIGNIN-SERVER"
  std::string codeLine;
  std::string action;
  std::string details;
  std::string detailsLabel;
  std::string copiedLine;
};
