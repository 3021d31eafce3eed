// 简体中文: texts in key order, one per key of ManagerTextKeys.cpp.
// The user is addressed as "你"; Latin words and placeholders stand between blanks, except next to
// full-width punctuation.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kZhHansTexts[] = {
    "登录 Tarnwick",  // Sign in to Tarnwick
    "改用代码",  // Use a code instead
    "返回",  // Back
    "继续即表示你同意{link}",  // By continuing you agree to the {link}
    "许可协议",  // License Agreement
    "重试",  // Try again
    "你的代码",  // Your code
    "取消",  // Cancel
    "正在获取代码…",  // Asking for a code...
    "请在浏览器中批准这台电脑。正在等待…",  // Approve this computer in the browser. Waiting...
    "代码已过期。请重新开始。",  // The code ran out. Start again.
    "登录已取消。",  // Sign-in was cancelled.
    "登录信息不匹配。请重新登录。",  // The sign-in did not match. Please sign in again.
    "这台电脑已在你的账户中退出登录。请重新登录。",  // This computer was signed out in your account. Sign in again.
    "重新登录",  // Sign in again
    "Illustrator 中的 Tarnwick",  // Tarnwick in Illustrator
    "未安装 Tarnwick",  // Tarnwick is not installed
    "Tarnwick 尚不支持此版本",  // Tarnwick does not support this version yet
    "此版本暂无可用的 Tarnwick",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · 可更新到 {new}",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · 已是最新",  // Tarnwick {version} · up to date
    "安装",  // Install
    "更新",  // Update
    "全部更新",  // Update all
    "打开 Tarnwick",  // Open Tarnwick
    "如果 Illustrator 未运行，会先启动它，然后打开 Tarnwick 面板。",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "正在安装…",  // Installing...
    "正在更新…",  // Updating...
    "该文件夹中没有 Illustrator。请选择类似“Adobe Illustrator 2026”的文件夹。",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "移除 Tarnwick…",  // Remove Tarnwick...
    "要从 {illustrator} 中移除 Tarnwick 吗？",  // Remove Tarnwick from {illustrator}?
    "它会被移到备份文件夹，而不是被删除。随时可以通过“安装”恢复。",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} 使用的是同一副本，因此也会一并移除。",  // {others} loads the same copy, so it goes from there too.
    "移除",  // Remove
    "在 Illustrator 中，Tarnwick 位于“窗口 › Tarnwick › Tarnwick”。",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} 已安装。打开 Tarnwick 即可开始使用。",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "已更新到 {version}。",  // Updated to {version}.
    "已移除。副本保留在备份中，可通过“安装”恢复。",  // Removed. The copy is kept in the backup; Install puts it back.
    "正在打开 Tarnwick 面板…",  // Opening the Tarnwick panel...
    "正在启动 {illustrator} 并打开 Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "无法让 Illustrator 打开 Tarnwick。请在 Illustrator 中通过“窗口 › Tarnwick”打开。",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator 未能启动。请尝试从“应用程序”文件夹中打开它。",  // Illustrator did not start. Try opening it from Applications.
    "请先退出 {illustrator}。Tarnwick 会在 Illustrator 关闭时安装。",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "此发布版本不包含适用于此 Illustrator 的 Tarnwick。",  // This release has no Tarnwick for this Illustrator.
    "下载的文件已损坏。未做任何更改。",  // Download arrived damaged. Nothing was changed.
    "无法解压下载的文件。未做任何更改。",  // Download couldn't be unpacked. Nothing was changed.
    "安全检查未通过。未做任何更改。",  // Safety check failed. Nothing was changed.
    "未做任何更改。",  // Nothing was changed.
    "无法安装。所有内容均已恢复原样。",  // Couldn't install. Everything was put back.
    "无法安装。你的旧副本位于 {folder}。",  // Couldn't install. Your old copy is in {folder}.
    "无网络连接",  // No connection
    "服务器无响应",  // Server not responding
    "无法安装",  // Couldn't install
    "登录已过期",  // Sign-in expired
    "登录未完成",  // Sign-in didn't finish
    "你的旧副本位于 {folder}。",  // Your old copy is in {folder}.
    "发布文件夹中缺少 {file}。",  // The release folder has no {file}.
    "此发布版本指定的地址不是 Tarnwick 允许的下载地址。",  // The release names an address Tarnwick does not download from.
    "下载未完成（链接可能已过期）。请重试。",  // The download did not finish (it may have expired). Try again.
    "下载未完成。请检查网络连接，然后重试。",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager 想要将 Tarnwick 安装到 Illustrator 中。",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager 想要在 {folder} 中安装或替换此电脑所有用户都会启动的共享程序 Tarnwick Manager。",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager 想要从 {folder} 中移除此电脑所有用户都会启动的共享程序 Tarnwick Manager。",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "检查更新",  // Check for updates
    "正在检查…",  // Checking...
    "更新已就绪。",  // An update is ready.
    "Tarnwick 已是最新版本。",  // Tarnwick is up to date.
    "无法校验此更新（{why}），因此不提供该更新。",  // The update could not be checked ({why}) and is not offered.
    "联系技术支持",  // Contact support
    "Manager {version}",  // Manager {version}
    "账户",  // Account
    "账户详情",  // Account details
    "管理账户",  // Manage account
    "语言",  // Language
    "与电脑相同（{language}）",  // Same as the computer ({language})
    "完成",  // Done
    "在此电脑上退出登录",  // Sign out of this computer
    "要在此 Mac 上退出登录吗？",  // Sign out of this Mac?
    "",  // (empty)
    "隐藏 {app}",  // Hide {app}
    "退出 {app}",  // Quit {app}
    "编辑",  // Edit
    "撤销",  // Undo
    "重做",  // Redo
    "剪切",  // Cut
    "复制",  // Copy
    "粘贴",  // Paste
    "全选",  // Select All
    "窗口",  // Window
    "关闭",  // Close
    "最小化",  // Minimize
    "要在此电脑上退出登录吗？",  // Sign out of this computer?
    "要退出账户 {email} 吗？",  // Sign out of {email}?
    "登录",  // Sign in
    "在 Illustrator 中打开",  // Open in Illustrator
    "使用代码",  // Use a code
    "使用代码登录",  // Sign in with a code
    "在浏览器中继续",  // Continue in your browser
    "打开",  // Open
    "{version} · 已是最新",  // {version} · Up to date
    "未安装",  // Not installed
    "电脑",  // Computers
    "设置",  // Settings
    "你已登录。现在可以关闭此页面并返回 {app}。",  // You are signed in. You can close this page and return to {app}.
    "安装 Tarnwick",  // Install Tarnwick
    "安装 Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick 已安装",  // Tarnwick is installed
    "无法连接许可证服务器。请检查网络连接，然后重试。",  // Could not reach the license server. Check the internet connection and try again.
    "尝试次数过多。请在 {minutes} 分钟后重试。",  // Too many tries. Try again in {minutes} min.
    "尝试次数过多。请几分钟后重试。",  // Too many tries. Try again in a few minutes.
    "下载链接已过期。请重试，届时将获取新的链接。",  // The download link ran out. Try again - a new link will be asked for.
    "暂时无法获取更新。请稍后重试。",  // Updates are not available right now. Try again later.
    "Tarnwick 服务器无响应。",  // The Tarnwick server is not responding.
    "关于 {app}",  // About {app}
    "{version} · 已安装",  // {version} · Installed
    "你的登录已失效。请重新登录。",  // Your sign-in is no longer valid. Please sign in again.
    "此电脑已退出登录。重新登录即可获取更新。",  // This computer is no longer signed in. Sign in again to get updates.
    "重新安装",  // Reinstall
    "重新安装需要网络连接。",  // Reinstalling needs the internet.
    "暂无可重新安装的版本。",  // No release to reinstall yet.
    "已在 {illustrator} 中重新安装。",  // Reinstalled in {illustrator}.
    "已退出账户 {email}。此电脑占用的名额已释放。",  // Signed out of {email}. This computer's place is freed.
    "未确认退出登录",  // Sign-out not confirmed
    "仅在此电脑上退出登录",  // Sign out only on this computer
    "要安装 Tarnwick，请关闭 {illustrator}。请先保存你的文件。",  // Close {illustrator} to install Tarnwick. Save your files first.
    "要更新 Tarnwick，请关闭 {illustrator}。请先保存你的文件。",  // Close {illustrator} to update Tarnwick. Save your files first.
    "要重新安装 Tarnwick，请关闭 {illustrator}。请先保存你的文件。",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "要移除 Tarnwick，请关闭 {illustrator}。请先保存你的文件。",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "关闭并继续",  // Close and continue
    "正在等待 {illustrator} 关闭。如果 Illustrator 询问如何处理未保存的文件，请在 Illustrator 中作答。",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator 仍在运行。请在 Illustrator 中完成操作，或点击“取消”。",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} 和 {last}",  // {list} and {last}
    "已安装：Tarnwick {version}",  // Installed: Tarnwick {version}
    "旧版本 {version}",  // Older version {version}
    "已安装到：{list}。",  // Installed now in: {list}.
    "未能安装到 {illustrator}：{reason}",  // Not installed in {illustrator}: {reason}
    "已是最新：{list}。",  // Already up to date: {list}.
    "你在此电脑上的登录已过期。",  // Your sign-in on this computer expired.
    "此电脑已在你的 Tarnwick 账户中退出登录。",  // This computer was signed out in your Tarnwick account.
    "你在 " TW_SETTING_ACCOUNT_HOST " 上切换了账户。",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "切换账户",  // Switch account
    "已切换到 {to}。{from} 在此电脑上占用的名额已释放。",  // Switched to {to}. {from}'s place on this computer is freed.
    "已切换到 {to}。",  // Switched to {to}.
    "账户 {email} 可能仍将此电脑计入名额，请在网站上将其释放。",  // {email}'s account may still count this computer - free it on the website.
    "仍以 {email} 的身份登录。",  // Still signed in as {email}.
    "无法保存新的登录信息（{code}）。",  // Could not save the new sign-in ({code}).
    "正在完成切换…",  // Finishing the switch...
    "你是从 {illustrator} 打开 Tarnwick Manager 的。",  // You opened Tarnwick Manager from {illustrator}.
    "从此电脑移除 Tarnwick",  // Remove Tarnwick from this computer
    "已移除：{list}。",  // Removed: {list}.
    "未移除：{list}。",  // Not removed: {list}.
    "{name}（{reason}）",  // {name} ({reason})
    "Tarnwick 设置",  // Tarnwick settings
    "已从 {list} 移除。{tail}正在移除 Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "已从 {list} 移除。正在移除 Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "你占用的名额已释放。",  // Your place is freed.
    "无法移除 Tarnwick Manager：{reason}。其他内容均已移除。",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "显示文件夹",  // Show folder
    "Tarnwick 已从此电脑移除。",  // Tarnwick is removed from this computer.
    "已从 {list} 移除。",  // Removed from {list}.
    "无法打开你的邮件程序。请发送邮件至以下地址：",  // We could not open your mail program. Write to us at this address:
    "地址已复制。",  // Address copied.
    "无法连接 Tarnwick 服务器。请检查网络连接。",  // No connection to the Tarnwick server. Check the internet connection.
    "请检查网络连接，然后重试。",  // Check the internet connection and try again.
    "请几分钟后重试。",  // Try again in a few minutes.
    "请重新登录。",  // Sign in again.
    "请关闭 Illustrator，然后重试。",  // Close Illustrator and try again.
    "请联系技术支持并发送详细信息。",  // Contact support and send the details.
    "错误代码：{code}",  // Error code: {code}
    "复制详细信息",  // Copy details
    "复制给技术支持",  // Copy for support
    "详细信息已复制。",  // Details copied.
    "Tarnwick Manager {version} 现已可用。",  // Tarnwick Manager {version} is available.
    "无法验证此更新。",  // Could not verify the update.
    "你当前的版本可继续使用。",  // The version you have keeps working.
    "已退出登录。此电脑占用的名额已释放。",  // Signed out. This computer's place is freed.
    "从此 Mac 移除 Tarnwick",  // Remove Tarnwick from this Mac
    "要从此电脑移除 Tarnwick 吗？",  // Remove Tarnwick from this computer?
    "{list} 中的 Tarnwick",  // Tarnwick in {list}
    "退出账户登录，并释放此电脑占用的名额",  // Sign out of your account - this computer's place is freed
    "已在 {browser} 中打开登录页面。请在那里完成登录。",  // Opened the sign-in page in {browser}. Finish signing in there.
    "浏览器未能打开。请将链接复制到任意浏览器中，或使用代码登录。",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "浏览器未能打开。请将链接复制到任意浏览器中。",  // The browser did not open. Copy the link into any browser.
    "再次打开",  // Open again
    "复制链接",  // Copy link
    "正在完成登录…",  // Finishing sign-in...
    "登录未完成。请重试。",  // Sign-in did not finish. Try again.
    "无法移到废纸篓",  // it could not be moved to the Trash
    "完成之前，请勿启动 Illustrator。",  // Do not start Illustrator until this finishes.
    "全部：所有 Illustrator 中的 Tarnwick、Tarnwick Manager 及其设置",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "将在 {browser} 中打开",  // Opens in {browser}
    "如果 Edge 显示它自己的欢迎屏幕，请选择“不使用你的数据开始”，随后会打开 Tarnwick 页面。",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "未找到 Illustrator。如果你刚安装或更新了它，请先启动一次再关闭，然后点击“重新查找”。",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "重新查找",  // Find again
    "选择文件夹…",  // Choose folder…
    "{folder} 中还有另一份 Tarnwick 副本。Illustrator 会同时加载这两份。",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "在文件夹中显示",  // Show in folder
    "如需移除，请从该文件夹中删除 {file}。Tarnwick Manager 不会改动它。",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Tarnwick Manager 安装的副本已移除。{folder} 中的副本仍然保留。",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "全部安装",  // Install in all
    "登录被拒绝。未关联任何账户。",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager 想要从 Illustrator 中移除 Tarnwick。",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "未移除：密码窗口已关闭。",  // Not removed: the password window was closed.
    "正在安装 Tarnwick，请稍候。",  // Tarnwick is being installed. Please wait.
    "正在更新 Tarnwick，请稍候。",  // Tarnwick is being updated. Please wait.
    "正在移除 Tarnwick，请稍候。",  // Tarnwick is being removed. Please wait.
    "你的账户可能仍将此电脑计入名额。",  // This computer may still count in your account.
    "详细信息",  // Details
    "下载的文件已损坏",  // Download arrived damaged
    "下载已中断",  // Download stopped
    "所有内容均已恢复原样。",  // Everything was put back.
    "已以 {email} 登录",  // Signed in as {email}
    "已以 {email} 登录（Apple，隐藏地址）",  // Signed in as {email} (Apple, hidden address)
    "已登录（联网后会显示账户地址）",  // Signed in (the account address appears when you are online)
    "此电脑也会退出你的 Tarnwick 账户登录。",  // This also signs this computer out of your Tarnwick account.
    "已从这台电脑移除 Tarnwick，但 Tarnwick Manager 本身除外。",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager 是作为系统软件包安装的。请用软件包管理器移除它：",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "无法以管理员权限移除",  // removing it with administrator rights failed
    "无法删除",  // they could not be deleted
    "Tarnwick 已安装到 Illustrator，但无法将 Tarnwick Manager 放到 {folder}。请点击“完成”重试。",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "已隐藏详细信息。",  // Details hidden.
};
static_assert(std::size(kZhHansTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextZhHans = {
    "zh-hans",
    "简体中文",
    {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    kManagerTextKeys,
    kZhHansTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
