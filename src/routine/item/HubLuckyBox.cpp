/*
 * Decides how a lucky box is opened and applies what a gacha box yields. The opening call looks
 * the item up, finds the row for its use type, and lets that row's expression type choose between
 * a popup and the ordinary item-use request. The gacha request is a separate step whose reply
 * handler also receives the request, because the cost is worked out from the box type that was
 * sent. Spent items leave the inventory before the drawn ones enter it, and the observers are told
 * last.
 */
#include "routine/item/HubLuckyBox.h"

#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubSend.h"
#include "routine/item/HubItemUse.h"
#include "routine/item/HubItems.h"
#include "rules/device/TableCache.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::ExpressionType;
using nDataTables::ItemUseType;

namespace {

// The loop binds each row by reference, so the address returned is that of the table's own row.
// The first match wins, and null means the box has no row.
const nDataTables::cGachaBox_Attribute* GachaRow(uint16_t box) {
  for (const auto& row : datatables::ItemTable()->GachaBox_Attribute)
    if (static_cast<uint16_t>(row.GachaBoxItem) == box) return &row;
  return nullptr;
}

const nDataTables::cItem_RandomFixRewardBox* FixRewardRow(uint16_t box) {
  for (const auto& row : datatables::ItemTable()->Item_RandomFixRewardBox)
    if (static_cast<uint16_t>(row.ItemTypeNum) == box) return &row;
  return nullptr;
}

}  // namespace

void HubLuckyBox::OpenUILuckyBox(uint16_t itemType, int64_t itemCount) {
  const auto* item = rules::GameUtils::GetItem_List(static_cast<nDataTables::ItemType>(itemType));
  core::services::LuckyBoxOffer offer;
  offer.boxItemType = itemType;
  // Stays EPT_None for an unknown item, another use type or a missing row, so all three end in the
  // default branch below.
  auto style = ExpressionType::EPT_None;
  if (item && item->ItemUseType == ItemUseType::IUT_GachaBox) {
    if (const auto* gacha = GachaRow(itemType)) {
      style = gacha->ExpressionType;
      offer.gacha = true;
      offer.keyItemType = static_cast<uint16_t>(gacha->GachaKey);
      offer.keyCount = gacha->GachaKey_Count;
      offer.rewardIdx = gacha->RandomFixReward;
    }
  } else if (item && item->ItemUseType == ItemUseType::IUT_RandomFixRewardBox) {
    if (const auto* box = FixRewardRow(itemType)) {
      style = box->ExpressionType;
      offer.rewardIdx = box->RandomFixRewardIDX;
    }
  }
  HubPopup popup;
  switch (style) {
    case ExpressionType::EPT_LuckyBox_Item15:
      popup = HubPopup::LuckyBox15;
      break;
    case ExpressionType::EPT_SlotMachine:
      popup = HubPopup::LuckyBoxSlotMachine;
      break;
    case ExpressionType::EPT_Rulet_Icon_SmallSize:
    case ExpressionType::EPT_Rulet_Icon_BigSize:
      popup = HubPopup::LuckyBoxRulet;
      break;
    // Also catches expression types that have no popup here. A count of 5 goes on as 5, while the
    // popup's offer carries no count at all.
    default:
      As<HubItemUse>().ReqUseItem_CheckPass(itemType, itemCount);
      return;
  }
  // Both roulette sizes share one popup, so the exact style travels in the offer.
  offer.expressionType = static_cast<int32_t>(style);
  // The popup opens one box at a time, whatever the count asked.
  if (auto* p = core::services::Get<core::services::HubPopups>())
    p->OpenPopupWithArgs(popup, false, {offer});
}

void HubLuckyBox::ReqOpenGachaBoxItem(uint16_t boxItemType) {
  pc::ReqOpenGachaBoxItem_data req;
  req.UseItem = std::make_shared<pc::InvenItem>();
  req.UseItem->ItemType = boxItemType;
  req.UseItem->ItemCount = 1;
  // The request is captured by value because the reply arrives after this function has returned.
  Send(req, [this, req](const std::shared_ptr<pc::RspOpenGachaBoxItem_data>& rsp) {
    RspOpenGachaBoxItem(req, *rsp);
  });
}

void HubLuckyBox::RspOpenGachaBoxItem(const pc::ReqOpenGachaBoxItem_data& request,
                                      const pc::RspOpenGachaBoxItem_data& result) {
  // A reply without a list is treated as an empty one.
  const std::vector<pc::InvenItem> rewards =
      result.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  if (const auto* gacha = request.UseItem ? GachaRow(request.UseItem->ItemType) : nullptr) {
    std::vector<pc::InvenItem> spent(1);
    spent[0].ItemType = static_cast<uint16_t>(gacha->GachaBoxItem);
    spent[0].ItemCount = 1;
    // Keys are optional. A box needing 3 keys gives two entries, 1 box and 3 keys; a box without a
    // key gives only the first.
    if (gacha->GachaKey != nDataTables::ItemType::IT_None && gacha->GachaKey_Count > 0) {
      spent.emplace_back();
      spent[1].ItemType = static_cast<uint16_t>(gacha->GachaKey);
      spent[1].ItemCount = gacha->GachaKey_Count;
    }
    As<HubItems>().DecreaseItem(spent);
  }
  As<HubItems>().IncreaseItem(rewards);
  NotifyRecieveGatchaItem(rewards);
}

void HubLuckyBox::NotifyRecieveGatchaItem(const std::vector<pc::InvenItem>& recieveItems) {
  Notify([&](core::GameNotification& v) { v.OnNotiRecieveGachaItem(recieveItems); });
}

}  // namespace routine
