// Español: texts in key order, one per key of ManagerTextKeys.cpp.
// The user is addressed as "tú"; buttons are infinitives ("Instalar", "Reintentar").
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kEsTexts[] = {
    "Iniciar sesión en Tarnwick",  // Sign in to Tarnwick
    "Usar un código en su lugar",  // Use a code instead
    "Atrás",  // Back
    "Al continuar, aceptas el {link}",  // By continuing you agree to the {link}
    "Contrato de licencia",  // License Agreement
    "Reintentar",  // Try again
    "Tu código",  // Your code
    "Cancelar",  // Cancel
    "Solicitando un código…",  // Asking for a code...
    "Aprueba este ordenador en el navegador. Esperando…",  // Approve this computer in the browser. Waiting...
    "El código ha caducado. Vuelve a empezar.",  // The code ran out. Start again.
    "Se ha cancelado el inicio de sesión.",  // Sign-in was cancelled.
    "El inicio de sesión no coincide. Vuelve a iniciar sesión.",  // The sign-in did not match. Please sign in again.
    "Se ha cerrado la sesión de este ordenador desde tu cuenta. Vuelve a iniciar sesión.",  // This computer was signed out in your account. Sign in again.
    "Volver a iniciar sesión",  // Sign in again
    "Tarnwick en Illustrator",  // Tarnwick in Illustrator
    "Tarnwick no está instalado",  // Tarnwick is not installed
    "Tarnwick aún no es compatible con esta versión",  // Tarnwick does not support this version yet
    "Tarnwick aún no está disponible para esta versión",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} disponible",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · actualizado",  // Tarnwick {version} · up to date
    "Instalar",  // Install
    "Actualizar",  // Update
    "Actualizar todo",  // Update all
    "Abrir Tarnwick",  // Open Tarnwick
    "Abre Illustrator si está cerrado y muestra el panel de Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Instalando…",  // Installing...
    "Actualizando…",  // Updating...
    "Esta carpeta no contiene Illustrator. Elige una como «Adobe Illustrator 2026».",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Quitar Tarnwick…",  // Remove Tarnwick...
    "¿Quitar Tarnwick de {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Tarnwick se mueve a la carpeta de copias de seguridad, no se borra. Con «Instalar» lo recuperas cuando quieras.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "La misma copia también se carga en {others}, así que también se quita de ahí.",  // {others} loads the same copy, so it goes from there too.
    "Quitar",  // Remove
    "En Illustrator, Tarnwick está en Ventana › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "Tarnwick {version} está instalado. Abre Tarnwick para empezar.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Actualizado a la versión {version}.",  // Updated to {version}.
    "Se ha quitado. La copia se guarda en las copias de seguridad; con «Instalar» la recuperas.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Abriendo el panel de Tarnwick…",  // Opening the Tarnwick panel...
    "Abriendo {illustrator} con Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "Tarnwick no pudo pedir a Illustrator que lo abriera. Ábrelo en Illustrator desde Ventana › Tarnwick.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "Illustrator no se ha abierto. Prueba a abrirlo desde Aplicaciones.",  // Illustrator did not start. Try opening it from Applications.
    "Cierra primero {illustrator}: Tarnwick se instala con Illustrator cerrado.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Esta versión no incluye Tarnwick para este Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "La descarga llegó dañada. No se ha cambiado nada.",  // Download arrived damaged. Nothing was changed.
    "No se pudo descomprimir la descarga. No se ha cambiado nada.",  // Download couldn't be unpacked. Nothing was changed.
    "Falló la comprobación de seguridad. No se ha cambiado nada.",  // Safety check failed. Nothing was changed.
    "No se ha cambiado nada.",  // Nothing was changed.
    "No se pudo instalar. Se ha restaurado todo.",  // Couldn't install. Everything was put back.
    "No se pudo instalar. Tu copia anterior está en {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Sin conexión",  // No connection
    "El servidor no responde",  // Server not responding
    "No se pudo instalar",  // Couldn't install
    "Sesión caducada",  // Sign-in expired
    "Inicio de sesión sin completar",  // Sign-in didn't finish
    "Tu copia anterior está en {folder}.",  // Your old copy is in {folder}.
    "La carpeta de la versión no contiene {file}.",  // The release folder has no {file}.
    "La versión indica una dirección desde la que Tarnwick no descarga.",  // The release names an address Tarnwick does not download from.
    "La descarga no se completó (puede que el enlace haya caducado). Vuelve a intentarlo.",  // The download did not finish (it may have expired). Try again.
    "La descarga no se completó. Comprueba la conexión a internet y vuelve a intentarlo.",  // The download did not finish. Check the internet connection and try again.
    "Tarnwick Manager quiere instalar Tarnwick en Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "Tarnwick Manager quiere instalar o reemplazar el programa compartido Tarnwick Manager en {folder}, que inician todos los usuarios de este ordenador.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "Tarnwick Manager quiere eliminar el programa compartido Tarnwick Manager de {folder}, que inician todos los usuarios de este ordenador.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Buscar actualizaciones",  // Check for updates
    "Comprobando…",  // Checking...
    "Hay una actualización disponible.",  // An update is ready.
    "Tarnwick está actualizado.",  // Tarnwick is up to date.
    "No se pudo verificar la actualización ({why}), así que no se ofrece.",  // The update could not be checked ({why}) and is not offered.
    "Contactar con soporte",  // Contact support
    "Manager {version}",  // Manager {version}
    "Cuenta",  // Account
    "Detalles de la cuenta",  // Account details
    "Gestionar cuenta",  // Manage account
    "Idioma",  // Language
    "Como en el ordenador ({language})",  // Same as the computer ({language})
    "Listo",  // Done
    "Cerrar sesión en este ordenador",  // Sign out of this computer
    "¿Cerrar sesión en este Mac?",  // Sign out of this Mac?
    "",  // (empty)
    "Ocultar {app}",  // Hide {app}
    "Salir de {app}",  // Quit {app}
    "Edición",  // Edit
    "Deshacer",  // Undo
    "Rehacer",  // Redo
    "Cortar",  // Cut
    "Copiar",  // Copy
    "Pegar",  // Paste
    "Seleccionar todo",  // Select All
    "Ventana",  // Window
    "Cerrar",  // Close
    "Minimizar",  // Minimize
    "¿Cerrar sesión en este ordenador?",  // Sign out of this computer?
    "¿Cerrar la sesión de {email}?",  // Sign out of {email}?
    "Iniciar sesión",  // Sign in
    "Abrir en Illustrator",  // Open in Illustrator
    "Usar un código",  // Use a code
    "Iniciar sesión con un código",  // Sign in with a code
    "Continuar en el navegador",  // Continue in your browser
    "Abrir",  // Open
    "{version} · Actualizado",  // {version} · Up to date
    "No instalado",  // Not installed
    "Ordenadores",  // Computers
    "Ajustes",  // Settings
    "Has iniciado sesión. Puedes cerrar esta página y volver a {app}.",  // You are signed in. You can close this page and return to {app}.
    "Instalar Tarnwick",  // Install Tarnwick
    "Instalar Tarnwick {version}",  // Install Tarnwick {version}
    "Tarnwick está instalado",  // Tarnwick is installed
    "No se pudo conectar con el servidor de licencias. Comprueba la conexión a internet y vuelve a intentarlo.",  // Could not reach the license server. Check the internet connection and try again.
    "Demasiados intentos. Vuelve a intentarlo en {minutes} min.",  // Too many tries. Try again in {minutes} min.
    "Demasiados intentos. Vuelve a intentarlo en unos minutos.",  // Too many tries. Try again in a few minutes.
    "El enlace de descarga ha caducado. Vuelve a intentarlo: se pedirá un enlace nuevo.",  // The download link ran out. Try again - a new link will be asked for.
    "Las actualizaciones no están disponibles en este momento. Vuelve a intentarlo más tarde.",  // Updates are not available right now. Try again later.
    "El servidor de Tarnwick no responde.",  // The Tarnwick server is not responding.
    "Acerca de {app}",  // About {app}
    "{version} · Instalado",  // {version} · Installed
    "Tu inicio de sesión ya no es válido. Vuelve a iniciar sesión.",  // Your sign-in is no longer valid. Please sign in again.
    "Este ordenador ya no tiene la sesión iniciada. Vuelve a iniciar sesión para recibir actualizaciones.",  // This computer is no longer signed in. Sign in again to get updates.
    "Reinstalar",  // Reinstall
    "Para reinstalar se necesita conexión a internet.",  // Reinstalling needs the internet.
    "Todavía no hay ninguna versión para reinstalar.",  // No release to reinstall yet.
    "Reinstalado en {illustrator}.",  // Reinstalled in {illustrator}.
    "Se ha cerrado la sesión de {email}. Se ha liberado la plaza de este ordenador.",  // Signed out of {email}. This computer's place is freed.
    "Cierre de sesión no confirmado",  // Sign-out not confirmed
    "Cerrar sesión solo en este ordenador",  // Sign out only on this computer
    "Cierra {illustrator} para instalar Tarnwick. Antes guarda tus archivos.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Cierra {illustrator} para actualizar Tarnwick. Antes guarda tus archivos.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Cierra {illustrator} para reinstalar Tarnwick. Antes guarda tus archivos.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Cierra {illustrator} para quitar Tarnwick. Antes guarda tus archivos.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Cerrar y continuar",  // Close and continue
    "Esperando a que se cierre {illustrator}. Si Illustrator pregunta por archivos sin guardar, responde allí.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "Illustrator sigue abierto: termina en Illustrator o haz clic en «Cancelar».",  // Illustrator is still open - finish in Illustrator, or Cancel.
    // "e", not "y": the last name is an Illustrator name ("Illustrator 2026").
    "{list} e {last}",  // {list} and {last}
    "Instalado: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Versión anterior {version}",  // Older version {version}
    "Ahora instalado en: {list}.",  // Installed now in: {list}.
    "No instalado en {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Ya actualizado: {list}.",  // Already up to date: {list}.
    "Tu sesión en este ordenador ha caducado.",  // Your sign-in on this computer expired.
    "Se ha cerrado la sesión de este ordenador desde tu cuenta de Tarnwick.",  // This computer was signed out in your Tarnwick account.
    "Has cambiado de cuenta en " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on " TW_SETTING_ACCOUNT_HOST ".
    "Cambiar de cuenta",  // Switch account
    "Has cambiado a {to}. Se ha liberado la plaza de {from} en este ordenador.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Has cambiado a {to}.",  // Switched to {to}.
    "Puede que la cuenta {email} aún cuente este ordenador: libéralo en el sitio web.",  // {email}'s account may still count this computer - free it on the website.
    "Sigues con la sesión iniciada como {email}.",  // Still signed in as {email}.
    "No se pudo guardar el nuevo inicio de sesión ({code}).",  // Could not save the new sign-in ({code}).
    "Completando el cambio de cuenta…",  // Finishing the switch...
    "Has abierto Tarnwick Manager desde {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Quitar Tarnwick de este ordenador",  // Remove Tarnwick from this computer
    "Quitado: {list}.",  // Removed: {list}.
    "Sin quitar: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Ajustes de Tarnwick",  // Tarnwick settings
    "Se ha quitado de {list}. {tail} Quitando Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Se ha quitado de {list}. Quitando Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Se ha liberado tu plaza.",  // Your place is freed.
    "No se pudo quitar Tarnwick Manager: {reason}. Todo lo demás se ha quitado.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Mostrar carpeta",  // Show folder
    "Tarnwick se ha quitado de este ordenador.",  // Tarnwick is removed from this computer.
    "Se ha quitado de {list}.",  // Removed from {list}.
    "No pudimos abrir tu programa de correo. Escríbenos a esta dirección:",  // We could not open your mail program. Write to us at this address:
    "Dirección copiada.",  // Address copied.
    "No hay conexión con el servidor de Tarnwick. Comprueba la conexión a internet.",  // No connection to the Tarnwick server. Check the internet connection.
    "Comprueba la conexión a internet y vuelve a intentarlo.",  // Check the internet connection and try again.
    "Vuelve a intentarlo en unos minutos.",  // Try again in a few minutes.
    "Vuelve a iniciar sesión.",  // Sign in again.
    "Cierra Illustrator y vuelve a intentarlo.",  // Close Illustrator and try again.
    "Contacta con soporte y envía los detalles.",  // Contact support and send the details.
    "Código de error: {code}",  // Error code: {code}
    "Copiar detalles",  // Copy details
    "Copiar para soporte",  // Copy for support
    "Detalles copiados.",  // Details copied.
    "Tarnwick Manager {version} está disponible.",  // Tarnwick Manager {version} is available.
    "No se pudo verificar la actualización.",  // Could not verify the update.
    "La versión que tienes sigue funcionando.",  // The version you have keeps working.
    "Sesión cerrada. Se ha liberado la plaza de este ordenador.",  // Signed out. This computer's place is freed.
    "Quitar Tarnwick de este Mac",  // Remove Tarnwick from this Mac
    "¿Quitar Tarnwick de este ordenador?",  // Remove Tarnwick from this computer?
    "Tarnwick en {list}",  // Tarnwick in {list}
    "Cerrar sesión en tu cuenta: se libera la plaza de este ordenador",  // Sign out of your account - this computer's place is freed
    "Se ha abierto la página de inicio de sesión en {browser}. Termina de iniciar sesión allí.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "El navegador no se ha abierto. Copia el enlace en cualquier navegador o inicia sesión con un código.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "El navegador no se ha abierto. Copia el enlace en cualquier navegador.",  // The browser did not open. Copy the link into any browser.
    "Volver a abrir",  // Open again
    "Copiar enlace",  // Copy link
    "Completando el inicio de sesión…",  // Finishing sign-in...
    "No se completó el inicio de sesión. Vuelve a intentarlo.",  // Sign-in did not finish. Try again.
    "error al mover a la Papelera",  // it could not be moved to the Trash
    "No abras Illustrator hasta que termine el proceso.",  // Do not start Illustrator until this finishes.
    "Todo: Tarnwick en cada Illustrator, Tarnwick Manager y sus ajustes",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Se abre en {browser}",  // Opens in {browser}
    "Si Edge muestra su propia pantalla de bienvenida, elige «Empezar sin tus datos»; después se abrirá la página de Tarnwick.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "No encontramos Illustrator. Si acabas de instalarlo o actualizarlo, ábrelo una vez, ciérralo y luego pulsa «Buscar de nuevo».",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Buscar de nuevo",  // Find again
    "Elegir carpeta…",  // Choose folder…
    "Hay otra copia de Tarnwick en {folder}. Illustrator cargaría las dos.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Mostrar en la carpeta",  // Show in folder
    "Para quitarla, borra {file} de esa carpeta. Tarnwick Manager no la toca.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "Se ha quitado la copia de Tarnwick Manager. La copia de {folder} se mantiene.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Instalar en todos",  // Install in all
    "Inicio de sesión rechazado. No se ha conectado nada.",  // Sign-in declined. Nothing was connected.
    "Tarnwick Manager quiere quitar Tarnwick de Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Sin quitar: se cerró la ventana de la contraseña.",  // Not removed: the password window was closed.
    "Se está instalando Tarnwick. Espera un momento.",  // Tarnwick is being installed. Please wait.
    "Se está actualizando Tarnwick. Espera un momento.",  // Tarnwick is being updated. Please wait.
    "Se está quitando Tarnwick. Espera un momento.",  // Tarnwick is being removed. Please wait.
    "Puede que este ordenador siga contando en tu cuenta.",  // This computer may still count in your account.
    "Detalles",  // Details
    "La descarga llegó dañada",  // Download arrived damaged
    "La descarga se detuvo",  // Download stopped
    "Se ha restaurado todo.",  // Everything was put back.
    "Sesión iniciada como {email}",  // Signed in as {email}
    "Sesión iniciada como {email} (Apple, dirección oculta)",  // Signed in as {email} (Apple, hidden address)
    "Sesión iniciada (la dirección de la cuenta aparece cuando tengas conexión)",  // Signed in (the account address appears when you are online)
    "Esto también cierra la sesión de este ordenador en tu cuenta de Tarnwick.",  // This also signs this computer out of your Tarnwick account.
    "Tarnwick se ha quitado de este ordenador, salvo el propio Tarnwick Manager.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "Tarnwick Manager se instaló como paquete del sistema. Quítalo con el gestor de paquetes:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "error al eliminar con permisos de administrador",  // removing it with administrator rights failed
    "no se pudieron eliminar",  // they could not be deleted
    "Tarnwick está instalado en Illustrator, pero Tarnwick Manager no se pudo colocar en {folder}. Pulsa «Listo» para volver a intentarlo.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Detalles ocultos.",  // Details hidden.
};
static_assert(std::size(kEsTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextEs = {
    "es",
    "Español",
    {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
    kManagerTextKeys,
    kEsTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
