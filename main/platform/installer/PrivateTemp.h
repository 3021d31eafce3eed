// Private temporary folders. The system's temporary folder is shared between users, so every
// folder of this program lives in a per-user base "<temp>/tarnwick-<uid>" (made 0700, refused
// unless it is a real folder of this user with no access for others), and each is 0700 too.
#pragma once

#include <QString>

// True when `folder` is this user's own private folder: a real folder (not a link), owned by the
// effective user, with no access for group or others. Nothing is followed or created.
bool IsOwnPrivateFolder(const QString& folder);

// Makes "<base>/tarnwick-<uid>/<prefix><UUID in upper case>" with mode 0700 and returns its
// path. Throws std::system_error with the file system's error when it cannot be made, or when
// the per-user base is not this user's own.
QString MakePrivateTempFolder(const QString& tempBase, const QString& prefix);

// The per-user base inside `tempBase`, made when missing; throws as above.
QString PrivateTempBase(const QString& tempBase);

// Removes the folder and all it holds; errors are ignored. Does nothing for an empty path.
void RemoveFolderQuietly(const QString& folder);
