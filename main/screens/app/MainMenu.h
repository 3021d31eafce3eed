// The main menu: the application menu ("About", "Check for updates", "Hide", "Quit"), "Edit" and
// "Window", every title in the current interface language. Where the desktop shows a global menu
// bar it appears there; its shortcuts work in the window either way (the window adds the actions).
#pragma once

#include <QMenuBar>

#include <functional>
#include <memory>

struct MainMenuActions {
  std::function<void()> about;
  std::function<void()> checkForUpdates;
  std::function<void()> hide;
  std::function<void()> quit;
  std::function<void()> close;
  std::function<void()> minimize;
};

std::unique_ptr<QMenuBar> makeMainMenu(const MainMenuActions& actions);
