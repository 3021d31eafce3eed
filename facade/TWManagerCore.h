// TWManagerCore: the one door from the application layer into the core. It fixes its settings
// when it is made, keeps the support folder's files, converts values between the two sides and
// calls the core for every decision.
//
// Texts cross as UTF-8; a core text that is not valid UTF-8 comes back empty. Request bodies
// cross as byte strings; "none" results are std::nullopt. Nothing is cached between calls: each
// method reads the files it needs again. Methods may be called from any thread; every
// read-modify-write of the support folder's files holds filesMutex_.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/LicenseFile.h"
#include "core/SignedText.h"
#include "facade/TWAnswer.h"
#include "facade/TWRelease.h"
#include "facade/TWSettings.h"
#include "facade/TWSignIn.h"
#include "facade/TWSwitch.h"

class TWManagerCore {
 public:
  // The production facade, from the build's settings.
  TWManagerCore();
  explicit TWManagerCore(const TWSettings& settings);
  TWManagerCore(const TWManagerCore&) = delete;
  TWManagerCore& operator=(const TWManagerCore&) = delete;

  // ---- Settings, fixed when the object is made -------------------------------------------
  bool testBuild() const { return false; }
  std::string server() const { return server_; }  // never ends with "/"
  bool downloadUrlAllowed(const std::string& address) const;
  std::string acceptLanguage() const;
  std::string userAgent() const;
  std::string machineId() const { return machineId_; }
  std::string appVersion() const;
  std::string computerName() const { return computerName_; }
  std::string supportFolder() const { return folder_; }
  bool releaseFromFolder() const { return false; }
  std::string releaseFolder() const { return ""; }
  // Takes one diagnostic line and discards it.
  void debugLog(const std::string& line) const;

  // ---- Stored sign-in ----------------------------------------------------------------------
  // True when "license.json" holds a sign-in key.
  bool hasKey() const;
  // The e-mail of the stored sign-in's account; empty when none is stored.
  std::string accountEmail() const;

  // ---- Sign-out and the account switch's files ---------------------------------------------
  // Removes the stored sign-in, the sign-in reason and both switch files.
  void forgetLicence();
  // 0 stored for the same account, 1 switched with a switch id, 2 switched without one,
  // 3 the new sign-in could not be saved (everything as before).
  std::int32_t beginSwitch(const TWAnswer& answer);
  std::optional<TWSwitch> pendingSwitch() const;
  std::optional<std::string> switchConfirmBody() const;
  std::optional<std::string> switchAbortBodyForAnswer(const TWAnswer& answer) const;
  std::optional<std::string> switchReleaseBody() const;
  // The service does not know the switch: the program releases the previous account itself.
  void switchReleasesByClient();
  // 0 and 1 close the switch; 2 puts the previous sign-in back and closes it; others keep it open.
  void endSwitch(std::int32_t end);
  static std::int32_t switchEndOfConfirm(const TWAnswer& answer);
  static std::int32_t switchEndOfRelease(const TWAnswer& answer);
  static std::string switchLineForEnd(std::int32_t end, const std::string& from, const std::string& to,
                                      const std::string& reason);
  static bool switchEndRetries(std::int32_t end);
  static std::string switchSaveFailedReason();

  // ---- Request bodies and answers ----------------------------------------------------------
  std::optional<std::string> tokenBodyWithCode(const std::string& code, const std::string& verifier) const;
  std::optional<std::string> switchTokenBodyWithCode(const std::string& code, const std::string& verifier) const;
  std::optional<std::string> refreshBody() const;     // none without a stored key
  std::optional<std::string> deactivateBody() const;  // none without a stored key
  std::optional<std::string> deviceStartBody() const;
  std::optional<std::string> devicePollBodyWithCode(const std::string& deviceCode) const;
  std::optional<std::string> releaseBody() const;  // none without a stored key
  // status 0 when no answer came; never fails.
  TWAnswer answerWithStatus(std::int32_t status, const std::optional<std::string>& body) const;

  // ---- Sign-in -------------------------------------------------------------------------------
  // 0 signed in, 3 failed. An "ok" answer without a key is a failure.
  std::int32_t decideSignIn(const TWAnswer& answer) const;
  std::int32_t decidePoll(const TWAnswer& answer) const;
  std::int32_t decidePoll(const TWAnswer& answer, std::int32_t serverErrorsInARow) const;
  bool pollAnswerIsServerError(const TWAnswer& answer) const;
  // Stores the answer's sign-in, with the given key in place of the answer's; true when written.
  bool storeAnswer(const TWAnswer& answer, const std::optional<std::string>& key = std::nullopt);
  // The refresh action taken (0 to 4); action 1 touches no file.
  std::int32_t applyRefresh(const TWAnswer& answer, bool hasAccountSession);
  std::int32_t signInReasonAtStart() const;
  TWSignIn newSignIn() const;
  TWSignIn newSignInWithPort(std::int32_t port) const;
  TWSignIn newSwitchSignInWithPort(std::int32_t port) const;
  // signIn may be null; then nothing matches.
  TWCallback callbackFromURL(const std::string& url, const TWSignIn* signIn) const;
  std::int32_t navigationFor(const std::string& url, std::int32_t callbackPort, bool mainFrame) const;
  std::optional<std::string> accountURL() const;
  static bool isAccountSessionCookie(const std::string& name);

  // ---- Releases ------------------------------------------------------------------------------
  // Checks a signed release text and remembers it as seen; why (when given) gets the verdict.
  std::optional<TWRelease> releaseFromText(const std::string& text, std::string* why = nullptr);
  static std::string releaseNotYetLine();
  std::optional<std::string> releaseTextFromStatus(std::int32_t status, const std::optional<std::string>& body,
                                                   bool* notYet = nullptr, std::string* line = nullptr) const;
  static std::int32_t compareVersion(const std::string& version, const std::string& with);
  static std::string targetOfIllustratorVersion(const std::string& version);
  static std::int32_t downloadActionForStatus(std::int32_t status, bool relinked);
  // 64 lower-case hex characters, or none when the path cannot be read as a file.
  static std::optional<std::string> sha256OfFile(const std::string& path);

 private:
  // ---- Support-folder files (callers that modify a file hold filesMutex_) --------------------
  // The whole file; empty when it is missing, not a plain file or cannot be read.
  static std::string ReadWhole(const std::string& path);
  // A file of the support folder; empty (so nothing is read or written) without a folder.
  std::string pathIn(const std::string& name) const { return folder_.empty() ? "" : folder_ + "/" + name; }
  std::string filePath() const { return pathIn("license.json"); }
  std::string reasonPath() const { return pathIn("sign_in_reason"); }
  std::string previousPath() const { return pathIn("license.previous.json"); }
  std::string switchPath() const { return pathIn("switch.json"); }
  brindle::LicenseFile readFile() const;
  bool writeFile(const brindle::LicenseFile& record);
  // Private atomic write into the support folder; false when the folder is not ours.
  bool writePrivate(const std::string& path, const std::string& contents);
  // Removal in the support folder; failures are not reported.
  void removeFile(const std::string& path);
  void removeSwitchFiles();
  void forgetLicenceLocked();

  TWSettings settings_;
  std::vector<brindle::LicensePublicKey> releaseKeys_;
  std::string server_;
  std::string machineId_;
  std::string folder_;
  std::string computerName_;
  std::string sentComputerName_;  // nothing sets it, so no body carries a computer name
  // False when the support folder is missing, not the user's own or not owner-only: nothing is
  // then written into it.
  bool folderWritable_ = false;
  std::mutex filesMutex_;
};
