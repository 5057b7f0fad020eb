#include "platform/ScriptedPlatformSdk.h"

#include <algorithm>

namespace platform {

ScriptedPlatformSdk::ScriptedPlatformSdk() {
  user_.MemberId = "scripted-member";
  user_.Name = "Scripted";
  user_.Token = "scripted-token";
  user_.UserId = "scripted-user";
}

void ScriptedPlatformSdk::Script(SdkOperation operation, SdkOutcome outcome) {
  scripted_[operation].push_back(std::move(outcome));
}

void ScriptedPlatformSdk::SetDefault(SdkOperation operation, SdkOutcome outcome) {
  defaults_[operation] = std::move(outcome);
}

SdkOutcome ScriptedPlatformSdk::Next(SdkOperation operation) {
  auto& queue = scripted_[operation];
  if (!queue.empty()) {
    SdkOutcome o = std::move(queue.front());
    queue.pop_front();
    return o;
  }
  auto it = defaults_.find(operation);
  return it != defaults_.end() ? it->second : SdkOutcome::Succeed();
}

void ScriptedPlatformSdk::Init(std::weak_ptr<PlatformSdkListener> listener) {
  calls_.push_back({"Init"});
  listener_ = std::move(listener);
  initialized_ = true;
}

void ScriptedPlatformSdk::Answer(SdkOperation op, int argument) {
  SdkOutcome o = Next(op);
  using Kind = SdkOutcome::Kind;
  if (o.kind == Kind::Silent) return;
  if (o.kind == Kind::Success && o.user.MemberId.empty() && o.user.Name.empty()) o.user = user_;
  // State changes when the result is delivered, as a real SDK's would.
  queue_.Post(o.delayFrames, [this, op, argument, o, listener = listener_] {
    auto l = listener.lock();
    if (o.kind == Kind::Success) {
      if (op == SdkOperation::Login) lastLoginType_ = static_cast<SdkLoginType>(argument);
      if (op == SdkOperation::CreateLinking) {
        auto type = static_cast<SdkLinkingType>(argument);
        if (std::find(links_.begin(), links_.end(), type) == links_.end()) links_.push_back(type);
        lastLoginType_ = LoginTypeOfLinking(type);
      }
      if (op == SdkOperation::DeleteLinking)
        links_.erase(
            std::remove(links_.begin(), links_.end(), static_cast<SdkLinkingType>(argument)),
            links_.end());
      if (op == SdkOperation::DeleteMember) {
        links_.clear();
        lastLoginType_ = SdkLoginType::None;
      }
    }
    if (!l) return;
    switch (o.kind) {
      case Kind::NeedUpdate:
        l->onNeedUpdate(o.status);
        return;
      case Kind::Maintenance:
        l->onMainternance(o.status);
        return;
      case Kind::Silent:
        return;
      default:
        break;
    }
    const bool ok = o.kind == Kind::Success;
    const bool cancel = o.kind == Kind::Cancel;
    switch (op) {
      case SdkOperation::Login:
        if (ok)
          l->onLoginSuccess(o.user);
        else if (cancel)
          l->onLoginCancel();
        else
          l->onLoginFailure(o.error);
        break;
      case SdkOperation::Logout:
        if (ok)
          l->onLogoutSuccess();
        else if (!cancel)
          l->onLogoutFailure(o.error);
        break;
      case SdkOperation::DeleteMember:
        if (ok)
          l->onDeleteMemberSuccess();
        else if (!cancel)
          l->onDeleteMemberFailure(o.error);
        break;
      case SdkOperation::CreateLinking:
        if (ok)
          l->onCreateLinkingSuccess(o.user);
        else if (cancel)
          l->onCreateLinkingCancel();
        else
          l->onCreateLinkingFailure(o.error);
        break;
      case SdkOperation::DeleteLinking:
        if (ok)
          l->onDeleteLinkingSuccess();
        else if (!cancel)
          l->onDeleteLinkingFailure(o.error);
        break;
      case SdkOperation::Push:
        if (ok)
          l->onPushSuccess();
        else if (!cancel)
          l->onPushFailure(o.error);
        break;
      case SdkOperation::PushNight:
        if (ok)
          l->onPushNightSuccess();
        else if (!cancel)
          l->onPushNightFailure(o.error);
        break;
      case SdkOperation::PushAd:
        if (ok)
          l->onPushAdSuccess();
        else if (!cancel)
          l->onPushAdFailure(o.error);
        break;
      case SdkOperation::PushStatus:
        if (ok)
          l->onPushStatusSuccess();
        else if (!cancel)
          l->onPushStatusFailure(o.error);
        break;
    }
  });
}

void ScriptedPlatformSdk::Login(SdkLoginType type) {
  calls_.push_back({"Login", static_cast<int>(type)});
  Answer(SdkOperation::Login, static_cast<int>(type));
}

void ScriptedPlatformSdk::Logout() {
  calls_.push_back({"Logout"});
  Answer(SdkOperation::Logout, -1);
}

void ScriptedPlatformSdk::DeleteMember() {
  calls_.push_back({"DeleteMember"});
  Answer(SdkOperation::DeleteMember, -1);
}

void ScriptedPlatformSdk::CreateLinking(SdkLinkingType type) {
  calls_.push_back({"CreateLinking", static_cast<int>(type)});
  Answer(SdkOperation::CreateLinking, static_cast<int>(type));
}

void ScriptedPlatformSdk::DeleteLinking(SdkLinkingType type) {
  calls_.push_back({"DeleteLinking", static_cast<int>(type)});
  Answer(SdkOperation::DeleteLinking, static_cast<int>(type));
}

std::vector<SdkProduct> ScriptedPlatformSdk::GetProducts() {
  calls_.push_back({"GetProducts"});
  return products_;
}

void ScriptedPlatformSdk::SetPush(bool on) {
  calls_.push_back({"SetPush", on ? 1 : 0});
  Answer(SdkOperation::Push, on ? 1 : 0);
}

void ScriptedPlatformSdk::SetPushNight(bool on) {
  calls_.push_back({"SetPushNight", on ? 1 : 0});
  Answer(SdkOperation::PushNight, on ? 1 : 0);
}

void ScriptedPlatformSdk::SetPushAd(bool on) {
  calls_.push_back({"SetPushAd", on ? 1 : 0});
  Answer(SdkOperation::PushAd, on ? 1 : 0);
}

void ScriptedPlatformSdk::RequestPushStatus() {
  calls_.push_back({"RequestPushStatus"});
  Answer(SdkOperation::PushStatus, -1);
}

}  // namespace platform
