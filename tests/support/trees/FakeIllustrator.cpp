/*
 * Copies a small system program into an application folder under a chosen name and runs it, so
 * that a real process exists at that path until stop() or the destructor ends it.
 */
#include "support/trees/FakeIllustrator.h"

#include <QDir>
#include <QFile>

#include <spawn.h>
#include <sys/wait.h>
#include <csignal>

namespace trees {
namespace {

// Any small program that waits until it is ended will do.
constexpr char kProgram[] = "/bin/sleep";

}  // namespace

FakeIllustrator::FakeIllustrator(const QString& app, const QString& executable) {
  const QString folder = app + "/Contents/MacOS";
  const QString copy = folder + "/" + executable;
  QDir().mkpath(folder);
  // QFile::copy refuses to overwrite, so an earlier copy has to go first.
  QFile::remove(copy);
  if (!QFile::copy(kProgram, copy)) return;
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = QFile::encodeName(copy);
  char seconds[] = "3600";
  char* const arguments[] = {const_cast<char*>(path.constData()), seconds, nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, path.constData(), nullptr, nullptr, arguments, environ) == 0) pid_ = pid;
}

FakeIllustrator::~FakeIllustrator() { stop(); }

// Waiting reaps the killed child, and resetting pid_ makes a repeated call harmless.
void FakeIllustrator::stop() {
  if (pid_ <= 0) return;
  kill(static_cast<pid_t>(pid_), SIGKILL);
  waitpid(static_cast<pid_t>(pid_), nullptr, 0);
  pid_ = -1;
}

}  // namespace trees
