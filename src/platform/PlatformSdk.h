// The game-platform SDK: who the player is (a guest or a linked external account), sign-in and
// sign-out, account links, member deletion, the store's product list and push settings.
// Requests return at once; each result arrives later, on the main thread, through the listener
// given to Init (one of the on... callbacks), exactly once per request unless the SDK is silent.
//
//   auto sdk = std::make_unique<platform::LocalPlatformSdk>(deviceStore);
//   sdk->AttachTo(engine);                        // delivers results once per frame
//   sdk->Init(listener);                          // a std::shared_ptr<PlatformSdkListener>
//   sdk->Login(platform::SdkLoginType::Guest);    // later: listener->onLoginSuccess(user)
//
// The listener is held weakly: results for a listener that is gone are dropped.
// Secrets: a user record's member id and token never go into a log line; ToLogText leaves
// them out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// Stored on the device by number; the numbers are fixed.
enum class SdkLoginType : int32_t {
  None = 0,
  Google = 1,
  GooglePlay = 2,
  Facebook = 3,
  Naver = 4,
  GameCenter = 5,
  Guest = 6,
};

enum class SdkLinkingType : int32_t {
  GooglePlay = 0,
  GameCenter = 1,
  Google = 2,
  Facebook = 3,
  Naver = 4,
};

std::string_view SdkLoginTypeName(SdkLoginType type);
std::string_view SdkLinkingTypeName(SdkLinkingType type);
// The login type that a link to this provider makes the last one used.
SdkLoginType LoginTypeOfLinking(SdkLinkingType type);

// The SDK's error kinds; 0 is no error.
enum class SdkErrorCode : int32_t {
  None = 0,
  UnknownError = 1,
  NotInitialized = 2,
  InvalidParameter = 3,
  MemberIdEmpty = 4,
  NotLoggedIn = 5,
  NetworkModuleNotInitialized = 6,
  NetworkError = 7,
  ServerError = 8,
  ServerWebRequestError = 9,
  ServerNetworkError = 10,
  ServerParsingError = 11,
  ChargeUnknownError = 12,
  ChargeProductIdEmpty = 13,
  ChargeProductIdWrong = 14,
  ChargeConsumeError = 15,
};

struct SdkUserInfo {
  std::string MemberId;  // secret
  std::string Name;
  std::string ProfileUrl;
  std::string Email;
  std::string Token;  // secret
  std::string UserId;

  // For log lines: the name only.
  std::string ToLogText() const;
};

struct SdkError {
  int32_t Code = 0;
  std::string Message;
};

// An update-needed or maintenance notice.
struct SdkAppStatus {
  std::string Type;
  std::string Message;
  std::string Url;
  std::string CurrentVersion;
  std::string UpdateVersion;
  int32_t CurrentVersionCode = 0;
  int32_t UpdateVersionCode = 0;
};

// One product of the store, with its price as the store formats it.
struct SdkProduct {
  std::string ProductId;
  std::string Price;         // localized text, currency sign included
  std::string CurrencyCode;  // three letters
};

// The callbacks of the SDK. Every one has an empty default.
class PlatformSdkListener {
 public:
  virtual ~PlatformSdkListener() = default;
  virtual void onLoginSuccess(const SdkUserInfo&) {}
  virtual void onLoginFailure(const SdkError&) {}
  virtual void onLoginCancel() {}
  virtual void onLogoutSuccess() {}
  virtual void onLogoutFailure(const SdkError&) {}
  virtual void onDeleteMemberSuccess() {}
  virtual void onDeleteMemberFailure(const SdkError&) {}
  virtual void onCreateLinkingSuccess(const SdkUserInfo&) {}
  virtual void onCreateLinkingFailure(const SdkError&) {}
  virtual void onCreateLinkingCancel() {}
  virtual void onDeleteLinkingSuccess() {}
  virtual void onDeleteLinkingFailure(const SdkError&) {}
  virtual void onNeedUpdate(const SdkAppStatus&) {}
  virtual void onMainternance(const SdkAppStatus&) {}
  virtual void onCouponSuccess() {}
  virtual void onCouponFailure(const SdkError&) {}
  virtual void onPushSuccess() {}
  virtual void onPushFailure(const SdkError&) {}
  virtual void onPushNightSuccess() {}
  virtual void onPushNightFailure(const SdkError&) {}
  virtual void onPushAdSuccess() {}
  virtual void onPushAdFailure(const SdkError&) {}
  virtual void onPushStatusSuccess() {}
  virtual void onPushStatusFailure(const SdkError&) {}
  virtual void onAppClose() {}
};

class PlatformSdk {
 public:
  virtual ~PlatformSdk() = default;

  // Takes the listener; takes effect at once (no callback).
  virtual void Init(std::weak_ptr<PlatformSdkListener> listener) = 0;
  virtual bool IsInitialized() const = 0;
  // Results: onLoginSuccess / onLoginFailure / onLoginCancel (or an update or maintenance
  // notice).
  virtual void Login(SdkLoginType type) = 0;
  // The provider of the last successful sign-in or link; None before any.
  virtual SdkLoginType GetLastLoginType() const = 0;
  virtual void Logout() = 0;
  virtual void DeleteMember() = 0;
  virtual void CreateLinking(SdkLinkingType type) = 0;
  virtual void DeleteLinking(SdkLinkingType type) = 0;
  // The linked external accounts (asked at every call).
  virtual std::vector<SdkLinkingType> GetLinkedAccounts() const = 0;
  // The store's products; empty until the store has answered (callers ask again later).
  virtual std::vector<SdkProduct> GetProducts() = 0;
  virtual void SetPush(bool on) = 0;
  virtual void SetPushNight(bool on) = 0;
  virtual void SetPushAd(bool on) = 0;
  virtual void RequestPushStatus() = 0;

  // Delivers due results; once per frame on the main thread.
  virtual void Update() = 0;
  // Calls Update from the engine's frame services (destroy the SDK before the engine).
  virtual void AttachTo(engine::Engine& engine) = 0;
};

}  // namespace platform
