// Whose process holds the other end of a connection. Both ends of the one-instance door and the
// loopback listener serve only processes of their own user: a local socket may be reached or
// planted by another user, and loopback ports are open to every user of the computer.
#pragma once

#include <optional>

// The one rule for "a process of this user": it runs with this process's effective uid, which
// is what the kernel reports both for a socket's owner and for the process at a local socket's
// other end.
bool IsThisUser(unsigned uid);

// The process at the other end of a connected local (Unix) socket, from the kernel
// (SO_PEERCRED): what it was when it connected.
struct LocalPeer {
  long long pid = 0;
  unsigned uid = 0;
};
std::optional<LocalPeer> LocalPeerOf(int socket);
