// Whose process holds the other end of a connection to the loopback listener. Loopback ports are
// open to every user of the computer, so the listener serves only processes of its own user
// (IsThisUser).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace loopback {

// The owner's uid of the IPv4 connection with that local end (the peer's side) and remote end
// (the listener's side), from the text of /proc/net/tcp. Addresses in network byte order as in
// sockaddr_in, ports in host order. None when the table has no such connection.
std::optional<unsigned> uidInTcpTable(const std::string& table, std::uint32_t localAddress, std::uint16_t localPort,
                                      std::uint32_t remoteAddress, std::uint16_t remotePort);

// True when the accepted connection comes from a process of this user. False when it belongs to
// another user or cannot be found in the kernel's table; true when the table cannot be read at
// all (nothing to check with).
bool peerIsThisUser(int client);

}  // namespace loopback
