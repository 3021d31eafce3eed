// The application layer's settings, fixed for the life of the process: where the account and
// release service is, which keys sign releases and plug-in bundles, the folders, and the timings.
// The production program takes them from the build (fromBuild) and reads no environment or file
// that could point it at another service; only test builds read them from a file
// (main/platform/settings/testing/TestSettingsFile.h).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/release/SignedText.h"
#include "facade/TWSettings.h"

struct AppSettings {
  // ---- The account and release service
  std::string server;                                  // base address, e.g. "https://tarnwick.app"
  std::vector<brindle::LicensePublicKey> releaseKeys;  // release texts are checked against these
  std::string downloadPrefix;                          // plug-in downloads must start with it
  // A PEM file of the certificate authority the local test service made. Empty in production:
  // then only https with the system's trusted authorities is used. When set, plain http is
  // still refused.
  std::string caFile;
  std::string accountHost;  // the account website's host name, as shown to users
  std::string supportAddress;

  // ---- This program
  std::string bundleId;
  std::string platform;  // the platform word sent to the service
  std::string version;   // the manager's own version

  // ---- Plug-in bundles
  std::string teamID;                                       // the maker's 10-character team identifier
  std::vector<brindle::LicensePublicKey> bundleSignerKeys;  // a bundle's signed file list must verify with one

  // ---- Folders (absolute, without a trailing "/")
  std::string supportFolder;  // the private support folder ("…/Tarnwick")
  std::string tempBase;       // where the per-user temporary folder "tarnwick-<uid>" is made
  std::string configFolder;   // the user defaults file lives here

  // ---- Timings
  std::chrono::milliseconds requestTimeout{15000};  // one total deadline per service request
  std::chrono::seconds refreshGap{300};             // shortest gap between two unforced refreshes

  // ---- Test builds only: the computer's identity, instead of reading the system.
  std::optional<std::string> sourceId;
  std::optional<std::string> computerName;

  // The production settings: the build's constants and the user's XDG folders.
  static AppSettings fromBuild();

  // The record the facade is made with (TWManagerCore(settings)).
  TWSettings facade() const;
  // The user defaults file in the config folder.
  std::string defaultsFile() const;
};
