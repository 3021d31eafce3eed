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
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/account/LicenseFile.h"
#include "core/release/SignedText.h"
#include "facade/TWAnswer.h"
#include "facade/TWBrowserNote.h"
#include "facade/TWBulkButton.h"
#include "facade/TWCloseDecision.h"
#include "facade/TWErrorView.h"
#include "facade/TWExtraCopy.h"
#include "facade/TWInstallRun.h"
#include "facade/TWMainPlan.h"
#include "facade/TWManagerUpdate.h"
#include "facade/TWNoIllustratorView.h"
#include "facade/TWRelease.h"
#include "facade/TWRow.h"
#include "facade/TWSettings.h"
#include "facade/TWSignIn.h"
#include "facade/TWSignOutView.h"
#include "facade/TWSupportAddressView.h"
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
  std::string machineId() const { return machineIdValue(); }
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
  // True when that e-mail is a private relay address that hides the real one.
  bool accountPrivateRelay() const;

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
  // The refresh action taken (0 to 4); action 1, and any answer while no key is stored, touch
  // no file.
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

  // ---- Install bridge ------------------------------------------------------------------------
  // Plans the install of the bundle into the folder `into` (no bundle: the removal of the copies),
  // with the old copies set aside into the backup folder and swapped in as the new backup at the
  // end. Not elevated, the plan runs at once through the POSIX file system, undone on failure;
  // elevated, nothing runs and the script comes back, handing the backup folders to `owner`; its
  // copy of the bundle must then be what `placedDigest` says (brindle::PlacedBundleDigest). A
  // plan that would touch anything but plug-in bundles, their temporary files and the backup
  // folders is refused like an empty one: nothing runs, and the script only exits with 1.
  TWInstallRun runInstallOf(const std::optional<std::string>& bundle, const std::string& into,
                            const std::vector<std::string>& copies, const std::string& backup, bool elevated,
                            const std::string& owner, const std::string& placedDigest = {}) const;
  // The folder of the first copy, or the plug-ins folder without copies.
  static std::string targetFolderForCopies(const std::vector<std::string>& copies, const std::string& plugins);
  // Completes or undoes a change that was cut off, from what the backup's incoming folder holds.
  // True when there was nothing to do or every step went through; false also for a plan that
  // would reach outside the plug-in and the backup folders (then nothing runs).
  bool recoverInstallWithCopies(const std::vector<std::string>& copies, const std::vector<std::string>& scan,
                                const std::string& restoreInto, const std::string& backup, bool writable) const;
  // Records what was installed for the application, replacing its earlier record.
  void recordInstallOf(const std::string& illustrator, const std::string& app, const std::string& path,
                       const std::string& version, const std::string& sha256);
  void dropInstallOf(const std::string& app);
  // Brings the application's record in line with the plug-in copy in place (an empty path: no
  // copy): a copy its record does not name with this version is recorded with an unknown build
  // digest. The file is written only when the record changed.
  void alignInstallOf(const std::string& illustrator, const std::string& app, const std::string& path,
                      const std::string& version);
  static bool isTarnwickBundleName(const std::string& name);
  // The additional plug-ins folder that Illustrator's preferences switch on; empty otherwise.
  static std::string additionalPluginsFolderFromPrefs(const std::optional<std::string>& prefs);

  // ---- Texts, open requests and the update note ----------------------------------------------
  // Sets the interface language from the preferred languages, best first ("en" when none fits).
  static void setLanguageFromPreferred(const std::vector<std::string>& preferred);
  static std::string language();
  static std::vector<std::string> languageCodes();
  static std::string languageName(const std::string& code);  // empty for an unknown code
  static std::string languageTag(const std::string& code);   // empty for an unknown code
  // The code the preferred languages give, without changing the current language.
  static std::string languageFor(const std::vector<std::string>& preferred);
  // The text for the English key in the current language, each "{name}" filled from values.
  static std::string text(const std::string& key, const std::map<std::string, std::string>& values = {});
  // Announces a written open request to the plug-in; false when the announcement failed. The
  // application layer sets it before the first request.
  void setOpenRequestNotifier(std::function<bool(const std::string& signal)> notifier);
  // Writes "open-request.txt" for the Illustrator at that path, then announces it. False, with
  // nothing written, for an empty path, a path the plug-in would misread, no notifier set or a
  // failed write.
  bool requestOpenIn(const std::string& app);
  // Keeps "update-ready.txt" in step with the installations that have an update ready (three
  // parallel lists); removes it when none has, and leaves an unchanged note untouched.
  void writeUpdateNoteForApps(const std::vector<std::string>& apps, const std::vector<std::string>& installed,
                              const std::vector<std::string>& versions);
  static std::string name();
  static std::string signInTitle();
  static std::string useCode();
  static std::string agreementLead();
  static std::string agreementLink();
  static std::string agreementUrl();
  static std::string accountDetails();
  static std::string checkUpdates();
  static std::string signOut();
  static std::string signOutQuestionForEmail(const std::string& email);
  static TWBrowserNote accountPageNoteOpened(bool opened);
  static std::string signOutDetail();
  static std::string releasedLine();
  static std::string signInAgainLine();
  static std::string cancelledLine();
  // The page the browser shows at the end of a browser sign-in, in the current language.
  static std::string browserPage(const std::string& message);
  static std::string inIllustrator();
  static std::string updateAll();
  static std::string openTarnwick();
  static std::string install();
  static std::string update();
  static std::string remove();
  static std::string removeRow();
  static std::string manageAccount();
  static std::string switchAccount();
  static std::string support();
  static std::string supportUrl();
  static std::string whereInIllustrator();
  static std::string openHint();

  // ---- Rows and the close-Illustrator flow ---------------------------------------------------
  // release may be null (no release known yet).
  TWRow rowForName(const std::string& name, const std::string& version, const std::string& installed,
                   const TWRelease* release) const;
  // At least two rows offer an update.
  static bool rowsOfferUpdateAll(const std::vector<TWRow>& rows);

  // ---- Remove everything ---------------------------------------------------------------------
  static std::string removeFromMacLabel();
  static std::string removeOneQuestionForIllustrator(const std::string& illustrator);
  static std::string removedRowNote();
  static std::string removePasswordPromptReason();
  // The removal view recognises this exact text as a closed password prompt.
  static std::string removePasswordCancelledLine();
  static std::string removeEverythingCaption();

  // ---- Screen plans --------------------------------------------------------------------------
  // Parallel lists are paired up to the shortest; -1 stands for none in and out.
  static TWMainPlan planMainWindowWithNames(const std::vector<std::string>& names, const std::vector<std::string>& apps,
                                            const std::string& host, std::int32_t busyRow);
  // Only each row's offer is read; the button's rows are positions in the given list.
  static TWBulkButton planBulkButtonForRows(const std::vector<TWRow>& rows);
  // work: 0 none, 1 install, 2 update, 3 removal.
  static TWCloseDecision decideCloseForWork(std::int32_t work);
  static std::vector<std::string> installSummaryNames(const std::vector<std::string>& names,
                                                      const std::vector<std::int32_t>& kinds,
                                                      const std::vector<std::string>& reasons);
  // The indices, ascending, of the running Illustrators that hold the plug-in of an affected one.
  static std::vector<std::int32_t> holderIndicesOfRunningNames(const std::vector<std::string>& names,
                                                               const std::vector<std::string>& apps,
                                                               const std::vector<std::string>& affected);
  static TWNoIllustratorView noIllustratorViewForFound(const std::vector<std::string>& found,
                                                       const std::vector<std::string>& expected);
  // One entry per plug-in copy found: its Illustrator, folder, file name and whether it is ours.
  static std::vector<TWExtraCopy> extraCopiesForIllustrators(const std::vector<std::string>& illustrators,
                                                             const std::vector<std::string>& folders,
                                                             const std::vector<std::string>& files,
                                                             const std::vector<bool>& ours);
  static std::string removedButCopyRemainsLineForIllustrator(const std::string& illustrator,
                                                             const std::vector<std::string>& illustrators,
                                                             const std::vector<std::string>& folders,
                                                             const std::vector<std::string>& files,
                                                             const std::vector<bool>& ours);
  static TWSupportAddressView supportAddressView();
  // outcome: 0 freed, 1 refused, 2 not confirmed.
  static TWSignOutView signOutViewForOutcome(std::int32_t outcome, const std::string& email, const std::string& reason,
                                             bool localOnly);
  static std::vector<std::int32_t> mainBlocksForKind(std::int32_t kind);
  static std::vector<std::int32_t> accountBlocks();
  // A stored sign-in is what makes the removal signed in, whatever the kind.
  static bool removalIsSignedInForKind(std::int32_t kind);
  static std::string signInStripLine(std::int32_t reason);
  static std::string signInReasonCode(std::int32_t reason);
  static std::int32_t signInReasonFromCode(const std::string& code);
  static std::int32_t signInReasonOfRefresh(std::int32_t action);
  static std::string refreshFailureLine(const TWAnswer& answer, std::int32_t action);
  static std::string pollStopLineForAnswer(const TWAnswer& answer);
  static std::string signInPrimaryLabel();
  // 0 open, 1 nothing installed, 3 no internet, 4 no release.
  static std::int32_t reinstallGateInstalled(const std::string& installed, std::int32_t releaseStatus, bool releaseRead,
                                             bool hasFile);
  static std::string reinstallGateLine(std::int32_t gate);
  static std::string reinstalledLine(const std::string& illustrator);

  // ---- Failures, support and updates ---------------------------------------------------------
  static TWFailure failureOfSignIn(const TWAnswer& answer);
  static TWFailure failureOfSignOutOutcome(std::int32_t outcome);
  static TWErrorView errorViewForFailure(TWFailure failure, const std::string& version, const std::string& system,
                                         std::int32_t httpStatus);
  // The offer of this application's own update in the release; nothing offered without one.
  TWManagerUpdate managerUpdateFor(const TWRelease* release) const;
  static std::string managerUpdateFailureLine(TWFailure failure);
  static bool releaseStatusIsOffline(std::int32_t status);
  // The failure of a release answer; kNoFailure when it carries a release or says there is none yet.
  static TWFailure failureOfReleaseStatus(std::int32_t status, const std::optional<std::string>& body);
  static std::string signInOpensInForBrowser(const std::string& browser);
  static std::string signInEdgeHintForBrowser(const std::string& browser);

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
  // What this computer's id is worked out from; the id itself is worked out the first time a
  // request needs it, since the first digest loads OpenSSL's algorithm tables and nothing the
  // launch shows needs them.
  std::string machineSource_;
  mutable std::once_flag machineIdOnce_;
  mutable std::string machineId_;
  const std::string& machineIdValue() const;
  std::string folder_;
  std::string computerName_;
  std::string sentComputerName_;  // nothing sets it, so no body carries a computer name
  // False when the support folder is missing, not the user's own or not owner-only: nothing is
  // then written into it.
  bool folderWritable_ = false;
  std::mutex filesMutex_;

  // ---- Install bridge and open requests
  std::string installsPath() const { return pathIn("installs.json"); }
  std::function<bool(const std::string& signal)> openRequestNotifier_;
};
