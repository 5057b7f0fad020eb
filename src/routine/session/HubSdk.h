// The platform SDK requests and their replies, and the install-attribution log.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "base/Enum.h"
#include "routine/HubCore.h"

namespace routine {

// clang-format off
// The install-attribution kinds; each is sent under its member name.
#define ROUTINE_ENUM_AttributionLogType(X) \
  X(none, 0) \
  X(LaunchApp, 1) \
  X(EnterTown, 2) \
  X(ForcedTutorialEnd, 3) \
  X(ForcedTutorialEnd_Skip, 4) \
  X(RecommendQuestEnd, 5) \
  X(OpenPackagePopup, 6) \
  X(Join_alliance, 7) \
  X(Leave_alliance, 8) \
  X(War_attack, 9) \
  X(War_scout, 10) \
  X(Explore_dungeon_start, 11) \
  X(Explore_dungeon_complete, 12) \
  X(Slot_machine, 13) \
  X(Use_slot_machine_coin, 14) \
  X(Gatcha, 15) \
  X(Restore_relic, 16) \
  X(Use_protection, 17)
CLIENT_ENUM(AttributionLogType, int32_t, ROUTINE_ENUM_AttributionLogType)
// clang-format on

class HubSdk : public virtual HubCore {
 public:
  using AttributionLogType = routine::AttributionLogType;

  // Settings of the install-attribution SDK (from the settings file; never logged).
  struct AttributionSettings {
    std::string developerKey;
    std::string applicationId;
  };

  platform::SdkLoginType tempLoginType = platform::SdkLoginType::None;
  AttributionSettings attributionSettings;
  void ReqSDK_Init();
  void ReqSDK_Login();
  void ReqSDK_Login(platform::SdkLoginType type);
  void ReqSDK_LogOut();
  void ReqSDK_DeleteMember();
  void ReqSDK_CreateLinking(platform::SdkLinkingType type);
  void ReqSDK_DeleteLinking(platform::SdkLinkingType type);
  void ReqSDK_FbShareLinkWithContentURL();
  // The store's product list: asked every frame until the store answers or the retry time
  // (CVT_GetPurchaseItemRetryTimeSec) runs out; either way GameData::isGetPurchaseItemsComplete
  // is set and the observers hear OnNotifySDK_GetProductInfo. Set at once in typed-id mode.
  void ReqSDK_GetPurchaseItems();
  std::vector<platform::SdkProduct> purchaseItems;
  void RspSDK_Init();
  void RspSDK_GetPurchaseItems();
  void RspSDK_LoginSuccess(const platform::SdkUserInfo& user);
  void RspSDK_LoginFailure(const platform::SdkError& error);
  void RspSDK_LoginCancel();
  void RspSDK_LogoutSuccess();
  void RspSDK_LogoutFailure(const platform::SdkError& error);
  void RspSDK_DeleteMemberSuccess();
  void RspSDK_DeleteMemberFailure(const platform::SdkError& error);
  void RspSDK_CreateLinkingSuccess(const platform::SdkUserInfo& user);
  void RspSDK_CreateLinkingFailure(const platform::SdkError& error);
  void RspSDK_CreateLinkingCancel();
  void RspSDK_DeleteLinkingSuccess();
  void RspSDK_DeleteLinkingFailure(const platform::SdkError& error);
  void RspSDK_NeedUpdate(const platform::SdkAppStatus& status);
  void RspSDK_Mainternance(const platform::SdkAppStatus& status);
  // "<color=black>[SDKLog]</color> {0} >" with the arguments appended as ", arg".
  static std::string SDKLog(std::string_view method, const std::vector<std::string>& arguments);

  engine::RoutineHandle getPurchaseItemsRoutine;
  static engine::Routine GetPurchaseItems(GameRoutine* self, float retrySec);

  void InitAttribution();
  void SendAttributionLog(const std::string& eventName,
                          const std::map<std::string, std::string>& values);
  void SendAttributionLog(const std::string& eventName, const std::string& argument);
  // For "af_tutorial_completion" the argument is the content tutorial group's member name.
  void SendAttributionLog(const std::string& eventName, const std::string& argument,
                          const std::string& second);
  void SendAttributionLog(AttributionLogType kind);
  // RecommendQuestEnd: the content id.
  void SendAttributionLog(AttributionLogType kind, int64_t contentId);
  // OpenPackagePopup: the popup type's member name.
  void SendAttributionLog(AttributionLogType kind, const std::string& contentType);

 private:
  class SdkListener;
  void StartSDKRequest();
  void EndSDKRequest();

  std::shared_ptr<SdkListener> sdkListener_;
};

}  // namespace routine
