/*
 * Decides whether the process at the far end of an accepted IPv4 connection runs under this user.
 * peerIsThisUser asks the socket for both its ends and reads the kernel's TCP table. uidInTcpTable
 * walks that text row by row, with parseEnd turning each hexadecimal end into numbers, and the uid
 * of the first matching row goes to IsThisUser.
 */
#include "main/platform/signin/PeerOwner.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>

#include "main/platform/instance/PeerUser.h"

namespace loopback {

namespace {

// "0100007F:1F90" into the address as the kernel printed it and the port.
bool parseEnd(const std::string& text, std::uint32_t& address, std::uint16_t& port) {
  const std::size_t colon = text.find(':');
  // Eight address digits, a colon and four port digits make 13 characters; "0100007F:1F90" gives
  // 0x0100007F and port 8080.
  if (colon != 8 || text.size() != 13) return false;
  try {
    address = static_cast<std::uint32_t>(std::stoul(text.substr(0, 8), nullptr, 16));
    port = static_cast<std::uint16_t>(std::stoul(text.substr(9), nullptr, 16));
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace

std::optional<unsigned> uidInTcpTable(const std::string& table, std::uint32_t localAddress, std::uint16_t localPort,
                                      std::uint32_t remoteAddress, std::uint16_t remotePort) {
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid;
    // The uid is the eighth field, so a row with fewer is skipped.
    if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) continue;
    std::uint32_t la = 0, ra = 0;
    std::uint16_t lp = 0, rp = 0;
    if (!parseEnd(local, la, lp) || !parseEnd(remote, ra, rp)) continue;
    // The kernel prints the address's four bytes as one number in the machine's byte order.
    if (la != localAddress || lp != localPort || ra != remoteAddress || rp != remotePort) continue;
    try {
      return static_cast<unsigned>(std::stoul(uid));
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool peerIsThisUser(int client) {
  sockaddr_in peer{};
  sockaddr_in self{};
  socklen_t peerLength = sizeof peer;
  socklen_t selfLength = sizeof self;
  if (::getpeername(client, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 ||
      ::getsockname(client, reinterpret_cast<sockaddr*>(&self), &selfLength) != 0 || peer.sin_family != AF_INET) {
    return false;
  }
  // QFile opens close-on-exec, as every descriptor of this program.
  QFile file(QStringLiteral("/proc/net/tcp"));
  if (!file.open(QIODevice::ReadOnly)) return true;
  // Both sockets of a loopback connection have a row here. Passing the peer's end as the local one
  // picks the client's row, not the listener's own. Ports need ntohs, while addresses stay as the
  // socket gave them.
  const std::optional<unsigned> uid = uidInTcpTable(file.readAll().toStdString(), peer.sin_addr.s_addr,
                                                    ntohs(peer.sin_port), self.sin_addr.s_addr, ntohs(self.sin_port));
  return uid && IsThisUser(*uid);
}

}  // namespace loopback
