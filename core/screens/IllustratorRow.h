// One row of the home screen: what an Illustrator installation shows and offers, computed from
// its name and version, the plug-in version installed in it and the release known now.
#pragma once

#include <cstdint>
#include <string>

#include "core/release/ReleaseManifest.h"
#include "core/release/ReleaseOffer.h"
#include "core/release/ReleaseRequest.h"

namespace brindle {

// The main action of a row.
using RowPrimary = std::int32_t;
inline constexpr RowPrimary kRowPrimaryNone = 0;
inline constexpr RowPrimary kRowPrimaryInstall = 1;
inline constexpr RowPrimary kRowPrimaryUpdate = 2;
inline constexpr RowPrimary kRowPrimaryOpen = 3;

// The short state of a row.
using RowStateKind = std::int32_t;
inline constexpr RowStateKind kRowInstalled = 0;
inline constexpr RowStateKind kRowUpdateOffered = 1;
inline constexpr RowStateKind kRowNotInstalled = 2;
inline constexpr RowStateKind kRowNotSupported = 3;

// The label of the single-button form of the row; never translated.
inline constexpr char kManagerInstall[] = "Install";

struct IllustratorRow {
  std::string title;   // "Adobe Illustrator 2025 (29.2)"
  std::string state;   // English, not translated
  std::string button;  // English, not translated
  bool buttonEnabled = false;
  bool canRemove = false;
  ReleaseOffer offer = kOfferNone;
  std::string name;        // IllustratorShortName
  std::string version;     // the Illustrator version cut to two parts
  std::string status;      // translated
  bool statusNew = false;  // the status announces a newer release
  RowPrimary primary = kRowPrimaryNone;
  std::string primaryLabel;
  bool primaryEnabled = false;
  bool canOpen = false;
  std::string installed;  // the installed plug-in version; empty: none
  std::string available;  // the release version offered as an update
  bool canReinstall = false;
  std::string reinstallLabel;
  RowStateKind stateKind = kRowNotInstalled;
  std::string stateWords;  // translated
};

// release may be null (no release known yet); platform is the platform word of release files.
IllustratorRow MakeIllustratorRow(const std::string& name, const std::string& version, const std::string& installed,
                                  const ReleaseManifest* release, const std::string& platform);

// "Adobe Illustrator 2025" gives "Illustrator 2025"; "Adobe Illustrator (Beta)" at 30.1 gives
// "Illustrator 2026 Beta".
std::string IllustratorShortName(const std::string& name, const std::string& version);

// Why a reinstall cannot start now; empty for a gate without a line.
std::string ReinstallGateLine(ReinstallGate gate);

// "Reinstalled in {illustrator}."
std::string ReinstalledLine(const std::string& illustrator);

}  // namespace brindle
