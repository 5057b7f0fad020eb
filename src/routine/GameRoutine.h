// The request hub: the one place that sends game requests and tells the open views what
// changed. Views register as observers (core::GameNotification); every notify method calls the
// matching hook on each registered view, in registration order. The hub also owns the
// frame-stepped routines of the countdowns, the daily reset timer and the delayed calls.
//
//   auto* hub = routine::GameRoutine::instance();
//   hub->Send(ReqMyWalletInfo_data{}, [](const std::shared_ptr<RspMyWalletInfo_data>& rsp) {
//     ...
//   }, net::SendType::NotIndicator);                     // HubSend.h: command from the record
//   hub->NotifyUpdateLordPower();                        // OnUpdateLordPower on every view
//   hub->StartCoroutine(hub->IEWallHealTimer, WallHealTimer(hub));
//
// Request families live in their own files over this one class (HubLogin.cpp, HubWallet.cpp,
// HubTown*.cpp ...). A reply step never sees an error for the default send types: those go to
// the common error action. Main thread only; the hub holds no lock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "core/Delegates.h"
#include "core/GameNotificationList.h"
#include "core/MonoSingleton.h"
#include "core/services/Hub.h"
#include "core/services/HubPopups.h"
#include "core/services/NetworkHub.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "net/NetDefine.h"
#include "platform/PlatformSdk.h"
#include "routine/HubCommand.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace packet_client2continent {
struct Wallet;
struct Resource;
struct PushConfigGroupInfo;
struct RspMyWalletInfo_data;
struct RspLogin_data;
struct RspGetNoticeList_data;
struct RspGetQuestList_data;
struct RspTownMarketInfo_data;
struct RspMyLordInfo_data;
struct RspGetGachaGreatmanInfo_data;
struct RspGetLordDungeonInfo_data;
struct HammerObj;
struct BuildingObj;
struct InvenItem;
struct UnitObj;
struct TownTrainingInfo;
struct BuildingMoveInfo;
}  // namespace packet_client2continent

namespace widgets {
class UIProgressBar;
}

namespace nDataTables {
enum class StatueBuffSkillType : int32_t;
}  // namespace nDataTables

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

// The platform's log message kinds, as LogCallback receives them.
#define ROUTINE_ENUM_LogType(X) \
  X(Error, 0) \
  X(Assert, 1) \
  X(Warning, 2) \
  X(Log, 3) \
  X(Exception, 4)
CLIENT_ENUM(LogType, int32_t, ROUTINE_ENUM_LogType)
// clang-format on

// One debug line for a request whose family the hub does not have yet.
void LogNotInHubYet(std::string_view what);

class GameRoutine : public core::MonoSingleton<GameRoutine> {
 public:
  // A resource view's refresh; Attach/DetachResView compare the pointer.
  using OnUpdateResView = std::shared_ptr<core::voidDelegate>;
  // The login screen's progress gauge; a gauge destroyed meanwhile is left alone.
  using Gauge = engine::WeakHandle<widgets::UIProgressBar>;
  template <class Reply>
  using ReplyCallback = std::function<void(const std::shared_ptr<Reply>&)>;

  using AttributionLogType = routine::AttributionLogType;
  using LogType = routine::LogType;

  // Settings of the install-attribution SDK (from the settings file; never logged).
  struct AttributionSettings {
    std::string developerKey;
    std::string applicationId;
  };

  GameRoutine();
  ~GameRoutine() override;

  // Installs the hub's services (core::services::Hub, NetworkHub) for the life of the process;
  // the forwarders reach the hub through instance(), creating it on first use.
  static void InstallServices();
  static void UninstallServices();

  // ---- Core fields ---------------------------------------------------------------------------
  core::GameNotificationList GameNotificationList;
  // The hub step every countdown waits between two steps (ApplicationData::UpdateTimeStamp,
  // read once at construction).
  engine::WaitSeconds UpdateTimeStamp{0};
  float RestartTime = 0;
  engine::RoutineHandle coroutineRepeatPeriodTimer;
  std::vector<nDataTables::RepeatWorkType> DelayedRepeatWorkTypeList;
  std::vector<OnUpdateResView> onUpdateResView;
  platform::SdkLoginType tempLoginType = platform::SdkLoginType::None;
  std::deque<core::voidDelegate> callbackOfRecentChatListByRoom;
  bool checkNetworkForMarchAccel = false;
  bool attackedBallista = false;
  float attackAnimationSec = 2.5f;
  nDataTables::NormalCashPackageUIGroupType GoldShopCategoryType =
      static_cast<nDataTables::NormalCashPackageUIGroupType>(1);
  std::map<uint16_t, engine::RoutineHandle> HammerTimerDic;
  std::map<int32_t, engine::RoutineHandle> UnitTrainingTimerDic;
  std::map<int32_t, engine::RoutineHandle> ResourceProductionTimerDic;
  std::vector<std::string> cashedLordIDForProfileInfo;
  std::deque<std::string> cashedLordIDForProfileData;
  // Slots of the town countdown families.
  engine::RoutineHandle IEResearchTownTechTimer;
  engine::RoutineHandle IEPeriodHammerTimer;
  engine::RoutineHandle IEUnitTreatmentTimer;
  engine::RoutineHandle IEWallHealTimer;
  engine::RoutineHandle IETownCoachTimer;
  engine::RoutineHandle IEWreckBoxTimer;
  engine::RoutineHandle IECraftDefenseWeaponTimer;
  engine::RoutineHandle spiritChargeTimer;
  engine::RoutineHandle IEStatueBuffTimer;
  engine::RoutineHandle IEThiefTimer;
  AttributionSettings attributionSettings;

  // ---- Observer registry and fan-out -----------------------------------------------------
  void AttachGameNotification(core::GameNotification& node);
  void DetachGameNotification(core::GameNotification& node);
  // Calls hook(view) on every registered view; see core::GameNotificationList.
  template <class F>
  void Notify(F&& hook) {
    GameNotificationList.Notify(std::forward<F>(hook));
  }

  void NotifyUpdateLordPower();
  void NotifyTranslateResult(const ::TranslateInfo& info);
  void NotifyNetworkErrorPopup();
  void NotifyFinishReconnect();
  void NotifyUpdateLordInfo();
  void NotifyOnExistFullPopupInField();
  void NotifyOnNotExistFullPopupInField();
  void NotifyOnObserveOtherContinent();
  void NotifyOnReturnMyContinent();

  // ---- Typed requests (defined in HubSend.h) ---------------------------------------------
  template <class Request>
  void Send(const Request& request, ReplyCallback<typename CommandOf<Request>::Reply> onReply,
            net::SendType sendType = net::SendType::None,
            net::NetworkClientType clientType = net::NetworkClientType::None);

  // ---- Routines ----------------------------------------------------------------------------
  // Stops what the slot holds (on owner, or the hub), keeps the new routine in it and starts it.
  void StartCoroutine(engine::RoutineHandle& slot, engine::Routine routine,
                      engine::Component* owner = nullptr);
  void StopCoroutineAfterNullCheck(engine::RoutineHandle& routine,
                                   engine::Component* owner = nullptr);
  // Stops every routine running on the hub, clears the ballista flag and unblocks input.
  void StopAllCoroutin();
  // Calls callback once, delaySec seconds later; only StopAllCoroutin cancels it.
  void DelayVoidDelegate(float delaySec, core::voidDelegate callback);
  // A routine (not started) that calls action at once and then every interval seconds.
  static engine::Routine Timer(float interval, core::voidDelegate action);

  // ---- Countdowns --------------------------------------------------------------------------
  // What one countdown family counts: the end and begin of the work (ticks, or server times when
  // `now` reads the server time), and the start, update and finish work.
  struct Countdown {
    std::function<int64_t()> now;  // defaults to the server tick
    std::function<int64_t()> beginTick;
    std::function<int64_t()> endTick;
    core::voidDelegate onStart;
    std::function<void(int64_t elapsed, int64_t total, int64_t remain, float progress)> onUpdate;
    // seenRunning: the work had time left at some step (the completion notice shows then).
    std::function<void(bool seenRunning)> onFinish;
    bool clampRemain = false;       // report a remaining time below 1 as 0
    bool finishInSameStep = false;  // finish at the step remaining falls below 1
  };
  // The routine of the countdown pattern on the hub step.
  static engine::Routine CountdownTimer(GameRoutine* self, std::shared_ptr<Countdown> countdown);
  // StartXTimer: replaces what the slot holds; the first step runs inside this call.
  void StartCountdown(engine::RoutineHandle& slot, std::shared_ptr<Countdown> countdown);

  // ---- Notify toast ------------------------------------------------------------------------
  void OpenNotifyPopup(const core::services::NotifyObj& notice);
  void OpenNotifyPopup(const std::string& text);
  void OpenNotifyPopup(const std::string& iconSpriteName, const std::string& text);
  void OpenNotifyPopup(const std::string& atlas, const std::string& iconSpriteName,
                       const std::string& text);
  void OpenNotifyPopup(nDataTables::ContentTypeGroup group);

  // ---- Byte conversions (HubSend.h) ------------------------------------------------------
  // A record's MessagePack bytes in the message bodies' map mode; Deserialize reads them back
  // into a record of that type, null when the bytes do not decode.
  template <class Record>
  static std::vector<uint8_t> Serialize(const Record& record);
  template <class Record>
  static std::shared_ptr<Record> Deserialize(const std::vector<uint8_t>& bytes);

  // ---- Every frame, fixed step, pause and quit -------------------------------------------
  // March states, the watch tower and the palace ballista (the field families fill them).
  void UpdateMarchState();
  void UpdateMatrchFromWatchTower();
  void UpdatePalaceBallistaAttack();
  void UpdateScreenOrentationState();

  // ---- Login and restart clearing --------------------------------------------------------
  void ReqLogin(core::voidDelegate callback);
  // `failed` runs when the login ends without success (no prepared record, an error reply).
  void ReqLogin(core::voidDelegate callback, Gauge gauge, float begin, float end,
                core::voidDelegate failed = {});
  static engine::Routine ReqInactiveLordLogin(GameRoutine* self, core::voidDelegate callback,
                                              Gauge gauge, float begin, float end,
                                              core::voidDelegate failed);
  void PreLoadLocalData();
  void ClearCallback();
  void ClearForRestart();
  void ClearArrivalMarch();
  void ClearTempMarchList();
  // The alliance family's share of the restart.
  void ClearAllianceInfo();

  // ---- Daily reset -------------------------------------------------------------------------
  void StartCoroutineRepeatPeriodTimer(bool resetTime);
  void ResetRepeatWorkTypeResetTime();
  static engine::Routine CoroutineRepeatPeriodTimer(GameRoutine* self);
  static engine::Routine CoroutineResetDataByRepeatWorkType(GameRoutine* self,
                                                            nDataTables::RepeatWorkType type);
  static bool CheckDelayedRepeatWordType(nDataTables::RepeatWorkType type);
  bool CheckDelayedResetDataByRepeatWorkType(nDataTables::RepeatWorkType type) const;
  // The screens' guard: while the type's reset waits, the notice popup (100043) and true.
  bool GuardDelayedResetData(nDataTables::RepeatWorkType type);
  void ResetDataByRepeatWorkType(nDataTables::RepeatWorkType type);
  void NotifyFinishCurrentMissionEvent();
  // The daily requests.
  void ReqDailyMissionList();
  void ReqTownMarketInfo();
  void ReqMyLordInfo(core::voidDelegate callback = {});
  void ReqGetGachaGreatmanInfo();
  void ReqGetLordDungeonInfo();
  void ReqGetSequentialAttendanceInfo();
  void ReqGetLordMonthlyRewardInfo();
  void ReqGetMissionEventRontationInfo();
  void ReqGetEventNewbieLordInfo();
  void ReqGetVoucherCashPackageInfo();
  void ReqGetGoldShopFreeGiftInfo();
  void ReqResetMiniGameFreeTicket();
  void ReqGetLordConquestInfo();
  // Requests of the alliance, statue and fountain families the daily reset sends.
  void ReqAllianceMemberPrivateList();
  void ReqGetMyAllianceInfo();
  void ReqGetAllianceWeeklyQuestList();
  void ReqGetFountainInfo();
  void ReqGetStatueInfo();
  void NotifyRequestUpdateAllianceTechDate();
  void NotifyResetAllianceDepotDailyCapacity();
  // Reply steps of the daily requests (the quest, shop, lord, great-man and dungeon families).
  void RspDailyMissionList(const std::shared_ptr<packet_client2continent::RspGetQuestList_data>& r);
  void RspTownMarketInfo(const std::shared_ptr<packet_client2continent::RspTownMarketInfo_data>& r);
  void RspMyLordInfo(const std::shared_ptr<packet_client2continent::RspMyLordInfo_data>& r);
  void RspGetGachaGreatmanInfo(
      const std::shared_ptr<packet_client2continent::RspGetGachaGreatmanInfo_data>& r);
  void RspGetLordDungeonInfo(
      const std::shared_ptr<packet_client2continent::RspGetLordDungeonInfo_data>& r);

  // ---- Platform SDK and install attribution ------------------------------------------------
  void ReqSDK_Init();
  void ReqSDK_Login();
  void ReqSDK_Login(platform::SdkLoginType type);
  void ReqSDK_LogOut();
  void ReqSDK_DeleteMember();
  void ReqSDK_CreateLinking(platform::SdkLinkingType type);
  void ReqSDK_DeleteLinking(platform::SdkLinkingType type);
  void ReqSDK_FbShareLinkWithContentURL();
  void RspSDK_Init();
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

  // ---- Wallet and shortage popups ----------------------------------------------------------
  void UpdateWalletInfo();
  void UpdateWalletInfo(core::voidDelegate callback);
  void UpdateWalletInfo(const std::shared_ptr<packet_client2continent::Wallet>& wallet);
  void MyWalletInfoCB(const std::shared_ptr<packet_client2continent::RspMyWalletInfo_data>& rsp);
  void NotifyResView();
  OnUpdateResView AttachResView(core::voidDelegate callback);
  void AttachResView(const OnUpdateResView& callback);
  void DetachResView(const OnUpdateResView& callback);
  void OpenUI_BuyGoldCoinPopup();
  void OpenUI_BuyPackagePopup(nDataTables::BuyGoldActionType reason, core::voidDelegate fallback);
  void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack);
  void OpenLackResourcePopup(nDataTables::StackableType type, int64_t lack,
                             const std::string& format, nDataTables::BuyGoldActionType reason);
  void OpenResourcesShop(core::services::ResourcesShopTab tab);
  void OpenResourcesShop(nDataTables::StackableType type,
                         const std::vector<core::services::NeededResource>& needed);
  void OpenResourcesShop(const core::services::NeededResource& needed);
  static core::services::ResourcesShopTab GetResourcesShopTap(nDataTables::StackableType type);

  // ---- Popup admission and start-up popups -------------------------------------------------
  void MakePopupAbleCheck(nDataTables::BuildingType type, core::voidDelegate open);
  void CheckFailNotiPopup_NotExist(nDataTables::BuildingType type);
  void CheckFailNotiPopup_Upgrading(nDataTables::BuildingType type);
  void CheckFailNotiPopup_Treatmenting(nDataTables::BuildingType type);
  void CheckFailNotiPopup_TreatmenDone(nDataTables::BuildingType type);
  void CheckFailNotiPopup_WaitCollect(nDataTables::BuildingType type);
  void OpenPopupWhenStart();
  void OpenFirstRecommandPopup();
  void OpenAccumAttendanceEventPopup();

  // ---- Notices, push settings, trace log, review prompt, working list --------------------
  void ReqGetNoticeList();
  void RspGetNoticeList(const std::shared_ptr<packet_client2continent::RspGetNoticeList_data>& rsp);
  void ReqSetLordPushConfigGroup(const packet_client2continent::PushConfigGroupInfo& config);
  void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
  // Makes LogCallback a receiver of the engine's log lines (developer builds); lines written on
  // other threads are left out, since the hub is main-thread only.
  void RegisterLogCallback();
  void ReqAdminTraceLog(const std::string& condition, const std::string& stackTrace, LogType type);
  void OpenUI_ReviewInduce();
  // The game's page in the application store, in the device's browser (http and https only).
  void OpenMarketPage();
  void AddWorkingListNotiCount(nDataTables::WorkinglistNotiCountType type);
  void MinusWorkingListNotiCount(nDataTables::WorkinglistNotiCountType type);
  void NotiOnChangeWorkingListCount();

  // ---- Town: build slots and their completion (HubTownHammer.cpp) ---------------------------
  using HammerPtr = std::shared_ptr<packet_client2continent::HammerObj>;
  uint16_t FindUnUsedHammerSlot() const;
  // The slot record now holding the work: the listed one (shared with the hammer reply) or a
  // made-up one that lives only as long as its routine.
  HammerPtr SetHammerInfo(nDataTables::BuildingType buildingType, int32_t pos,
                          nDataTables::TownBuildHammerWorkState hammerState, uint16_t hammerSlot,
                          int64_t endTick, const std::string& uuid);
  HammerPtr SetHammerInfo(uint16_t buildingType, int32_t pos,
                          nDataTables::TownBuildHammerWorkState hammerState, uint16_t hammerSlot,
                          int64_t endTick, const std::string& uuid);
  void StartHammerTimer(const HammerPtr& hammer);
  void StopHammerTimer(const packet_client2continent::HammerObj& hammer);
  static engine::Routine HammerTimer(GameRoutine* self, HammerPtr hammer);
  void ReqConstructBuilding(nDataTables::BuildingType type, int32_t pos);
  void ReqConstructBuildingWithGoldCoin(nDataTables::BuildingType type, int32_t pos);
  void ReqConstructImmediate(nDataTables::BuildingType type, int32_t pos);
  void ReqActivateLockedBuilding(nDataTables::BuildingType type, int32_t pos);
  void ReqUpgradeBuilding(int32_t pos);
  void ReqUpgradeBuildingWithGoldCoin(int32_t pos);
  void ReqUpgradeBuildingImmediately(int32_t pos);
  void ReqDemolishBuilding(int32_t pos);
  void ReqFinishHammerTaskFree(const packet_client2continent::HammerObj& hammer);
  void ReqFinishHammerTask(const packet_client2continent::HammerObj& hammer);
  void ReqAccelerateHammer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::InvenItem& useItem);
  void ReqCancelHammerTask(int32_t pos);
  void CancelHammer(const HammerPtr& hammer);
  void SendAttributionLog_Building(nDataTables::BuildingType type, int level);
  void NotifyStartHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                               int64_t total, int64_t remain, float progress);
  void NotifyFreeBuildAbleHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                               const packet_client2continent::BuildingObj& building, bool demolish);
  void NotifyCancelHammerTimer(const packet_client2continent::HammerObj& hammer);
  void ProgressFinishHammerTimer(const HammerPtr& hammer);
  void NotifyCastleLevelUp();
  void ProcessContentUnLock(int castleLevel);
  void ActionForContentUnLock(nDataTables::ContentTypeGroup group);
  void CheckDailyMissionUpdate(const packet_client2continent::BuildingObj& building);
  void ReqGetRestingPlaceInfo();
  void ReqGetPhaseQuestInfo();
  // Nation change travels with the castle upgrade (HubTownNation.cpp).
  void ReqWannabeNation(nDataTables::NationType nationType);
  void ReqWannabeNationWithGoldCoin(nDataTables::NationType nationType);
  void ReqWannabeNationImmediately(nDataTables::NationType nationType);
  void SendAttributionLog_Nation(nDataTables::NationType nationType);
  // The rented slot (HubTownHammer.cpp).
  void StartPeriodHammerTimer(const HammerPtr& hammer);
  void StopPeriodHammerTimer(const HammerPtr& hammer = nullptr);
  static engine::Routine PeriodHammerTimer(GameRoutine* self, HammerPtr hammer);
  void ReqExtendPeriodHammerByGoldCoin(int64_t itemCount = 1);
  void ReqExtendPeriodHammerByItem(uint16_t itemType, int64_t itemCount);
  void NotifyStartPeriodHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyUpdatePeriodHammerTimer(const packet_client2continent::HammerObj& hammer,
                                     int64_t remain);
  void NotifyFinishPeriodHammerTimer(const packet_client2continent::HammerObj& hammer);
  void NotifyExtendPeriodHammer();

  // ---- Town: research and power (HubTownResearch.cpp) ---------------------------------------
  void ReqResearchTownTech(uint16_t techType);
  void ReqResearchTownTechWithGoldCoin(uint16_t techType);
  void ReqResearchTownTechImmediately(uint16_t techType);
  void ReqFinishResearchTownTechInProgress();
  void ReqCancelResearchTownTech();
  void ReqCollectTownTech();
  void ReqAccelerateTownTech(const packet_client2continent::InvenItem& useItem);
  void ResearchTownTech(uint16_t techType, int64_t endTick);
  void StartResearchTownTechTimer();
  void StopResearchTownTechTimer();
  static engine::Routine ResearchTownTechTimer(GameRoutine* self);
  // The countdown has already shown its last update (shownLastUpdate): the finish adds none.
  void FinishResearchTech(bool needNoti, bool shownLastUpdate = false);
  void ResetPower();
  void NotifyUsedBoostItem(int64_t remainTime);

  // ---- Town: resource production (HubTownProduction.cpp) ------------------------------------
  void StartResourceProductionTimer(const packet_client2continent::BuildingObj& building);
  void StopResourceProductionTimer(const packet_client2continent::BuildingObj& building);
  static engine::Routine ResourceProductionTimer(GameRoutine* self, int32_t pos);
  void ReqCollectResource(int32_t pointIdx);
  void RspCollectResource(
      int32_t pointIdx,
      const std::shared_ptr<packet_client2continent::RspCollectResource_data>& rsp);
  // Collects first, then boosts by item or gold coins (HubTownMove.cpp).
  void ReqBoostResourceBuildingInPos(bool bUseGoldCoin, int32_t buildingPos,
                                     core::voidDelegate callBack = {});
  // The moves of the last move request; its reply works on these.
  std::shared_ptr<std::vector<packet_client2continent::BuildingMoveInfo>> BuildingMoveInfoList;
  void ReqMoveBuildings(const std::vector<packet_client2continent::BuildingMoveInfo>& moves);
  void ReqMyTownFarmInfoList();
  void NotifyMoveBuildings();

  // ---- Town: training, treatment and dismissal (HubTownTroops.cpp) --------------------------
  using TrainingPtr = std::shared_ptr<packet_client2continent::TownTrainingInfo>;
  using UnitList = std::vector<packet_client2continent::UnitObj>;
  void ReqTrainUnit(int32_t pos, nDataTables::UnitType type, int32_t count,
                    uint16_t trainingCntItem = 0);
  void ReqTrainUnitWithGoldCoin(int32_t pos, nDataTables::UnitType type, int32_t count,
                                uint16_t trainingCntItem = 0);
  void ReqTrainUnitImmediately(int32_t pos, nDataTables::UnitType type, int32_t count,
                               uint16_t trainingCntItem = 0);
  void ReqFinishTrainingInPos(int32_t pos);
  void ReqCancelTrainingInPos(int32_t pos);
  void ReqCollectTrainedUnit(int32_t pointIdx);
  void ReqAccelerateTraining(int32_t buildPos, const packet_client2continent::InvenItem& useItem);
  // The entry joins the training list, which owns it.
  packet_client2continent::TownTrainingInfo& SetTrainingUnitInfo(uint16_t unitType,
                                                                 int32_t unitCount,
                                                                 int32_t buildPos,
                                                                 int64_t trainEndTick);
  static void SaveLastTrainedUnit(int32_t buildingPos, uint16_t type);
  void StartUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& trainInfo);
  void StopUnitTrainingTimer(const packet_client2continent::TownTrainingInfo& trainInfo);
  static engine::Routine UnitTrainingTimer(GameRoutine* self, int32_t pos);
  void CancelTraingingInPos(int32_t buildingPos);
  void CancelTraingingInPos_Tuto(int32_t buildingPos);
  void ReqTreatTroop(const UnitList& unitList);
  void ReqTreatTroopWithGoldCoin(const UnitList& unitList);
  void ReqTreatTroopImmediately(const UnitList& unitList);
  void ReqFinishTreatment();
  void ReqCancelTreatment();
  void ReqCollectTreatedTroop();
  void ReqAccelerateTreatment(const packet_client2continent::InvenItem& useItem);
  void SetTreatUnitInfo(const UnitList& unitList, int64_t endTick);
  void StartUnitTreatmentTimer();
  void StopUnitTreatmentTimer();
  static engine::Routine UnitTreatmentTimer(GameRoutine* self);
  void ReqDismissTroopInTown(const packet_client2continent::UnitObj& unit);
  void ReqDismissTroopWaitTreatmentTroop(const packet_client2continent::UnitObj& unit);
  // Unit bookkeeping: merged or taken out by unit type; entries below 1 leave the list.
  void AddTownUnit(const UnitList& units);
  void RemoveTownUnit(const UnitList& units);
  void AddInjuredUnit(const UnitList& units);
  void RemoveInjuredUnit(const UnitList& units);
  void RemoveInjuredUnit(const packet_client2continent::UnitObj& unit);
  void NotifyUpdateTownUnit();
  void NotifyUpdateInjuredUnit();
  void NotifyUpdateDrillGroundUnit();
  void NotifyUpdateFieldUnit();

  // ---- Town: the wall (HubTownWall.cpp) -----------------------------------------------------
  engine::RoutineHandle IEWallBurnTimer;
  void ReqHealHomeTownWall();
  void ReqEndHomeTownWallFire();
  void StartWallHealTimer();
  void StopWallHealTimer();
  static engine::Routine WallHealTimer(GameRoutine* self);
  void StartWallBurnTimer();
  // Notifies the fire's finish when a fire routine was held, even one already over.
  void StopWallBurnTimer();
  static engine::Routine WallBurnTimer(GameRoutine* self);
  // The gate's state from the wall damage and a running gate upgrade.
  void SetGateBuildingState();
  void NotifyUpdateWallDamage();
  void NotifyFinishWallBurnTimer();
  void NotifyChangeGateBuildingState();

  // ---- Town: thieves and building point groups (HubTownThief.cpp) --------------------------
  void StartThiefTimer();
  static engine::Routine ThiefTimer(GameRoutine* self);
  void ReqTakeCatchThiefReward();
  void ReqOpenBuildingPointGroup(nDataTables::BuildingPointGroupType group);
  void NotiSpawnThief();

  // ---- Town: statue buffs (HubTownStatue.cpp) -----------------------------------------------
  void ReqUseStatueSkill(nDataTables::StatueBuffSkillType skillType);
  void RspGetStatueInfo(const std::shared_ptr<packet_client2continent::RspGetStatueInfo_data>& rsp);
  void StartStatueBuffTimer();
  void StopStatueBuffTimer();
  static engine::Routine StatueBuffTimer(GameRoutine* self);
  void NotifyOnChangeFreeStatueBuff();
  void NotifyOnFinishStatueBuff();

  // ---- Town: defence weapon crafting (HubTownCraft.cpp) -------------------------------------
  void ReqCraftDefenseWeapon(uint16_t type, int32_t count);
  void ReqCraftDefenseWeaponWithGoldCoin(uint16_t type, int32_t count);
  void ReqCraftDefenseWeaponImmediately(uint16_t type, int32_t count);
  void ReqFinishCraftDefenseWeapon();
  void ReqCollectDefenseWeapon();
  void ReqDiscardDefenseWeapon(uint16_t type, int32_t count);
  void ReqCancelCraftDefenseWeapon();
  void ReqGetMyDefenseWeaponInfo();
  void ReqAccelerateCraftDefenseWeapon(const packet_client2continent::InvenItem& useItem);
  void SetCraftDefenseWeponInfo(uint16_t defenseWeaponType, int32_t craftCount,
                                int64_t craftEndTick);
  static void SaveLastCraftDefenseWeapon(uint16_t type);
  void StartCraftDefenseWeaponTimer();
  void StopCraftDefenseWeaponTimer();
  static engine::Routine CraftDefenseWeaponTimer(GameRoutine* self);
  void NotiBattleWorkShopCraftDone(uint16_t type, bool seenRunning);

  // ---- Town: spirits of the resting place (HubTownSpirit.cpp) -------------------------------
  // The recharge a reload was last sent for: one reload per recharge, even when the server
  // answers with a recharge time already past.
  int64_t spiritReloadedRechargeTick = 0;
  void ReqGetRestingPlaceInfo(core::voidDelegate callback);
  void ReqGetRestingPlaceInfo_Login();
  void RspGetRestingPlaceInfo(
      const std::shared_ptr<packet_client2continent::RspGetRestingPlaceInfo_data>& rsp);
  void ReqRiseSpirit(const UnitList& units, bool useCoin);
  void ReqRiseSpiritWithGoldCoin(const UnitList& units);
  void ReqDismissSpirit(const packet_client2continent::UnitObj& unit);
  void ReqDismissSpirit(const UnitList& units);
  // Negative when b's unit is weaker than a's: sorting puts the strongest first.
  static int SortSpiritUnitList(const packet_client2continent::UnitObj& a,
                                const packet_client2continent::UnitObj& b);
  static engine::Routine SpiritChargeTimer(GameRoutine* self);
  void ReqMyTroopInTown();
  void NotifyUpdateSpiritInfo();
  void NotifyChangeSpiritUnitList();

  // ---- Town: coach and shipwreck box (HubTownCoach.cpp) -------------------------------------
  void ReqGatherTownCoachItem();
  void ReqGatherTownShipwreckItem();
  void StartTownCoachTimer();
  void StopTownCoachTimer();
  static engine::Routine TownCoachTimer(GameRoutine* self);
  void StartWreckBoxTimer();
  static engine::Routine WreckBoxTimer(GameRoutine* self);

  // ---- Items (HubItems.cpp) -----------------------------------------------------------------
  // Adds to the lord's stack of the type in the list its item row names (general inventory,
  // artifact fragments, tickets, slot materials) and tells that list's views; items used at
  // once, without a row or without such a list are not stored.
  void IncreaseItem(uint16_t itemType, int64_t count);
  // A batch: each touched list's views hear once, after the whole batch.
  void IncreaseItem(const std::vector<packet_client2continent::InvenItem>& items);
  // The fixed reward of that index: its items are added, then the lord and the wallet refresh.
  void RecieveQuestReward(int32_t rewardIdx);
  void RecieveQuestReward(const std::vector<packet_client2continent::InvenItem>& items);

  // ---- What the main HUD and the login chain ask (HubHudRequests.cpp) ----------------------
  // Quests: the quest board, then the recommended list, whose reply opens the quest popup.
  void OpenUI_QuestInfoPopup();
  void ReqGetQuestBoardInfo();
  void ReqGetRecommendQuestList(net::SendType sendType = net::SendType::None);
  void ReqGetAchievementList(net::SendType sendType = net::SendType::None);
  // Claims the recommended quest's reward; the lists that follow move the chain on.
  void ReqGetRecommendQuestReward(int32_t questId);
  void OpenUI_HeroQuestPopup();
  void OpenGreatmanSkillQuickSlotPopup();
  // The own alliance's lobby (after its information and member list), else the alliance list.
  void OpenAlliancePopup();
  void ReqGiveAllAllianceHelp();
  // The five war lists, then `done` after the last reply.
  void UpdateAllianceWarInfo(core::voidDelegate done);
  void OpenPopupForAllianceWarInfo();
  void ReqGetEventNewbieLordInfoForOpenPopup();
  // The mission event's rotation (kept, then OnUpdateMissionEventRotationInfo, then `done`), and
  // the lord's mission progress, whose reply opens the mission-event popup.
  void ReqGetMissionEventRontationInfo(net::SendType sendType, core::voidDelegate done);
  void ReqGetMyMissionEventInfoForOpenPopup();
  // Shops: each asks for its lists first and opens on the reply.
  nDataTables::PackageCategoryType LimitShopCategoryType{};
  int32_t GoldShopTabType = 0;  // the gold shop's tab: 0 normal packages, 1 gold
  void OpenLimitPackageShop(
      nDataTables::PackageCategoryType category = nDataTables::PackageCategoryType::PCT_None);
  // Town buildings: the market opens once its information arrives; the hero-fragment summon
  // asks for its state only when none is held.
  void ReqTownMarketInfoForMarketPopup();
  void OpenUI_GreatManFragmentSummon();
  void OpenGoldShop();
  void OpenGoldShop(int32_t tabType, nDataTables::NormalCashPackageUIGroupType category);
  // Once a second: ended voucher schedules and expired action packages leave their lists (the
  // views hear of each), and ended ranking events are asked for again.
  engine::RoutineHandle IEVoucherCashPackageTimer;
  engine::RoutineHandle IELordActionCashPackage;
  engine::RoutineHandle IEEndActionRankingTimer;
  void StartVoucherCashPackageTimer();
  void LordActionCashPackageTimer();
  void StartEndActionRankingTimer();
  // One ranking group's event time; the reply replaces the group's entry.
  void ReqGetRankingEventTime(nDataTables::ActionPointRankingGroupType group,
                              core::voidDelegate done);

 protected:
  void Init() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  template <class Request>
  void SendConstruct(nDataTables::BuildingType type, int32_t pos);  // HubTownHammer.cpp
  class SdkListener;
  void StartSDKRequest();
  void EndSDKRequest();
  // The device-wide and per-lord integers of the device store.
  static void SaveDeviceOption(nDataTables::LocalSaveKey key, int32_t value);
  static int32_t LoadLocalData(nDataTables::LocalSaveKey key);
  static void SaveLocalData(nDataTables::LocalSaveKey key, int32_t value);

  std::shared_ptr<SdkListener> sdkListener_;
  bool inLogCallback_ = false;
  int logListener_ = -1;
};

}  // namespace routine
