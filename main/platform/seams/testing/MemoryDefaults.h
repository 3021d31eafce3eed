// User defaults held in memory, for tests.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <mutex>

#include "main/platform/seams/UserDefaults.h"

class MemoryDefaults final : public UserDefaults {
 public:
  QJsonValue value(const QString& key) const override;
  void setValue(const QString& key, const QJsonValue& value) override;
  void remove(const QString& key) override;
  void clear() override;

  // Every stored value.
  QJsonObject all() const;
  // How often the key's value was asked for.
  int reads(const QString& key) const;

 private:
  mutable std::mutex mutex_;
  QJsonObject values_;
  mutable QHash<QString, int> reads_;
};
