// What the handlers of pushed notifications need of the request hub (GameRoutine) beyond
// NetworkHub: the follow-up requests, the hub operations that take a notification's record,
// the observer events, and a few timers and lists the hub keeps.
//
//   auto* hub = core::services::Get<core::services::NotificationHub>();
//   hub->Request(HubRequest::ReqGetGreatmanInfoList, [] { /* the reply is stored */ });
//   hub->HandOver(NotiID::Levelup, record);              // the hub's UpdateLordLevel
//   hub->Notify(HubEvent::OnChangeBuffInfo);
//
// None blocks; every request goes out through the network manager. A request that fails never
// runs its `applied` step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "protocol/Commands.h"
#include "tables/enums/SystemEnums.h"

namespace protocol {
struct AnyRecord;
}

namespace core::services {

// Requests the handlers send again for data that changed; each is the hub operation of that
// name (its reply replaces the matching part of GameData).
enum class HubRequest {
  ReqMyMarchList,
  ReqMyTroopInTown,
  ReqMarchListByViewportOfBoth,  // around GameData::FieldInfo()->centerCoordinate
  ReqObjectByFieldViewportBoth,  // the field refresh
  ReqFieldViewport,
  ReqMySingleMarchStayingInfo,
  ReqMyLordInfo,
  ReqMyTownInfo,
  UpdateWalletInfo,
  ReqGetRestingPlaceInfo,
  ReqGetAchievementList,
  ReqGetGreatmanInfoList,
  ReqGetGreatmanBuyConditionInfo,
  ReqGetRecommendAllianceInfoList,
  ReqMyTownTerritoryInfoList,
  ReqGetQuestBoardInfo,
  ReqGetPhaseQuestInfo,
  ReqGetWorldTreasureInfo,
  ReqGetWorldTreasureSkillCoolTimeInfo,
  ReqGetDurationActiveSkillInfo,
  ReqGetHornMessage,
  ReqGetUnreadMailCount,
  UpdateAllianceInfo,
  ReqGetAllianceHelpList,
  UpdateAllianceWarInfo,
  ReqGetAllianceAdvertiseMessage,
  AfterMoveTownByForced,
  ReqGetAllianceFieldObjInfo,
  ReqGetPrisonerInfoList,
  ReqGetNoticeList,
  BuffEffectInfoUpdate,
  ReqUpdateGetGrowthCashPackageInfo,
  ReqGetShortPalaceSummaryInfo,  // on the main connection
  ReqGetDetailPalaceSummaryInfo,
  ReqGetCashChargeEventInfo,
  ReqGetComposeItemEventInfoList,
  ReqGetActionCashPackageStateInfo,
  ReqGetEventNewbieLordInfo,
  ReqGetVoucherCashPackageInfo,
  ReqGetNormalCashPackageInfo,
  ReqGetListShopByAllianceHonor,
  ReqGetAllianceRecommendTechInfo,
  UpdateVIPPoint,
  ReqAlliancePrivilegeFunction,
  ReqAllianceMemberPrivateList,
  ReqGetAllianceMonsterInvadeInfo,
};

// Observer events raised through the hub's notify operations (GameNotification hooks).
enum class HubEvent {
  OnUpdateMarchFromWatchTower,
  OnChangeBuffInfo,
  OnUpdateAllianceHelpList,
  OnUpdateAllianceMarchWarInfoListCount,
  OnQuestBoardQuestCompleteAble,   // value: the quest id
  OnGreatmanCompleteBuyCondition,  // value: the hero type
  OnLeaveAlliance,
  OnUpdateLordStamina,
};

class NotificationHub {
 public:
  virtual ~NotificationHub() = default;

  // Sends the request; `applied` (may be empty) runs once its reply has been stored.
  // `notIndicator`: sent with SendType NotIndicator (no connection indicator).
  virtual void Request(HubRequest request, core::voidDelegate applied = {},
                       bool notIndicator = false) = 0;
  // The hub operation a notification's record goes to, for the notifications whose work is the
  // hub's, the rules' or a screen's (Levelup -> UpdateLordLevel, FieldBattleResult ->
  // NotifyOnNotiFieldBattleResult, StartNewPoll -> the vote popup, ...). The record is the
  // decoded Noti<Name>_data. Three arrive after the handler did its own part:
  //   ChangeSingleMarch: only the refreshes that depend on the field type (the march's return
  //     from a monster, alliance buildings, wonders); the return home, the teleport list and
  //     the half-second refresh are done.
  //   RemoveBuffInfo: only the hero-skill end and the end-of-buff notice (buff tables); the
  //     buff list, ProgressAfterChagneBuff and OnChangeBuffInfo are done.
  //   UpdateChangedFlags with one of bits 27, 30, 46 or 48 set: the step that compares the
  //     state before and after its request (new emperor, new action package, world-treasure
  //     owner, holy water). For bit 27 the war type is already Protected and the palace field
  //     refresh is sent after this call.
  virtual void HandOver(packet_client2continent::NotiID id, const protocol::AnyRecord& record) = 0;
  virtual void Notify(HubEvent event, int64_t value = 0) = 0;

  // The rally assembly countdown ends at this server tick.
  virtual void SetAssembleEndTick(int64_t tick) = 0;
  // A fresh GameData::MyAllianceInfo, after the lord was removed from the alliance.
  virtual void ClearAllianceInfo() = 0;
  virtual void ClearAllianceNotiInfo() = 0;
  // At login: the stored alliance snapshot is kept or rebuilt, then pruned to what exists.
  virtual void LoadAllianceNotiInfo() = 0;
  // The notice snapshot forgets the goods no longer on sale and the technologies no longer
  // recommended.
  virtual void RemoveAllianceShopNotiInfo() = 0;
  virtual void RemoveAllianceTechNotiInfo() = 0;
  virtual void SetRepresentativePackageData(bool skipNextPackage) = 0;
  virtual void SetPalaceWarType() = 0;
  // Removes the march from its watch-tower list and raises OnUpdateMarchFromWatchTower.
  virtual void RemoveSingleMarchFromWatchTower(const std::string& marchUUID) = 0;
  virtual void RemoveMultiMarchFromWatchTower(const std::string& marchUUID) = 0;
  // A returned march's arrival home: it leaves the own list (its units kept in tempMarchList),
  // then the wallet, inventories, march list and town troops are asked again.
  virtual void EndRecallMarchOfMe(const std::string& marchUUID) = 0;
  virtual void ProgressAfterChagneBuff(uint16_t buffId) = 0;
  virtual void ReqForwardChatListByRoom(int64_t baseId, nDataTables::ChattingType room) = 0;
  // Runs `call` after `seconds` on the main thread (a frame-stepped wait).
  virtual void DelayVoidDelegate(float seconds, core::voidDelegate call) = 0;
  virtual void PlaySEOneShot(const std::string& clip) = 0;
  // The current field viewport reply holds a palace.
  virtual bool FieldViewportHasPalace() const = 0;
  virtual void StartLordStaminaRegenTimer() = 0;
};

}  // namespace core::services
