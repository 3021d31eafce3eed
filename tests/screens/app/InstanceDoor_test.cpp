// One manager per user: the first launch claims the door, a later one hands its arguments over,
// the running delegate serves them, and a socket left by a process that is gone is replaced.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/InstanceDoor.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"

namespace {

TEST(InstanceDoor, ASecondLaunchHandsItsAddressToTheFirstWhichServesIt) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor first(path);
  ASSERT_TRUE(first.claim());
  InstanceDoor second(path);
  EXPECT_FALSE(second.claim());

  statetest::StateWorld world(1000);
  AppDelegate delegate(world.setup(), false);
  delegate.setTerminator([] {});
  delegate.applicationDidFinishLaunching({}, false);
  // Both doors and the delegate live on this thread, so serveLaunch runs directly within the
  // signal and the host is recorded by the time the wait below returns.
  QObject::connect(&first, &InstanceDoor::arrived, &delegate, &AppDelegate::serveLaunch);
  QStringList hosts;
  QObject::connect(&delegate.state(), &ManagerState::changed, [&](const QString& property) {
    if (property == "host") hosts.append(delegate.state().host());
  });

  QSignalSpy arrived(&first, &InstanceDoor::arrived);
  // The path is percent-encoded: %2F is a slash, %20 a space, and %C3%A9 the two UTF-8 bytes of é.
  const QString address = "tarnwick-manager://open?screen=signin&illustrator=%2FApplications%2FAi%20%C3%A9.app";
  ASSERT_TRUE(second.handOver({address}));
  // The wait counts only a signal emitted after it begins, so the message has to stay unread until
  // this runs the event loop.
  ASSERT_TRUE(arrived.wait(5000));
  EXPECT_EQ(arrived.at(0).at(0).toStringList(), QStringList({address}));
  EXPECT_EQ(hosts, QStringList({QString::fromUtf8("/Applications/Ai é.app")}));
  EXPECT_TRUE(delegate.windowVisible());
}

TEST(InstanceDoor, ALeftOverSocketIsReplacedByOneOnlyItsUserReachesAndNobodyListeningMeansNoHandOver) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  {
    // An ordinary file takes the socket's place, with mode 0606, so others may read and write it.
    // The block closes it before the claim.
    QFile leftOver(path);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  }
  InstanceDoor door(path);
  EXPECT_TRUE(door.claim());
  struct stat socket {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &socket), 0);
  EXPECT_TRUE(S_ISSOCK(socket.st_mode));
  // The mask 077 keeps the group and other bits: the old file's 0606 would leave 06, while a mode
  // for the owner alone leaves 0.
  EXPECT_EQ(socket.st_mode & 077, 0u);

  InstanceDoor nobody(folder.path() + "/other.instance");
  EXPECT_FALSE(nobody.handOver({"--account"}, 200));
}

TEST(InstanceDoor, AnOversizedMessageIsDroppedAndTheDoorStaysOpen) {
  QTemporaryDir folder;
  const QString path = folder.path() + "/app.instance";
  InstanceDoor door(path);
  ASSERT_TRUE(door.claim());
  QSignalSpy arrived(&door, &InstanceDoor::arrived);
  // The text alone has maxMessage letters, so what the encoding puts around it takes the message
  // over the limit. The sender still gets true: it is not told of the drop.
  ASSERT_TRUE(InstanceDoor(path).handOver({QString(InstanceDoor::maxMessage, QLatin1Char('a'))}));
  ASSERT_TRUE(InstanceDoor(path).handOver({"--account"}));
  ASSERT_TRUE(arrived.wait(5000));
  // Gives a late second signal time to show up before the count.
  QTest::qWait(50);
  ASSERT_EQ(arrived.size(), 1);
  EXPECT_EQ(arrived.at(0).at(0).toStringList(), QStringList({"--account"}));
}

TEST(InstanceDoor, OnlyAListOfTextsIsAccepted) {
  EXPECT_EQ(InstanceDoor::decode(InstanceDoor::encode({"a", "--b", ""})), QStringList({"a", "--b", ""}));
  // An empty list decodes to a value holding no texts, which differs from the missing value a
  // refused message gives.
  EXPECT_EQ(InstanceDoor::decode(InstanceDoor::encode({})), QStringList());
  // One wrong element refuses the whole list: the "a" before null is not kept.
  for (const char* bad : {"", "{}", "[1]", "[\"a\", null]", "not json"})
    EXPECT_FALSE(InstanceDoor::decode(bad).has_value()) << bad;
}

}  // namespace
