// Texts of the sign-in screen: the main button and the notes about the browser it opens.
#pragma once

#include <string>

namespace brindle {

// "Sign in", translated.
std::string SignInPrimaryLabel();

struct SignInBrowserNotes {
  std::string opensIn;   // "Opens in {browser}"
  std::string edgeHint;  // only for a browser whose name holds "edge"
};

SignInBrowserNotes MakeSignInBrowserNotes(const std::string& browserName);

}  // namespace brindle
