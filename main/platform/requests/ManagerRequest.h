// A request from outside to show one screen on behalf of one Illustrator: from the launch
// arguments, or from a "tarnwick-manager" address the plug-in opens.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

#include "main/platform/discovery/IllustratorApp.h"

struct ManagerRequest {
  enum class Screen { signIn, account, update, checkUpdate };

  // "signin", "account", "update", "check-update".
  static QString text(Screen screen);
  // Exactly one of those texts, letter case included; nothing else.
  static std::optional<Screen> screenFrom(const QString& text);

  Screen screen = Screen::signIn;
  QString illustrator;  // the requesting Illustrator application's path, exactly as received

  // The launch arguments without the program path. "--<screen>" names the screen (the last one
  // counts), "--illustrator <path>" the application; nothing when no screen is named.
  static std::optional<ManagerRequest> from(const QStringList& arguments);
  // "tarnwick-manager:…?screen=<screen>&illustrator=<path>"; the first item of each name counts.
  static std::optional<ManagerRequest> from(const QUrl& url);

  // The installation whose application is the requested path, links resolved on both sides.
  std::optional<IllustratorApp> illustratorApp(const std::vector<IllustratorApp>& among) const;

  friend bool operator==(const ManagerRequest&, const ManagerRequest&) = default;
};
