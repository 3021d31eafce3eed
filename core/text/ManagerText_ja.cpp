// 日本語: texts in key order, one per key of ManagerTextKeys.cpp.
// Polite sentences (です・ます) and plain labels; a blank separates Latin words, and placeholders that
// hold Latin text, from the Japanese around them ("Tarnwick を削除"); punctuation is full width (。、：？（）「」).
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kJaTexts[] = {
    "Tarnwick にサインイン",  // Sign in to Tarnwick
    "代わりにコードを使用",  // Use a code instead
    "戻る",  // Back
    "続行すると、{link}に同意したことになります",  // By continuing you agree to the {link}
    "使用許諾契約",  // License Agreement
    "再試行",  // Try again
    "コード",  // Your code
    "キャンセル",  // Cancel
    "コードを取得中…",  // Asking for a code...
    "ブラウザでこのコンピュータを承認してください。待機中…",  // Approve this computer in the browser. Waiting...
    "コードの有効期限が切れました。最初からやり直してください。",  // The code ran out. Start again.
    "サインインはキャンセルされました。",  // Sign-in was cancelled.
    "サインイン情報が一致しませんでした。もう一度サインインしてください。",  // The sign-in did not match. Please sign in again.
    "このコンピュータはアカウントからサインアウトされました。もう一度サインインしてください。",  // This computer was signed out in your account. Sign in again.
    "もう一度サインイン",  // Sign in again
    "Illustrator の Tarnwick",  // Tarnwick in Illustrator
    "Tarnwick はインストールされていません",  // Tarnwick is not installed
    "Tarnwick はこのバージョンにまだ対応していません",  // Tarnwick does not support this version yet
    "このバージョン用の Tarnwick はまだありません",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} が利用可能",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · 最新",  // Tarnwick {version} · up to date
    "インストール",  // Install
    "アップデート",  // Update
    "すべてアップデート",  // Update all
    "Tarnwick を開く",  // Open Tarnwick
    "Illustrator が起動していなければ起動して、Tarnwick パネルを開きます。",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "インストール中…",  // Installing...
    "アップデート中…",  // Updating...
    "そのフォルダに Illustrator はありません。「Adobe Illustrator 2026」のようなフォルダを選択してください。",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Tarnwick を削除…",  // Remove Tarnwick...
    "{illustrator} から Tarnwick を削除しますか？",  // Remove Tarnwick from {illustrator}?
    "完全に消去されるのではなく、バックアップフォルダに移動されます。「インストール」でいつでも元に戻せます。",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} も同じコピーを読み込んでいるため、そちらからも削除されます。",  // {others} loads the same copy, so it goes from there too.
    "削除",  // Remove
    "Illustrator では、Tarnwick は「ウィンドウ › Tarnwick › Tarnwick」にあります。",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} をインストールしました。Tarnwick を開いて使い始めてください。",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "{version} にアップデートしました。",  // Updated to {version}.
    "削除しました。コピーはバックアップに保管されています。「インストール」で元に戻せます。",  // Removed. The copy is kept in the backup; Install puts it back.
    "Tarnwick パネルを開いています…",  // Opening the Tarnwick panel...
    "{illustrator} を起動して Tarnwick を開いています…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick を開くよう Illustrator に要求できませんでした。Illustrator の「ウィンドウ › Tarnwick」から開いてください。",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator が起動しませんでした。「アプリケーション」フォルダから開いてみてください。",  // Illustrator did not start. Try opening it from Applications.
    "先に {illustrator} を終了してください。Tarnwick は Illustrator を終了した状態でインストールされます。",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "このリリースには、この Illustrator 用の Tarnwick が含まれていません。",  // This release has no Tarnwick for this Illustrator.
    "ダウンロードしたファイルが破損していました。何も変更されていません。",  // Download arrived damaged. Nothing was changed.
    "ダウンロードしたファイルを展開できませんでした。何も変更されていません。",  // Download couldn't be unpacked. Nothing was changed.
    "安全性の確認に失敗しました。何も変更されていません。",  // Safety check failed. Nothing was changed.
    "何も変更されていません。",  // Nothing was changed.
    "インストールできませんでした。すべて元に戻しました。",  // Couldn't install. Everything was put back.
    "インストールできませんでした。以前のコピーは {folder} にあります。",  // Couldn't install. Your old copy is in {folder}.
    "接続できません",  // No connection
    "サーバが応答しません",  // Server not responding
    "インストールできませんでした",  // Couldn't install
    "サインインの有効期限切れ",  // Sign-in expired
    "サインインが完了しませんでした",  // Sign-in didn't finish
    "以前のコピーは {folder} にあります。",  // Your old copy is in {folder}.
    "リリースフォルダに {file} がありません。",  // The release folder has no {file}.
    "リリースに、Tarnwick のダウンロード元ではないアドレスが指定されています。",  // The release names an address Tarnwick does not download from.
    "ダウンロードが完了しませんでした（有効期限が切れた可能性があります）。もう一度お試しください。",  // The download did not finish (it may have expired). Try again.
    "ダウンロードが完了しませんでした。インターネット接続を確認して、もう一度お試しください。",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager が Illustrator に Tarnwick をインストールしようとしています。",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager が、このコンピュータのすべてのユーザーが起動する共有プログラム Tarnwick Manager を {folder} にインストールまたは置き換えようとしています。",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager が、このコンピュータのすべてのユーザーが起動する共有プログラム Tarnwick Manager を {folder} から削除しようとしています。",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "アップデートを確認",  // Check for updates
    "確認中…",  // Checking...
    "アップデートの準備ができました。",  // An update is ready.
    "Tarnwick は最新です。",  // Tarnwick is up to date.
    "アップデートを検証できなかったため（{why}）、提供されません。",  // The update could not be checked ({why}) and is not offered.
    "サポートに問い合わせる",  // Contact support
    "Manager {version}",  // Manager {version}
    "アカウント",  // Account
    "アカウントの詳細",  // Account details
    "アカウントを管理",  // Manage account
    "言語",  // Language
    "コンピュータと同じ（{language}）",  // Same as the computer ({language})
    "完了",  // Done
    "このコンピュータからサインアウト",  // Sign out of this computer
    "この Mac からサインアウトしますか？",  // Sign out of this Mac?
    "",  // (empty)
    "{app} を非表示",  // Hide {app}
    "{app} を終了",  // Quit {app}
    "編集",  // Edit
    "取り消す",  // Undo
    "やり直す",  // Redo
    "カット",  // Cut
    "コピー",  // Copy
    "ペースト",  // Paste
    "すべてを選択",  // Select All
    "ウィンドウ",  // Window
    "閉じる",  // Close
    "最小化",  // Minimize
    "このコンピュータからサインアウトしますか？",  // Sign out of this computer?
    "{email} からサインアウトしますか？",  // Sign out of {email}?
    "サインイン",  // Sign in
    "Illustrator で開く",  // Open in Illustrator
    "コードを使用",  // Use a code
    "コードでサインイン",  // Sign in with a code
    "ブラウザで続行",  // Continue in your browser
    "開く",  // Open
    "{version} · 最新",  // {version} · Up to date
    "未インストール",  // Not installed
    "コンピュータ",  // Computers
    "設定",  // Settings
    "サインインしました。このページを閉じて {app} に戻れます。",  // You are signed in. You can close this page and return to {app}.
    "Tarnwick をインストール",  // Install Tarnwick
    "Tarnwick {version} をインストール",  // Install Tarnwick {version}
    "Tarnwick をインストールしました",  // Tarnwick is installed
    "ライセンスサーバに接続できませんでした。インターネット接続を確認して、もう一度お試しください。",  // Could not reach the license server. Check the internet connection and try again.
    "試行回数が多すぎます。{minutes} 分後にもう一度お試しください。",  // Too many tries. Try again in {minutes} min.
    "試行回数が多すぎます。数分後にもう一度お試しください。",  // Too many tries. Try again in a few minutes.
    "ダウンロードリンクの有効期限が切れました。もう一度お試しください。新しいリンクが発行されます。",  // The download link ran out. Try again - a new link will be asked for.
    "現在アップデートを利用できません。後でもう一度お試しください。",  // Updates are not available right now. Try again later.
    "Tarnwick サーバが応答しません。",  // The Tarnwick server is not responding.
    "{app} について",  // About {app}
    "{version} · インストール済み",  // {version} · Installed
    "サインインが無効になりました。もう一度サインインしてください。",  // Your sign-in is no longer valid. Please sign in again.
    "このコンピュータはサインアウトされています。アップデートを受け取るには、もう一度サインインしてください。",  // This computer is no longer signed in. Sign in again to get updates.
    "再インストール",  // Reinstall
    "再インストールにはインターネット接続が必要です。",  // Reinstalling needs the internet.
    "再インストールできるリリースはまだありません。",  // No release to reinstall yet.
    "{illustrator} に再インストールしました。",  // Reinstalled in {illustrator}.
    "{email} からサインアウトしました。このコンピュータの枠が解放されました。",  // Signed out of {email}. This computer's place is freed.
    "サインアウトを確認できませんでした",  // Sign-out not confirmed
    "このコンピュータでのみサインアウト",  // Sign out only on this computer
    "Tarnwick をインストールするには、{illustrator} を終了する必要があります。先にファイルを保存してください。",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Tarnwick をアップデートするには、{illustrator} を終了する必要があります。先にファイルを保存してください。",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Tarnwick を再インストールするには、{illustrator} を終了する必要があります。先にファイルを保存してください。",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Tarnwick を削除するには、{illustrator} を終了する必要があります。先にファイルを保存してください。",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "終了して続行",  // Close and continue
    "{illustrator} の終了を待っています。未保存のファイルについて Illustrator から確認があった場合は、そちらで応答してください。",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator はまだ開いています。Illustrator で操作を完了するか、「キャンセル」をクリックしてください。",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list}と{last}",  // {list} and {last}
    "インストール済み：Tarnwick {version}",  // Installed: Tarnwick {version}
    "旧バージョン {version}",  // Older version {version}
    "インストールしました：{list}。",  // Installed now in: {list}.
    "{illustrator} にインストールできませんでした：{reason}",  // Not installed in {illustrator}: {reason}
    "すでに最新：{list}。",  // Already up to date: {list}.
    "このコンピュータでのサインインの有効期限が切れました。",  // Your sign-in on this computer expired.
    "このコンピュータは Tarnwick アカウントからサインアウトされました。",  // This computer was signed out in your Tarnwick account.
    TW_SETTING_ACCOUNT_HOST " でアカウントを切り替えました。",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "アカウントを切り替え",  // Switch account
    "{to} に切り替えました。このコンピュータでの {from} の枠は解放されました。",  // Switched to {to}. {from}'s place on this computer is freed.
    "{to} に切り替えました。",  // Switched to {to}.
    "{email} のアカウントでは、このコンピュータがまだ枠を使用している可能性があります。Web サイトで解放してください。",  // {email}'s account may still count this computer - free it on the website.
    "引き続き {email} でサインインしています。",  // Still signed in as {email}.
    "新しいサインイン情報を保存できませんでした（{code}）。",  // Could not save the new sign-in ({code}).
    "切り替えを完了しています…",  // Finishing the switch...
    "{illustrator} から Tarnwick Manager を開きました。",  // You opened Tarnwick Manager from {illustrator}.
    "このコンピュータから Tarnwick を削除",  // Remove Tarnwick from this computer
    "削除しました：{list}。",  // Removed: {list}.
    "削除できませんでした：{list}。",  // Not removed: {list}.
    "{name}（{reason}）",  // {name} ({reason})
    "Tarnwick の設定",  // Tarnwick settings
    "{list} から削除しました。{tail}Tarnwick Manager を削除しています…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "{list} から削除しました。Tarnwick Manager を削除しています…",  // Removed from {list}. Removing Tarnwick Manager...
    "枠が解放されました。",  // Your place is freed.
    "Tarnwick Manager を削除できませんでした（{reason}）。その他はすべて削除しました。",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "フォルダを表示",  // Show folder
    "このコンピュータから Tarnwick を削除しました。",  // Tarnwick is removed from this computer.
    "{list} から削除しました。",  // Removed from {list}.
    "メールアプリを開けませんでした。次のアドレスまでご連絡ください：",  // We could not open your mail program. Write to us at this address:
    "アドレスをコピーしました。",  // Address copied.
    "Tarnwick サーバに接続できません。インターネット接続を確認してください。",  // No connection to the Tarnwick server. Check the internet connection.
    "インターネット接続を確認して、もう一度お試しください。",  // Check the internet connection and try again.
    "数分後にもう一度お試しください。",  // Try again in a few minutes.
    "もう一度サインインしてください。",  // Sign in again.
    "Illustrator を終了して、もう一度お試しください。",  // Close Illustrator and try again.
    "サポートに問い合わせて、詳細情報を送信してください。",  // Contact support and send the details.
    "エラーコード：{code}",  // Error code: {code}
    "詳細をコピー",  // Copy details
    "サポート用にコピー",  // Copy for support
    "詳細をコピーしました。",  // Details copied.
    "Tarnwick Manager {version} が利用可能です。",  // Tarnwick Manager {version} is available.
    "アップデートを検証できませんでした。",  // Could not verify the update.
    "現在のバージョンは引き続き使用できます。",  // The version you have keeps working.
    "サインアウトしました。このコンピュータの枠が解放されました。",  // Signed out. This computer's place is freed.
    "この Mac から Tarnwick を削除",  // Remove Tarnwick from this Mac
    "このコンピュータから Tarnwick を削除しますか？",  // Remove Tarnwick from this computer?
    "{list} の Tarnwick",  // Tarnwick in {list}
    "アカウントからサインアウト（このコンピュータの枠が解放されます）",  // Sign out of your account - this computer's place is freed
    "{browser} でサインインページを開きました。そちらでサインインを完了してください。",  // Opened the sign-in page in {browser}. Finish signing in there.
    "ブラウザが開きませんでした。リンクをコピーして任意のブラウザに貼り付けるか、コードでサインインしてください。",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "ブラウザが開きませんでした。リンクをコピーして任意のブラウザに貼り付けてください。",  // The browser did not open. Copy the link into any browser.
    "もう一度開く",  // Open again
    "リンクをコピー",  // Copy link
    "サインインを完了しています…",  // Finishing sign-in...
    "サインインが完了しませんでした。もう一度お試しください。",  // Sign-in did not finish. Try again.
    "ゴミ箱に移動できませんでした",  // it could not be moved to the Trash
    "完了するまで Illustrator を起動しないでください。",  // Do not start Illustrator until this finishes.
    "すべて：すべての Illustrator の Tarnwick、Tarnwick Manager とその設定",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "{browser} で開きます",  // Opens in {browser}
    "Edge に独自のようこそ画面が表示された場合は、「データなしで開始」を選択してください。その後 Tarnwick のページが開きます。",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator が見つかりませんでした。インストールまたはアップデートした直後の場合は、一度起動して終了してから「再検索」をクリックしてください。",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "再検索",  // Find again
    "フォルダを選択…",  // Choose folder…
    "{folder} に別の Tarnwick のコピーがあります。このままでは Illustrator が両方を読み込みます。",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "フォルダで表示",  // Show in folder
    "取り除くには、そのフォルダから {file} を削除してください。Tarnwick Manager はこのコピーには手を加えません。",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Tarnwick Manager のコピーは削除しました。{folder} のコピーは残っています。",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "すべてにインストール",  // Install in all
    "サインインが拒否されました。何も接続されていません。",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager が Illustrator から Tarnwick を削除しようとしています。",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "削除されませんでした：パスワードのウィンドウが閉じられました。",  // Not removed: the password window was closed.
    "Tarnwick をインストールしています。しばらくお待ちください。",  // Tarnwick is being installed. Please wait.
    "Tarnwick をアップデートしています。しばらくお待ちください。",  // Tarnwick is being updated. Please wait.
    "Tarnwick を削除しています。しばらくお待ちください。",  // Tarnwick is being removed. Please wait.
    "このコンピュータが、まだアカウントの枠を使用している可能性があります。",  // This computer may still count in your account.
    "詳細",  // Details
    "ダウンロードしたファイルが破損していました",  // Download arrived damaged
    "ダウンロードが中断されました",  // Download stopped
    "すべて元に戻しました。",  // Everything was put back.
    "{email} でサインイン中",  // Signed in as {email}
    "{email} でサインイン中（Apple、非公開アドレス）",  // Signed in as {email} (Apple, hidden address)
    "サインイン中（オンラインになるとアカウントのアドレスが表示されます）",  // Signed in (the account address appears when you are online)
    "このコンピュータも Tarnwick アカウントからサインアウトされます。",  // This also signs this computer out of your Tarnwick account.
    "このコンピュータから Tarnwick を削除しました。ただし Tarnwick Manager 本体は残っています。",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager はシステムのパッケージとしてインストールされています。パッケージマネージャで削除してください：",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "管理者権限で削除できませんでした",  // removing it with administrator rights failed
    "削除できませんでした",  // they could not be deleted
    "Tarnwick は Illustrator にインストールされましたが、Tarnwick Manager を {folder} に配置できませんでした。「完了」をクリックしてもう一度お試しください。",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "詳細を閉じました。",  // Details hidden.
};
static_assert(std::size(kJaTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextJa = {
    "ja",
    "日本語",
    {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    kManagerTextKeys,
    kJaTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
