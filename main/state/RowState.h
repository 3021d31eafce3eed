// One Illustrator row of the home screen: the installation, the core's row model, and what the
// search saw when the rows were built.
#pragma once

#include <QString>

#include <optional>

#include "facade/TWRow.h"
#include "main/platform/discovery/IllustratorApp.h"

struct RowState {
  IllustratorApp illustrator;
  TWRow row;
  QString icon;                 // the application's own icon file; empty: a generic icon
  bool running = false;         // this Illustrator ran when the rows were built
  std::optional<QString> copy;  // the first plug-in copy found for it

  // The row id: the Illustrator application's path.
  QString id() const { return illustrator.id(); }
};
