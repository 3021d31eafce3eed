/*
 * Fetches a build from a local HTTPS service whose paths decide how it redirects, and checks which
 * chains of addresses end in a file and which are refused. The service has to start first, because
 * the core and the installer are set up with its address and certificate file. The request handler
 * counts and answers, while the fetch helper turns the outcome into one line of text. Line and
 * count together show whether a refused address was asked for at all.
 */
#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

#include "facade/TWManagerCore.h"
#include "main/platform/installer/Installer.h"
#include "support/trees/LocalHttps.h"

namespace {

const std::string kBody = "the build's bytes";

// A download service on 127.0.0.1 whose addresses redirect as their paths say:
//   /v1/download/build.zip      the build
//   /v1/download/hops/<n>       <n> more redirects before the build
//   /v1/download/to?<status>-<address>   one redirect with that status to the address
class Redirects : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(https_.start(
        root_.path(),
        [this](const ServiceRequest& request) {
          // Counts redirects as well as the build itself, so a chain of two redirects and the
          // build makes 3.
          ++requests;
          return answer(request);
        },
        error))
        << error;
    base = https_.base();

    TWSettings facade;
    facade.server = base;
    facade.supportFolder = (root_.path() + "/support").toStdString();
    facade.sourceId = "test-source";
    core_ = std::make_unique<TWManagerCore>(facade);
    InstallerSettings settings;
    settings.tempBase = root_.path();
    settings.caFile = https_.caFile();
    installer = std::make_unique<Installer>(*core_, settings);
    folder = root_.path() + "/download";
    QDir().mkpath(folder);
  }
  HttpAnswer answer(const ServiceRequest& request) {
    const std::string prefix = "/v1/download/";
    HttpAnswer result;
    result.contentType = "application/octet-stream";
    if (request.path == prefix + "build.zip") {
      result.body = kBody;
      return result;
    }
    // Both redirect branches start from 302; the second replaces it with the status from the
    // query, and an unknown path ends as 404.
    result.status = 302;
    if (request.path.starts_with(prefix + "hops/")) {
      // The 5 skips "hops/". From hops/3 the chain runs over hops/2 and hops/1 to build.zip, which
      // is three redirects and four requests.
      const int left = std::stoi(request.path.substr(prefix.size() + 5));
      const std::string next = left <= 1 ? prefix + "build.zip" : prefix + "hops/" + std::to_string(left - 1);
      result.headers = {{"Location", next}};
      return result;
    }
    if (request.path == prefix + "to") {
      // In "302-build.zip" the first three characters are the status, the dash is skipped and the
      // address starts at index 4.
      result.status = std::stoi(request.query.substr(0, 3));
      result.headers = {{"Location", request.query.substr(4)}};
      return result;
    }
    result.status = 404;
    return result;
  }

  // Fetches the address; the error's line, or empty on success.
  QString fetch(const std::string& url) {
    TWReleaseFile file;
    file.name = "build.zip";
    file.url = url;
    file.size = static_cast<std::int64_t>(kBody.size());
    // Removes the file of an earlier case, or the check after a failure would find that one.
    QFile::remove(folder + "/build.zip");
    try {
      const QString path = installer->fetch(file, folder, false);
      EXPECT_EQ(QFileInfo(path).size(), file.size);
      return {};
    } catch (const InstallError& error) {
      EXPECT_FALSE(QFileInfo::exists(folder + "/build.zip"));
      return error.line();
    }
  }

  std::string base;
  QString folder;
  std::unique_ptr<Installer> installer;
  std::atomic<int> requests = 0;

 private:
  QTemporaryDir root_;
  trees::LocalHttps https_;
  std::unique_ptr<TWManagerCore> core_;
};

TEST_F(Redirects, EveryAddressOfAChainMustPassTheDownloadRule) {
  // The last colon stands before the port, not after "https". Going through stoi keeps the leading
  // digits only, so anything after the port is dropped.
  const std::string port = std::to_string(std::stoi(base.substr(base.rfind(':') + 1)));
  struct Case {
    std::string label;
    std::string url;
    bool fetched;
    // One request for the first address and one for each redirect followed. hops/5 gives 1 + 5 = 6
    // and the file. hops/6 also gives 6, because its sixth redirect, the one to the build, is no
    // longer followed.
    int requests;
  };
  const std::vector<Case> cases{
      {"same service, relative", base + "/v1/download/to?302-build.zip", true, 2},
      {"same service, absolute", base + "/v1/download/to?301-" + base + "/v1/download/build.zip", true, 2},
      {"307 and 308 too", base + "/v1/download/to?308-" + base + "/v1/download/build.zip", true, 2},
      {"another host", base + "/v1/download/to?302-https://localhost:" + port + "/v1/download/build.zip", false, 1},
      {"plain http", base + "/v1/download/to?302-http://127.0.0.1:" + port + "/v1/download/build.zip", false, 1},
      {"outside the download folder", base + "/v1/download/to?302-" + base + "/v1/other/build.zip", false, 1},
      {"five redirects", base + "/v1/download/hops/5", true, 6},
      {"six redirects", base + "/v1/download/hops/6", false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    requests = 0;
    const QString line = fetch(c.url);
    // Too many redirects give the same line as a forbidden address.
    EXPECT_EQ(line, c.fetched ? QString() : InstallError::addressRefusedLine());
    EXPECT_EQ(requests, c.requests);
  }
}

}  // namespace
