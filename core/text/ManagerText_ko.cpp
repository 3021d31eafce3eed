// 한국어: texts in key order, one per key of ManagerTextKeys.cpp.
// Polite formal style (합니다체, requests with -하세요); after a placeholder whose final sound is
// unknown both particle forms are written ("을(를)", "(으)로").
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kKoTexts[] = {
    "Tarnwick에 로그인",  // Sign in to Tarnwick
    "대신 코드 사용",  // Use a code instead
    "뒤로",  // Back
    "계속하면 {link}에 동의하게 됩니다",  // By continuing you agree to the {link}
    "라이선스 계약",  // License Agreement
    "다시 시도",  // Try again
    "코드",  // Your code
    "취소",  // Cancel
    "코드 요청 중…",  // Asking for a code...
    "브라우저에서 이 컴퓨터를 승인하세요. 기다리는 중…",  // Approve this computer in the browser. Waiting...
    "코드가 만료되었습니다. 처음부터 다시 시작하세요.",  // The code ran out. Start again.
    "로그인이 취소되었습니다.",  // Sign-in was cancelled.
    "로그인 정보가 일치하지 않습니다. 다시 로그인하세요.",  // The sign-in did not match. Please sign in again.
    "계정에서 이 컴퓨터가 로그아웃되었습니다. 다시 로그인하세요.",  // This computer was signed out in your account. Sign in again.
    "다시 로그인",  // Sign in again
    "Illustrator의 Tarnwick",  // Tarnwick in Illustrator
    "Tarnwick가 설치되어 있지 않음",  // Tarnwick is not installed
    "이 버전은 아직 Tarnwick에서 지원하지 않음",  // Tarnwick does not support this version yet
    "이 버전용 Tarnwick는 아직 제공되지 않음",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} 사용 가능",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · 최신 버전",  // Tarnwick {version} · up to date
    "설치",  // Install
    "업데이트",  // Update
    "모두 업데이트",  // Update all
    "Tarnwick 열기",  // Open Tarnwick
    "Illustrator가 닫혀 있으면 실행한 후 Tarnwick 패널을 엽니다.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "설치 중…",  // Installing...
    "업데이트 중…",  // Updating...
    "이 폴더에는 Illustrator가 없습니다. Adobe Illustrator 2026과 같은 폴더를 선택하세요.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Tarnwick 제거…",  // Remove Tarnwick...
    "{illustrator}에서 Tarnwick를 제거하시겠습니까?",  // Remove Tarnwick from {illustrator}?
    "삭제되지 않고 백업 폴더로 이동됩니다. 언제든지 ‘설치’를 눌러 되돌릴 수 있습니다.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others}에서도 같은 사본을 불러오므로 함께 제거됩니다.",  // {others} loads the same copy, so it goes from there too.
    "제거",  // Remove
    "Tarnwick는 Illustrator의 윈도우 › Tarnwick › Tarnwick 메뉴에 있습니다.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} 설치가 완료되었습니다. Tarnwick를 열어 시작하세요.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "{version}(으)로 업데이트했습니다.",  // Updated to {version}.
    "제거했습니다. 사본은 백업에 보관되며 ‘설치’를 누르면 되돌릴 수 있습니다.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Tarnwick 패널을 여는 중…",  // Opening the Tarnwick panel...
    "Tarnwick와 함께 {illustrator} 실행 중…",  // Starting {illustrator} with Tarnwick...
    "Illustrator에 Tarnwick 열기를 요청하지 못했습니다. Illustrator의 윈도우 › Tarnwick 메뉴에서 여세요.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator가 실행되지 않았습니다. 응용 프로그램 폴더에서 열어 보세요.",  // Illustrator did not start. Try opening it from Applications.
    "먼저 {illustrator}을(를) 종료하세요. Tarnwick는 Illustrator가 닫혀 있을 때 설치됩니다.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "이 릴리스에는 이 Illustrator용 Tarnwick가 없습니다.",  // This release has no Tarnwick for this Illustrator.
    "다운로드한 파일이 손상되었습니다. 아무것도 변경되지 않았습니다.",  // Download arrived damaged. Nothing was changed.
    "다운로드한 파일의 압축을 풀 수 없습니다. 아무것도 변경되지 않았습니다.",  // Download couldn't be unpacked. Nothing was changed.
    "보안 검사에 실패했습니다. 아무것도 변경되지 않았습니다.",  // Safety check failed. Nothing was changed.
    "아무것도 변경되지 않았습니다.",  // Nothing was changed.
    "설치하지 못했습니다. 모든 항목을 원래대로 복원했습니다.",  // Couldn't install. Everything was put back.
    "설치하지 못했습니다. 이전 사본은 {folder}에 있습니다.",  // Couldn't install. Your old copy is in {folder}.
    "연결 없음",  // No connection
    "서버 응답 없음",  // Server not responding
    "설치 실패",  // Couldn't install
    "로그인 만료됨",  // Sign-in expired
    "로그인이 완료되지 않음",  // Sign-in didn't finish
    "이전 사본은 {folder}에 있습니다.",  // Your old copy is in {folder}.
    "릴리스 폴더에 {file}이(가) 없습니다.",  // The release folder has no {file}.
    "릴리스에 Tarnwick가 다운로드를 허용하지 않는 주소가 지정되어 있습니다.",  // The release names an address Tarnwick does not download from.
    "다운로드가 완료되지 않았습니다(링크가 만료되었을 수 있음). 다시 시도하세요.",  // The download did not finish (it may have expired). Try again.
    "다운로드가 완료되지 않았습니다. 인터넷 연결을 확인한 후 다시 시도하세요.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager가 Illustrator에 Tarnwick를 설치하려고 합니다.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager가 이 컴퓨터의 모든 사용자가 실행하는 공유 프로그램 Tarnwick Manager를 {folder}에 설치하거나 교체하려고 합니다.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager가 이 컴퓨터의 모든 사용자가 실행하는 공유 프로그램 Tarnwick Manager를 {folder}에서 제거하려고 합니다.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "업데이트 확인",  // Check for updates
    "확인 중…",  // Checking...
    "업데이트가 준비되었습니다.",  // An update is ready.
    "Tarnwick는 최신 버전입니다.",  // Tarnwick is up to date.
    "업데이트를 검증할 수 없어 제공하지 않습니다({why}).",  // The update could not be checked ({why}) and is not offered.
    "지원팀에 문의",  // Contact support
    "Manager {version}",  // Manager {version}
    "계정",  // Account
    "계정 정보",  // Account details
    "계정 관리",  // Manage account
    "언어",  // Language
    "컴퓨터와 동일({language})",  // Same as the computer ({language})
    "완료",  // Done
    "이 컴퓨터에서 로그아웃",  // Sign out of this computer
    "이 Mac에서 로그아웃하시겠습니까?",  // Sign out of this Mac?
    "",  // (empty)
    "{app} 가리기",  // Hide {app}
    "{app} 종료",  // Quit {app}
    "편집",  // Edit
    "실행 취소",  // Undo
    "실행 복귀",  // Redo
    "오려두기",  // Cut
    "복사하기",  // Copy
    "붙여넣기",  // Paste
    "모두 선택",  // Select All
    "윈도우",  // Window
    "닫기",  // Close
    "최소화",  // Minimize
    "이 컴퓨터에서 로그아웃하시겠습니까?",  // Sign out of this computer?
    "{email} 계정에서 로그아웃하시겠습니까?",  // Sign out of {email}?
    "로그인",  // Sign in
    "Illustrator에서 열기",  // Open in Illustrator
    "코드 사용",  // Use a code
    "코드로 로그인",  // Sign in with a code
    "브라우저에서 계속",  // Continue in your browser
    "열기",  // Open
    "{version} · 최신 버전",  // {version} · Up to date
    "설치되지 않음",  // Not installed
    "컴퓨터 목록",  // Computers
    "설정",  // Settings
    "로그인되었습니다. 이 페이지를 닫고 {app}(으)로 돌아가도 됩니다.",  // You are signed in. You can close this page and return to {app}.
    "Tarnwick 설치",  // Install Tarnwick
    "Tarnwick {version} 설치",  // Install Tarnwick {version}
    "Tarnwick 설치 완료",  // Tarnwick is installed
    "라이선스 서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하세요.",  // Could not reach the license server. Check the internet connection and try again.
    "시도 횟수가 너무 많습니다. {minutes}분 후에 다시 시도하세요.",  // Too many tries. Try again in {minutes} min.
    "시도 횟수가 너무 많습니다. 몇 분 후에 다시 시도하세요.",  // Too many tries. Try again in a few minutes.
    "다운로드 링크가 만료되었습니다. 다시 시도하면 새 링크를 요청합니다.",  // The download link ran out. Try again - a new link will be asked for.
    "지금은 업데이트를 사용할 수 없습니다. 나중에 다시 시도하세요.",  // Updates are not available right now. Try again later.
    "Tarnwick 서버가 응답하지 않습니다.",  // The Tarnwick server is not responding.
    "{app} 정보",  // About {app}
    "{version} · 설치됨",  // {version} · Installed
    "로그인 정보가 더 이상 유효하지 않습니다. 다시 로그인하세요.",  // Your sign-in is no longer valid. Please sign in again.
    "이 컴퓨터는 더 이상 로그인되어 있지 않습니다. 업데이트를 받으려면 다시 로그인하세요.",  // This computer is no longer signed in. Sign in again to get updates.
    "재설치",  // Reinstall
    "재설치하려면 인터넷 연결이 필요합니다.",  // Reinstalling needs the internet.
    "아직 재설치할 릴리스가 없습니다.",  // No release to reinstall yet.
    "{illustrator}에 재설치했습니다.",  // Reinstalled in {illustrator}.
    "{email} 계정에서 로그아웃했습니다. 이 컴퓨터의 자리가 해제되었습니다.",  // Signed out of {email}. This computer's place is freed.
    "로그아웃이 확인되지 않음",  // Sign-out not confirmed
    "이 컴퓨터에서만 로그아웃",  // Sign out only on this computer
    "Tarnwick를 설치하려면 {illustrator}을(를) 종료하세요. 먼저 파일을 저장하세요.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Tarnwick를 업데이트하려면 {illustrator}을(를) 종료하세요. 먼저 파일을 저장하세요.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Tarnwick를 재설치하려면 {illustrator}을(를) 종료하세요. 먼저 파일을 저장하세요.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Tarnwick를 제거하려면 {illustrator}을(를) 종료하세요. 먼저 파일을 저장하세요.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "종료 후 계속",  // Close and continue
    "{illustrator}이(가) 종료되기를 기다리는 중입니다. Illustrator에서 저장하지 않은 파일에 대해 물으면 그곳에서 응답하세요.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator가 아직 열려 있습니다. Illustrator에서 마무리하거나 ‘취소’를 누르세요.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} 및 {last}",  // {list} and {last}
    "설치됨: Tarnwick {version}",  // Installed: Tarnwick {version}
    "이전 버전 {version}",  // Older version {version}
    "설치 완료: {list}.",  // Installed now in: {list}.
    "{illustrator}에 설치되지 않음: {reason}",  // Not installed in {illustrator}: {reason}
    "이미 최신 버전: {list}.",  // Already up to date: {list}.
    "이 컴퓨터의 로그인이 만료되었습니다.",  // Your sign-in on this computer expired.
    "Tarnwick 계정에서 이 컴퓨터가 로그아웃되었습니다.",  // This computer was signed out in your Tarnwick account.
    TW_SETTING_ACCOUNT_HOST "에서 계정을 전환했습니다.",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "계정 전환",  // Switch account
    "{to} 계정으로 전환했습니다. 이 컴퓨터에서 {from} 계정의 자리가 해제되었습니다.",  // Switched to {to}. {from}'s place on this computer is freed.
    "{to} 계정으로 전환했습니다.",  // Switched to {to}.
    "{email} 계정에 이 컴퓨터가 아직 포함되어 있을 수 있습니다. 웹사이트에서 해제하세요.",  // {email}'s account may still count this computer - free it on the website.
    "여전히 {email} 계정으로 로그인되어 있습니다.",  // Still signed in as {email}.
    "새 로그인 정보를 저장하지 못했습니다({code}).",  // Could not save the new sign-in ({code}).
    "계정 전환을 마무리하는 중…",  // Finishing the switch...
    "{illustrator}에서 Tarnwick Manager를 열었습니다.",  // You opened Tarnwick Manager from {illustrator}.
    "이 컴퓨터에서 Tarnwick 제거",  // Remove Tarnwick from this computer
    "제거됨: {list}.",  // Removed: {list}.
    "제거되지 않음: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Tarnwick 설정",  // Tarnwick settings
    "{list}에서 제거했습니다. {tail} Tarnwick Manager 제거 중…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "{list}에서 제거했습니다. Tarnwick Manager 제거 중…",  // Removed from {list}. Removing Tarnwick Manager...
    "자리가 해제되었습니다.",  // Your place is freed.
    "Tarnwick Manager를 제거하지 못했습니다: {reason}. 나머지는 모두 제거했습니다.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "폴더 보기",  // Show folder
    "이 컴퓨터에서 Tarnwick를 제거했습니다.",  // Tarnwick is removed from this computer.
    "{list}에서 제거했습니다.",  // Removed from {list}.
    "메일 프로그램을 열 수 없습니다. 다음 주소로 문의해 주세요:",  // We could not open your mail program. Write to us at this address:
    "주소를 복사했습니다.",  // Address copied.
    "Tarnwick 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.",  // No connection to the Tarnwick server. Check the internet connection.
    "인터넷 연결을 확인한 후 다시 시도하세요.",  // Check the internet connection and try again.
    "몇 분 후에 다시 시도하세요.",  // Try again in a few minutes.
    "다시 로그인하세요.",  // Sign in again.
    "Illustrator를 종료한 후 다시 시도하세요.",  // Close Illustrator and try again.
    "지원팀에 문의하고 세부 정보를 보내 주세요.",  // Contact support and send the details.
    "오류 코드: {code}",  // Error code: {code}
    "세부 정보 복사",  // Copy details
    "지원팀용으로 복사",  // Copy for support
    "세부 정보를 복사했습니다.",  // Details copied.
    "Tarnwick Manager {version}을(를) 사용할 수 있습니다.",  // Tarnwick Manager {version} is available.
    "업데이트를 검증하지 못했습니다.",  // Could not verify the update.
    "현재 버전은 계속 사용할 수 있습니다.",  // The version you have keeps working.
    "로그아웃했습니다. 이 컴퓨터의 자리가 해제되었습니다.",  // Signed out. This computer's place is freed.
    "이 Mac에서 Tarnwick 제거",  // Remove Tarnwick from this Mac
    "이 컴퓨터에서 Tarnwick를 제거하시겠습니까?",  // Remove Tarnwick from this computer?
    "{list}의 Tarnwick",  // Tarnwick in {list}
    "계정에서 로그아웃하고 이 컴퓨터의 자리를 해제합니다",  // Sign out of your account - this computer's place is freed
    "{browser}에서 로그인 페이지를 열었습니다. 그곳에서 로그인을 완료하세요.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "브라우저가 열리지 않았습니다. 링크를 복사해 원하는 브라우저에 붙여넣거나 코드로 로그인하세요.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "브라우저가 열리지 않았습니다. 링크를 복사해 원하는 브라우저에 붙여넣으세요.",  // The browser did not open. Copy the link into any browser.
    "다시 열기",  // Open again
    "링크 복사",  // Copy link
    "로그인을 마무리하는 중…",  // Finishing sign-in...
    "로그인이 완료되지 않았습니다. 다시 시도하세요.",  // Sign-in did not finish. Try again.
    "휴지통으로 이동할 수 없음",  // it could not be moved to the Trash
    "이 작업이 끝날 때까지 Illustrator를 실행하지 마세요.",  // Do not start Illustrator until this finishes.
    "전체: 모든 Illustrator의 Tarnwick, Tarnwick Manager 및 설정",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "{browser}에서 열림",  // Opens in {browser}
    "Edge에 자체 시작 화면이 나타나면 “데이터 없이 시작”을 선택하세요. 그러면 Tarnwick 페이지가 열립니다.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator를 찾지 못했습니다. 방금 설치하거나 업데이트했다면 한 번 실행했다가 종료한 다음 ‘다시 찾기’를 누르세요.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "다시 찾기",  // Find again
    "폴더 선택…",  // Choose folder…
    "{folder}에 Tarnwick 사본이 하나 더 있습니다. Illustrator가 둘 다 불러오게 됩니다.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "폴더에서 보기",  // Show in folder
    "제거하려면 해당 폴더에서 {file}을(를) 삭제하세요. Tarnwick Manager는 이 사본을 변경하지 않습니다.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Tarnwick Manager가 설치한 사본을 제거했습니다. {folder}에 있는 사본은 그대로 남아 있습니다.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "모두 설치",  // Install in all
    "로그인이 거부되었습니다. 아무것도 연결되지 않았습니다.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager가 Illustrator에서 Tarnwick를 제거하려고 합니다.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "제거되지 않음: 암호 창이 닫혔습니다.",  // Not removed: the password window was closed.
    "Tarnwick를 설치하는 중입니다. 잠시 기다려 주세요.",  // Tarnwick is being installed. Please wait.
    "Tarnwick를 업데이트하는 중입니다. 잠시 기다려 주세요.",  // Tarnwick is being updated. Please wait.
    "Tarnwick를 제거하는 중입니다. 잠시 기다려 주세요.",  // Tarnwick is being removed. Please wait.
    "이 컴퓨터가 아직 계정에 포함되어 있을 수 있습니다.",  // This computer may still count in your account.
    "세부 정보",  // Details
    "다운로드 파일 손상",  // Download arrived damaged
    "다운로드 중단됨",  // Download stopped
    "모든 항목을 원래대로 복원했습니다.",  // Everything was put back.
    "{email} 계정으로 로그인됨",  // Signed in as {email}
    "{email} 계정으로 로그인됨 (Apple, 숨겨진 주소)",  // Signed in as {email} (Apple, hidden address)
    "로그인됨 (온라인 상태가 되면 계정 주소가 표시됩니다)",  // Signed in (the account address appears when you are online)
    "이 컴퓨터도 Tarnwick 계정에서 로그아웃됩니다.",  // This also signs this computer out of your Tarnwick account.
    "이 컴퓨터에서 Tarnwick를 제거했습니다. 단, Tarnwick Manager 자체는 남아 있습니다.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager는 시스템 패키지로 설치되었습니다. 패키지 관리자로 제거하세요:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "관리자 권한으로 제거할 수 없음",  // removing it with administrator rights failed
    "삭제할 수 없음",  // they could not be deleted
    "Tarnwick는 Illustrator에 설치되었지만 Tarnwick Manager를 {folder}(으)로 옮기지 못했습니다. 다시 시도하려면 ‘완료’를 누르세요.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "세부 정보를 닫았습니다.",  // Details hidden.
};
static_assert(std::size(kKoTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextKo = {
    "ko",
    "한국어",
    {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"},
    kManagerTextKeys,
    kKoTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
