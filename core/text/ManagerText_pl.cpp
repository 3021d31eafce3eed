// Polski: texts in key order, one per key of ManagerTextKeys.cpp; each line ends with its
// English key.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kPlTexts[] = {
    "Zaloguj się do Tarnwick",  // Sign in to Tarnwick
    "Zamiast tego użyj kodu",  // Use a code instead
    "Wstecz",  // Back
    "Kontynuując, akceptujesz: {link}",  // By continuing you agree to the {link}
    "Umowa licencyjna",  // License Agreement
    "Spróbuj ponownie",  // Try again
    "Twój kod",  // Your code
    "Anuluj",  // Cancel
    "Pobieranie kodu…",  // Asking for a code...
    "Zatwierdź ten komputer w przeglądarce. Oczekiwanie…",  // Approve this computer in the browser. Waiting...
    "Kod wygasł. Zacznij od nowa.",  // The code ran out. Start again.
    "Logowanie zostało anulowane.",  // Sign-in was cancelled.
    "Nie udało się potwierdzić logowania. Zaloguj się ponownie.",  // The sign-in did not match. Please sign in again.
    "Ten komputer został wylogowany z Twojego konta. Zaloguj się ponownie.",  // This computer was signed out in your account. Sign in again.
    "Zaloguj się ponownie",  // Sign in again
    "Tarnwick w programie Illustrator",  // Tarnwick in Illustrator
    "Tarnwick nie jest zainstalowany",  // Tarnwick is not installed
    "Tarnwick nie obsługuje jeszcze tej wersji",  // Tarnwick does not support this version yet
    "Tarnwick nie jest jeszcze dostępny dla tej wersji",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · dostępna wersja {new}",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · aktualny",  // Tarnwick {version} · up to date
    "Zainstaluj",  // Install
    "Aktualizuj",  // Update
    "Aktualizuj wszystkie",  // Update all
    "Otwórz Tarnwick",  // Open Tarnwick
    "Uruchamia program Illustrator, jeśli jest zamknięty, i otwiera panel Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Instalowanie…",  // Installing...
    "Aktualizowanie…",  // Updating...
    "W tym folderze nie ma programu Illustrator. Wybierz folder taki jak Adobe Illustrator 2026.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Usuń Tarnwick…",  // Remove Tarnwick...
    "Usunąć Tarnwick z {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Zostanie przeniesiony do folderu kopii zapasowej, a nie trwale usunięty. Możesz go w każdej chwili przywrócić przyciskiem Zainstaluj.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "Ta sama kopia jest używana także przez: {others}, więc zostanie usunięta również stamtąd.",  // {others} loads the same copy, so it goes from there too.
    "Usuń",  // Remove
    "W programie Illustrator Tarnwick znajduje się w menu Okno › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} jest zainstalowany. Otwórz Tarnwick, aby zacząć.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Zaktualizowano do wersji {version}.",  // Updated to {version}.
    "Usunięto. Kopia została zachowana w folderze kopii zapasowej; przycisk Zainstaluj ją przywróci.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Otwieranie panelu Tarnwick…",  // Opening the Tarnwick panel...
    "Uruchamianie {illustrator} z Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Nie udało się poprosić programu Illustrator o otwarcie Tarnwick. Otwórz go w programie Illustrator z menu Okno › Tarnwick.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Program Illustrator się nie uruchomił. Spróbuj otworzyć go z folderu Aplikacje.",  // Illustrator did not start. Try opening it from Applications.
    "Najpierw zamknij {illustrator} – Tarnwick instaluje się przy zamkniętym programie Illustrator.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "To wydanie nie zawiera Tarnwick dla tej wersji programu Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "Pobrany plik jest uszkodzony. Nic nie zostało zmienione.",  // Download arrived damaged. Nothing was changed.
    "Nie udało się rozpakować pobranego pliku. Nic nie zostało zmienione.",  // Download couldn't be unpacked. Nothing was changed.
    "Kontrola bezpieczeństwa nie powiodła się. Nic nie zostało zmienione.",  // Safety check failed. Nothing was changed.
    "Nic nie zostało zmienione.",  // Nothing was changed.
    "Nie udało się zainstalować. Wszystko zostało przywrócone.",  // Couldn't install. Everything was put back.
    "Nie udało się zainstalować. Poprzednia kopia jest w folderze {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Brak połączenia",  // No connection
    "Serwer nie odpowiada",  // Server not responding
    "Nie udało się zainstalować",  // Couldn't install
    "Logowanie wygasło",  // Sign-in expired
    "Logowanie nie zostało ukończone",  // Sign-in didn't finish
    "Poprzednia kopia jest w folderze {folder}.",  // Your old copy is in {folder}.
    "W folderze wydania brak pliku {file}.",  // The release folder has no {file}.
    "Wydanie wskazuje adres, z którego Tarnwick nie pobiera plików.",  // The release names an address Tarnwick does not download from.
    "Pobieranie nie zostało ukończone (łącze mogło wygasnąć). Spróbuj ponownie.",  // The download did not finish (it may have expired). Try again.
    "Pobieranie nie zostało ukończone. Sprawdź połączenie z internetem i spróbuj ponownie.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager chce dodać Tarnwick do programu Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager chce zainstalować lub zastąpić wspólny program Tarnwick Manager w {folder}, który uruchamia każdy użytkownik tego komputera.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager chce usunąć wspólny program Tarnwick Manager z {folder}, który uruchamia każdy użytkownik tego komputera.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Sprawdź aktualizacje",  // Check for updates
    "Sprawdzanie…",  // Checking...
    "Dostępna jest aktualizacja.",  // An update is ready.
    "Tarnwick jest aktualny.",  // Tarnwick is up to date.
    "Nie udało się sprawdzić aktualizacji ({why}), dlatego nie jest oferowana.",  // The update could not be checked ({why}) and is not offered.
    "Kontakt ze wsparciem",  // Contact support
    "Menedżer {version}",  // Manager {version}
    "Konto",  // Account
    "Szczegóły konta",  // Account details
    "Zarządzaj kontem",  // Manage account
    "Język",  // Language
    "Jak na komputerze ({language})",  // Same as the computer ({language})
    "Gotowe",  // Done
    "Wyloguj się na tym komputerze",  // Sign out of this computer
    "Wylogować się na tym Macu?",  // Sign out of this Mac?
    "",  // (empty key)
    "Ukryj {app}",  // Hide {app}
    "Zakończ {app}",  // Quit {app}
    "Edycja",  // Edit
    "Cofnij",  // Undo
    "Przywróć",  // Redo
    "Wytnij",  // Cut
    "Kopiuj",  // Copy
    "Wklej",  // Paste
    "Zaznacz wszystko",  // Select All
    "Okno",  // Window
    "Zamknij",  // Close
    "Minimalizuj",  // Minimize
    "Wylogować się na tym komputerze?",  // Sign out of this computer?
    "Wylogować się z konta {email}?",  // Sign out of {email}?
    "Zaloguj się",  // Sign in
    "Otwórz w programie Illustrator",  // Open in Illustrator
    "Użyj kodu",  // Use a code
    "Logowanie kodem",  // Sign in with a code
    "Kontynuuj w przeglądarce",  // Continue in your browser
    "Otwórz",  // Open
    "{version} · Aktualny",  // {version} · Up to date
    "Nie zainstalowano",  // Not installed
    "Komputery",  // Computers
    "Ustawienia",  // Settings
    "Zalogowano. Możesz zamknąć tę stronę i wrócić do {app}.",  // You are signed in. You can close this page and return to {app}.
    "Zainstaluj Tarnwick",  // Install Tarnwick
    "Zainstaluj Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick jest zainstalowany",  // Tarnwick is installed
    "Nie można połączyć się z serwerem licencji. Sprawdź połączenie z internetem i spróbuj ponownie.",  // Could not reach the license server. Check the internet connection and try again.
    "Zbyt wiele prób. Spróbuj ponownie za {minutes} min.",  // Too many tries. Try again in {minutes} min.
    "Zbyt wiele prób. Spróbuj ponownie za kilka minut.",  // Too many tries. Try again in a few minutes.
    "Łącze do pobrania wygasło. Spróbuj ponownie – zostanie pobrane nowe łącze.",  // The download link ran out. Try again - a new link will be asked for.
    "Aktualizacje są teraz niedostępne. Spróbuj ponownie później.",  // Updates are not available right now. Try again later.
    "Serwer Tarnwick nie odpowiada.",  // The Tarnwick server is not responding.
    "O programie {app}",  // About {app}
    "{version} · Zainstalowany",  // {version} · Installed
    "Twoje logowanie straciło ważność. Zaloguj się ponownie.",  // Your sign-in is no longer valid. Please sign in again.
    "Ten komputer nie jest już zalogowany. Zaloguj się ponownie, aby otrzymywać aktualizacje.",  // This computer is no longer signed in. Sign in again to get updates.
    "Zainstaluj ponownie",  // Reinstall
    "Ponowna instalacja wymaga połączenia z internetem.",  // Reinstalling needs the internet.
    "Nie ma jeszcze wydania do ponownej instalacji.",  // No release to reinstall yet.
    "Zainstalowano ponownie w {illustrator}.",  // Reinstalled in {illustrator}.
    "Wylogowano z konta {email}. Miejsce tego komputera zostało zwolnione.",  // Signed out of {email}. This computer's place is freed.
    "Wylogowanie niepotwierdzone",  // Sign-out not confirmed
    "Wyloguj się tylko na tym komputerze",  // Sign out only on this computer
    "Zamknij {illustrator}, aby zainstalować Tarnwick. Najpierw zapisz pliki.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Zamknij {illustrator}, aby zaktualizować Tarnwick. Najpierw zapisz pliki.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Zamknij {illustrator}, aby ponownie zainstalować Tarnwick. Najpierw zapisz pliki.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Zamknij {illustrator}, aby usunąć Tarnwick. Najpierw zapisz pliki.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Zamknij i kontynuuj",  // Close and continue
    "Oczekiwanie na zamknięcie: {illustrator}. Jeśli Illustrator zapyta o niezapisane pliki, odpowiedz tam.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator jest nadal otwarty – dokończ w nim pracę lub kliknij Anuluj.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} i {last}",  // {list} and {last}
    "Zainstalowano: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Starsza wersja {version}",  // Older version {version}
    "Zainstalowano teraz w: {list}.",  // Installed now in: {list}.
    "Nie zainstalowano w {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Już aktualny w: {list}.",  // Already up to date: {list}.
    "Logowanie na tym komputerze wygasło.",  // Your sign-in on this computer expired.
    "Ten komputer został wylogowany z Twojego konta Tarnwick.",  // This computer was signed out in your Tarnwick account.
    "Zmieniono konto w witrynie " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on <account host>.
    "Zmień konto",  // Switch account
    "Zmieniono konto na {to}. Miejsce tego komputera na koncie {from} zostało zwolnione.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Zmieniono konto na {to}.",  // Switched to {to}.
    "Konto {email} może nadal uwzględniać ten komputer – zwolnij go w witrynie.",  // {email}'s account may still count this computer - free it on the website.
    "Nadal używane jest konto {email}.",  // Still signed in as {email}.
    "Nie udało się zapisać nowego logowania ({code}).",  // Could not save the new sign-in ({code}).
    "Kończenie zmiany konta…",  // Finishing the switch...
    "Otwarto Tarnwick Manager z {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Usuń Tarnwick z tego komputera",  // Remove Tarnwick from this computer
    "Usunięto: {list}.",  // Removed: {list}.
    "Nie usunięto: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Ustawienia Tarnwick",  // Tarnwick settings
    "Usunięto z: {list}. {tail} Usuwanie Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Usunięto z: {list}. Usuwanie Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Twoje miejsce zostało zwolnione.",  // Your place is freed.
    "Nie udało się usunąć Tarnwick Manager: {reason}. Wszystko inne zostało usunięte.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Pokaż folder",  // Show folder
    "Tarnwick został usunięty z tego komputera.",  // Tarnwick is removed from this computer.
    "Usunięto z: {list}.",  // Removed from {list}.
    "Nie udało się otworzyć programu pocztowego. Napisz do nas na ten adres:",  // We could not open your mail program. Write to us at this address:
    "Skopiowano adres.",  // Address copied.
    "Brak połączenia z serwerem Tarnwick. Sprawdź połączenie z internetem.",  // No connection to the Tarnwick server. Check the internet connection.
    "Sprawdź połączenie z internetem i spróbuj ponownie.",  // Check the internet connection and try again.
    "Spróbuj ponownie za kilka minut.",  // Try again in a few minutes.
    "Zaloguj się ponownie.",  // Sign in again.
    "Zamknij program Illustrator i spróbuj ponownie.",  // Close Illustrator and try again.
    "Skontaktuj się z pomocą techniczną i prześlij szczegóły.",  // Contact support and send the details.
    "Kod błędu: {code}",  // Error code: {code}
    "Kopiuj szczegóły",  // Copy details
    "Kopiuj dla pomocy technicznej",  // Copy for support
    "Skopiowano szczegóły.",  // Details copied.
    "Dostępny jest Tarnwick Manager {version}.",  // Tarnwick Manager {version} is available.
    "Nie udało się zweryfikować aktualizacji.",  // Could not verify the update.
    "Obecna wersja nadal działa.",  // The version you have keeps working.
    "Wylogowano. Miejsce tego komputera zostało zwolnione.",  // Signed out. This computer's place is freed.
    "Usuń Tarnwick z tego Maca",  // Remove Tarnwick from this Mac
    "Usunąć Tarnwick z tego komputera?",  // Remove Tarnwick from this computer?
    "Tarnwick w: {list}",  // Tarnwick in {list}
    "Wylogowanie z konta – miejsce tego komputera zostanie zwolnione",  // Sign out of your account - this computer's place is freed
    "Strona logowania została otwarta w {browser}. Dokończ tam logowanie.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Przeglądarka się nie otworzyła. Skopiuj łącze do dowolnej przeglądarki lub zaloguj się kodem.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Przeglądarka się nie otworzyła. Skopiuj łącze do dowolnej przeglądarki.",  // The browser did not open. Copy the link into any browser.
    "Otwórz ponownie",  // Open again
    "Kopiuj łącze",  // Copy link
    "Kończenie logowania…",  // Finishing sign-in...
    "Logowanie nie zostało ukończone. Spróbuj ponownie.",  // Sign-in did not finish. Try again.
    "nie można było przenieść do Kosza",  // it could not be moved to the Trash
    "Nie uruchamiaj programu Illustrator przed zakończeniem tej operacji.",  // Do not start Illustrator until this finishes.
    "Wszystko: Tarnwick we wszystkich wersjach programu Illustrator, Tarnwick Manager i jego ustawienia",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Otworzy się w {browser}",  // Opens in {browser}
    "Jeśli Edge pokaże własny ekran powitalny, wybierz „Zacznij bez swoich danych” – potem otworzy się strona Tarnwick.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Nie znaleziono programu Illustrator. Jeśli dopiero został zainstalowany lub zaktualizowany, uruchom go raz, zamknij, a potem kliknij Znajdź ponownie.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Znajdź ponownie",  // Find again
    "Wybierz folder…",  // Choose folder…
    "Inna kopia Tarnwick znajduje się w {folder}. Illustrator wczytałby obie.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Pokaż w folderze",  // Show in folder
    "Aby ją usunąć, usuń plik {file} z tego folderu. Tarnwick Manager nie zmienia tej kopii.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Kopia zainstalowana przez Tarnwick Manager została usunięta. Kopia w {folder} pozostała.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Zainstaluj we wszystkich",  // Install in all
    "Odrzucono logowanie. Niczego nie połączono.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager chce usunąć Tarnwick z programu Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Nie usunięto: okno hasła zostało zamknięte.",  // Not removed: the password window was closed.
    "Trwa instalowanie Tarnwick. Zaczekaj.",  // Tarnwick is being installed. Please wait.
    "Trwa aktualizowanie Tarnwick. Zaczekaj.",  // Tarnwick is being updated. Please wait.
    "Trwa usuwanie Tarnwick. Zaczekaj.",  // Tarnwick is being removed. Please wait.
    "Ten komputer może nadal być liczony na Twoim koncie.",  // This computer may still count in your account.
    "Szczegóły",  // Details
    "Pobrany plik jest uszkodzony",  // Download arrived damaged
    "Pobieranie przerwane",  // Download stopped
    "Wszystko zostało przywrócone.",  // Everything was put back.
    "Zalogowano jako {email}",  // Signed in as {email}
    "Zalogowano jako {email} (Apple, ukryty adres)",  // Signed in as {email} (Apple, hidden address)
    "Zalogowano (adres konta pojawi się, gdy połączysz się z internetem)",  // Signed in (the account address appears when you are online)
    "Ten komputer zostanie też wylogowany z Twojego konta Tarnwick.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick został usunięty z tego komputera, z wyjątkiem samego Tarnwick Manager.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager został zainstalowany jako pakiet systemowy. Usuń go za pomocą menedżera pakietów:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "nie można było usunąć z uprawnieniami administratora",  // removing it with administrator rights failed
    "nie można było ich usunąć",  // they could not be deleted
    "Tarnwick jest zainstalowany w Illustratorze, ale nie udało się umieścić Tarnwick Manager w folderze {folder}. Kliknij Gotowe, aby spróbować ponownie.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Szczegóły ukryte.",  // Details hidden.
};
static_assert(std::size(kPlTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextPl = {
    "pl",
    "Polski",
    {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"},
    kManagerTextKeys,
    kPlTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
