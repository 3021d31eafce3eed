/*
 * Builds a short-lived certificate chain in memory with OpenSSL: a self-signed P-256 authority, a
 * server certificate signed by it, and a server context that accepts TLS 1.2 or newer. The
 * authority has to come first, because its name, key identifier and private key all go into the
 * server certificate. The helpers report failure through a null or empty result, which
 * MakeTlsCertificates turns into a message naming the step. The authority's private key is dropped
 * on return, so no further certificates can be signed under it.
 */
#include "support/service/TlsCertificates.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Takes the oldest entry of this thread's OpenSSL error queue, usually the first cause. With an
// empty queue the text is just the step's name.
std::string OpenSslError(const char* step) {
  std::string text = step;
  const unsigned long code = ERR_get_error();
  if (code != 0) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    text += ": ";
    text += buffer;
  }
  // Drops the remaining entries, so that a later failure does not report a cause left over from
  // this one.
  ERR_clear_error();
  return text;
}

Key NewKey() { return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free); }

// The context gives OpenSSL both certificates, because some values are computed: "hash" comes from
// the certificate's own public key, and "keyid:always" copies the issuer's subject key identifier.
// The public key must therefore be set before this is called, and the issuer must already carry
// its identifier.
bool AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (extension == nullptr) return false;
  // X509_add_ext stores a copy, so the extension is freed here whether or not adding worked.
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

// A certificate for `subjectName` holding `key`, signed by `issuerKey` under `issuer` (itself when
// null). The extensions are (nid, value) pairs.
Certificate MakeCertificate(const char* subjectName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
                            std::initializer_list<std::pair<int, const char*>> extensions) {
  Certificate certificate(X509_new(), X509_free);
  if (!certificate) return Certificate(nullptr, X509_free);
  X509* cert = certificate.get();
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) return Certificate(nullptr, X509_free);
  serial[0] &= 0x7f;  // a positive serial number
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  const bool serialSet = number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert)) != nullptr;
  BN_free(number);
  X509_NAME* name = X509_get_subject_name(cert);
  // Version 2 is the encoded value for X.509 v3, which extensions require. The start lies an hour
  // back to tolerate small clock differences, giving a window of 25 hours in all. The order of the
  // chain matters: a self-signed certificate copies its own subject as issuer, so the CN must be
  // added before that.
  const bool ok = serialSet && X509_set_version(cert, 2) == 1 &&
                  X509_gmtime_adj(X509_getm_notBefore(cert), -3600) != nullptr &&
                  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600) != nullptr &&
                  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                             reinterpret_cast<const unsigned char*>(subjectName), -1, -1, 0) == 1 &&
                  X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1 &&
                  X509_set_pubkey(cert, key) == 1;
  if (!ok) return Certificate(nullptr, X509_free);
  for (const auto& [nid, value] : extensions) {
    if (!AddExtension(cert, issuer != nullptr ? issuer : cert, nid, value)) return Certificate(nullptr, X509_free);
  }
  // Signing comes last because the signature covers every field and extension set above. The call
  // returns the signature's length, with 0 meaning failure.
  if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) return Certificate(nullptr, X509_free);
  return certificate;
}

std::string Pem(X509* certificate) {
  BIO* memory = BIO_new(BIO_s_mem());
  if (memory == nullptr) return {};
  std::string text;
  if (PEM_write_bio_X509(memory, certificate) == 1) {
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the text is copied out before the BIO is
    // freed.
    const long length = BIO_get_mem_data(memory, &data);
    if (length > 0) text.assign(data, static_cast<std::size_t>(length));
  }
  BIO_free(memory);
  return text;
}

}  // namespace

bool MakeTlsCertificates(TlsCertificates& out, std::string& error) {
  // Resetting first and filling the context last means that a failed call leaves no context in
  // `out`.
  out = TlsCertificates{};
  Key authorityKey = NewKey();
  Key serverKey = NewKey();
  if (!authorityKey || !serverKey) {
    error = OpenSslError("key generation");
    return false;
  }
  // A null issuer together with the authority's own key makes this certificate self-signed.
  // CA:TRUE and keyCertSign are what let a verifier accept it as the signer of another.
  Certificate authority = MakeCertificate("Local test authority", authorityKey.get(), nullptr, authorityKey.get(),
                                          {{NID_basic_constraints, "critical,CA:TRUE"},
                                           {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                           {NID_subject_key_identifier, "hash"}});
  if (!authority) {
    error = OpenSslError("authority certificate");
    return false;
  }
  // Clients match the address against the subject alternative names, so the IP entry is needed
  // even though the CN holds the same text.
  Certificate server = MakeCertificate("127.0.0.1", serverKey.get(), authority.get(), authorityKey.get(),
                                       {{NID_basic_constraints, "critical,CA:FALSE"},
                                        {NID_key_usage, "critical,digitalSignature"},
                                        {NID_ext_key_usage, "serverAuth"},
                                        {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                        {NID_authority_key_identifier, "keyid:always"}});
  if (!server) {
    error = OpenSslError("server certificate");
    return false;
  }
  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  // The context takes its own references to the certificate and key, so it stays usable after the
  // local owners release theirs.
  if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
      SSL_CTX_use_certificate(context.get(), server.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context.get(), serverKey.get()) != 1 || SSL_CTX_check_private_key(context.get()) != 1) {
    error = OpenSslError("server context");
    return false;
  }
  out.authorityPem = Pem(authority.get());
  if (out.authorityPem.empty()) {
    error = OpenSslError("authority PEM");
    return false;
  }
  out.serverContext = std::move(context);
  return true;
}
