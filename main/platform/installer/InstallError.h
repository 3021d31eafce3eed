// The one error type of the installer: every failure a user may see, with its line.
#pragma once

#include <QString>

#include <exception>
#include <string>

class InstallError : public std::exception {
 public:
  enum class Kind { running, download, failed, noFile, linkExpired, damaged, unzip, signature, cancelled };

  static InstallError running(const QString& illustrator);
  // The line is finished when the error is made (already in the interface language).
  static InstallError download(const QString& line);
  // backupFolder: where the old copy was kept; shown with the home folder written "~".
  static InstallError failed(bool restored, const QString& backupFolder = {});
  static InstallError noFile();
  static InstallError linkExpired();
  static InstallError damaged();
  static InstallError unzip();
  static InstallError signature();
  static InstallError cancelled();

  Kind kind() const { return kind_; }
  bool restored() const { return restored_; }
  // The Illustrator's name, the download line or the backup folder, by kind.
  const QString& payload() const { return payload_; }

  // What the system said when it turned the work down (the password prompt's own message), for
  // the log and the details a user copies for support; empty when it said nothing. Not part of
  // what the error is: equal errors may carry different messages.
  const QString& systemMessage() const { return systemMessage_; }
  InstallError withSystemMessage(const QString& message) const;

  // The user line in the current interface language.
  QString line() const;
  const char* what() const noexcept override;

  // The download lines this installer makes, looked up when the error is made.
  static QString addressRefusedLine();
  static QString expiredLine();
  static QString connectionLine();

  friend bool operator==(const InstallError& a, const InstallError& b) {
    return a.kind_ == b.kind_ && a.restored_ == b.restored_ && a.payload_ == b.payload_;
  }

 private:
  InstallError(Kind kind, QString payload = {}, bool restored = false)
      : kind_(kind), restored_(restored), payload_(std::move(payload)) {}

  Kind kind_;
  bool restored_;
  QString payload_;
  QString systemMessage_;
  mutable std::string what_;
};
