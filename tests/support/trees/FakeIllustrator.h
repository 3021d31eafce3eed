// A running "Illustrator": a small program copied (not linked) into an application bundle's
// "Contents/MacOS/", started by the test and ended by its pid, so /proc shows a process whose
// executable lies in that bundle.
#pragma once

#include <QString>

namespace trees {

class FakeIllustrator {
 public:
  // Copies the program to "<app>/Contents/MacOS/<executable>" and starts it.
  explicit FakeIllustrator(const QString& app, const QString& executable = "Adobe Illustrator");
  ~FakeIllustrator();  // ends it
  FakeIllustrator(const FakeIllustrator&) = delete;
  FakeIllustrator& operator=(const FakeIllustrator&) = delete;

  bool running() const { return pid_ > 0; }
  long long pid() const { return pid_; }
  // Ends the process and waits for it.
  void stop();

 private:
  long long pid_ = -1;
};

}  // namespace trees
