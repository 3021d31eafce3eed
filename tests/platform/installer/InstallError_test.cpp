/*
 * Pins the exact text shown for each install error, and that what() carries the same text. It also
 * checks that errors which read alike can still compare as different.
 */
#include "main/platform/installer/InstallError.h"

#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QDir>

namespace {

TEST(InstallErrorLine, EachCaseHasItsLine) {
  // Without a trailing slash, home can be joined with "/..." and "x/..." below and give exactly
  // the paths meant.
  const QString home = QDir::cleanPath(QDir::homePath());
  // The failed() cases cover how the backup path is shown. A path inside home starts with ~, one
  // outside stays in full, and a trailing slash is dropped. If home is /home/u, then
  // /home/ux/Backup merely begins with the same letters and must not be shortened.
  const std::vector<std::pair<InstallError, QString>> cases{
      {InstallError::running("Adobe Illustrator 2026"),
       QString::fromUtf8("Quit Adobe Illustrator 2026 first \u2013 Tarnwick installs while Illustrator is closed.")},
      {InstallError::download("A finished line."), "A finished line."},
      {InstallError::failed(true), "Couldn't install. Everything was put back."},
      {InstallError::failed(false, home + "/.local/share/Tarnwick/Backup/Adobe Illustrator 2026"),
       "Couldn't install. Your old copy is in ~/.local/share/Tarnwick/Backup/Adobe Illustrator 2026."},
      {InstallError::failed(false, "/srv/Tarnwick/Backup/Adobe Illustrator 2026/"),
       "Couldn't install. Your old copy is in /srv/Tarnwick/Backup/Adobe Illustrator 2026."},
      {InstallError::failed(false, home + "x/Backup"), "Couldn't install. Your old copy is in " + home + "x/Backup."},
      {InstallError::noFile(), "This release has no Tarnwick for this Illustrator."},
      {InstallError::linkExpired(), "The download did not finish (it may have expired). Try again."},
      {InstallError::damaged(), "Download arrived damaged. Nothing was changed."},
      {InstallError::unzip(), "Download couldn't be unpacked. Nothing was changed."},
      {InstallError::signature(), "Safety check failed. Nothing was changed."},
      {InstallError::cancelled(), "Nothing was changed."},
  };
  for (const auto& [error, line] : cases) {
    EXPECT_EQ(error.line(), line);
    // The running() line holds a dash outside ASCII, so what() has to be UTF-8 for this to match.
    EXPECT_EQ(QString::fromUtf8(error.what()), line);
  }
  EXPECT_EQ(InstallError::addressRefusedLine(), "The release names an address Tarnwick does not download from.");
  EXPECT_EQ(InstallError::expiredLine(), "The download did not finish (it may have expired). Try again.");
  EXPECT_EQ(InstallError::connectionLine(),
            "The download did not finish. Check the internet connection and try again.");
  // A download line and the expiry case read alike but stay different errors.
  EXPECT_NE(InstallError::download(InstallError::expiredLine()), InstallError::linkExpired());
}

}  // namespace
