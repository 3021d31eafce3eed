// Italiano: texts in key order, one per key of ManagerTextKeys.cpp.
// The user is addressed as "tu"; buttons are imperatives ("Installa", "Riprova").
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kItTexts[] = {
    "Accedi a Tarnwick",  // Sign in to Tarnwick
    "Usa invece un codice",  // Use a code instead
    "Indietro",  // Back
    "Continuando accetti il {link}",  // By continuing you agree to the {link}
    "Contratto di licenza",  // License Agreement
    "Riprova",  // Try again
    "Il tuo codice",  // Your code
    "Annulla",  // Cancel
    "Richiesta del codice…",  // Asking for a code...
    "Approva questo computer nel browser. In attesa…",  // Approve this computer in the browser. Waiting...
    "Il codice è scaduto. Ricomincia.",  // The code ran out. Start again.
    "L’accesso è stato annullato.",  // Sign-in was cancelled.
    "L’accesso non corrisponde. Accedi di nuovo.",  // The sign-in did not match. Please sign in again.
    "Questo computer è stato disconnesso dal tuo account. Accedi di nuovo.",  // This computer was signed out in your account. Sign in again.
    "Accedi di nuovo",  // Sign in again
    "Tarnwick in Illustrator",  // Tarnwick in Illustrator
    "Tarnwick non è installato",  // Tarnwick is not installed
    "Tarnwick non supporta ancora questa versione",  // Tarnwick does not support this version yet
    "Tarnwick non è ancora disponibile per questa versione",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} disponibile",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · aggiornato",  // Tarnwick {version} · up to date
    "Installa",  // Install
    "Aggiorna",  // Update
    "Aggiorna tutti",  // Update all
    "Apri Tarnwick",  // Open Tarnwick
    "Avvia Illustrator se è chiuso e apre il pannello Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Installazione…",  // Installing...
    "Aggiornamento…",  // Updating...
    "Questa cartella non contiene Illustrator. Scegli ad esempio la cartella “Adobe Illustrator 2026”.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Rimuovi Tarnwick…",  // Remove Tarnwick...
    "Rimuovere Tarnwick da {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick viene spostato nella cartella di backup, non eliminato. Con “Installa” puoi ripristinarlo in qualsiasi momento.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "La stessa copia viene caricata anche da {others}, quindi viene rimossa anche da lì.",  // {others} loads the same copy, so it goes from there too.
    "Rimuovi",  // Remove
    "In Illustrator, Tarnwick si trova in Finestra › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} è installato. Apri Tarnwick per iniziare.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Aggiornato alla versione {version}.",  // Updated to {version}.
    "Rimosso. La copia resta nel backup; con “Installa” puoi ripristinarla.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Apertura del pannello Tarnwick…",  // Opening the Tarnwick panel...
    "Avvio di {illustrator} con Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick non è riuscito a chiedere a Illustrator di aprirlo. Aprilo in Illustrator da Finestra › Tarnwick.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator non si è avviato. Prova ad aprirlo dalla cartella Applicazioni.",  // Illustrator did not start. Try opening it from Applications.
    "Chiudi prima {illustrator}: Tarnwick viene installato a Illustrator chiuso.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Questa release non include Tarnwick per questo Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "Il download è arrivato danneggiato. Non è stato modificato nulla.",  // Download arrived damaged. Nothing was changed.
    "Impossibile estrarre il download. Non è stato modificato nulla.",  // Download couldn't be unpacked. Nothing was changed.
    "Controllo di sicurezza non riuscito. Non è stato modificato nulla.",  // Safety check failed. Nothing was changed.
    "Non è stato modificato nulla.",  // Nothing was changed.
    "Installazione non riuscita. È stato ripristinato tutto.",  // Couldn't install. Everything was put back.
    "Installazione non riuscita. La tua copia precedente si trova in {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Nessuna connessione",  // No connection
    "Il server non risponde",  // Server not responding
    "Installazione non riuscita",  // Couldn't install
    "Accesso scaduto",  // Sign-in expired
    "Accesso non completato",  // Sign-in didn't finish
    "La tua copia precedente si trova in {folder}.",  // Your old copy is in {folder}.
    "La cartella della release non contiene {file}.",  // The release folder has no {file}.
    "La release indica un indirizzo da cui Tarnwick non scarica.",  // The release names an address Tarnwick does not download from.
    "Il download non è stato completato (il link potrebbe essere scaduto). Riprova.",  // The download did not finish (it may have expired). Try again.
    "Il download non è stato completato. Controlla la connessione a Internet e riprova.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager vuole installare Tarnwick in Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager vuole installare o sostituire il programma condiviso Tarnwick Manager in {folder}, che ogni utente di questo computer avvia.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager vuole rimuovere il programma condiviso Tarnwick Manager da {folder}, che ogni utente di questo computer avvia.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Verifica aggiornamenti",  // Check for updates
    "Verifica in corso…",  // Checking...
    "È disponibile un aggiornamento.",  // An update is ready.
    "Tarnwick è aggiornato.",  // Tarnwick is up to date.
    "Non è stato possibile verificare l’aggiornamento ({why}), quindi non viene proposto.",  // The update could not be checked ({why}) and is not offered.
    "Contatta l’assistenza",  // Contact support
    "Manager {version}",  // Manager {version}
    "Il tuo account",  // Account
    "Dettagli account",  // Account details
    "Gestisci account",  // Manage account
    "Lingua",  // Language
    "Come sul computer ({language})",  // Same as the computer ({language})
    "Fine",  // Done
    "Disconnetti questo computer",  // Sign out of this computer
    "Disconnettere questo Mac?",  // Sign out of this Mac?
    "",  // (empty)
    "Nascondi {app}",  // Hide {app}
    "Esci da {app}",  // Quit {app}
    "Modifica",  // Edit
    "Annulla",  // Undo
    "Ripeti",  // Redo
    "Taglia",  // Cut
    "Copia",  // Copy
    "Incolla",  // Paste
    "Seleziona tutto",  // Select All
    "Finestra",  // Window
    "Chiudi",  // Close
    "Contrai",  // Minimize
    "Disconnettere questo computer?",  // Sign out of this computer?
    "Disconnettere l’account {email}?",  // Sign out of {email}?
    "Accedi",  // Sign in
    "Apri in Illustrator",  // Open in Illustrator
    "Usa un codice",  // Use a code
    "Accedi con un codice",  // Sign in with a code
    "Continua nel browser",  // Continue in your browser
    "Apri",  // Open
    "{version} · Aggiornato",  // {version} · Up to date
    "Non installato",  // Not installed
    "Computer",  // Computers
    "Impostazioni",  // Settings
    "Hai eseguito l’accesso. Puoi chiudere questa pagina e tornare a {app}.",  // You are signed in. You can close this page and return to {app}.
    "Installa Tarnwick",  // Install Tarnwick
    "Installa Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick è installato",  // Tarnwick is installed
    "Impossibile raggiungere il server delle licenze. Controlla la connessione a Internet e riprova.",  // Could not reach the license server. Check the internet connection and try again.
    "Troppi tentativi. Riprova tra {minutes} min.",  // Too many tries. Try again in {minutes} min.
    "Troppi tentativi. Riprova tra qualche minuto.",  // Too many tries. Try again in a few minutes.
    "Il link di download è scaduto. Riprova: verrà richiesto un nuovo link.",  // The download link ran out. Try again - a new link will be asked for.
    "Gli aggiornamenti non sono disponibili al momento. Riprova più tardi.",  // Updates are not available right now. Try again later.
    "Il server di Tarnwick non risponde.",  // The Tarnwick server is not responding.
    "Informazioni su {app}",  // About {app}
    "{version} · Installato",  // {version} · Installed
    "Il tuo accesso non è più valido. Accedi di nuovo.",  // Your sign-in is no longer valid. Please sign in again.
    "Questo computer non è più connesso. Accedi di nuovo per ricevere gli aggiornamenti.",  // This computer is no longer signed in. Sign in again to get updates.
    "Reinstalla",  // Reinstall
    "Per reinstallare serve una connessione a Internet.",  // Reinstalling needs the internet.
    "Ancora nessuna release da reinstallare.",  // No release to reinstall yet.
    "Reinstallato in {illustrator}.",  // Reinstalled in {illustrator}.
    "Disconnesso da {email}. Il posto di questo computer è stato liberato.",  // Signed out of {email}. This computer's place is freed.
    "Disconnessione non confermata",  // Sign-out not confirmed
    "Disconnetti solo su questo computer",  // Sign out only on this computer
    "Chiudi {illustrator} per installare Tarnwick. Prima salva i tuoi file.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Chiudi {illustrator} per aggiornare Tarnwick. Prima salva i tuoi file.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Chiudi {illustrator} per reinstallare Tarnwick. Prima salva i tuoi file.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Chiudi {illustrator} per rimuovere Tarnwick. Prima salva i tuoi file.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Chiudi e continua",  // Close and continue
    "In attesa della chiusura di {illustrator}. Se Illustrator chiede dei file non salvati, rispondi lì.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator è ancora aperto: completa l’operazione in Illustrator oppure fai clic su “Annulla”.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} e {last}",  // {list} and {last}
    "Installato: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Versione precedente {version}",  // Older version {version}
    "Ora installato in: {list}.",  // Installed now in: {list}.
    "Non installato in {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Già aggiornato: {list}.",  // Already up to date: {list}.
    "Il tuo accesso su questo computer è scaduto.",  // Your sign-in on this computer expired.
    "Questo computer è stato disconnesso dal tuo account Tarnwick.",  // This computer was signed out in your Tarnwick account.
    "Hai cambiato account su " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "Cambia account",  // Switch account
    "Sei passato a {to}. Il posto di {from} su questo computer è stato liberato.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Sei passato a {to}.",  // Switched to {to}.
    "L’account {email} potrebbe ancora includere questo computer: liberalo sul sito web.",  // {email}'s account may still count this computer - free it on the website.
    "Accesso ancora attivo come {email}.",  // Still signed in as {email}.
    "Impossibile salvare il nuovo accesso ({code}).",  // Could not save the new sign-in ({code}).
    "Completamento del cambio account…",  // Finishing the switch...
    "Hai aperto Tarnwick Manager da {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Rimuovi Tarnwick da questo computer",  // Remove Tarnwick from this computer
    "Rimosso: {list}.",  // Removed: {list}.
    "Non rimosso: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Impostazioni di Tarnwick",  // Tarnwick settings
    "Rimosso da {list}. {tail} Rimozione di Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Rimosso da {list}. Rimozione di Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Il tuo posto è stato liberato.",  // Your place is freed.
    "Impossibile rimuovere Tarnwick Manager: {reason}. Tutto il resto è stato rimosso.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Mostra cartella",  // Show folder
    "Tarnwick è stato rimosso da questo computer.",  // Tarnwick is removed from this computer.
    "Rimosso da {list}.",  // Removed from {list}.
    "Non è stato possibile aprire il programma di posta. Scrivici a questo indirizzo:",  // We could not open your mail program. Write to us at this address:
    "Indirizzo copiato.",  // Address copied.
    "Nessuna connessione al server di Tarnwick. Controlla la connessione a Internet.",  // No connection to the Tarnwick server. Check the internet connection.
    "Controlla la connessione a Internet e riprova.",  // Check the internet connection and try again.
    "Riprova tra qualche minuto.",  // Try again in a few minutes.
    "Accedi di nuovo.",  // Sign in again.
    "Chiudi Illustrator e riprova.",  // Close Illustrator and try again.
    "Contatta l’assistenza e invia i dettagli.",  // Contact support and send the details.
    "Codice di errore: {code}",  // Error code: {code}
    "Copia dettagli",  // Copy details
    "Copia per l’assistenza",  // Copy for support
    "Dettagli copiati.",  // Details copied.
    "Tarnwick Manager {version} è disponibile.",  // Tarnwick Manager {version} is available.
    "Impossibile verificare l’aggiornamento.",  // Could not verify the update.
    "La versione che hai continua a funzionare.",  // The version you have keeps working.
    "Disconnesso. Il posto di questo computer è stato liberato.",  // Signed out. This computer's place is freed.
    "Rimuovi Tarnwick da questo Mac",  // Remove Tarnwick from this Mac
    "Rimuovere Tarnwick da questo computer?",  // Remove Tarnwick from this computer?
    "Tarnwick in {list}",  // Tarnwick in {list}
    "Disconnessione dal tuo account: il posto di questo computer viene liberato",  // Sign out of your account - this computer's place is freed
    "La pagina di accesso è stata aperta in {browser}. Completa l’accesso lì.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Il browser non si è aperto. Copia il link in un browser qualsiasi o accedi con un codice.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Il browser non si è aperto. Copia il link in un browser qualsiasi.",  // The browser did not open. Copy the link into any browser.
    "Apri di nuovo",  // Open again
    "Copia link",  // Copy link
    "Completamento dell’accesso…",  // Finishing sign-in...
    "L’accesso non è stato completato. Riprova.",  // Sign-in did not finish. Try again.
    "spostamento nel Cestino non riuscito",  // it could not be moved to the Trash
    "Non avviare Illustrator finché l’operazione non è terminata.",  // Do not start Illustrator until this finishes.
    "Tutto: Tarnwick in ogni Illustrator, Tarnwick Manager e le sue impostazioni",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Si apre in {browser}",  // Opens in {browser}
    "Se Edge mostra la propria schermata di benvenuto, scegli “Inizia senza i tuoi dati”: subito dopo si apre la pagina di Tarnwick.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator non trovato. Se l’hai appena installato o aggiornato, avvialo una volta, chiudilo e poi fai clic su “Cerca di nuovo”.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Cerca di nuovo",  // Find again
    "Scegli cartella…",  // Choose folder…
    "Un’altra copia di Tarnwick si trova in {folder}. Illustrator le caricherebbe entrambe.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Mostra nella cartella",  // Show in folder
    "Per rimuoverla, elimina {file} da quella cartella. Tarnwick Manager non la tocca.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "La copia di Tarnwick Manager è stata rimossa. Quella in {folder} rimane.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Installa in tutti",  // Install in all
    "Accesso rifiutato. Non è stato collegato nulla.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager vuole rimuovere Tarnwick da Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Non rimosso: la finestra della password è stata chiusa.",  // Not removed: the password window was closed.
    "Installazione di Tarnwick in corso. Attendi.",  // Tarnwick is being installed. Please wait.
    "Aggiornamento di Tarnwick in corso. Attendi.",  // Tarnwick is being updated. Please wait.
    "Rimozione di Tarnwick in corso. Attendi.",  // Tarnwick is being removed. Please wait.
    "Questo computer potrebbe risultare ancora nel tuo account.",  // This computer may still count in your account.
    "Dettagli",  // Details
    "Il download è arrivato danneggiato",  // Download arrived damaged
    "Download interrotto",  // Download stopped
    "È stato ripristinato tutto.",  // Everything was put back.
    "Accesso effettuato come {email}",  // Signed in as {email}
    "Accesso effettuato come {email} (Apple, indirizzo nascosto)",  // Signed in as {email} (Apple, hidden address)
    "Accesso effettuato (l’indirizzo dell’account appare quando sei online)",  // Signed in (the account address appears when you are online)
    "Questo computer viene anche disconnesso dal tuo account Tarnwick.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick è stato rimosso da questo computer, tranne Tarnwick Manager stesso.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager è stato installato come pacchetto di sistema. Rimuovilo con il gestore dei pacchetti:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "rimozione con i privilegi di amministratore non riuscita",  // removing it with administrator rights failed
    "non è stato possibile eliminarle",  // they could not be deleted
    "Tarnwick è installato in Illustrator, ma non è stato possibile spostare Tarnwick Manager in {folder}. Fai clic su “Fine” per riprovare.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Dettagli nascosti.",  // Details hidden.
};
static_assert(std::size(kItTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextIt = {
    "it",
    "Italiano",
    {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
    kManagerTextKeys,
    kItTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
