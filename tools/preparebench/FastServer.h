// What the download measurement needs around it: a local TLS server fast enough that it is not
// what is measured, and a second core kept busy, as on a machine in use.
#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// openssl s_server -WWW on 127.0.0.1, serving the files of one folder, with a throw-away
// self-signed certificate for 127.0.0.1 that a client trusts through its PEM file.
class FastTlsServer {
 public:
  // Makes the certificate in `folder` and serves the files of `folder`; false when it cannot.
  bool start(const QString& folder);
  ~FastTlsServer();
  QString url(const QString& name) const;  // "https://127.0.0.1:<port>/<name>"
  QString caFile() const { return folder_ + "/server-cert.pem"; }

 private:
  QString folder_;
  int port_ = 0;
  QProcess server_;
};

// One process that only spins, for as long as this object lives.
class BusyCore {
 public:
  BusyCore();
  ~BusyCore();

 private:
  QProcess spinner_;
};
