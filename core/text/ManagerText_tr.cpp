// Türkçe: texts in key order, one per key of ManagerTextKeys.cpp; each line ends with its
// English key.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kTrTexts[] = {
    "Tarnwick’te oturum açın",  // Sign in to Tarnwick
    "Bunun yerine kod kullan",  // Use a code instead
    "Geri",  // Back
    "Devam ederek {link}’ni kabul edersiniz",  // By continuing you agree to the {link}
    "Lisans Sözleşmesi",  // License Agreement
    "Yeniden dene",  // Try again
    "Kodunuz",  // Your code
    "Vazgeç",  // Cancel
    "Kod isteniyor…",  // Asking for a code...
    "Bu bilgisayarı tarayıcıda onaylayın. Bekleniyor…",  // Approve this computer in the browser. Waiting...
    "Kodun süresi doldu. Baştan başlayın.",  // The code ran out. Start again.
    "Oturum açma iptal edildi.",  // Sign-in was cancelled.
    "Oturum açma isteği eşleşmedi. Lütfen yeniden oturum açın.",  // The sign-in did not match. Please sign in again.
    "Bu bilgisayarın oturumu hesabınızdan kapatıldı. Yeniden oturum açın.",  // This computer was signed out in your account. Sign in again.
    "Yeniden oturum aç",  // Sign in again
    "Illustrator’da Tarnwick",  // Tarnwick in Illustrator
    "Tarnwick yüklü değil",  // Tarnwick is not installed
    "Tarnwick bu sürümü henüz desteklemiyor",  // Tarnwick does not support this version yet
    "Tarnwick bu sürüm için henüz kullanılamıyor",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} sürümü mevcut",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · güncel",  // Tarnwick {version} · up to date
    "Yükle",  // Install
    "Güncelle",  // Update
    "Tümünü güncelle",  // Update all
    "Tarnwick’i aç",  // Open Tarnwick
    "Kapalıysa Illustrator’ı başlatır ve Tarnwick panelini açar.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Yükleniyor…",  // Installing...
    "Güncelleniyor…",  // Updating...
    "Bu klasörde Illustrator yok. Adobe Illustrator 2026 gibi bir klasör seçin.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Tarnwick’i kaldır…",  // Remove Tarnwick...
    "Tarnwick, {illustrator} uygulamasından kaldırılsın mı?",  // Remove Tarnwick from {illustrator}?
    "Yedek klasörüne taşınır, silinmez. Yükle ile istediğiniz zaman geri getirebilirsiniz.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "Aynı kopya {others} tarafından da kullanılıyor, bu yüzden oradan da kaldırılır.",  // {others} loads the same copy, so it goes from there too.
    "Kaldır",  // Remove
    "Illustrator’da Tarnwick, Pencere › Tarnwick › Tarnwick menüsündedir.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} yüklendi. Başlamak için Tarnwick’i açın.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "{version} sürümüne güncellendi.",  // Updated to {version}.
    "Kaldırıldı. Kopya yedekte saklanıyor; Yükle ile geri getirilebilir.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Tarnwick paneli açılıyor…",  // Opening the Tarnwick panel...
    "{illustrator}, Tarnwick ile başlatılıyor…",  // Starting {illustrator} with Tarnwick...
    "Illustrator’dan Tarnwick’i açması istenemedi. Illustrator’da Pencere › Tarnwick menüsünden açın.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator başlatılamadı. Uygulamalar klasöründen açmayı deneyin.",  // Illustrator did not start. Try opening it from Applications.
    "Önce {illustrator} uygulamasından çıkın – Tarnwick, Illustrator kapalıyken yüklenir.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Bu sürümde bu Illustrator’a uygun Tarnwick yok.",  // This release has no Tarnwick for this Illustrator.
    "İndirilen dosya hasarlı. Hiçbir şey değiştirilmedi.",  // Download arrived damaged. Nothing was changed.
    "İndirilen dosya açılamadı. Hiçbir şey değiştirilmedi.",  // Download couldn't be unpacked. Nothing was changed.
    "Güvenlik denetimi başarısız oldu. Hiçbir şey değiştirilmedi.",  // Safety check failed. Nothing was changed.
    "Hiçbir şey değiştirilmedi.",  // Nothing was changed.
    "Yüklenemedi. Her şey eski haline getirildi.",  // Couldn't install. Everything was put back.
    "Yüklenemedi. Eski kopyanız şurada: {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Bağlantı yok",  // No connection
    "Sunucu yanıt vermiyor",  // Server not responding
    "Yüklenemedi",  // Couldn't install
    "Oturumun süresi doldu",  // Sign-in expired
    "Oturum açma tamamlanmadı",  // Sign-in didn't finish
    "Eski kopyanız şurada: {folder}.",  // Your old copy is in {folder}.
    "Sürüm klasöründe {file} dosyası yok.",  // The release folder has no {file}.
    "Sürüm, Tarnwick’in indirme yapmadığı bir adresi gösteriyor.",  // The release names an address Tarnwick does not download from.
    "İndirme tamamlanmadı (bağlantının süresi dolmuş olabilir). Yeniden deneyin.",  // The download did not finish (it may have expired). Try again.
    "İndirme tamamlanmadı. İnternet bağlantısını denetleyip yeniden deneyin.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager, Tarnwick’i Illustrator’a eklemek istiyor.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager, bu bilgisayarın her kullanıcısının başlattığı ortak Tarnwick Manager programını {folder} içinde kurmak veya değiştirmek istiyor.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager, bu bilgisayarın her kullanıcısının başlattığı ortak Tarnwick Manager programını {folder} içinden kaldırmak istiyor.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Güncellemeleri denetle",  // Check for updates
    "Denetleniyor…",  // Checking...
    "Bir güncelleme hazır.",  // An update is ready.
    "Tarnwick güncel.",  // Tarnwick is up to date.
    "Güncelleme denetlenemedi ({why}) ve sunulmuyor.",  // The update could not be checked ({why}) and is not offered.
    "Destekle iletişime geç",  // Contact support
    "Tarnwick Manager {version}",  // Manager {version}
    "Hesap",  // Account
    "Hesap ayrıntıları",  // Account details
    "Hesabı yönet",  // Manage account
    "Dil",  // Language
    "Bilgisayarla aynı ({language})",  // Same as the computer ({language})
    "Bitti",  // Done
    "Bu bilgisayarda oturumu kapat",  // Sign out of this computer
    "Bu Mac’te oturum kapatılsın mı?",  // Sign out of this Mac?
    "",  // (empty key)
    "{app} Uygulamasını Gizle",  // Hide {app}
    "{app} Uygulamasından Çık",  // Quit {app}
    "Düzen",  // Edit
    "Geri Al",  // Undo
    "Yinele",  // Redo
    "Kes",  // Cut
    "Kopyala",  // Copy
    "Yapıştır",  // Paste
    "Tümünü Seç",  // Select All
    "Pencere",  // Window
    "Kapat",  // Close
    "Küçült",  // Minimize
    "Bu bilgisayarda oturum kapatılsın mı?",  // Sign out of this computer?
    "{email} hesabında oturum kapatılsın mı?",  // Sign out of {email}?
    "Oturum aç",  // Sign in
    "Illustrator’da aç",  // Open in Illustrator
    "Kod kullan",  // Use a code
    "Kodla oturum açın",  // Sign in with a code
    "Tarayıcınızda devam edin",  // Continue in your browser
    "Aç",  // Open
    "{version} · Güncel",  // {version} · Up to date
    "Yüklü değil",  // Not installed
    "Bilgisayarlar",  // Computers
    "Ayarlar",  // Settings
    "Oturum açtınız. Bu sayfayı kapatıp {app} uygulamasına dönebilirsiniz.",  // You are signed in. You can close this page and return to {app}.
    "Tarnwick’i yükle",  // Install Tarnwick
    "Tarnwick {version} sürümünü yükle",  // Install Tarnwick {version}
    "Tarnwick yüklendi",  // Tarnwick is installed
    "Lisans sunucusuna ulaşılamadı. İnternet bağlantısını denetleyip yeniden deneyin.",  // Could not reach the license server. Check the internet connection and try again.
    "Çok fazla deneme yapıldı. {minutes} dk sonra yeniden deneyin.",  // Too many tries. Try again in {minutes} min.
    "Çok fazla deneme yapıldı. Birkaç dakika sonra yeniden deneyin.",  // Too many tries. Try again in a few minutes.
    "İndirme bağlantısının süresi doldu. Yeniden deneyin – yeni bir bağlantı istenecek.",  // The download link ran out. Try again - a new link will be asked for.
    "Güncellemeler şu anda kullanılamıyor. Daha sonra yeniden deneyin.",  // Updates are not available right now. Try again later.
    "Tarnwick sunucusu yanıt vermiyor.",  // The Tarnwick server is not responding.
    "{app} Hakkında",  // About {app}
    "{version} · Yüklü",  // {version} · Installed
    "Oturumunuz artık geçerli değil. Lütfen yeniden oturum açın.",  // Your sign-in is no longer valid. Please sign in again.
    "Bu bilgisayarda artık oturum açık değil. Güncellemeleri almak için yeniden oturum açın.",  // This computer is no longer signed in. Sign in again to get updates.
    "Yeniden yükle",  // Reinstall
    "Yeniden yüklemek için internet bağlantısı gerekir.",  // Reinstalling needs the internet.
    "Henüz yeniden yüklenecek bir sürüm yok.",  // No release to reinstall yet.
    "{illustrator} uygulamasına yeniden yüklendi.",  // Reinstalled in {illustrator}.
    "{email} hesabında oturum kapatıldı. Bu bilgisayarın yeri serbest bırakıldı.",  // Signed out of {email}. This computer's place is freed.
    "Oturum kapatma onaylanmadı",  // Sign-out not confirmed
    "Yalnızca bu bilgisayarda oturumu kapat",  // Sign out only on this computer
    "Tarnwick’i yüklemek için {illustrator} kapatılmalı. Önce dosyalarınızı kaydedin.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Tarnwick’i güncellemek için {illustrator} kapatılmalı. Önce dosyalarınızı kaydedin.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Tarnwick’i yeniden yüklemek için {illustrator} kapatılmalı. Önce dosyalarınızı kaydedin.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Tarnwick’i kaldırmak için {illustrator} kapatılmalı. Önce dosyalarınızı kaydedin.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Kapat ve devam et",  // Close and continue
    "Kapanması bekleniyor: {illustrator}. Illustrator kaydedilmemiş dosyaları sorarsa orada yanıtlayın.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator hâlâ açık – işlemi Illustrator’da tamamlayın ya da Vazgeç düğmesine basın.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} ve {last}",  // {list} and {last}
    "Yüklü: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Eski sürüm {version}",  // Older version {version}
    "Şuralara yüklendi: {list}.",  // Installed now in: {list}.
    "{illustrator} uygulamasına yüklenemedi: {reason}",  // Not installed in {illustrator}: {reason}
    "Zaten güncel: {list}.",  // Already up to date: {list}.
    "Bu bilgisayardaki oturumunuzun süresi doldu.",  // Your sign-in on this computer expired.
    "Bu bilgisayarın oturumu Tarnwick hesabınızdan kapatıldı.",  // This computer was signed out in your Tarnwick account.
    "Hesabınızı şu sitede değiştirdiniz: " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on <account host>.
    "Hesap değiştir",  // Switch account
    "{to} hesabına geçildi. Bu bilgisayarın {from} hesabındaki yeri serbest bırakıldı.",  // Switched to {to}. {from}'s place on this computer is freed.
    "{to} hesabına geçildi.",  // Switched to {to}.
    "{email} hesabı bu bilgisayarı hâlâ sayıyor olabilir – yerini web sitesinde serbest bırakın.",  // {email}'s account may still count this computer - free it on the website.
    "Oturum hâlâ {email} hesabıyla açık.",  // Still signed in as {email}.
    "Yeni oturum bilgileri kaydedilemedi ({code}).",  // Could not save the new sign-in ({code}).
    "Hesap değişikliği tamamlanıyor…",  // Finishing the switch...
    "Tarnwick Manager’ı {illustrator} uygulamasından açtınız.",  // You opened Tarnwick Manager from {illustrator}.
    "Tarnwick’i bu bilgisayardan kaldır",  // Remove Tarnwick from this computer
    "Kaldırıldı: {list}.",  // Removed: {list}.
    "Kaldırılmadı: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Tarnwick ayarları",  // Tarnwick settings
    "Şuralardan kaldırıldı: {list}. {tail} Tarnwick Manager kaldırılıyor…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Şuralardan kaldırıldı: {list}. Tarnwick Manager kaldırılıyor…",  // Removed from {list}. Removing Tarnwick Manager...
    "Yeriniz serbest bırakıldı.",  // Your place is freed.
    "Tarnwick Manager kaldırılamadı: {reason}. Diğer her şey kaldırıldı.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Klasörü göster",  // Show folder
    "Tarnwick bu bilgisayardan kaldırıldı.",  // Tarnwick is removed from this computer.
    "Şuralardan kaldırıldı: {list}.",  // Removed from {list}.
    "E-posta uygulamanız açılamadı. Bize şu adrese yazın:",  // We could not open your mail program. Write to us at this address:
    "Adres kopyalandı.",  // Address copied.
    "Tarnwick sunucusuna bağlanılamıyor. İnternet bağlantısını denetleyin.",  // No connection to the Tarnwick server. Check the internet connection.
    "İnternet bağlantısını denetleyip yeniden deneyin.",  // Check the internet connection and try again.
    "Birkaç dakika sonra yeniden deneyin.",  // Try again in a few minutes.
    "Yeniden oturum açın.",  // Sign in again.
    "Illustrator’ı kapatıp yeniden deneyin.",  // Close Illustrator and try again.
    "Destekle iletişime geçip ayrıntıları gönderin.",  // Contact support and send the details.
    "Hata kodu: {code}",  // Error code: {code}
    "Ayrıntıları kopyala",  // Copy details
    "Destek için kopyala",  // Copy for support
    "Ayrıntılar kopyalandı.",  // Details copied.
    "Tarnwick Manager {version} sürümü kullanılabilir.",  // Tarnwick Manager {version} is available.
    "Güncelleme doğrulanamadı.",  // Could not verify the update.
    "Mevcut sürümünüz çalışmaya devam eder.",  // The version you have keeps working.
    "Oturum kapatıldı. Bu bilgisayarın yeri serbest bırakıldı.",  // Signed out. This computer's place is freed.
    "Tarnwick’i bu Mac’ten kaldır",  // Remove Tarnwick from this Mac
    "Tarnwick bu bilgisayardan kaldırılsın mı?",  // Remove Tarnwick from this computer?
    "{list} içindeki Tarnwick",  // Tarnwick in {list}
    "Hesabınızdaki oturum kapatılır – bu bilgisayarın yeri serbest bırakılır",  // Sign out of your account - this computer's place is freed
    "Oturum açma sayfası {browser} tarayıcısında açıldı. Oturum açma işlemini orada tamamlayın.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Tarayıcı açılmadı. Bağlantıyı herhangi bir tarayıcıya kopyalayın veya kodla oturum açın.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Tarayıcı açılmadı. Bağlantıyı herhangi bir tarayıcıya kopyalayın.",  // The browser did not open. Copy the link into any browser.
    "Yeniden aç",  // Open again
    "Bağlantıyı kopyala",  // Copy link
    "Oturum açma tamamlanıyor…",  // Finishing sign-in...
    "Oturum açma tamamlanmadı. Yeniden deneyin.",  // Sign-in did not finish. Try again.
    "Çöp Sepeti’ne taşınamadı",  // it could not be moved to the Trash
    "Bu işlem bitene kadar Illustrator’ı başlatmayın.",  // Do not start Illustrator until this finishes.
    "Her şey: Tüm Illustrator sürümlerindeki Tarnwick, Tarnwick Manager ve ayarları",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "{browser} tarayıcısında açılır",  // Opens in {browser}
    "Edge kendi karşılama ekranını gösterirse “Verileriniz olmadan başlayın” seçeneğini belirleyin – ardından Tarnwick sayfası açılır.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator bulunamadı. Yeni yüklediyseniz veya güncellediyseniz bir kez başlatıp kapatın, sonra Yeniden bul düğmesine basın.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Yeniden bul",  // Find again
    "Klasör seç…",  // Choose folder…
    "Tarnwick’in başka bir kopyası şurada: {folder}. Illustrator ikisini birden yükler.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Klasörde göster",  // Show in folder
    "Kaldırmak için {file} dosyasını o klasörden silin. Tarnwick Manager bu kopyaya dokunmaz.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Tarnwick Manager’ın yüklediği kopya kaldırıldı. {folder} içindeki kopya yerinde duruyor.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Tümüne yükle",  // Install in all
    "Oturum açma reddedildi. Hiçbir şey bağlanmadı.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager, Tarnwick’i Illustrator’dan kaldırmak istiyor.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Kaldırılmadı: parola penceresi kapatıldı.",  // Not removed: the password window was closed.
    "Tarnwick yükleniyor. Lütfen bekleyin.",  // Tarnwick is being installed. Please wait.
    "Tarnwick güncelleniyor. Lütfen bekleyin.",  // Tarnwick is being updated. Please wait.
    "Tarnwick kaldırılıyor. Lütfen bekleyin.",  // Tarnwick is being removed. Please wait.
    "Bu bilgisayar hesabınızda hâlâ sayılıyor olabilir.",  // This computer may still count in your account.
    "Ayrıntılar",  // Details
    "İndirilen dosya hasarlı",  // Download arrived damaged
    "İndirme durdu",  // Download stopped
    "Her şey eski haline getirildi.",  // Everything was put back.
    "{email} olarak oturum açıldı",  // Signed in as {email}
    "{email} olarak oturum açıldı (Apple, gizli adres)",  // Signed in as {email} (Apple, hidden address)
    "Oturum açıldı (hesap adresi çevrimiçi olduğunuzda görünür)",  // Signed in (the account address appears when you are online)
    "Bu bilgisayarın Tarnwick hesabınızdaki oturumu da kapatılır.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick bu bilgisayardan kaldırıldı; yalnızca Tarnwick Manager’ın kendisi kaldı.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager bir sistem paketi olarak kuruldu. Paket yöneticisiyle kaldırın:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "yönetici izinleriyle kaldırılamadı",  // removing it with administrator rights failed
    "silinemedi",  // they could not be deleted
    "Tarnwick, Illustrator’a yüklendi ancak Tarnwick Manager şuraya taşınamadı: {folder}. Yeniden denemek için Bitti’ye tıklayın.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Ayrıntılar gizlendi.",  // Details hidden.
};
static_assert(std::size(kTrTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextTr = {
    "tr",
    "Türkçe",
    {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"},
    kManagerTextKeys,
    kTrTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
