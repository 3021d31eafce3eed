// Replacing the manager's copy inside its folder, for a place whose folder cannot be renamed at
// all: an overlay whose lower layer holds it answers EXDEV to every exchange and rename of it. The
// names beside the place are the replacement's journal:
//   "<stem>.new"  a whole copy, made and checked, waiting to replace what the place holds;
//   "<stem>.in"   the place holds only entries already moved in from here; the rest follow.
// Cut off at any step, the place holds the old copy whole (before ".new" exists), or one of the
// two names is there and Finish completes the replacement from it.
#pragma once

#include <QString>

#include <functional>
#include <string>

namespace managercontents {

// Renames one name to another that is free: 0, or the error number.
using Rename = std::function<int(const std::string& from, const std::string& to)>;

// Puts the whole copy at `part` in place of what the place's folder holds, the folder itself
// staying. True when the place holds the new copy; false when another replacement is unfinished
// (nothing changed) or a step failed (the journal stays for Finish).
bool Replace(const QString& part, const QString& place, const Rename& rename);

// Completes a replacement that was cut off. True when there was one and the place now holds the
// new copy whole.
bool Finish(const QString& place, const Rename& rename);

}  // namespace managercontents
