// Scripts that run with administrator rights: writing them, the one shell text that runs them
// behind a single prompt, and reading their exit statuses back from its output.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// One elevated script: the file it was written to and the text that runs. The text itself
// reaches the administrator's shell, never the file, so nothing can change it in between; the
// file's path is the script's $0.
struct AdminScript {
  QString path;
  std::string text;
};

namespace adminscripts {

// The prefix of the status line each script of a batch reports.
inline constexpr char kStatusMarker[] = "tarnwick-status:";

// Writes the text to folder/name as UTF-8, atomically. Throws std::system_error when it cannot.
AdminScript Write(const QString& folder, const QString& name, const std::string& text);

// "/bin/sh -c <text> <path> </dev/null; echo $?" for one script.
std::string OneScriptCommand(const AdminScript& script);
// One such part a script, each ending with "echo tarnwick-status:$?", joined with "; " so that
// every script runs whatever the one before returned.
std::string BatchCommand(const std::vector<AdminScript>& scripts);

// The last non-empty line, spaces and tabs trimmed, as a decimal integer (an optional sign, then
// digits only); 1 when there is no such line or it is not such an integer.
std::int32_t LastStatus(const std::string& output);
// The value of every line that begins with the marker and holds such an integer after it, in
// output order; other lines are skipped.
std::vector<std::int32_t> MarkedStatuses(const std::string& output);

// What a prompt that did not run wrote on standard error, as one line: its non-empty lines
// trimmed and joined with a space, at most this many characters.
inline constexpr qsizetype kPromptMessageLimit = 240;
QString PromptMessage(const std::string& errors);

}  // namespace adminscripts
