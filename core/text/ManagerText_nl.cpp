// Nederlands: texts in key order, one per key of ManagerTextKeys.cpp.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kNlTexts[] = {
    "Inloggen bij Tarnwick",  // Sign in to Tarnwick
    "Liever een code gebruiken",  // Use a code instead
    "Terug",  // Back
    "Door verder te gaan, ga je akkoord met de {link}",  // By continuing you agree to the {link}
    "Licentieovereenkomst",  // License Agreement
    "Opnieuw proberen",  // Try again
    "Je code",  // Your code
    "Annuleren",  // Cancel
    "Code aanvragen…",  // Asking for a code...
    "Keur deze computer goed in de browser. Wachten…",  // Approve this computer in the browser. Waiting...
    "De code is verlopen. Begin opnieuw.",  // The code ran out. Start again.
    "Inloggen is geannuleerd.",  // Sign-in was cancelled.
    "De inlogpoging kon niet worden bevestigd. Log opnieuw in.",  // The sign-in did not match. Please sign in again.
    "Deze computer is via je account uitgelogd. Log opnieuw in.",  // This computer was signed out in your account. Sign in again.
    "Opnieuw inloggen",  // Sign in again
    "Tarnwick in Illustrator",  // Tarnwick in Illustrator
    "Tarnwick is niet geïnstalleerd",  // Tarnwick is not installed
    "Tarnwick ondersteunt deze versie nog niet",  // Tarnwick does not support this version yet
    "Tarnwick is nog niet beschikbaar voor deze versie",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} beschikbaar",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · up-to-date",  // Tarnwick {version} · up to date
    "Installeren",  // Install
    "Bijwerken",  // Update
    "Alles bijwerken",  // Update all
    "Tarnwick openen",  // Open Tarnwick
    "Start Illustrator als het gesloten is en opent het Tarnwick-paneel.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Installeren…",  // Installing...
    "Bijwerken…",  // Updating...
    "Geen Illustrator in die map. Kies er een zoals Adobe Illustrator 2026.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Tarnwick verwijderen…",  // Remove Tarnwick...
    "Tarnwick verwijderen uit {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick wordt naar de back-upmap verplaatst, niet gewist. Met Installeren zet je het op elk moment terug.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} laadt dezelfde kopie, dus daar verdwijnt Tarnwick ook.",  // {others} loads the same copy, so it goes from there too.
    "Verwijderen",  // Remove
    "In Illustrator vind je Tarnwick onder Venster › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} is geïnstalleerd. Open Tarnwick om te beginnen.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Bijgewerkt naar {version}.",  // Updated to {version}.
    "Verwijderd. De kopie blijft bewaard in de back-up; met Installeren zet je die terug.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Tarnwick-paneel openen…",  // Opening the Tarnwick panel...
    "{illustrator} starten met Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick kon Illustrator niet vragen om het te openen. Open het in Illustrator via Venster › Tarnwick.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator is niet gestart. Probeer het te openen vanuit Programma’s.",  // Illustrator did not start. Try opening it from Applications.
    "Sluit eerst {illustrator} af – Tarnwick wordt geïnstalleerd terwijl Illustrator gesloten is.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Deze release bevat geen Tarnwick voor deze Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "De download is beschadigd aangekomen. Er is niets gewijzigd.",  // Download arrived damaged. Nothing was changed.
    "De download kon niet worden uitgepakt. Er is niets gewijzigd.",  // Download couldn't be unpacked. Nothing was changed.
    "De veiligheidscontrole is mislukt. Er is niets gewijzigd.",  // Safety check failed. Nothing was changed.
    "Er is niets gewijzigd.",  // Nothing was changed.
    "Installeren mislukt. Alles is teruggezet.",  // Couldn't install. Everything was put back.
    "Installeren mislukt. Je oude kopie staat in {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Geen verbinding",  // No connection
    "Server reageert niet",  // Server not responding
    "Installeren mislukt",  // Couldn't install
    "Sessie verlopen",  // Sign-in expired
    "Inloggen niet voltooid",  // Sign-in didn't finish
    "Je oude kopie staat in {folder}.",  // Your old copy is in {folder}.
    "De releasemap bevat geen {file}.",  // The release folder has no {file}.
    "De release verwijst naar een adres waarvan Tarnwick niet downloadt.",  // The release names an address Tarnwick does not download from.
    "De download is niet voltooid (mogelijk verlopen). Probeer het opnieuw.",  // The download did not finish (it may have expired). Try again.
    "De download is niet voltooid. Controleer de internetverbinding en probeer het opnieuw.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager wil Tarnwick in Illustrator installeren.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager wil het gedeelde programma Tarnwick Manager in {folder} installeren of vervangen, dat elke gebruiker van deze computer start.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager wil het gedeelde programma Tarnwick Manager uit {folder} verwijderen, dat elke gebruiker van deze computer start.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Zoeken naar updates",  // Check for updates
    "Controleren…",  // Checking...
    "Er staat een update klaar.",  // An update is ready.
    "Tarnwick is up-to-date.",  // Tarnwick is up to date.
    "De update kon niet worden gecontroleerd ({why}) en wordt niet aangeboden.",  // The update could not be checked ({why}) and is not offered.
    "Contact met support",  // Contact support
    "Manager {version}",  // Manager {version}
    "Account",  // Account
    "Accountgegevens",  // Account details
    "Account beheren",  // Manage account
    "Taal",  // Language
    "Zoals op de computer ({language})",  // Same as the computer ({language})
    "Gereed",  // Done
    "Uitloggen op deze computer",  // Sign out of this computer
    "Uitloggen op deze Mac?",  // Sign out of this Mac?
    "",  // (empty)
    "{app} verbergen",  // Hide {app}
    "{app} afsluiten",  // Quit {app}
    "Bewerken",  // Edit
    "Ongedaan maken",  // Undo
    "Opnieuw uitvoeren",  // Redo
    "Knippen",  // Cut
    "Kopiëren",  // Copy
    "Plakken",  // Paste
    "Alles selecteren",  // Select All
    "Venster",  // Window
    "Sluiten",  // Close
    "Minimaliseren",  // Minimize
    "Uitloggen op deze computer?",  // Sign out of this computer?
    "{email} uitloggen?",  // Sign out of {email}?
    "Inloggen",  // Sign in
    "Openen in Illustrator",  // Open in Illustrator
    "Een code gebruiken",  // Use a code
    "Inloggen met een code",  // Sign in with a code
    "Ga verder in je browser",  // Continue in your browser
    "Openen",  // Open
    "{version} · Up-to-date",  // {version} · Up to date
    "Niet geïnstalleerd",  // Not installed
    "Computers",  // Computers
    "Instellingen",  // Settings
    "Je bent ingelogd. Je kunt deze pagina sluiten en teruggaan naar {app}.",  // You are signed in. You can close this page and return to {app}.
    "Tarnwick installeren",  // Install Tarnwick
    "Tarnwick {version} installeren",  // Install Tarnwick {version}
    "Tarnwick is geïnstalleerd",  // Tarnwick is installed
    "Kan de licentieserver niet bereiken. Controleer de internetverbinding en probeer het opnieuw.",  // Could not reach the license server. Check the internet connection and try again.
    "Te veel pogingen. Probeer het over {minutes} min. opnieuw.",  // Too many tries. Try again in {minutes} min.
    "Te veel pogingen. Probeer het over een paar minuten opnieuw.",  // Too many tries. Try again in a few minutes.
    "De downloadlink is verlopen. Probeer het opnieuw – er wordt een nieuwe link aangevraagd.",  // The download link ran out. Try again - a new link will be asked for.
    "Updates zijn nu niet beschikbaar. Probeer het later opnieuw.",  // Updates are not available right now. Try again later.
    "De Tarnwick-server reageert niet.",  // The Tarnwick server is not responding.
    "Over {app}",  // About {app}
    "{version} · Geïnstalleerd",  // {version} · Installed
    "Je inloggegevens zijn niet meer geldig. Log opnieuw in.",  // Your sign-in is no longer valid. Please sign in again.
    "Deze computer is niet meer ingelogd. Log opnieuw in om updates te krijgen.",  // This computer is no longer signed in. Sign in again to get updates.
    "Opnieuw installeren",  // Reinstall
    "Opnieuw installeren vereist internet.",  // Reinstalling needs the internet.
    "Nog geen release om opnieuw te installeren.",  // No release to reinstall yet.
    "Opnieuw geïnstalleerd in {illustrator}.",  // Reinstalled in {illustrator}.
    "Uitgelogd bij {email}. De plek van deze computer is vrijgegeven.",  // Signed out of {email}. This computer's place is freed.
    "Uitloggen niet bevestigd",  // Sign-out not confirmed
    "Alleen op deze computer uitloggen",  // Sign out only on this computer
    "Sluit {illustrator} om Tarnwick te installeren. Bewaar eerst je bestanden.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Sluit {illustrator} om Tarnwick bij te werken. Bewaar eerst je bestanden.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Sluit {illustrator} om Tarnwick opnieuw te installeren. Bewaar eerst je bestanden.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Sluit {illustrator} om Tarnwick te verwijderen. Bewaar eerst je bestanden.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Sluiten en doorgaan",  // Close and continue
    "Wachten tot {illustrator} is gesloten. Vraagt Illustrator naar niet-bewaarde bestanden, antwoord dan daar.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator is nog open – rond het af in Illustrator of kies Annuleren.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} en {last}",  // {list} and {last}
    "Geïnstalleerd: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Oudere versie {version}",  // Older version {version}
    "Nu geïnstalleerd in: {list}.",  // Installed now in: {list}.
    "Niet geïnstalleerd in {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Al up-to-date: {list}.",  // Already up to date: {list}.
    "Je sessie op deze computer is verlopen.",  // Your sign-in on this computer expired.
    "Deze computer is via je Tarnwick-account uitgelogd.",  // This computer was signed out in your Tarnwick account.
    "Je bent op " TW_SETTING_ACCOUNT_HOST " van account gewisseld.",  // You switched accounts on <account host>.
    "Van account wisselen",  // Switch account
    "Gewisseld naar {to}. De plek van {from} op deze computer is vrijgegeven.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Gewisseld naar {to}.",  // Switched to {to}.
    "Het account van {email} telt deze computer mogelijk nog mee – geef hem vrij op de website.",  // {email}'s account may still count this computer - free it on the website.
    "Nog steeds ingelogd als {email}.",  // Still signed in as {email}.
    "Kan de nieuwe inloggegevens niet bewaren ({code}).",  // Could not save the new sign-in ({code}).
    "Accountwissel afronden…",  // Finishing the switch...
    "Je hebt Tarnwick Manager geopend vanuit {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Tarnwick verwijderen van deze computer",  // Remove Tarnwick from this computer
    "Verwijderd: {list}.",  // Removed: {list}.
    "Niet verwijderd: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Tarnwick-instellingen",  // Tarnwick settings
    "Verwijderd uit {list}. {tail} Tarnwick Manager wordt verwijderd…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Verwijderd uit {list}. Tarnwick Manager wordt verwijderd…",  // Removed from {list}. Removing Tarnwick Manager...
    "Je plek is vrijgegeven.",  // Your place is freed.
    "Tarnwick Manager kon niet worden verwijderd: {reason}. Al het andere is verwijderd.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Map tonen",  // Show folder
    "Tarnwick is van deze computer verwijderd.",  // Tarnwick is removed from this computer.
    "Verwijderd uit {list}.",  // Removed from {list}.
    "We konden je e-mailprogramma niet openen. Schrijf ons op dit adres:",  // We could not open your mail program. Write to us at this address:
    "Adres gekopieerd.",  // Address copied.
    "Geen verbinding met de Tarnwick-server. Controleer de internetverbinding.",  // No connection to the Tarnwick server. Check the internet connection.
    "Controleer de internetverbinding en probeer het opnieuw.",  // Check the internet connection and try again.
    "Probeer het over een paar minuten opnieuw.",  // Try again in a few minutes.
    "Log opnieuw in.",  // Sign in again.
    "Sluit Illustrator en probeer het opnieuw.",  // Close Illustrator and try again.
    "Neem contact op met support en stuur de details mee.",  // Contact support and send the details.
    "Foutcode: {code}",  // Error code: {code}
    "Details kopiëren",  // Copy details
    "Kopiëren voor support",  // Copy for support
    "Details gekopieerd.",  // Details copied.
    "Tarnwick Manager {version} is beschikbaar.",  // Tarnwick Manager {version} is available.
    "Kan de update niet verifiëren.",  // Could not verify the update.
    "Je huidige versie blijft gewoon werken.",  // The version you have keeps working.
    "Uitgelogd. De plek van deze computer is vrijgegeven.",  // Signed out. This computer's place is freed.
    "Tarnwick verwijderen van deze Mac",  // Remove Tarnwick from this Mac
    "Tarnwick verwijderen van deze computer?",  // Remove Tarnwick from this computer?
    "Tarnwick in {list}",  // Tarnwick in {list}
    "Uitloggen bij je account – de plek van deze computer wordt vrijgegeven",  // Sign out of your account - this computer's place is freed
    "De inlogpagina is geopend in {browser}. Rond het inloggen daar af.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "De browser is niet geopend. Kopieer de link naar een willekeurige browser of log in met een code.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "De browser is niet geopend. Kopieer de link naar een willekeurige browser.",  // The browser did not open. Copy the link into any browser.
    "Opnieuw openen",  // Open again
    "Link kopiëren",  // Copy link
    "Inloggen afronden…",  // Finishing sign-in...
    "Inloggen niet voltooid. Probeer het opnieuw.",  // Sign-in did not finish. Try again.
    "het kon niet naar de Prullenmand worden verplaatst",  // it could not be moved to the Trash
    "Start Illustrator niet voordat dit klaar is.",  // Do not start Illustrator until this finishes.
    "Alles: Tarnwick in elke Illustrator, Tarnwick Manager en de bijbehorende instellingen",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Opent in {browser}",  // Opens in {browser}
    "Toont Edge een eigen welkomstscherm, kies dan “Starten zonder je gegevens” – daarna opent de Tarnwick-pagina.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator niet gevonden. Heb je het net geïnstalleerd of bijgewerkt? Start het dan één keer, sluit het en klik daarna op Opnieuw zoeken.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Opnieuw zoeken",  // Find again
    "Map kiezen…",  // Choose folder…
    "Er staat nog een kopie van Tarnwick in {folder}. Illustrator zou beide laden.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Tonen in map",  // Show in folder
    "Om deze kopie te verwijderen, wis je {file} uit die map. Tarnwick Manager laat hem ongemoeid.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "De kopie van Tarnwick Manager is verwijderd. De kopie in {folder} blijft staan.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "In alle installeren",  // Install in all
    "Inloggen geweigerd. Er is niets gekoppeld.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager wil Tarnwick uit Illustrator verwijderen.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Niet verwijderd: het wachtwoordvenster is gesloten.",  // Not removed: the password window was closed.
    "Tarnwick wordt geïnstalleerd. Even geduld.",  // Tarnwick is being installed. Please wait.
    "Tarnwick wordt bijgewerkt. Even geduld.",  // Tarnwick is being updated. Please wait.
    "Tarnwick wordt verwijderd. Even geduld.",  // Tarnwick is being removed. Please wait.
    "Deze computer telt mogelijk nog mee in je account.",  // This computer may still count in your account.
    "Details",  // Details
    "De download is beschadigd aangekomen",  // Download arrived damaged
    "Download gestopt",  // Download stopped
    "Alles is teruggezet.",  // Everything was put back.
    "Ingelogd als {email}",  // Signed in as {email}
    "Ingelogd als {email} (Apple, verborgen adres)",  // Signed in as {email} (Apple, hidden address)
    "Ingelogd (het accountadres verschijnt zodra je online bent)",  // Signed in (the account address appears when you are online)
    "Deze computer wordt ook uitgelogd bij je Tarnwick-account.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick is van deze computer verwijderd, behalve Tarnwick Manager zelf.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager is als systeempakket geïnstalleerd. Verwijder het met de pakketbeheerder:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "het kon niet met beheerdersrechten worden verwijderd",  // removing it with administrator rights failed
    "ze konden niet worden verwijderd",  // they could not be deleted
    "Tarnwick is geïnstalleerd in Illustrator, maar Tarnwick Manager kon niet in {folder} worden geplaatst. Klik op Gereed om het opnieuw te proberen.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Details verborgen.",  // Details hidden.
};
static_assert(std::size(kNlTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextNl = {
    "nl",
    "Nederlands",
    {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
    kManagerTextKeys,
    kNlTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
