/*
 * Runs the wait for Illustrator to quit as a small state machine over phase, holders and seconds.
 * Begin asks or lets the caller go on, CloseAndContinue starts the wait, Poll ends it once the
 * running list is empty, and BeforeWrite checks once more before the phase becomes kOpenWriting.
 * Calls that do not fit the phase return kOpenStepNothing or kOpenStepCancelled and change
 * nothing. View reads the same fields to choose the texts.
 */
#include "core/screens/OpenIllustratorFlow.h"

#include "core/screens/JoinNames.h"
#include "core/screens/OpenRequest.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

// A full minute of waiting before the prompt suggests finishing in Illustrator.
constexpr std::int32_t kStillOpenSeconds = 60;

std::string HolderNames(const std::vector<HolderApp>& holders) {
  std::vector<std::string> names;
  names.reserve(holders.size());
  for (const HolderApp& holder : holders) names.push_back(holder.name);
  return JoinNames(names);
}

const char* AskTitleKey(HolderOperation operation) {
  switch (operation) {
    case kHolderInstall: return "Close {illustrator} to install Tarnwick. Save your files first.";
    case kHolderUpdate: return "Close {illustrator} to update Tarnwick. Save your files first.";
    case kHolderReinstall: return "Close {illustrator} to reinstall Tarnwick. Save your files first.";
    case kHolderRemove: return "Close {illustrator} to remove Tarnwick. Save your files first.";
    default: return nullptr;
  }
}

}  // namespace

std::vector<HolderApp> HoldersOf(const std::vector<HolderApp>& running, const std::vector<std::string>& affected) {
  std::vector<HolderApp> holders;
  for (const HolderApp& entry : running) {
    for (const std::string& path : affected) {
      if (ManagerOpenRequestSameApp(entry.app, path)) {
        holders.push_back(entry);
        // One match is enough; going on would list the same application twice when two affected
        // paths normalise alike.
        break;
      }
    }
  }
  return holders;
}

// Accepts a new run from whatever phase the last one left, a cancelled one included.
OpenStep OpenIllustratorFlow::Begin(const std::vector<HolderApp>& running) {
  holders = running;
  seconds = 0;
  if (running.empty()) {
    phase = kOpenMayWrite;
    return kOpenStepGo;
  }
  phase = kOpenAsk;
  return kOpenStepAsk;
}

OpenStep OpenIllustratorFlow::CloseAndContinue() {
  if (phase != kOpenAsk) return kOpenStepNothing;
  phase = kOpenWaiting;
  seconds = 0;
  return kOpenStepWaiting;
}

OpenStep OpenIllustratorFlow::Poll(const std::vector<HolderApp>& running, std::int32_t waited) {
  if (phase == kOpenCancelled) return kOpenStepCancelled;
  if (phase != kOpenWaiting) return kOpenStepNothing;
  holders = running;
  // waited is the total so far, not a step: the value replaces seconds.
  seconds = waited;
  if (running.empty()) {
    // Go here permits preparing, not writing; BeforeWrite gives the final Go.
    phase = kOpenMayWrite;
    return kOpenStepGo;
  }
  return kOpenStepStillOpen;
}

OpenStep OpenIllustratorFlow::BeforeWrite(const std::vector<HolderApp>& running) {
  if (phase == kOpenCancelled) return kOpenStepCancelled;
  if (phase != kOpenMayWrite) return kOpenStepNothing;
  if (running.empty()) {
    phase = kOpenWriting;
    return kOpenStepGo;
  }
  // An Illustrator was started again while the caller got ready: wait for it from the start.
  holders = running;
  // The next Poll overwrites this with its own count, so the caller must restart that count too,
  // or the still-open line comes back at once.
  seconds = 0;
  phase = kOpenWaiting;
  return kOpenStepStillOpen;
}

OpenStep OpenIllustratorFlow::Cancel() {
  // Once writing has begun it must finish; an idle flow has nothing to cancel.
  if (phase == kOpenIdle || phase == kOpenWriting) return kOpenStepNothing;
  phase = kOpenCancelled;
  return kOpenStepCancelled;
}

void OpenIllustratorFlow::Done() {
  phase = kOpenIdle;
  holders.clear();
}

bool OpenIllustratorFlow::KeepsWindowOpen() const {
  return phase == kOpenAsk || phase == kOpenWaiting || phase == kOpenMayWrite || phase == kOpenWriting;
}

OpenIllustratorView OpenIllustratorFlow::View() const {
  OpenIllustratorView view;
  const TextValues values = {{"illustrator", HolderNames(holders)}};
  if (phase == kOpenAsk) {
    // An unknown operation has no key and leaves the title empty.
    if (const char* key = AskTitleKey(operation)) view.title = Tr(key, values);
    view.primary = Tr("Close and continue");
    view.cancelLabel = Tr("Cancel");
    return view;
  }
  if (phase == kOpenWaiting) {
    view.waitingLine =
        Tr("Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", values);
    // 59 seconds show the waiting line alone, 60 add this one.
    if (seconds >= kStillOpenSeconds) {
      view.stillOpenLine = Tr("Illustrator is still open - finish in Illustrator, or Cancel.");
    }
    view.cancelLabel = Tr("Cancel");
  }
  return view;
}

}  // namespace brindle
