/*
 * Makes a large signed archive in memory: a plug-in bundle is padded with seeded random files,
 * signed, zipped and read back. The padding goes in before the signing, so the signature is made
 * over the finished bundle. Bundle and zip are then deleted, and the bytes are what remains.
 */
#include "support/trees/LargeBuilds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "support/trees/BuildZips.h"

namespace trees {

std::string LargeBuild(const QString& scratch, const QString& label, std::int64_t bytes, int files,
                       const BundleKey& key, std::uint32_t seed) {
  if (files < 1) return {};
  const QString bundle = scratch + "/large-" + label + "/Tarnwick.aip";
  MakePluginBundle(bundle, "2.1.0", label);
  // Integer division: 1000 bytes over 3 files gives 333 each, 999 in total.
  const std::int64_t each = bytes / files;
  QByteArray data(static_cast<qsizetype>(each), Qt::Uninitialized);
  QRandomGenerator random(seed);
  for (int i = 0; i < files; ++i) {
    random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    // File 250 lands in part2, as 250 / 100 is 2.
    const QString folder = bundle + QString("/Contents/Resources/part%1").arg(i / 100);
    QDir().mkpath(folder);
    QFile file(folder + QString("/data%1.bin").arg(i));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) return {};
  }
  if (!SignBundle(bundle, key)) return {};
  const QString zip = scratch + "/large-" + label + ".zip";
  const bool zipped = MakeBuildZip(zip, {bundle}, true);
  QDir(QFileInfo(bundle).path()).removeRecursively();
  const QByteArray content = zipped ? ReadAll(zip) : QByteArray();
  QFile::remove(zip);
  return content.toStdString();
}

}  // namespace trees
