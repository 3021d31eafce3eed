/*
 * Runs the helper processes around a download measurement: openssl makes a certificate and then
 * serves a folder over TLS on loopback, and a shell loop burns processor time. start() must
 * succeed before url() gives a usable address, since it sets the port and the folder. Both child
 * processes end with the objects that own them.
 */
#include "tools/preparebench/FastServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A port nobody listens on now.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  int port = 0;
  // Binding to port 0 lets the kernel pick an unused port, which getsockname reads back; if either
  // call fails, 0 is returned and start() gives up.
  if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  // Closed before returning, so that openssl can bind the same port.
  close(probe);
  return port;
}

bool Accepts(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  const bool connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return connected;
}

}  // namespace

bool FastTlsServer::start(const QString& folder) {
  folder_ = folder;
  QProcess make;
  make.setStandardOutputFile(QProcess::nullDevice());
  make.setStandardErrorFile(QProcess::nullDevice());
  make.start("/usr/bin/openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1",
                                  "-keyout", folder + "/server-key.pem", "-out", caFile()});
  if (!make.waitForFinished(-1) || make.exitCode() != 0) return false;
  port_ = FreePort();
  if (port_ == 0) return false;
  // -WWW resolves requested names against the working directory, so url("build.zip") reaches
  // build.zip in `folder`.
  server_.setWorkingDirectory(folder);
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(QProcess::nullDevice());
  server_.start("/usr/bin/openssl", {"s_server", "-WWW", "-quiet", "-accept", QString("127.0.0.1:%1").arg(port_),
                                     "-cert", caFile(), "-key", folder + "/server-key.pem"});
  if (!server_.waitForStarted(-1)) return false;
  // A started process may not listen yet, so up to 500 tries 20 ms apart give it about 10 seconds.
  for (int wait = 0; wait < 500; ++wait) {
    if (Accepts(port_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

FastTlsServer::~FastTlsServer() {
  server_.kill();
  server_.waitForFinished(-1);
}

QString FastTlsServer::url(const QString& name) const {
  return QString("https://127.0.0.1:%1/%2").arg(port_).arg(name);
}

BusyCore::BusyCore() {
  // The loop never ends by itself; only the kill in the destructor stops it.
  spinner_.start("/bin/sh", {"-c", "while :; do :; done"});
  spinner_.waitForStarted(-1);
}

BusyCore::~BusyCore() {
  spinner_.kill();
  spinner_.waitForFinished(-1);
}
