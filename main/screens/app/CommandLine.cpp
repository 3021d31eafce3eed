/*
 * Answers the informational arguments as plain text and creates the QApplication for every other
 * start. answerWithoutWindow only returns the text, so a caller can print it without touching a
 * display. openOnDisplay first checks the environment, then installs HeldMessages around the
 * QApplication constructor: a fatal message ends the process, and the others are replayed once
 * construction succeeds.
 */
#include "main/screens/app/CommandLine.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

constexpr char kNoDisplay[] =
    "tarnwick-manager: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)\n";
constexpr char kDisplayRefused[] = "tarnwick-manager: could not open the window on the display\n";

// Messages Qt gives while it looks for the display, held back until it has one: without one it
// would end the process with them; with one they are passed on as they came.
struct HeldMessages {
  // Static because Qt's message handler is a plain function pointer and carries no object.
  static inline QtMessageHandler previous = nullptr;
  static inline QList<std::tuple<QtMsgType, QString, QString>> held;

  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt aborts once a handler returns from a fatal message, so the process ends here, and the
    // messages held so far are dropped.
    if (type == QtFatalMsg) {
      std::fputs(kDisplayRefused, stderr);
      std::_Exit(1);
    }
    // The category is copied because the context's pointers are not ours to keep after this call.
    held.append({type, QString::fromUtf8(context.category ? context.category : ""), message});
  }

  static void passOn() {
    // The earlier handler goes back first; otherwise the replayed messages would land in held
    // again while the loop walks it.
    qInstallMessageHandler(previous);
    for (const auto& [type, category, message] : held) {
      const QByteArray name = category.toUtf8();
      // The context keeps only a pointer, so name must live until the message is out.
      const QMessageLogContext context(nullptr, 0, nullptr, name.isEmpty() ? nullptr : name.constData());
      qt_message_output(type, context, message);
    }
    held.clear();
  }
};

// A variable set to an empty string counts as not set.
bool set(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

}  // namespace

QString usageText() {
  return QStringLiteral(
      "Usage: tarnwick-manager [address]\n"
      "       tarnwick-manager --help | --version\n"
      "\n"
      "Opens the Tarnwick Manager window. It signs its user in, finds every Illustrator on the\n"
      "computer, and installs, updates or removes the Tarnwick plug-in in each of them. Only one\n"
      "window runs for a user: a second start hands its address to the running one and ends.\n"
      "\n"
      "An address of the form tarnwick-manager://open?screen=SCREEN opens that screen: account,\n"
      "signin, update, check-update or show.\n"
      "\n"
      "  --help     prints this usage and ends\n"
      "  --version  prints the version and ends\n");
}

std::optional<QString> answerWithoutWindow(const QStringList& arguments, const QString& version) {
  // The first match wins: "--version --help" gives the version.
  for (const QString& argument : arguments) {
    if (argument == QLatin1String("--help")) return usageText();
    if (argument == QLatin1String("--version")) return QStringLiteral("Tarnwick Manager %1\n").arg(version);
  }
  return std::nullopt;
}

std::unique_ptr<QApplication> openOnDisplay(int& argc, char** argv) {
  // Qt takes a platform named for it; otherwise the desktop's display, which must be named.
  if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    std::fputs(kNoDisplay, stderr);
    std::exit(1);
  }
  HeldMessages::previous = qInstallMessageHandler(&HeldMessages::handle);
  // QApplication keeps the reference to argc, so argc and argv must outlive the returned object.
  auto application = std::make_unique<QApplication>(argc, argv);
  HeldMessages::passOn();
  return application;
}
