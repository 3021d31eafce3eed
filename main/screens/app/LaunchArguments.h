// The arguments a launch brings, split into "tarnwick-manager:" addresses (the desktop entry
// passes a link as one argument) and the rest (launch arguments such as "--account").
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

struct LaunchArguments {
  QList<QUrl> addresses;
  QStringList rest;

  static LaunchArguments split(const QStringList& arguments);
};
