// A platform SDK for tests: every call is recorded, and each request's outcome is chosen by the
// test, per call, and delivered on a later frame (or never).
//
//   platform::ScriptedPlatformSdk sdk;
//   sdk.Init(listener);
//   sdk.Script(platform::SdkOperation::Login, platform::SdkOutcome::Fail({2, "not init"}, 3));
//   sdk.Login(platform::SdkLoginType::Guest);        // recorded as {"Login", 6}
//   sdk.Update(); sdk.Update(); sdk.Update();        // third frame: onLoginFailure
//   sdk.Script(platform::SdkOperation::Login, platform::SdkOutcome::Silent());
//
// A request without a scripted outcome gets the operation's default (success on the next
// frame, changeable with SetDefault). A successful login makes the requested type the last one
// used; a successful link makes the linked provider's type the last one.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/FrameQueue.h"
#include "platform/PlatformSdk.h"

namespace platform {

enum class SdkOperation {
  Login,
  Logout,
  DeleteMember,
  CreateLinking,
  DeleteLinking,
  Push,
  PushNight,
  PushAd,
  PushStatus,
};

struct SdkOutcome {
  enum class Kind { Success, Failure, Cancel, NeedUpdate, Maintenance, Silent };
  Kind kind = Kind::Success;
  SdkUserInfo user;  // for Success of Login and CreateLinking; empty: the SDK's scripted user
  SdkError error;
  SdkAppStatus status;
  int delayFrames = 1;

  static SdkOutcome Succeed(int frames = 1) { return {Kind::Success, {}, {}, {}, frames}; }
  static SdkOutcome SucceedAs(SdkUserInfo user, int frames = 1) {
    return {Kind::Success, std::move(user), {}, {}, frames};
  }
  static SdkOutcome Fail(SdkError error, int frames = 1) {
    return {Kind::Failure, {}, std::move(error), {}, frames};
  }
  static SdkOutcome Cancel(int frames = 1) { return {Kind::Cancel, {}, {}, {}, frames}; }
  static SdkOutcome NeedUpdate(SdkAppStatus status, int frames = 1) {
    return {Kind::NeedUpdate, {}, {}, std::move(status), frames};
  }
  static SdkOutcome Maintenance(SdkAppStatus status, int frames = 1) {
    return {Kind::Maintenance, {}, {}, std::move(status), frames};
  }
  static SdkOutcome Silent() { return {Kind::Silent, {}, {}, {}, 0}; }
};

struct SdkCall {
  std::string method;  // "Init", "Login", "CreateLinking", "SetPush", "GetProducts", ...
  int argument = -1;   // the login or linking type, or the push switch; -1 when none

  bool operator==(const SdkCall&) const = default;
};

class ScriptedPlatformSdk final : public PlatformSdk {
 public:
  ScriptedPlatformSdk();

  // The next call of that operation gets this outcome (queued, first in first out).
  void Script(SdkOperation operation, SdkOutcome outcome);
  // The outcome of calls with nothing scripted.
  void SetDefault(SdkOperation operation, SdkOutcome outcome);
  // The user record a success delivers when its outcome names none.
  void SetUser(SdkUserInfo user) { user_ = std::move(user); }
  void SetLastLoginType(SdkLoginType type) { lastLoginType_ = type; }
  void SetLinkedAccounts(std::vector<SdkLinkingType> links) { links_ = std::move(links); }
  void SetProducts(std::vector<SdkProduct> products) { products_ = std::move(products); }

  const std::vector<SdkCall>& Calls() const { return calls_; }
  std::size_t PendingResults() const { return queue_.Pending(); }

  void Init(std::weak_ptr<PlatformSdkListener> listener) override;
  bool IsInitialized() const override { return initialized_; }
  void Login(SdkLoginType type) override;
  SdkLoginType GetLastLoginType() const override { return lastLoginType_; }
  void Logout() override;
  void DeleteMember() override;
  void CreateLinking(SdkLinkingType type) override;
  void DeleteLinking(SdkLinkingType type) override;
  std::vector<SdkLinkingType> GetLinkedAccounts() const override { return links_; }
  std::vector<SdkProduct> GetProducts() override;
  void SetPush(bool on) override;
  void SetPushNight(bool on) override;
  void SetPushAd(bool on) override;
  void RequestPushStatus() override;
  void Update() override { queue_.Pump(); }
  void AttachTo(engine::Engine& engine) override { queue_.AttachTo(engine); }

 private:
  SdkOutcome Next(SdkOperation operation);
  void Answer(SdkOperation operation, int argument);

  std::weak_ptr<PlatformSdkListener> listener_;
  FrameQueue queue_;
  std::map<SdkOperation, std::deque<SdkOutcome>> scripted_;
  std::map<SdkOperation, SdkOutcome> defaults_;
  std::vector<SdkCall> calls_;
  SdkUserInfo user_;
  SdkLoginType lastLoginType_ = SdkLoginType::None;
  std::vector<SdkLinkingType> links_;
  std::vector<SdkProduct> products_;
  bool initialized_ = false;
};

}  // namespace platform
