/*
 * Builds the sign-in button's label and the browser notes; an empty browser name gives empty
 * notes.
 */
#include "core/screens/SignInScreenText.h"

#include "core/text/ManagerText.h"

namespace brindle {

std::string SignInPrimaryLabel() { return Tr("Sign in"); }

SignInBrowserNotes MakeSignInBrowserNotes(const std::string& browserName) {
  if (browserName.empty()) return {};
  SignInBrowserNotes notes;
  notes.opensIn = Tr("Opens in {browser}", {{"browser", browserName}});
  std::string lower = browserName;
  // Only ASCII letters are lowered, on a copy, so opensIn keeps the name as it was given.
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lower.find("edge") != std::string::npos) {
    notes.edgeHint =
        Tr("If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page "
           "opens next.");
  }
  return notes;
}

}  // namespace brindle
