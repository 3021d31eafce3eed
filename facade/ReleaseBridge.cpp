// Releases: checking a signed release text and remembering it as seen, reading the release
// service's answer, and the version, target, download and digest helpers.
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "core/encoding/Hex.h"
#include "core/release/IllustratorTarget.h"
#include "core/release/ReleaseDownload.h"
#include "core/release/ReleaseFreshness.h"
#include "core/release/ReleaseRequest.h"
#include "core/release/ReleaseVersion.h"
#include "core/screens/AnswerLines.h"
#include "core/text/ManagerText.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

namespace {

constexpr std::size_t kDigestChunk = 1 << 20;

// Line ends and spaces a transport may add after the text; anything else stays and makes the
// text malformed.
std::string WithoutTrailingBreaks(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

struct OpenFile {
  int fd = -1;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::optional<TWRelease> TWManagerCore::releaseFromText(const std::string& text, std::string* why) {
  const std::string checked = WithoutTrailingBreaks(text);
  brindle::ReleaseManifest manifest;
  const brindle::SignedTextVerdict verdict = brindle::VerifyRelease(checked, releaseKeys_, manifest);
  if (why != nullptr) *why = TWText(brindle::SignedTextVerdictName(verdict));
  if (verdict != brindle::kSignedTextAccept) return std::nullopt;

  {
    // Read again under the lock and change only the list of releases seen, so a sign-out or a
    // new sign-in stored meanwhile is never undone by this write.
    const std::lock_guard<std::mutex> lock(filesMutex_);
    brindle::LicenseFile record = readFile();
    const brindle::ReleaseFreshness freshness = brindle::CheckReleaseFreshness(manifest, record.releases_seen, false);
    if (freshness != brindle::kFreshnessAccept) {
      if (why != nullptr) *why = TWText(brindle::ReleaseFreshnessName(freshness));
      return std::nullopt;
    }
    // A failed write still gives the release; the next check remembers it again.
    if (brindle::RememberRelease(manifest, record.releases_seen)) writeFile(record);
  }

  TWRelease release;
  release.version = TWText(manifest.version);
  release.notesUrl = TWText(manifest.notesUrl);
  release.text = TWText(checked);
  release.manifest = std::move(manifest);
  release.platform = settings_.platform;
  return release;
}

std::string TWManagerCore::releaseNotYetLine() { return TWText(brindle::Tr("Tarnwick is up to date.")); }

std::optional<std::string> TWManagerCore::releaseTextFromStatus(std::int32_t status,
                                                                const std::optional<std::string>& body, bool* notYet,
                                                                std::string* line) const {
  const brindle::ReleaseAnswer answer = brindle::ReadReleaseAnswer(status, body.value_or(""));
  if (notYet != nullptr) *notYet = answer.noRelease;
  if (line != nullptr) *line = TWText(brindle::ManagerReleaseLine(answer));
  if (!answer.hasRelease) return std::nullopt;
  return TWText(answer.text);
}

std::int32_t TWManagerCore::compareVersion(const std::string& version, const std::string& with) {
  return brindle::CompareReleaseVersions(version, with);
}

std::string TWManagerCore::targetOfIllustratorVersion(const std::string& version) {
  return TWText(brindle::IllustratorTargetOfMajor(brindle::IllustratorMajorOf(version)));
}

std::int32_t TWManagerCore::downloadActionForStatus(std::int32_t status, bool relinked) {
  return brindle::DownloadActionFor(status, relinked);
}

std::optional<std::string> TWManagerCore::sha256OfFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  // Non-blocking so that a pipe standing at the path cannot hold the caller.
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  const int fd = file.fd;
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

  // Streamed in large chunks: a download may be hundreds of megabytes.
  const std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
  const std::unique_ptr<unsigned char[]> chunk(new unsigned char[kDigestChunk]);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.get(), kDigestChunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    if (EVP_DigestUpdate(context.get(), chunk.get(), static_cast<std::size_t>(got)) != 1) return std::nullopt;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return std::nullopt;
  return brindle::HexLower(digest, length);
}
