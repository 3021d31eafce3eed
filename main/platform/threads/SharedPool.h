// The pool for the manager's short background work: requests, downloads, hashing, unpacking and
// copies. It is the manager's own, not Qt's global pool: Qt's raster painting splits a fill over
// the global pool's threads and waits for them, so a request of ours waiting there for its answer
// would hold the window's painting until it ends.
#pragma once

class QThreadPool;

// As many threads as the machine has cores, like Qt's global pool; made on first use, and kept to
// the end of the process (the application waits for its work as it ends).
QThreadPool& sharedPool();
