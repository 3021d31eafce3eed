// Tiếng Việt: texts in key order, one per key of ManagerTextKeys.cpp.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kViTexts[] = {
    "Đăng nhập vào Tarnwick",  // Sign in to Tarnwick
    "Dùng mã thay thế",  // Use a code instead
    "Quay lại",  // Back
    "Khi tiếp tục, bạn đồng ý với {link}",  // By continuing you agree to the {link}
    "Thỏa thuận cấp phép",  // License Agreement
    "Thử lại",  // Try again
    "Mã của bạn",  // Your code
    "Hủy",  // Cancel
    "Đang yêu cầu mã…",  // Asking for a code...
    "Hãy phê duyệt máy tính này trong trình duyệt. Đang chờ…",  // Approve this computer in the browser. Waiting...
    "Mã đã hết hạn. Hãy bắt đầu lại.",  // The code ran out. Start again.
    "Đã hủy đăng nhập.",  // Sign-in was cancelled.
    "Thông tin đăng nhập không khớp. Vui lòng đăng nhập lại.",  // The sign-in did not match. Please sign in again.
    "Máy tính này đã bị đăng xuất khỏi tài khoản của bạn. Hãy đăng nhập lại.",  // This computer was signed out in your account. Sign in again.
    "Đăng nhập lại",  // Sign in again
    "Tarnwick trong Illustrator",  // Tarnwick in Illustrator
    "Chưa cài đặt Tarnwick",  // Tarnwick is not installed
    "Tarnwick chưa hỗ trợ phiên bản này",  // Tarnwick does not support this version yet
    "Tarnwick chưa có cho phiên bản này",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · có bản {new}",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · bản mới nhất",  // Tarnwick {version} · up to date
    "Cài đặt",  // Install
    "Cập nhật",  // Update
    "Cập nhật tất cả",  // Update all
    "Mở Tarnwick",  // Open Tarnwick
    "Khởi động Illustrator nếu đang đóng và mở bảng Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Đang cài đặt…",  // Installing...
    "Đang cập nhật…",  // Updating...
    "Không có Illustrator trong thư mục đó. Hãy chọn một mục như Adobe Illustrator 2026.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Gỡ bỏ Tarnwick…",  // Remove Tarnwick...
    "Gỡ bỏ Tarnwick khỏi {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick được chuyển vào thư mục sao lưu, không bị xóa. Nhấn Cài đặt để khôi phục bất cứ lúc nào.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} dùng chung bản sao này, nên bản sao cũng sẽ bị gỡ khỏi đó.",  // {others} loads the same copy, so it goes from there too.
    "Gỡ bỏ",  // Remove
    "Trong Illustrator, Tarnwick nằm ở Window › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Đã cài đặt Tarnwick {version}. Mở Tarnwick để bắt đầu.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Đã cập nhật lên {version}.",  // Updated to {version}.
    "Đã gỡ bỏ. Bản sao được giữ trong thư mục sao lưu; nhấn Cài đặt để khôi phục.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Đang mở bảng Tarnwick…",  // Opening the Tarnwick panel...
    "Đang khởi động {illustrator} với Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick không thể yêu cầu Illustrator mở bảng. Hãy mở từ Window › Tarnwick trong Illustrator.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator không khởi động được. Hãy thử mở từ thư mục Ứng dụng.",  // Illustrator did not start. Try opening it from Applications.
    "Hãy thoát {illustrator} trước – Tarnwick được cài đặt khi Illustrator đã đóng.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Bản phát hành này không có Tarnwick cho Illustrator này.",  // This release has no Tarnwick for this Illustrator.
    "Tệp tải về bị hỏng. Không có gì thay đổi.",  // Download arrived damaged. Nothing was changed.
    "Không thể giải nén tệp tải về. Không có gì thay đổi.",  // Download couldn't be unpacked. Nothing was changed.
    "Kiểm tra an toàn không thành công. Không có gì thay đổi.",  // Safety check failed. Nothing was changed.
    "Không có gì thay đổi.",  // Nothing was changed.
    "Không thể cài đặt. Mọi thứ đã được khôi phục.",  // Couldn't install. Everything was put back.
    "Không thể cài đặt. Bản cũ của bạn nằm trong {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Không có kết nối",  // No connection
    "Máy chủ không phản hồi",  // Server not responding
    "Không thể cài đặt",  // Couldn't install
    "Phiên đăng nhập đã hết hạn",  // Sign-in expired
    "Đăng nhập chưa hoàn tất",  // Sign-in didn't finish
    "Bản cũ của bạn nằm trong {folder}.",  // Your old copy is in {folder}.
    "Thư mục bản phát hành không có {file}.",  // The release folder has no {file}.
    "Bản phát hành trỏ đến một địa chỉ không được Tarnwick dùng để tải về.",  // The release names an address Tarnwick does not download from.
    "Chưa tải về xong (có thể liên kết đã hết hạn). Hãy thử lại.",  // The download did not finish (it may have expired). Try again.
    "Chưa tải về xong. Hãy kiểm tra kết nối internet rồi thử lại.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager muốn cài đặt Tarnwick vào Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager muốn cài đặt hoặc thay thế chương trình dùng chung Tarnwick Manager trong {folder}, chương trình mà mọi người dùng trên máy tính này khởi chạy.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager muốn gỡ bỏ chương trình dùng chung Tarnwick Manager khỏi {folder}, chương trình mà mọi người dùng trên máy tính này khởi chạy.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Kiểm tra cập nhật",  // Check for updates
    "Đang kiểm tra…",  // Checking...
    "Đã có bản cập nhật.",  // An update is ready.
    "Tarnwick đã là bản mới nhất.",  // Tarnwick is up to date.
    "Không thể kiểm tra bản cập nhật ({why}) nên bản cập nhật không được cung cấp.",  // The update could not be checked ({why}) and is not offered.
    "Liên hệ hỗ trợ",  // Contact support
    "Manager {version}",  // Manager {version}
    "Tài khoản",  // Account
    "Chi tiết tài khoản",  // Account details
    "Quản lý tài khoản",  // Manage account
    "Ngôn ngữ",  // Language
    "Giống máy tính ({language})",  // Same as the computer ({language})
    "Xong",  // Done
    "Đăng xuất khỏi máy tính này",  // Sign out of this computer
    "Đăng xuất khỏi máy Mac này?",  // Sign out of this Mac?
    "",  // (empty)
    "Ẩn {app}",  // Hide {app}
    "Thoát {app}",  // Quit {app}
    "Sửa",  // Edit
    "Hoàn tác",  // Undo
    "Làm lại",  // Redo
    "Cắt",  // Cut
    "Sao chép",  // Copy
    "Dán",  // Paste
    "Chọn tất cả",  // Select All
    "Cửa sổ",  // Window
    "Đóng",  // Close
    "Thu nhỏ",  // Minimize
    "Đăng xuất khỏi máy tính này?",  // Sign out of this computer?
    "Đăng xuất khỏi {email}?",  // Sign out of {email}?
    "Đăng nhập",  // Sign in
    "Mở trong Illustrator",  // Open in Illustrator
    "Dùng mã",  // Use a code
    "Đăng nhập bằng mã",  // Sign in with a code
    "Tiếp tục trong trình duyệt",  // Continue in your browser
    "Mở",  // Open
    "{version} · Bản mới nhất",  // {version} · Up to date
    "Chưa cài đặt",  // Not installed
    "Máy tính",  // Computers
    "Thiết lập",  // Settings
    "Bạn đã đăng nhập. Bạn có thể đóng trang này và quay lại {app}.",  // You are signed in. You can close this page and return to {app}.
    "Cài đặt Tarnwick",  // Install Tarnwick
    "Cài đặt Tarnwick {version}",  // Install Tarnwick {version}
    "Đã cài đặt Tarnwick",  // Tarnwick is installed
    "Không thể kết nối đến máy chủ giấy phép. Hãy kiểm tra kết nối internet rồi thử lại.",  // Could not reach the license server. Check the internet connection and try again.
    "Thử quá nhiều lần. Hãy thử lại sau {minutes} phút.",  // Too many tries. Try again in {minutes} min.
    "Thử quá nhiều lần. Hãy thử lại sau vài phút.",  // Too many tries. Try again in a few minutes.
    "Liên kết tải về đã hết hạn. Hãy thử lại – một liên kết mới sẽ được yêu cầu.",  // The download link ran out. Try again - a new link will be asked for.
    "Hiện chưa thể cung cấp bản cập nhật. Hãy thử lại sau.",  // Updates are not available right now. Try again later.
    "Máy chủ Tarnwick không phản hồi.",  // The Tarnwick server is not responding.
    "Giới thiệu về {app}",  // About {app}
    "{version} · Đã cài đặt",  // {version} · Installed
    "Thông tin đăng nhập của bạn không còn hợp lệ. Vui lòng đăng nhập lại.",  // Your sign-in is no longer valid. Please sign in again.
    "Máy tính này không còn được đăng nhập. Hãy đăng nhập lại để nhận bản cập nhật.",  // This computer is no longer signed in. Sign in again to get updates.
    "Cài đặt lại",  // Reinstall
    "Cần có internet để cài đặt lại.",  // Reinstalling needs the internet.
    "Chưa có bản phát hành để cài đặt lại.",  // No release to reinstall yet.
    "Đã cài đặt lại trong {illustrator}.",  // Reinstalled in {illustrator}.
    "Đã đăng xuất khỏi {email}. Chỗ của máy tính này đã được giải phóng.",  // Signed out of {email}. This computer's place is freed.
    "Chưa xác nhận đăng xuất",  // Sign-out not confirmed
    "Chỉ đăng xuất trên máy tính này",  // Sign out only on this computer
    "Hãy đóng {illustrator} để cài đặt Tarnwick. Trước tiên, hãy lưu các tệp của bạn.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Hãy đóng {illustrator} để cập nhật Tarnwick. Trước tiên, hãy lưu các tệp của bạn.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Hãy đóng {illustrator} để cài đặt lại Tarnwick. Trước tiên, hãy lưu các tệp của bạn.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Hãy đóng {illustrator} để gỡ bỏ Tarnwick. Trước tiên, hãy lưu các tệp của bạn.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Đóng và tiếp tục",  // Close and continue
    "Đang chờ {illustrator} đóng. Nếu Illustrator hỏi về các tệp chưa lưu, hãy trả lời ở đó.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator vẫn đang mở – hãy hoàn tất trong Illustrator, hoặc chọn Hủy.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} và {last}",  // {list} and {last}
    "Đã cài đặt: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Phiên bản cũ {version}",  // Older version {version}
    "Vừa cài đặt trong: {list}.",  // Installed now in: {list}.
    "Chưa cài đặt trong {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Đã là bản mới nhất: {list}.",  // Already up to date: {list}.
    "Phiên đăng nhập của bạn trên máy tính này đã hết hạn.",  // Your sign-in on this computer expired.
    "Máy tính này đã bị đăng xuất khỏi tài khoản Tarnwick của bạn.",  // This computer was signed out in your Tarnwick account.
    "Bạn đã chuyển tài khoản trên " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on <account host>.
    "Chuyển tài khoản",  // Switch account
    "Đã chuyển sang {to}. Chỗ của {from} trên máy tính này đã được giải phóng.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Đã chuyển sang {to}.",  // Switched to {to}.
    "Máy tính này có thể vẫn chiếm chỗ trong tài khoản {email} – hãy giải phóng chỗ trên trang web.",  // {email}'s account may still count this computer - free it on the website.
    "Vẫn đang đăng nhập bằng {email}.",  // Still signed in as {email}.
    "Không thể lưu thông tin đăng nhập mới ({code}).",  // Could not save the new sign-in ({code}).
    "Đang hoàn tất việc chuyển tài khoản…",  // Finishing the switch...
    "Bạn đã mở Tarnwick Manager từ {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Gỡ bỏ Tarnwick khỏi máy tính này",  // Remove Tarnwick from this computer
    "Đã gỡ bỏ: {list}.",  // Removed: {list}.
    "Chưa gỡ bỏ: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Thiết lập của Tarnwick",  // Tarnwick settings
    "Đã gỡ bỏ khỏi {list}. {tail} Đang gỡ bỏ Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Đã gỡ bỏ khỏi {list}. Đang gỡ bỏ Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Chỗ của bạn đã được giải phóng.",  // Your place is freed.
    "Không thể gỡ bỏ Tarnwick Manager: {reason}. Mọi thứ khác đã được gỡ bỏ.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Hiện thư mục",  // Show folder
    "Đã gỡ bỏ Tarnwick khỏi máy tính này.",  // Tarnwick is removed from this computer.
    "Đã gỡ bỏ khỏi {list}.",  // Removed from {list}.
    "Chúng tôi không thể mở ứng dụng thư của bạn. Hãy viết thư cho chúng tôi theo địa chỉ này:",  // We could not open your mail program. Write to us at this address:
    "Đã sao chép địa chỉ.",  // Address copied.
    "Không có kết nối đến máy chủ Tarnwick. Hãy kiểm tra kết nối internet.",  // No connection to the Tarnwick server. Check the internet connection.
    "Hãy kiểm tra kết nối internet rồi thử lại.",  // Check the internet connection and try again.
    "Hãy thử lại sau vài phút.",  // Try again in a few minutes.
    "Hãy đăng nhập lại.",  // Sign in again.
    "Hãy đóng Illustrator rồi thử lại.",  // Close Illustrator and try again.
    "Hãy liên hệ hỗ trợ và gửi kèm thông tin chi tiết.",  // Contact support and send the details.
    "Mã lỗi: {code}",  // Error code: {code}
    "Sao chép chi tiết",  // Copy details
    "Sao chép để gửi hỗ trợ",  // Copy for support
    "Đã sao chép chi tiết.",  // Details copied.
    "Đã có Tarnwick Manager {version}.",  // Tarnwick Manager {version} is available.
    "Không thể xác minh bản cập nhật.",  // Could not verify the update.
    "Phiên bản bạn đang dùng vẫn hoạt động bình thường.",  // The version you have keeps working.
    "Đã đăng xuất. Chỗ của máy tính này đã được giải phóng.",  // Signed out. This computer's place is freed.
    "Gỡ bỏ Tarnwick khỏi máy Mac này",  // Remove Tarnwick from this Mac
    "Gỡ bỏ Tarnwick khỏi máy tính này?",  // Remove Tarnwick from this computer?
    "Tarnwick trong {list}",  // Tarnwick in {list}
    "Đăng xuất khỏi tài khoản – chỗ của máy tính này sẽ được giải phóng",  // Sign out of your account - this computer's place is freed
    "Đã mở trang đăng nhập trong {browser}. Hãy hoàn tất đăng nhập ở đó.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Trình duyệt không mở. Hãy sao chép liên kết vào trình duyệt bất kỳ, hoặc đăng nhập bằng mã.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Trình duyệt không mở. Hãy sao chép liên kết vào trình duyệt bất kỳ.",  // The browser did not open. Copy the link into any browser.
    "Mở lại",  // Open again
    "Sao chép liên kết",  // Copy link
    "Đang hoàn tất đăng nhập…",  // Finishing sign-in...
    "Đăng nhập chưa hoàn tất. Hãy thử lại.",  // Sign-in did not finish. Try again.
    "không thể chuyển vào Thùng rác",  // it could not be moved to the Trash
    "Đừng mở Illustrator cho đến khi quá trình này hoàn tất.",  // Do not start Illustrator until this finishes.
    "Tất cả: Tarnwick trong mọi Illustrator, Tarnwick Manager và thiết lập của nó",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Mở trong {browser}",  // Opens in {browser}
    "Nếu Edge hiện màn hình chào mừng riêng, hãy chọn “Bắt đầu mà không có dữ liệu của bạn” – sau đó trang Tarnwick sẽ mở.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Không tìm thấy Illustrator. Nếu bạn vừa cài đặt hoặc cập nhật Illustrator, hãy mở nó một lần, đóng lại, rồi nhấn Tìm lại.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Tìm lại",  // Find again
    "Chọn thư mục…",  // Choose folder…
    "Có một bản sao Tarnwick khác trong {folder}. Illustrator sẽ tải cả hai.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Hiện trong thư mục",  // Show in folder
    "Để gỡ bỏ, hãy xóa {file} khỏi thư mục đó. Tarnwick Manager không động đến bản sao này.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Đã gỡ bỏ bản sao của Tarnwick Manager. Bản sao trong {folder} vẫn còn.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Cài đặt cho tất cả",  // Install in all
    "Đăng nhập bị từ chối. Chưa có gì được kết nối.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager muốn gỡ bỏ Tarnwick khỏi Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Chưa gỡ bỏ: cửa sổ mật khẩu đã bị đóng.",  // Not removed: the password window was closed.
    "Đang cài đặt Tarnwick. Vui lòng chờ.",  // Tarnwick is being installed. Please wait.
    "Đang cập nhật Tarnwick. Vui lòng chờ.",  // Tarnwick is being updated. Please wait.
    "Đang gỡ bỏ Tarnwick. Vui lòng chờ.",  // Tarnwick is being removed. Please wait.
    "Máy tính này có thể vẫn chiếm chỗ trong tài khoản của bạn.",  // This computer may still count in your account.
    "Chi tiết",  // Details
    "Tệp tải về bị hỏng",  // Download arrived damaged
    "Đã dừng tải về",  // Download stopped
    "Mọi thứ đã được khôi phục.",  // Everything was put back.
    "Đã đăng nhập bằng {email}",  // Signed in as {email}
    "Đã đăng nhập bằng {email} (Apple, địa chỉ ẩn)",  // Signed in as {email} (Apple, hidden address)
    "Đã đăng nhập (địa chỉ tài khoản sẽ hiện khi bạn trực tuyến)",  // Signed in (the account address appears when you are online)
    "Máy tính này cũng sẽ được đăng xuất khỏi tài khoản Tarnwick của bạn.",  // This also signs this computer out of your Tarnwick account.
    "Đã gỡ bỏ Tarnwick khỏi máy tính này, trừ chính Tarnwick Manager.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager được cài đặt dưới dạng gói hệ thống. Hãy gỡ bỏ bằng trình quản lý gói:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "không thể xóa bằng quyền quản trị viên",  // removing it with administrator rights failed
    "không thể xóa",  // they could not be deleted
    "Tarnwick đã được cài đặt vào Illustrator, nhưng không thể đặt Tarnwick Manager vào {folder}. Nhấn Xong để thử lại.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Đã ẩn chi tiết.",  // Details hidden.
};
static_assert(std::size(kViTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextVi = {
    "vi",
    "Tiếng Việt",
    {"thg 1", "thg 2", "thg 3", "thg 4", "thg 5", "thg 6",
     "thg 7", "thg 8", "thg 9", "thg 10", "thg 11", "thg 12"},
    kManagerTextKeys,
    kViTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
