/*
 * Keeps the values in one JSON object behind a mutex, and can be switched to refuse every change
 * while reads go on as before.
 */
#include "main/platform/seams/testing/MemoryDefaults.h"

QJsonValue MemoryDefaults::value(const QString& key) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Counts missing keys too, and reads made through stringList() and flag(), which call value().
  ++reads_[key];
  return values_.contains(key) ? values_.value(key) : QJsonValue(QJsonValue::Undefined);
}

bool MemoryDefaults::setValue(const QString& key, const QJsonValue& value) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fails_) return false;
  values_.insert(key, value);
  return true;
}

bool MemoryDefaults::remove(const QString& key) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fails_) return false;
  values_.remove(key);
  return true;
}

bool MemoryDefaults::clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (fails_) return false;
  values_ = QJsonObject();
  return true;
}

QJsonObject MemoryDefaults::all() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return values_;
}

int MemoryDefaults::reads(const QString& key) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // A key never asked for gives 0, QHash's default for an int.
  return reads_.value(key);
}
