// network_first_use: a process whose first request comes from several threads at once, with
// nothing of the network libraries started before. It downloads one address on every thread, then
// ends through exit(); an exit handler registered before anything touched OpenSSL, and so run
// after any handler OpenSSL registers, uses OpenSSL as a pool thread ending late would.
//
//   network_first_use ADDRESS CA_FILE FOLDER SHA256 [--as-main]
//
// --as-main: first does what the manager's main and start-up do: keeps OpenSSL to the end, starts
// the network libraries on the shared pool and, while they start, hashes (the stored
// sign-in's check) before any request.
// Exit status 0: every download arrived whole and OpenSSL still worked in the exit handler;
// 1: a download failed; 2: usage; 3: OpenSSL no longer worked at exit (or the process crashed).
#include <openssl/evp.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "core/encoding/Sha256.h"
#include "main/platform/installer/BuildDownload.h"
#include "main/platform/server/NetworkStart.h"

namespace {

constexpr int kThreads = 8;
int downloadsStatus = 0;

void checkOpenSslAtExit() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const bool works = EVP_Digest("abc", 3, digest, &length, EVP_sha256(), nullptr) == 1 && length == 32 &&
                     digest[0] == 0xba && digest[31] == 0xad;
  if (!works) std::fprintf(stderr, "network_first_use: OpenSSL no longer works at exit\n");
  _exit(works ? downloadsStatus : 3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc == 6 && std::strcmp(argv[5], "--as-main") != 0) || argc > 6) {
    std::fprintf(stderr, "usage: network_first_use ADDRESS CA_FILE FOLDER SHA256 [--as-main]\n");
    return 2;
  }
  std::atexit(checkOpenSslAtExit);
  if (argc == 6) {
    keepOpenSslUntilExit();
    startNetworkLibrariesMeanwhile();
    brindle::Sha256("the stored sign-in");
  }
  const std::string address = argv[1], expected = argv[4];
  std::latch ready(kThreads);
  std::vector<BuildDownload::Result> results(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      BuildDownload download;
      download.url = address;
      download.destination = QString::fromLocal8Bit(argv[3]) + QStringLiteral("/download-%1").arg(i);
      download.maxBytes = 1 << 20;
      download.caFile = QString::fromLocal8Bit(argv[2]);
      download.allowed = [](const std::string&) { return true; };
      ready.arrive_and_wait();
      results[i] = download.run();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const BuildDownload::Result& result : results) {
    if (result.outcome == BuildDownload::Outcome::answered && result.status == 200 && result.sha256 == expected)
      continue;
    std::fprintf(stderr, "network_first_use: a download failed: status %ld, %s\n", result.status, result.error.c_str());
    downloadsStatus = 1;
  }
  std::exit(downloadsStatus);
}
