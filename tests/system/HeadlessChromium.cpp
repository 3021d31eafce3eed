/*
 * Runs Chromium as a child process, one per visited address, and returns what it printed as a
 * page. visit composes the command line on the calling thread and leaves starting, waiting and
 * reading to a thread of its own, which reports through the future. ServedSpkiHash fetches the key
 * hash that the constructor takes, so that the browser accepts the test server. ChromiumDesktop
 * ties this to the application: openUrl records an address and may start a visit, and takeVisit
 * hands the visits out oldest first.
 */
#include "system/HeadlessChromium.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "support/WaitBound.h"

namespace {

std::string Base64(const unsigned char* data, int size) {
  // Four characters per started group of three bytes, plus the zero that EVP_EncodeBlock appends.
  // A 32-byte hash needs 4 * 11 + 1 = 45, and the resize cuts it to 44.
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, size);
  out.resize(written < 0 ? 0 : written);
  return out;
}

int ConnectLoopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

HeadlessChromium::HeadlessChromium(std::vector<std::string> trustedSpki) : trusted_(std::move(trustedSpki)) {
  QTemporaryDir folder(QDir::tempPath() + "/tw-chromium-XXXXXX");
  // QTemporaryDir would delete the folder when this constructor returns; the destructor does it
  // instead.
  folder.setAutoRemove(false);
  profiles_ = folder.path().toStdString();
}

HeadlessChromium::~HeadlessChromium() { QDir(QString::fromStdString(profiles_)).removeRecursively(); }

std::string HeadlessChromium::program() {
  const QString named = qEnvironmentVariable("TW_CHROMIUM");
  if (!named.isEmpty()) return named.toStdString();
  return QStandardPaths::findExecutable(QStringLiteral("chromium")).toStdString();
}

std::vector<std::string> HeadlessChromium::arguments(const std::string& profile, const std::string& url) const {
  std::vector<std::string> list = {"--headless",
                                   "--no-sandbox",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--disable-dev-shm-usage",
                                   "--user-data-dir=" + profile};
  if (!trusted_.empty()) {
    std::string joined;
    for (const std::string& hash : trusted_) joined += (joined.empty() ? "" : ",") + hash;
    list.push_back("--ignore-certificate-errors-spki-list=" + joined);
  }
  list.push_back("--dump-dom");
  list.push_back(url);
  return list;
}

std::future<ChromiumPage> HeadlessChromium::visit(const std::string& url) const {
  // The counter is shared by all instances and atomic, so visits started at the same time get
  // different profile folders.
  static std::atomic<int> visits{0};
  const std::string profile = profiles_ + "/visit-" + std::to_string(++visits);
  QStringList list;
  for (const std::string& argument : arguments(profile, url)) list << QString::fromStdString(argument);
  // The lambda copies the argument list and does not use this object. The future's destructor
  // waits for the thread, as std::async promises, so a dropped visit still runs to its end.
  return std::async(std::launch::async, [list] {
    ChromiumPage page;
    const std::string browser = program();
    if (browser.empty()) {
      page.log = "no chromium program on this machine";
      return page;
    }
    QProcess process;
    // The browser has no session bus of its own to talk to; without one it only logs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(browser), list);
    if (!process.waitForStarted(testsupport::WaitBoundMs())) {
      page.log = "chromium did not start: " + process.errorString().toStdString();
      return page;
    }
    // The visit bounds a hang: a loaded machine may take long to start the browser.
    if (!process.waitForFinished(2 * testsupport::WaitBoundMs())) {
      process.kill();
      // Reaps the killed process, so that QProcess is not destroyed while its child still runs.
      process.waitForFinished(5000);
      page.log = "chromium did not finish: " + process.readAllStandardError().right(4000).toStdString();
      return page;
    }
    // A non-zero exit code still counts as having run; a crash does not.
    page.ran = process.exitStatus() == QProcess::NormalExit;
    page.exitCode = process.exitCode();
    page.dom = process.readAllStandardOutput().toStdString();
    page.log = process.readAllStandardError().right(4000).toStdString();
    return page;
  });
}

// Connects without verifying the certificate, which is OpenSSL's default for a client context,
// because the aim is to learn the key of a server that no system authority vouches for.
std::string ServedSpkiHash(int port) {
  const int fd = ConnectLoopback(port);
  if (fd < 0) return {};
  std::string hash;
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* ssl = context ? SSL_new(context) : nullptr;
  if (ssl && SSL_set_fd(ssl, fd) == 1 && SSL_connect(ssl) == 1) {
    if (X509* certificate = SSL_get1_peer_certificate(ssl)) {
      unsigned char* der = nullptr;
      // The digest covers the DER form of the whole SubjectPublicKeyInfo, not the bare key bits.
      // i2d_PUBKEY allocates the buffer, which is freed below.
      const int size = i2d_PUBKEY(X509_get0_pubkey(certificate), &der);
      unsigned char digest[EVP_MAX_MD_SIZE];
      unsigned int length = 0;
      if (size > 0 && EVP_Digest(der, static_cast<size_t>(size), digest, &length, EVP_sha256(), nullptr) == 1) {
        hash = Base64(digest, static_cast<int>(length));
      }
      OPENSSL_free(der);
      X509_free(certificate);
    }
    SSL_shutdown(ssl);
  }
  // SSL_free and SSL_CTX_free accept null, so a failed setup takes the same way out. SSL_set_fd
  // leaves the socket to the caller, hence the separate close.
  SSL_free(ssl);
  SSL_CTX_free(context);
  ::close(fd);
  return hash;
}

ChromiumDesktop::ChromiumDesktop(std::shared_ptr<HeadlessChromium> browser, std::shared_ptr<Desktop> rest)
    : browser_(std::move(browser)), rest_(std::move(rest)) {}

bool ChromiumDesktop::openUrl(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  opened_.push_back(url);
  if (follows) visits_.push_back(browser_->visit(url));
  return true;
}

std::vector<std::string> ChromiumDesktop::opened() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return opened_;
}

std::future<ChromiumPage> ChromiumDesktop::takeVisit() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (visits_.empty()) return {};
  std::future<ChromiumPage> first = std::move(visits_.front());
  visits_.erase(visits_.begin());
  return first;
}
