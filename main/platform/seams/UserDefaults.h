// The application's own stored preferences: a few named values (texts, lists of texts, flags)
// that survive restarts. A list of one text stays a list; a text stays a text.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <mutex>
#include <optional>

class UserDefaults {
 public:
  virtual ~UserDefaults() = default;

  // The stored value; an undefined value when the key is not stored.
  virtual QJsonValue value(const QString& key) const = 0;
  // Each change answers whether it is stored; one that is not leaves the stored values as they
  // were, and says why in the log.
  virtual bool setValue(const QString& key, const QJsonValue& value) = 0;
  virtual bool remove(const QString& key) = 0;
  // Forgets every stored value.
  virtual bool clear() = 0;

  // The value when it is a list of texts; none for anything else (a single text included).
  std::optional<QStringList> stringList(const QString& key) const;
  bool setStringList(const QString& key, const QStringList& list);
  // The value when it is a flag; none for anything else.
  std::optional<bool> flag(const QString& key) const;
};

// The values kept as one JSON object in a file, read on every call and replaced atomically on
// every change, readable by the owner only. A missing or unreadable file holds no values;
// clear() removes the file.
class JsonFileDefaults final : public UserDefaults {
 public:
  explicit JsonFileDefaults(QString path);

  QJsonValue value(const QString& key) const override;
  bool setValue(const QString& key, const QJsonValue& value) override;
  bool remove(const QString& key) override;
  bool clear() override;

  const QString& path() const { return path_; }

 private:
  QJsonObject read() const;
  bool write(const QJsonObject& values);

  QString path_;
  std::mutex mutex_;  // one change at a time through this object
};
