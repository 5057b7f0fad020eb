// Choosing and filling the item use and buy popups.
#include "routine/item/HubItemPopups.h"

#include <algorithm>
#include <optional>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubPopupsAccess.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/VIPTable.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::ItemType;
using nDataTables::ItemUseType;
using text::QorLocal;

namespace {

const pc::InvenSlot* HeldSlot(uint16_t itemType) {
  return rules::GameUtils::GetInvenSlot(rules::GameUtils::MyInventories(), itemType);
}

// A missing slot and a slot without an item both count as 0, so callers need no null test of their
// own.
int64_t HeldCount(const pc::InvenSlot* slot) {
  return slot && slot->Item ? slot->Item->ItemCount : 0;
}

// Each level of the town data may still be absent, so every link is tested; the callers take null
// as level, experience and points of 0.
const pc::MyLordObj* Lord() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

// The first running buff of that id.
const pc::Buff* RunningBuff(int32_t buffId) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo ||
      !town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList)
    return nullptr;
  for (const pc::Buff& buff : *town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList)
    if (buff.BuffID == buffId) return &buff;
  return nullptr;
}

}  // namespace

// The action holds a weak handle, since a popup can keep it longer than the hub lives; a click
// after that does nothing.
HubItemPopups::ItemUseAction HubItemPopups::DefaultUse() {
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  return [self](const pc::InvenSlot* slot, int64_t count) {
    if (auto* hub = self.Get()) hub->OnItemUseClick(slot, count);
  };
}

// The held count alone chooses the path: a slot with a count of 0 leads to the buy popup, just
// like no slot.
void HubItemPopups::OpenPopupItemUseBuy(uint16_t itemType) {
  if (HeldCount(HeldSlot(itemType)) > 0) {
    OpenPopupForItemUsePopup(itemType, DefaultUse());
  } else {
    OpenPopupForItemBuyPopup(itemType);
  }
}

void HubItemPopups::OpenPopupForItemUsePopup(uint16_t itemType) {
  OpenPopupForItemUsePopup(itemType, DefaultUse());
}

// The caller's action reaches only the plain popup in the default case. Timed buffs, experience
// and VIP point items run the default use whatever was passed in.
void HubItemPopups::OpenPopupForItemUsePopup(uint16_t itemType, ItemUseAction cb) {
  const auto* row = rules::GameUtils::GetItem_List(static_cast<ItemType>(itemType));
  if (!row) return;
  const pc::InvenSlot* slot = HeldSlot(itemType);
  switch (row->ItemUseType) {
    case ItemUseType::IUT_Timebuff:
      UseOrBuyBuffItem(*row, slot, true);
      return;
    case ItemUseType::IUT_Exp:
      UseOrBuyLordEXPItem(*row, slot, true, DefaultUse());
      return;
    case ItemUseType::IUT_VIPpoint:
      UseOrBuyVIPPointItem(*row, slot, true, DefaultUse());
      return;
    default:
      OpenItemUsePopup(*row, slot, kNoCountLimit, std::move(cb));
  }
}

// Buying mirrors the use routing but passes a null slot, since nothing held is spent. An unknown
// item type opens nothing.
void HubItemPopups::OpenPopupForItemBuyPopup(uint16_t itemType) {
  const auto* row = rules::GameUtils::GetItem_List(static_cast<ItemType>(itemType));
  if (!row) return;
  switch (row->ItemUseType) {
    case ItemUseType::IUT_Timebuff:
      UseOrBuyBuffItem(*row, nullptr, false);
      return;
    case ItemUseType::IUT_Exp:
      UseOrBuyLordEXPItem(*row, nullptr, false);
      return;
    case ItemUseType::IUT_VIPpoint:
      UseOrBuyVIPPointItem(*row, nullptr, false);
      return;
    default:
      OpenItemBuyPopup(*row, kNoCountLimit);
  }
}

void HubItemPopups::OpenItemUsePopup(const nDataTables::cItem_List& row, const pc::InvenSlot* slot,
                                     ItemUseAction cb) {
  OpenItemUsePopup(row, slot, kNoCountLimit, std::move(cb));
}

// Builds the offer for the use popup. The cap and the held stack both limit the count, so the
// popup can't offer more than the lord has.
void HubItemPopups::OpenItemUsePopup(const nDataTables::cItem_List& row, const pc::InvenSlot* slot,
                                     int64_t maxCount, ItemUseAction cb) {
  const bool many = row.DuplicatedUse == 1;
  core::services::ItemUseOffer offer;
  offer.itemType = static_cast<uint16_t>(row.ItemTypeNum);
  offer.held = HeldCount(slot);
  // With 12 held and a cap of 5 the popup offers 5; with kNoCountLimit it offers all 12. Items
  // that are not used in bulk are fixed at 1, whatever the cap.
  offer.maxCount = many ? std::min(maxCount, offer.held) : 1;
  std::optional<pc::InvenSlot> kept;
  // The slot is copied because the popup may still be open when the inventory changes and the
  // original pointer is no longer valid.
  if (slot) kept = *slot;
  offer.onUse = [kept, cb = std::move(cb)](int64_t count) {
    // The action gets a pointer into the callback's own copy, or null when there was no slot. It
    // must not keep that pointer after the call.
    if (cb) cb(kept ? &*kept : nullptr, count);
  };
  if (auto* p = Popups())
    p->OpenPopupWithArgs(many ? HubPopup::ManyItemUse : HubPopup::OneItemUse, false, {offer});
}

void HubItemPopups::OpenItemBuyPopup(const nDataTables::cItem_List& row) {
  OpenItemBuyPopup(row, kNoCountLimit);
}

// Confirming leads to the buy-and-use request, so the item is used at once. The price here is the
// item row's own gold cost, not a shop tab's price.
void HubItemPopups::OpenItemBuyPopup(const nDataTables::cItem_List& row, int64_t maxCount) {
  const bool many = row.DuplicatedUse == 1;
  const auto itemType = static_cast<uint16_t>(row.ItemTypeNum);
  core::services::ItemBuyOffer offer;
  offer.itemType = itemType;
  offer.price = row.GoldCoinCost;
  const int64_t coins =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  // Whole items only: 250 coins at a cost of 100 give 2. A cost of 0 gives 0 and avoids the
  // division.
  const int64_t affordable = row.GoldCoinCost > 0 ? coins / row.GoldCoinCost : 0;
  // The smaller of the cap and what the coins pay for wins: a cap of 5 with 2 affordable offers 2.
  // Single-use items always offer 1, even when the coins don't reach; the pre-check and the server
  // decide later.
  offer.maxCount = many ? std::min(maxCount, affordable) : 1;
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  offer.onBuy = [self, itemType](int64_t count) {
    if (auto* hub = self.Get()) hub->ReqBuyAndUseItem(itemType, count);
  };
  if (auto* p = Popups())
    p->OpenPopupWithArgs(many ? HubPopup::ManyItemBuy : HubPopup::OneItemBuy, false, {offer});
}

void HubItemPopups::UseOrBuyBuffItem(const nDataTables::cItem_List& row, bool isUse) {
  UseOrBuyBuffItem(row, nullptr, isUse);
}

// Looks for a running buff with the item's effect id. Without one the ordinary use or buy popup
// opens; with one the player must first confirm, and the confirmed action always covers a single
// item.
void HubItemPopups::UseOrBuyBuffItem(const nDataTables::cItem_List& row, const pc::InvenSlot* slot,
                                     bool isUse) {
  const auto itemType = static_cast<uint16_t>(row.ItemTypeNum);
  const auto items = datatables::ItemTable();
  const nDataTables::cItem_TimeBuffItem* buffItem = nullptr;
  for (const auto& r : items->Item_TimeBuffItem) {
    if (r.ItemTypeNum != row.ItemTypeNum) continue;
    buffItem = &r;
    break;
  }
  // An item with no timed-buff row counts as having no running buff, so it takes the plain path.
  // Past the test below, buffItem is therefore never null.
  const pc::Buff* running =
      buffItem ? RunningBuff(static_cast<int32_t>(buffItem->BuffEffectIDType)) : nullptr;
  if (!running) {
    if (isUse) {
      OpenItemUsePopup(row, slot, kNoCountLimit, DefaultUse());
    } else {
      OpenItemBuyPopup(row, kNoCountLimit);
    }
    return;
  }
  // Stays 0 when the effect has no attribute row, which selects the same texts as a buff whose
  // BuffTimeOverlap is not 1.
  int32_t overlap = 0;
  for (const auto& a : datatables::EffectTable()->Buff_Attribute) {
    if (a.BuffEffectIDType != buffItem->BuffEffectIDType) continue;
    overlap = a.BuffTimeOverlap;
    break;
  }
  const std::string title =
      rules::GameUtils::GetItemName(static_cast<ItemType>(itemType)).value_or(std::string());
  // Text and button are picked by the same flag and must change together: 20013 with 20014 when
  // the overlap is 1, otherwise 20009 with 20010.
  const std::string text = QorLocal::Get("String_UI_UseGoldCoin", overlap == 1 ? 20013 : 20009);
  const std::string button = QorLocal::Get("String_UI_UseGoldCoin", overlap == 1 ? 20014 : 20010);
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  auto* p = Popups();
  if (!p) return;
  if (isUse) {
    // Confirming goes through the checked use, so the shield and territory tests still apply after
    // this question.
    p->OpenOkPopup(title, text, button, [self, itemType] {
      if (auto* hub = self.Get()) hub->ReqUseItem_AfterCheck(itemType, 1);
    });
    return;
  }
  // The buy side shows the cost with the question and ends in buy-and-use, which runs its own
  // pre-check.
  core::services::GoldCoinOffer offer{title, text, button, row.GoldCoinCost, [self, itemType] {
                                        if (auto* hub = self.Get())
                                          hub->ReqBuyAndUseItem(itemType, 1);
                                      }};
  p->OpenPopupWithArgs(HubPopup::UseGoldCoin, false, {offer});
}

void HubItemPopups::UseOrBuyVIPPointItem(const nDataTables::cItem_List& row, bool isUse) {
  UseOrBuyVIPPointItem(row, nullptr, isUse, {});
}

// The cap comes from the points the lord has and the highest the VIP table allows. Without lord
// data the points count as 0.
void HubItemPopups::UseOrBuyVIPPointItem(const nDataTables::cItem_List& row,
                                         const pc::InvenSlot* slot, bool isUse, ItemUseAction cb) {
  const pc::MyLordObj* lord = Lord();
  const int64_t useful = rules::GameUtils::GetCanUseVIPPointItemCount(
      datatables::ItemTable()->Item_VIPpointItem, row.ItemTypeNum,
      datatables::VIPTable()->GetMaxVIPPoint(), lord ? lord->VipPoint : 0);
  UseOrBuyCapped(row, slot, isUse, std::move(cb), useful, QorLocal::Format("String_UI_VIP", 40016));
}

void HubItemPopups::UseOrBuyLordEXPItem(const nDataTables::cItem_List& row, bool isUse) {
  UseOrBuyLordEXPItem(row, nullptr, isUse, {});
}

// The cap is worked out from the lord's level and experience against the level table; both count
// as 0 without lord data.
void HubItemPopups::UseOrBuyLordEXPItem(const nDataTables::cItem_List& row,
                                        const pc::InvenSlot* slot, bool isUse, ItemUseAction cb) {
  const pc::MyLordObj* lord = Lord();
  const int64_t useful = rules::GameUtils::GetCanUseEXPItemCount(
      datatables::ItemTable()->Item_ExpItem, datatables::LordTable()->LordStatus, row.ItemTypeNum,
      lord ? lord->Level : 0, lord ? lord->Experience : 0);
  UseOrBuyCapped(row, slot, isUse, std::move(cb), useful,
                 QorLocal::Format("String_UI_LordShop", 7));
}

void HubItemPopups::UseOrBuyCapped(const nDataTables::cItem_List& row, const pc::InvenSlot* slot,
                                   bool isUse, ItemUseAction cb, int64_t useful,
                                   const std::string& toast) {
  // An empty action is legal here: the short overloads and the buy paths pass none, and the
  // default use takes its place.
  if (!cb) cb = DefaultUse();
  // With nothing left to gain, the toast replaces the popup, so no item can be spent for no
  // effect. Otherwise the useful count becomes the popup's cap, which is then lowered further by
  // the held or affordable count.
  if (useful < 1) {
    OpenNotifyPopup(toast);
    return;
  }
  if (isUse) {
    OpenItemUsePopup(row, slot, useful, std::move(cb));
  } else {
    OpenItemBuyPopup(row, useful);
  }
}

// The item type is read from the slot, so a null or empty slot sends nothing. The popups are
// closed in any case, even when the pre-check refuses the use.
void HubItemPopups::OnItemUseClick(const pc::InvenSlot* slot, int64_t count) {
  if (slot && slot->Item) Self().ReqUseItem_AfterCheck(slot->Item->ItemType, count);
  if (auto* p = Popups()) {
    // The action doesn't know which of the two popups called it, so both types are closed.
    p->ClosePopupOfType(HubPopup::OneItemUse);
    p->ClosePopupOfType(HubPopup::ManyItemUse);
  }
}

}  // namespace routine
