/*
 * Asks the kernel who holds a socket's other end and compares user ids.
 */
#include "main/platform/instance/PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

bool IsThisUser(unsigned uid) { return uid == static_cast<unsigned>(::geteuid()); }

std::optional<LocalPeer> LocalPeerOf(int socket) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  // A pid of 0 names no process visible here, so it counts as unknown.
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials ||
      credentials.pid <= 0) {
    return std::nullopt;
  }
  return LocalPeer{credentials.pid, credentials.uid};
}
