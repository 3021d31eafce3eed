/*
 * Keeps an ordered list of removal steps and works out from their states what to do next. The
 * caller loops: Next hands out a step, the caller carries it out, and Report, ReportSignOut or
 * ReportManagerInPackage records the result, until Next returns false and Phase tells whether the
 * work is done or stuck. After a failure TryAgain, or ChooseSignOutLocalOnly for the sign-out,
 * lets the loop go on. Serialize and Parse carry the steps and the choices across as text.
 */
#include "core/screens/RemoveAllFlow.h"

#include <algorithm>

namespace brindle {

namespace {

// RemoveKindOfWord searches these words, so both directions agree, and a changed word makes Parse
// reject text saved with the old one.
const char* RemoveKindWord(RemoveKind kind) {
  switch (kind) {
    case kRemovePlugin: return "plugin";
    case kRemoveSignOut: return "signout";
    case kRemoveSettings: return "settings";
    default: return "manager";
  }
}

const char* StateWord(RemoveState state) {
  switch (state) {
    case kRemoveDone: return "done";
    case kRemoveFailed: return "failed";
    default: return "pending";
  }
}

const char* SignOutWord(RemoveSignOut signOut) {
  switch (signOut) {
    case kRemoveSignOutConfirmed: return "confirmed";
    case kRemoveSignOutLocal: return "local";
    default: return "none";
  }
}

bool RemoveKindOfWord(const std::string& word, RemoveKind& kind) {
  for (RemoveKind k : {kRemovePlugin, kRemoveSignOut, kRemoveSettings, kRemoveManager}) {
    if (word == RemoveKindWord(k)) {
      kind = k;
      return true;
    }
  }
  return false;
}

bool StateOfWord(const std::string& word, RemoveState& state) {
  for (RemoveState s : {kRemovePending, kRemoveDone, kRemoveFailed}) {
    if (word == StateWord(s)) {
      state = s;
      return true;
    }
  }
  return false;
}

// A field may not break the line or field structure of the state text.
std::string SingleLineField(const std::string& text) {
  std::string field = text;
  // A tab inside a name would give its step line six fields, which Parse rejects. The replacement
  // is one-way: the name reads back with a space.
  std::replace_if(
      field.begin(), field.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return field;
}

// Keeps empty parts, since step lines count on them: step, manager and pending followed by an
// empty name and an empty reason still give five fields.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

// The order of insertion is the order of work: plug-ins, sign-out, settings, then the manager
// itself. Without everything the list ends after the plug-ins, and without signedIn there is no
// sign-out step. The email is not part of the serialized text.
RemoveAllFlow::RemoveAllFlow(const std::vector<std::string>& names, bool everything, bool signedIn,
                             const std::string& email)
    : everything_(everything), signedIn_(signedIn), email_(email) {
  for (const std::string& name : names) items_.push_back({kRemovePlugin, name, kRemovePending, ""});
  if (!everything) return;
  if (signedIn) items_.push_back({kRemoveSignOut, "", kRemovePending, ""});
  items_.push_back({kRemoveSettings, "", kRemovePending, ""});
  items_.push_back({kRemoveManager, "", kRemovePending, ""});
}

const RemoveAllFlow::Item* RemoveAllFlow::Find(const RemoveStep& step) const {
  for (const Item& item : items_) {
    if (item.kind == step.kind && item.name == step.name) return &item;
  }
  return nullptr;
}

bool RemoveAllFlow::PluginFailed() const {
  return std::any_of(items_.begin(), items_.end(),
                     [](const Item& item) { return item.kind == kRemovePlugin && item.state == kRemoveFailed; });
}

// Hands out a step without marking it, so a second call before the report gives the same one.
// Plug-ins go first, past a failed one: with A failed and B pending, B is still offered.
bool RemoveAllFlow::Next(RemoveStep& step) const {
  for (const Item& item : items_) {
    if (item.kind == kRemovePlugin && item.state == kRemovePending) {
      step = {kRemovePlugin, item.name};
      return true;
    }
  }
  // The sign-out, the settings and the manager are held back while a plug-in counts as failed.
  if (PluginFailed()) return false;
  for (const Item& item : items_) {
    if (item.kind == kRemovePlugin || item.state == kRemoveDone) continue;
    // A failed step blocks those after it: settings stay untouched while the sign-out has failed.
    if (item.state == kRemoveFailed) return false;
    step = {item.kind, item.name};
    return true;
  }
  return false;
}

// The pending item Next handed out comes first: with two Illustrators of the same name, always
// reporting the first match would leave the second one pending and the step loop would never end.
RemoveAllFlow::Item* RemoveAllFlow::ItemToReport(const RemoveStep& step) {
  Item* first = nullptr;
  for (Item& item : items_) {
    if (item.kind != step.kind || item.name != step.name) continue;
    if (item.state == kRemovePending) return &item;
    // Remembered for a repeated report: if no match is pending, the first one takes the new
    // result.
    if (first == nullptr) first = &item;
  }
  return first;
}

RemoveAllFlow::Item* RemoveAllFlow::SignOutItem() {
  for (Item& item : items_) {
    if (item.kind == kRemoveSignOut && item.name.empty()) return &item;
  }
  return nullptr;
}

// An unknown step is ignored. The sign-out fields are left alone here; ReportSignOut is what
// records them.
void RemoveAllFlow::Report(const RemoveStep& step, bool ok, const std::string& reason) {
  Item* item = ItemToReport(step);
  if (item == nullptr) return;
  item->state = ok ? kRemoveDone : kRemoveFailed;
  item->reason = ok ? "" : reason;
}

void RemoveAllFlow::ReportSignOut(ReleaseOutcome outcome, const std::string& reason) {
  Item* item = SignOutItem();
  if (item == nullptr) return;
  lastOutcome_ = outcome;
  lastReason_ = reason;
  if (outcome == kReleaseFreed) {
    item->state = kRemoveDone;
    signOut_ = kRemoveSignOutConfirmed;
    return;
  }
  item->state = kRemoveFailed;
  item->reason = reason;
}

void RemoveAllFlow::ChooseSignOutLocalOnly() {
  Item* item = SignOutItem();
  // Local sign-out is a fallback after a failed one; marking the step done lets Next reach the
  // settings.
  if (item == nullptr || item->state != kRemoveFailed) return;
  item->state = kRemoveDone;
  item->reason.clear();
  signOut_ = kRemoveSignOutLocal;
}

void RemoveAllFlow::ReportManagerInPackage(const std::string& command) {
  Item* item = ItemToReport({kRemoveManager, ""});
  if (item == nullptr || command.empty()) return;
  item->state = kRemoveDone;
  item->reason.clear();
  managerPackageCommand_ = command;
}

void RemoveAllFlow::TryAgain() {
  for (Item& item : items_) {
    // Finished steps stay done, so a new round does not repeat them.
    if (item.state != kRemoveFailed) continue;
    item.state = kRemovePending;
    item.reason.clear();
  }
}

RemovePhase RemoveAllFlow::Phase() const {
  const auto isDone = [](const Item& item) { return item.state == kRemoveDone; };
  if (std::all_of(items_.begin(), items_.end(), isDone)) return kRemovePhaseDone;
  const auto pluginPending = [](const Item& item) {
    return item.kind == kRemovePlugin && item.state == kRemovePending;
  };
  // Pending plug-ins outrank a failed one because Next still offers them; the failure shows after
  // the last has been tried.
  if (std::any_of(items_.begin(), items_.end(), pluginPending)) return kRemovePhaseWorking;
  if (PluginFailed()) return kRemovePhaseFailed;
  for (const Item& item : items_) {
    if (item.state != kRemoveFailed) continue;
    if (item.kind == kRemoveSignOut) return kRemovePhaseSignOutFailed;
    if (item.kind == kRemoveSettings) return kRemovePhaseFailed;
    if (item.kind == kRemoveManager) return kRemovePhaseManagerFailed;
  }
  // No failure and not all done means a later step is pending.
  return kRemovePhaseWorking;
}

std::string RemoveAllFlow::Serialize() const {
  std::string text = std::string(kRemoveAllFormat) + "\n";
  text += std::string("everything\t") + (everything_ ? "1" : "0") + "\n";
  text += std::string("signedin\t") + (signedIn_ ? "1" : "0") + "\n";
  text += std::string("signout\t") + SignOutWord(signOut_) + "\n";
  if (!managerPackageCommand_.empty()) text += "package\t" + SingleLineField(managerPackageCommand_) + "\n";
  for (const Item& item : items_) {
    text += std::string("step\t") + RemoveKindWord(item.kind) + "\t" + StateWord(item.state) + "\t" +
            SingleLineField(item.name) + "\t" + SingleLineField(item.reason) + "\n";
  }
  return text;
}

// Reads into a separate flow, so out keeps its old content when the text is rejected.
bool RemoveAllFlow::Parse(const std::string& text, RemoveAllFlow& out) {
  RemoveAllFlow flow;
  bool headerRead = false;
  for (const std::string& line : Split(text, '\n')) {
    // The closing line feed leaves an empty last part.
    if (line.empty()) continue;
    if (!headerRead) {
      if (line != kRemoveAllFormat) return false;
      headerRead = true;
      continue;
    }
    const std::vector<std::string> fields = Split(line, '\t');
    const std::string& head = fields.front();
    if (head == "everything" && fields.size() == 2) {
      flow.everything_ = fields[1] == "1";
    } else if (head == "signedin" && fields.size() == 2) {
      flow.signedIn_ = fields[1] == "1";
    } else if (head == "signout" && fields.size() == 2) {
      // An unknown word here falls back to none, whereas an unknown word in a step line rejects
      // the whole text.
      flow.signOut_ = fields[1] == "confirmed" ? kRemoveSignOutConfirmed
                      : fields[1] == "local"   ? kRemoveSignOutLocal
                                               : kRemoveSignOutNone;
    } else if (head == "package" && fields.size() == 2) {
      flow.managerPackageCommand_ = fields[1];
    } else if (head == "step" && fields.size() == 5) {
      Item item;
      if (!RemoveKindOfWord(fields[1], item.kind) || !StateOfWord(fields[2], item.state)) return false;
      item.name = fields[3];
      item.reason = fields[4];
      flow.items_.push_back(std::move(item));
    } else {
      return false;
    }
  }
  // A header without steps is refused: with no items Phase would report done.
  if (!headerRead || flow.items_.empty()) return false;
  out = std::move(flow);
  return true;
}

}  // namespace brindle
