/*
 * Reads typed values out of stored JSON and keeps them in a file. The typed readers go through the
 * virtual value(), so they work the same over any store. In the file-backed store nothing is
 * cached: a change reads the whole object, alters one key and writes the whole object back, under
 * one lock.
 */
#include "main/platform/seams/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include "core/encoding/PrivateFiles.h"

std::optional<QStringList> UserDefaults::stringList(const QString& key) const {
  const QJsonValue stored = value(key);
  if (!stored.isArray()) return std::nullopt;
  QStringList list;
  for (const QJsonValue& item : stored.toArray()) {
    // One item of another kind rejects the whole list, so ["a", 1] gives none rather than ["a"];
    // an empty array gives an empty list.
    if (!item.isString()) return std::nullopt;
    list.append(item.toString());
  }
  return list;
}

bool UserDefaults::setStringList(const QString& key, const QStringList& list) {
  return setValue(key, QJsonArray::fromStringList(list));
}

std::optional<bool> UserDefaults::flag(const QString& key) const {
  const QJsonValue stored = value(key);
  if (!stored.isBool()) return std::nullopt;
  return stored.toBool();
}

JsonFileDefaults::JsonFileDefaults(QString path) : path_(std::move(path)) {}

QJsonObject JsonFileDefaults::read() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  return document.isObject() ? document.object() : QJsonObject();
}

bool JsonFileDefaults::write(const QJsonObject& values) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    qWarning("The settings could not be saved: their folder %s could not be made.", qUtf8Printable(folder));
    return false;
  }
  // Done on every write, so a folder that already existed is narrowed to its owner too, along with
  // whatever else it holds.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const bool written = brindle::WritePrivateFileAtomically(
      QFile::encodeName(path_).toStdString(), QJsonDocument(values).toJson(QJsonDocument::Indented).toStdString());
  if (!written) qWarning("The settings could not be saved to %s.", qUtf8Printable(path_));
  return written;
}

// Takes no lock: the file is replaced atomically, so a read meets either the old object or the new
// one.
QJsonValue JsonFileDefaults::value(const QString& key) const {
  const QJsonObject values = read();
  return values.contains(key) ? values.value(key) : QJsonValue(QJsonValue::Undefined);
}

bool JsonFileDefaults::setValue(const QString& key, const QJsonValue& value) {
  // Held from the read to the write; otherwise two threads could start from the same object and
  // the later write would drop the earlier change.
  const std::lock_guard<std::mutex> lock(mutex_);
  QJsonObject values = read();
  values.insert(key, value);
  return write(values);
}

bool JsonFileDefaults::remove(const QString& key) {
  const std::lock_guard<std::mutex> lock(mutex_);
  QJsonObject values = read();
  // An absent key already counts as removed, and the file is not rewritten.
  if (!values.contains(key)) return true;
  values.remove(key);
  return write(values);
}

bool JsonFileDefaults::clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  QFile file(path_);
  if (!file.exists() || file.remove()) return true;
  qWarning("The settings %s could not be removed: %s.", qUtf8Printable(path_), qUtf8Printable(file.errorString()));
  return false;
}
