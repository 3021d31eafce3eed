/*
 * Converts the path to file-system bytes for TWPlaceOf and its answer back to a QString.
 */
#include "main/platform/files/Place.h"

#include <QFile>

#include "facade/PlacePath.h"

QString PlaceOf(const QString& path) {
  return QFile::decodeName(QByteArray::fromStdString(TWPlaceOf(QFile::encodeName(path).toStdString())));
}
