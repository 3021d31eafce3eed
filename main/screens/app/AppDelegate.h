// The application's delegate: it owns the one ManagerState for the life of the process, builds
// the main menu, serves open requests from "tarnwick-manager:" addresses and launch arguments,
// creates and shows the one window, and decides when the application ends. Every request to end
// the application passes shouldTerminate(), so nothing ends it while the state refuses closing.
//
// Main thread only. Timers and callbacks hold the delegate weakly and do nothing once it is gone.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "main/platform/requests/ManagerRequest.h"
#include "main/state/ManagerSetup.h"

class Appearance;
class MainWindow;
class ManagerState;
class QMenuBar;

class AppDelegate : public QObject {
  Q_OBJECT
 public:
  // `forcedDark`: the appearance forced at launch (none: follow the system).
  explicit AppDelegate(ManagerSetup setup, std::optional<bool> forcedDark = std::nullopt, QObject* parent = nullptr);
  ~AppDelegate() override;

  ManagerState& state() const { return *state_; }
  // The one window; null until the first showWindow().
  MainWindow* window() const;
  bool launched() const { return launched_; }
  const std::optional<ManagerRequest>& pending() const { return pending_; }
  bool endWhenIdle() const { return endWhenIdle_; }
  QMenuBar* mainMenu() const { return menu_.get(); }
  // The window exists and shows, or shows as soon as the launch has read the rows.
  bool windowVisible() const;

  // ---- What the system asks -------------------------------------------------------------------
  // The launch sequence, once the event loop is about to run. `arguments` are the launch
  // arguments after the program path; `defaultLaunch` is false when the program was started to
  // open an address.
  void applicationDidFinishLaunching(const QStringList& arguments, bool defaultLaunch);
  // Open requests from addresses, in order; before launch the last one waits, after launch each
  // is served.
  void openUrls(const QList<QUrl>& urls);
  // What a later launch handed over: its addresses, else its launch arguments, else a reopen; from
  // the new copy of the manager that replaces this process, the word that it runs.
  void serveLaunch(const QStringList& arguments);
  // The user started the program again without anything to open.
  bool shouldHandleReopen();
  // Whether the application may end now; when not, the window shows why.
  bool shouldTerminate();
  bool windowShouldClose();
  void windowWillClose();

  // ---- Own operations ---------------------------------------------------------------------------
  void buildMainMenu();
  void showWindow();
  void checkForUpdatesFromMenu();
  void handle(const ManagerRequest& request);
  void endBehindAtTheLatest();
  // Asks the application to terminate (through shouldTerminate()).
  void terminate();

  // ---- For tests --------------------------------------------------------------------------------
  // Replaces how termination is asked for (the default posts the application's quit event).
  void setTerminator(std::function<void()> terminator) { terminator_ = std::move(terminator); }
  // The waits of the launch fallback and of a windowless request, in the state's clock time.
  static constexpr std::chrono::milliseconds fallbackWait{500};
  static constexpr std::chrono::milliseconds behindLimit{120000};
  // How many turns the first show lets answers already back apply before it.
  static constexpr int kAnswerTurns = 8;
  // How long, in the state's clock time, the first show waits for the launch's answer from the
  // service (no connection is known at once); a slower service is not waited for.
  static constexpr std::chrono::milliseconds launchAnswerWait{1000};

 protected:
  // Guards the application's quit event with shouldTerminate().
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the launch serves: the request waiting, the launch arguments, or the window.
  void launch(const QStringList& arguments, bool defaultLaunch);
  void after(std::chrono::milliseconds span, std::function<void()> work);
  void cameActive();
  // Shows the window made by showWindow(): the first time only with the rows the launch reads
  // (or the note that there are none), at the height they need, so that it neither shows an
  // empty list nor grows once shown.
  void showWithRows(int turns);
  void showMadeWindow();
  // The window first shows once the launch has read the rows and its answer from the service is
  // in (or was waited for long enough).
  bool waitsForLaunch() const;

  std::shared_ptr<const Clock> clock_;
  std::unique_ptr<ManagerState> state_;
  std::unique_ptr<Appearance> appearance_;
  QPointer<MainWindow> window_;
  // The window was asked for while the launch still reads the rows: it shows once they are read.
  bool showsWithRows_ = false;
  bool answerWaitOver_ = false;
  bool placed_ = false;
  // The window has just shown for the first time: the activation that follows finds everything
  // read a moment ago, and reads nothing again.
  bool firstShowFresh_ = false;
  bool launched_ = false;
  std::optional<ManagerRequest> pending_;
  bool endWhenIdle_ = false;
  std::unique_ptr<QMenuBar> menu_;
  std::function<void()> terminator_;
};
