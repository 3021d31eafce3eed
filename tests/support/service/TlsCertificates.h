// A throw-away certificate authority and a server certificate for 127.0.0.1 signed by it.
#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;

struct TlsCertificates {
  std::string authorityPem;                   // the authority's certificate, for the client to trust
  std::shared_ptr<ssl_ctx_st> serverContext;  // a TLS server context holding the server's key
};

// Makes fresh keys and certificates (valid for a day, for the address 127.0.0.1 and the name
// localhost). False with `error` set when OpenSSL refused any step.
bool MakeTlsCertificates(TlsCertificates& out, std::string& error);
