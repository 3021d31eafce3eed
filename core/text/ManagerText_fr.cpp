// Français: texts in key order, one per key of ManagerTextKeys.cpp.
// The user is addressed as "vous"; a no-break space (\u00A0) goes before : ; ? ! and inside « ».
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kFrTexts[] = {
    "Connexion à Tarnwick",  // Sign in to Tarnwick
    "Utiliser plutôt un code",  // Use a code instead
    "Retour",  // Back
    "En continuant, vous acceptez le {link}",  // By continuing you agree to the {link}
    "Contrat de licence",  // License Agreement
    "Réessayer",  // Try again
    "Votre code",  // Your code
    "Annuler",  // Cancel
    "Demande d’un code…",  // Asking for a code...
    "Approuvez cet ordinateur dans le navigateur. En attente…",  // Approve this computer in the browser. Waiting...
    "Le code a expiré. Recommencez.",  // The code ran out. Start again.
    "La connexion a été annulée.",  // Sign-in was cancelled.
    "La connexion ne correspond pas. Veuillez vous reconnecter.",  // The sign-in did not match. Please sign in again.
    "Cet ordinateur a été déconnecté depuis votre compte. Reconnectez-vous.",  // This computer was signed out in your account. Sign in again.
    "Se reconnecter",  // Sign in again
    "Tarnwick dans Illustrator",  // Tarnwick in Illustrator
    "Tarnwick n’est pas installé",  // Tarnwick is not installed
    "Tarnwick ne prend pas encore en charge cette version",  // Tarnwick does not support this version yet
    "Tarnwick n’est pas encore disponible pour cette version",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} disponible",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · à jour",  // Tarnwick {version} · up to date
    "Installer",  // Install
    "Mettre à jour",  // Update
    "Tout mettre à jour",  // Update all
    "Ouvrir Tarnwick",  // Open Tarnwick
    "Lance Illustrator s’il est fermé et ouvre le panneau Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Installation…",  // Installing...
    "Mise à jour…",  // Updating...
    "Ce dossier ne contient pas Illustrator. Choisissez par exemple le dossier «\u00A0Adobe Illustrator 2026\u00A0».",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Supprimer Tarnwick…",  // Remove Tarnwick...
    "Supprimer Tarnwick de {illustrator}\u00A0?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick est déplacé dans le dossier de sauvegarde, sans être effacé. «\u00A0Installer\u00A0» le remet en place à tout moment.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "Cette même copie est aussi chargée par {others}\u00A0; elle est donc supprimée là aussi.",  // {others} loads the same copy, so it goes from there too.
    "Supprimer",  // Remove
    "Dans Illustrator, Tarnwick se trouve dans Fenêtre › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} est installé. Ouvrez Tarnwick pour commencer.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Mis à jour vers {version}.",  // Updated to {version}.
    "Supprimé. La copie est conservée dans la sauvegarde\u00A0; «\u00A0Installer\u00A0» la remet en place.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Ouverture du panneau Tarnwick…",  // Opening the Tarnwick panel...
    "Lancement de {illustrator} avec Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick n’a pas pu demander à Illustrator de l’ouvrir. Ouvrez-le depuis Fenêtre › Tarnwick dans Illustrator.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator ne s’est pas lancé. Essayez de l’ouvrir depuis le dossier Applications.",  // Illustrator did not start. Try opening it from Applications.
    "Quittez d’abord {illustrator}\u00A0: Tarnwick s’installe quand Illustrator est fermé.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Cette version ne contient pas Tarnwick pour cet Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "Le téléchargement est arrivé endommagé. Rien n’a été modifié.",  // Download arrived damaged. Nothing was changed.
    "Le téléchargement n’a pas pu être décompressé. Rien n’a été modifié.",  // Download couldn't be unpacked. Nothing was changed.
    "Échec du contrôle de sécurité. Rien n’a été modifié.",  // Safety check failed. Nothing was changed.
    "Rien n’a été modifié.",  // Nothing was changed.
    "Installation impossible. Tout a été remis en place.",  // Couldn't install. Everything was put back.
    "Installation impossible. Votre ancienne copie se trouve dans {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Pas de connexion",  // No connection
    "Le serveur ne répond pas",  // Server not responding
    "Installation impossible",  // Couldn't install
    "Connexion expirée",  // Sign-in expired
    "Connexion non terminée",  // Sign-in didn't finish
    "Votre ancienne copie se trouve dans {folder}.",  // Your old copy is in {folder}.
    "Le dossier de la version ne contient pas {file}.",  // The release folder has no {file}.
    "La version indique une adresse depuis laquelle Tarnwick ne télécharge pas.",  // The release names an address Tarnwick does not download from.
    "Le téléchargement n’a pas abouti (le lien a peut-être expiré). Réessayez.",  // The download did not finish (it may have expired). Try again.
    "Le téléchargement n’a pas abouti. Vérifiez la connexion Internet et réessayez.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager veut installer Tarnwick dans Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager veut installer ou remplacer le programme partagé Tarnwick Manager dans {folder}, que lance chaque utilisateur de cet ordinateur.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager veut supprimer le programme partagé Tarnwick Manager de {folder}, que lance chaque utilisateur de cet ordinateur.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Rechercher les mises à jour",  // Check for updates
    "Vérification…",  // Checking...
    "Une mise à jour est disponible.",  // An update is ready.
    "Tarnwick est à jour.",  // Tarnwick is up to date.
    "La mise à jour n’a pas pu être vérifiée ({why}) et n’est pas proposée.",  // The update could not be checked ({why}) and is not offered.
    "Contacter l’assistance",  // Contact support
    "Manager {version}",  // Manager {version}
    "Compte",  // Account
    "Détails du compte",  // Account details
    "Gérer le compte",  // Manage account
    "Langue",  // Language
    "Comme sur l’ordinateur ({language})",  // Same as the computer ({language})
    "Terminé",  // Done
    "Déconnecter cet ordinateur",  // Sign out of this computer
    "Déconnecter ce Mac\u00A0?",  // Sign out of this Mac?
    "",  // (empty)
    "Masquer {app}",  // Hide {app}
    "Quitter {app}",  // Quit {app}
    "Édition",  // Edit
    "Annuler",  // Undo
    "Rétablir",  // Redo
    "Couper",  // Cut
    "Copier",  // Copy
    "Coller",  // Paste
    "Tout sélectionner",  // Select All
    "Fenêtre",  // Window
    "Fermer",  // Close
    "Placer dans le Dock",  // Minimize
    "Déconnecter cet ordinateur\u00A0?",  // Sign out of this computer?
    "Se déconnecter de {email}\u00A0?",  // Sign out of {email}?
    "Se connecter",  // Sign in
    "Ouvrir dans Illustrator",  // Open in Illustrator
    "Utiliser un code",  // Use a code
    "Se connecter avec un code",  // Sign in with a code
    "Continuer dans le navigateur",  // Continue in your browser
    "Ouvrir",  // Open
    "{version} · À jour",  // {version} · Up to date
    "Non installé",  // Not installed
    "Ordinateurs",  // Computers
    "Réglages",  // Settings
    "Vous êtes connecté. Vous pouvez fermer cette page et revenir à {app}.",  // You are signed in. You can close this page and return to {app}.
    "Installer Tarnwick",  // Install Tarnwick
    "Installer Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick est installé",  // Tarnwick is installed
    "Impossible de joindre le serveur de licences. Vérifiez la connexion Internet et réessayez.",  // Could not reach the license server. Check the internet connection and try again.
    "Trop de tentatives. Réessayez dans {minutes}\u00A0min.",  // Too many tries. Try again in {minutes} min.
    "Trop de tentatives. Réessayez dans quelques minutes.",  // Too many tries. Try again in a few minutes.
    "Le lien de téléchargement a expiré. Réessayez\u00A0: un nouveau lien sera demandé.",  // The download link ran out. Try again - a new link will be asked for.
    "Les mises à jour ne sont pas disponibles pour le moment. Réessayez plus tard.",  // Updates are not available right now. Try again later.
    "Le serveur Tarnwick ne répond pas.",  // The Tarnwick server is not responding.
    "À propos de {app}",  // About {app}
    "{version} · Installé",  // {version} · Installed
    "Votre connexion n’est plus valide. Veuillez vous reconnecter.",  // Your sign-in is no longer valid. Please sign in again.
    "Cet ordinateur n’est plus connecté. Reconnectez-vous pour recevoir les mises à jour.",  // This computer is no longer signed in. Sign in again to get updates.
    "Réinstaller",  // Reinstall
    "La réinstallation nécessite une connexion Internet.",  // Reinstalling needs the internet.
    "Aucune version à réinstaller pour le moment.",  // No release to reinstall yet.
    "Réinstallé dans {illustrator}.",  // Reinstalled in {illustrator}.
    "Déconnecté de {email}. La place de cet ordinateur est libérée.",  // Signed out of {email}. This computer's place is freed.
    "Déconnexion non confirmée",  // Sign-out not confirmed
    "Se déconnecter uniquement sur cet ordinateur",  // Sign out only on this computer
    "Fermez {illustrator} pour installer Tarnwick. Enregistrez d’abord vos fichiers.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Fermez {illustrator} pour mettre à jour Tarnwick. Enregistrez d’abord vos fichiers.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Fermez {illustrator} pour réinstaller Tarnwick. Enregistrez d’abord vos fichiers.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Fermez {illustrator} pour supprimer Tarnwick. Enregistrez d’abord vos fichiers.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Fermer et continuer",  // Close and continue
    "En attente de la fermeture de {illustrator}. Si Illustrator pose une question sur des fichiers non enregistrés, répondez-y.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator est toujours ouvert\u00A0: terminez dans Illustrator ou cliquez sur «\u00A0Annuler\u00A0».",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} et {last}",  // {list} and {last}
    "Installé\u00A0: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Version antérieure {version}",  // Older version {version}
    "Désormais installé dans\u00A0: {list}.",  // Installed now in: {list}.
    "Non installé dans {illustrator}\u00A0: {reason}",  // Not installed in {illustrator}: {reason}
    "Déjà à jour\u00A0: {list}.",  // Already up to date: {list}.
    "Votre connexion sur cet ordinateur a expiré.",  // Your sign-in on this computer expired.
    "Cet ordinateur a été déconnecté depuis votre compte Tarnwick.",  // This computer was signed out in your Tarnwick account.
    "Vous avez changé de compte sur " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "Changer de compte",  // Switch account
    "Vous êtes passé à {to}. La place de {from} sur cet ordinateur est libérée.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Vous êtes passé à {to}.",  // Switched to {to}.
    "Cet ordinateur est peut-être encore comptabilisé dans le compte {email}\u00A0: libérez-le sur le site web.",  // {email}'s account may still count this computer - free it on the website.
    "Toujours connecté en tant que {email}.",  // Still signed in as {email}.
    "Impossible d’enregistrer la nouvelle connexion ({code}).",  // Could not save the new sign-in ({code}).
    "Finalisation du changement de compte…",  // Finishing the switch...
    "Vous avez ouvert Tarnwick Manager depuis {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Supprimer Tarnwick de cet ordinateur",  // Remove Tarnwick from this computer
    "Supprimé\u00A0: {list}.",  // Removed: {list}.
    "Non supprimé\u00A0: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Réglages de Tarnwick",  // Tarnwick settings
    "Supprimé de {list}. {tail} Suppression de Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Supprimé de {list}. Suppression de Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Votre place est libérée.",  // Your place is freed.
    "Impossible de supprimer Tarnwick Manager\u00A0: {reason}. Tout le reste est supprimé.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Afficher le dossier",  // Show folder
    "Tarnwick a été supprimé de cet ordinateur.",  // Tarnwick is removed from this computer.
    "Supprimé de {list}.",  // Removed from {list}.
    "Impossible d’ouvrir votre messagerie. Écrivez-nous à cette adresse\u00A0:",  // We could not open your mail program. Write to us at this address:
    "Adresse copiée.",  // Address copied.
    "Pas de connexion au serveur Tarnwick. Vérifiez la connexion Internet.",  // No connection to the Tarnwick server. Check the internet connection.
    "Vérifiez la connexion Internet et réessayez.",  // Check the internet connection and try again.
    "Réessayez dans quelques minutes.",  // Try again in a few minutes.
    "Reconnectez-vous.",  // Sign in again.
    "Fermez Illustrator et réessayez.",  // Close Illustrator and try again.
    "Contactez l’assistance et envoyez-lui les détails.",  // Contact support and send the details.
    "Code d’erreur\u00A0: {code}",  // Error code: {code}
    "Copier les détails",  // Copy details
    "Copier pour l’assistance",  // Copy for support
    "Détails copiés.",  // Details copied.
    "Tarnwick Manager {version} est disponible.",  // Tarnwick Manager {version} is available.
    "Impossible de vérifier la mise à jour.",  // Could not verify the update.
    "Votre version actuelle continue de fonctionner.",  // The version you have keeps working.
    "Déconnecté. La place de cet ordinateur est libérée.",  // Signed out. This computer's place is freed.
    "Supprimer Tarnwick de ce Mac",  // Remove Tarnwick from this Mac
    "Supprimer Tarnwick de cet ordinateur\u00A0?",  // Remove Tarnwick from this computer?
    "Tarnwick dans {list}",  // Tarnwick in {list}
    "Se déconnecter de votre compte\u00A0: la place de cet ordinateur est libérée",  // Sign out of your account - this computer's place is freed
    "La page de connexion s’est ouverte dans {browser}. Terminez-y la connexion.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "Le navigateur ne s’est pas ouvert. Copiez le lien dans n’importe quel navigateur ou connectez-vous avec un code.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "Le navigateur ne s’est pas ouvert. Copiez le lien dans n’importe quel navigateur.",  // The browser did not open. Copy the link into any browser.
    "Rouvrir",  // Open again
    "Copier le lien",  // Copy link
    "Finalisation de la connexion…",  // Finishing sign-in...
    "La connexion n’a pas abouti. Réessayez.",  // Sign-in did not finish. Try again.
    "le déplacement vers la Corbeille a échoué",  // it could not be moved to the Trash
    "Ne lancez pas Illustrator avant la fin de l’opération.",  // Do not start Illustrator until this finishes.
    "Tout\u00A0: Tarnwick dans chaque Illustrator, Tarnwick Manager et ses réglages",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "S’ouvre dans {browser}",  // Opens in {browser}
    "Si Edge affiche son propre écran d’accueil, choisissez «\u00A0Démarrer sans vos données\u00A0» — la page Tarnwick s’ouvre ensuite.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Illustrator est introuvable. Si vous venez de l’installer ou de le mettre à jour, lancez-le une fois, fermez-le, puis cliquez sur «\u00A0Rechercher à nouveau\u00A0».",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Rechercher à nouveau",  // Find again
    "Choisir un dossier…",  // Choose folder…
    "Une autre copie de Tarnwick se trouve dans {folder}. Illustrator chargerait les deux.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Afficher dans le dossier",  // Show in folder
    "Pour l’enlever, supprimez {file} de ce dossier. Tarnwick Manager n’y touche pas.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "La copie de Tarnwick Manager est supprimée. Celle de {folder} est conservée.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Installer partout",  // Install in all
    "Connexion refusée. Rien n’a été associé à votre compte.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager veut supprimer Tarnwick d’Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Non supprimé\u00A0: la fenêtre du mot de passe a été fermée.",  // Not removed: the password window was closed.
    "Installation de Tarnwick en cours. Veuillez patienter.",  // Tarnwick is being installed. Please wait.
    "Mise à jour de Tarnwick en cours. Veuillez patienter.",  // Tarnwick is being updated. Please wait.
    "Suppression de Tarnwick en cours. Veuillez patienter.",  // Tarnwick is being removed. Please wait.
    "Cet ordinateur est peut-être encore comptabilisé dans votre compte.",  // This computer may still count in your account.
    "Détails",  // Details
    "Le téléchargement est arrivé endommagé",  // Download arrived damaged
    "Téléchargement interrompu",  // Download stopped
    "Tout a été remis en place.",  // Everything was put back.
    "Connecté en tant que {email}",  // Signed in as {email}
    "Connecté en tant que {email} (Apple, adresse masquée)",  // Signed in as {email} (Apple, hidden address)
    "Connecté (l’adresse du compte s’affiche lorsque vous êtes en ligne)",  // Signed in (the account address appears when you are online)
    "Cet ordinateur est aussi déconnecté de votre compte Tarnwick.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick a été supprimé de cet ordinateur, à l’exception de Tarnwick Manager lui-même.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager a été installé en tant que paquet système. Supprimez-le avec le gestionnaire de paquets\u00A0:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "la suppression avec les droits d’administrateur a échoué",  // removing it with administrator rights failed
    "ils n’ont pas pu être supprimés",  // they could not be deleted
    "Tarnwick est installé dans Illustrator, mais Tarnwick Manager n’a pas pu être placé dans {folder}. Cliquez sur «\u00A0Terminé\u00A0» pour réessayer.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Détails masqués.",  // Details hidden.
};
static_assert(std::size(kFrTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextFr = {
    "fr",
    "Français",
    {"janv.", "févr.", "mars", "avr.", "mai", "juin",
     "juil.", "août", "sept.", "oct.", "nov.", "déc."},
    kManagerTextKeys,
    kFrTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
