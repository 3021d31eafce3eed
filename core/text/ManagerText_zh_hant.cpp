// 繁體中文: texts in key order, one per key of ManagerTextKeys.cpp.
// Taiwan terms (登入, 帳號, 安裝, 移除, 電腦); the user is addressed as 您. Full-width punctuation,
// and a blank between Chinese and Latin words, numbers or placeholders that stand for them.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kZhHantTexts[] = {
    "登入 Tarnwick",  // Sign in to Tarnwick
    "改用代碼",  // Use a code instead
    "返回",  // Back
    "繼續即表示您同意{link}",  // By continuing you agree to the {link}
    "授權合約",  // License Agreement
    "再試一次",  // Try again
    "您的代碼",  // Your code
    "取消",  // Cancel
    "正在取得代碼…",  // Asking for a code...
    "請在瀏覽器中核准這台電腦。正在等待…",  // Approve this computer in the browser. Waiting...
    "代碼已過期。請重新開始。",  // The code ran out. Start again.
    "已取消登入。",  // Sign-in was cancelled.
    "登入資訊不符。請重新登入。",  // The sign-in did not match. Please sign in again.
    "這台電腦已在您的帳號中登出。請重新登入。",  // This computer was signed out in your account. Sign in again.
    "重新登入",  // Sign in again
    "Illustrator 中的 Tarnwick",  // Tarnwick in Illustrator
    "尚未安裝 Tarnwick",  // Tarnwick is not installed
    "Tarnwick 尚不支援此版本",  // Tarnwick does not support this version yet
    "此版本尚無可用的 Tarnwick",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · 可更新至 {new}",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · 已是最新版本",  // Tarnwick {version} · up to date
    "安裝",  // Install
    "更新",  // Update
    "全部更新",  // Update all
    "開啟 Tarnwick",  // Open Tarnwick
    "若 Illustrator 尚未開啟，會先啟動它，再開啟 Tarnwick 面板。",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "正在安裝…",  // Installing...
    "正在更新…",  // Updating...
    "該資料夾中沒有 Illustrator。請選擇像「Adobe Illustrator 2026」這樣的資料夾。",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "移除 Tarnwick…",  // Remove Tarnwick...
    "要從 {illustrator} 移除 Tarnwick 嗎？",  // Remove Tarnwick from {illustrator}?
    "Tarnwick 會移至備份資料夾，不會被刪除。隨時按「安裝」即可還原。",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} 也會載入同一份副本，因此也會從中一併移除。",  // {others} loads the same copy, so it goes from there too.
    "移除",  // Remove
    "在 Illustrator 中，Tarnwick 位於「視窗 › Tarnwick › Tarnwick」。",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "已安裝 Tarnwick {version}。開啟 Tarnwick 即可開始使用。",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "已更新至 {version}。",  // Updated to {version}.
    "已移除。副本保留在備份中；按「安裝」即可還原。",  // Removed. The copy is kept in the backup; Install puts it back.
    "正在開啟 Tarnwick 面板…",  // Opening the Tarnwick panel...
    "正在啟動 {illustrator} 並載入 Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick 無法要求 Illustrator 開啟面板。請在 Illustrator 中從「視窗 › Tarnwick」開啟。",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator 未能啟動。請試著從「應用程式」資料夾開啟。",  // Illustrator did not start. Try opening it from Applications.
    "請先結束 {illustrator}。Tarnwick 會在 Illustrator 關閉時安裝。",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "此發行版本沒有適用於這個 Illustrator 的 Tarnwick。",  // This release has no Tarnwick for this Illustrator.
    "下載的檔案已損毀。未做任何變更。",  // Download arrived damaged. Nothing was changed.
    "無法解壓縮下載的檔案。未做任何變更。",  // Download couldn't be unpacked. Nothing was changed.
    "安全檢查失敗。未做任何變更。",  // Safety check failed. Nothing was changed.
    "未做任何變更。",  // Nothing was changed.
    "無法安裝。所有項目皆已還原。",  // Couldn't install. Everything was put back.
    "無法安裝。舊的副本位於 {folder}。",  // Couldn't install. Your old copy is in {folder}.
    "無法連線",  // No connection
    "伺服器沒有回應",  // Server not responding
    "無法安裝",  // Couldn't install
    "登入已過期",  // Sign-in expired
    "登入未完成",  // Sign-in didn't finish
    "舊的副本位於 {folder}。",  // Your old copy is in {folder}.
    "發行版本資料夾中沒有 {file}。",  // The release folder has no {file}.
    "此發行版本指定的位址不是 Tarnwick 的下載來源。",  // The release names an address Tarnwick does not download from.
    "下載未完成（連結可能已過期）。請再試一次。",  // The download did not finish (it may have expired). Try again.
    "下載未完成。請檢查網際網路連線，然後再試一次。",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager 想要將 Tarnwick 安裝到 Illustrator。",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager 想要在 {folder} 中安裝或取代這台電腦所有使用者都會啟動的共用程式 Tarnwick Manager。",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager 想要從 {folder} 中移除這台電腦所有使用者都會啟動的共用程式 Tarnwick Manager。",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "檢查更新",  // Check for updates
    "正在檢查…",  // Checking...
    "有可用的更新。",  // An update is ready.
    "Tarnwick 已是最新版本。",  // Tarnwick is up to date.
    "無法驗證此更新（{why}），因此不會提供。",  // The update could not be checked ({why}) and is not offered.
    "聯絡支援團隊",  // Contact support
    "Manager {version}",  // Manager {version}
    "帳號",  // Account
    "帳號詳細資訊",  // Account details
    "管理帳號",  // Manage account
    "語言",  // Language
    "與電腦相同（{language}）",  // Same as the computer ({language})
    "完成",  // Done
    "登出這台電腦",  // Sign out of this computer
    "要登出這台 Mac 嗎？",  // Sign out of this Mac?
    "",  // (empty)
    "隱藏 {app}",  // Hide {app}
    "結束 {app}",  // Quit {app}
    "編輯",  // Edit
    "還原",  // Undo
    "重做",  // Redo
    "剪下",  // Cut
    "複製",  // Copy
    "貼上",  // Paste
    "全選",  // Select All
    "視窗",  // Window
    "關閉",  // Close
    "縮到最小",  // Minimize
    "要登出這台電腦嗎？",  // Sign out of this computer?
    "要登出 {email} 嗎？",  // Sign out of {email}?
    "登入",  // Sign in
    "在 Illustrator 中開啟",  // Open in Illustrator
    "使用代碼",  // Use a code
    "使用代碼登入",  // Sign in with a code
    "在瀏覽器中繼續",  // Continue in your browser
    "開啟",  // Open
    "{version} · 最新版本",  // {version} · Up to date
    "未安裝",  // Not installed
    "電腦",  // Computers
    "設定",  // Settings
    "您已登入。可以關閉此頁面並返回 {app}。",  // You are signed in. You can close this page and return to {app}.
    "安裝 Tarnwick",  // Install Tarnwick
    "安裝 Tarnwick {version}",  // Install Tarnwick {version}
    "已安裝 Tarnwick",  // Tarnwick is installed
    "無法連線至授權伺服器。請檢查網際網路連線，然後再試一次。",  // Could not reach the license server. Check the internet connection and try again.
    "嘗試次數過多。請在 {minutes} 分鐘後再試一次。",  // Too many tries. Try again in {minutes} min.
    "嘗試次數過多。請過幾分鐘再試一次。",  // Too many tries. Try again in a few minutes.
    "下載連結已過期。請再試一次，屆時會取得新的連結。",  // The download link ran out. Try again - a new link will be asked for.
    "目前無法取得更新。請稍後再試。",  // Updates are not available right now. Try again later.
    "Tarnwick 伺服器沒有回應。",  // The Tarnwick server is not responding.
    "關於 {app}",  // About {app}
    "{version} · 已安裝",  // {version} · Installed
    "您的登入已失效。請重新登入。",  // Your sign-in is no longer valid. Please sign in again.
    "這台電腦已登出。請重新登入以取得更新。",  // This computer is no longer signed in. Sign in again to get updates.
    "重新安裝",  // Reinstall
    "重新安裝需要網際網路連線。",  // Reinstalling needs the internet.
    "目前還沒有可重新安裝的發行版本。",  // No release to reinstall yet.
    "已在 {illustrator} 中重新安裝。",  // Reinstalled in {illustrator}.
    "已登出 {email}。這台電腦佔用的名額已釋出。",  // Signed out of {email}. This computer's place is freed.
    "登出未獲確認",  // Sign-out not confirmed
    "僅在這台電腦上登出",  // Sign out only on this computer
    "需關閉 {illustrator} 才能安裝 Tarnwick。請先儲存您的檔案。",  // Close {illustrator} to install Tarnwick. Save your files first.
    "需關閉 {illustrator} 才能更新 Tarnwick。請先儲存您的檔案。",  // Close {illustrator} to update Tarnwick. Save your files first.
    "需關閉 {illustrator} 才能重新安裝 Tarnwick。請先儲存您的檔案。",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "需關閉 {illustrator} 才能移除 Tarnwick。請先儲存您的檔案。",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "關閉並繼續",  // Close and continue
    "正在等待 {illustrator} 關閉。若 Illustrator 詢問未儲存的檔案，請在該處回應。",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator 仍在開啟中。請在 Illustrator 中完成操作，或按「取消」。",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} 和 {last}",  // {list} and {last}
    "已安裝：Tarnwick {version}",  // Installed: Tarnwick {version}
    "舊版 {version}",  // Older version {version}
    "已安裝至：{list}。",  // Installed now in: {list}.
    "未安裝至 {illustrator}：{reason}",  // Not installed in {illustrator}: {reason}
    "已是最新版本：{list}。",  // Already up to date: {list}.
    "您在這台電腦上的登入已過期。",  // Your sign-in on this computer expired.
    "這台電腦已在您的 Tarnwick 帳號中登出。",  // This computer was signed out in your Tarnwick account.
    "您已在 " TW_SETTING_ACCOUNT_HOST " 上切換帳號。",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "切換帳號",  // Switch account
    "已切換至 {to}。{from} 在這台電腦上佔用的名額已釋出。",  // Switched to {to}. {from}'s place on this computer is freed.
    "已切換至 {to}。",  // Switched to {to}.
    "{email} 的帳號可能仍將這台電腦計入名額，請在網站上釋出。",  // {email}'s account may still count this computer - free it on the website.
    "仍以 {email} 登入。",  // Still signed in as {email}.
    "無法儲存新的登入資訊（{code}）。",  // Could not save the new sign-in ({code}).
    "正在完成切換…",  // Finishing the switch...
    "您是從 {illustrator} 開啟 Tarnwick Manager 的。",  // You opened Tarnwick Manager from {illustrator}.
    "從這台電腦移除 Tarnwick",  // Remove Tarnwick from this computer
    "已移除：{list}。",  // Removed: {list}.
    "未移除：{list}。",  // Not removed: {list}.
    "{name}（{reason}）",  // {name} ({reason})
    "Tarnwick 設定",  // Tarnwick settings
    "已從 {list} 移除。{tail}正在移除 Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "已從 {list} 移除。正在移除 Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "您的名額已釋出。",  // Your place is freed.
    "無法移除 Tarnwick Manager：{reason}。其他項目皆已移除。",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "顯示資料夾",  // Show folder
    "已從這台電腦移除 Tarnwick。",  // Tarnwick is removed from this computer.
    "已從 {list} 移除。",  // Removed from {list}.
    "無法開啟您的郵件程式。請寫信至以下地址：",  // We could not open your mail program. Write to us at this address:
    "已複製地址。",  // Address copied.
    "無法連線至 Tarnwick 伺服器。請檢查網際網路連線。",  // No connection to the Tarnwick server. Check the internet connection.
    "請檢查網際網路連線，然後再試一次。",  // Check the internet connection and try again.
    "請過幾分鐘再試一次。",  // Try again in a few minutes.
    "請重新登入。",  // Sign in again.
    "請關閉 Illustrator，然後再試一次。",  // Close Illustrator and try again.
    "請聯絡支援團隊並提供詳細資訊。",  // Contact support and send the details.
    "錯誤代碼：{code}",  // Error code: {code}
    "複製詳細資訊",  // Copy details
    "複製給支援團隊",  // Copy for support
    "已複製詳細資訊。",  // Details copied.
    "Tarnwick Manager {version} 現已推出。",  // Tarnwick Manager {version} is available.
    "無法驗證此更新。",  // Could not verify the update.
    "您目前的版本仍可繼續使用。",  // The version you have keeps working.
    "已登出。這台電腦佔用的名額已釋出。",  // Signed out. This computer's place is freed.
    "從這台 Mac 移除 Tarnwick",  // Remove Tarnwick from this Mac
    "要從這台電腦移除 Tarnwick 嗎？",  // Remove Tarnwick from this computer?
    "{list} 中的 Tarnwick",  // Tarnwick in {list}
    "登出您的帳號，並釋出這台電腦佔用的名額",  // Sign out of your account - this computer's place is freed
    "已在 {browser} 中開啟登入頁面。請在該處完成登入。",  // Opened the sign-in page in {browser}. Finish signing in there.
    "瀏覽器未開啟。請將連結複製到任一瀏覽器，或使用代碼登入。",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "瀏覽器未開啟。請將連結複製到任一瀏覽器。",  // The browser did not open. Copy the link into any browser.
    "再次開啟",  // Open again
    "複製連結",  // Copy link
    "正在完成登入…",  // Finishing sign-in...
    "登入未完成。請再試一次。",  // Sign-in did not finish. Try again.
    "無法移至垃圾桶",  // it could not be moved to the Trash
    "完成之前，請勿啟動 Illustrator。",  // Do not start Illustrator until this finishes.
    "全部：所有 Illustrator 中的 Tarnwick、Tarnwick Manager 及其設定",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "將在 {browser} 中開啟",  // Opens in {browser}
    "若 Edge 先顯示自己的歡迎畫面，請選擇「不使用您的資料開始」，接著便會開啟 Tarnwick 頁面。",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "找不到 Illustrator。如果您剛安裝或更新了 Illustrator，請先啟動一次再關閉，然後按「重新尋找」。",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "重新尋找",  // Find again
    "選擇資料夾…",  // Choose folder…
    "{folder} 中還有另一份 Tarnwick 副本。Illustrator 會同時載入兩者。",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "在資料夾中顯示",  // Show in folder
    "若要移除，請從該資料夾刪除 {file}。Tarnwick Manager 不會更動它。",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "已移除 Tarnwick Manager 安裝的副本。{folder} 中的副本仍會保留。",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "全部安裝",  // Install in all
    "登入已被拒絕。未連結任何帳號。",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager 想要從 Illustrator 移除 Tarnwick。",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "未移除：密碼視窗已關閉。",  // Not removed: the password window was closed.
    "正在安裝 Tarnwick，請稍候。",  // Tarnwick is being installed. Please wait.
    "正在更新 Tarnwick，請稍候。",  // Tarnwick is being updated. Please wait.
    "正在移除 Tarnwick，請稍候。",  // Tarnwick is being removed. Please wait.
    "這台電腦可能仍計入您帳號的名額。",  // This computer may still count in your account.
    "詳細資訊",  // Details
    "下載的檔案已損毀",  // Download arrived damaged
    "下載已中斷",  // Download stopped
    "所有項目皆已還原。",  // Everything was put back.
    "已以 {email} 登入",  // Signed in as {email}
    "已以 {email} 登入（Apple，隱藏地址）",  // Signed in as {email} (Apple, hidden address)
    "已登入（連上網路後會顯示帳號地址）",  // Signed in (the account address appears when you are online)
    "這台電腦也會登出您的 Tarnwick 帳號。",  // This also signs this computer out of your Tarnwick account.
    "已從這台電腦移除 Tarnwick，但 Tarnwick Manager 本身除外。",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager 是以系統套件安裝的。請用套件管理員移除它：",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "無法以管理員權限移除",  // removing it with administrator rights failed
    "無法刪除",  // they could not be deleted
    "Tarnwick 已安裝到 Illustrator，但無法將 Tarnwick Manager 放到 {folder}。請按「完成」再試一次。",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "已隱藏詳細資訊。",  // Details hidden.
};
static_assert(std::size(kZhHantTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextZhHant = {
    "zh-hant",
    "繁體中文",
    {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    kManagerTextKeys,
    kZhHantTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
