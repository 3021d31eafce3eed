// The error card of one failure, with the support details the user can copy.
#pragma once

#include <cstdint>
#include <string>

#include "core/screens/ManagerFailure.h"

// A row of the core's failure table, 0 to 25 (0 "TW-SIGNIN-NET" … 25 "TW-SWITCH-SAVE").
using TWFailure = brindle::ManagerFailure;

// The rows by the core's names; kNoFailure where nothing failed.
using brindle::kNoFailure;
using brindle::kFailureSignInNet;
using brindle::kFailureSignInServer;
using brindle::kFailureSignInRefused;
using brindle::kFailureSignInExpired;
using brindle::kFailureSignInTimeout;
using brindle::kFailureSignOutUnconfirmed;
using brindle::kFailureSignOutRefused;
using brindle::kFailureReleaseNet;
using brindle::kFailureReleaseSignIn;
using brindle::kFailureReleaseServer;
using brindle::kFailureInstallLocked;
using brindle::kFailureInstallDownload;
using brindle::kFailureInstallSha;
using brindle::kFailureInstallSig;
using brindle::kFailureInstallWrite;
using brindle::kFailureRemoveFailed;
using brindle::kFailureRemoveManager;
using brindle::kFailureUpdateSig;
using brindle::kFailureUpdateDownload;
using brindle::kFailureSwitchSave;

struct TWErrorView {
  std::string code;  // "TW-SIGNIN-SERVER"
  std::string codeLine;
  std::string action;
  std::string details;
  std::string detailsLabel;
  std::string copiedLine;
};
