/*
 * Maps a screen to independent answers: the view with its support foot, and the two sides of the
 * title bar. Nothing is stored between calls, so the same arguments give the same answers.
 */
#include "main/screens/root/ScreenPlan.h"

ScreenPlan screenPlan(Screen screen, bool switching, bool browserWaiting) {
  switch (screen) {
    case Screen::signIn: return {ScreenContent::signIn, true};
    case Screen::code: return {ScreenContent::code, true};
    case Screen::home:
      // Both flags are needed: switching without browserWaiting still gives the home view, which
      // has no foot.
      if (switching && browserWaiting) return {ScreenContent::browserWait, true};
      return {ScreenContent::home, false};
    case Screen::profile: return {ScreenContent::profile, false};
    case Screen::setup: return {ScreenContent::setup, true};
    case Screen::setupDone: return {ScreenContent::setupDone, false};
    case Screen::removeChoice: return {ScreenContent::removeChoice, false};
    case Screen::removal: return {ScreenContent::removal, false};
  }
  // Reached only by a value that no case names; it gives signIn without the foot, unlike the
  // signIn case.
  return {};
}

TitleLeading titleLeading(Screen screen) { return screen == Screen::profile ? TitleLeading::back : TitleLeading::logo; }

TitleTrailing titleTrailing(Screen screen) {
  switch (screen) {
    case Screen::home:
    case Screen::setup:
    case Screen::setupDone: return TitleTrailing::accountButton;
    case Screen::signIn:
    case Screen::code: return TitleTrailing::languageMenu;
    case Screen::profile:
    case Screen::removeChoice:
    case Screen::removal: return TitleTrailing::nothing;
  }
  return TitleTrailing::nothing;
}
