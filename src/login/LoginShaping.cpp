/*
 * Takes login-time server replies and writes them into the shared GameData holders, filling in
 * defaults where a reply leaves something out. Most handlers replace what the holder had, so a
 * repeated reply overwrites the earlier one, while item grants go through the HubTown service and
 * add to the current count. Handlers that start a timer store their data first and then call the
 * Hub service, skipping that call when the service is not available. The ranking handler is the
 * one that spans several replies, and it relies on its caller to carry the count between calls.
 */
#include "login/LoginShaping.h"

#include "rules/march/TroopPresets.h"

#include <algorithm>

#include "base/RecordJson.h"
#include "core/Debug.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MarchPreset.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/services/Hub.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/social/HubMessenger.h"
#include "rules/device/LocalSave.h"
#include "rules/field/PalaceRules.h"
#include "rules/package/CashPackageRules.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/MiniGameTable.h"
#include "tables/readers/ShopReaders.h"

namespace login {

namespace G = rules::GameUtils;
using core::GameData;
using nDataTables::MarchPresetType;

namespace {

// Turns an absent list into an empty one, so callers cannot tell the two apart: assigning the
// result to a holder clears its old entries in both cases. The result is a copy, and the reply
// stays unchanged.
template <class T>
std::vector<T> ListOf(const std::optional<std::vector<T>>& list) {
  return list.value_or(std::vector<T>{});
}

// Without a HubTown service the grant is dropped silently; nothing is queued for later.
void IncreaseItem(uint16_t itemType, int64_t count) {
  if (auto* town = core::services::Get<core::services::HubTown>())
    town->IncreaseItem(itemType, count);
}

core::services::Hub* TheHub() { return core::services::Get<core::services::Hub>(); }

}  // namespace

void LoadTroopPreset() {
  auto& list = GameData::MyTownInfo->TroopPresetList;
  // Clearing first means that only the three presets loaded below remain, whatever keys the map
  // held before.
  list.clear();
  for (MarchPresetType type :
       {MarchPresetType::MPT_First, MarchPresetType::MPT_Second, MarchPresetType::MPT_Third}) {
    list[type] = G::LordMarchPresetData(type);
  }
}

// Can run before any town info has arrived, so the missing levels are created on the way down. A
// reply without a position leaves the current FieldPos alone, and tutorialStep may be null.
void RspFinishForcedTutorial(const pc::RspFinishForcedTutorial_data& rsp,
                             pc::RspGetForcedTutorialStep_data* tutorialStep) {
  auto& town = GameData::MyTownInfo->MyTownInfo_data;
  if (!town) town = std::make_shared<pc::RspMyTownInfo_data>();
  if (!town->TownInfo) town->TownInfo = std::make_shared<pc::MyTownObj>();
  if (rsp.PlacedTownPos && rsp.PlacedTownPos->Pos)
    town->TownInfo->FieldPos = rsp.PlacedTownPos->Pos;
  if (tutorialStep) tutorialStep->IsFinished = true;
}

void RspGetMyQuillTalkGroupList(const pc::RspGetMyQuillTalkGroupList_data& rsp) {
  // The messenger's own page rule: short of a page, the end marker comes with it.
  routine::HubMessenger::AddMailQuillTalkGroup(routine::HubMessenger::GroupPage(rsp.GroupInfos));
}

void RspMyMarchList(const std::shared_ptr<pc::RspMyMarchList_data>& rsp) {
  // The whole reply is stored before the sort lists are touched. FieldInfo then gets the single
  // and multi marches, and last the full reply for the removal pass.
  GameData::MyTownInfo->MyMarchList_data = rsp;
  const auto& field = GameData::FieldInfo();
  field->AddSingleMarchUUIDListForMarchListSort(ListOf(rsp->SingleInfoList));
  field->AddMultiMarchUUIDListForMarchListSort(ListOf(rsp->MultiInfoList));
  field->RemoveMarchUUIDListForMarchListSort(rsp.get());
}

void RspGetSlotEQItemAllInfo(const pc::RspGetSlotEQItemAllInfo_data& rsp) {
  GameData::SlotEquipmentData->TakeAllInfo(ListOf(rsp.CraftList), ListOf(rsp.OpenSlotItemList),
                                           ListOf(rsp.InvenList));
}

void RspResetMiniGameFreeTicket(const pc::RspResetMiniGameFreeTicket_data& rsp) {
  const auto& rows = datatables::MiniGameTable()->MiniGame_Free;
  for (uint16_t type : ListOf(rsp.ChargedMiniGameList)) {
    // The reply names only the mini game types; the item and the amount come from the table row. A
    // type with no row is skipped, and a type listed twice is granted twice.
    if (const auto* row =
            datatables::FreeTicketRow(rows, static_cast<nDataTables::MiniGameType>(type)))
      IncreaseItem(static_cast<uint16_t>(row->ChargeItem), row->ChargeCount);
  }
}

void RspGetDetailPalaceSummaryInfo(const pc::RspGetDetailPalaceSummaryInfo_data& rsp) {
  auto& palace = *GameData::PalaceInfo;
  // An absent summary becomes a fresh object, because the type check below dereferences it without
  // a null test.
  palace.shortPalaceSummaryInfo = rsp.ShortPalaceSummaryInfo
                                      ? rsp.ShortPalaceSummaryInfo
                                      : std::make_shared<pc::ShortPalaceSummaryInfo>();
  palace.palacePostList = ListOf(rsp.PalacePostInfoList);
  palace.palaceTreasureList = ListOf(rsp.PalaceTreasureInfoList);
  // Zero counts as "no type given" and becomes CPTG_Default. The summary is shared with the reply
  // when the reply supplied one, so the change shows there too.
  if (palace.shortPalaceSummaryInfo->ContinentPalaceType == 0) {
    palace.shortPalaceSummaryInfo->ContinentPalaceType =
        static_cast<uint16_t>(nDataTables::ContinentPalaceTypeGroup::CPTG_Default);
  }
  // This must follow the assignment from the reply: an absent list and an empty one both fall back
  // to the table's treasures.
  if (palace.palaceTreasureList.empty())
    palace.palaceTreasureList = rules::GameUtils::GetPalaceTreasureListFromTable();
}

void RspGetLordConquestInfo(const std::shared_ptr<pc::RspGetLordConquestInfo_data>& rsp) {
  GameData::WorldConquestData->LordConquestInfo = rsp;
  // The ticket is added on top of the current count each time this runs; a missing ticket or a
  // count of zero or less grants nothing.
  if (rsp->FreeTicket && rsp->FreeTicket->ItemCount > 0)
    IncreaseItem(rsp->FreeTicket->ItemType, rsp->FreeTicket->ItemCount);
}

void RspGetGrowthCashPackage(const pc::RspGetGrowthCashPackageInfo_data& rsp) {
  auto& limit = *GameData::LimitCashPackageList;
  // One flag serves the growth, voucher and action package handlers, so the last reply to arrive
  // decides its value.
  limit.IsRemoveBand = rsp.IsRemoveBand;
  limit.GrowthCashPackageList = ListOf(rsp.PackageList);
  limit.GrowthCashPackageStateList = ListOf(rsp.StateList);
}

void RspGetVoucherCashPackageInfo(const pc::RspGetVoucherCashPackageInfo_data& rsp) {
  auto& limit = *GameData::LimitCashPackageList;
  limit.IsRemoveBand = rsp.IsRemoveBand;
  limit.VoucherCashPackageList = ListOf(rsp.PackageList);
  limit.VoucherCashPackageStateList = ListOf(rsp.StateList);
  if (auto* hub = TheHub()) hub->StartVoucherCashPackageTimer();
}

void RspGetActionCashPackageStateInfo(const pc::RspGetActionCashPackageStateInfo_data& rsp) {
  GameData::LimitCashPackageList->IsRemoveBand = rsp.IsRemoveBand;
  G::SetActionCashPackageStateInfo(ListOf(rsp.StateList));
  if (auto* hub = TheHub()) hub->LordActionCashPackageTimer();
}

// Collects one reply per call and returns the new count, which the caller passes back as received.
// With expected at 3, calls with 0, 1 and 2 return 1, 2 and 3: the first clears the old list, and
// the third starts the timer once all three entries are in.
int RspGetRankingEventTime(const std::shared_ptr<pc::RspGetRankingEventTime_data>& rsp,
                           int received, int expected) {
  auto& list = GameData::EventInfo->actionPointEventList;
  if (received == 0) list.clear();
  ++received;
  list.push_back(*rsp);
  // Tests the count after the increment, and for equality, so the timer starts on the final reply
  // alone; if expected is 0 it does not start at all.
  if (received == expected) {
    if (auto* hub = TheHub()) hub->StartEndActionRankingTimer();
  }
  return received;
}

}  // namespace login
