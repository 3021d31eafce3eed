// Which view the root shows under the title bar, whether the support foot follows it, and what
// the title bar holds: pure answers from the manager state's screen and sign-in flags.
#pragma once

#include "main/state/ManagerValues.h"

// The view under the title bar.
enum class ScreenContent { signIn, code, browserWait, home, profile, setup, setupDone, removeChoice, removal };

struct ScreenPlan {
  ScreenContent content = ScreenContent::signIn;
  bool supportFoot = false;

  friend bool operator==(const ScreenPlan&, const ScreenPlan&) = default;
};

// The home screen gives way to the browser wait while an account switch waits for the browser.
ScreenPlan screenPlan(Screen screen, bool switching, bool browserWaiting);

// The title bar's leading side: the back button with "Account" on the profile, else the logo.
enum class TitleLeading { logo, back };
// Its trailing side.
enum class TitleTrailing { nothing, accountButton, languageMenu };

TitleLeading titleLeading(Screen screen);
TitleTrailing titleTrailing(Screen screen);
