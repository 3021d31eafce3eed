// The arguments a launch brings, split into "tarnwick-manager:" addresses (the desktop entry
// passes a link as one argument), the process a new copy of the manager replaces
// ("--replaces <pid>", given by the manager's own update) and the rest (launch arguments such as
// "--account").
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

struct LaunchArguments {
  QList<QUrl> addresses;
  std::optional<qint64> replaces;
  QStringList rest;

  static LaunchArguments split(const QStringList& arguments);

  // The argument that tells a new copy which process it replaces: "--replaces <pid>".
  static constexpr const char* replacesArgument = "--replaces";
};
