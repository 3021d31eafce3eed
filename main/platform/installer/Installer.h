// The installer: turns a release into a plug-in installation in one Illustrator or several.
//
// Preparing a build (InstallerPrepare.cpp): download into a private folder, size and digest
// check, unpacking, the bundle's signature check and the quarantine mark removed. Placing,
// removal, the batch install, administrator rights and recovery live in their own files.
//
// The blocking members run inside background tasks; only `relink` runs on the main thread.
#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include "facade/TWManagerCore.h"
#include "main/platform/discovery/IllustratorApp.h"
#include "main/platform/installer/InstallError.h"
#include "main/platform/installer/InstallerSettings.h"

class Installer {
 public:
  // A build ready to place: downloaded, checked, unpacked and signature-checked. Whoever
  // receives it owns `folder` and removes it when done.
  struct Prepared {
    IllustratorApp illustrator;
    TWReleaseFile file;
    QString folder;  // the private temporary folder of this preparation
    QString bundle;  // the one plug-in bundle unpacked inside `folder`
  };

  // Asks the release service for a fresh release when a download link has expired. Called on
  // the main thread; the preparation waits for the future on its own thread.
  using Relink = std::function<QFuture<std::optional<TWRelease>>()>;

  explicit Installer(TWManagerCore& core, InstallerSettings settings = InstallerSettings::production());
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  TWManagerCore& core;
  Relink relink;  // absent until the manager state sets it
  const InstallerSettings settings;

  // The maker's 10-character signing team, a build setting.
  static QString teamID();

  // ---- Preparing a build -------------------------------------------------------------------
  // Blocking; throws InstallError, or the file system's error when the private folder cannot
  // be made. On every failure after the folder was made, the folder is gone.
  Prepared prepare(const TWRelease& release, const IllustratorApp& illustrator);
  // Downloads the file into the folder; the download's path. Throws InstallError.
  QString fetch(const TWReleaseFile& file, const QString& folder, bool relinked);
  // Size and SHA-256 of the download against the release file; throws InstallError::damaged.
  void checked(const QString& download, const TWReleaseFile& file) const;
  // Unpacks the download into the folder's "unpacked"; the one plug-in bundle. Throws unzip.
  QString unpacked(const QString& download, const QString& folder) const;
  // Both checks of the bundle's signature: the signed list holds, and the signer is our team.
  bool signatureHolds(const QString& bundle) const;
  // Starts the tool at an absolute path with exactly these arguments (no shell), output to the
  // null device; its exit status, or -1 when it could not be started or did not exit normally.
  static std::int32_t run(const QString& tool, const QStringList& arguments);
};
