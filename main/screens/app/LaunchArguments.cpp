/*
 * Sorts a launch's arguments by prefix, in any letter case, into addresses and the rest, each in
 * the order given.
 */
#include "main/screens/app/LaunchArguments.h"

LaunchArguments LaunchArguments::split(const QStringList& arguments) {
  LaunchArguments split;
  for (const QString& argument : arguments) {
    if (argument.startsWith(QStringLiteral("tarnwick-manager:"), Qt::CaseInsensitive))
      split.addresses.append(QUrl(argument));
    else
      split.rest.append(argument);
  }
  return split;
}
