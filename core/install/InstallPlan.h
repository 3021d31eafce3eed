// Install, removal and recovery plans: pure functions of the paths they are given, no file access.
// Old copies are set aside into B.incoming/<n>/, the new bundle is copied in under a temporary
// name and renamed into place, and only then does the commit replace the backup folder B.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindle {

enum InstallStepKind : std::int32_t {
  kInstallMkdir = 0,   // make `to` and every missing parent
  kInstallMove = 1,    // rename `from` to `to`; refused when `to` exists
  kInstallCopy = 2,    // copy the bundle `from` to `to`; refused when `to` exists
  kInstallRemove = 3,  // delete `to` with all it holds; fine when nothing is there
};

struct InstallStep {
  InstallStepKind kind = kInstallMkdir;
  std::string from;  // empty for mkdir and remove
  std::string to;

  bool operator==(const InstallStep&) const = default;
};

struct InstallPlan {
  std::vector<InstallStep> prepare;  // leftovers cleared first; never undone
  std::vector<InstallStep> steps;    // the transaction; undone in reverse on a failure
  std::vector<InstallStep> commit;   // after every step succeeded: replaces the backup folder
  std::string installed;             // the bundle's path afterwards; empty when nothing is placed
  std::string owner;                 // user the elevated script hands the backup folders back to
  // The owner's folder that holds the backup folders. The elevated script enters it once, when it
  // is the owner's own real folder, and reaches everything inside it by names relative to it.
  std::string ownerFolder;
  // What the copy of the bundle must be once the elevated script made it (PlacedBundleDigest of
  // the bundle's signed list); empty: not compared.
  std::string placedDigest;
  std::string backup;  // the folder the commit replaces; empty when nothing is set aside

  bool operator==(const InstallPlan&) const = default;
};

inline constexpr char kInstallBundleName[] = "Tarnwick.aip";
inline constexpr char kInstallPartName[] = ".Tarnwick.aip.part";
inline constexpr char kInstallIncomingSuffix[] = ".incoming";

// Paths take "/" and "\" as separators; the planners join with "/".
std::string InstallJoin(const std::string& folder, const std::string& name);
std::string InstallFolderOf(const std::string& path);
std::string InstallNameOf(const std::string& path);

// Absolute (or drive-lettered), no control bytes, at least two levels deep, no ".." component.
bool InstallPathIsSafe(const std::string& path);
// Every `to`, and every `from` of a move or copy, in all three lists is safe.
bool PlanPathsSafe(const InstallPlan& plan);

// A move is undone by the reverse move, a copy by removing it; mkdir and remove have no undo
// (false, and the out-step is left alone).
bool UndoOfInstallStep(const InstallStep& step, InstallStep& undo);

// An update lands where the copy in use already is; otherwise in the plug-ins folder.
std::string InstallTargetFolder(const std::vector<std::string>& copies, const std::string& plugins);
std::string InstallIncomingFolder(const std::string& backup);

// Each planner returns the empty plan when any path it made is unsafe.
InstallPlan PlanInstall(const std::string& bundle, const std::string& target, const std::vector<std::string>& copies,
                        const std::string& backup);
InstallPlan PlanRemove(const std::vector<std::string>& copies, const std::string& backup);
// Completes whichever part of an interrupted change is still open. `setAside` lists the bundles
// found in the incoming folder's numbered entries, lowest first.
InstallPlan PlanRecovery(const std::vector<std::string>& copies, const std::vector<std::string>& setAside,
                         bool incomingExists, const std::vector<std::string>& scan, const std::string& restoreInto,
                         const std::string& backup, bool writable);

}  // namespace brindle
