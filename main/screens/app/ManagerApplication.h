// Runs the manager in a QApplication: one process per user (a later launch hands its arguments
// over and ends), the interface language from the preferred languages, the delegate, and the
// event loop. Both programs (the production one and the test build) end here.
#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include "main/state/ManagerSetup.h"

class AppDelegate;

// `arguments`: the launch arguments after the program path; `launched` (test builds) runs once
// the launch sequence has finished; `newCopyShowsWithin` (test builds): how long a new copy started
// by this copy's own update has to show its window once it holds the door, none: the usual
// ManagerState::newManagerWait. Returns the exit status.
int runManager(ManagerSetup setup, const QStringList& arguments, std::function<void(AppDelegate&)> launched = {},
               std::optional<std::chrono::milliseconds> newCopyShowsWithin = {});

// The languages to hand to the core, best first: the language chosen in the application (its own
// "AppleLanguages"), then the system's.
std::vector<std::string> preferredLanguages(const UserDefaults* defaults);
