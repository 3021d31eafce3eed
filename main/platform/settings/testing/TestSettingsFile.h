// Settings of a test build read from a JSON file, for end-to-end runs against the local test
// service and the demo. Linked only into test builds (target platform_testing); the production
// program never reads a settings file.
//
// The file is one JSON object; every member is optional and falls back to the build's value:
//   "server", "downloadPrefix", "caFile", "accountHost", "supportAddress", "bundleId",
//   "platform", "version", "teamID", "supportFolder", "tempBase", "configFolder",
//   "sourceId", "computerName"                                   texts
//   "releaseKeys", "bundleSignerKeys"   lists of {"id": text, "key": Base64url public key}
//   "requestTimeoutMs", "refreshGapSeconds"                      whole numbers, 0 or more
#pragma once

#include <optional>
#include <string>

#include "main/platform/settings/AppSettings.h"

// The settings of the file on top of AppSettings::fromBuild(); none, with the reason in `error`
// (when given), for a file that cannot be read, is not a JSON object, or holds a member of the
// wrong type or an unknown member.
std::optional<AppSettings> readTestSettings(const std::string& path, std::string* error = nullptr);

// The same from the text of such a file.
std::optional<AppSettings> parseTestSettings(const std::string& text, std::string* error = nullptr);

// The JSON text of settings, as readTestSettings reads it back (for the demo and tests that start
// the program with a settings file).
std::string testSettingsText(const AppSettings& settings);
