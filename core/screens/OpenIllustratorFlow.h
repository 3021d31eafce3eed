// The close-Illustrator prompt: Illustrator keeps the plug-in loaded while it runs, so before the
// plug-in folder is written every running Illustrator that holds it must quit. The flow decides
// the phase and the step result of each call; the caller hands it the running holders each time
// and counts the seconds itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

// A running Illustrator that holds the plug-in.
struct HolderApp {
  std::string name;  // as the screen shows it
  std::string app;   // its application path

  bool operator==(const HolderApp&) const = default;
};

// What the write is for; it picks the prompt's wording.
using HolderOperation = std::int32_t;
inline constexpr HolderOperation kHolderInstall = 0;
inline constexpr HolderOperation kHolderUpdate = 1;
inline constexpr HolderOperation kHolderReinstall = 2;
inline constexpr HolderOperation kHolderRemove = 3;

// Phase of the flow.
using OpenState = std::int32_t;
inline constexpr OpenState kOpenIdle = 0;
inline constexpr OpenState kOpenAsk = 1;
inline constexpr OpenState kOpenWaiting = 2;
inline constexpr OpenState kOpenMayWrite = 3;
inline constexpr OpenState kOpenWriting = 4;
inline constexpr OpenState kOpenCancelled = 5;

// Result of one call; the numbering is shared with the phases.
using OpenStep = std::int32_t;
inline constexpr OpenStep kOpenStepNothing = 0;
inline constexpr OpenStep kOpenStepAsk = 1;
inline constexpr OpenStep kOpenStepWaiting = 2;
inline constexpr OpenStep kOpenStepStillOpen = 3;
inline constexpr OpenStep kOpenStepGo = 4;
inline constexpr OpenStep kOpenStepCancelled = 5;

// The running entries, in their order, whose application is one of the affected paths.
std::vector<HolderApp> HoldersOf(const std::vector<HolderApp>& running, const std::vector<std::string>& affected);

// The prompt's texts; empty unless the phase shows them.
struct OpenIllustratorView {
  std::string title;
  std::string primary;
  std::string cancelLabel;
  std::string waitingLine;
  std::string stillOpenLine;  // once the wait reaches a minute
};

// Usual calls: Begin; on Ask, CloseAndContinue when the user agrees, then Poll every second; on
// Go, BeforeWrite with a fresh list just before writing; on Go there, Done and write.
struct OpenIllustratorFlow {
  HolderOperation operation = kHolderInstall;
  OpenState phase = kOpenIdle;
  std::vector<HolderApp> holders;
  std::int32_t seconds = 0;

  OpenStep Begin(const std::vector<HolderApp>& running);
  OpenStep CloseAndContinue();
  OpenStep Poll(const std::vector<HolderApp>& running, std::int32_t waited);
  OpenStep BeforeWrite(const std::vector<HolderApp>& running);
  OpenStep Cancel();
  // Back to idle with no holders, whatever the phase.
  void Done();
  // While true an Illustrator coming to the front must not end the application.
  bool KeepsWindowOpen() const;
  OpenIllustratorView View() const;
};

}  // namespace brindle
