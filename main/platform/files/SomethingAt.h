// Whether a path is taken, whatever is there.
#pragma once

#include <QString>

// True when anything is at the path, a dangling symbolic link included (lstat(2), not followed).
bool SomethingAt(const QString& path);
