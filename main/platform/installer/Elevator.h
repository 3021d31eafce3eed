// Running one shell text with administrator rights, behind the system's password prompt.
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "facade/ChildProcess.h"

// What became of one elevated run.
struct ElevatedRun {
  enum class Outcome {
    ran,        // the text ran; `output` holds its standard output
    cancelled,  // the user dismissed the prompt: nothing ran
    failed,     // not authorised, or the prompt could not be shown: nothing ran
  };
  Outcome outcome = Outcome::failed;
  std::string output;
  // What the prompt's program (and a text that ran) wrote on standard error: why a prompt
  // failed, in the system's own words.
  std::string errors;
};

// What an elevated run does: it picks the question the user is asked and, where the system asks
// the question itself, the action the system asks it for. The manager's own copy at its place is
// a program every user of the computer starts, so its placement and removal have their own.
enum class AdminAction {
  install,        // Tarnwick into Illustrator
  remove,         // Tarnwick out of Illustrator
  placeManager,   // the manager's copy at its place, made or replaced
  removeManager,  // the manager's copy at its place, removed
};

class Elevator {
 public:
  virtual ~Elevator() = default;
  // Runs `command` as one /bin/sh text with administrator rights and waits until it ends.
  // `prompt` is the question the user is asked for `action`.
  virtual ElevatedRun run(const std::string& command, const QString& prompt, AdminAction action) = 0;

  // pkexec, as below.
  static std::shared_ptr<Elevator> system();
};

// pkexec with the command text on standard input, so root never runs a file that a user process
// could change between writing and running. When the system install step has put in the
// prompt's root-owned starter for this purpose, pkexec runs "/bin/sh <starter>" and the action
// of our policy file shows its own question; otherwise "/bin/sh -s" under the generic action.
// pkexec exits with 126 when the prompt was dismissed and 127 when authorisation failed.
class PkexecElevator final : public Elevator {
 public:
  ElevatedRun run(const std::string& command, const QString& prompt, AdminAction action) override;

  static constexpr char kPkexec[] = "/usr/bin/pkexec";
  static constexpr char kShell[] = "/bin/sh";
  static constexpr char kInstallStarter[] = TW_SETTING_STARTERS "/install-as-administrator";
  static constexpr char kRemoveStarter[] = TW_SETTING_STARTERS "/remove-as-administrator";
  static constexpr char kPlaceManagerStarter[] = TW_SETTING_STARTERS "/place-manager-as-administrator";
  static constexpr char kRemoveManagerStarter[] = TW_SETTING_STARTERS "/remove-manager-as-administrator";
  static constexpr int kDismissed = 126;
  static constexpr int kNotAuthorised = 127;

  // The starter of the action's prompt, where the system install step puts it.
  static const char* starterOf(AdminAction action);
  // The program and its arguments for one run.
  static std::vector<std::string> commandLine(AdminAction action);
};

// Starts a program with exactly these arguments, writes `input` to its standard input and
// closes it, and keeps its standard output and standard error.
brindle::ChildResult RunFed(const std::vector<std::string>& arguments, const std::string& input);
