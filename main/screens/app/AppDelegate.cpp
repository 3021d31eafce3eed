#include "main/screens/app/AppDelegate.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "facade/TWManagerCore.h"
#include "main/design/palette/Appearance.h"
#include "main/platform/instance/LaunchArguments.h"
#include "main/platform/language/L.h"
#include "main/screens/app/InstalledFonts.h"
#include "main/screens/app/MainMenu.h"
#include "main/screens/app/MainWindow.h"
#include "main/screens/root/RootView.h"
#include "main/state/ManagerState.h"

AppDelegate::AppDelegate(ManagerSetup setup, std::optional<bool> forcedDark, QObject* parent)
    : QObject(parent),
      clock_(setup.clock ? setup.clock : systemClock()),
      state_(std::make_unique<ManagerState>(std::move(setup))),
      appearance_(std::make_unique<Appearance>(forcedDark)) {
  terminator_ = [] { QCoreApplication::quit(); };
  // Menus, alerts and tool tips take the application palette: the chosen set from the start.
  appearance_->apply();
  QCoreApplication::instance()->installEventFilter(this);
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    application->setQuitOnLastWindowClosed(false);
    // Logging out asks the same question as any other request to end.
    connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
      if (!shouldTerminate()) manager.cancel();
    });
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState now) {
      if (now == Qt::ApplicationActive) QTimer::singleShot(0, this, &AppDelegate::cameActive);
    });
  }
}

AppDelegate::~AppDelegate() {
  // The window's views read the state: they go first.
  delete window_.data();
}

MainWindow* AppDelegate::window() const { return window_.data(); }

bool AppDelegate::windowVisible() const { return window_ && (window_->isVisible() || showsWithRows_); }

void AppDelegate::after(std::chrono::milliseconds span, std::function<void()> work) {
  QTimer::singleShot(clock_->timerMs(span), this, std::move(work));
}

// ---- Launch -------------------------------------------------------------------------------------------

void AppDelegate::applicationDidFinishLaunching(const QStringList& arguments, bool defaultLaunch) {
  launch(arguments, defaultLaunch);
  // The main menu is not part of the window: it is made once the first frame is drawn, or now
  // when the launch shows no window.
  if (!window_ && !menu_) buildMainMenu();
}

void AppDelegate::launch(const QStringList& arguments, bool defaultLaunch) {
  QPointer<AppDelegate> self(this);
  state_->setOnLanguageChange([self] {
    if (self) self->buildMainMenu();
  });
  state_->setOnWantsFront([self] {
    if (self) self->showWindow();
  });
  state_->setOnIdle([self] {
    if (self && self->endWhenIdle_) self->terminate();
  });
  state_->dropOpenAtLogin();
  state_->started();
  // The window about to be made needs the font list, read meanwhile on a thread of its own.
  InstalledFonts::finishReading();
  launched_ = true;

  if (pending_) {
    const ManagerRequest request = *pending_;
    pending_.reset();
    handle(request);
    return;
  }
  if (const std::optional<ManagerRequest> request = ManagerRequest::from(arguments)) {
    handle(*request);
    return;
  }
  if (defaultLaunch) {
    showWindow();
    return;
  }
  // Started to open an address that named nothing to serve: show the window unless something
  // else did meanwhile.
  after(fallbackWait, [this] {
    if (!window_ && !pending_) showWindow();
  });
}

void AppDelegate::openUrls(const QList<QUrl>& urls) {
  for (const QUrl& url : urls) {
    const std::optional<ManagerRequest> request = ManagerRequest::from(url);
    if (!request) continue;
    if (launched_)
      handle(*request);
    else
      pending_ = request;
  }
}

void AppDelegate::serveLaunch(const QStringList& arguments) {
  const LaunchArguments launch = LaunchArguments::split(arguments);
  if (launch.replaces) {
    // The new copy started by the manager's own update runs and waits for this one to end.
    if (*launch.replaces == QCoreApplication::applicationPid()) {
      state_->newManagerRuns();
      return;
    }
    // A new copy of another process's update found this one at the door and ended: the user who
    // waits on that update gets this window, which still offers it.
    qWarning(
        "A new copy started to replace process %lld reached this one at the door and ended; the update "
        "did not go on.",
        static_cast<long long>(*launch.replaces));
    shouldHandleReopen();
    return;
  }
  if (!launch.addresses.isEmpty()) {
    openUrls(launch.addresses);
    // An address that names nothing to serve ("screen=show" among them) still brings the window
    // back, as a plain launch does.
    const bool served = std::any_of(launch.addresses.begin(), launch.addresses.end(),
                                    [](const QUrl& url) { return ManagerRequest::from(url).has_value(); });
    if (!served) shouldHandleReopen();
    return;
  }
  if (const std::optional<ManagerRequest> request = ManagerRequest::from(launch.rest)) {
    handle(*request);
    return;
  }
  shouldHandleReopen();
}

// ---- Ending ---------------------------------------------------------------------------------------------

bool AppDelegate::shouldHandleReopen() {
  showWindow();
  return true;
}

bool AppDelegate::shouldTerminate() {
  if (state_->closeAllowed()) return true;
  showWindow();
  return false;
}

bool AppDelegate::windowShouldClose() { return state_->closeAllowed(); }

void AppDelegate::windowWillClose() {
  showsWithRows_ = false;
  if (state_->jobRuns(kInstallJobs)) {
    endWhenIdle_ = true;
    return;
  }
  QTimer::singleShot(0, this, &AppDelegate::terminate);
}

void AppDelegate::terminate() {
  if (terminator_) terminator_();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && !shouldTerminate()) return true;
  return QObject::eventFilter(watched, event);
}

// ---- Menu and window ------------------------------------------------------------------------------------

void AppDelegate::buildMainMenu() {
  MainMenuActions actions;
  actions.about = [this] {
    const QString name = QString::fromStdString(TWManagerCore::name());
    QMessageBox::about(window_, QString::fromStdString(L("About {app}", {{"app", TWManagerCore::name()}})),
                       name + QStringLiteral("\n") + QString::fromStdString(state_->core().appVersion()));
  };
  actions.checkForUpdates = [this] { checkForUpdatesFromMenu(); };
  actions.hide = [this] {
    if (window_) window_->hide();
  };
  actions.quit = [this] { terminate(); };
  actions.close = [this] {
    if (window_) window_->close();
  };
  actions.minimize = [this] {
    if (window_) window_->showMinimized();
  };
  menu_ = makeMainMenu(actions);
  if (window_)
    for (QMenu* menu : menu_->findChildren<QMenu*>()) window_->addActions(menu->actions());
}

void AppDelegate::showWindow() {
  if (!window_) {
    window_ = new MainWindow(*state_, appearance_->dark());
    window_->shouldClose = [this] { return windowShouldClose(); };
    window_->willClose = [this] { windowWillClose(); };
    window_->firstFrameDrawn = [this] {
      if (!menu_) buildMainMenu();
    };
    connect(appearance_.get(), &Appearance::changed, window_->root(), &RootView::setDark);
    if (menu_)
      for (QMenu* menu : menu_->findChildren<QMenu*>()) window_->addActions(menu->actions());
  }
  if (showsWithRows_) return;
  if (!window_->isVisible() && waitsForLaunch()) {
    // The window is made meanwhile; it shows in the turn after the rows and the launch's answer
    // came, whichever came last, once they are all in. It is queued to show once only.
    showsWithRows_ = true;
    auto waiting = std::make_shared<QMetaObject::Connection>();
    auto queued = std::make_shared<bool>(false);
    const auto ready = [this, waiting, queued] {
      if (*queued || waitsForLaunch()) return;
      *queued = true;
      disconnect(*waiting);
      QTimer::singleShot(0, this, [this] { showWithRows(0); });
    };
    *waiting = connect(state_.get(), &ManagerState::changed, this, ready);
    after(launchAnswerWait, [this, ready] {
      answerWaitOver_ = true;
      ready();
    });
    return;
  }
  showMadeWindow();
  state_->cameToFront();
}

void AppDelegate::showWithRows(int turns) {
  // A window closed meanwhile stays closed.
  if (!showsWithRows_) return;
  // An answer of the service already back applies first, so that the first frame shows what it
  // changes instead of changing after it; of the requests still out, only the launch's own is
  // waited for, and that for a bounded time.
  if (state_->answerInHand() && turns < kAnswerTurns) {
    QTimer::singleShot(0, this, [this, turns] { showWithRows(turns + 1); });
    return;
  }
  showsWithRows_ = false;
  if (window_) showMadeWindow();
}

bool AppDelegate::waitsForLaunch() const {
  return state_->rowsPending() || (state_->launchAnswerPending() && !answerWaitOver_);
}

void AppDelegate::showMadeWindow() {
  if (!window_->isVisible()) {
    // What the state holds now, measured at the window's width: the first frame is the final one.
    window_->root()->refreshNow();
    window_->fit();
    if (!placed_) {
      placed_ = true;
      firstShowFresh_ = QGuiApplication::applicationState() != Qt::ApplicationActive;
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
      }
    }
  }
  // A minimised window comes back as it was before; the window manager is asked to activate it
  // (_NET_ACTIVE_WINDOW on X11), as for a window that is only covered.
  if (window_->isMinimized()) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void AppDelegate::cameActive() {
  if (std::exchange(firstShowFresh_, false)) return;
  if (windowVisible()) state_->cameToFront();
}

void AppDelegate::checkForUpdatesFromMenu() {
  showWindow();
  state_->checkForUpdates();
}

// ---- Requests --------------------------------------------------------------------------------------------

void AppDelegate::handle(const ManagerRequest& request) {
  state_->setHost(request.illustrator);
  switch (request.screen) {
    case ManagerRequest::Screen::signIn:
      showWindow();
      if (state_->signedIn() && state_->screen() == Screen::signIn) state_->backHome();
      return;
    case ManagerRequest::Screen::account:
      showWindow();
      if (state_->signedIn()) state_->showProfile();
      return;
    case ManagerRequest::Screen::update:
      showWindow();
      if (state_->signedIn()) state_->backHome();
      return;
    case ManagerRequest::Screen::checkUpdate: break;
  }
  if (windowVisible()) {
    state_->refreshIfDue(true);
    return;
  }
  endBehindAtTheLatest();
  QPointer<AppDelegate> self(this);
  QTimer::singleShot(0, this, [this, self] {
    state_->lookForUpdatesBehind([self] {
      if (self && !self->windowVisible()) self->terminate();
    });
  });
}

void AppDelegate::endBehindAtTheLatest() {
  after(behindLimit, [this] {
    if (!windowVisible() && !state_->jobRuns(kInstallJobs)) terminate();
  });
}
