// What the pushed-notification handlers ask of the hub (core::services::NotificationHub),
// forwarded to the hub singleton. A follow-up request goes out typed and its reply lands in the
// holder the handler reads next; requests of families that have not joined the hub yet only
// leave a debug line, and their `applied` step never runs.
#include <algorithm>
#include <any>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/march/MarchChecks.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using core::services::HubEvent;
using core::services::HubRequest;

// May be null, so callers test the result; code that runs later, in a reply, looks the hub up
// again or relies on the hub outliving its own requests.
GameRoutine* Hub() { return GameRoutine::instance(); }

// A pushed record the hub family takes whole: handed to its entry point when it decodes and the
// hub stands.
template <class Record, class Family>
void Deliver(const protocol::AnyRecord& record, GameRoutine* hub,
             void (Family::*entry)(const Record&)) {
  // Family is deduced apart from GameRoutine because a member inherited from a base class has that
  // base's pointer type, even when written as &GameRoutine::Name. A record of another type, or a
  // missing hub, makes this a silent no-op.
  if (auto noti = record.As<Record>(); noti && hub) (hub->*entry)(*noti);
}

// Lets one check serve replies with and without an Error field. The test is made at compile time,
// and a reply type lacking the field counts as successful.
template <class Reply>
bool Failed(const Reply& rsp) {
  if constexpr (requires { rsp.Error; }) {
    return rsp.Error != nDataTables::ErrorCode::EC_None;
  } else {
    return false;
  }
}

using Sender = void (*)(GameRoutine& hub, core::voidDelegate applied, net::SendType type);

// Sends Req; its reply replaces `(*Holder)->*Slot`, then `After` (a hub reaction) and `applied`
// run. A failed reply changes nothing.
template <class Req, auto Holder, auto Slot, auto After = nullptr>
void Keep(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  using Reply = typename CommandOf<Req>::Reply;
  GameRoutine* self = &hub;  // the reply only arrives while the hub lives
  // The reply type follows from Req through CommandOf, so a route names just the request, the
  // holder and the slot. The request goes out with default field values.
  hub.Send(
      Req{},
      [self, applied = std::move(applied)](const std::shared_ptr<Reply>& rsp) {
        if (Failed(*rsp)) return;
        // Holder points at the global holder variable and is read when the reply arrives, not when
        // the request is sent. A holder replaced in between therefore receives the reply.
        auto& holder = *Holder;
        if (!holder) {
          // Nothing is stored without a holder, so `After` and `applied` are skipped too; they may
          // count on the slot being filled.
          core::Debug::Log(std::string("GameRoutine: no holder for ") +
                           Reply::kClientRecordDesc.name);
          return;
        }
        (*holder).*Slot = rsp;
        // With the default nullptr this branch is discarded at compile time. It comes after the
        // store so that the hub reaction sees the new reply in the slot, and before `applied` so
        // the caller's step sees the result of both.
        if constexpr (!std::is_null_pointer_v<decltype(After)>) (self->*After)(rsp);
        if (applied) applied();
      },
      type);
}

// The mail family compares the counts with the kept ones, pulls newer mail, then keeps them.
void UnreadMailCount(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  // Both the step and the send type are passed on here. Senders in this group whose last parameter
  // has no name drop the send type, so the caller's notIndicator choice has no effect on them.
  hub.ReqGetUnreadMailCount(std::move(applied), type);
}

void Wallet(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.UpdateWalletInfo(std::move(applied));
}

void GreatmanList(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetGreatmanInfoList(std::move(applied));
}

void GreatmanBuyConditions(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetGreatmanBuyConditionInfo(std::move(applied));
}

// The lord family replaces the lord record itself, comparing the stamina it held.
void LordInfo(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqMyLordInfo(std::move(applied));
}

// The same shape as Keep, but the hub's own RspGetNoticeList takes the reply in place of a plain
// slot. On an error the stored notices stay as they were and `applied` does not run.
void Notices(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  GameRoutine* self = &hub;
  hub.Send(
      pc::ReqGetNoticeList_data{},
      [self, applied = std::move(applied)](const std::shared_ptr<pc::RspGetNoticeList_data>& rsp) {
        if (Failed(*rsp)) return;
        self->RspGetNoticeList(rsp);
        if (applied) applied();
      },
      type);
}

void MarchList(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqMyMarchList(std::move(applied), type);
}

void TroopInTown(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqMyTroopInTown(std::move(applied), type);
}

void ViewportMarches(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqMarchListByViewportOfBoth(std::move(applied));
}

void ViewportObjects(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqObjectByFieldViewportBoth(std::move(applied));
}

// Objects and marches at the centre; `applied` follows the objects.
void Viewport(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  // The step is attached to the first request alone. When it runs, the march reply may still be on
  // its way, so it must not read the marches as if they were fresh.
  hub.ReqObjectByFieldViewportBoth(std::move(applied));
  hub.ReqMarchListByViewportOfBoth();
}

void Staying(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqMySingleMarchStayingInfo(std::move(applied), type);
}

// The step is ignored for this request, so a caller must not hang follow-up work on it.
void ForcedMove(GameRoutine& hub, core::voidDelegate, net::SendType) {
  hub.AfterMoveTownByForced();
}

void Prisoners(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetPrisonerInfoList(std::move(applied), type);
}

// Asks over the Main connection, whatever connection the push that led here came in on.
void ShortPalace(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetShortPalaceSummaryInfo(net::NetworkClientType::Main, std::move(applied));
}

// The hub takes the send type first here, the reverse of most of the calls above; keep that in
// mind when copying a sender.
void WorldTreasure(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetWorldTreasureInfo(type, std::move(applied));
}

void SkillCoolTimes(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetWorldTreasureSkillCoolTimeInfo(std::move(applied));
}

void DurationSkills(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetDurationActiveSkillInfo(std::move(applied));
}

void AllianceFieldObjects(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetAllianceFieldObjInfo(std::move(applied), type);
}

void AllianceInvasion(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetAllianceMonsterInvadeInfo(std::move(applied), type);
}

// The hub call takes no completion step, so `applied` runs as soon as it returns, without being
// tied to a reply. A step used with this kind of sender must not depend on the new data being
// stored.
void AllianceHelps(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetAllianceHelpList();
  if (applied) applied();
}

void AllianceAdvertise(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetAllianceAdvertiseMessage();
  if (applied) applied();
}

// The step is handed to the hub and its timing is the hub's, unlike the neighbours that run it
// themselves straight after the call.
void AllianceWars(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.UpdateAllianceWarInfo(std::move(applied));
}

void AllianceShopGoods(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetListShopByAllianceHonor();
  if (applied) applied();
}

void DetailPalace(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetDetailPalaceSummaryInfo(type, std::move(applied));
}

void HornMessage(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetHornMessage();
  if (applied) applied();
}

void BuffEffects(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.BuffEffectInfoUpdate(std::move(applied));
}

// The alliance families run their own requests; `applied` follows what they store.
void RecommendedAlliances(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetRecommendAllianceInfoList(std::move(applied));
}

// `applied` follows the start of the refresh and is not a sign that the alliance data has changed.
void AllianceRefresh(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.UpdateAllianceInfo();
  if (applied) applied();
}

void AllianceMembers(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  // The request method takes a typed callback, so storing is done here: the reply first goes to
  // the hub's Rsp method, then `applied` runs and can read what that stored.
  GameRoutine* self = &hub;
  hub.ReqAllianceMemberPrivateList(
      [self, applied = std::move(applied)](
          const std::shared_ptr<pc::RspAllianceMemberPrivateList_data>& rsp) {
        self->RspAllianceMemberPrivateList(rsp);
        if (applied) applied();
      });
}

void AlliancePrivileges(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  GameRoutine* self = &hub;
  hub.ReqAlliancePrivilegeFunction(
      [self, applied = std::move(applied)](
          const std::shared_ptr<pc::RspAlliancePrivilegeFunction_data>& rsp) {
        self->RspAlliancePrivilegeFunction(rsp);
        if (applied) applied();
      });
}

// Sent directly through the hub, with the error check made here. RspMyTownTerritoryInfoList gets
// successful replies only, and a failed one leaves `applied` unrun.
void TerritoryList(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  GameRoutine* self = &hub;
  hub.Send(
      pc::ReqMyTownTerritoryInfoList_data{},
      [self, applied = std::move(applied)](
          const std::shared_ptr<pc::RspMyTownTerritoryInfoList_data>& rsp) {
        if (Failed(*rsp)) return;
        self->RspMyTownTerritoryInfoList(rsp);
        if (applied) applied();
      },
      type);
}

// The send type reaches the request but the step does not: it runs at once, as in the quest and
// package senders below that call `applied` themselves.
void AchievementList(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetAchievementList(type);
  if (applied) applied();
}

void QuestBoard(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetQuestBoardInfo();
  if (applied) applied();
}

void PhaseQuests(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetPhaseQuestInfo();
  if (applied) applied();
}

void NewbieEvent(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetEventNewbieLordInfo();
  if (applied) applied();
}

void ComposeItemEvents(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetComposeItemEventInfoList();
  if (applied) applied();
}

void CashChargeEvents(GameRoutine& hub, core::voidDelegate applied, net::SendType type) {
  hub.ReqGetCashChargeEventInfo(type);
  if (applied) applied();
}

void VoucherPackages(GameRoutine& hub, core::voidDelegate applied, net::SendType sendType) {
  hub.ReqGetVoucherCashPackageInfo(sendType);
  if (applied) applied();
}

void GrowthPackages(GameRoutine& hub, core::voidDelegate applied, net::SendType sendType) {
  hub.ReqUpdateGetGrowthCashPackageInfo(sendType);
  if (applied) applied();
}

// The new action package's popup waits for the states: `applied` runs on their reply.
void ActionPackages(GameRoutine& hub, core::voidDelegate applied, net::SendType sendType) {
  hub.ReqGetActionCashPackageStateInfo(sendType, std::move(applied));
}

void NormalPackages(GameRoutine& hub, core::voidDelegate applied, net::SendType sendType) {
  hub.ReqGetNormalCashPackageInfo(sendType);
  if (applied) applied();
}

void VIPPoint(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.UpdateVIPPoint();
  if (applied) applied();
}

void AllianceRecommendTech(GameRoutine& hub, core::voidDelegate applied, net::SendType) {
  hub.ReqGetAllianceRecommendTechInfo();
  if (applied) applied();
}

// A reference to a global can be named in a constant expression, so &Town serves as the Holder
// argument of Keep. It is the address of the holder variable, not of the town it currently holds.
constexpr auto& Town = core::GameData::MyTownInfo;
using T = core::cMyTownInfo;

// `request` serves the compile-time order check, `name` is for log lines, and `send` does the
// work. Request() finds a row by its position and never searches by `request`.
struct Route {
  HubRequest request;
  const char* name;
  Sender send;  // null: the family has no hub code yet
};

// Every follow-up request, in HubRequest order.
constexpr Route kRoutes[] = {
    {HubRequest::ReqMyMarchList, "ReqMyMarchList", &MarchList},
    {HubRequest::ReqMyTroopInTown, "ReqMyTroopInTown", &TroopInTown},
    {HubRequest::ReqMarchListByViewportOfBoth, "ReqMarchListByViewportOfBoth", &ViewportMarches},
    {HubRequest::ReqObjectByFieldViewportBoth, "ReqObjectByFieldViewportBoth", &ViewportObjects},
    {HubRequest::ReqFieldViewport, "ReqFieldViewport", &Viewport},
    {HubRequest::ReqMySingleMarchStayingInfo, "ReqMySingleMarchStayingInfo", &Staying},
    {HubRequest::ReqMyLordInfo, "ReqMyLordInfo", &LordInfo},
    {HubRequest::ReqMyTownInfo, "ReqMyTownInfo",
     &Keep<pc::ReqMyTownInfo_data, &Town, &T::MyTownInfo_data>},
    {HubRequest::UpdateWalletInfo, "UpdateWalletInfo", &Wallet},
    {HubRequest::ReqGetRestingPlaceInfo, "ReqGetRestingPlaceInfo",
     &Keep<pc::ReqGetRestingPlaceInfo_data, &Town, &T::SpiritInfo>},
    {HubRequest::ReqGetAchievementList, "ReqGetAchievementList", &AchievementList},
    {HubRequest::ReqGetGreatmanInfoList, "ReqGetGreatmanInfoList", &GreatmanList},
    {HubRequest::ReqGetGreatmanBuyConditionInfo, "ReqGetGreatmanBuyConditionInfo",
     &GreatmanBuyConditions},
    {HubRequest::ReqGetRecommendAllianceInfoList, "ReqGetRecommendAllianceInfoList",
     &RecommendedAlliances},
    {HubRequest::ReqMyTownTerritoryInfoList, "ReqMyTownTerritoryInfoList", &TerritoryList},
    {HubRequest::ReqGetQuestBoardInfo, "ReqGetQuestBoardInfo", &QuestBoard},
    {HubRequest::ReqGetPhaseQuestInfo, "ReqGetPhaseQuestInfo", &PhaseQuests},
    {HubRequest::ReqGetWorldTreasureInfo, "ReqGetWorldTreasureInfo", &WorldTreasure},
    {HubRequest::ReqGetWorldTreasureSkillCoolTimeInfo, "ReqGetWorldTreasureSkillCoolTimeInfo",
     &SkillCoolTimes},
    {HubRequest::ReqGetDurationActiveSkillInfo, "ReqGetDurationActiveSkillInfo", &DurationSkills},
    {HubRequest::ReqGetHornMessage, "ReqGetHornMessage", &HornMessage},
    {HubRequest::ReqGetUnreadMailCount, "ReqGetUnreadMailCount", &UnreadMailCount},
    {HubRequest::UpdateAllianceInfo, "UpdateAllianceInfo", &AllianceRefresh},
    {HubRequest::ReqGetAllianceHelpList, "ReqGetAllianceHelpList", &AllianceHelps},
    {HubRequest::UpdateAllianceWarInfo, "UpdateAllianceWarInfo", &AllianceWars},
    {HubRequest::ReqGetAllianceAdvertiseMessage, "ReqGetAllianceAdvertiseMessage",
     &AllianceAdvertise},
    {HubRequest::AfterMoveTownByForced, "AfterMoveTownByForced", &ForcedMove},
    {HubRequest::ReqGetAllianceFieldObjInfo, "ReqGetAllianceFieldObjInfo", &AllianceFieldObjects},
    {HubRequest::ReqGetPrisonerInfoList, "ReqGetPrisonerInfoList", &Prisoners},
    {HubRequest::ReqGetNoticeList, "ReqGetNoticeList", &Notices},
    {HubRequest::BuffEffectInfoUpdate, "BuffEffectInfoUpdate", &BuffEffects},
    {HubRequest::ReqUpdateGetGrowthCashPackageInfo, "ReqUpdateGetGrowthCashPackageInfo",
     &GrowthPackages},
    {HubRequest::ReqGetShortPalaceSummaryInfo, "ReqGetShortPalaceSummaryInfo", &ShortPalace},
    {HubRequest::ReqGetDetailPalaceSummaryInfo, "ReqGetDetailPalaceSummaryInfo", &DetailPalace},
    {HubRequest::ReqGetCashChargeEventInfo, "ReqGetCashChargeEventInfo", &CashChargeEvents},
    {HubRequest::ReqGetComposeItemEventInfoList, "ReqGetComposeItemEventInfoList",
     &ComposeItemEvents},
    {HubRequest::ReqGetActionCashPackageStateInfo, "ReqGetActionCashPackageStateInfo",
     &ActionPackages},
    {HubRequest::ReqGetEventNewbieLordInfo, "ReqGetEventNewbieLordInfo", &NewbieEvent},
    {HubRequest::ReqGetVoucherCashPackageInfo, "ReqGetVoucherCashPackageInfo", &VoucherPackages},
    {HubRequest::ReqGetNormalCashPackageInfo, "ReqGetNormalCashPackageInfo", &NormalPackages},
    {HubRequest::ReqGetListShopByAllianceHonor, "ReqGetListShopByAllianceHonor",
     &AllianceShopGoods},
    {HubRequest::ReqGetAllianceRecommendTechInfo, "ReqGetAllianceRecommendTechInfo",
     &AllianceRecommendTech},
    {HubRequest::UpdateVIPPoint, "UpdateVIPPoint", &VIPPoint},
    {HubRequest::ReqAlliancePrivilegeFunction, "ReqAlliancePrivilegeFunction", &AlliancePrivileges},
    {HubRequest::ReqAllianceMemberPrivateList, "ReqAllianceMemberPrivateList", &AllianceMembers},
    {HubRequest::ReqGetAllianceMonsterInvadeInfo, "ReqGetAllianceMonsterInvadeInfo",
     &AllianceInvasion},
};

// Request() uses the enum value as an index, so a misplaced row would send some other request. If
// the first two rows were swapped, row 0 would hold value 1, the comparison 1 != 0 would return
// false and the build would stop.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < std::size(kRoutes); ++i)
    if (static_cast<std::size_t>(kRoutes[i].request) != i) return false;
  return true;
}
static_assert(InEnumOrder(), "one route per HubRequest, in its order");
// The order check alone would accept a table that is too short. This one ties the row count to the
// last enumerator by name, so a request added after it needs both a new row and a new name here.
static_assert(static_cast<std::size_t>(HubRequest::ReqGetAllianceMonsterInvadeInfo) + 1 ==
              std::size(kRoutes));

using nDataTables::ChangeDataFlag;

// Turns a flag's position into its mask: position 3 gives 8. The 64-bit one is needed for
// positions past 31, and a position must stay below 64.
constexpr uint64_t Bit(ChangeDataFlag flag) { return uint64_t{1} << static_cast<int>(flag); }

// A march of mine changed (the handler did the home-coming and the teleport checks): the lord
// after a hunt, the field objects after reaching an alliance building or leaving a wonder or the
// alliance monster.
void ChangedSingleMarch(GameRoutine& hub, const pc::SingleMarchInfo& m) {
  namespace G = rules::GameUtils;
  using S = nDataTables::SingleMarchCurrentState;
  // The record carries plain numbers, so the object type is cast to its enum and the march states
  // are cast the other way before comparing.
  const auto type = static_cast<nDataTables::FieldObjType>(m.FOType);
  const bool returning = m.CurrentState == static_cast<uint16_t>(S::SMCS_ReturningToHome);
  const bool arrived = m.CurrentState == static_cast<uint16_t>(S::SMCS_ArrivedAtDest);
  // Monsters end here whatever the state: a march still heading for one asks for nothing, and no
  // monster march reaches the viewport request below.
  if (G::CheckFieldTypeNormalMonster(type)) {
    if (returning) hub.ReqMyLordInfo();
    return;
  }
  const bool allianceBuilding = G::CheckFieldTypeAllianceResource(type) ||
                                G::CheckFieldTypeAllianceDepot(type) ||
                                G::CheckFieldTypeAllianceFortress(type);
  const bool wonderOrMonster =
      G::CheckFieldTypeWonder(type) || G::CheckFieldTypeAllianceMonster(type);
  // Each group reacts to one state only. A march arriving at an alliance depot reloads the
  // objects, while the same march going home does not; for a wonder it is the other way round.
  if ((allianceBuilding && arrived) || (wonderOrMonster && returning))
    hub.ReqObjectByFieldViewportBoth();
}

// A buff of mine ended: the great-man skill it belonged to ends, and the buff's end toast shows
// when its notice row asks for one.
void EndedBuff(GameRoutine& hub, uint16_t buffID) {
  const auto id = static_cast<nDataTables::BuffEffectIDType>(buffID);
  // A missing great-man table only skips this step; the end toast below is still looked up. At
  // most one skill is ended, since the search stops at the first row with this buff.
  if (const auto greatmen = datatables::GreatmanTable()) {
    for (const auto& row : greatmen->GreatmanSkill_Buff) {
      if (row.BuffEffectIDType != id) continue;
      hub.NotifyFinishGreatmanBuffSkill(row.GreatmanSkillType);
      break;
    }
  }
  const auto effects = datatables::EffectTable();
  if (!effects) return;
  // The push names a buff but the notice rows are kept by group, so this goes from buff ID to its
  // group and from the group to the notice row. The first match decides at both levels: a row that
  // asks for no end toast still ends the search.
  for (const auto& buff : effects->Buff_Attribute) {
    if (buff.BuffEffectIDType != id) continue;
    for (const auto& inform : effects->Buff_AdvenceInform) {
      if (inform.BuffEffectGroupType != buff.BuffEffectGroupType) continue;
      if (inform.UseEndNoti == 1)
        hub.OpenNotifyPopup(rules::LocalText("String_UI_BuffNoti", inform.EndStringKey));
      break;
    }
    break;
  }
}

// A buff of mine ends soon: its warning toast, when its notice row asks for one.
void ForewarnedBuffEnd(GameRoutine& hub, const pc::NotiForewarnBuffEnd_data& noti) {
  // This push already names the group, so the notice row is found in one step, without the buff
  // lookup EndedBuff needs.
  const auto effects = datatables::EffectTable();
  if (!effects) return;
  const auto group = static_cast<nDataTables::BuffEffectGroupType>(noti.BuffEffectGroupType);
  for (const auto& inform : effects->Buff_AdvenceInform) {
    if (inform.BuffEffectGroupType != group) continue;
    if (inform.UseWarningNoti == 1)
      hub.OpenNotifyPopup(
          rules::LocalText("String_UI_BuffNoti", inform.WarningStringKey,
                           rules::GameUtils::GetTimeTextUseSec4(noti.RemainTimeSec)));
    // The first row of the group settles it, even when it asks for no warning, so one push shows
    // at most one toast.
    return;
  }
}

// Empty when there is no login reply yet or the reply has no lord ID, so callers need no check of
// their own.
std::string MyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login ? login->LordID.value_or("") : std::string();
}

// A missing town or spirit record reads as 0. A gain worked out from that start is then the whole
// amount in the first reply.
int64_t HolyWater() {
  const auto& town = core::GameData::MyTownInfo;
  return town && town->SpiritInfo ? town->SpiritInfo->CurrentHolyWater : 0;
}

// The changed-data bits whose follow-up is the hub's; false for a bit it has no step for.
bool ChangedFlag(GameRoutine& hub, core::services::NotificationHub& self, uint64_t flags) {
  using core::services::HubRequest;
  // The whole value is compared, not a single bit tested. A push with two bits set, say positions
  // 3 and 5 giving 40, equals neither 8 nor 32, so it matches no branch and false is returned.
  if (flags == Bit(ChangeDataFlag::CDF_ChangeEmperor)) {
    // The new emperor is known once the detailed summary has arrived.
    hub.ReqGetDetailPalaceSummaryInfo(net::SendType::None, [] {
      // The toast and the celebration first, then the observers hear of the change.
      if (auto* views = core::services::Get<core::services::PalaceViews>())
        views->AnnounceNewEmperor(MyLordID());
      // Read inside the reply step, after the summary request, so it gives the new emperor. A
      // missing summary or ID is passed on as an empty string, and the hub is looked up again
      // because time has passed since the request.
      const auto& palace = core::GameData::PalaceInfo;
      const auto* s = palace ? palace->shortPalaceSummaryInfo.get() : nullptr;
      if (GameRoutine* h = GameRoutine::instance())
        h->NotifyChangeEmperorInfo(s ? s->EmperorLordUUID.value_or("") : std::string());
    });
    return true;
  }
  if (flags == Bit(ChangeDataFlag::CDF_NewActionCashPackage)) {
    // The first offer not known before opens the large popup on it, behind what must not be
    // covered.
    std::vector<std::optional<std::string>> known;
    // The IDs must be copied before the request, because its reply may change the very list they
    // come from. With no list yet, nothing is known and the first offer in the reply counts as
    // new.
    if (const auto& list = core::GameData::lordActionCashPackageStateList)
      for (const auto& s : *list) known.push_back(s.ScheduleUUID);
    self.Request(HubRequest::ReqGetActionCashPackageStateInfo, [known] {
      const auto& list = core::GameData::lordActionCashPackageStateList;
      if (!list) return;
      // With A and B known and a reply of B, C, D, the loop skips B, queues the popup for C and
      // returns, so D is not announced. The return comes even when no popup service is there.
      for (const auto& s : *list) {
        if (std::find(known.begin(), known.end(), s.ScheduleUUID) != known.end()) continue;
        if (auto* ui = core::services::Get<core::services::HubPopups>())
          ui->QueuePopupWithArgs(
              core::services::HubPopup::LimitedPackage,
              {std::any(static_cast<int>(nDataTables::CashSalesGroupType::CSGT_ActionCashPackage)),
               std::any(static_cast<int>(s.ActionCashPackageType))});
        return;
      }
    });
    return true;
  }
  if (flags == Bit(ChangeDataFlag::CDF_WorldTreasureInfo)) {
    // Counted before the request and captured by value, to compare with the list after the reply.
    // Going from 2 treasures to 3 asks for the skill cool times as well; an equal count asks for
    // nothing more. `self` may be captured by reference because the forwarder passed in is a
    // static object.
    const std::size_t before = rules::GameUtils::GetUsersWorldTreasureTypeList(MyLordID()).size();
    self.Request(HubRequest::ReqGetWorldTreasureInfo, [before, &self] {
      if (rules::GameUtils::GetUsersWorldTreasureTypeList(MyLordID()).size() != before)
        self.Request(HubRequest::ReqGetWorldTreasureSkillCoolTimeInfo);
    });
    return true;
  }
  if (flags == Bit(ChangeDataFlag::CDF_HolyWaterAmountChange)) {
    // The old amount has to be taken before the request, since the reply replaces the record
    // HolyWater() reads. With 100 before and 130 after, the toast shows 30.
    const int64_t before = HolyWater();
    self.Request(HubRequest::ReqGetRestingPlaceInfo, [before] {
      const int64_t gain = HolyWater() - before;
      GameRoutine* h = GameRoutine::instance();
      // Spending or an unchanged amount gives a gain below 1 and stays silent; the new amount has
      // been stored by then all the same.
      if (gain < 1 || !h) return;
      h->OpenNotifyPopup("IDAT_Item", rules::GameUtils::GetHolyWaterSpriteName(),
                         rules::LocalText("String_UI_Spirit", 58, gain));
    });
    return true;
  }
  // HandOver() takes false as not handled and logs its warning.
  return false;
}

// Holds no data of its own: the hub, the services and the GameData holders have it all. Follow-up
// requests go through Request and its table, pushed records through HandOver, and bare events
// through Notify; the rest are single forwards.
class NotificationHubForwarderImpl final : public core::services::NotificationHub {
 public:
  void Request(HubRequest request, core::voidDelegate applied, bool notIndicator) override {
    // The index is not checked at run time. It relies on the two static_asserts above, which tie
    // position and row count to the enum.
    const Route& route = kRoutes[static_cast<std::size_t>(request)];
    GameRoutine* hub = Hub();
    if (!route.send) {
      LogNotInHubYet(route.name);
      return;
    }
    // Without a hub the step is dropped along with the request, so `applied` is no guarantee of
    // being told.
    if (!hub) return;
    route.send(*hub, std::move(applied),
               notIndicator ? net::SendType::NotIndicator : net::SendType::None);
  }

  // A case that returns has dealt with the push, while one that breaks falls through to the
  // warning at the end. The Deliver cases always return, so a record that does not decode is
  // dropped there without a log line.
  void HandOver(pc::NotiID id, const protocol::AnyRecord& record) override {
    GameRoutine* hub = Hub();
    switch (id) {
      case pc::NotiID::KillRaidMonster:
        if (auto kill = record.As<pc::NotiKillRaidMonster_data>(); kill && hub) {
          // Stored before the hub is told, so that whatever reacts to the notice can already read
          // the kill from FieldInfo.
          core::GameData::FieldInfo()->notiKillRaidMonster_data = kill;
          hub->NotifyOnKillRaidMonster(*kill);
        }
        return;
      case pc::NotiID::FieldBattleResult:
        Deliver(record, hub, &GameRoutine::NotifyOnNotiFieldBattleResult);
        return;
      case pc::NotiID::AriseNewQuillTalk:
        Deliver(record, hub, &GameRoutine::OnNotiAriseNewQuillTalk);
        return;
      case pc::NotiID::ChangeWonderState:
        Deliver(record, hub, &GameRoutine::OnNotiChangeWonderState);
        return;
      case pc::NotiID::TakeWorldTreasure:
        Deliver(record, hub, &GameRoutine::OnNotiTakeWorldTreasure);
        return;
      case pc::NotiID::StartWorldTreasureContent:
        Deliver(record, hub, &GameRoutine::OnNotiStartWorldTreasureContent);
        return;
      case pc::NotiID::WorldTreasureUseSkill:
        Deliver(record, hub, &GameRoutine::OnNotiWorldTreasureUseSkill);
        return;
      case pc::NotiID::StartDurationActiveSkill:
        Deliver(record, hub, &GameRoutine::OnNotiStartDurationActiveSkill);
        return;
      case pc::NotiID::SeasonalEventItemReward:
        Deliver(record, hub, &GameRoutine::OnNotiSeasonalEventItemReward);
        return;
      case pc::NotiID::SeasonalEventGMEnd:
        Deliver(record, hub, &GameRoutine::OnNotiSeasonalEventGMEnd);
        return;
      case pc::NotiID::UpdateChangedFlags: {
        const auto flags = record.As<pc::NotiUpdateChangedFlags_data>();
        // Returns only when a flag was handled. An undecodable record, a missing hub and a flag
        // value without a step all end in the warning.
        if (flags && hub && ChangedFlag(*hub, *this, flags->Flags)) return;
        break;
      }
      case pc::NotiID::ChangeSingleMarch:
        // The march inside the record is optional, so it is tested before use; a push without one
        // is ignored silently.
        if (auto change = record.As<pc::NotiChangeSingleMarch_data>();
            change && change->MarchInfo && hub)
          ChangedSingleMarch(*hub, *change->MarchInfo);
        return;
      case pc::NotiID::RemoveBuffInfo:
        if (auto removed = record.As<pc::NotiRemoveBuffInfo_data>();
            removed && removed->BuffInfo && hub)
          EndedBuff(*hub, removed->BuffInfo->BuffID);
        return;
      case pc::NotiID::Levelup:
        if (auto up = record.As<pc::NotiLevelup_data>(); up && hub) hub->UpdateLordLevel(*up);
        return;
      case pc::NotiID::GetExperience:
        if (auto exp = record.As<pc::NotiGetExperience_data>(); exp && hub)
          hub->UpdateLordExperience(*exp);
        return;
      case pc::NotiID::AllianceBookmarkAdd:
        Deliver(record, hub, &GameRoutine::OnNotiAllianceBookmarkAdd);
        return;
      case pc::NotiID::AllianceBookmarkDel:
        Deliver(record, hub, &GameRoutine::OnNotiAllianceBookmarkDel);
        return;
      case pc::NotiID::StartNewPoll:
        Deliver(record, hub, &GameRoutine::OnNotiStartNewPoll);
        return;
      case pc::NotiID::RecvAllianceInvite:
        Deliver(record, hub, &GameRoutine::NotifyOnGetAllianceInvite);
        return;
      case pc::NotiID::CompleteAllianceResearch:
        Deliver(record, hub, &GameRoutine::NotifyCompleteAllianceResearch);
        return;
      case pc::NotiID::EnemyMoveOnAllianceTerritory:
        Deliver(record, hub, &GameRoutine::OnNotiEnemyMoveOnAllianceTerritory);
        return;
      case pc::NotiID::CompleteNormalQuest:
        Deliver(record, hub, &GameRoutine::NotifyOnNotiCompleteNormalQuest);
        return;
      case pc::NotiID::ProceedRecommendQuest:
        Deliver(record, hub, &GameRoutine::NotifyOnNotiProceedRecommendQuest);
        return;
      case pc::NotiID::CompleteAchievement:
        Deliver(record, hub, &GameRoutine::OnNotiCompleteAchievement);
        return;
      case pc::NotiID::StartRankingEvent:
        Deliver(record, hub, &GameRoutine::OnNotiStartRankingEvent);
        return;
      case pc::NotiID::MinigameJackpot:
        Deliver(record, hub, &GameRoutine::OnContinentJackpotNoti);
        return;
      case pc::NotiID::MarchFail:
        // Works without a hub, since the popup is opened through GameUtils. Only a record that
        // does not decode reaches the warning.
        if (auto fail = record.As<pc::NotiMarchFail_data>()) {
          rules::GameUtils::OpenNotiPopupForMarchFail(
              static_cast<nDataTables::MarchFailReasonType>(fail->FailReason));
          return;
        }
        break;
      case pc::NotiID::ForewarnBuffEnd:
        if (auto warn = record.As<pc::NotiForewarnBuffEnd_data>()) {
          // A missing hub is not worth a warning: the record was understood, there is just nowhere
          // to show the toast.
          if (hub) ForewarnedBuffEnd(*hub, *warn);
          return;
        }
        break;
      case pc::NotiID::ManyGift:
        if (auto gift = record.As<pc::NotiManyGift_data>()) {
          // Flowers from another lord: the toast with the sender, the points and their grade.
          core::services::NotifyObj notice;
          // The general notice fields are reused: `value` holds the points, `text` the sender's ID
          // and not a message, and `count` the great-man type and not an amount. Code that shows a
          // FlowerGift must read them that way.
          notice.notifyType = core::services::NotifyKind::FlowerGift;
          notice.value = gift->Point;
          notice.nickname = gift->NickName.value_or("");
          notice.text = gift->SendLordUUID.value_or("");
          notice.count = gift->GreatManType;
          if (hub) hub->OpenNotifyPopup(notice);
          return;
        }
        break;
      case pc::NotiID::TakeNewGreatman:
        // Handed over once the new hero list is stored: the scene plays from it.
        if (hub) hub->ShowAppearGreatmanScene();
        return;
      default:
        break;
    }
    // Not a record the handlers hand over.
    engine::log::Warning("GameRoutine: no hub end for the " + base::EnumName(id) +
                         " notification's record");
  }

  // `value` has a meaning for two events only, the quest board one and the great-man buy
  // condition, where it is cast to the quest number or the great-man type. For the others it is
  // ignored, as is an event that has no case.
  void Notify(HubEvent event, int64_t value) override {
    GameRoutine* hub = Hub();
    if (!hub) return;
    switch (event) {
      case HubEvent::OnUpdateMarchFromWatchTower:
        hub->NotifyOnUpdateMarchFromWatchTower();
        break;
      case HubEvent::OnChangeBuffInfo:
        hub->NotifyOnChangeBuffInfo();
        break;
      case HubEvent::OnUpdateAllianceHelpList:
        hub->NotifyOnUpdateAllianceHelpList();
        break;
      case HubEvent::OnUpdateAllianceMarchWarInfoListCount:
        hub->NotifyUpdateAllianceMarchWarInfoListCount();
        break;
      case HubEvent::OnQuestBoardQuestCompleteAble:
        // The announcement marks the quest, so the board reply that follows stays silent.
        hub->NotifyOnQuestBoardQuestCompleteAble(static_cast<int32_t>(value));
        break;
      case HubEvent::OnGreatmanCompleteBuyCondition: {
        hub->NotifyGreatmanCompleteBuyCondition(static_cast<nDataTables::GreatManType>(value));
        break;
      }
      case HubEvent::OnLeaveAlliance:
        // The last two events have no hub method of their own here; the lambda is passed to the
        // hub's general Notify, which takes a call on a GameNotification.
        hub->Notify([](core::GameNotification& v) { v.OnLeaveAlliance(); });
        break;
      case HubEvent::OnUpdateLordStamina:
        hub->Notify([](core::GameNotification& v) { v.OnUpdateLordStamina(); });
        break;
    }
  }

  void SetAssembleEndTick(int64_t tick) override {
    if (auto* hub = Hub()) hub->SetAssembleEndTick(tick);
  }
  void ClearAllianceInfo() override {
    if (auto* hub = Hub()) hub->ClearAllianceInfo();
  }
  void ClearAllianceNotiInfo() override {
    if (auto* hub = Hub()) hub->ClearAllianceNotiInfo();
  }
  void LoadAllianceNotiInfo() override {
    if (auto* hub = Hub()) {
      // Loading comes first and RemoveAll() second; keep that order, as the removal then works
      // with what was just loaded.
      hub->LoadAllianceNotiInfo();
      hub->RemoveAll();
    }
  }
  void RemoveAllianceShopNotiInfo() override {
    if (auto* hub = Hub()) hub->RemoveAllianceShopNotiInfo();
  }
  void RemoveAllianceTechNotiInfo() override {
    if (auto* hub = Hub()) hub->RemoveAllianceTechNotiInfo();
  }
  void SetRepresentativePackageData(bool skipNextPackage) override {
    if (auto* hub = Hub()) hub->SetRepresentativePackageData(skipNextPackage);
  }
  void SetPalaceWarType() override {
    if (auto* hub = Hub()) hub->SetPalaceWarType();
  }
  void RemoveSingleMarchFromWatchTower(const std::string& uuid) override {
    if (auto* hub = Hub()) hub->RemoveSingleMarchFromWatchTower(uuid);
  }
  void RemoveMultiMarchFromWatchTower(const std::string& uuid) override {
    if (auto* hub = Hub()) hub->RemoveMultiMarchFromWatchTower(uuid);
  }
  void EndRecallMarchOfMe(const std::string& uuid) override {
    // The two steps belong together and run back to back for the same march, the first before the
    // second.
    if (auto* hub = Hub()) {
      hub->EndRecallMarchOfMeFirstStep(uuid);
      hub->EndRecallMarchOfMeSecondStep(uuid);
    }
  }
  void ProgressAfterChagneBuff(uint16_t buffId) override {
    if (auto* hub = Hub()) hub->ProgressAfterChagneBuff(buffId);
  }
  void ReqForwardChatListByRoom(int64_t baseChatID, nDataTables::ChattingType type) override {
    if (auto* hub = Hub()) hub->ReqForwardChatListByRoom(baseChatID, type);
  }
  void DelayVoidDelegate(float seconds, core::voidDelegate call) override {
    // A push's deferred steps are its follow-ups still: they merge like the immediate ones.
    if (auto* hub = Hub())
      hub->DelayVoidDelegate(seconds, [call = std::move(call)] {
        // The scope is opened inside the delayed call because one opened by the push handler has
        // ended by then. It covers the requests `call` makes directly, up to the end of this
        // lambda. The HasInstance() test comes first so that instance() is not called when there
        // is no manager, and the scope gets null.
        net::NetworkManager::FollowUpScope scope(
            net::NetworkManager::HasInstance() ? net::NetworkManager::instance() : nullptr);
        if (call) call();
      });
  }
  void PlaySEOneShot(const std::string& clip) override {
    // Sound goes to the popup service and not the hub, so it depends on that service alone.
    if (auto* ui = core::services::Get<core::services::HubPopups>()) ui->PlaySEOneShot(clip);
  }
  bool FieldViewportHasPalace() const override {
    const auto& viewport = core::GameData::FieldInfo()->RspFieldViewport_data;
    // An object type of 0 counts as no palace, so a palace record that is present but empty gives
    // false, like a missing viewport reply.
    return viewport && viewport->FieldPalace && viewport->FieldPalace->FOType != 0;
  }
  void StartLordStaminaRegenTimer() override {
    if (auto* hub = Hub()) hub->StartLordStaminaRegenTimer();
  }
};

}  // namespace

// The same static object each time. ChangedFlag() depends on this: its reply steps hold a
// reference to the forwarder and may run long after the push was handled.
core::services::NotificationHub& NotificationHubForwarder() {
  static NotificationHubForwarderImpl forwarder;
  return forwarder;
}

}  // namespace routine
