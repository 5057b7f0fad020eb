// The install-attribution SDK: named events with text values, sent under a developer key and an
// application id that come from the settings. Neither the key nor the id is ever logged.
//
//   platform::LocalAttributionSdk attribution;
//   attribution.SetDeveloperKey(settings.attributionDevKey);
//   attribution.SetAppId(settings.applicationId);
//   attribution.Init(settings.attributionDevKey);
//   attribution.TrackEvent("LaunchApp", {});
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

using AttributionValues = std::map<std::string, std::string>;

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void SetDeveloperKey(const std::string& key) = 0;
  virtual void SetAppId(const std::string& appId) = 0;
  virtual void Init(const std::string& developerKey) = 0;
  virtual void TrackEvent(const std::string& name, const AttributionValues& values) = 0;
};

// The executable's: events go nowhere but a log line with the event name.
class LocalAttributionSdk final : public AttributionSdk {
 public:
  void SetDeveloperKey(const std::string& key) override { hasKey_ = !key.empty(); }
  void SetAppId(const std::string& appId) override { hasAppId_ = !appId.empty(); }
  void Init(const std::string& developerKey) override;
  void TrackEvent(const std::string& name, const AttributionValues& values) override;
  std::size_t EventCount() const { return events_; }

 private:
  bool hasKey_ = false;
  bool hasAppId_ = false;
  bool initialized_ = false;
  std::size_t events_ = 0;
};

// For tests: records every call; the key and id are kept apart from the call list.
class ScriptedAttributionSdk final : public AttributionSdk {
 public:
  struct Event {
    std::string name;
    AttributionValues values;
    bool operator==(const Event&) const = default;
  };

  void SetDeveloperKey(const std::string& key) override {
    calls_.push_back("SetDeveloperKey");
    developerKey_ = key;
  }
  void SetAppId(const std::string& appId) override {
    calls_.push_back("SetAppId");
    appId_ = appId;
  }
  void Init(const std::string& developerKey) override {
    calls_.push_back("Init");
    initKey_ = developerKey;
    initialized_ = true;
  }
  void TrackEvent(const std::string& name, const AttributionValues& values) override {
    calls_.push_back("TrackEvent");
    events_.push_back({name, values});
  }

  const std::vector<std::string>& Calls() const { return calls_; }
  const std::vector<Event>& Events() const { return events_; }
  const std::string& DeveloperKey() const { return developerKey_; }
  const std::string& AppId() const { return appId_; }
  const std::string& InitKey() const { return initKey_; }
  bool IsInitialized() const { return initialized_; }

 private:
  std::vector<std::string> calls_;
  std::vector<Event> events_;
  std::string developerKey_, appId_, initKey_;
  bool initialized_ = false;
};

}  // namespace platform
