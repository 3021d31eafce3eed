// Interface languages and texts, the open request to the plug-in and the update-ready note.
#include <algorithm>
#include <utility>

#include "core/account/BrowserPage.h"
#include "core/screens/IllustratorRow.h"
#include "core/screens/OpenRequest.h"
#include "core/screens/SignOutView.h"
#include "core/screens/UpdateReadyNote.h"
#include "core/text/ManagerLabels.h"
#include "core/text/ManagerText.h"
#include "facade/Clock.h"
#include "facade/Conversions.h"
#include "facade/TWManagerCore.h"

namespace {

std::string Looked(const char* key) { return TWText(brindle::Tr(key)); }

}  // namespace

void TWManagerCore::setLanguageFromPreferred(const std::vector<std::string>& preferred) {
  brindle::SetManagerLanguage(brindle::ManagerLanguageFor(preferred));
}

std::string TWManagerCore::language() { return TWText(brindle::ManagerLanguage()); }

std::vector<std::string> TWManagerCore::languageCodes() {
  std::vector<std::string> codes;
  for (const std::string& code : brindle::ManagerLanguages()) codes.push_back(TWText(code));
  return codes;
}

std::string TWManagerCore::languageName(const std::string& code) { return TWText(brindle::ManagerLanguageName(code)); }

std::string TWManagerCore::languageTag(const std::string& code) { return TWText(brindle::ManagerLanguageTag(code)); }

std::string TWManagerCore::languageFor(const std::vector<std::string>& preferred) {
  return TWText(brindle::ManagerLanguageFor(preferred));
}

std::string TWManagerCore::text(const std::string& key, const std::map<std::string, std::string>& values) {
  const brindle::TextValues pairs(values.begin(), values.end());
  return TWText(brindle::Tr(key, pairs));
}

void TWManagerCore::setOpenRequestNotifier(std::function<bool(const std::string& signal)> notifier) {
  openRequestNotifier_ = std::move(notifier);
}

bool TWManagerCore::requestOpenIn(const std::string& app) {
  if (app.empty() || !openRequestNotifier_) return false;
  // Empty for a path the plug-in would read back as another application.
  const std::string request = brindle::ManagerOpenRequestText(app, TWSecondsNow());
  if (request.empty()) return false;
  {
    const std::lock_guard<std::mutex> lock(filesMutex_);
    if (!writePrivate(pathIn(brindle::kManagerOpenRequestFile), request)) return false;
  }
  return openRequestNotifier_(brindle::kManagerOpenRequestSignal);
}

void TWManagerCore::writeUpdateNoteForApps(const std::vector<std::string>& apps,
                                           const std::vector<std::string>& installed,
                                           const std::vector<std::string>& versions) {
  const std::size_t count = std::min({apps.size(), installed.size(), versions.size()});
  std::vector<brindle::ManagerUpdateEntry> entries;
  for (std::size_t i = 0; i < count; ++i) entries.push_back({apps[i], installed[i], versions[i]});
  // Entries the plug-in would refuse are left out of the text; with none left there is no note.
  const std::string note = brindle::ManagerUpdateNoteText(entries);
  const std::string path = pathIn(brindle::kManagerUpdateNoteFile);
  const std::lock_guard<std::mutex> lock(filesMutex_);
  if (note.empty()) {
    removeFile(path);
    return;
  }
  // An unchanged note keeps its modification time.
  if (ReadWhole(path) != note) writePrivate(path, note);
}

std::string TWManagerCore::name() { return TWText(brindle::kManagerName); }
std::string TWManagerCore::signInTitle() { return Looked(brindle::kManagerSignInTitle); }
std::string TWManagerCore::useCode() { return Looked(brindle::kManagerUseCode); }
std::string TWManagerCore::agreementLead() { return TWText(brindle::kManagerAgreementLead); }
std::string TWManagerCore::agreementLink() { return Looked(brindle::kManagerAgreementLink); }
std::string TWManagerCore::agreementUrl() { return TWText(brindle::kManagerAgreementUrl); }
std::string TWManagerCore::accountDetails() { return Looked(brindle::kManagerAccountDetails); }
std::string TWManagerCore::checkUpdates() { return Looked(brindle::kManagerCheckUpdates); }
std::string TWManagerCore::signOut() { return Looked(brindle::kManagerSignOut); }

std::string TWManagerCore::signOutQuestionForEmail(const std::string& email) {
  return TWText(brindle::ManagerSignOutQuestion(email, false));
}

TWBrowserNote TWManagerCore::accountPageNoteOpened(bool opened) {
  const brindle::ManagerBrowserNote note = brindle::MakeAccountPageNote(opened);
  return TWBrowserNote{TWText(note.line), TWText(note.linkLabel)};
}

std::string TWManagerCore::signOutDetail() { return Looked(brindle::kManagerSignOutDetail); }
std::string TWManagerCore::releasedLine() { return Looked(brindle::kManagerReleasedLine); }
std::string TWManagerCore::signInAgainLine() { return Looked(brindle::kManagerSignInAgainLine); }
std::string TWManagerCore::cancelledLine() { return Looked(brindle::kManagerCancelledLine); }

std::string TWManagerCore::browserPage(const std::string& message) {
  return TWText(brindle::ManagerBrowserPageHtml(message, brindle::ManagerLanguageTag(brindle::ManagerLanguage())));
}

std::string TWManagerCore::inIllustrator() { return Looked(brindle::kManagerInIllustrator); }
std::string TWManagerCore::updateAll() { return Looked(brindle::kManagerUpdateAll); }
std::string TWManagerCore::openTarnwick() { return Looked(brindle::kManagerOpenTarnwick); }
std::string TWManagerCore::install() { return Looked(brindle::kManagerInstall); }
std::string TWManagerCore::update() { return Looked(brindle::kManagerUpdate); }
std::string TWManagerCore::remove() { return Looked(brindle::kManagerRemove); }
std::string TWManagerCore::removeRow() { return Looked(brindle::kManagerRemoveRow); }
std::string TWManagerCore::manageAccount() { return Looked(brindle::kManagerManageAccount); }
std::string TWManagerCore::switchAccount() { return Looked(brindle::kManagerSwitchAccount); }
std::string TWManagerCore::support() { return Looked(brindle::kManagerSupport); }
std::string TWManagerCore::supportUrl() { return TWText(brindle::kManagerSupportUrl); }
std::string TWManagerCore::whereInIllustrator() { return Looked(brindle::kManagerWhereInIllustrator); }
std::string TWManagerCore::openHint() { return Looked(brindle::kManagerOpenHint); }
