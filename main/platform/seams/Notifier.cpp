/*
 * Sends the open request as a signal on the session bus, addressed entirely from the bundle id.
 */
#include "main/platform/seams/Notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>

std::function<bool(const std::string&)> Notifier::asFunction() {
  return [this](const std::string& name) { return post(name); };
}

DBusNotifier::DBusNotifier(std::string bundleId) : bundleId_(std::move(bundleId)) {}

// The id "com.example.app" gives "/com/example/app".
std::string DBusNotifier::objectPath() const {
  std::string path = "/" + bundleId_;
  for (char& c : path) {
    if (c == '.') c = '/';
  }
  return path;
}

bool DBusNotifier::post(const std::string& name) {
  if (bundleId_.empty() || name != bundleId_ + ".open-request") return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QDBusMessage signal = QDBusMessage::createSignal(
      QString::fromStdString(objectPath()), QString::fromStdString(bundleId_), QString::fromLatin1(kMember));
  // True means the signal was queued for sending; a signal has no reply, so it does not show that
  // anyone listened.
  return bus.send(signal);
}
