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

class Elevator {
 public:
  virtual ~Elevator() = default;
  // Runs `command` as one /bin/sh text with administrator rights and waits until it ends.
  // `prompt` is the question the user is asked; `removing` picks the removal prompt over the
  // install one where the system chooses the prompt itself.
  virtual ElevatedRun run(const std::string& command, const QString& prompt, bool removing) = 0;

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
  ElevatedRun run(const std::string& command, const QString& prompt, bool removing) override;

  static constexpr char kPkexec[] = "/usr/bin/pkexec";
  static constexpr char kShell[] = "/bin/sh";
  static constexpr char kInstallStarter[] = TW_SETTING_STARTERS "/install-as-administrator";
  static constexpr char kRemoveStarter[] = TW_SETTING_STARTERS "/remove-as-administrator";
  static constexpr int kDismissed = 126;
  static constexpr int kNotAuthorised = 127;

  // The program and its arguments for one run.
  static std::vector<std::string> commandLine(bool removing);
};

// Starts a program with exactly these arguments, writes `input` to its standard input and
// closes it, and keeps its standard output and standard error.
brindle::ChildResult RunFed(const std::vector<std::string>& arguments, const std::string& input);
