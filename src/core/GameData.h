// The process-wide store of the client's state: the login road's replies kept whole, the
// login and connection flags, the start scene's switches and the platform SDK's user. The
// feature holders and feature replies join this class later; every field is public and read
// and written directly, on the main thread only.
//
//   core::GameData::rspLoginByExtAuthkey = rsp;            // a newer reply replaces the older
//   if (core::GameData::bLoginState) ...;
//   core::GameData::Reset();                                // tests: every field to its start
//
// Replies are held by shared ownership, so a screen that keeps one while a newer one replaces
// it never dangles. Nothing here is saved on the device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/PlatformSdk.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"

namespace engine {
class Object;
}
namespace packet_client2continent {
struct RspGetLimitCashPackageList_data;
struct RspGetNormalCashPackageInfo_data;
struct RspGetNormalRecommendCashPackageInfo_data;
struct RspGetGoldCashPackageStateList_data;
struct LordActionCashPackageState;
struct DurationActive;
struct RspGetArtifactCollectionList_data;
struct RspGetContinentMinimap_data;
struct RspGetLordPushConfigGroup_data;
struct RspGetServerVersions_data;
struct ReqLogin_data;
struct RspLogin_data;
struct RspGetLordPushConfigGroup_data;
}  // namespace packet_client2continent
namespace packet_client2login {
struct ReqLoginByExtAuthkey;
struct RspLoginByExtAuthkey;
}  // namespace packet_client2login

namespace core {

class cMyTownInfo;
class cMyAllianceInfo;
class cFieldInfo;
class cChattingInfo;
class cMailInfo;
class cQuilltalkInfo;
class cGreatmanInfo;
class cMonsterInvadeInfo;
class cIntegratedShopInfo;
class cSlotEquipmentData;
class cFlowerGiftInfo;
class cTranslateInfo;
class cPalaceInfo;
class cAtlasInfoList;
class ObjectPathData;
class cQusetInfo;
class cEventInfo;
class cLordSkillInfo;
class cStoryDungeonData;
class cWorldTreasureData;
class cWorldInfo;
class cWorldConquestData;
struct cTutorialData;  // core/TutorialData.h

class GameData {
 public:
  GameData() = delete;

  // True once the login chain has reached its first game state; false on the login screen and
  // after a restart. Notifications other than the chat room wait for it.
  static inline bool isLoginStateComplete = false;
  // A continent login has succeeded in this process.
  static inline bool bLoginGame = false;
  // From the successful Login reply until the main connection closes; before it only
  // GetServerVersions and Login may go out.
  static inline bool bLoginState = false;
  static inline bool bFirstLoadingEnd = false;
  static inline bool bShowFirstPopupAfterLogin = false;
  static inline bool bShowAccumAttendanceEventAfterLogin = false;

  static inline std::shared_ptr<packet_client2continent::RspGetServerVersions_data>
      rspGetServerVersions;
  // Built from the login server's reply; the next Login sends it.
  static inline std::shared_ptr<packet_client2continent::ReqLogin_data> reqLogin_data;
  static std::shared_ptr<packet_client2continent::RspLogin_data> rspLogin_data;  // new
  // The login server request, kept for the reconnect and for moving continent.
  static inline std::shared_ptr<packet_client2login::ReqLoginByExtAuthkey> worldLoginData;
  static inline std::shared_ptr<packet_client2login::RspLoginByExtAuthkey> rspLoginByExtAuthkey;
  static inline int32_t DemandContinentNum = 0;
  static inline bool isPreLoadDataComplete = false;
  static inline nDataTables::ChattingType curFocusChattingType =
      nDataTables::ChattingType::CTT_Continent;
  static inline std::map<nDataTables::RepeatWorkType, int64_t> repeatWorkTypeResetTimeDic;
  // One-shot highlights stored under the enumeration type of the view that shows them.
  static inline std::map<std::type_index, uint16_t> QuestNaviEffect;
  static inline bool bCompleteAchievement = false;
  static inline bool bNewLordSkillPoint = false;
  static inline bool bArtifactCollectionRewardRecieveAble = false;
  static inline std::map<nDataTables::WorkinglistNotiCountType, int32_t> WorkingListCountList;

  // Start-scene switches.
  static inline bool SaveDebug = false;
  static inline bool bShutdownTutorial = false;
  static inline bool bForcedTutoStartIdx = false;
  static inline nDataTables::ForcedTutorialGroupType StartTutoIdx =
      nDataTables::ForcedTutorialGroupType::FTGT_ViewTown;

  // The start scene's world-map view object.
  static inline engine::Object* FieldObject = nullptr;

  // The platform SDK.
  static inline bool SDKisInit = false;
  static inline platform::SdkUserInfo SDKUserInfo{};
  static inline bool SDKLogined = false;
  static inline platform::SdkLoginType SDKLoginType{};
  static inline std::vector<platform::SdkProduct> SDKPurchaseItem;
  static inline bool isGetPurchaseItemsComplete = false;

  // Feature holders (one header each: core/MyTownInfo.h, core/MyAllianceInfo.h,
  // core/FieldInfo.h, core/ChattingInfo.h, core/MailInfo.h, core/SmallHolders.h). Held by
  // shared ownership, so a screen keeping one while it is renewed never dangles.
  static std::shared_ptr<cMyTownInfo> MyTownInfo;
  static std::shared_ptr<cMyAllianceInfo> MyAllianceInfo;
  static std::shared_ptr<cChattingInfo> ChattingInfo;
  static std::shared_ptr<cMailInfo> MailInfo;
  static std::shared_ptr<cQuilltalkInfo> QuillTalkInfo;
  static std::shared_ptr<cPalaceInfo> PalaceInfo;
  static std::shared_ptr<cGreatmanInfo> GreatmanInfo;
  static std::shared_ptr<cMonsterInvadeInfo> MonsterInvadeInfo;
  static std::shared_ptr<cIntegratedShopInfo> integratedShopInfo;
  static std::shared_ptr<cSlotEquipmentData> SlotEquipmentData;
  static std::shared_ptr<cFlowerGiftInfo> FlowerGift;
  static std::shared_ptr<cTranslateInfo> translateInfo;  // never renewed by a restart
  static std::shared_ptr<cEventInfo> EventInfo;          // core/EventInfo.h
  // The lord's push-group settings, fetched whole at login; never null.
  static std::shared_ptr<packet_client2continent::RspGetLordPushConfigGroup_data> pushConfigInfo;
  // core/QuestEventHolders.h.
  static std::shared_ptr<cQusetInfo> QuestInfo;
  static std::shared_ptr<cLordSkillInfo> LordSkillInfo;
  static std::shared_ptr<cStoryDungeonData> StoryDungeonData;
  static std::shared_ptr<cWorldTreasureData> WorldTreasureData;
  static std::shared_ptr<cWorldInfo> WorldInfo;
  static std::shared_ptr<cWorldConquestData> WorldConquestData;
  // The live values set aside while the forced tutorial runs; null otherwise.
  static inline std::shared_ptr<cTutorialData> tutorialData;

  // Feature replies kept whole until the next of their kind.
  static std::shared_ptr<packet_client2continent::RspGetLimitCashPackageList_data>
      LimitCashPackageList;
  static std::shared_ptr<packet_client2continent::RspGetNormalCashPackageInfo_data>
      NormalCashPackageInfoList;
  static std::shared_ptr<packet_client2continent::RspGetNormalRecommendCashPackageInfo_data>
      RecommendCashPackageInfoList;
  static std::shared_ptr<packet_client2continent::RspGetGoldCashPackageStateList_data>
      GoldCashPackageStateList;
  static std::shared_ptr<std::vector<packet_client2continent::LordActionCashPackageState>>
      lordActionCashPackageStateList;
  static std::shared_ptr<std::vector<packet_client2continent::DurationActive>>
      durationActiveSkillList;
  static std::shared_ptr<packet_client2continent::RspGetArtifactCollectionList_data>
      ArtifactCollectionList;
  static inline std::shared_ptr<packet_client2continent::RspGetContinentMinimap_data>
      ContinentMapInfo;  // null until the hub sets it

  // The object template paths (core/ObjectPathData.h), loaded from the built-in "PathData" on
  // first read; null while that file is missing or bad, and then read again next time. A table
  // reset or new built-in resources also make the next read load it again.
  static std::shared_ptr<ObjectPathData> _PathData;
  static const std::shared_ptr<ObjectPathData>& PathData();

  // The icon atlases (core/AtlasInfo.h); kept across restarts.
  static std::shared_ptr<cAtlasInfoList> AtlasInfo;
  static std::shared_ptr<cFieldInfo> _FieldInfo;  // null until first read
  // The field holder, created on first read.
  static const std::shared_ptr<cFieldInfo>& FieldInfo();
  static void SetFieldInfo(std::shared_ptr<cFieldInfo> info) { _FieldInfo = std::move(info); }

  // Every field back to its initial value (the process start; tests).
  static void Reset();
  // The login screen starts (at launch and after every restart): the login is incomplete, the
  // first popup after it is to be considered again, and the mail, messenger, town, field, chat,
  // hero, invasion, integrated-shop, slot-equipment and flower-gift holders are renewed.
  static void OnLoginScreenStart();
  // A restart through the login screen: the link is gone, the login is incomplete and the
  // alliance holder is renewed; the replies stay until the next login replaces them.
  static void OnRestart();
  // The login screen's account data reset: the hub's routines stop, the holders above are
  // renewed (OnLoginScreenStart) and the reconnect state is cleared.
  static void NewAccount_DataReset();
};

}  // namespace core
