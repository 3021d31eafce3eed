// standin: a stand-in for Illustrator in the demo. Copied into "<Illustrator>.app/Contents/MacOS/",
// it shows a small window naming the Illustrator whose bundle holds it and the Tarnwick version in
// that Illustrator's plug-ins folder, and runs until it is asked to quit (SIGTERM ends it, as it
// would end the real program when nothing is unsaved) or its window is closed.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "main/platform/discovery/PropertyList.h"

namespace {

constexpr char kPlugin[] = "/Plug-ins.localized/Tarnwick.aip/Contents/Info.plist";

// "Adobe Illustrator 2025/Adobe Illustrator.app/Contents/MacOS/x" -> "Adobe Illustrator 2025".
QString installationFolder() {
  return QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath() + "/../../../..");
}

QString pluginLine(const QString& folder) {
  const std::optional<PropertyList> info = PropertyList::readDictionary(folder + kPlugin);
  const std::optional<QString> version = info ? info->text("CFBundleShortVersionString") : std::nullopt;
  if (!version) return QStringLiteral("No Tarnwick in its plug-ins folder");
  return QStringLiteral("Tarnwick %1 in its plug-ins folder").arg(*version);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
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
  column->addWidget(new QLabel(QStringLiteral("Runs until Tarnwick Manager asks it to quit.")));
  // The plug-in folder changes while it runs when the manager is told to go ahead anyway.
  auto* look = new QTimer(&window);
  QObject::connect(look, &QTimer::timeout, plugin, [plugin, folder] { plugin->setText(pluginLine(folder)); });
  look->start(1000);
  window.resize(420, 140);
  window.show();
  return QApplication::exec();
}
