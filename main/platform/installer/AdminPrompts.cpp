/*
 * Picks one English sentence for an administrator action and puts the manager's folder into it by
 * two routes. Question uses the sentence as a lookup key and passes the folder as a named value,
 * while English fills the placeholder in itself. A reworded sentence is therefore also a changed
 * key.
 */
#include "main/platform/installer/AdminPrompts.h"

#include <QFileInfo>

#include "facade/TWManagerCore.h"
#include "main/platform/installer/Installer.h"

namespace adminprompts {
namespace {

constexpr char kFolder[] = "{folder}";

std::string ManagerFolder() { return QFileInfo(Installer::managerPlace()).path().toStdString(); }

}  // namespace

const char* Key(AdminAction action) {
  switch (action) {
    case AdminAction::install: return "Tarnwick Manager wants to put Tarnwick into Illustrator.";
    case AdminAction::remove: return "Tarnwick Manager wants to remove Tarnwick from Illustrator.";
    case AdminAction::placeManager:
      return "Tarnwick Manager wants to install or replace the shared Tarnwick Manager program in {folder}, which "
             "every user of this computer starts.";
    case AdminAction::removeManager:
      return "Tarnwick Manager wants to remove the shared Tarnwick Manager program from {folder}, which every user "
             "of this computer starts.";
  }
  return "";
}

QString Question(AdminAction action) {
  return QString::fromStdString(TWManagerCore::text(Key(action), {{"folder", ManagerFolder()}}));
}

std::string English(AdminAction action) {
  std::string text = Key(action);
  const std::size_t at = text.find(kFolder);
  // sizeof counts the closing null, so 9 - 1 gives the 8 characters of "{folder}". The install and
  // remove sentences hold no placeholder and stay as they are.
  if (at != std::string::npos) text.replace(at, sizeof kFolder - 1, ManagerFolder());
  return text;
}

}  // namespace adminprompts
