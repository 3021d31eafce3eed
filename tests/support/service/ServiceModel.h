// What the local service knows: accounts, credentials, one-time codes, device codes, open
// switches, the published release and its download links; and the answer to each request built
// from it. Not thread-safe: the service holds its lock around every call.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/encoding/LicenseJson.h"
#include "support/TestSigner.h"
#include "support/service/HttpsListener.h"
#include "support/service/TestService.h"

class ServiceModel {
 public:
  static constexpr const char* kReleaseKeyId = "test-release";

  ServiceModel();

  // The service's base address; every address the model hands out starts with it.
  void setBase(const std::string& base) { base_ = base; }
  std::string downloadPrefix() const { return base_ + "/v1/download/"; }
  const TestSigner& signer() const { return signer_; }

  HttpAnswer answer(const ServiceRequest& request);

  void setBrowserAccount(const std::string& email, bool privateRelay);
  void setConnectDenied(bool denied) { connectDenied_ = denied; }
  std::string issueKey(const std::string& email, const std::string& key = "");
  void setKeyState(const std::string& key, ServiceKeyState state);
  ServiceKeyState keyState(const std::string& key) const;
  std::string accountIdOfKey(const std::string& key) const;
  std::string emailOfKey(const std::string& key) const;
  std::string lastIssuedKey() const { return lastKey_; }
  std::string replaceKeyOnNextRefresh(const std::string& key);
  std::string issueCode(const std::string& challenge, const std::string& email);
  void setSwitchIds(bool give) { giveSwitchIds_ = give; }

  std::string lastDeviceCode() const;
  std::string lastUserCode() const;
  void approveDevice(const std::string& code, const std::string& email);
  void denyDevice(const std::string& code);
  void slowDownDevice(const std::string& code);
  void expireDevice(const std::string& code);
  void setDeviceTiming(int interval, int expiresIn);

  std::vector<std::string> openSwitches() const;

  void publishRelease(const ServiceRelease& release);
  void addBuild(const ServiceBuild& build);
  void withdrawRelease();
  std::string releaseText() const;
  std::string buildUrl(const std::string& name) const;
  void expireLinks();
  void expireLink(const std::string& url);

  // The loopback address a connect page with this query sends the browser to, or empty when
  // the query is not a valid sign-in request (a loopback "/cb" redirect, a state, an S256
  // challenge, the machine id, platform and application version).
  std::string connectCallback(const std::string& query);

 private:
  struct Account {
    std::string id;
    std::string email;
    bool privateRelay = false;
  };
  struct Key {
    std::string email;
    ServiceKeyState state = ServiceKeyState::active;
    std::string replacement;  // handed out by the next refresh
  };
  enum class DeviceStep { pending, approved, denied, expired };
  struct Device {
    std::string deviceCode;
    std::string userCode;
    DeviceStep step = DeviceStep::pending;
    bool slowDown = false;
    std::string email;
  };
  struct Switch {
    std::string oldKey;
    std::string newKey;
  };
  struct Link {
    std::string name;
    bool expired = false;
  };

  Account& account(const std::string& email);
  std::string accountJson(const std::string& email);
  Device* device(const std::string& code);
  const Key* key(const std::string& key) const;
  std::string mintLink(const std::string& name);
  std::string linkUrl(const std::string& name) const;
  const std::string* archive(const std::string& name) const;

  HttpAnswer token(const brindle::LicenseJson& body);
  HttpAnswer refresh(const brindle::LicenseJson& body);
  HttpAnswer release(const brindle::LicenseJson& body);
  HttpAnswer deviceStart(const brindle::LicenseJson& body);
  HttpAnswer devicePoll(const brindle::LicenseJson& body);
  HttpAnswer switchEnd(const brindle::LicenseJson& body, bool confirm);
  HttpAnswer deactivate(const brindle::LicenseJson& body);
  HttpAnswer download(const std::string& path);
  HttpAnswer connectPage(const std::string& query);
  HttpAnswer devicePage(const ServiceRequest& request);
  HttpAnswer accountPage();
  // The answer for a credential that is not active, or none when it is.
  std::optional<HttpAnswer> keyRefusal(const std::string& key) const;

  TestSigner signer_;
  std::string base_;
  std::map<std::string, Account> accounts_;  // by e-mail
  std::map<std::string, Key> keys_;
  std::string lastKey_;
  std::string browserEmail_ = "ada@example.com";
  bool connectDenied_ = false;
  std::map<std::string, std::pair<std::string, std::string>> codes_;  // code -> (challenge, e-mail)
  bool giveSwitchIds_ = true;
  std::vector<Device> devices_;
  int interval_ = 5;
  int expiresIn_ = 900;
  std::map<std::string, Switch> switches_;
  std::optional<ServiceRelease> release_;
  std::int64_t lastIssuedAt_;
  std::int64_t urlExpiresAt_ = 0;
  std::map<std::string, Link> links_;                // link id -> link
  std::map<std::string, std::string> currentLinks_;  // archive name -> link id
  int accountCount_ = 0;
};
