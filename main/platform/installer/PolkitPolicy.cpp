/*
 * Builds the policy as one string: PolicyText writes the fixed head, appends an element from
 * ActionText for each entry of kActions, and closes the root. Values put into an element pass
 * through Escaped first, while the fixed XML around them is written as it stands.
 */
#include "main/platform/installer/PolkitPolicy.h"

#include "BuildSettings.h"
#include "main/platform/installer/AdminPrompts.h"

namespace polkitpolicy {
namespace {

// PolicyText goes through this list, not the enum: an action left out here gets no element, and
// the compiler does not notice.
constexpr AdminAction kActions[] = {AdminAction::install, AdminAction::remove, AdminAction::placeManager,
                                    AdminAction::removeManager};

// Becomes the last part of the identifier ActionId returns, so changing a word here renames that
// action in the policy.
const char* Name(AdminAction action) {
  switch (action) {
    case AdminAction::install: return "install";
    case AdminAction::remove: return "remove";
    case AdminAction::placeManager: return "place-manager";
    case AdminAction::removeManager: return "remove-manager";
  }
  return "";
}

// The short line of the action where polkit lists its actions.
const char* Description(AdminAction action) {
  switch (action) {
    case AdminAction::install: return "Put Tarnwick into Illustrator";
    case AdminAction::remove: return "Remove Tarnwick from Illustrator";
    case AdminAction::placeManager: return "Install or replace the shared Tarnwick Manager program";
    case AdminAction::removeManager: return "Remove the shared Tarnwick Manager program";
  }
  return "";
}

// One pass over the input, so an ampersand written here is not escaped again: "a&b" grows from 3
// to 7 characters. Apostrophes stay, which suits the double-quoted attribute in ActionText.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The shell path is the same for all actions, so pkexec tells them apart by argv1, the starter.
// The plain auth_admin asks for an administrator's password each time; auth_admin_keep would
// remember the answer for a while.
std::string ActionText(AdminAction action) {
  return "  <action id=\"" + Escaped(ActionId(action)) + "\">\n" +  //
         "    <description>" + Escaped(Description(action)) + "</description>\n" + "    <message>" +
         Escaped(adminprompts::English(action)) + "</message>\n" +
         "    <defaults>\n"
         "      <allow_any>auth_admin</allow_any>\n"
         "      <allow_inactive>auth_admin</allow_inactive>\n"
         "      <allow_active>auth_admin</allow_active>\n"
         "    </defaults>\n"
         "    <annotate key=\"org.freedesktop.policykit.exec.path\">" +
         Escaped(PkexecElevator::kShell) + "</annotate>\n" +
         "    <annotate key=\"org.freedesktop.policykit.exec.argv1\">" + Escaped(PkexecElevator::starterOf(action)) +
         "</annotate>\n" + "  </action>\n";
}

}  // namespace

std::string ActionId(AdminAction action) { return std::string(TW_SETTING_BUNDLE_ID) + "." + Name(action); }

std::string PolicyText() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE policyconfig PUBLIC\n"
      " \"-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/PolicyKit/1/policyconfig.dtd\">\n"
      "<!--\n"
      "  The administrator prompts of Tarnwick Manager, written by the build from its settings. The\n"
      "  manager runs \"pkexec /bin/sh <starter>\" with its commands on standard input; each starter\n"
      "  (owned by root, mode 0755) hands that input to \"/bin/sh -s\", so the prompt names the work and\n"
      "  root never runs a file a user could change.\n"
      "-->\n"
      "<policyconfig>\n"
      "  <vendor>Tarnwick</vendor>\n";
  // The head and each element end in a line break, so this one leaves a blank line before every
  // action.
  for (const AdminAction action : kActions) text += "\n" + ActionText(action);
  return text + "</policyconfig>\n";
}

}  // namespace polkitpolicy
