/*
 * Sorts the arguments in one pass, keeping their order within each group.
 */
#include "main/platform/instance/LaunchArguments.h"

LaunchArguments LaunchArguments::split(const QStringList& arguments) {
  LaunchArguments split;
  for (qsizetype at = 0; at < arguments.size(); ++at) {
    const QString& argument = arguments[at];
    bool number = false;
    // Without a next argument number stays false, so a trailing "--replaces" goes to rest; so do
    // both parts of "--replaces 0".
    const qint64 pid = at + 1 < arguments.size() ? arguments[at + 1].toLongLong(&number) : 0;
    if (argument.startsWith(QStringLiteral("tarnwick-manager:"), Qt::CaseInsensitive)) {
      split.addresses.append(QUrl(argument));
    } else if (argument == QLatin1String(replacesArgument) && number && pid > 0) {
      split.replaces = pid;
      ++at;
    } else {
      split.rest.append(argument);
    }
  }
  return split;
}
