// The network libraries start on the first request or on the shared pool at launch, once for every
// thread that asks at the same time, and leave OpenSSL's shared state to outlive the program's exit
// handlers (where a pool thread ending late still reaches it). Each case runs network_first_use, a
// process of its own that started nothing before, found beside this test program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

#include "core/encoding/Hex.h"
#include "core/encoding/Sha256.h"
#include "support/WaitBound.h"
#include "support/trees/LocalHttps.h"

namespace {

const std::string kBody(64 * 1024, 'b');

struct FirstUse {
  const char* name;
  QStringList extra;  // network_first_use's options
};

void PrintTo(const FirstUse& use, std::ostream* out) { *out << use.name; }

class NetworkFirstUse : public testing::TestWithParam<FirstUse> {};

TEST_P(NetworkFirstUse, EveryThreadGetsItsAnswerAndOpenSslOutlivesTheExitHandlers) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "starts a program of its own while this process serves it from threads, which ThreadSanitizer "
                  "refuses after the fork; the plain build runs it";
#endif
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  trees::LocalHttps https;
  std::string error;
  ASSERT_TRUE(https.start(
      root.path(),
      [](const ServiceRequest&) {
        HttpAnswer answer;
        answer.contentType = "application/octet-stream";
        answer.body = kBody;
        return answer;
      },
      error))
      << error;
  const brindle::Sha256Digest digest = brindle::Sha256(kBody);

  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/network_first_use"),
                QStringList{QString::fromStdString(https.base() + "/build.zip"), https.caFile(), root.path(),
                            QString::fromStdString(brindle::HexLower(digest.data(), digest.size()))} +
                    GetParam().extra);
  ASSERT_TRUE(program.waitForFinished(2 * testsupport::WaitBoundMs()));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed";
  EXPECT_EQ(program.exitCode(), 0) << "1: a download failed, 3: OpenSSL was gone at exit";
}

INSTANTIATE_TEST_SUITE_P(Starts, NetworkFirstUse,
                         testing::Values(FirstUse{"NothingBefore", {}},
                                         FirstUse{"HashedWhileTheLaunchStartsThem", {QStringLiteral("--as-main")}}),
                         [](const testing::TestParamInfo<FirstUse>& use) { return std::string(use.param.name); });

}  // namespace
