// The widget tests run on the offscreen platform, which notes for every window raised or sized
// that it has no window manager; those notes are dropped, every other message still shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QWidget>

namespace {

// What the program writes to standard error while `action` runs.
template <typename Action>
QByteArray StandardErrorOf(Action action) {
  QTemporaryFile file;
  if (!file.open()) return "cannot open a temporary file";
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(file.handle(), STDERR_FILENO);
  action();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  file.seek(0);
  return file.readAll();
}

TEST(OffscreenNotes, WindowManagerNotesAreDroppedAndOtherWarningsShow) {
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  const QByteArray said = StandardErrorOf([] {
    QWidget window;
    window.setFixedSize(200, 100);
    window.show();
    window.raise();
    QApplication::processEvents();
    qWarning("a warning of the code under test");
  });
  EXPECT_FALSE(said.contains("This plugin does not support")) << said.toStdString();
  EXPECT_TRUE(said.contains("a warning of the code under test")) << said.toStdString();
}

}  // namespace
