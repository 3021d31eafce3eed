// Unpacking a build archive (zip) with libarchive, refusing anything a build never holds: a
// name that is empty, absolute, holds ".." or "\", a hard link, a device or pipe, a link whose
// target leaves the folder (also once the other links in it are followed), an entry over or
// through an earlier link, a zip without its central directory, and more bytes or entries than
// the limits allow. Names are UTF-8 whatever the process locale. The unpacking runs on a thread
// with its own working folder and umask: the rest of the program's never change.
#pragma once

#include <QString>

#include <cstdint>

struct UnpackLimits {
  // Generous against the largest real build (a few hundred megabytes, a few thousand files),
  // far below a disk's size.
  std::int64_t maxBytes = std::int64_t{2} * 1024 * 1024 * 1024;
  std::int64_t maxEntries = 100000;
};

// Unpacks the archive file into `destination`, which must not exist yet and is made 0700. Stops
// at the first refused or failed entry; then nothing of `destination` is left and the answer is
// false, with `why` saying what stopped it.
bool UnpackZip(const QString& archivePath, const QString& destination, const UnpackLimits& limits,
               QString* why = nullptr);
