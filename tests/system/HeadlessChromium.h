// A real browser for whole-program tests: Debian's Chromium, headless, in a fresh profile per
// visit, trusting the local test service's certificate for that visit only. Each visit loads an
// address, follows what the pages say (redirects included) and hands back the final page's DOM.
//
// Include as "system/HeadlessChromium.h".
#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "main/platform/seams/Desktop.h"

// What the browser ended on.
struct ChromiumPage {
  bool ran = false;  // the browser started and ended by itself within the time limit
  int exitCode = -1;
  std::string dom;  // the serialised DOM of the last page it loaded
  std::string log;  // its standard error, for failure messages

  // Whether the page's DOM holds the text.
  bool shows(const std::string& text) const { return dom.find(text) != std::string::npos; }
};

class HeadlessChromium {
 public:
  // `trustedSpki`: base64 SHA-256 hashes of public keys whose certificates the browser accepts
  // although no system authority signed them. The program is `chromium` on the PATH, or the
  // one TW_CHROMIUM names.
  explicit HeadlessChromium(std::vector<std::string> trustedSpki = {});
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // The browser program, or empty when this machine has none.
  static std::string program();

  // Loads the address in a fresh profile on a thread of its own; the browser is killed after 90 s.
  [[nodiscard]] std::future<ChromiumPage> visit(const std::string& url) const;

 private:
  std::vector<std::string> arguments(const std::string& profile, const std::string& url) const;

  std::vector<std::string> trusted_;
  std::string profiles_;  // a private folder holding each visit's profile
};

// The base64 SHA-256 hash of the public key that the HTTPS server at 127.0.0.1:port presents
// (what --ignore-certificate-errors-spki-list takes); empty when no TLS handshake succeeded.
std::string ServedSpkiHash(int port);

// A desktop whose addresses open in the headless browser; everything else goes to `rest`.
class ChromiumDesktop final : public Desktop {
 public:
  ChromiumDesktop(std::shared_ptr<HeadlessChromium> browser, std::shared_ptr<Desktop> rest);

  bool openUrl(const std::string& url) override;
  std::string defaultBrowserName() override { return "Chromium"; }
  bool reveal(const std::string& path) override { return rest_->reveal(path); }
  bool moveToTrash(const std::string& path) override { return rest_->moveToTrash(path); }
  bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    return rest_->startDetached(program, arguments);
  }

  // Whether an opened address is loaded in the browser; when false it is only recorded.
  bool follows = true;

  // Every address opened so far, in order.
  std::vector<std::string> opened() const;
  // Takes the visit of the oldest address opened and not yet taken; invalid when there is none.
  std::future<ChromiumPage> takeVisit();

 private:
  std::shared_ptr<HeadlessChromium> browser_;
  std::shared_ptr<Desktop> rest_;
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
  std::vector<std::future<ChromiumPage>> visits_;
};
