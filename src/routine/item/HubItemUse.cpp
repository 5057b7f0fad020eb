// The item use pre-check, the use request and its local effects.
#include "routine/item/HubItemUse.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceNation.h"
#include "routine/item/HubBuffs.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubLuckyBox.h"
#include "routine/item/HubWallet.h"
#include "routine/lord/HubVIP.h"
#include "routine/march/FieldShopMarchTarget.h"
#include "routine/march/HubFieldMarchAccel.h"
#include "routine/march/HubFieldMarchRecall.h"
#include "routine/march/HubFieldTownMove.h"
#include "routine/quest/HubTimeQuest.h"
#include "routine/session/HubSdk.h"
#include "routine/social/HubChat.h"
#include "routine/social/HubMail.h"
#include "routine/town/HubTownHammer.h"
#include "routine/town/HubTownMove.h"
#include "routine/town/HubTownTroops.h"
#include "routine/town/HubTownWall.h"
#include "rules/device/LordRules.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/march/MyMarches.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::ItemType;
using nDataTables::ItemUseType;
using text::QorLocal;

namespace {

void OkPopup(const std::string& title, const std::string& text, const std::string& button = {}) {
  if (auto* p = Popups()) p->OpenOkPopup(title, text, button, nullptr);
}

// Finds the item's row in one of the detail tables, which differ in type but share the ItemTypeNum
// field. A miss is logged and gives null; each caller must test for it before reading an amount.
template <class Row>
const Row* DetailRow(const std::vector<Row>& rows, uint16_t itemType) {
  for (const Row& row : rows) {
    if (static_cast<uint16_t>(row.ItemTypeNum) == itemType) return &row;
  }
  core::Debug::Log("no item detail row for item type " + std::to_string(itemType) +
                   "; its local effect is skipped");
  return nullptr;
}

const nDataTables::cItemTable* ItemTable() { return datatables::ItemTable().get(); }

// count × per added to a 32-bit holding, held at the type's ends instead of wrapping.
int32_t AddSaturated32(int32_t base, int64_t count, int64_t per) {
  const int64_t sum =
      base::SaturatingAdd(static_cast<int64_t>(base), base::SaturatingMul(count, per));
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Gives an empty string when the table or the building's display row is absent, so a message can
// still be built around it.
std::string BuildingName(BuildingType type) {
  auto buildings = datatables::BuildingTable();
  const auto* display = buildings ? buildings->GetBuildingDisplayData(type) : nullptr;
  return display ? QorLocal::Get("String_Name_Building", display->Building_Name) : std::string();
}

// Returns a pointer to the live town record, not a copy: the wall repair writes through it. Any
// absent level of the data gives null.
pc::MyTownObj* TownObj() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo) return nullptr;
  return town->MyTownInfo_data->TownInfo.get();
}

// Like the town record, this is the live object; VIP time, stamina and hunt tickets are changed
// through it.
pc::MyLordObj* LordObj() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

// The use types whose items are spent by screens of their own, not by the generic use.
bool PlaceholderOnly(ItemUseType type) {
  switch (type) {
    case ItemUseType::IUT_None:
    case ItemUseType::IUT_Acceleration:
    case ItemUseType::IUT_DailyQuestPoint:
    case ItemUseType::IUT_ArtifactFragment:
    case ItemUseType::IUT_MiniGame:
    case ItemUseType::IUT_IncreaseTrainingCount:
    case ItemUseType::IUT_GreatmanSummon:
    case ItemUseType::IUT_EliteBanditWinAddReward:
    case ItemUseType::IUT_AllianceDonation:
      return true;
    default:
      // The comparison takes in IUT_EventTicket and every value numbered after it. A use type
      // added past that point is refused until this line is changed, even if it has its own case
      // in the pre-check.
      return static_cast<int32_t>(type) >= static_cast<int32_t>(ItemUseType::IUT_EventTicket);
  }
}

}  // namespace

// The result tells whether the generic request was sent. False may also mean that the item was
// handed to another screen or request, so it isn't proof that nothing happened.
bool HubItemUse::ReqUseItem_AfterCheck(uint16_t itemType, int64_t itemCount) {
  if (!ItemUseBeforeProcessing(itemType, itemCount)) return false;
  SendUseItem(itemType, itemCount);
  return true;
}

// Skips the level, shield, room and other tests, so it fits only callers that have already settled
// them.
void HubItemUse::ReqUseItem_CheckPass(uint16_t itemType, int64_t itemCount) {
  SendUseItem(itemType, itemCount);
}

// Both entry points meet here. Nothing is changed locally at this stage; the stack shrinks and the
// effects appear when the reply is handled.
void HubItemUse::SendUseItem(uint16_t itemType, int64_t itemCount) {
  pc::ReqUseItem_data req;
  req.UseItem = std::make_shared<pc::InvenItem>();
  req.UseItem->ItemType = itemType;
  req.UseItem->ItemCount = itemCount;
  // The copied request lets the reply handler know which item and count were spent. Copies of it
  // share one InvenItem through the shared pointer, so it must not be altered after sending.
  Send(req,
       [this, req](const std::shared_ptr<pc::RspUseItem_data>& rsp) { RspUseItem(req, *rsp); });
}

// Runs the general tests first, then the use type's own. True means the generic use request should
// follow; false means it must not, because the use was refused or something else took the item
// over.
bool HubItemUse::ItemUseBeforeProcessing(uint16_t itemType, int64_t itemCount) {
  const auto* row = rules::GameUtils::GetItem_List(static_cast<ItemType>(itemType));
  if (!row) return false;
  const auto& town = core::GameData::MyTownInfo;
  // Without town data the castle level is 0, so an item with any level limit above 0 is refused,
  // and one without a limit goes on.
  const int castle = town ? town->GetCastleLevel() : 0;
  if (row->UseItemLimitTownLevel > castle) {
    OkPopup(QorLocal::Get("String_UI_OK", 40014), QorLocal::Get("String_UI_OK", 40015),
            QorLocal::Get("String_UI_OK", 40001));
    return false;
  }
  // Comes after the level test, so a player below the needed level sees the level message rather
  // than this one.
  if (PlaceholderOnly(row->ItemUseType)) {
    DisableItemPopup(itemType);
    return false;
  }
  switch (row->ItemUseType) {
    case ItemUseType::IUT_Timebuff:
      return TimeBuffCheck(itemType);
    case ItemUseType::IUT_Special:
      return SpecialItemCheck(itemType);
    case ItemUseType::IUT_WriteItemMail:
      // A letter item is used by writing the letter: the shop gives way to an empty mail.
      if (auto* ui = core::services::Get<core::services::HubPopups>())
        ui->ClosePopupOfType(static_cast<core::services::HubPopup>(184));  // InventoryShop
      // No reply follows a letter's use to lift an input block, so the composer opens free.
      if (auto* input = core::services::Get<core::services::NetworkPopups>())
        input->SetInputBlocked(false);
      As<HubMail>().OpenPopup_MailWrite("");
      return false;
    case ItemUseType::IUT_BuildHammer:
      // The hammer, town move and march speed-up each send a request of their own. Returning false
      // after them prevents a second request for the same item.
      As<HubTownHammer>().ReqExtendPeriodHammerByItem(itemType, itemCount);
      return false;
    case ItemUseType::IUT_MoveTown:
      As<HubFieldTownMove>().TownMoveByItem(static_cast<ItemType>(itemType));
      return false;
    case ItemUseType::IUT_MarchAcc:
      As<HubFieldMarchAccel>().SpeedUpFieldShopMarch(itemType, /*byGoldCoin=*/false);
      return false;
    case ItemUseType::IUT_ResourceBoost:
      return ResourceBoostCheck(itemType);
    case ItemUseType::IUT_RandomFixRewardBox:
    case ItemUseType::IUT_GachaBox:
      // Boxes that can be used in bulk go out with the generic request; the others open the lucky
      // box screen, which takes over from here.
      if (row->DuplicatedUse == 1) return true;
      As<HubLuckyBox>().OpenUILuckyBox(itemType, itemCount);
      return false;
    case ItemUseType::IUT_RepairWall: {
      // Only IT_RepairWall itself is accepted; another item of this use type is turned down
      // without a message.
      if (itemType != static_cast<uint16_t>(ItemType::IT_RepairWall)) return false;
      const pc::MyTownObj* townObj = TownObj();
      // Using the item on an undamaged wall would waste it, so at least 1 point of damage is
      // needed. Missing town data is treated like an undamaged wall.
      if (townObj && townObj->WallDamage >= 1) return true;
      OkPopup({}, QorLocal::Format("String_UI_OK", 50013));
      return false;
    }
    case ItemUseType::IUT_SummonUnit:
      return SummonRoomCheck(itemType, itemCount);
    default:
      return true;
  }
}

// The territory test applies to every timed buff. The tests on marches and on the shield delay
// apply to shields only.
bool HubItemUse::TimeBuffCheck(uint16_t itemType) {
  const auto type = static_cast<ItemType>(itemType);
  if (rules::GameUtils::CheckUnderEnemyAlTerritory(type)) {
    OkPopup({}, QorLocal::Get("String_UI_Field", 55));
    return false;
  }
  const auto* items = ItemTable();
  if (!items || !rules::GameUtils::CheckShieldItem(items->Item_TimeBuffItem, type)) return true;
  bool send = false;
  // The two refusals are chained so that only one popup can open: the delay check shows a popup
  // itself and is not reached when a march already stands in the way.
  if (rules::GameUtils::CheckExistBreakShieldMarch()) {
    OkPopup({}, QorLocal::Get("String_UI_InventoryShop", 10037));
  } else if (!ShieldDelayRefused()) {
    send = true;
  }
  As<HubSdk>().SendAttributionLog(AttributionLogType::Use_protection);
  return send;
}

// Shared by the use and the buy pre-check. True means the shield must not go ahead, and the call
// itself has then told the player why.
bool HubItemUse::ShieldDelayRefused() {
  const pc::MyTownObj* townObj = TownObj();
  const int64_t now = HubNet::CurrentServerTime();
  // A delay that ends exactly now is over. Without town data nothing is refused here.
  if (!townObj || townObj->ShieldDelayEndTime <= now) return false;
  // The end time is copied out because the popup's text callback runs later, when the town record
  // may have been replaced.
  const int64_t delayEnd = townObj->ShieldDelayEndTime;
  if (auto* p = Popups()) {
    // The text is a callback rather than a fixed string, so the remaining time is worked out anew
    // from the server time each time it is called. The last argument is the delay still left when
    // the popup opens.
    p->OpenTimerOkPopup(
        QorLocal::Format("String_UI_OK", 50003),
        [delayEnd] {
          return QorLocal::Format(
              "String_UI_Field", 10181,
              rules::GameUtils::GetTimeTextUseNanoSec(delayEnd - HubNet::CurrentServerTime()));
        },
        QorLocal::Format("String_UI_OK", 50004), delayEnd - now);
  }
  // The refusal stands even when no popup service is there to show it.
  return true;
}

// The named items are each handled by a screen or request of their own and return false, so the
// generic request does not follow them.
bool HubItemUse::SpecialItemCheck(uint16_t itemType) {
  switch (static_cast<ItemType>(itemType)) {
    case ItemType::IT_ChangeLordName:
      if (auto* p = Popups())
        p->OpenPopupOfType(core::services::HubPopup::LordNicknameChange, false);
      return false;
    case ItemType::IT_ChangeNation: {
      const auto& town = core::GameData::MyTownInfo;
      // Changing nation needs the BT_NationalTreasure building. Without it, or without town data,
      // a message names the building that is missing.
      if (town && town->GetBuildingObj(BuildingType::BT_NationalTreasure)) {
        As<HubAllianceNation>().OpenNationChangeByItem();
      } else {
        OkPopup({}, QorLocal::Format("String_UI_WorkingList", 10006,
                                     BuildingName(BuildingType::BT_NationalTreasure)));
      }
      return false;
    }
    case ItemType::IT_ReturnMarch:
      // The march to recall is taken from the open march-return popup. With no target nothing is
      // sent and the item is kept.
      if (const auto* recall =
              FieldShopMarchTarget::Open(core::services::HubPopup::FieldShopMarchReturn))
        As<HubFieldMarchRecall>().ReqCancelSingleMarchByItem(recall->singleMarchUUID);
      return false;
    case ItemType::IT_ReturnRegion:
      // Same source as the single recall, but the multi-march id of the target is used.
      if (const auto* recall =
              FieldShopMarchTarget::Open(core::services::HubPopup::FieldShopMarchReturn))
        As<HubFieldMarchRecall>().ReqCancelMultiMarchByItem(recall->multiMarchUUID);
      return false;
    case ItemType::IT_Notification_Horn:
      // The horn is sent by the chat window through a hook, which may be unset; then the item
      // stays unused.
      if (const auto& send = HubChat::ChatWindowHooks().sendNoticeUseHorn) send();
      return false;
    default:
      DisableItemPopup(itemType);
      return true;
  }
}

// Picks one building for the boost: the highest-level one of the matching type that isn't being
// upgraded and has no boost running. The boost goes out by its own request, so every path returns
// false.
bool HubItemUse::ResourceBoostCheck(uint16_t itemType) {
  BuildingType type = BuildingType::BT_None;
  switch (static_cast<ItemType>(itemType)) {
    case ItemType::IT_FoodBoost24h:
      type = BuildingType::BT_Farm;
      break;
    case ItemType::IT_WoodBoost24h:
      type = BuildingType::BT_LumberCamp;
      break;
    case ItemType::IT_StoneBoost24h:
      type = BuildingType::BT_Quarry;
      break;
    case ItemType::IT_IronBoost24h:
      type = BuildingType::BT_IronMine;
      break;
    default:
      break;
  }
  const auto& town = core::GameData::MyTownInfo;
  std::vector<pc::BuildingObj*> candidates;
  if (town) candidates = town->GetBuildingObjList(type);
  // Tested before the upgrading ones are removed, so that having no such building and having only
  // busy ones give different messages.
  if (candidates.empty()) {
    OkPopup({}, QorLocal::Format("String_UI_WorkingList", 10006, BuildingName(type)));
    return false;
  }
  // Only pointers are erased from the local list; the town's buildings are untouched.
  std::erase_if(candidates, [](const pc::BuildingObj* b) {
    return b->State == static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading);
  });
  if (candidates.empty()) {
    OkPopup({}, QorLocal::Format("String_UI_WorkingList", 10020, BuildingName(type)));
    return false;
  }
  // Highest level first, and equal levels keep the town's order: levels 3, 7, 5, 7 become 7, 7, 5,
  // 3, with the first 7 still ahead of the second.
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const pc::BuildingObj* a, const pc::BuildingObj* b) { return a->Level > b->Level; });
  const int64_t now = HubNet::CurrentServerTick();
  const auto* farms = town->MyTownFarmInfoList_data && town->MyTownFarmInfoList_data->InfoList
                          ? &*town->MyTownFarmInfoList_data->InfoList
                          : nullptr;
  for (const pc::BuildingObj* building : candidates) {
    const pc::TownFarmInfo* farm = nullptr;
    for (const pc::TownFarmInfo& f : farms ? *farms : std::vector<pc::TownFarmInfo>{}) {
      if (f.BuildingPos == building->Pos) {
        farm = &f;
        break;
      }
    }
    if (!farm) continue;
    const int64_t boostEnd = base::SaturatingAdd(
        farm->BoostBeginTick, base::SecToNano(static_cast<double>(farm->BoostDurSec)));
    if (boostEnd < now) {
      As<HubTownMove>().ReqBoostResourceBuildingInPos(
          false, building->Pos, [this, itemType] { OpenUseItemNotiPopup(itemType, 1); });
      return false;
    }
  }
  // Reached when no candidate was accepted in the loop.
  OkPopup({}, QorLocal::Get("String_UI_WorkingList", 10007));
  return false;
}

// Checks that the summoned units fit under the unit limit before the item is spent. An item
// without a summon row is refused with a log entry but no popup.
bool HubItemUse::SummonRoomCheck(uint16_t itemType, int64_t itemCount) {
  const auto* items = ItemTable();
  const auto* summon = items ? DetailRow(items->Item_SummonUnit, itemType) : nullptr;
  if (!summon) return false;
  const auto& town = core::GameData::MyTownInfo;
  const int64_t held = town ? town->GetTotalUnitCount(nDataTables::UnitType::UT_None) : 0;
  // Every item used brings its units, so the room test counts them all.
  const int64_t arriving = base::SaturatingMul(static_cast<int64_t>(itemCount),
                                               static_cast<int64_t>(summon->SummonAmount));
  // Filling the limit exactly is allowed. With a limit of 1000, 900 held and 50 units per item, 2
  // items give 1000 and pass, while 3 give 1050 and are refused. The saturating sum keeps a huge
  // count from wrapping into a small number that would pass.
  if (rules::GameUtils::GetMaxUnitCount() >= base::SaturatingAdd(held, arriving)) return true;
  OkPopup({}, QorLocal::Get("String_Explain_NotiPopUp", 49));
  return false;
}

// The spent item comes from the request, the rewards from the reply; a reply without a reward list
// counts as an empty one. The local effects come first, so listeners are notified when the state
// is already updated.
void HubItemUse::RspUseItem(const pc::ReqUseItem_data& request, const pc::RspUseItem_data& result) {
  if (!request.UseItem) return;
  const std::vector<pc::InvenItem> rewards =
      result.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  ItemUseAfterProcessing(request.UseItem->ItemType, request.UseItem->ItemCount, rewards);
  NotifyOnUseItem(*request.UseItem, rewards);
}

// Applies locally what the use has done. Buy-and-use ends here as well, passing fromHeldStack as
// false because its items never entered the inventory. A case that lacks its table row or record
// breaks out early, and the closing notice is still shown.
void HubItemUse::ItemUseAfterProcessing(uint16_t usedItemType, int64_t usedItemCount,
                                        const std::vector<pc::InvenItem>& rewards,
                                        bool fromHeldStack) {
  if (fromHeldStack) As<HubItems>().DecreaseItem(usedItemType, usedItemCount);
  As<HubWallet>().UpdateWalletInfo();
  const auto* row = rules::GameUtils::GetItem_List(static_cast<ItemType>(usedItemType));
  const auto* items = ItemTable();
  // Captures the rewards by reference, which holds because it is called only within this method;
  // the popup arguments are built during the call.
  const auto openRewards = [&rewards] {
    if (auto* p = Popups())
      p->OpenPopupWithArgs(core::services::HubPopup::GainItemAfterUseItem, false, {rewards});
  };
  // An unknown item falls to the default case, so it has no local effect beyond the stock, the
  // wallet and the notice.
  switch (row ? row->ItemUseType : ItemUseType::IUT_None) {
    case ItemUseType::IUT_Timebuff:
      As<HubBuffs>().BuffEffectInfoUpdate();
      break;
    case ItemUseType::IUT_FixedRewardBox:
    case ItemUseType::IUT_RandomRewardBox:
      // The rewards are stored before the popup shows them, so the inventory is already up to date
      // when it opens.
      As<HubItems>().IncreaseItem(rewards);
      openRewards();
      break;
    case ItemUseType::IUT_Exp:
      // The experience itself is not added here; listeners are only told that it changed.
      NotifyLordGetExperience();
      break;
    case ItemUseType::IUT_VIPTimeAtive: {
      const auto* vip = items ? DetailRow(items->Item_VIPTimeAtiveItem, usedItemType) : nullptr;
      pc::MyLordObj* lord = LordObj();
      if (!vip || !lord) break;
      if (const auto* display =
              rules::GameUtils::GetItem_Display(static_cast<ItemType>(usedItemType)))
        OpenNotifyPopup(QorLocal::Get("String_Name_Item", display->ItemNameStringKey));
      // The time is turned into nanoseconds before it is multiplied: 2 items of 3600 seconds add
      // 7200 seconds' worth. The product saturates rather than wrapping.
      const int64_t added =
          base::SaturatingMul(base::SecToNano(static_cast<double>(vip->ActivTimeSec)),
                              static_cast<int64_t>(usedItemCount));
      const int64_t now = HubNet::CurrentServerTick();
      // Running VIP time is extended from its end, expired time starts again from now. With now at
      // 100 and 50 added, an end of 130 becomes 180, and an end of 80 becomes 150 rather than 130.
      lord->VipEndTick = now < lord->VipEndTick ? base::SaturatingAdd(lord->VipEndTick, added)
                                                : base::SaturatingAdd(now, added);
      // Must follow the change of VipEndTick, so that the timer starts with the new end already in
      // place.
      As<HubVIP>().StartVIPActiveTimer();
      break;
    }
    case ItemUseType::IUT_Stamina: {
      const auto* stamina = items ? DetailRow(items->Item_Stamina, usedItemType) : nullptr;
      pc::MyLordObj* lord = LordObj();
      if (!stamina || !lord) break;
      // Adds on top of the present stamina; the only ceiling applied here is that of the 32-bit
      // type.
      lord->Stamina = AddSaturated32(lord->Stamina, usedItemCount, stamina->StaminaRecoverAmount);
      Notify([](core::GameNotification& v) { v.OnUpdateLordStamina(); });
      break;
    }
    case ItemUseType::IUT_RandomFixRewardBox: {
      const auto* box = items ? DetailRow(items->Item_RandomFixRewardBox, usedItemType) : nullptr;
      // The reward popup opens only for boxes with the expression type EPT_None. The rewards are
      // stored for every box, also when its detail row is missing.
      if (box && box->ExpressionType == nDataTables::ExpressionType::EPT_None) openRewards();
      As<HubItems>().IncreaseItem(rewards);
      break;
    }
    case ItemUseType::IUT_FreeWish: {
      const auto& town = core::GameData::MyTownInfo;
      if (!town || !town->FountainInfo) {
        core::Debug::Log("no fountain record; the free prayers are not added locally");
        break;
      }
      // Each item is worth one free prayer, so the factor is 1: 4 left and 3 items used give 7.
      town->FountainInfo->RemainItemFreePrayCount =
          AddSaturated32(town->FountainInfo->RemainItemFreePrayCount, usedItemCount, 1);
      NotifyOnUpdateGetFountainInfo();
      break;
    }
    case ItemUseType::IUT_HuntTicket: {
      const auto* ticket = items ? DetailRow(items->Item_HuntTicket, usedItemType) : nullptr;
      pc::MyLordObj* lord = LordObj();
      if (!ticket || !lord) break;
      lord->AutoHuntTicketCount =
          AddSaturated32(lord->AutoHuntTicketCount, usedItemCount, ticket->TicketChargeCount);
      NotifyUpdateLordInfo();
      break;
    }
    case ItemUseType::IUT_RepairWall:
      // One use clears all damage whatever the count. The gate's state is set afterwards because
      // the damage has to be cleared first.
      if (pc::MyTownObj* townObj = TownObj()) {
        townObj->WallDamage = 0;
        As<HubTownWall>().SetGateBuildingState();
      }
      break;
    case ItemUseType::IUT_ResetLordSkill: {
      auto& skills = core::GameData::LordSkillInfo;
      if (skills && skills->SkillInfo) {
        // Puts an empty list in place, so every learned skill is gone, and sets the spent points
        // to 0. The total stays as it was, which makes all points free to spend again.
        skills->SkillInfo->LordSkillInfoList.emplace();
        skills->SkillInfo->SpendSkillPoint = 0;
        // Worked out after the reset, because the flag depends on the spent points; done earlier
        // it would reflect the old spending.
        core::GameData::bNewLordSkillPoint = rules::GameUtils::CheckNewLordSkillPoint(
            skills->SkillInfo->TotalSkillPoint, skills->SkillInfo->SpendSkillPoint);
      }
      // The message and the notification go out even when no skill data is loaded.
      OpenNotifyPopup(QorLocal::Format("String_UI_LordInfo", 10105));
      NotifyLordSkillReset();
      break;
    }
    case ItemUseType::IUT_SummonUnit: {
      const auto* summon = items ? DetailRow(items->Item_SummonUnit, usedItemType) : nullptr;
      if (!summon) break;
      pc::UnitObj unit;
      unit.Type = static_cast<uint16_t>(summon->UnitType);
      // Starting from 0 makes this a plain product held within 32 bits: 2 items of 50 units give
      // 100.
      unit.Count = AddSaturated32(0, usedItemCount, summon->SummonAmount);
      As<HubTownTroops>().AddTownUnit({unit});
      As<HubTownTroops>().NotifyUpdateDrillGroundUnit();
      break;
    }
    case ItemUseType::IUT_StoryDungeonTicket: {
      const auto* ticket =
          items ? DetailRow(items->Item_StoryDungeonTicket, usedItemType) : nullptr;
      auto& dungeon = core::GameData::StoryDungeonData;
      // Tickets are counted up only when the dungeon data has been loaded; otherwise there is no
      // local record to change.
      if (!ticket || !dungeon || !dungeon->RspGetLordDungeonInfo) break;
      dungeon->RspGetLordDungeonInfo->DungeonTicket =
          AddSaturated32(dungeon->RspGetLordDungeonInfo->DungeonTicket, usedItemCount,
                         ticket->StoryDungeonTicketChargeCount);
      NotifyChangeStoryDungeonTicketCount();
      break;
    }
    case ItemUseType::IUT_TimeQuestResetTicket:
      // No local value is changed for this ticket; the time quest state is requested anew.
      As<HubTimeQuest>().ReqTimeQuestInfo();
      break;
    default:
      break;
  }
  // Shared by all cases, including those that broke out early, so using an item always ends in
  // this notice.
  OpenUseItemNotiPopup(usedItemType, usedItemCount);
}

void HubItemUse::NotifyOnUseItem(const pc::InvenItem& useItem,
                                 const std::vector<pc::InvenItem>& recievedItems) {
  Notify([&](core::GameNotification& v) { v.OnNotiUseItem(useItem, recievedItems); });
}

void HubItemUse::DisableItemPopup(uint16_t itemType) {
  // A kind this client has no use screen for: the player reads the item's own name, never its
  // code name.
  const auto name = rules::GameUtils::GetItemName(static_cast<ItemType>(itemType));
  // An item without a name still gets the message, with an empty string in the name's place.
  OkPopup({}, QorLocal::Format("String_UI_InventoryShop", 100002, name.value_or(std::string())));
}

// Also serves as the closing step of a resource boost, which doesn't pass through the generic
// after-steps and hands this over as a callback.
void HubItemUse::OpenUseItemNotiPopup(uint16_t itemType, int64_t itemCount) {
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::UseItem;
  notice.value = itemType;
  notice.count = itemCount;
  OpenNotifyPopup(notice);
}

void HubItemUse::NotifyLordGetExperience() {
  Notify([](core::GameNotification& v) { v.OnUpdateLordExperience(); });
}

void HubItemUse::NotifyLordSkillReset() {
  Notify([](core::GameNotification& v) { v.OnNotiLordSkillReset(); });
}

void HubItemUse::NotifyChangeStoryDungeonTicketCount() {
  Notify([](core::GameNotification& v) { v.OnChangeStoryDungeonTicketCount(); });
}

void HubItemUse::NotifyOnUpdateGetFountainInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateGetFountainInfo(); });
}

}  // namespace routine
