/*
 * Runs a shell text as root through pkexec. The action picks the starter, the starter's state on
 * disk picks the command line, and the text goes in on standard input either way. The exit status
 * then decides the outcome.
 */
#include "main/platform/installer/Elevator.h"

#include <sys/stat.h>

namespace {

// A starter counts only when root owns it and nobody else may change it.
bool TrustedStarter(const char* path) {
  // The mask 022 holds the write bits of group and others: mode 0755 passes, 0775 does not.
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == 0 && (info.st_mode & 022) == 0;
}

}  // namespace

brindle::ChildResult RunFed(const std::vector<std::string>& arguments, const std::string& input) {
  brindle::ChildRun run;
  run.arguments = arguments;
  run.in = brindle::ChildStream::piped;
  run.input = input;
  run.out = brindle::ChildStream::piped;
  run.errors = brindle::ChildStream::piped;
  return brindle::RunChild(run);
}

std::shared_ptr<Elevator> Elevator::system() { return std::make_shared<PkexecElevator>(); }

const char* PkexecElevator::starterOf(AdminAction action) {
  switch (action) {
    case AdminAction::install: return kInstallStarter;
    case AdminAction::remove: return kRemoveStarter;
    case AdminAction::placeManager: return kPlaceManagerStarter;
    case AdminAction::removeManager: return kRemoveManagerStarter;
  }
  return kInstallStarter;
}

std::vector<std::string> PkexecElevator::commandLine(AdminAction action) {
  const char* starter = starterOf(action);
  if (TrustedStarter(starter)) return {kPkexec, kShell, starter};
  // With -s the shell reads its commands from standard input, where run feeds the text.
  return {kPkexec, kShell, "-s"};
}

ElevatedRun PkexecElevator::run(const std::string& command, const QString&, AdminAction action) {
  const brindle::ChildResult fed = RunFed(commandLine(action), command);
  if (fed.status == kDismissed) return {ElevatedRun::Outcome::cancelled, {}, fed.errors};
  if (fed.status == kNotAuthorised || fed.status < 0) return {ElevatedRun::Outcome::failed, {}, fed.errors};
  // Any other status counts as ran, even a script's own failure, so callers must judge that from
  // the output.
  return {ElevatedRun::Outcome::ran, fed.output, fed.errors};
}
