// Announces a named event to other programs of this user (the plug-in inside Illustrator listens
// for the open request). The facade's open-request notifier is one of these.
#pragma once

#include <functional>
#include <string>

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Posts the notification of that name, with no further data; false when it could not be sent.
  virtual bool post(const std::string& name) = 0;

  // The notifier as the facade takes it (TWManagerCore::setOpenRequestNotifier). The notifier
  // must outlive the facade.
  std::function<bool(const std::string&)> asFunction();
};

// A D-Bus signal on the session bus for the open request (the name bundle id + ".open-request"):
// interface the bundle id, member "OpenRequest", object path "/" + the bundle id with "/" for
// ".", no arguments. Any other name is refused.
class DBusNotifier final : public Notifier {
 public:
  explicit DBusNotifier(std::string bundleId);
  bool post(const std::string& name) override;

  static constexpr char kMember[] = "OpenRequest";
  std::string objectPath() const;

 private:
  std::string bundleId_;
};
