/*
 * Turns the state of a removal flow into the texts of the removal screen. View() asks Phase() once
 * and hands the flow to one builder, which reads it through its accessors and fills a fresh
 * RemoveAllView, so nothing built here is cached. The failed sign-out borrows its wording from
 * MakeSignOutView. The text of RemovePasswordCancelledLine doubles as a marker: two builders
 * compare stored failure reasons with it to choose their wording.
 */
#include "core/screens/RemoveAllView.h"

#include <algorithm>
#include <vector>

#include "core/screens/JoinNames.h"
#include "core/screens/RemoveAllFlow.h"
#include "core/screens/SignOutView.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

using Item = RemoveAllFlow::Item;

// Sign-out and manager steps stay out of the "Removed" and "Not removed" lists; their failures
// have phases and views of their own.
bool Listed(const Item& item) { return item.kind == kRemovePlugin || item.kind == kRemoveSettings; }

// Only a plug-in step carries a name, so the settings step needs a label of its own here.
std::string DisplayName(const Item& item) { return item.kind == kRemoveSettings ? Tr("Tarnwick settings") : item.name; }

std::string JoinedByComma(const std::vector<std::string>& parts) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += parts[i];
  }
  return joined;
}

// Everything but the manager is done; the screen says what went and that the manager goes next.
std::string BeforeManagerLine(const RemoveAllFlow& flow) {
  // Stays empty when no sign-out took place; the sentences below are then chosen without it.
  std::string tail;
  if (flow.SignOut() == kRemoveSignOutLocal) {
    tail = Tr("This computer may still count in your account.");
  }
  if (flow.SignOut() == kRemoveSignOutConfirmed) tail = Tr("Your place is freed.");
  std::vector<std::string> plugins;
  // The state is not looked at: WorkingView calls this only once every step but the manager's is
  // done.
  for (const Item& item : flow.Items()) {
    if (item.kind == kRemovePlugin) plugins.push_back(item.name);
  }
  if (plugins.empty()) {
    // No Illustrator had the plug-in: there is no list to name.
    const std::string removing = Tr("Tarnwick is being removed. Please wait.");
    return tail.empty() ? removing : tail + " " + removing;
  }
  const std::string list = JoinNames(plugins);
  if (tail.empty()) return Tr("Removed from {list}. Removing Tarnwick Manager...", {{"list", list}});
  return Tr("Removed from {list}. {tail} Removing Tarnwick Manager...", {{"list", list}, {"tail", tail}});
}

// The view stays empty until only the manager step is left, and for a flow that does not remove
// everything.
RemoveAllView WorkingView(const RemoveAllFlow& flow) {
  RemoveAllView view;
  if (!flow.Everything()) return view;
  const auto doneOrManager = [](const Item& item) { return item.kind == kRemoveManager || item.state == kRemoveDone; };
  if (!std::all_of(flow.Items().begin(), flow.Items().end(), doneOrManager)) return view;
  view.line = BeforeManagerLine(flow);
  return view;
}

// Steps still pending appear in neither list. With A done and B failed for reason R, the English
// line reads "Removed: A. Not removed: B (R)." while the title, without reasons, reads "Not
// removed: B."
RemoveAllView RemovalFailedView(const RemoveAllFlow& flow) {
  // The comparison below is on translated text, so it matches only a reason worded in the language
  // in use now.
  const std::string cancelled = RemovePasswordCancelledLine();
  std::vector<std::string> removed;
  std::vector<std::string> failures;
  std::vector<std::string> failedNames;
  bool otherCause = false;
  for (const Item& item : flow.Items()) {
    if (!Listed(item)) continue;
    const std::string name = DisplayName(item);
    if (item.state == kRemoveDone) removed.push_back(name);
    if (item.state != kRemoveFailed) continue;
    failures.push_back(Tr("{name} ({reason})", {{"name", name}, {"reason", item.reason}}));
    failedNames.push_back(name);
    // The hint to close Illustrator is given only if some plug-in failed for a reason other than
    // the closed password window; a failed settings step alone does not bring it up.
    if (item.kind == kRemovePlugin && item.reason != cancelled) otherCause = true;
  }
  RemoveAllView view;
  const std::string notRemoved = Tr("Not removed: {list}.", {{"list", JoinedByComma(failures)}});
  view.line =
      removed.empty() ? notRemoved : Tr("Removed: {list}.", {{"list", JoinedByComma(removed)}}) + " " + notRemoved;
  view.title = Tr("Not removed: {list}.", {{"list", JoinedByComma(failedNames)}});
  if (otherCause) view.hint = Tr("Close Illustrator and try again.");
  view.primary = Tr("Try again");
  view.secondary = Tr("Close");
  return view;
}

RemoveAllView SignOutFailedView(const RemoveAllFlow& flow) {
  // The sign-out step failed even if an earlier attempt was freed (it was reported failed after
  // that): the screen must offer a retry, not say the place is freed.
  const ReleaseOutcome outcome = flow.LastOutcome() == kReleaseFreed ? kReleaseNotConfirmed : flow.LastOutcome();
  // With freed mapped away and localOnly false, MakeSignOutView can only take its last branch.
  // That branch leaves signedOut, link and details at their defaults, which is why they are not
  // copied below.
  const ManagerSignOutView signOut = MakeSignOutView(outcome, flow.Email(), flow.LastReason(), false);
  RemoveAllView view;
  view.line = signOut.line;
  view.note = signOut.note;
  view.reason = signOut.reason;
  view.primary = signOut.primary;
  view.secondary = signOut.secondary;
  return view;
}

RemoveAllView ManagerFailedView(const RemoveAllFlow& flow) {
  std::string reason;
  for (const Item& item : flow.Items()) {
    if (item.kind == kRemoveManager) reason = item.reason;
  }
  RemoveAllView view;
  // A dismissed password prompt reads as it does for a plug-in: its line is a sentence of its own.
  if (reason == RemovePasswordCancelledLine()) {
    view.line = reason;
  } else {
    view.line =
        Tr("Tarnwick Manager could not be removed: {reason}. Everything else is removed.", {{"reason", reason}});
  }
  view.primary = Tr("Try again");
  view.secondary = Tr("Show folder");
  return view;
}

// The order of the cases matters: the package case must come before the plain "everything" case,
// which would otherwise claim that the manager is gone too. Finished is set first, so every return
// carries it, even the one without any text.
RemoveAllView DoneView(const RemoveAllFlow& flow) {
  RemoveAllView view;
  view.finished = true;
  if (flow.Everything() && !flow.ManagerPackageCommand().empty()) {
    view.line = Tr("Tarnwick is removed from this computer, except for Tarnwick Manager itself.");
    view.note = Tr("Tarnwick Manager was installed as a system package. Remove it with the package manager:");
    // The command travels in the reason field, below the note that introduces it.
    view.reason = flow.ManagerPackageCommand();
    return view;
  }
  if (flow.Everything()) {
    view.line = Tr("Tarnwick is removed from this computer.");
    return view;
  }
  // A flow with nothing in it removed nothing, so there is nothing to name.
  if (flow.Items().empty()) return view;
  std::vector<std::string> names;
  for (const Item& item : flow.Items()) {
    if (Listed(item)) names.push_back(DisplayName(item));
  }
  view.line = Tr("Removed from {list}.", {{"list", JoinNames(names)}});
  return view;
}

}  // namespace

RemoveAllView RemoveAllFlow::View() const {
  // RemovePhase is a plain integer, so the default takes the working phase and also any value
  // without a case.
  switch (Phase()) {
    case kRemovePhaseFailed: return RemovalFailedView(*this);
    case kRemovePhaseSignOutFailed: return SignOutFailedView(*this);
    case kRemovePhaseManagerFailed: return ManagerFailedView(*this);
    case kRemovePhaseDone: return DoneView(*this);
    default: return WorkingView(*this);
  }
}

std::string RemoveFromComputerLabel(bool mac) {
  return Tr(mac ? "Remove Tarnwick from this Mac" : "Remove Tarnwick from this computer");
}

std::string RemoveOneQuestion(const std::string& illustrator) {
  return Tr("Remove Tarnwick from {illustrator}?", {{"illustrator", illustrator}});
}

std::string RemovedRowNote() { return Tr("Removed. The copy is kept in the backup; Install puts it back."); }

std::string RemovePasswordPromptReason() { return Tr("Tarnwick Manager wants to remove Tarnwick from Illustrator."); }

// The views call this function instead of holding their own copy of the sentence, so a change of
// wording here keeps the comparison working.
std::string RemovePasswordCancelledLine() { return Tr("Not removed: the password window was closed."); }

// Not passed through Tr, since it is a command to type: package "foo" without root gives "sudo apt
// remove foo".
std::string PackageRemoveCommand(const std::string& package, bool asRoot) {
  return (asRoot ? "apt remove " : "sudo apt remove ") + package;
}

}  // namespace brindle
