// The server client against a service that misbehaves: an answer far longer than any the
// service gives, and a redirect.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <string>

#include "facade/TWManagerCore.h"
#include "main/platform/server/ServerClient.h"
#include "support/trees/LocalHttps.h"

namespace {

// A local HTTPS server picks its answer by path and counts the requests, while the tests post to
// it through ServerClient. SetUp starts the server first, because the settings take its address
// and CA file. ServerClient's configuration is static and outlives the fixture, so TearDown puts
// the build's settings back.
class ServerAnswerLimits : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(https_.start(
        root_.path(),
        [this](const ServiceRequest& request) {
          ++requests;
          HttpAnswer answer;
          // The spaces before "{}" keep this valid JSON, so only its length of 10 MiB can make it
          // unusable.
          if (request.path == "/v1/long") answer.body = std::string(10 * 1024 * 1024, ' ') + "{}";
          if (request.path == "/v1/fits") answer.body = "{\"status\":\"ok\"}" + std::string(1000 * 1000, ' ');
          if (request.path == "/v1/moved") {
            // A 307 keeps method and body, so a client that followed it would post again to
            // /v1/fits.
            answer.status = 307;
            answer.headers = {{"Location", "/v1/fits"}};
          }
          return answer;
        },
        error))
        << error;

    AppSettings settings = AppSettings::fromBuild();
    settings.server = https_.base();
    settings.caFile = https_.caFile().toStdString();
    settings.supportFolder = (root_.path() + "/support").toStdString();
    settings.sourceId = "test-source";
    ServerClient::configure(settings);
    core = std::make_unique<TWManagerCore>(settings.facade());
  }
  void TearDown() override { ServerClient::configure(AppSettings::fromBuild()); }

  std::unique_ptr<TWManagerCore> core;
  // Atomic because the handler counts while the test's thread is blocked in post.
  std::atomic<int> requests = 0;

 private:
  QTemporaryDir root_;
  trees::LocalHttps https_;
};

TEST_F(ServerAnswerLimits, AnAnswerPastTheCapIsNoUsableAnswer) {
  const PostResult tooLong = ServerClient::post(*core, "/v1/long", "{}");
  // The status survives although the body is dropped.
  EXPECT_EQ(tooLong.status, 200);
  EXPECT_FALSE(tooLong.data.has_value());

  const PostResult fits = ServerClient::post(*core, "/v1/fits", "{}");
  EXPECT_EQ(fits.status, 200);
  ASSERT_TRUE(fits.data.has_value());
  // {"status":"ok"} has 15 bytes, so 1,000,015 bytes must arrive uncut.
  EXPECT_EQ(fits.data->size(), 15u + 1000 * 1000);
}

TEST_F(ServerAnswerLimits, ARedirectIsNotFollowed) {
  const PostResult moved = ServerClient::post(*core, "/v1/moved", "{}");
  EXPECT_EQ(moved.status, 307);
  EXPECT_EQ(requests, 1);
}

}  // namespace
