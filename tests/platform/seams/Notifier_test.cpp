// The open-request notifier as a D-Bus session signal, received by a listener on the same bus.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QObject>

#include "facade/TWManagerCore.h"
#include "main/platform/seams/Notifier.h"
#include "main/platform/settings/AppSettings.h"
#include "support/FacadeFolder.h"
#include "support/WaitBound.h"

namespace {

// Both tests connect a SignalCounter to the session bus, send a request through a DBusNotifier and
// count the signals that come back. Delivery needs the Qt event loop, which nothing else runs
// here, so WaitFor turns it until the count is reached or the time bound passes. The listener has
// to be connected before the post, since D-Bus does not keep a signal for later listeners. Without
// a session bus the tests are skipped.
class SignalCounter : public QObject {
  Q_OBJECT
 public:
  int count = 0;
 public slots:
  void received() { ++count; }
};

bool WaitFor(const SignalCounter& counter, int count) {
  QDeadlineTimer deadline(testsupport::WaitBoundMs());
  while (counter.count < count && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return counter.count >= count;
}

TEST(DBusNotifierTest, TheOpenRequestReachesListenersOfTheBundleId) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) GTEST_SKIP() << "no D-Bus session bus (run inside dbus-run-session)";
  SignalCounter counter;
  // The empty service name accepts the signal from whichever sender; path, interface and signal
  // name must match. The path is the bundle id with its dots turned into slashes.
  ASSERT_TRUE(bus.connect(QString(), "/test/tarnwick/manager", "test.tarnwick.manager", "OpenRequest", &counter,
                          SLOT(received())));
  DBusNotifier notifier("test.tarnwick.manager");
  EXPECT_EQ(notifier.objectPath(), "/test/tarnwick/manager");

  // Only the bundle id followed by ".open-request" is taken; a refused name must also send
  // nothing, which the final count of 1 shows.
  EXPECT_FALSE(notifier.post("test.tarnwick.manager.other"));
  EXPECT_FALSE(notifier.post("other.bundle.open-request"));
  EXPECT_TRUE(notifier.post("test.tarnwick.manager.open-request"));
  EXPECT_TRUE(WaitFor(counter, 1));
  // WaitFor stops at the first signal, so a surplus one would go unseen without this further turn.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_EQ(counter.count, 1);
}

TEST(DBusNotifierTest, TheFacadesOpenRequestIsAnnouncedOnTheBus) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) GTEST_SKIP() << "no D-Bus session bus (run inside dbus-run-session)";
  const std::string bundleId = AppSettings::fromBuild().bundleId;
  DBusNotifier notifier(bundleId);
  SignalCounter counter;
  ASSERT_TRUE(bus.connect(QString(), QString::fromStdString(notifier.objectPath()), QString::fromStdString(bundleId),
                          "OpenRequest", &counter, SLOT(received())));
  facadetest::FacadeFolder folder;
  TWManagerCore core(folder.settings());
  core.setOpenRequestNotifier(notifier.asFunction());
  EXPECT_TRUE(core.requestOpenIn("/Applications/Adobe Illustrator 2026/Adobe Illustrator.app"));
  EXPECT_TRUE(WaitFor(counter, 1));
}

}  // namespace

#include "Notifier_test.moc"
