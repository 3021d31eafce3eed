// Another user for tests that run as root: the owner of planted folders and sockets, and the
// user a child process turns into.
#pragma once

#include <sys/types.h>

#include <functional>

namespace testsupport {

inline constexpr uid_t kOtherUser = 65534;  // nobody, in its own group
inline constexpr gid_t kOtherGroup = 65534;

// Runs `work` in a child process as kOtherUser (no supplementary groups) and gives its exit
// status: 90 when the child could not become that user, 99 when it did not exit normally. The
// child ends with _exit, so only system calls may run in `work`.
int AsOtherUser(const std::function<int()>& work);

}  // namespace testsupport
