// The install plan as a POSIX shell script, for folders that need administrator rights. It does
// what RunInstallPlan does, undo included, and reports through its exit status:
// 0 done; 1 refused, failed and undone (as far as the undo commands went); 2 installed, but the
// backup folder was not replaced.
//
// The script runs as root for a user whose folders may hold links. It enters the plan's owner
// folder once and works there only by names relative to it; inside that folder it enters only
// folders it made itself, found again by their identity. The bundle it places is made anew by
// root, every item of it, and checked before it goes in.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/install/InstallPlan.h"

namespace brindle {

// The system tools behind an install; their paths and options live here only.
struct InstallTools {
  static constexpr char kShell[] = "/bin/sh";
  static constexpr char kMakeFolders[] = "/bin/mkdir";
  static constexpr char kMove[] = "/bin/mv";
  static constexpr char kRemove[] = "/bin/rm";
  static constexpr char kChown[] = "/bin/chown";
  // Copies the bundle itself onto the destination name (never into it), keeping modes,
  // links and times: kCopy, kCopyOptions..., from, to.
  static constexpr char kCopy[] = "/bin/cp";
  static constexpr std::array<const char*, 2> kCopyOptions = {"-a", "-T"};
  // The same copy made anew: every item belongs to whoever runs the copy from the moment it is
  // made, with the source's mode less what the umask takes (and no set-id bits); links, hard
  // links and times are kept.
  static constexpr std::array<const char*, 4> kCopyNewOptions = {"-R", "-P", "-T", "--preserve=timestamps,links"};
  static constexpr char kChmod[] = "/bin/chmod";
  static constexpr char kList[] = "/bin/ls";
  static constexpr char kStat[] = "/usr/bin/stat";
  static constexpr char kUserId[] = "/usr/bin/id";
  static constexpr char kFind[] = "/usr/bin/find";
  static constexpr char kReadLink[] = "/usr/bin/readlink";
  static constexpr char kSort[] = "/usr/bin/sort";
  static constexpr char kSha256[] = "/usr/bin/sha256sum";
  static constexpr char kSed[] = "/bin/sed";
  static constexpr char kCut[] = "/usr/bin/cut";
};

// A shell function, one line, that makes a copy of a bundle the way root must place one for
// everyone: "place_new <bundle> <folder> <name> <digest>" enters the folder (links resolved
// once) and copies the bundle into ".<name>.new" there, a folder only the runner may enter,
// without following any link and without keeping the source's owner, group or set-id bits, so
// that every item is the runner's from the moment it exists and nobody else may write it
// (umask 022), nor read or open any of it before it is checked. It refuses, with a failure
// status, a copy that is not a real folder, holds anything but files, folders and links, holds a
// link that is absolute, climbs above the copy or does not lead to something inside it, or, with a
// digest, is not what the digest says. The copy then takes the owner and group of the folder and
// moves in under the name, where nothing may stand yet. The private folder goes either way.
std::string PlaceNewFunctionLine();

// The bundle's signature file, relative to the bundle; its signed list leaves it out.
inline constexpr char kBundleSignatureFile[] = "Contents/_CodeSignature/BundleSignature";

// What place_new's copy of a bundle must be, from the bundle's signed list (one line an item:
// "d\t<mode>\t<path>", "f\t<mode>\t<sha256>\t<path>" or "l\t<target>\t<path>", modes in octal):
// the SHA-256, in lower-case hex, of the copy's items as the script lists them, with the modes
// the copy takes (group and others at most read and search, no set-id or sticky bit). None when a
// line cannot be read.
std::optional<std::string> PlacedBundleDigest(const std::string& list);
inline constexpr char kPlaceNewFunction[] = "place_new";

// The text as one single-quoted shell word; a quote inside becomes '\''.
std::string ShellQuote(const std::string& text);

// The whole script, every line ending in a line feed. A plan without steps, with an unsafe path,
// or without an owner and a safe owner folder gives "#!/bin/sh\nexit 1\n".
std::string InstallPlanShellScript(const InstallPlan& plan);

}  // namespace brindle
