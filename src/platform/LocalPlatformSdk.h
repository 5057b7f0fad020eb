// The platform SDK of the headless executable: no outside service. Every sign-in signs in one
// local member whose id is generated once and kept in the device store, so the whole login
// runs on one machine. Links are remembered in the device store too; deleting the member
// forgets it all, and the next sign-in makes a new member; deleted while signed in as a guest, a
// linked member stays with its services, and signing in through one of them brings it back.
// Results arrive on the next frame.
//
//   platform::LocalPlatformSdk sdk(deviceStore, {.products = {{"gold_1", "$0.99", "USD"}}});
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FrameQueue.h"
#include "platform/PlatformSdk.h"

namespace engine {
class DeviceStore;
}

namespace platform {

struct LocalPlatformSdkOptions {
  std::vector<SdkProduct> products;
  std::string displayName = "Guest";
  // What the platform's service says of this application before any sign-in: Type
  // "needUpdate" (a newer version is required) or "maintenance"; none lets the sign-in run.
  std::optional<SdkAppStatus> serviceStatus;
};

class LocalPlatformSdk final : public PlatformSdk {
 public:
  // Device store keys of the local member (not the game's own keys).
  static constexpr const char* kMemberIdKey = "LocalSdk_MemberId";
  static constexpr const char* kLastLoginTypeKey = "LocalSdk_LastLoginType";
  static constexpr const char* kLinksKey = "LocalSdk_Links";
  // Every linked member a guest's deletion left with its services: "id:links" entries joined
  // by '|', oldest first.
  static constexpr const char* kAwayMembersKey = "LocalSdk_AwayMembers";
  // How many more times the user backs out of a provider's sign-in or link page (a device that
  // starts with it set): each such sign-in or link is cancelled. A guest has no page.
  static constexpr const char* kBackOutKey = "LocalSdk_BackOutCount";
  // How many more sign-outs fail as a lost connection would (a device that starts with it set);
  // the member stays signed in.
  static constexpr const char* kLogoutFailKey = "LocalSdk_LogoutFailCount";
  // How many more member deletions fail the same way; the member and its links stay.
  static constexpr const char* kDeleteFailKey = "LocalSdk_DeleteFailCount";
  // How many more unlinks fail the same way; the link stays.
  static constexpr const char* kUnlinkFailKey = "LocalSdk_UnlinkFailCount";

  explicit LocalPlatformSdk(engine::DeviceStore& store, LocalPlatformSdkOptions options = {});

  void Init(std::weak_ptr<PlatformSdkListener> listener) override;
  bool IsInitialized() const override { return initialized_; }
  void Login(SdkLoginType type) override;
  SdkLoginType GetLastLoginType() const override;
  void Logout() override;
  void DeleteMember() override;
  void CreateLinking(SdkLinkingType type) override;
  void DeleteLinking(SdkLinkingType type) override;
  std::vector<SdkLinkingType> GetLinkedAccounts() const override;
  std::vector<SdkProduct> GetProducts() override { return options_.products; }
  void SetPush(bool on) override;
  void SetPushNight(bool on) override;
  void SetPushAd(bool on) override;
  void RequestPushStatus() override;
  void Update() override { queue_.Pump(); }
  void AttachTo(engine::Engine& engine) override { queue_.AttachTo(engine); }

 private:
  template <class F>
  void Deliver(F f);
  SdkUserInfo User();
  void SetLinks(const std::vector<SdkLinkingType>& links);
  // A sign-in through a service the member left behind is linked to plays that member again.
  void TakeBackLinkedMember(SdkLoginType type);
  // True when a member left behind already holds this service.
  bool HeldByAwayMember(SdkLinkingType type) const;
  // True when the user backs out of this provider's page, counting it off.
  bool BacksOut(std::string_view provider);
  // True when the device's count for `key` says this call fails, counting it off.
  bool FailsOnce(const char* key, std::string_view what);

  engine::DeviceStore& store_;
  LocalPlatformSdkOptions options_;
  std::weak_ptr<PlatformSdkListener> listener_;
  FrameQueue queue_;
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::string token_;
};

}  // namespace platform
