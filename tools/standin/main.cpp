// standin: a stand-in for Illustrator in the demo. Copied into "<Illustrator>.app/Contents/MacOS/",
// it shows a small window naming the Illustrator whose bundle holds it and the Tarnwick version in
// that Illustrator's plug-ins folder, shows (and prints) when the manager asked its plug-in for the
// Tarnwick panel, and runs until it is asked to quit (SIGTERM ends it, as it would end the real program
// when nothing is unsaved) or its window is closed.
#include <QApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "BuildSettings.h"
#include "core/screens/OpenRequest.h"
#include "main/platform/discovery/PropertyList.h"
#include "main/platform/files/Place.h"
#include "main/platform/seams/Notifier.h"

namespace {

constexpr char kPlugin[] = "/Plug-ins.localized/Tarnwick.aip/Contents/Info.plist";
// The demo's support folder, from the installation folder, as tools/demo lays the demo out:
// "<demo>/Applications/<Illustrator>" and "<demo>/home/support/Tarnwick".
constexpr char kDemoSupport[] = "/../../home/support/Tarnwick";

// Hears the open request as the plug-in does: the manager's signal on the session bus, then the
// request file in the support folder, which must name this Illustrator and be fresh.
class PanelRequests : public QObject {
  Q_OBJECT

 public:
  PanelRequests(QString app, QString requestFile, QLabel* shown)
      : app_(std::move(app)), requestFile_(std::move(requestFile)), shown_(shown) {
    const std::string path = DBusNotifier(TW_SETTING_BUNDLE_ID).objectPath();
    QDBusConnection::sessionBus().connect(QString(), QString::fromStdString(path), QStringLiteral(TW_SETTING_BUNDLE_ID),
                                          QString::fromLatin1(DBusNotifier::kMember), this, SLOT(requested()));
  }

 public slots:
  void requested() {
    QFile file(requestFile_);
    if (!file.open(QIODevice::ReadOnly)) return;
    brindle::ManagerOpenRequest request;
    if (!brindle::ParseManagerOpenRequest(file.read(4096).toStdString(), request)) return;
    if (!brindle::ManagerOpenRequestIsForMe(request, app_.toStdString(), QDateTime::currentSecsSinceEpoch())) return;
    const QString asked = QDateTime::fromSecsSinceEpoch(request.time).toString(QStringLiteral("HH:mm:ss"));
    const QString line = QStringLiteral("The manager asked for the Tarnwick panel at %1.").arg(asked);
    shown_->setText(line);
    // Also where the demo's terminal shows it.
    std::printf("%s: %s\n", qPrintable(QFileInfo(QDir::cleanPath(app_ + "/..")).fileName()), qPrintable(line));
    std::fflush(stdout);
  }

 private:
  QString app_;
  QString requestFile_;
  QLabel* shown_;
};

// "Adobe Illustrator 2025/Adobe Illustrator.app/Contents/MacOS/x" -> "Adobe Illustrator 2025".
QString installationFolder() { return PlaceOf(PlaceOf(QStringLiteral("/proc/self/exe")) + "/../../../.."); }

QString pluginLine(const QString& folder) {
  const std::optional<PropertyList> info = PropertyList::readDictionary(folder + kPlugin);
  const std::optional<QString> version = info ? info->text("CFBundleShortVersionString") : std::nullopt;
  if (!version) return QStringLiteral("No Tarnwick in its plug-ins folder");
  return QStringLiteral("Tarnwick %1 in its plug-ins folder").arg(*version);
}

// The demo ends the programs it did not start itself by the process numbers they note in the
// file TARNWICK_DEMO_PIDS names.
void noteProcess() {
  const QString list = qEnvironmentVariable("TARNWICK_DEMO_PIDS");
  if (list.isEmpty()) return;
  QFile file(list);
  if (file.open(QIODevice::WriteOnly | QIODevice::Append))
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  noteProcess();
  const QString folder = installationFolder();
  const QString name = QFileInfo(folder).fileName();
  QWidget window;
  window.setWindowTitle(name + QStringLiteral(" (demo)"));
  auto* column = new QVBoxLayout(&window);
  auto* title = new QLabel(name + QStringLiteral(" (demo stand-in)"));
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  title->setFont(bold);
  auto* plugin = new QLabel(pluginLine(folder));
  column->addWidget(title);
  column->addWidget(plugin);
  auto* panel = new QLabel(QStringLiteral("The Tarnwick panel has not been asked for."));
  column->addWidget(panel);
  column->addWidget(new QLabel(QStringLiteral("Runs until Tarnwick Manager asks it to quit.")));
  PanelRequests requests(PlaceOf(PlaceOf(QStringLiteral("/proc/self/exe")) + "/../../.."),
                         QDir::cleanPath(folder + kDemoSupport) + "/" + brindle::kManagerOpenRequestFile, panel);
  // The plug-in folder changes while it runs when the manager is told to go ahead anyway.
  auto* look = new QTimer(&window);
  QObject::connect(look, &QTimer::timeout, plugin, [plugin, folder] { plugin->setText(pluginLine(folder)); });
  look->start(1000);
  window.resize(420, 160);
  window.show();
  return QApplication::exec();
}

#include "main.moc"
