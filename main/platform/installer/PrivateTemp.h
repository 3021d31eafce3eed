// Private temporary folders. The system's temporary folder is shared between users, so every
// folder of this program lives in a per-user base, and each is 0700 too. The base is
// "<temp>/tarnwick-<uid>" (made 0700) when that is this user's own private folder; when it is not
// (another user made it first, it is a link, others may enter it), a private folder no one else
// can name in advance takes its place, and the log says why. Without a runtime folder that
// replacement is made in the temporary folder once and found again by the next start (as this
// user's own private folder, never by its name alone), so its leftovers are cleaned too.
//
// Each job folder is marked in use while its job runs: this process holds a lock on a file
// inside it from the moment it is made until it is removed. The start-up clean-up removes only
// folders whose mark it can take.
#pragma once

#include <QString>

// Makes "<base>/<prefix><UUID in upper case>" with mode 0700, marked in use, and returns its path.
// Throws std::system_error with the file system's error when it cannot be made, or when no
// private base can be had.
QString MakePrivateTempFolder(const QString& tempBase, const QString& prefix);

// The per-user base for `tempBase` (empty: the system's temporary folder), made when missing:
// "<tempBase>/tarnwick-<uid>" when it is this user's own, else the private folder that replaces
// it for the rest of this process. Throws as above.
QString PrivateTempBase(const QString& tempBase);

// Removes the folder and all it holds, then lets go of its mark when this process holds it;
// errors are ignored. Does nothing for an empty path.
void RemoveFolderQuietly(const QString& folder);

// Removes a job folder that no job runs in: one whose mark this process can take, or one without
// a mark. False, with nothing touched, while a job (of any process) holds it.
bool RemoveFolderUnlessInUse(const QString& folder);

// A private temporary folder and all it holds, removed (its mark let go) when its owner ends,
// however it ends, unless handed on with release().
class TempFolder {
 public:
  TempFolder() = default;
  // Makes the folder as MakePrivateTempFolder does; throws as it does.
  TempFolder(const QString& tempBase, const QString& prefix);
  // Takes over a folder made before (empty: none).
  static TempFolder adopt(QString folder);
  ~TempFolder();
  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const QString& path() const { return path_; }  // empty when there is none
  // The folder, which is no longer removed here: whoever takes it removes it.
  QString release();

 private:
  QString path_;
};
