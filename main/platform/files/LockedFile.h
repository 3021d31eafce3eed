// A file held under an exclusive `flock` for as long as it stays open: the one-instance door's
// lock and the in-use mark of a temporary job folder. The lock goes with the last open
// descriptor of that open file, also when the process ends.
#pragma once

#include <QString>

// Opens `path` with `flags` (never through a link in its last part; made 0600 when the flags
// hold O_CREAT) and takes its lock without waiting. The open, locked descriptor; -1 with errno
// set when the file cannot be opened, or EWOULDBLOCK when another open file holds the lock.
int OpenLocked(const QString& path, int flags);
