// Deutsch: texts in key order, one per key of ManagerTextKeys.cpp.
// The user is addressed as "du"; an ellipsis follows a blank ("Wird geprüft …").
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kDeTexts[] = {
    "Bei Tarnwick anmelden",  // Sign in to Tarnwick
    "Stattdessen einen Code verwenden",  // Use a code instead
    "Zurück",  // Back
    "Wenn du fortfährst, stimmst du der {link} zu",  // By continuing you agree to the {link}
    "Lizenzvereinbarung",  // License Agreement
    "Erneut versuchen",  // Try again
    "Dein Code",  // Your code
    "Abbrechen",  // Cancel
    "Code wird angefordert …",  // Asking for a code...
    "Bestätige diesen Computer im Browser. Warten …",  // Approve this computer in the browser. Waiting...
    "Der Code ist abgelaufen. Beginne von vorn.",  // The code ran out. Start again.
    "Die Anmeldung wurde abgebrochen.",  // Sign-in was cancelled.
    "Die Anmeldung stimmte nicht überein. Bitte melde dich erneut an.",  // The sign-in did not match. Please sign in again.
    "Dieser Computer wurde in deinem Konto abgemeldet. Melde dich erneut an.",  // This computer was signed out in your account. Sign in again.
    "Erneut anmelden",  // Sign in again
    "Tarnwick in Illustrator",  // Tarnwick in Illustrator
    "Tarnwick ist nicht installiert",  // Tarnwick is not installed
    "Tarnwick unterstützt diese Version noch nicht",  // Tarnwick does not support this version yet
    "Tarnwick ist für diese Version noch nicht verfügbar",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} verfügbar",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · aktuell",  // Tarnwick {version} · up to date
    "Installieren",  // Install
    "Aktualisieren",  // Update
    "Alle aktualisieren",  // Update all
    "Tarnwick öffnen",  // Open Tarnwick
    "Startet Illustrator, falls es geschlossen ist, und öffnet das Tarnwick-Bedienfeld.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Wird installiert …",  // Installing...
    "Wird aktualisiert …",  // Updating...
    "Dieser Ordner enthält kein Illustrator. Wähle z. B. den Ordner „Adobe Illustrator 2026“.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Tarnwick entfernen …",  // Remove Tarnwick...
    "Tarnwick aus {illustrator} entfernen?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick wird in den Sicherungsordner verschoben, nicht gelöscht. Mit „Installieren“ holst du es jederzeit zurück.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "Dieselbe Kopie wird auch von {others} geladen und daher auch dort entfernt.",  // {others} loads the same copy, so it goes from there too.
    "Entfernen",  // Remove
    "In Illustrator findest du Tarnwick unter Fenster › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} ist installiert. Öffne Tarnwick, um loszulegen.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Auf {version} aktualisiert.",  // Updated to {version}.
    "Entfernt. Die Kopie bleibt in der Sicherung; mit „Installieren“ holst du sie zurück.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Tarnwick-Bedienfeld wird geöffnet …",  // Opening the Tarnwick panel...
    "{illustrator} wird mit Tarnwick gestartet …",  // Starting {illustrator} with Tarnwick...
    "Tarnwick konnte Illustrator nicht zum Öffnen auffordern. Öffne es in Illustrator über Fenster › Tarnwick.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator wurde nicht gestartet. Versuche, es über den Ordner „Programme“ zu öffnen.",  // Illustrator did not start. Try opening it from Applications.
    "Beende zuerst {illustrator} – Tarnwick wird installiert, während Illustrator geschlossen ist.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Dieses Release enthält kein Tarnwick für diese Illustrator-Version.",  // This release has no Tarnwick for this Illustrator.
    "Der Download ist beschädigt angekommen. Es wurde nichts geändert.",  // Download arrived damaged. Nothing was changed.
    "Der Download konnte nicht entpackt werden. Es wurde nichts geändert.",  // Download couldn't be unpacked. Nothing was changed.
    "Sicherheitsprüfung fehlgeschlagen. Es wurde nichts geändert.",  // Safety check failed. Nothing was changed.
    "Es wurde nichts geändert.",  // Nothing was changed.
    "Installation fehlgeschlagen. Alles wurde wiederhergestellt.",  // Couldn't install. Everything was put back.
    "Installation fehlgeschlagen. Deine alte Kopie liegt in {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Keine Verbindung",  // No connection
    "Server antwortet nicht",  // Server not responding
    "Installation fehlgeschlagen",  // Couldn't install
    "Anmeldung abgelaufen",  // Sign-in expired
    "Anmeldung nicht abgeschlossen",  // Sign-in didn't finish
    "Deine alte Kopie liegt in {folder}.",  // Your old copy is in {folder}.
    "Im Release-Ordner fehlt {file}.",  // The release folder has no {file}.
    "Das Release nennt eine Adresse, von der Tarnwick nicht herunterlädt.",  // The release names an address Tarnwick does not download from.
    "Der Download wurde nicht abgeschlossen (der Link ist eventuell abgelaufen). Versuche es erneut.",  // The download did not finish (it may have expired). Try again.
    "Der Download wurde nicht abgeschlossen. Prüfe die Internetverbindung und versuche es erneut.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager möchte Tarnwick in Illustrator installieren.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager möchte das gemeinsame Programm Tarnwick Manager in {folder} installieren oder ersetzen, das jeder Benutzer dieses Computers startet.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager möchte das gemeinsame Programm Tarnwick Manager aus {folder} entfernen, das jeder Benutzer dieses Computers startet.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Nach Updates suchen",  // Check for updates
    "Wird geprüft …",  // Checking...
    "Ein Update steht bereit.",  // An update is ready.
    "Tarnwick ist auf dem neuesten Stand.",  // Tarnwick is up to date.
    "Das Update konnte nicht geprüft werden ({why}) und wird nicht angeboten.",  // The update could not be checked ({why}) and is not offered.
    "Support kontaktieren",  // Contact support
    "Manager {version}",  // Manager {version}
    "Konto",  // Account
    "Kontodetails",  // Account details
    "Konto verwalten",  // Manage account
    "Sprache",  // Language
    "Wie auf dem Computer ({language})",  // Same as the computer ({language})
    "Fertig",  // Done
    "Diesen Computer abmelden",  // Sign out of this computer
    "Diesen Mac abmelden?",  // Sign out of this Mac?
    "",  // (empty)
    "{app} ausblenden",  // Hide {app}
    "{app} beenden",  // Quit {app}
    "Bearbeiten",  // Edit
    "Widerrufen",  // Undo
    "Wiederholen",  // Redo
    "Ausschneiden",  // Cut
    "Kopieren",  // Copy
    "Einsetzen",  // Paste
    "Alles auswählen",  // Select All
    "Fenster",  // Window
    "Schließen",  // Close
    "Im Dock ablegen",  // Minimize
    "Diesen Computer abmelden?",  // Sign out of this computer?
    "Von {email} abmelden?",  // Sign out of {email}?
    "Anmelden",  // Sign in
    "In Illustrator öffnen",  // Open in Illustrator
    "Code verwenden",  // Use a code
    "Mit Code anmelden",  // Sign in with a code
    "Im Browser fortfahren",  // Continue in your browser
    "Öffnen",  // Open
    "{version} · Aktuell",  // {version} · Up to date
    "Nicht installiert",  // Not installed
    "Computer",  // Computers
    "Einstellungen",  // Settings
    "Du bist angemeldet. Du kannst diese Seite schließen und zu {app} zurückkehren.",  // You are signed in. You can close this page and return to {app}.
    "Tarnwick installieren",  // Install Tarnwick
    "Tarnwick {version} installieren",  // Install Tarnwick {version}
    "Tarnwick ist installiert",  // Tarnwick is installed
    "Der Lizenzserver ist nicht erreichbar. Prüfe die Internetverbindung und versuche es erneut.",  // Could not reach the license server. Check the internet connection and try again.
    "Zu viele Versuche. Versuche es in {minutes} Min. erneut.",  // Too many tries. Try again in {minutes} min.
    "Zu viele Versuche. Versuche es in ein paar Minuten erneut.",  // Too many tries. Try again in a few minutes.
    "Der Download-Link ist abgelaufen. Versuche es erneut – ein neuer Link wird angefordert.",  // The download link ran out. Try again - a new link will be asked for.
    "Updates sind gerade nicht verfügbar. Versuche es später erneut.",  // Updates are not available right now. Try again later.
    "Der Tarnwick-Server antwortet nicht.",  // The Tarnwick server is not responding.
    "Über {app}",  // About {app}
    "{version} · Installiert",  // {version} · Installed
    "Deine Anmeldung ist nicht mehr gültig. Bitte melde dich erneut an.",  // Your sign-in is no longer valid. Please sign in again.
    "Dieser Computer ist nicht mehr angemeldet. Melde dich erneut an, um Updates zu erhalten.",  // This computer is no longer signed in. Sign in again to get updates.
    "Neu installieren",  // Reinstall
    "Zum Neuinstallieren wird eine Internetverbindung benötigt.",  // Reinstalling needs the internet.
    "Noch kein Release zum Neuinstallieren vorhanden.",  // No release to reinstall yet.
    "In {illustrator} neu installiert.",  // Reinstalled in {illustrator}.
    "Von {email} abgemeldet. Der Platz dieses Computers ist wieder frei.",  // Signed out of {email}. This computer's place is freed.
    "Abmeldung nicht bestätigt",  // Sign-out not confirmed
    "Nur auf diesem Computer abmelden",  // Sign out only on this computer
    "Schließe {illustrator}, um Tarnwick zu installieren. Speichere vorher deine Dateien.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Schließe {illustrator}, um Tarnwick zu aktualisieren. Speichere vorher deine Dateien.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Schließe {illustrator}, um Tarnwick neu zu installieren. Speichere vorher deine Dateien.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Schließe {illustrator}, um Tarnwick zu entfernen. Speichere vorher deine Dateien.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Schließen und fortfahren",  // Close and continue
    "Es wird gewartet, bis {illustrator} geschlossen ist. Falls Illustrator nach nicht gespeicherten Dateien fragt, antworte dort.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator ist noch geöffnet – schließe den Vorgang in Illustrator ab oder klicke auf „Abbrechen“.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} und {last}",  // {list} and {last}
    "Installiert: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Ältere Version {version}",  // Older version {version}
    "Jetzt installiert in: {list}.",  // Installed now in: {list}.
    "Nicht installiert in {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Bereits aktuell: {list}.",  // Already up to date: {list}.
    "Deine Anmeldung auf diesem Computer ist abgelaufen.",  // Your sign-in on this computer expired.
    "Dieser Computer wurde in deinem Tarnwick-Konto abgemeldet.",  // This computer was signed out in your Tarnwick account.
    "Du hast das Konto auf " TW_SETTING_ACCOUNT_HOST " gewechselt.",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "Konto wechseln",  // Switch account
    "Zu {to} gewechselt. Der Platz von {from} auf diesem Computer ist wieder frei.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Zu {to} gewechselt.",  // Switched to {to}.
    "Das Konto {email} zählt diesen Computer eventuell noch – gib ihn auf der Website frei.",  // {email}'s account may still count this computer - free it on the website.
    "Weiterhin angemeldet als {email}.",  // Still signed in as {email}.
    "Die neue Anmeldung konnte nicht gespeichert werden ({code}).",  // Could not save the new sign-in ({code}).
    "Kontowechsel wird abgeschlossen …",  // Finishing the switch...
    "Du hast Tarnwick Manager aus {illustrator} geöffnet.",  // You opened Tarnwick Manager from {illustrator}.
    "Tarnwick von diesem Computer entfernen",  // Remove Tarnwick from this computer
    "Entfernt: {list}.",  // Removed: {list}.
    "Nicht entfernt: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Tarnwick-Einstellungen",  // Tarnwick settings
    "Aus {list} entfernt. {tail} Tarnwick Manager wird entfernt …",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Aus {list} entfernt. Tarnwick Manager wird entfernt …",  // Removed from {list}. Removing Tarnwick Manager...
    "Dein Platz ist wieder frei.",  // Your place is freed.
    "Tarnwick Manager konnte nicht entfernt werden: {reason}. Alles andere wurde entfernt.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Ordner zeigen",  // Show folder
    "Tarnwick wurde von diesem Computer entfernt.",  // Tarnwick is removed from this computer.
    "Aus {list} entfernt.",  // Removed from {list}.
    "Dein E-Mail-Programm konnte nicht geöffnet werden. Schreib uns an diese Adresse:",  // We could not open your mail program. Write to us at this address:
    "Adresse kopiert.",  // Address copied.
    "Keine Verbindung zum Tarnwick-Server. Prüfe die Internetverbindung.",  // No connection to the Tarnwick server. Check the internet connection.
    "Prüfe die Internetverbindung und versuche es erneut.",  // Check the internet connection and try again.
    "Versuche es in ein paar Minuten erneut.",  // Try again in a few minutes.
    "Melde dich erneut an.",  // Sign in again.
    "Schließe Illustrator und versuche es erneut.",  // Close Illustrator and try again.
    "Kontaktiere den Support und sende die Details.",  // Contact support and send the details.
    "Fehlercode: {code}",  // Error code: {code}
    "Details kopieren",  // Copy details
    "Für den Support kopieren",  // Copy for support
    "Details kopiert.",  // Details copied.
    "Tarnwick Manager {version} ist verfügbar.",  // Tarnwick Manager {version} is available.
    "Das Update konnte nicht überprüft werden.",  // Could not verify the update.
    "Deine aktuelle Version funktioniert weiterhin.",  // The version you have keeps working.
    "Abgemeldet. Der Platz dieses Computers ist wieder frei.",  // Signed out. This computer's place is freed.
    "Tarnwick von diesem Mac entfernen",  // Remove Tarnwick from this Mac
    "Tarnwick von diesem Computer entfernen?",  // Remove Tarnwick from this computer?
    "Tarnwick in {list}",  // Tarnwick in {list}
    "Von deinem Konto abmelden – der Platz dieses Computers wird frei",  // Sign out of your account - this computer's place is freed
    "Die Anmeldeseite wurde in {browser} geöffnet. Schließe die Anmeldung dort ab.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Der Browser wurde nicht geöffnet. Kopiere den Link in einen beliebigen Browser oder melde dich mit einem Code an.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Der Browser wurde nicht geöffnet. Kopiere den Link in einen beliebigen Browser.",  // The browser did not open. Copy the link into any browser.
    "Erneut öffnen",  // Open again
    "Link kopieren",  // Copy link
    "Anmeldung wird abgeschlossen …",  // Finishing sign-in...
    "Die Anmeldung wurde nicht abgeschlossen. Versuche es erneut.",  // Sign-in did not finish. Try again.
    "Verschieben in den Papierkorb fehlgeschlagen",  // it could not be moved to the Trash
    "Starte Illustrator erst, wenn der Vorgang abgeschlossen ist.",  // Do not start Illustrator until this finishes.
    "Alles: Tarnwick in jedem Illustrator, Tarnwick Manager und seine Einstellungen",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Öffnet sich in {browser}",  // Opens in {browser}
    "Wenn Edge einen eigenen Willkommensbildschirm zeigt, wähle „Ohne Ihre Daten starten“ – danach öffnet sich die Tarnwick-Seite.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator wurde nicht gefunden. Wenn du es gerade installiert oder aktualisiert hast, starte es einmal, schließe es und klicke dann auf „Erneut suchen“.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Erneut suchen",  // Find again
    "Ordner wählen …",  // Choose folder…
    "Eine weitere Kopie von Tarnwick liegt in {folder}. Illustrator würde beide laden.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Im Ordner zeigen",  // Show in folder
    "Lösche {file} aus diesem Ordner, um die Kopie zu entfernen. Tarnwick Manager verändert sie nicht.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Die Kopie von Tarnwick Manager wurde entfernt. Die Kopie in {folder} bleibt erhalten.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "In allen installieren",  // Install in all
    "Anmeldung abgelehnt. Es wurde nichts verbunden.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager möchte Tarnwick aus Illustrator entfernen.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Nicht entfernt: Das Passwortfenster wurde geschlossen.",  // Not removed: the password window was closed.
    "Tarnwick wird installiert. Bitte warten.",  // Tarnwick is being installed. Please wait.
    "Tarnwick wird aktualisiert. Bitte warten.",  // Tarnwick is being updated. Please wait.
    "Tarnwick wird entfernt. Bitte warten.",  // Tarnwick is being removed. Please wait.
    "Dieser Computer zählt eventuell noch in deinem Konto.",  // This computer may still count in your account.
    "Details",  // Details
    "Der Download ist beschädigt angekommen",  // Download arrived damaged
    "Download abgebrochen",  // Download stopped
    "Alles wurde wiederhergestellt.",  // Everything was put back.
    "Angemeldet als {email}",  // Signed in as {email}
    "Angemeldet als {email} (Apple, verborgene Adresse)",  // Signed in as {email} (Apple, hidden address)
    "Angemeldet (die Kontoadresse erscheint, sobald du online bist)",  // Signed in (the account address appears when you are online)
    "Dabei wird dieser Computer auch von deinem Tarnwick-Konto abgemeldet.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick wurde von diesem Computer entfernt, bis auf Tarnwick Manager selbst.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager wurde als Systempaket installiert. Entferne es mit der Paketverwaltung:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "Entfernen mit Administratorrechten fehlgeschlagen",  // removing it with administrator rights failed
    "sie konnten nicht gelöscht werden",  // they could not be deleted
    "Tarnwick ist in Illustrator installiert, aber Tarnwick Manager konnte nicht nach {folder} verschoben werden. Klicke auf „Fertig“, um es erneut zu versuchen.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Details ausgeblendet.",  // Details hidden.
};
static_assert(std::size(kDeTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextDe = {
    "de",
    "Deutsch",
    {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni",
     "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
    kManagerTextKeys,
    kDeTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
