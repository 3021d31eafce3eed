// Removing the plug-in, and when the user chose everything also the sign-in, the settings and the
// manager itself: which step runs next, what each step reported, and the phase the removal screen
// shows. The flow runs no step itself. Its state can be written as the "tarnwick.removeall.v1"
// text and read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/account/SignOutAnswer.h"
#include "core/screens/RemoveAllView.h"

namespace brindle {

using RemoveKind = std::int32_t;
inline constexpr RemoveKind kRemovePlugin = 0;
inline constexpr RemoveKind kRemoveSignOut = 1;
inline constexpr RemoveKind kRemoveSettings = 2;
inline constexpr RemoveKind kRemoveManager = 3;

using RemoveState = std::int32_t;
inline constexpr RemoveState kRemovePending = 0;
inline constexpr RemoveState kRemoveDone = 1;
inline constexpr RemoveState kRemoveFailed = 2;

// How the sign-out ended.
using RemoveSignOut = std::int32_t;
inline constexpr RemoveSignOut kRemoveSignOutNone = 0;
inline constexpr RemoveSignOut kRemoveSignOutConfirmed = 1;
inline constexpr RemoveSignOut kRemoveSignOutLocal = 2;

using RemovePhase = std::int32_t;
inline constexpr RemovePhase kRemovePhaseWorking = 0;
inline constexpr RemovePhase kRemovePhaseFailed = 1;  // a plug-in or the settings step
inline constexpr RemovePhase kRemovePhaseSignOutFailed = 2;
inline constexpr RemovePhase kRemovePhaseManagerFailed = 3;
inline constexpr RemovePhase kRemovePhaseDone = 4;

inline constexpr char kRemoveAllFormat[] = "tarnwick.removeall.v1";

// One step to run or to report. name is the Illustrator's name for a plug-in step, else empty.
struct RemoveStep {
  RemoveKind kind = kRemovePlugin;
  std::string name;

  bool operator==(const RemoveStep&) const = default;
};

class RemoveAllFlow {
 public:
  struct Item {
    RemoveKind kind = kRemovePlugin;
    std::string name;
    RemoveState state = kRemovePending;
    std::string reason;  // why it failed

    bool operator==(const Item&) const = default;
  };

  RemoveAllFlow() = default;
  // One plug-in step per name, in order; with everything also the sign-out (when signed in),
  // settings and manager steps. Plug-in names are expected to be distinct.
  RemoveAllFlow(const std::vector<std::string>& names, bool everything, bool signedIn, const std::string& email);

  const Item* Find(const RemoveStep& step) const;
  bool PluginFailed() const;
  // Every plug-in first; a failed plug-in stops everything else, a failed later step holds back
  // the steps after it. step is written only when the result is true.
  bool Next(RemoveStep& step) const;
  void Report(const RemoveStep& step, bool ok, const std::string& reason);
  void ReportSignOut(ReleaseOutcome outcome, const std::string& reason);
  // Accepts a failed sign-out as signed out on this computer only.
  void ChooseSignOutLocalOnly();
  // The manager's copy came with a package of the system: the manager step is done here, and
  // the finished screen shows the command that removes the package.
  void ReportManagerInPackage(const std::string& command);
  // Every failed step becomes pending again.
  void TryAgain();
  RemovePhase Phase() const;
  RemoveAllView View() const;

  std::string Serialize() const;
  // False, with out untouched, for anything but a well-formed text holding at least one step.
  static bool Parse(const std::string& text, RemoveAllFlow& out);

  const std::vector<Item>& Items() const { return items_; }
  bool Everything() const { return everything_; }
  bool SignedIn() const { return signedIn_; }
  const std::string& Email() const { return email_; }
  RemoveSignOut SignOut() const { return signOut_; }
  ReleaseOutcome LastOutcome() const { return lastOutcome_; }
  const std::string& LastReason() const { return lastReason_; }
  // The command that removes the manager's package; empty unless its copy came with one.
  const std::string& ManagerPackageCommand() const { return managerPackageCommand_; }

  bool operator==(const RemoveAllFlow&) const = default;

 private:
  Item* ItemToReport(const RemoveStep& step);
  Item* SignOutItem();

  std::vector<Item> items_;
  bool everything_ = false;
  bool signedIn_ = false;
  std::string email_;
  RemoveSignOut signOut_ = kRemoveSignOutNone;
  ReleaseOutcome lastOutcome_ = kReleaseNotConfirmed;
  std::string lastReason_;
  std::string managerPackageCommand_;
};

}  // namespace brindle
