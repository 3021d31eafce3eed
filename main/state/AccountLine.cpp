// The account line: who this computer is signed in as, in the current language.
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

QString ManagerState::summaryAccount() const {
  if (!signedIn_) return {};
  if (accountEmail_.isEmpty()) return uiText("Signed in (the account address appears when you are online)");
  const std::map<std::string, std::string> email{{"email", utf8(accountEmail_)}};
  if (accountPrivateRelay_) return uiText("Signed in as {email} (Apple, hidden address)", email);
  return uiText("Signed in as {email}", email);
}
