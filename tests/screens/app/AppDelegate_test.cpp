// The application frame: open requests before and after launch, what each request shows, the
// windowless update check and its latest end, closing and quitting through the state's close
// decision, and the main menu following the interface language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "main/design/palette/Appearance.h"
#include "main/design/row/IllustratorRowView.h"
#include "main/screens/app/AppDelegate.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/home/HomeCards.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/ScopedEnvironment.h"
#include "support/WaitBound.h"
#include "support/trees/IllustratorTrees.h"

using statetest::spin;
using statetest::StateWorld;
using statetest::waitUntil;

namespace {

// Points the user's configuration folder (where the autostart entries live) into the test world
// while it lives.
class ConfigHome {
 public:
  explicit ConfigHome(const StateWorld& world) {
    QDir().mkpath(world.qpath("home/.config"));
    environment_.set("XDG_CONFIG_HOME", QFile::encodeName(world.qpath("home/.config")).toStdString());
  }

 private:
  testsupport::ScopedEnvironment environment_;
};

// A delegate on a test world whose clock runs `speed` times faster, counting termination requests
// and the hosts the requests set.
struct Frame {
  explicit Frame(bool signedIn = false, int speed = 1000) : world(speed), configHome(world) {
    if (signedIn) world.storeSignIn();
    delegate = std::make_unique<AppDelegate>(world.setup(), false);
    delegate->setTerminator([this] { ++terminations; });
    QObject::connect(&delegate->state(), &ManagerState::changed, [this](const QString& property) {
      if (property == "host") hosts.append(delegate->state().host());
    });
  }
  ManagerState& state() { return delegate->state(); }
  bool windowShown() const { return delegate->windowVisible(); }

  StateWorld world;
  ConfigHome configHome;
  std::unique_ptr<AppDelegate> delegate;
  int terminations = 0;
  QStringList hosts;
};

QUrl request(const QString& screen, const QString& illustrator) {
  return QUrl(QStringLiteral("tarnwick-manager://open?screen=%1&illustrator=%2").arg(screen, illustrator));
}

TEST(AppDelegate, AForcedAppearanceColoursMenusAlertsAndToolTipsFromTheStart) {
  // The offscreen desktop is a light one.
  QApplication::setPalette(QPalette());
  ASSERT_FALSE(paletteIsDark(QApplication::palette()));
  for (const bool dark : {true, false}) {
    StateWorld world(1000);
    AppDelegate delegate(world.setup(), dark);
    const QPalette chosen = applicationPaletteFor(dark);
    QMessageBox alert;
    QMenu menu;
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::ToolTipBase, QPalette::ToolTipText}) {
      EXPECT_EQ(QApplication::palette().color(role), chosen.color(role)) << dark << " " << role;
      EXPECT_EQ(alert.palette().color(role), chosen.color(role)) << dark << " " << role;
      EXPECT_EQ(menu.palette().color(role), chosen.color(role)) << dark << " " << role;
    }
  }
  QApplication::setPalette(QPalette());
}

TEST(AppDelegate, RequestsBeforeLaunchLeaveOnlyTheLastOneAndLaterOnesAreServedInOrder) {
  Frame frame;
  frame.delegate->openUrls({request("signin", "/A/Ai.app"), QUrl("https://example.com/?screen=signin"),
                            request("signin", "/B/Ai.app"), request("nothing", "/C/Ai.app")});
  EXPECT_FALSE(frame.delegate->launched());
  ASSERT_TRUE(frame.delegate->pending().has_value());
  EXPECT_TRUE(frame.hosts.isEmpty());

  frame.delegate->applicationDidFinishLaunching({}, false);
  EXPECT_FALSE(frame.delegate->pending().has_value());
  EXPECT_EQ(frame.hosts, QStringList({"/B/Ai.app"}));
  EXPECT_TRUE(frame.windowShown());

  frame.delegate->openUrls({request("signin", "/D/Ai.app"), request("update", "/E/Ai.app")});
  EXPECT_EQ(frame.hosts, QStringList({"/B/Ai.app", "/D/Ai.app", "/E/Ai.app"}));
}

TEST(AppDelegate, LaunchShowsTheWindowAtOnceOrAfterTheFallbackWhenStartedToOpenNothingUseful) {
  {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, true);
    EXPECT_TRUE(frame.windowShown());
  }
  {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, false);
    EXPECT_EQ(frame.delegate->window(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return frame.windowShown(); }));
  }
  {
    Frame frame;  // launch arguments name a request
    frame.delegate->applicationDidFinishLaunching({"--illustrator", "/X/Ai.app", "--signin"}, true);
    EXPECT_EQ(frame.hosts, QStringList({"/X/Ai.app"}));
    EXPECT_TRUE(frame.windowShown());
  }
}

// A process table whose first look waits until the test opens it, as a slow look would.
class GatedProcesses final : public ProcessTable {
 public:
  std::vector<Running> running() const override {
    std::unique_lock<std::mutex> lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
    return {};
  }
  bool terminate(long long) const override { return false; }
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable opened_;
  bool open_ = false;
};

// What the window showed each time it was drawn, and every size it took once drawn.
struct Frames : QObject {
  explicit Frames(MainWindow& watched) : window(watched) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      int shown = 0;
      for (const QWidget* row : window.findChildren<IllustratorRowView*>()) shown += row->isVisibleTo(&window) ? 1 : 0;
      const NoIllustrator* none = window.findChild<NoIllustrator*>();
      rows.append(none != nullptr && none->isVisibleTo(&window) ? -1 : shown);
      sizes.append(window.size());
    } else if (event->type() == QEvent::Show) {
      ++shows;
    } else if (event->type() == QEvent::Resize && !sizes.isEmpty()) {
      sizes.append(window.size());
    }
    return false;
  }
  MainWindow& window;
  QList<int> rows;  // per frame: the rows drawn, -1 for the no-Illustrator note
  QList<QSize> sizes;
  int shows = 0;
};

void ExpectTheSizeKept(const Frames& frames) {
  for (const QSize& size : frames.sizes)
    EXPECT_EQ(size, frames.sizes.first()) << "the window changed its size once drawn";
  EXPECT_EQ(frames.window.height(), frames.window.root()->contentHeight());
}

// The state's clock for launches whose first frame is watched: slow, so that neither the bounded
// wait for the launch's answer nor a request's deadline runs out on a loaded machine.
constexpr double kSlowClock = 0.01;

// A signed-in user's launch whose look at the running programs waits until the test opens it.
struct GatedLaunch {
  GatedLaunch() : world(kSlowClock), configHome(world) { world.storeSignIn(); }
  // A test that stops early lets the look at the processes go, so that the launch can end.
  ~GatedLaunch() { processes->open(); }
  void launch() {
    ManagerSetup setup = world.setup();
    setup.processes = processes;
    delegate.emplace(std::move(setup), false);
    delegate->setTerminator([] {});
    delegate->applicationDidFinishLaunching({}, true);
  }
  StateWorld world;
  ConfigHome configHome;
  std::shared_ptr<GatedProcesses> processes = std::make_shared<GatedProcesses>();
  std::optional<AppDelegate> delegate;
};

TEST(AppDelegate, TheWindowShowsOnceWithItsRowsAtTheSizeItKeeps) {
  // Three Illustrators, one with a name long enough to wrap; and none (the note says so).
  for (const int illustrators : {3, 0}) {
    SCOPED_TRACE(illustrators);
    GatedLaunch launched;
    for (int i = 0; i < illustrators; ++i) {
      const QString year =
          i == 0 ? QStringLiteral("2025 with a name long enough to wrap over two lines") : QString::number(2023 + i);
      trees::MakeIllustrator(launched.world.qpath("Applications"), year, trees::kIllustratorId, "29.0");
    }
    launched.launch();
    spin(100);
    MainWindow* window = launched.delegate->window();
    const bool waited = window != nullptr && !window->isVisible();
    std::optional<Frames> frames;
    if (window != nullptr) frames.emplace(*window);
    launched.processes->open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(waited) << "shown before the rows were read";
    ASSERT_TRUE(waitUntil([&] { return !frames->rows.isEmpty(); }));
    spin(300);
    EXPECT_EQ(frames->rows.first(), illustrators == 0 ? -1 : illustrators) << "the first frame shows every row";
    ExpectTheSizeKept(*frames);
  }
}

TEST(AppDelegate, AnAnswerBackBeforeTheWindowShowsIsInItsFirstFrame) {
  // The launch's release fetch fails (no connection) after the rows are read but before the
  // window's turn to show: the window shows once, with the "No connection" card, at the size it
  // keeps, instead of growing by the card right after its first frame.
  GatedLaunch launched;
  trees::MakeIllustrator(launched.world.qpath("Applications"), "2025", trees::kIllustratorId, "29.0");
  ServiceFault held;
  held.silent = true;
  launched.world.service.setFault("/v1/release", held);
  launched.launch();
  ASSERT_TRUE(waitUntil([&] { return !launched.world.service.requests("/v1/release").empty(); }));
  AppDelegate& delegate = *launched.delegate;
  MainWindow* window = delegate.window();
  ASSERT_NE(window, nullptr);
  Frames frames(*window);
  launched.processes->open();
  // A turn at a time until the rows are in: the window's show is then queued and not yet run.
  for (QDeadlineTimer deadline(testsupport::WaitBoundMs()); delegate.state().rowsPending() && !deadline.hasExpired();) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  ASSERT_FALSE(delegate.state().rowsPending());
  ASSERT_FALSE(window->isVisible());
  // The held request is let go unanswered; its answer waits for the main thread.
  launched.world.service.clearFault("/v1/release");
  for (QDeadlineTimer deadline(testsupport::WaitBoundMs()); !delegate.state().answerInHand() && !deadline.hasExpired();)
    QThread::msleep(1);
  ASSERT_TRUE(delegate.state().answerInHand());
  ASSERT_TRUE(waitUntil([&] { return !frames.rows.isEmpty(); }));
  spin(300);
  EXPECT_TRUE(delegate.state().releaseOffline());
  ExpectTheSizeKept(frames);
}

TEST(AppDelegate, TheWindowShowsOnceWithTheLaunchsAnswerWhicheverComesFirst) {
  // The launch's answer from the service: online (the refresh is held, then fails, and the release
  // comes), or offline (the release fetch is held, then let go unanswered: the "No connection"
  // card). It comes before or after the rows are read; either way the window shows once, with
  // it, at the size it keeps.
  for (const bool offline : {false, true}) {
    for (const bool rowsFirst : {false, true}) {
      SCOPED_TRACE(std::string(offline ? "offline" : "online") + (rowsFirst ? ", rows first" : ", answer first"));
      GatedLaunch launched;
      trees::MakeIllustrator(launched.world.qpath("Applications"), "2025", trees::kIllustratorId, "29.0");
      ServiceRelease release;
      release.version = "2.1.0";
      release.releasedAt = 1760000000;
      launched.world.service.publishRelease(release);
      const std::string held = offline ? "/v1/release" : "/v1/refresh";
      ServiceFault hold;
      hold.silent = true;
      launched.world.service.setFault(held, hold);
      launched.launch();
      AppDelegate& delegate = *launched.delegate;
      ASSERT_TRUE(waitUntil([&] { return !launched.world.service.requests(held).empty(); }));
      MainWindow* window = delegate.window();
      ASSERT_NE(window, nullptr);
      Frames frames(*window);
      if (rowsFirst) {
        launched.processes->open();
        ASSERT_TRUE(waitUntil([&] { return !delegate.state().rowsPending(); }));
        spin(300);
        EXPECT_FALSE(window->isVisible()) << "shown before the launch's answer";
        launched.world.service.clearFault(held);
      } else {
        launched.world.service.clearFault(held);
        ASSERT_TRUE(waitUntil([&] { return !delegate.state().launchAnswerPending(); }));
        EXPECT_FALSE(window->isVisible()) << "shown before the rows";
        launched.processes->open();
      }
      ASSERT_TRUE(waitUntil([&] { return !frames.rows.isEmpty(); }));
      spin(300);
      EXPECT_EQ(frames.shows, 1);
      EXPECT_EQ(frames.rows.first(), 1);
      EXPECT_EQ(delegate.state().releaseOffline(), offline);
      EXPECT_EQ(delegate.state().release().has_value(), !offline);
      ExpectTheSizeKept(frames);
    }
  }
}

// A process table that counts the looks taken on the main thread.
class CountedProcesses final : public ProcessTable {
 public:
  std::vector<Running> running() const override {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++onMainThread;
    return {};
  }
  bool terminate(long long) const override { return false; }
  mutable std::atomic<int> onMainThread{0};
};

TEST(AppDelegate, TheFirstActivationAfterALaunchReadsNothingTheLaunchRead) {
  StateWorld world(kSlowClock);
  ConfigHome configHome(world);
  world.storeSignIn();
  trees::MakeIllustrator(world.qpath("Applications"), "2025", trees::kIllustratorId, "29.0");
  auto processes = std::make_shared<CountedProcesses>();
  ManagerSetup setup = world.setup();
  setup.processes = processes;
  AppDelegate delegate(std::move(setup), false);
  delegate.setTerminator([] {});
  delegate.applicationDidFinishLaunching({}, true);
  // The window shows once the launch's answers are in (each read the rows again as it came).
  ASSERT_TRUE(waitUntil([&] { return delegate.window() != nullptr && delegate.window()->isVisible(); }));
  const int read = processes->onMainThread;
  ASSERT_TRUE(waitUntil([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
  spin(300);
  EXPECT_EQ(processes->onMainThread, read) << "the rows were read again as the window became active";
  EXPECT_EQ(delegate.state().rows().size(), 1);
  // A later show reads them again.
  delegate.serveLaunch({});
  EXPECT_GT(processes->onMainThread, read);
}

TEST(AppDelegate, EveryLaunchWithdrawsTheLoginItem) {
  Frame frame;
  const QString entry = frame.world.qpath("home/.config/autostart/") +
                        QString::fromStdString(frame.world.settings().bundleId) + ".desktop";
  QDir().mkpath(QFileInfo(entry).path());
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  frame.world.defaults->setValue("openAtLoginRemoved", true);
  frame.delegate->applicationDidFinishLaunching({}, true);
  EXPECT_FALSE(QFileInfo::exists(entry));
  EXPECT_FALSE(frame.world.defaults->all().contains("openAtLoginRemoved"));
}

TEST(AppDelegate, ARequestServedAtLaunchSendsOneRefreshAndOneReleaseFetch) {
  for (const QString screen : {"update", "signin"}) {
    SCOPED_TRACE(screen.toStdString());
    Frame frame(true, 10);
    ServiceRelease release;
    release.version = "2.1.0";
    release.releasedAt = 1760000000;
    frame.world.service.publishRelease(release);
    frame.delegate->openUrls({request(screen, "/X/Ai.app")});
    frame.delegate->applicationDidFinishLaunching({}, false);
    ASSERT_TRUE(waitUntil([&] { return frame.state().release().has_value(); }));
    spin(300);
    EXPECT_EQ(statetest::paths(frame.world.service), (std::vector<std::string>{"/v1/refresh", "/v1/release"}));
  }
}

struct RequestCase {
  const char* name;
  bool signedIn;
  Screen before;
  ManagerRequest::Screen request;
  Screen after;
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class Requests : public testing::TestWithParam<RequestCase> {};

TEST_P(Requests, ShowTheWindowAndMoveOnlyWhenSignedIn) {
  const RequestCase& c = GetParam();
  Frame frame(c.signedIn);
  frame.delegate->applicationDidFinishLaunching({}, true);
  frame.state().setScreen(c.before);
  ManagerRequest made;
  made.screen = c.request;
  frame.delegate->handle(made);
  EXPECT_TRUE(frame.windowShown());
  EXPECT_EQ(frame.state().screen(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    AppDelegate, Requests,
    testing::Values(
        RequestCase{"account signed out", false, Screen::signIn, ManagerRequest::Screen::account, Screen::signIn},
        RequestCase{"account signed in", true, Screen::home, ManagerRequest::Screen::account, Screen::profile},
        RequestCase{"signin on profile", true, Screen::profile, ManagerRequest::Screen::signIn, Screen::profile},
        RequestCase{"signin while signed in", true, Screen::signIn, ManagerRequest::Screen::signIn, Screen::home},
        RequestCase{"update from profile", true, Screen::profile, ManagerRequest::Screen::update, Screen::home},
        RequestCase{"update signed out", false, Screen::signIn, ManagerRequest::Screen::update, Screen::signIn}),
    [](const testing::TestParamInfo<RequestCase>& param) {
      std::string name = param.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(AppDelegate, CheckUpdateWithAVisibleWindowOnlyRefreshes) {
  Frame frame(true, 10);
  frame.delegate->applicationDidFinishLaunching({}, true);
  waitUntil([&] { return !frame.world.service.requests().empty(); });
  spin(200);
  const std::size_t before = frame.world.service.requests().size();
  ManagerRequest check;
  check.screen = ManagerRequest::Screen::checkUpdate;
  frame.delegate->handle(check);
  EXPECT_TRUE(waitUntil([&] { return frame.world.service.requests().size() > before; }));
  spin(300);
  EXPECT_EQ(frame.terminations, 0);
  EXPECT_TRUE(frame.windowShown());
}

TEST(AppDelegate, CheckUpdateWithoutAWindowLooksBehindAndThenEnds) {
  // At 10 times the latest end is 12 s away, so the end seen is the one after looking behind,
  // also on a loaded machine.
  Frame frame(true, 10);
  frame.delegate->openUrls({request("check-update", "")});
  frame.delegate->applicationDidFinishLaunching({}, false);
  EXPECT_TRUE(waitUntil([&] { return frame.terminations > 0; }));
  EXPECT_EQ(frame.delegate->window(), nullptr);
  const auto paths = statetest::paths(frame.world.service);
  EXPECT_FALSE(paths.empty());
}

TEST(AppDelegate, TheLatestEndOfAWindowlessRequestSparesAVisibleWindowAndAnInstall) {
  {
    Frame frame;
    frame.delegate->endBehindAtTheLatest();
    EXPECT_TRUE(waitUntil([&] { return frame.terminations == 1; }));
  }
  {
    Frame frame;
    frame.delegate->endBehindAtTheLatest();
    frame.delegate->showWindow();
    spin(400);
    EXPECT_EQ(frame.terminations, 0);
  }
  {
    Frame frame;
    frame.state().setInstallingRow(QStringLiteral("/Applications/Ai.app"));
    frame.delegate->endBehindAtTheLatest();
    spin(400);
    EXPECT_EQ(frame.terminations, 0);
  }
}

TEST(AppDelegate, ARefusedQuitShowsTheWindowWithTheCloseLine) {
  Frame frame;
  frame.delegate->applicationDidFinishLaunching({}, false);
  frame.state().setInstallingRow(QStringLiteral("/Applications/Ai.app"));
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
  EXPECT_TRUE(frame.windowShown());
  EXPECT_FALSE(frame.state().closeLine().isEmpty());
  EXPECT_FALSE(frame.delegate->shouldTerminate());

  frame.state().setInstallingRow(std::nullopt);
  EXPECT_TRUE(frame.delegate->shouldTerminate());
}

TEST(AppDelegate, ClosingTheWindowEndsTheApplicationUnlessAnInstallRuns) {
  {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, true);
    ASSERT_TRUE(waitUntil([&] { return frame.delegate->window()->isVisible(); }));
    frame.delegate->window()->close();
    EXPECT_FALSE(frame.windowShown());
    EXPECT_EQ(frame.terminations, 0);  // not inside the close
    EXPECT_TRUE(waitUntil([&] { return frame.terminations == 1; }));
  }
  {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, true);
    frame.state().setSetupInstalling(true);
    frame.delegate->windowWillClose();
    EXPECT_TRUE(frame.delegate->endWhenIdle());
    spin(200);
    EXPECT_EQ(frame.terminations, 0);
    // Shown again, the same window comes back.
    MainWindow* window = frame.delegate->window();
    frame.delegate->shouldHandleReopen();
    EXPECT_EQ(frame.delegate->window(), window);
  }
  {
    Frame frame;  // a refused close keeps the window
    frame.delegate->applicationDidFinishLaunching({}, true);
    frame.state().setSetupInstalling(true);
    frame.delegate->window()->close();
    EXPECT_TRUE(frame.windowShown());
    spin(100);
    EXPECT_EQ(frame.terminations, 0);
  }
}

TEST(AppDelegate, AnAddressHandedOverByALaterLaunchIsServed) {
  Frame frame;
  frame.delegate->applicationDidFinishLaunching({}, false);
  frame.delegate->serveLaunch({"tarnwick-manager://open?screen=signin&illustrator=%2FApplications%2FAi%20%C3%A9.app"});
  EXPECT_EQ(frame.hosts, QStringList({QString::fromUtf8("/Applications/Ai é.app")}));
  EXPECT_TRUE(frame.windowShown());
}

TEST(AppDelegate, ANewCopyOfAnotherProcesssUpdateThatReachesThisOneBringsItsWindow) {
  Frame frame;
  frame.delegate->applicationDidFinishLaunching({}, false);
  const qint64 other = QCoreApplication::applicationPid() + 1;
  frame.delegate->serveLaunch({"--replaces", QString::number(other)});
  EXPECT_TRUE(frame.windowShown());
  EXPECT_FALSE(frame.delegate->state().selfUpdate().running());
}

TEST(AppDelegate, ALaterLaunchBringsAMinimisedWindowBackRaisedAndActive) {
  const QStringList address = {"tarnwick-manager://open?screen=signin&illustrator=%2FA%2FAi.app"};
  const QStringList show = {"tarnwick-manager://open?screen=show"};
  for (const QStringList& handed : {QStringList(), address, show, QStringList({"--account"})}) {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, true);
    MainWindow* window = frame.delegate->window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    window->showMinimized();
    spin(50);
    ASSERT_TRUE(window->isMinimized());
    frame.delegate->serveLaunch(handed);
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == window; })) << handed.join(' ').toStdString();
    EXPECT_FALSE(window->isMinimized()) << handed.join(' ').toStdString();
    EXPECT_TRUE(frame.windowShown());
    EXPECT_EQ(frame.delegate->window(), window);
  }
}

TEST(AppDelegate, TheMainMenuComesAfterTheFirstFrameOrAtOnceWithoutAWindow) {
  {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, true);
    EXPECT_EQ(frame.delegate->mainMenu(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return frame.delegate->mainMenu() != nullptr; }));
    // Its shortcuts work in the window made before it.
    EXPECT_FALSE(frame.delegate->window()->actions().isEmpty());
  }
  {
    Frame frame;
    frame.delegate->applicationDidFinishLaunching({}, false);
    EXPECT_EQ(frame.delegate->window(), nullptr);
    EXPECT_NE(frame.delegate->mainMenu(), nullptr);
  }
}

TEST(AppDelegate, ALanguageChangeRebuildsTheMainMenu) {
  Frame frame;
  frame.delegate->applicationDidFinishLaunching({}, true);
  ASSERT_TRUE(waitUntil([&] { return frame.delegate->mainMenu() != nullptr; }));
  auto titles = [&] {
    QStringList all;
    for (QAction* action : frame.delegate->mainMenu()->actions()) all.append(action->text());
    return all;
  };
  const QStringList english = titles();
  ASSERT_EQ(english.size(), 3);
  EXPECT_EQ(english.at(1), "Edit");
  frame.state().changeLanguage(QStringLiteral("de"));
  EXPECT_TRUE(waitUntil([&] { return titles().at(1) != "Edit"; }));
  frame.state().changeLanguage(std::nullopt);
}

}  // namespace
