// An HTTPS server on 127.0.0.1 that answers through a handler, for tests of how a client meets
// answers the test service never gives (redirects, endless bodies). Its throw-away authority's
// certificate is written to a file the client trusts. Needs the test_service target.
#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <string>

#include "support/service/HttpsListener.h"
#include "support/service/TlsCertificates.h"

namespace trees {

class LocalHttps {
 public:
  ~LocalHttps() { stop(); }

  // Starts listening and writes "ca.pem" into the folder. False with `error` set on failure.
  bool start(const QString& folder, HttpsListener::Handler handler, std::string& error) {
    if (!MakeTlsCertificates(certificates_, error)) return false;
    caFile_ = folder + "/ca.pem";
    QFile file(caFile_);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(certificates_.authorityPem)) < 0) {
      error = "cannot write " + caFile_.toStdString();
      return false;
    }
    file.close();
    listener_ = std::make_unique<HttpsListener>(certificates_.serverContext, std::move(handler));
    if (!listener_->start(error)) return false;
    base_ = "https://127.0.0.1:" + std::to_string(listener_->port());
    return true;
  }
  void stop() {
    if (listener_) listener_->stop();
  }

  // "https://127.0.0.1:<port>", no trailing slash.
  const std::string& base() const { return base_; }
  int port() const { return listener_ ? listener_->port() : 0; }
  const QString& caFile() const { return caFile_; }

 private:
  TlsCertificates certificates_;
  std::unique_ptr<HttpsListener> listener_;
  std::string base_;
  QString caFile_;
};

}  // namespace trees
