// Português (Brasil): texts in key order, one per key of ManagerTextKeys.cpp.
#include <iterator>

#include "BuildSettings.h"
#include "core/text/ManagerTextData.h"

namespace brindle::text {
namespace {

constexpr const char* kPtTexts[] = {
    "Fazer login no Tarnwick",  // Sign in to Tarnwick
    "Usar um código em vez disso",  // Use a code instead
    "Voltar",  // Back
    "Ao continuar, você concorda com o {link}",  // By continuing you agree to the {link}
    "Contrato de Licença",  // License Agreement
    "Tentar novamente",  // Try again
    "Seu código",  // Your code
    "Cancelar",  // Cancel
    "Solicitando um código…",  // Asking for a code...
    "Aprove este computador no navegador. Aguardando…",  // Approve this computer in the browser. Waiting...
    "O código expirou. Comece de novo.",  // The code ran out. Start again.
    "O login foi cancelado.",  // Sign-in was cancelled.
    "Não foi possível validar o login. Faça login novamente.",  // The sign-in did not match. Please sign in again.
    "A sessão deste computador foi encerrada na sua conta. Faça login novamente.",  // This computer was signed out in your account. Sign in again.
    "Fazer login novamente",  // Sign in again
    "Tarnwick no Illustrator",  // Tarnwick in Illustrator
    "O Tarnwick não está instalado",  // Tarnwick is not installed
    "O Tarnwick ainda não é compatível com esta versão",  // Tarnwick does not support this version yet
    "O Tarnwick ainda não está disponível para esta versão",  // Tarnwick is not available for this version yet
    "Tarnwick {version} · {new} disponível",  // Tarnwick {version} · {new} available
    "Tarnwick {version} · atualizado",  // Tarnwick {version} · up to date
    "Instalar",  // Install
    "Atualizar",  // Update
    "Atualizar todos",  // Update all
    "Abrir o Tarnwick",  // Open Tarnwick
    "Abre o Illustrator, se estiver fechado, e exibe o painel do Tarnwick.",  // Starts Illustrator if it is closed and opens the Tarnwick panel.
    "Instalando…",  // Installing...
    "Atualizando…",  // Updating...
    "Nenhum Illustrator nessa pasta. Escolha algo como Adobe Illustrator 2026.",  // No Illustrator in that folder. Choose one like Adobe Illustrator 2026.
    "Remover o Tarnwick…",  // Remove Tarnwick...
    "Remover o Tarnwick do {illustrator}?",  // Remove Tarnwick from {illustrator}?
    "Ele vai para a pasta de backup, não é apagado. Use Instalar para restaurá-lo quando quiser.",  // It is moved to the backup folder, not deleted. Install puts it back any time.
    "{others} carrega a mesma cópia, por isso ela também será removida de lá.",  // {others} loads the same copy, so it goes from there too.
    "Remover",  // Remove
    "No Illustrator, o Tarnwick fica em Janela › Tarnwick › Tarnwick.",  // In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.
    "O Tarnwick {version} está instalado. Abra o Tarnwick para começar.",  // Tarnwick {version} is installed. Open Tarnwick to start.
    "Atualizado para {version}.",  // Updated to {version}.
    "Removido. A cópia fica guardada no backup; use Instalar para restaurá-la.",  // Removed. The copy is kept in the backup; Install puts it back.
    "Abrindo o painel do Tarnwick…",  // Opening the Tarnwick panel...
    "Iniciando o {illustrator} com o Tarnwick…",  // Starting {illustrator} with Tarnwick...
    "O Tarnwick não conseguiu pedir ao Illustrator que o abrisse. Abra-o em Janela › Tarnwick no Illustrator.",  // Tarnwick could not ask Illustrator to open it. Open it from Window › Tarnwick in Illustrator.
    "O Illustrator não foi iniciado. Tente abri-lo pela pasta Aplicativos.",  // Illustrator did not start. Try opening it from Applications.
    "Encerre o {illustrator} primeiro — o Tarnwick é instalado com o Illustrator fechado.",  // Quit {illustrator} first - Tarnwick installs while Illustrator is closed.
    "Esta versão não inclui o Tarnwick para este Illustrator.",  // This release has no Tarnwick for this Illustrator.
    "O download chegou danificado. Nada foi alterado.",  // Download arrived damaged. Nothing was changed.
    "Não foi possível descompactar o download. Nada foi alterado.",  // Download couldn't be unpacked. Nothing was changed.
    "A verificação de segurança falhou. Nada foi alterado.",  // Safety check failed. Nothing was changed.
    "Nada foi alterado.",  // Nothing was changed.
    "Não foi possível instalar. Tudo foi restaurado.",  // Couldn't install. Everything was put back.
    "Não foi possível instalar. Sua cópia antiga está em {folder}.",  // Couldn't install. Your old copy is in {folder}.
    "Sem conexão",  // No connection
    "O servidor não responde",  // Server not responding
    "Não foi possível instalar",  // Couldn't install
    "Login expirado",  // Sign-in expired
    "O login não foi concluído",  // Sign-in didn't finish
    "Sua cópia antiga está em {folder}.",  // Your old copy is in {folder}.
    "A pasta da versão não contém {file}.",  // The release folder has no {file}.
    "A versão indica um endereço do qual o Tarnwick não faz downloads.",  // The release names an address Tarnwick does not download from.
    "O download não foi concluído (o link pode ter expirado). Tente novamente.",  // The download did not finish (it may have expired). Try again.
    "O download não foi concluído. Verifique a conexão com a internet e tente novamente.",  // The download did not finish. Check the internet connection and try again.
    "O Tarnwick Manager quer instalar o Tarnwick no Illustrator.",  // Tarnwick Manager wants to put Tarnwick into Illustrator.
    "O Tarnwick Manager quer instalar ou substituir o programa compartilhado Tarnwick Manager em {folder}, que todos os usuários deste computador iniciam.",  // Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which every user of this computer starts.
    "O Tarnwick Manager quer remover o programa compartilhado Tarnwick Manager de {folder}, que todos os usuários deste computador iniciam.",  // Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user of this computer starts.
    "Verificar atualizações",  // Check for updates
    "Verificando…",  // Checking...
    "Há uma atualização pronta.",  // An update is ready.
    "O Tarnwick está atualizado.",  // Tarnwick is up to date.
    "Não foi possível verificar a atualização ({why}), por isso ela não é oferecida.",  // The update could not be checked ({why}) and is not offered.
    "Falar com o suporte",  // Contact support
    "Manager {version}",  // Manager {version}
    "Conta",  // Account
    "Detalhes da conta",  // Account details
    "Gerenciar conta",  // Manage account
    "Idioma",  // Language
    "Igual ao computador ({language})",  // Same as the computer ({language})
    "Concluído",  // Done
    "Sair da conta neste computador",  // Sign out of this computer
    "Sair da conta neste Mac?",  // Sign out of this Mac?
    "",  // (empty)
    "Ocultar {app}",  // Hide {app}
    "Encerrar {app}",  // Quit {app}
    "Editar",  // Edit
    "Desfazer",  // Undo
    "Refazer",  // Redo
    "Recortar",  // Cut
    "Copiar",  // Copy
    "Colar",  // Paste
    "Selecionar Tudo",  // Select All
    "Janela",  // Window
    "Fechar",  // Close
    "Minimizar",  // Minimize
    "Sair da conta neste computador?",  // Sign out of this computer?
    "Sair da conta {email}?",  // Sign out of {email}?
    "Fazer login",  // Sign in
    "Abrir no Illustrator",  // Open in Illustrator
    "Usar um código",  // Use a code
    "Fazer login com um código",  // Sign in with a code
    "Continue no navegador",  // Continue in your browser
    "Abrir",  // Open
    "{version} · Atualizado",  // {version} · Up to date
    "Não instalado",  // Not installed
    "Computadores",  // Computers
    "Configurações",  // Settings
    "Login concluído. Você já pode fechar esta página e voltar ao {app}.",  // You are signed in. You can close this page and return to {app}.
    "Instalar o Tarnwick",  // Install Tarnwick
    "Instalar o Tarnwick {version}",  // Install Tarnwick {version}
    "O Tarnwick está instalado",  // Tarnwick is installed
    "Não foi possível acessar o servidor de licenças. Verifique a conexão com a internet e tente novamente.",  // Could not reach the license server. Check the internet connection and try again.
    "Muitas tentativas. Tente novamente em {minutes} min.",  // Too many tries. Try again in {minutes} min.
    "Muitas tentativas. Tente novamente em alguns minutos.",  // Too many tries. Try again in a few minutes.
    "O link de download expirou. Tente novamente — um novo link será solicitado.",  // The download link ran out. Try again - a new link will be asked for.
    "As atualizações não estão disponíveis no momento. Tente novamente mais tarde.",  // Updates are not available right now. Try again later.
    "O servidor do Tarnwick não está respondendo.",  // The Tarnwick server is not responding.
    "Sobre o {app}",  // About {app}
    "{version} · Instalado",  // {version} · Installed
    "Seu login não é mais válido. Faça login novamente.",  // Your sign-in is no longer valid. Please sign in again.
    "A sessão deste computador foi encerrada. Faça login novamente para receber atualizações.",  // This computer is no longer signed in. Sign in again to get updates.
    "Reinstalar",  // Reinstall
    "A reinstalação precisa de internet.",  // Reinstalling needs the internet.
    "Ainda não há versão para reinstalar.",  // No release to reinstall yet.
    "Reinstalado no {illustrator}.",  // Reinstalled in {illustrator}.
    "Você saiu da conta {email}. A vaga deste computador foi liberada.",  // Signed out of {email}. This computer's place is freed.
    "Saída da conta não confirmada",  // Sign-out not confirmed
    "Sair apenas neste computador",  // Sign out only on this computer
    "Feche o {illustrator} para instalar o Tarnwick. Salve seus arquivos antes.",  // Close {illustrator} to install Tarnwick. Save your files first.
    "Feche o {illustrator} para atualizar o Tarnwick. Salve seus arquivos antes.",  // Close {illustrator} to update Tarnwick. Save your files first.
    "Feche o {illustrator} para reinstalar o Tarnwick. Salve seus arquivos antes.",  // Close {illustrator} to reinstall Tarnwick. Save your files first.
    "Feche o {illustrator} para remover o Tarnwick. Salve seus arquivos antes.",  // Close {illustrator} to remove Tarnwick. Save your files first.
    "Fechar e continuar",  // Close and continue
    "Aguardando o {illustrator} fechar. Se o Illustrator perguntar sobre arquivos não salvos, responda lá.",  // Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.
    "O Illustrator ainda está aberto — conclua no Illustrator ou clique em Cancelar.",  // Illustrator is still open - finish in Illustrator, or Cancel.
    "{list} e {last}",  // {list} and {last}
    "Instalado: Tarnwick {version}",  // Installed: Tarnwick {version}
    "Versão anterior {version}",  // Older version {version}
    "Instalado agora em: {list}.",  // Installed now in: {list}.
    "Não instalado no {illustrator}: {reason}",  // Not installed in {illustrator}: {reason}
    "Já atualizado: {list}.",  // Already up to date: {list}.
    "Seu login neste computador expirou.",  // Your sign-in on this computer expired.
    "A sessão deste computador foi encerrada na sua conta Tarnwick.",  // This computer was signed out in your Tarnwick account.
    "Você trocou de conta em " TW_SETTING_ACCOUNT_HOST ".",  // You switched accounts on <account host>.
    "Trocar de conta",  // Switch account
    "Conta trocada para {to}. A vaga de {from} neste computador foi liberada.",  // Switched to {to}. {from}'s place on this computer is freed.
    "Conta trocada para {to}.",  // Switched to {to}.
    "Este computador ainda pode ocupar uma vaga na conta {email} — libere-a no site.",  // {email}'s account may still count this computer - free it on the website.
    "Você continua conectado como {email}.",  // Still signed in as {email}.
    "Não foi possível salvar o novo login ({code}).",  // Could not save the new sign-in ({code}).
    "Concluindo a troca…",  // Finishing the switch...
    "Você abriu o Tarnwick Manager pelo {illustrator}.",  // You opened Tarnwick Manager from {illustrator}.
    "Remover o Tarnwick deste computador",  // Remove Tarnwick from this computer
    "Removido: {list}.",  // Removed: {list}.
    "Não removido: {list}.",  // Not removed: {list}.
    "{name} ({reason})",  // {name} ({reason})
    "Configurações do Tarnwick",  // Tarnwick settings
    "Removido de {list}. {tail} Removendo o Tarnwick Manager…",  // Removed from {list}. {tail} Removing Tarnwick Manager...
    "Removido de {list}. Removendo o Tarnwick Manager…",  // Removed from {list}. Removing Tarnwick Manager...
    "Sua vaga foi liberada.",  // Your place is freed.
    "Não foi possível remover o Tarnwick Manager: {reason}. Todo o resto foi removido.",  // Tarnwick Manager could not be removed: {reason}. Everything else is removed.
    "Mostrar pasta",  // Show folder
    "O Tarnwick foi removido deste computador.",  // Tarnwick is removed from this computer.
    "Removido de {list}.",  // Removed from {list}.
    "Não foi possível abrir seu programa de e-mail. Escreva para nós neste endereço:",  // We could not open your mail program. Write to us at this address:
    "Endereço copiado.",  // Address copied.
    "Sem conexão com o servidor do Tarnwick. Verifique a conexão com a internet.",  // No connection to the Tarnwick server. Check the internet connection.
    "Verifique a conexão com a internet e tente novamente.",  // Check the internet connection and try again.
    "Tente novamente em alguns minutos.",  // Try again in a few minutes.
    "Faça login novamente.",  // Sign in again.
    "Feche o Illustrator e tente novamente.",  // Close Illustrator and try again.
    "Fale com o suporte e envie os detalhes.",  // Contact support and send the details.
    "Código de erro: {code}",  // Error code: {code}
    "Copiar detalhes",  // Copy details
    "Copiar para o suporte",  // Copy for support
    "Detalhes copiados.",  // Details copied.
    "O Tarnwick Manager {version} está disponível.",  // Tarnwick Manager {version} is available.
    "Não foi possível verificar a atualização.",  // Could not verify the update.
    "A versão que você tem continua funcionando.",  // The version you have keeps working.
    "Você saiu da conta. A vaga deste computador foi liberada.",  // Signed out. This computer's place is freed.
    "Remover o Tarnwick deste Mac",  // Remove Tarnwick from this Mac
    "Remover o Tarnwick deste computador?",  // Remove Tarnwick from this computer?
    "Tarnwick em {list}",  // Tarnwick in {list}
    "Sair da conta — a vaga deste computador será liberada",  // Sign out of your account - this computer's place is freed
    "A página de login foi aberta no {browser}. Conclua o login lá.",  // Opened the sign-in page in {browser}. Finish signing in there.
    "O navegador não abriu. Copie o link para qualquer navegador ou faça login com um código.",  // The browser did not open. Copy the link into any browser, or sign in with a code.
    "O navegador não abriu. Copie o link para qualquer navegador.",  // The browser did not open. Copy the link into any browser.
    "Abrir novamente",  // Open again
    "Copiar link",  // Copy link
    "Concluindo o login…",  // Finishing sign-in...
    "O login não foi concluído. Tente novamente.",  // Sign-in did not finish. Try again.
    "não foi possível mover para o Lixo",  // it could not be moved to the Trash
    "Não abra o Illustrator até que isso termine.",  // Do not start Illustrator until this finishes.
    "Tudo: o Tarnwick em todos os Illustrators, o Tarnwick Manager e suas configurações",  // Everything: Tarnwick in every Illustrator, Tarnwick Manager and its settings
    "Abre no {browser}",  // Opens in {browser}
    "Se o Edge mostrar a própria tela de boas-vindas, escolha “Iniciar sem seus dados” — a página do Tarnwick abre em seguida.",  // If Edge shows its own welcome screen, choose “Start without your data” — the Tarnwick page opens next.
    "Não encontramos o Illustrator. Se você acabou de instalá-lo ou atualizá-lo, abra-o uma vez, feche-o e clique em Procurar novamente.",  // We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.
    "Procurar novamente",  // Find again
    "Escolher pasta…",  // Choose folder…
    "Há outra cópia do Tarnwick em {folder}. O Illustrator carregaria as duas.",  // Another copy of Tarnwick is in {folder}. Illustrator would load both.
    "Mostrar na pasta",  // Show in folder
    "Para removê-la, apague {file} dessa pasta. O Tarnwick Manager não mexe nela.",  // To remove it, delete {file} from that folder. Tarnwick Manager does not touch it.
    "A cópia do Tarnwick Manager foi removida. A cópia em {folder} continua lá.",  // Tarnwick Manager's copy is removed. The copy in {folder} remains.
    "Instalar em todos",  // Install in all
    "Login recusado. Nada foi conectado.",  // Sign-in declined. Nothing was connected.
    "O Tarnwick Manager quer remover o Tarnwick do Illustrator.",  // Tarnwick Manager wants to remove Tarnwick from Illustrator.
    "Não removido: a janela de senha foi fechada.",  // Not removed: the password window was closed.
    "O Tarnwick está sendo instalado. Aguarde.",  // Tarnwick is being installed. Please wait.
    "O Tarnwick está sendo atualizado. Aguarde.",  // Tarnwick is being updated. Please wait.
    "O Tarnwick está sendo removido. Aguarde.",  // Tarnwick is being removed. Please wait.
    "Este computador ainda pode ocupar uma vaga na sua conta.",  // This computer may still count in your account.
    "Detalhes",  // Details
    "O download chegou danificado",  // Download arrived damaged
    "O download foi interrompido",  // Download stopped
    "Tudo foi restaurado.",  // Everything was put back.
    "Conectado como {email}",  // Signed in as {email}
    "Conectado como {email} (Apple, endereço oculto)",  // Signed in as {email} (Apple, hidden address)
    "Conectado (o endereço da conta aparece quando você estiver online)",  // Signed in (the account address appears when you are online)
    "Este computador também sairá da sua conta Tarnwick.",  // This also signs this computer out of your Tarnwick account.
    "O Tarnwick foi removido deste computador, exceto o próprio Tarnwick Manager.",  // Tarnwick is removed from this computer, except for Tarnwick Manager itself.
    "O Tarnwick Manager foi instalado como pacote do sistema. Remova-o com o gerenciador de pacotes:",  // Tarnwick Manager was installed as a system package. Remove it with the package manager:
    "não foi possível remover com privilégios de administrador",  // removing it with administrator rights failed
    "não foi possível apagá-las",  // they could not be deleted
    "O Tarnwick está instalado no Illustrator, mas não foi possível colocar o Tarnwick Manager em {folder}. Clique em Concluído para tentar de novo.",  // Tarnwick is installed in Illustrator, but Tarnwick Manager could not be put in {folder}. Press Done to try again.
    "Detalhes ocultos.",  // Details hidden.
};
static_assert(std::size(kPtTexts) == kManagerTextCount);

}  // namespace

extern const ManagerTextTable kManagerTextPt = {
    "pt",
    "Português",
    {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.",
     "jul.", "ago.", "set.", "out.", "nov.", "dez."},
    kManagerTextKeys,
    kPtTexts,
    kNoPluralEntries,
};

}  // namespace brindle::text
