// User defaults held in memory, for tests.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <mutex>

#include "main/platform/seams/UserDefaults.h"

class MemoryDefaults final : public UserDefaults {
 public:
  QJsonValue value(const QString& key) const override;
  bool setValue(const QString& key, const QJsonValue& value) override;
  bool remove(const QString& key) override;
  bool clear() override;

  // Every change from now on fails and changes nothing, as on a full disk.
  void failChanges() {
    const std::lock_guard<std::mutex> lock(mutex_);
    fails_ = true;
  }

  // Every stored value.
  QJsonObject all() const;
  // How often the key's value was asked for.
  int reads(const QString& key) const;

 private:
  mutable std::mutex mutex_;
  QJsonObject values_;
  bool fails_ = false;
  mutable QHash<QString, int> reads_;
};
