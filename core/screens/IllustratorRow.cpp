/*
 * Computes everything a home screen row shows from the Illustrator's name and version, the
 * installed plug-in version and the known release. MakeIllustratorRow works in layers: it first
 * fills the row from the installed version, then stops early for an unsupported Illustrator, then
 * works out the offer and lets ApplyOffer overwrite what the offer changes. Later layers rely on
 * fields set by earlier ones, so the order matters.
 */
#include "core/screens/IllustratorRow.h"

#include "core/release/IllustratorTarget.h"
#include "core/text/ManagerText.h"

namespace brindle {
namespace {

// The version up to its second point: "29.2.1" gives "29.2".
std::string ShortVersion(const std::string& version) {
  const std::size_t first = version.find('.');
  if (first == std::string::npos) return version;
  // Without a second point, find gives npos and substr keeps the whole text, so "29.2" stays as it
  // is.
  return version.substr(0, version.find('.', first + 1));
}

// Replaces the "not installed" texts set earlier; the button and the primary action keep their
// empty defaults.
void SetNotSupported(IllustratorRow& row) {
  row.state = "Tarnwick is not made for this Illustrator";
  row.status = Tr("Tarnwick does not support this version yet");
  row.stateKind = kRowNotSupported;
  row.stateWords = row.status;
}

// Needs canReinstall already set. For kOfferUpdate the release must not be null, because its
// version is read directly.
void ApplyOffer(IllustratorRow& row, const ReleaseManifest* release) {
  switch (row.offer) {
    case kOfferNone:
      // Only the single-button form changes here; the primary action stays as the installed state
      // left it.
      if (row.canReinstall) {
        row.button = "Reinstall";
        row.buttonEnabled = true;
      }
      return;
    case kOfferInstall:
      row.stateWords = Tr("Not installed");
      row.button = kManagerInstall;
      row.buttonEnabled = true;
      row.primary = kRowPrimaryInstall;
      row.primaryLabel = Tr("Install");
      row.primaryEnabled = true;
      return;
    case kOfferUpdate:
      row.button = "Update to " + release->version;
      row.buttonEnabled = true;
      row.stateKind = kRowUpdateOffered;
      row.stateWords = Tr("Older version {version}", {{"version", row.installed}});
      row.status = Tr("Tarnwick {version} · {new} available", {{"version", row.installed}, {"new", release->version}});
      row.statusNew = true;
      row.available = release->version;
      // Takes the place of the "Open Tarnwick" action set for an installed plug-in; canOpen is not
      // touched.
      row.primary = kRowPrimaryUpdate;
      row.primaryLabel = Tr("Update");
      row.primaryEnabled = true;
      return;
    case kOfferCurrent:
      row.button = row.canReinstall ? "Reinstall" : "Up to date";
      row.buttonEnabled = row.canReinstall;
      row.status = Tr("Tarnwick {version} · up to date", {{"version", row.installed}});
      return;
    default: return;
  }
}

}  // namespace

IllustratorRow MakeIllustratorRow(const std::string& name, const std::string& version, const std::string& installed,
                                  const ReleaseManifest* release, const std::string& platform) {
  IllustratorRow row;
  const std::string shortVersion = ShortVersion(version);
  row.title = shortVersion.empty() ? name : name + " (" + shortVersion + ")";
  row.name = IllustratorShortName(name, version);
  row.version = shortVersion;
  row.installed = installed;
  row.canRemove = !installed.empty();
  row.canOpen = !installed.empty();

  if (!installed.empty()) {
    row.state = "Tarnwick " + installed;
    row.status = Tr("Installed: Tarnwick {version}", {{"version", installed}});
    row.stateKind = kRowInstalled;
    row.stateWords = "Tarnwick " + installed;
    row.primary = kRowPrimaryOpen;
    row.primaryLabel = Tr("Open Tarnwick");
    row.primaryEnabled = true;
  } else {
    row.state = "Not installed";
    row.status = Tr("Tarnwick is not installed");
    row.stateKind = kRowNotInstalled;
    row.stateWords = Tr("Not installed");
  }

  const std::int32_t major = IllustratorMajorOf(version);
  if (IllustratorTargetOfMajor(major).empty()) {
    // An installed plug-in keeps its installed state, so it can still be opened and removed, but
    // the row gets no offer and no reinstall.
    if (installed.empty()) SetNotSupported(row);
    return row;
  }

  // A null file can mean that no release is known or that the release has no build for this
  // Illustrator; releaseLacksBuild below tells the two apart.
  const ReleaseFile* file = release != nullptr ? ReleaseFileForMajor(*release, major, platform) : nullptr;
  row.offer = OfferFor(installed, release, file);

  const bool releaseLacksBuild = release != nullptr && file == nullptr;
  // With no release known, the choice is left to CanReinstallVersion; a known release without a
  // matching build rules a reinstall out.
  row.canReinstall = !installed.empty() && !releaseLacksBuild && CanReinstallVersion(installed, release);
  if (row.canReinstall) row.reinstallLabel = Tr("Reinstall");
  // Survives ApplyOffer for kOfferNone and kOfferInstall, which leave status alone.
  if (releaseLacksBuild && installed.empty()) row.status = Tr("Tarnwick is not available for this version yet");

  ApplyOffer(row, release);
  return row;
}

std::string IllustratorShortName(const std::string& name, const std::string& version) {
  static const std::string kMaker = "Adobe ";
  static const std::string kBeta = "(Beta)";
  // compare stops at the end of a name shorter than the prefix, so short names are fine and come
  // through unchanged.
  const std::string bare = name.compare(0, kMaker.size(), kMaker) == 0 ? name.substr(kMaker.size()) : name;
  const std::size_t beta = bare.find(kBeta);
  if (beta == std::string::npos) return bare;

  // Cuts at the beta mark and drops what follows it: "Illustrator (Beta)" leaves "Illustrator "
  // here, and the loop below trims the space.
  std::string kept = bare.substr(0, beta);
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  const std::string year = IllustratorYearOfMajor(IllustratorMajorOf(version));
  // The year is added only when the name lacks it, so "Illustrator 2026 (Beta)" does not get it
  // twice.
  if (!year.empty() && kept.find(year) == std::string::npos) kept += " " + year;
  return kept + " Beta";
}

std::string ReinstallGateLine(ReinstallGate gate) {
  if (gate == kReinstallNoInternet) return Tr("Reinstalling needs the internet.");
  if (gate == kReinstallNoRelease) return Tr("No release to reinstall yet.");
  // Covers kReinstallNothingInstalled as well as kReinstallOpen, so an empty line does not prove
  // that the gate is open.
  return "";
}

std::string ReinstalledLine(const std::string& illustrator) {
  return Tr("Reinstalled in {illustrator}.", {{"illustrator", illustrator}});
}

}  // namespace brindle
