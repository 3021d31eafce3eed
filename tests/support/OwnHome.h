// A home of the test program's own. Every test program starts with it, so that no test reads or
// writes the real home or desktop settings of whoever runs the tests: desktop entries, the
// address handler, the manager's settings and support folder all land there, and go with it.
#pragma once

namespace testsupport {

// Makes a fresh private folder in the temporary folder and points HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_STATE_HOME into it; the folder is removed when the
// program exits (not by a forked child). Call first in main.
void UseOwnHome();

}  // namespace testsupport
