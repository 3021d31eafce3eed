#include "facade/TWManagerCore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/account/BrowserSignIn.h"
#include "core/account/RequestHeaders.h"
#include "core/encoding/Hex.h"
#include "core/encoding/PrivateFiles.h"
#include "core/release/ReleaseDownload.h"
#include "facade/Conversions.h"
#include "facade/PlacePath.h"
#include "facade/Platform.h"

TWManagerCore::TWManagerCore() : TWManagerCore(TWProductionSettings()) {}

TWManagerCore::TWManagerCore(const TWSettings& settings) : settings_(settings) {
  releaseKeys_ = settings.releaseKeys;
  folder_ = TWEntryPlaceOf(settings.supportFolder);
  brindle::MakePrivateFolder(folder_);
  // The folder is made (or repaired) first; one that is still not this user's own private folder
  // could be read or replaced by someone else, so nothing is written into it.
  folderWritable_ = brindle::IsOwnPrivateFolder(folder_);
  server_ = brindle::LicenseServerBase(settings.server);
  computerName_ = settings.computerName ? *settings.computerName : TWPlatformComputerName();

  const std::string sourceId = settings.sourceId ? *settings.sourceId : TWPlatformSourceId();
  if (!sourceId.empty()) {
    machineSource_ = sourceId;
    return;
  }
  // No system id: a random id kept in the stored sign-in stands in for it.
  const std::lock_guard<std::mutex> lock(filesMutex_);
  brindle::LicenseFile record = readFile();
  unsigned char bytes[32] = {};
  if (record.machine_fallback_id.empty() && TWSecureRandom(bytes, sizeof bytes)) {
    record.machine_fallback_id = brindle::HexLower(bytes, sizeof bytes);
    writeFile(record);
  }
  machineSource_ = record.machine_fallback_id;
}

const std::string& TWManagerCore::machineIdValue() const {
  std::call_once(machineIdOnce_, [this] { machineId_ = brindle::LicenseMachineId(machineSource_); });
  return machineId_;
}

bool TWManagerCore::downloadUrlAllowed(const std::string& address) const {
  return brindle::ReleaseDownloadUrlAllowed(address, server_, false);
}

std::string TWManagerCore::acceptLanguage() const { return TWText(brindle::ManagerAcceptLanguage()); }

std::string TWManagerCore::userAgent() const { return TWText(brindle::ManagerUserAgent()); }

std::string TWManagerCore::appVersion() const {
  return settings_.version.empty() ? std::string("1.0.0") : settings_.version;
}

void TWManagerCore::debugLog(const std::string& line) const {
  if (settings_.debugLogObserver) settings_.debugLogObserver(line);
}

bool TWManagerCore::hasKey() const { return !readFile().key.empty(); }

std::string TWManagerCore::accountEmail() const { return TWText(brindle::LicenseAccountEmail(readFile())); }

bool TWManagerCore::accountPrivateRelay() const { return readFile().account_private_relay; }

std::string TWManagerCore::ReadWhole(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return "";
  // Non-blocking so that a pipe standing at the path cannot hold the caller.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return "";
  struct stat info {};
  std::string text;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        text.clear();
        break;
      }
      if (got == 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return text;
}

brindle::LicenseFile TWManagerCore::readFile() const {
  brindle::LicenseFile record;
  // A missing, empty, unreadable or foreign file reads as the empty record.
  brindle::ReadLicenseFile(ReadWhole(filePath()), record);
  return record;
}

bool TWManagerCore::writeFile(const brindle::LicenseFile& record) {
  return writePrivate(filePath(), brindle::WriteLicenseFile(record));
}

bool TWManagerCore::writePrivate(const std::string& path, const std::string& contents) {
  if (!folderWritable_) return false;
  return brindle::WritePrivateFileAtomically(path, contents);
}

void TWManagerCore::removeFile(const std::string& path) {
  if (!folderWritable_) return;
  ::unlink(path.c_str());
}
