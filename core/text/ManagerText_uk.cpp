// Українська: texts in key order, one per key of ManagerTextKeys.cpp; each line ends with its
// English key.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kUkTexts[] = {
    "Вхід у Tarnwick",  // Sign in to Tarnwick
    "Використати код замість цього",  // Use a code instead
    "Назад",  // Back
    "Продовжуючи, ви приймаєте умови: {link}",  // By continuing you agree to the {link}
    "Ліцензійна угода",  // License Agreement
    "Спробувати ще раз",  // Try again
    "Ваш код",  // Your code
    "Скасувати",  // Cancel
    "Отримання коду…",  // Asking for a code...
    "Підтвердьте цей комп’ютер у браузері. Очікування…",  // Approve this computer in the browser. Waiting...
    "Термін дії коду минув. Почніть знову.",  // The code ran out. Start again.
    "Вхід скасовано.",  // Sign-in was cancelled.
    "Не вдалося підтвердити вхід. Увійдіть ще раз.",  // The sign-in did not match. Please sign in again.
    "Цей комп’ютер від’єднано від вашого облікового запису. Увійдіть ще раз.",  // This computer was signed out in your account. Sign in again.
    "Увійти знову",  // Sign in again
    "Tarnwick в Illustrator",  // Tarnwick in Illustrator
    "Tarnwick не встановлено",  // Tarnwick is not installed
    "Tarnwick ще не підтримує цю версію",  // Tarnwick does not support this version yet
    "Tarnwick ще недоступний для цієї версії",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · доступна версія {new}",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · актуальна версія",  // Tarnwick {version} · up to date
    "Встановити",  // Install
    "Оновити",  // Update
    "Оновити всі",  // Update all
    "Відкрити Tarnwick",  // Open Tarnwick
    "Запускає Illustrator, якщо його закрито, і відкриває панель Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Встановлення…",  // Installing...
    "Оновлення…",  // Updating...
    "У цій папці немає Illustrator. Виберіть папку на зразок Adobe Illustrator 2026.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Видалити Tarnwick…",  // Remove Tarnwick...
    "Видалити Tarnwick з {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Його буде переміщено до папки резервних копій, а не стерто. Щоб повернути його, будь-коли натисніть «Встановити».",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "Ця сама копія використовується також в {others}, тому її буде видалено й звідти.",  // {others} loads the same copy, so it goes from there too.
    "Видалити",  // Remove
    "В Illustrator Tarnwick міститься в меню Вікно › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} встановлено. Відкрийте Tarnwick, щоб почати.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Оновлено до версії {version}.",  // Updated to {version}.
    "Видалено. Копію збережено в папці резервних копій; кнопка «Встановити» поверне її.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Відкриття панелі Tarnwick…",  // Opening the Tarnwick panel...
    "Запуск {illustrator} з Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Не вдалося попросити Illustrator відкрити Tarnwick. Відкрийте його в Illustrator через меню Вікно › Tarnwick.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator не запустився. Спробуйте відкрити його з папки «Програми».",  // Illustrator did not start. Try opening it from Applications.
    "Спершу закрийте {illustrator} — Tarnwick встановлюється, коли Illustrator закрито.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Цей випуск не містить Tarnwick для цієї версії Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "Завантажений файл пошкоджено. Нічого не змінено.",  // Download arrived damaged. Nothing was changed.
    "Не вдалося розпакувати завантажений файл. Нічого не змінено.",  // Download couldn't be unpacked. Nothing was changed.
    "Перевірку безпеки не пройдено. Нічого не змінено.",  // Safety check failed. Nothing was changed.
    "Нічого не змінено.",  // Nothing was changed.
    "Не вдалося встановити. Усе відновлено.",  // Couldn't install. Everything was put back.
    "Не вдалося встановити. Попередня копія зберігається в {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Немає з’єднання",  // No connection
    "Сервер не відповідає",  // Server not responding
    "Не вдалося встановити",  // Couldn't install
    "Сеанс входу закінчився",  // Sign-in expired
    "Вхід не завершено",  // Sign-in didn't finish
    "Попередня копія зберігається в {folder}.",  // Your old copy is in {folder}.
    "У папці випуску немає файлу {file}.",  // The release folder has no {file}.
    "Випуск вказує адресу, з якої Tarnwick не завантажує файли.",  // The release names an address Tarnwick does not download from.
    "Завантаження не завершилося (можливо, посилання застаріло). Спробуйте ще раз.",  // The download did not finish (it may have expired). Try again.
    "Завантаження не завершилося. Перевірте з’єднання з інтернетом і спробуйте ще раз.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager хоче додати Tarnwick до Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager хоче встановити або замінити спільну програму Tarnwick Manager у {folder}, яку запускає кожен користувач цього комп’ютера.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager хоче видалити спільну програму Tarnwick Manager з {folder}, яку запускає кожен користувач цього комп’ютера.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Перевірити оновлення",  // Check for updates
    "Перевірка…",  // Checking...
    "Доступне оновлення.",  // An update is ready.
    "У вас остання версія Tarnwick.",  // Tarnwick is up to date.
    "Не вдалося перевірити оновлення ({why}), тому його не запропоновано.",  // The update could not be checked ({why}) and is not offered.
    "Служба підтримки",  // Contact support
    "Менеджер {version}",  // Manager {version}
    "Обліковий запис",  // Account
    "Дані облікового запису",  // Account details
    "Керувати обліковим записом",  // Manage account
    "Мова",  // Language
    "Як на комп’ютері ({language})",  // Same as the computer ({language})
    "Готово",  // Done
    "Вийти на цьому комп’ютері",  // Sign out of this computer
    "Вийти на цьому Mac?",  // Sign out of this Mac?
    "",  // (empty key)
    "Сховати {app}",  // Hide {app}
    "Вийти з {app}",  // Quit {app}
    "Редагування",  // Edit
    "Відмінити",  // Undo
    "Повторити",  // Redo
    "Вирізати",  // Cut
    "Копіювати",  // Copy
    "Вставити",  // Paste
    "Вибрати все",  // Select All
    "Вікно",  // Window
    "Закрити",  // Close
    "Згорнути",  // Minimize
    "Вийти на цьому комп’ютері?",  // Sign out of this computer?
    "Вийти з облікового запису {email}?",  // Sign out of {email}?
    "Увійти",  // Sign in
    "Відкрити в Illustrator",  // Open in Illustrator
    "Використати код",  // Use a code
    "Вхід за кодом",  // Sign in with a code
    "Продовжте в браузері",  // Continue in your browser
    "Відкрити",  // Open
    "{version} · Актуальна версія",  // {version} · Up to date
    "Не встановлено",  // Not installed
    "Комп’ютери",  // Computers
    "Налаштування",  // Settings
    "Вхід виконано. Можете закрити цю сторінку й повернутися до {app}.",  // You are signed in. You can close this page and return to {app}.
    "Встановити Tarnwick",  // Install Tarnwick
    "Встановити Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick встановлено",  // Tarnwick is installed
    "Не вдалося зв’язатися із сервером ліцензій. Перевірте з’єднання з інтернетом і спробуйте ще раз.",  // Could not reach the license server. Check the internet connection and try again.
    "Забагато спроб. Спробуйте ще раз через {minutes} хв.",  // Too many tries. Try again in {minutes} min.
    "Забагато спроб. Спробуйте ще раз за кілька хвилин.",  // Too many tries. Try again in a few minutes.
    "Термін дії посилання на завантаження минув. Спробуйте ще раз — буде запитано нове посилання.",  // The download link ran out. Try again - a new link will be asked for.
    "Оновлення зараз недоступні. Спробуйте пізніше.",  // Updates are not available right now. Try again later.
    "Сервер Tarnwick не відповідає.",  // The Tarnwick server is not responding.
    "Про {app}",  // About {app}
    "{version} · Встановлено",  // {version} · Installed
    "Сеанс входу більше не дійсний. Увійдіть ще раз.",  // Your sign-in is no longer valid. Please sign in again.
    "Цей комп’ютер більше не під’єднано до облікового запису. Увійдіть ще раз, щоб отримувати оновлення.",  // This computer is no longer signed in. Sign in again to get updates.
    "Перевстановити",  // Reinstall
    "Для перевстановлення потрібен інтернет.",  // Reinstalling needs the internet.
    "Поки немає випуску для перевстановлення.",  // No release to reinstall yet.
    "Перевстановлено в {illustrator}.",  // Reinstalled in {illustrator}.
    "Ви вийшли з облікового запису {email}. Місце цього комп’ютера звільнено.",  // Signed out of {email}. This computer's place is freed.
    "Вихід не підтверджено",  // Sign-out not confirmed
    "Вийти лише на цьому комп’ютері",  // Sign out only on this computer
    "Закрийте {illustrator}, щоб встановити Tarnwick. Спершу збережіть файли.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Закрийте {illustrator}, щоб оновити Tarnwick. Спершу збережіть файли.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Закрийте {illustrator}, щоб перевстановити Tarnwick. Спершу збережіть файли.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Закрийте {illustrator}, щоб видалити Tarnwick. Спершу збережіть файли.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Закрити й продовжити",  // Close and continue
    "Очікування закриття {illustrator}. Якщо Illustrator запитає про незбережені файли, дайте відповідь там.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator досі відкритий — завершіть роботу в ньому або натисніть «Скасувати».",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} і {last}",  // {list} and {last}
    "Встановлено: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Старіша версія {version}",  // Older version {version}
    "Щойно встановлено в: {list}.",  // Installed now in: {list}.
    "Не встановлено в {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Уже оновлено: {list}.",  // Already up to date: {list}.
    "Сеанс входу на цьому комп’ютері закінчився.",  // Your sign-in on this computer expired.
    "Цей комп’ютер від’єднано від вашого облікового запису Tarnwick.",  // This computer was signed out in your Tarnwick account.
    "Ви змінили обліковий запис на сайті " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on <account host>.
    "Змінити обліковий запис",  // Switch account
    "Обліковий запис змінено на {to}. Місце цього комп’ютера в обліковому записі {from} звільнено.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Обліковий запис змінено на {to}.",  // Switched to {to}.
    "Обліковий запис {email} може досі враховувати цей комп’ютер — звільніть місце на вебсайті.",  // {email}'s account may still count this computer - free it on the website.
    "Ви досі ввійшли як {email}.",  // Still signed in as {email}.
    "Не вдалося зберегти дані нового входу ({code}).",  // Could not save the new sign-in ({code}).
    "Завершення зміни облікового запису…",  // Finishing the switch...
    "Ви відкрили Tarnwick Manager з {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Видалити Tarnwick з цього комп’ютера",  // Remove Tarnwick from this computer
    "Видалено: {list}.",  // Removed: {list}.
    "Не видалено: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Налаштування Tarnwick",  // Tarnwick settings
    "Видалено з {list}. {tail} Видалення Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Видалено з {list}. Видалення Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Ваше місце звільнено.",  // Your place is freed.
    "Не вдалося видалити Tarnwick Manager: {reason}. Усе інше видалено.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Показати папку",  // Show folder
    "Tarnwick видалено з цього комп’ютера.",  // Tarnwick is removed from this computer.
    "Видалено з {list}.",  // Removed from {list}.
    "Не вдалося відкрити поштову програму. Напишіть нам на цю адресу:",  // We could not open your mail program. Write to us at this address:
    "Адресу скопійовано.",  // Address copied.
    "Немає з’єднання із сервером Tarnwick. Перевірте з’єднання з інтернетом.",  // No connection to the Tarnwick server. Check the internet connection.
    "Перевірте з’єднання з інтернетом і спробуйте ще раз.",  // Check the internet connection and try again.
    "Спробуйте ще раз за кілька хвилин.",  // Try again in a few minutes.
    "Увійдіть ще раз.",  // Sign in again.
    "Закрийте Illustrator і спробуйте ще раз.",  // Close Illustrator and try again.
    "Зверніться до служби підтримки й надішліть подробиці.",  // Contact support and send the details.
    "Код помилки: {code}",  // Error code: {code}
    "Копіювати подробиці",  // Copy details
    "Копіювати для підтримки",  // Copy for support
    "Подробиці скопійовано.",  // Details copied.
    "Доступна версія Tarnwick Manager {version}.",  // Tarnwick Manager {version} is available.
    "Не вдалося підтвердити справжність оновлення.",  // Could not verify the update.
    "Поточна версія й далі працюватиме.",  // The version you have keeps working.
    "Ви вийшли. Місце цього комп’ютера звільнено.",  // Signed out. This computer's place is freed.
    "Видалити Tarnwick з цього Mac",  // Remove Tarnwick from this Mac
    "Видалити Tarnwick з цього комп’ютера?",  // Remove Tarnwick from this computer?
    "Tarnwick в {list}",  // Tarnwick in {list}
    "Вихід з облікового запису — місце цього комп’ютера буде звільнено",  // Sign out of your account - this computer's place is freed
    "Сторінку входу відкрито в {browser}. Завершіть вхід там.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Браузер не відкрився. Скопіюйте посилання в будь-який браузер або увійдіть за кодом.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Браузер не відкрився. Скопіюйте посилання в будь-який браузер.",  // The browser did not open. Copy the link into any browser.
    "Відкрити знову",  // Open again
    "Копіювати посилання",  // Copy link
    "Завершення входу…",  // Finishing sign-in...
    "Вхід не завершено. Спробуйте ще раз.",  // Sign-in did not finish. Try again.
    "не вдалося перемістити в Смітник",  // it could not be moved to the Trash
    "Не запускайте Illustrator, доки це не завершиться.",  // Do not start Illustrator until this finishes.
    "Усе: Tarnwick у кожному Illustrator, Tarnwick Manager і його налаштування",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Відкриється в {browser}",  // Opens in {browser}
    "Якщо Edge покаже власний екран привітання, виберіть «Почати без ваших даних» — після цього відкриється сторінка Tarnwick.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator не знайдено. Якщо ви щойно встановили або оновили його, запустіть його один раз, закрийте, а потім натисніть «Шукати знову».",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Шукати знову",  // Find again
    "Вибрати папку…",  // Choose folder…
    "Ще одна копія Tarnwick є в {folder}. Illustrator завантажить обидві.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Показати в папці",  // Show in folder
    "Щоб видалити її, видаліть {file} з цієї папки. Tarnwick Manager її не змінює.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Копію, встановлену Tarnwick Manager, видалено. Копія в {folder} залишається.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Встановити в усі",  // Install in all
    "Вхід відхилено. Нічого не під’єднано.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager хоче видалити Tarnwick з Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Не видалено: вікно пароля закрито.",  // Not removed: the password window was closed.
    "Tarnwick встановлюється. Зачекайте.",  // Tarnwick is being installed. Please wait.
    "Tarnwick оновлюється. Зачекайте.",  // Tarnwick is being updated. Please wait.
    "Tarnwick видаляється. Зачекайте.",  // Tarnwick is being removed. Please wait.
    "Цей комп’ютер може досі враховуватися у вашому обліковому записі.",  // This computer may still count in your account.
    "Подробиці",  // Details
    "Завантажений файл пошкоджено",  // Download arrived damaged
    "Завантаження перервано",  // Download stopped
    "Усе відновлено.",  // Everything was put back.
    "Ви ввійшли як {email}",  // Signed in as {email}
    "Ви ввійшли як {email} (Apple, прихована адреса)",  // Signed in as {email} (Apple, hidden address)
    "Ви ввійшли (адреса облікового запису з’явиться, коли ви будете онлайн)",  // Signed in (the account address appears when you are online)
    "Цей комп’ютер також вийде з вашого облікового запису Tarnwick.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick видалено з цього комп’ютера, крім самого Tarnwick Manager.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager встановлено як системний пакет. Видаліть його менеджером пакетів:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "не вдалося видалити з правами адміністратора",  // removing it with administrator rights failed
    "не вдалося видалити",  // they could not be deleted
    "Tarnwick встановлено в Illustrator, але Tarnwick Manager не вдалося перемістити до {folder}. Натисніть «Готово», щоб спробувати ще раз.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Подробиці приховано.",  // Details hidden.
};
static_assert(std::size(kUkTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextUk = {
    "uk",
    "Українська",
    {"січ.", "лют.", "бер.", "квіт.", "трав.", "черв.",
     "лип.", "серп.", "вер.", "жовт.", "лист.", "груд."},
    kManagerTextKeys,
    kUkTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
