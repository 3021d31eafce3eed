#include "main/platform/installer/Elevator.h"

#include <sys/stat.h>

namespace {

// A starter counts only when root owns it and nobody else may change it.
bool TrustedStarter(const char* path) {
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

std::vector<std::string> PkexecElevator::commandLine(bool removing) {
  const char* starter = removing ? kRemoveStarter : kInstallStarter;
  if (TrustedStarter(starter)) return {kPkexec, kShell, starter};
  return {kPkexec, kShell, "-s"};
}

ElevatedRun PkexecElevator::run(const std::string& command, const QString&, bool removing) {
  const brindle::ChildResult fed = RunFed(commandLine(removing), command);
  if (fed.status == kDismissed) return {ElevatedRun::Outcome::cancelled, {}, fed.errors};
  if (fed.status == kNotAuthorised || fed.status < 0) return {ElevatedRun::Outcome::failed, {}, fed.errors};
  return {ElevatedRun::Outcome::ran, fed.output, fed.errors};
}
