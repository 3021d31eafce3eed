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
    if (!item.isString()) return std::nullopt;
    list.append(item.toString());
  }
  return list;
}

void UserDefaults::setStringList(const QString& key, const QStringList& list) {
  setValue(key, QJsonArray::fromStringList(list));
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

void JsonFileDefaults::write(const QJsonObject& values) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) return;
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  brindle::WriteFileAtomically(QFile::encodeName(path_).toStdString(),
                               QJsonDocument(values).toJson(QJsonDocument::Indented).toStdString(),
                               brindle::FileReaders::ownerOnly);
}

QJsonValue JsonFileDefaults::value(const QString& key) const {
  const QJsonObject values = read();
  return values.contains(key) ? values.value(key) : QJsonValue(QJsonValue::Undefined);
}

void JsonFileDefaults::setValue(const QString& key, const QJsonValue& value) {
  const std::lock_guard<std::mutex> lock(mutex_);
  QJsonObject values = read();
  values.insert(key, value);
  write(values);
}

void JsonFileDefaults::remove(const QString& key) {
  const std::lock_guard<std::mutex> lock(mutex_);
  QJsonObject values = read();
  if (!values.contains(key)) return;
  values.remove(key);
  write(values);
}

void JsonFileDefaults::clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  QFile::remove(path_);
}
