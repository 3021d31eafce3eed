// The mark a browser or archive tool leaves on downloaded files, taken off a whole tree.
#pragma once

#include <QString>

// Removes the extended attribute "user.com.apple.quarantine" from the folder and everything
// below it, links themselves included (never what they point at). Errors are ignored.
void RemoveQuarantine(const QString& root);
