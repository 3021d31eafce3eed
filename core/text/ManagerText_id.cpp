// Bahasa Indonesia: texts in key order, one per key of ManagerTextKeys.cpp.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kIdTexts[] = {
    "Masuk ke Tarnwick",  // Sign in to Tarnwick
    "Gunakan kode saja",  // Use a code instead
    "Kembali",  // Back
    "Dengan melanjutkan, Anda menyetujui {link}",  // By continuing you agree to the {link}
    "Perjanjian Lisensi",  // License Agreement
    "Coba lagi",  // Try again
    "Kode Anda",  // Your code
    "Batal",  // Cancel
    "Meminta kode…",  // Asking for a code...
    "Setujui komputer ini di browser. Menunggu…",  // Approve this computer in the browser. Waiting...
    "Kode sudah kedaluwarsa. Mulai lagi.",  // The code ran out. Start again.
    "Proses masuk dibatalkan.",  // Sign-in was cancelled.
    "Data masuk tidak cocok. Silakan masuk lagi.",  // The sign-in did not match. Please sign in again.
    "Komputer ini telah dikeluarkan dari akun Anda. Masuk lagi.",  // This computer was signed out in your account. Sign in again.
    "Masuk lagi",  // Sign in again
    "Tarnwick di Illustrator",  // Tarnwick in Illustrator
    "Tarnwick belum terinstal",  // Tarnwick is not installed
    "Tarnwick belum mendukung versi ini",  // Tarnwick does not support this version yet
    "Tarnwick belum tersedia untuk versi ini",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} tersedia",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · terbaru",  // Tarnwick {version} · up to date
    "Instal",  // Install
    "Perbarui",  // Update
    "Perbarui semua",  // Update all
    "Buka Tarnwick",  // Open Tarnwick
    "Menjalankan Illustrator jika belum terbuka, lalu membuka panel Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Menginstal…",  // Installing...
    "Memperbarui…",  // Updating...
    "Tidak ada Illustrator di folder itu. Pilih yang seperti Adobe Illustrator 2026.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Hapus Tarnwick…",  // Remove Tarnwick...
    "Hapus Tarnwick dari {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick dipindahkan ke folder cadangan, bukan dihapus permanen. Klik Instal untuk mengembalikannya kapan saja.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} memuat salinan yang sama, jadi salinan itu juga hilang dari sana.",  // {others} loads the same copy, so it goes from there too.
    "Hapus",  // Remove
    "Di Illustrator, Tarnwick ada di Window › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} sudah terinstal. Buka Tarnwick untuk memulai.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Diperbarui ke {version}.",  // Updated to {version}.
    "Dihapus. Salinannya disimpan di cadangan; klik Instal untuk mengembalikannya.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Membuka panel Tarnwick…",  // Opening the Tarnwick panel...
    "Menjalankan {illustrator} dengan Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick tidak dapat meminta Illustrator untuk membukanya. Buka melalui Window › Tarnwick di Illustrator.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator gagal dijalankan. Coba buka dari folder Aplikasi.",  // Illustrator did not start. Try opening it from Applications.
    "Tutup {illustrator} dulu – Tarnwick diinstal saat Illustrator tidak berjalan.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Rilis ini tidak menyertakan Tarnwick untuk Illustrator ini.",  // This release has no Tarnwick for this Illustrator.
    "Unduhan rusak. Tidak ada yang diubah.",  // Download arrived damaged. Nothing was changed.
    "Unduhan tidak dapat diekstrak. Tidak ada yang diubah.",  // Download couldn't be unpacked. Nothing was changed.
    "Pemeriksaan keamanan gagal. Tidak ada yang diubah.",  // Safety check failed. Nothing was changed.
    "Tidak ada yang diubah.",  // Nothing was changed.
    "Tidak dapat menginstal. Semuanya sudah dikembalikan.",  // Couldn't install. Everything was put back.
    "Tidak dapat menginstal. Salinan lama Anda ada di {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Tidak ada koneksi",  // No connection
    "Server tidak merespons",  // Server not responding
    "Tidak dapat menginstal",  // Couldn't install
    "Sesi masuk kedaluwarsa",  // Sign-in expired
    "Proses masuk tidak selesai",  // Sign-in didn't finish
    "Salinan lama Anda ada di {folder}.",  // Your old copy is in {folder}.
    "Folder rilis tidak berisi {file}.",  // The release folder has no {file}.
    "Rilis ini menyebutkan alamat yang bukan sumber unduhan Tarnwick.",  // The release names an address Tarnwick does not download from.
    "Unduhan tidak selesai (mungkin sudah kedaluwarsa). Coba lagi.",  // The download did not finish (it may have expired). Try again.
    "Unduhan tidak selesai. Periksa koneksi internet, lalu coba lagi.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager ingin menginstal Tarnwick ke Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager ingin menginstal atau mengganti program bersama Tarnwick Manager di {folder}, yang dijalankan oleh setiap pengguna komputer ini.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager ingin menghapus program bersama Tarnwick Manager dari {folder}, yang dijalankan oleh setiap pengguna komputer ini.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Periksa pembaruan",  // Check for updates
    "Memeriksa…",  // Checking...
    "Pembaruan sudah siap.",  // An update is ready.
    "Tarnwick sudah versi terbaru.",  // Tarnwick is up to date.
    "Pembaruan tidak dapat diperiksa ({why}) sehingga tidak ditawarkan.",  // The update could not be checked ({why}) and is not offered.
    "Hubungi dukungan",  // Contact support
    "Manager {version}",  // Manager {version}
    "Akun",  // Account
    "Detail akun",  // Account details
    "Kelola akun",  // Manage account
    "Bahasa",  // Language
    "Sama seperti komputer ({language})",  // Same as the computer ({language})
    "Selesai",  // Done
    "Keluar dari akun di komputer ini",  // Sign out of this computer
    "Keluar dari akun di Mac ini?",  // Sign out of this Mac?
    "",  // (empty)
    "Sembunyikan {app}",  // Hide {app}
    "Keluar dari {app}",  // Quit {app}
    "Sunting",  // Edit
    "Urungkan",  // Undo
    "Ulangi",  // Redo
    "Potong",  // Cut
    "Salin",  // Copy
    "Tempel",  // Paste
    "Pilih Semua",  // Select All
    "Jendela",  // Window
    "Tutup",  // Close
    "Minimalkan",  // Minimize
    "Keluar dari akun di komputer ini?",  // Sign out of this computer?
    "Keluar dari akun {email}?",  // Sign out of {email}?
    "Masuk",  // Sign in
    "Buka di Illustrator",  // Open in Illustrator
    "Gunakan kode",  // Use a code
    "Masuk dengan kode",  // Sign in with a code
    "Lanjutkan di browser Anda",  // Continue in your browser
    "Buka",  // Open
    "{version} · Terbaru",  // {version} · Up to date
    "Belum terinstal",  // Not installed
    "Komputer",  // Computers
    "Pengaturan",  // Settings
    "Anda sudah masuk. Anda dapat menutup halaman ini dan kembali ke {app}.",  // You are signed in. You can close this page and return to {app}.
    "Instal Tarnwick",  // Install Tarnwick
    "Instal Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick sudah terinstal",  // Tarnwick is installed
    "Tidak dapat menghubungi server lisensi. Periksa koneksi internet, lalu coba lagi.",  // Could not reach the license server. Check the internet connection and try again.
    "Terlalu banyak percobaan. Coba lagi dalam {minutes} menit.",  // Too many tries. Try again in {minutes} min.
    "Terlalu banyak percobaan. Coba lagi dalam beberapa menit.",  // Too many tries. Try again in a few minutes.
    "Tautan unduhan sudah kedaluwarsa. Coba lagi – tautan baru akan diminta.",  // The download link ran out. Try again - a new link will be asked for.
    "Pembaruan sedang tidak tersedia. Coba lagi nanti.",  // Updates are not available right now. Try again later.
    "Server Tarnwick tidak merespons.",  // The Tarnwick server is not responding.
    "Tentang {app}",  // About {app}
    "{version} · Terinstal",  // {version} · Installed
    "Sesi masuk Anda sudah tidak berlaku. Silakan masuk lagi.",  // Your sign-in is no longer valid. Please sign in again.
    "Komputer ini tidak lagi masuk ke akun. Masuk lagi untuk mendapatkan pembaruan.",  // This computer is no longer signed in. Sign in again to get updates.
    "Instal ulang",  // Reinstall
    "Instal ulang memerlukan internet.",  // Reinstalling needs the internet.
    "Belum ada rilis untuk diinstal ulang.",  // No release to reinstall yet.
    "Diinstal ulang di {illustrator}.",  // Reinstalled in {illustrator}.
    "Anda telah keluar dari akun {email}. Slot komputer ini sudah dibebaskan.",  // Signed out of {email}. This computer's place is freed.
    "Proses keluar belum dikonfirmasi",  // Sign-out not confirmed
    "Keluar hanya di komputer ini",  // Sign out only on this computer
    "Tutup {illustrator} untuk menginstal Tarnwick. Simpan file Anda terlebih dahulu.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Tutup {illustrator} untuk memperbarui Tarnwick. Simpan file Anda terlebih dahulu.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Tutup {illustrator} untuk menginstal ulang Tarnwick. Simpan file Anda terlebih dahulu.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Tutup {illustrator} untuk menghapus Tarnwick. Simpan file Anda terlebih dahulu.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Tutup dan lanjutkan",  // Close and continue
    "Menunggu {illustrator} ditutup. Jika Illustrator menanyakan file yang belum disimpan, jawab di sana.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator masih terbuka – selesaikan di Illustrator, atau klik Batal.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} dan {last}",  // {list} and {last}
    "Terinstal: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Versi lama {version}",  // Older version {version}
    "Kini terinstal di: {list}.",  // Installed now in: {list}.
    "Tidak terinstal di {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Sudah terbaru: {list}.",  // Already up to date: {list}.
    "Sesi masuk Anda di komputer ini sudah kedaluwarsa.",  // Your sign-in on this computer expired.
    "Komputer ini telah dikeluarkan dari akun Tarnwick Anda.",  // This computer was signed out in your Tarnwick account.
    "Anda telah berganti akun di " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on <account host>.
    "Ganti akun",  // Switch account
    "Beralih ke {to}. Slot {from} di komputer ini sudah dibebaskan.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Beralih ke {to}.",  // Switched to {to}.
    "Komputer ini mungkin masih memakai slot di akun {email} – bebaskan di situs web.",  // {email}'s account may still count this computer - free it on the website.
    "Masih masuk sebagai {email}.",  // Still signed in as {email}.
    "Tidak dapat menyimpan data masuk yang baru ({code}).",  // Could not save the new sign-in ({code}).
    "Menyelesaikan pergantian akun…",  // Finishing the switch...
    "Anda membuka Tarnwick Manager dari {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Hapus Tarnwick dari komputer ini",  // Remove Tarnwick from this computer
    "Dihapus: {list}.",  // Removed: {list}.
    "Tidak dihapus: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Pengaturan Tarnwick",  // Tarnwick settings
    "Dihapus dari {list}. {tail} Menghapus Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Dihapus dari {list}. Menghapus Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Slot Anda sudah dibebaskan.",  // Your place is freed.
    "Tarnwick Manager tidak dapat dihapus: {reason}. Semua yang lain sudah dihapus.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Tampilkan folder",  // Show folder
    "Tarnwick sudah dihapus dari komputer ini.",  // Tarnwick is removed from this computer.
    "Dihapus dari {list}.",  // Removed from {list}.
    "Kami tidak dapat membuka aplikasi email Anda. Kirim email ke alamat ini:",  // We could not open your mail program. Write to us at this address:
    "Alamat disalin.",  // Address copied.
    "Tidak ada koneksi ke server Tarnwick. Periksa koneksi internet.",  // No connection to the Tarnwick server. Check the internet connection.
    "Periksa koneksi internet, lalu coba lagi.",  // Check the internet connection and try again.
    "Coba lagi dalam beberapa menit.",  // Try again in a few minutes.
    "Masuk lagi.",  // Sign in again.
    "Tutup Illustrator, lalu coba lagi.",  // Close Illustrator and try again.
    "Hubungi dukungan dan kirimkan detailnya.",  // Contact support and send the details.
    "Kode kesalahan: {code}",  // Error code: {code}
    "Salin detail",  // Copy details
    "Salin untuk dukungan",  // Copy for support
    "Detail disalin.",  // Details copied.
    "Tarnwick Manager {version} sudah tersedia.",  // Tarnwick Manager {version} is available.
    "Pembaruan tidak dapat diverifikasi.",  // Could not verify the update.
    "Versi yang Anda miliki tetap berfungsi.",  // The version you have keeps working.
    "Anda telah keluar. Slot komputer ini sudah dibebaskan.",  // Signed out. This computer's place is freed.
    "Hapus Tarnwick dari Mac ini",  // Remove Tarnwick from this Mac
    "Hapus Tarnwick dari komputer ini?",  // Remove Tarnwick from this computer?
    "Tarnwick di {list}",  // Tarnwick in {list}
    "Keluar dari akun Anda – slot komputer ini akan dibebaskan",  // Sign out of your account - this computer's place is freed
    "Halaman masuk sudah dibuka di {browser}. Selesaikan proses masuk di sana.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Browser tidak terbuka. Salin tautan ke browser apa pun, atau masuk dengan kode.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Browser tidak terbuka. Salin tautan ke browser apa pun.",  // The browser did not open. Copy the link into any browser.
    "Buka lagi",  // Open again
    "Salin tautan",  // Copy link
    "Menyelesaikan proses masuk…",  // Finishing sign-in...
    "Proses masuk tidak selesai. Coba lagi.",  // Sign-in did not finish. Try again.
    "tidak dapat dipindahkan ke Tempat Sampah",  // it could not be moved to the Trash
    "Jangan jalankan Illustrator sampai proses ini selesai.",  // Do not start Illustrator until this finishes.
    "Semua: Tarnwick di setiap Illustrator, Tarnwick Manager, dan pengaturannya",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Dibuka di {browser}",  // Opens in {browser}
    "Jika Edge menampilkan layar sambutannya sendiri, pilih “Mulai tanpa data Anda” – halaman Tarnwick akan terbuka setelahnya.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator tidak ditemukan. Jika Anda baru saja menginstal atau memperbaruinya, jalankan sekali, tutup, lalu klik Cari lagi.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Cari lagi",  // Find again
    "Pilih folder…",  // Choose folder…
    "Ada salinan Tarnwick lain di {folder}. Illustrator akan memuat keduanya.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Tampilkan di folder",  // Show in folder
    "Untuk menyingkirkannya, hapus {file} dari folder tersebut. Tarnwick Manager tidak mengubahnya.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Salinan milik Tarnwick Manager sudah dihapus. Salinan di {folder} tetap ada.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Instal di semua",  // Install in all
    "Proses masuk ditolak. Tidak ada yang dihubungkan.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager ingin menghapus Tarnwick dari Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Tidak dihapus: jendela kata sandi ditutup.",  // Not removed: the password window was closed.
    "Tarnwick sedang diinstal. Harap tunggu.",  // Tarnwick is being installed. Please wait.
    "Tarnwick sedang diperbarui. Harap tunggu.",  // Tarnwick is being updated. Please wait.
    "Tarnwick sedang dihapus. Harap tunggu.",  // Tarnwick is being removed. Please wait.
    "Komputer ini mungkin masih memakai slot di akun Anda.",  // This computer may still count in your account.
    "Detail",  // Details
    "Unduhan rusak",  // Download arrived damaged
    "Unduhan terhenti",  // Download stopped
    "Semuanya sudah dikembalikan.",  // Everything was put back.
    "Masuk sebagai {email}",  // Signed in as {email}
    "Masuk sebagai {email} (Apple, alamat tersembunyi)",  // Signed in as {email} (Apple, hidden address)
    "Sudah masuk (alamat akun muncul saat Anda online)",  // Signed in (the account address appears when you are online)
    "Ini juga mengeluarkan komputer ini dari akun Tarnwick Anda.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick sudah dihapus dari komputer ini, kecuali Tarnwick Manager itu sendiri.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager dipasang sebagai paket sistem. Hapus dengan pengelola paket:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "tidak dapat dihapus dengan hak administrator",  // removing it with administrator rights failed
    "tidak dapat dihapus",  // they could not be deleted
    "Tarnwick sudah terinstal di Illustrator, tetapi Tarnwick Manager tidak dapat ditempatkan di {folder}. Klik Selesai untuk mencoba lagi.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Detail disembunyikan.",  // Details hidden.
};
static_assert(std::size(kIdTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextId = {
    "id",
    "Bahasa Indonesia",
    {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt", "Nov", "Des"},
    kManagerTextKeys,
    kIdTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
