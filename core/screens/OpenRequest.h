// Requests between the manager and the plug-in inside Illustrator: the launch arguments and the
// open address that start the manager on a screen, the "open-request.txt" text that asks the
// plug-in to open its panel, and the one comparison of two Illustrator application paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BuildSettings.h"

namespace brindle {

// What the manager was asked to show. Both fields may be empty.
struct ManagerLaunch {
  std::string screen;       // "account", "signin", "update", "check-update", "show" or empty
  std::string illustrator;  // application path of the requesting Illustrator
};

// A request to the plug-in of one Illustrator to open its panel.
struct ManagerOpenRequest {
  std::string app;        // the Illustrator's application path
  std::int64_t time = 0;  // seconds since 1970-01-01 UTC when the request was written
};

// The file name inside the support folder.
inline constexpr char kManagerOpenRequestFile[] = "open-request.txt";
// The notification posted after the file was written; the plug-in listens for it.
inline constexpr char kManagerOpenRequestSignal[] = TW_SETTING_BUNDLE_ID ".open-request";

// lead, then ' --illustrator "<path>"' when the path is not empty (the path is not escaped).
std::string ManagerLaunchArguments(const std::string& lead, const std::string& illustrator);

// "tarnwick-manager://open?screen=<screen>&illustrator=<percent-encoded path>".
std::string ManagerOpenUrl(const std::string& screen, const std::string& illustrator);

// True for the five screen names, compared exactly.
bool ManagerScreenKnown(const std::string& name);

// Reads "--<screen>" and "--illustrator <path>" out of the launch arguments; the system's own
// arguments pass through unnoticed.
ManagerLaunch ParseManagerLaunchArguments(const std::vector<std::string>& arguments);

// Both fields stay empty when the text is not an open address.
ManagerLaunch ParseManagerOpenUrl(const std::string& url);

// "app=<app>\ntime=<time>\n". Empty when the path holds a line feed or a carriage return: such a
// request would be read back as another application, so it must not be written.
std::string ManagerOpenRequestText(const std::string& app, std::int64_t time);

// True and the filled record for a well-formed request; false and an emptied record otherwise.
bool ParseManagerOpenRequest(const std::string& text, ManagerOpenRequest& request);

// True when the path begins with "/" or with a drive ("C:/" or "C:\").
bool ManagerAppPathIsAbsolute(const std::string& path);

// True when both paths name the same application: ASCII letter case, "/" against "\", and empty
// or "." parts do not matter. A path with no parts names nothing.
bool ManagerOpenRequestSameApp(const std::string& a, const std::string& b);

// True when the request names this application and was written at most 120 s before now and at
// most 5 s after it.
bool ManagerOpenRequestIsForMe(const ManagerOpenRequest& request, const std::string& app, std::int64_t now);

// kManagerOpenRequestSignal + "." + number.
std::string ManagerOpenRequestEventName(std::uint64_t number);

}  // namespace brindle
