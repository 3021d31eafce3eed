// The sign-out clean-up and the account switch's files: "license.previous.json" (the stored
// sign-in as it was when the switch began) and "switch.json" (the switch record).
#include "core/account/AccountSwitch.h"
#include "core/account/RequestBodies.h"
#include "core/account/SignInDecisions.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

namespace {

brindle::SwitchEnd AsSwitchEnd(std::int32_t end) { return static_cast<brindle::SwitchEnd>(end); }

}  // namespace

void TWManagerCore::removeSwitchFiles() {
  removeFile(previousPath());
  removeFile(switchPath());
}

void TWManagerCore::forgetLicenceLocked() {
  removeFile(filePath());
  removeFile(reasonPath());
  removeSwitchFiles();
}

void TWManagerCore::forgetLicence() {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  forgetLicenceLocked();
}

std::int32_t TWManagerCore::beginSwitch(const TWAnswer& answer) {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  const brindle::LicenseAnswer& incoming = answer.record;
  const std::string previousText = ReadWhole(filePath());
  brindle::LicenseFile record;
  brindle::ReadLicenseFile(previousText, record);

  // An answer that carries no credential would report a sign-in that is not there, also for
  // the account already stored.
  if (incoming.key.empty()) return 3;

  const std::int32_t decision = brindle::DecideSwitchSignIn(record, incoming);
  if (decision == 0) {
    brindle::StoreLicenseAnswer(record, incoming.key, incoming);
    return writeFile(record) ? 0 : 3;
  }

  brindle::ManagerSwitchRecord switchRecord;
  switchRecord.switch_id = incoming.switchId;
  switchRecord.from = brindle::LicenseAccountEmail(record);
  switchRecord.to = incoming.accountEmail;
  brindle::StoreLicenseAnswer(record, incoming.key, incoming);

  const bool saved = writePrivate(previousPath(), previousText) &&
                     writePrivate(switchPath(), brindle::WriteManagerSwitchRecord(switchRecord)) && writeFile(record) &&
                     readFile().key == incoming.key;
  if (saved) return decision;

  // Never leave a half-made switch: the stored sign-in goes back as it was.
  writePrivate(filePath(), previousText);
  removeSwitchFiles();
  return 3;
}

std::optional<TWSwitch> TWManagerCore::pendingSwitch() const {
  brindle::ManagerSwitchRecord record;
  if (!brindle::ReadManagerSwitchRecord(ReadWhole(switchPath()), record)) return std::nullopt;
  return TWSwitch{TWText(record.switch_id), TWText(record.from), TWText(record.to)};
}

std::optional<std::string> TWManagerCore::switchConfirmBody() const {
  brindle::ManagerSwitchRecord record;
  if (!brindle::ReadManagerSwitchRecord(ReadWhole(switchPath()), record) || record.switch_id.empty()) {
    return std::nullopt;
  }
  const std::string key = readFile().key;
  if (key.empty()) return std::nullopt;
  return brindle::LicenseSwitchBody(key, machineIdValue(), record.switch_id);
}

std::optional<std::string> TWManagerCore::switchAbortBodyForAnswer(const TWAnswer& answer) const {
  if (answer.record.key.empty() || answer.record.switchId.empty()) return std::nullopt;
  return brindle::LicenseSwitchBody(answer.record.key, machineIdValue(), answer.record.switchId);
}

std::optional<std::string> TWManagerCore::switchReleaseBody() const {
  brindle::LicenseFile previous;
  brindle::ReadLicenseFile(ReadWhole(previousPath()), previous);
  if (previous.key.empty()) return std::nullopt;
  return brindle::LicenseDeactivateBody(previous.key, machineIdValue());
}

void TWManagerCore::switchReleasesByClient() {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  brindle::ManagerSwitchRecord record;
  if (!brindle::ReadManagerSwitchRecord(ReadWhole(switchPath()), record)) return;
  record.switch_id.clear();
  writePrivate(switchPath(), brindle::WriteManagerSwitchRecord(record));
}

void TWManagerCore::endSwitch(std::int32_t end) {
  const std::lock_guard<std::mutex> lock(filesMutex_);
  switch (AsSwitchEnd(end)) {
    case brindle::SwitchEnd::kDone:
    case brindle::SwitchEnd::kOldStillCounted: removeSwitchFiles(); return;
    case brindle::SwitchEnd::kFailed: {
      const std::string previousText = ReadWhole(previousPath());
      if (!previousText.empty()) writePrivate(filePath(), previousText);
      removeSwitchFiles();
      return;
    }
    default: return;  // not finished: the switch stays open
  }
}

std::int32_t TWManagerCore::switchEndOfConfirm(const TWAnswer& answer) {
  return static_cast<std::int32_t>(brindle::ClassifySwitchConfirm(answer.record));
}

std::int32_t TWManagerCore::switchEndOfRelease(const TWAnswer& answer) {
  return static_cast<std::int32_t>(brindle::SwitchEndOfRelease(brindle::ClassifyRelease(answer.record)));
}

std::string TWManagerCore::switchLineForEnd(std::int32_t end, const std::string& from, const std::string& to,
                                            const std::string& reason) {
  return TWText(brindle::ManagerSwitchEndLine(AsSwitchEnd(end), from, to, reason));
}

bool TWManagerCore::switchEndRetries(std::int32_t end) { return brindle::SwitchEndRetries(AsSwitchEnd(end)); }

std::string TWManagerCore::switchSaveFailedReason() { return TWText(brindle::ManagerSwitchSaveFailedReason()); }
