// Gold-coin purchases of items: buy-and-use and the item shop.
#include "routine/item/HubItemBuy.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/march/FieldShopMarchTarget.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/march/MyMarches.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"
#include "text/QorLocal.h"

namespace routine {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using nDataTables::GoodsType;
using nDataTables::ItemType;
using nDataTables::ItemUseType;
using nDataTables::ShopTapType;
using text::QorLocal;

namespace {

void OkPopup(const std::string& text) {
  if (auto* p = Popups()) p->OpenOkPopup({}, text, {}, nullptr);
}

const nDataTables::cItem_Goods_Mapping* MappingOfGoods(GoodsType goods) {
  return datatables::GoodsMapping(*datatables::ShopTable(), goods);
}

// The scan stops at the first match, so when several goods sell the same item the table's row
// order decides which one is bought. The pointer refers to the table's own row, not to a copy.
const nDataTables::cItem_Goods_Mapping* MappingOfItem(uint16_t itemType) {
  for (const auto& row : datatables::ShopTable()->Item_Goods_Mapping)
    if (static_cast<uint16_t>(row.ItemType) == itemType) return &row;
  return nullptr;
}

int64_t GoldCoins() {
  return rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
}

// The zero defaults are a real result: goods without a tab get ribbon 0 and price 0.
struct SheetPrice {
  int32_t ribbon = 0;
  int64_t price = 0;
};

// The goods' ribbon and price in their tab's sheet; none for an unknown tab or missing goods.
std::optional<SheetPrice> GoodsPrice(ShopTapType tab, GoodsType goods) {
  // STT_None counts as an answer, not a failure. Only a real tab whose sheet lacks the goods
  // yields nullopt, which stops the buy popup from opening.
  if (tab == ShopTapType::STT_None) return SheetPrice{};
  const auto found = datatables::GoodsPriceOnTab(*datatables::ShopTable(), tab, goods);
  if (!found) return std::nullopt;
  return SheetPrice{static_cast<int32_t>(found->ribbon), found->price};
}

}  // namespace

// The pre-check runs first and may finish the whole job itself; only a true result builds the
// request. Local effects wait for the reply.
void HubItemBuy::ReqBuyAndUseItem(uint16_t itemType, int64_t itemCount) {
  if (!ItemBuyBeforeProcessing(itemType, itemCount)) return;
  pc::ReqBuyAndUseItem_data req;
  req.UseItem = std::make_shared<pc::InvenItem>();
  req.UseItem->ItemType = itemType;
  req.UseItem->ItemCount = itemCount;
  // The request is captured by copy because the reply handler takes the item type and count from
  // it; the reply is read only for its rewards.
  Send(req, [this, req](const std::shared_ptr<pc::RspBuyAndUseItem_data>& rsp) {
    RspBuyAndUseItem(req, *rsp);
  });
}

// A false result covers both a refusal and an item handed to a request of its own, so a caller
// can't read it as a failure. An item type without a table row is also false, with no popup.
bool HubItemBuy::ItemBuyBeforeProcessing(uint16_t itemType, int64_t itemCount) {
  (void)itemCount;
  const auto type = static_cast<ItemType>(itemType);
  const auto* row = rules::GameUtils::GetItem_List(type);
  if (!row) return false;
  switch (row->ItemUseType) {
    case ItemUseType::IUT_MarchAcc:
      // One item's cost is compared, and having exactly that much is enough: at a cost of 50, 50
      // coins go on and 49 open the gold prompt.
      if (GoldCoins() < row->GoldCoinCost) {
        Self().OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType::BGAT_BuyItem_MarchAcc);
        return false;
      }
      // The speed-up goes out by its own path, marked as paid with gold coins. Returning false
      // keeps the generic buy-and-use request from being sent on top of it.
      Self().SpeedUpFieldShopMarch(itemType, /*byGoldCoin=*/true);
      return false;
    case ItemUseType::IUT_Special: {
      // The target is looked up for every special item, but only the two recall cases use it. When
      // it is null they send nothing and still return false.
      const auto* recall = FieldShopMarchTarget::Open(HubPopup::FieldShopMarchReturn);
      switch (type) {
        case ItemType::IT_Notification_Horn:
          // The horn's send hook may be unset; then nothing is sent.
          if (const auto& send = HubChat::ChatWindowHooks().sendNoticeUseGoldCoin) send();
          return false;
        case ItemType::IT_ReturnRegion:
          if (recall) Self().ReqCancelMultiMarchByGoldCoin(recall->multiMarchUUID);
          return false;
        case ItemType::IT_ReturnMarch:
          if (recall) Self().ReqCancelSingleMarchByGoldCoin(recall->singleMarchUUID);
          return false;
        default:
          return true;
      }
    }
    case ItemUseType::IUT_Timebuff: {
      // This test comes before the shield filter, so it is put to every timed buff, while the
      // tests below apply to shields alone.
      if (rules::GameUtils::CheckUnderEnemyAlTerritory(type)) {
        OkPopup(QorLocal::Get("String_UI_Field", 55));
        return false;
      }
      const auto items = datatables::ItemTable();
      if (!rules::GameUtils::CheckShieldItem(items->Item_TimeBuffItem, type)) return true;
      if (rules::GameUtils::CheckExistBreakShieldMarch()) {
        OkPopup(QorLocal::Get("String_UI_InventoryShop", 10037));
        return false;
      }
      // The delay check opens its own timer popup, so no message is added here. It comes last,
      // which means at most one popup explains a refusal.
      if (Self().ShieldDelayRefused()) return false;
      // Logged only once all shield checks have passed and the purchase is about to be sent.
      Self().SendAttributionLog(AttributionLogType::Use_protection);
      return true;
    }
    default:
      return true;
  }
}

void HubItemBuy::RspBuyAndUseItem(const pc::ReqBuyAndUseItem_data& request,
                                  const pc::RspBuyAndUseItem_data& result) {
  if (!request.UseItem) return;
  const std::vector<pc::InvenItem> rewards =
      result.RewardItemList.value_or(std::vector<pc::InvenItem>{});
  // What was bought was used at once: a held stack of the item is the server's count still.
  Self().ItemUseAfterProcessing(request.UseItem->ItemType, request.UseItem->ItemCount, rewards,
                                /*fromHeldStack=*/false);
  // Sent after the local effects are applied, so listeners that read the game state find it
  // already updated.
  NotifyOnBuyAndUseItem(request.UseItem->ItemType, request.UseItem->ItemCount);
}

void HubItemBuy::NotifyOnBuyAndUseItem(uint16_t usedItemType, int64_t usedItemCount) {
  const auto type = static_cast<ItemType>(usedItemType);
  Notify([=](core::GameNotification& v) { v.OnNotiBuyAndUseItem(type, usedItemCount); });
}

// The reply's content is not read: stock and notice are worked out from the request, which is why
// it is captured whole.
void HubItemBuy::ReqBuyAtShopByGoldCoin(ShopTapType shopTab, GoodsType goodsType,
                                        int32_t buyCount) {
  pc::ReqBuyAtShopByGoldCoin_data req;
  req.ShopTab = static_cast<uint16_t>(shopTab);
  req.GoodsType = static_cast<uint16_t>(goodsType);
  req.Count = buyCount;
  Send(req, [this, req](const std::shared_ptr<pc::RspBuyAtShopByGoldCoin_data>&) {
    RspBuyAtShopByGoldCoin(req);
  });
}

void HubItemBuy::ReqBuyAtShopByGoldCoin(uint16_t itemType, int32_t buyCount) {
  const auto* mapping = MappingOfItem(itemType);
  if (!mapping) return;
  ReqBuyAtShopByGoldCoin(mapping->ShopTapType, mapping->GoodsType, buyCount);
}

void HubItemBuy::RspBuyAtShopByGoldCoin(const pc::ReqBuyAtShopByGoldCoin_data& request) {
  const auto* mapping = MappingOfGoods(static_cast<GoodsType>(request.GoodsType));
  // The wallet is refreshed before the mapping test, so this happens even for goods without a
  // mapping row.
  Self().UpdateWalletInfo();
  if (!mapping) return;
  // Goods can hold several items: buying 3 of goods with Amount 10 adds 30. Both factors are
  // widened to 64 bits first, and the product is held at the type's limit instead of wrapping.
  const int64_t count = base::SaturatingMul(static_cast<int64_t>(request.Count),
                                            static_cast<int64_t>(mapping->Amount));
  const auto item = static_cast<uint16_t>(mapping->ItemType);
  Self().IncreaseItem(item, count);
  core::services::NotifyObj notice;
  notice.notifyType = core::services::NotifyKind::BuyItem;
  notice.value = item;
  notice.count = count;
  OpenNotifyPopup(notice);
}

void HubItemBuy::OpenPopup_GoodsShop(nDataTables::GoodsPopupType _popupType,
                                     nDataTables::GoodsPopupTabType _tabType) {
  auto* ui = Popups();
  if (!ui) return;
  const std::vector<std::any> args{std::any(_popupType), std::any(_tabType)};
  // A shop popup that is already open is refilled in place; a new one opens only when the refill
  // reports false. Both ways take the same arguments, popup type first and tab second.
  if (!ui->RefillOpenPopup(HubPopup::GoodsShop, args))
    ui->OpenPopupWithArgs(HubPopup::GoodsShop, false, args);
}

// Missing mapping, item row or sheet price each end the call without a popup.
void HubItemBuy::OpenPopupItemShopBuy(GoodsType goodsType) {
  const auto* mapping = MappingOfGoods(goodsType);
  if (!mapping) return;
  const auto* item = rules::GameUtils::GetItem_List(mapping->ItemType);
  if (!item) return;
  const auto price = GoodsPrice(mapping->ShopTapType, goodsType);
  if (!price) return;
  // Whole units only: 250 coins at a price of 100 give 2. The test on the price also keeps a zero
  // price from dividing, and gives 0 instead.
  const int64_t maxCount = price->price > 0 ? GoldCoins() / price->price : 0;
  if (maxCount == 0) {
    // The first row naming this item supplies the reason passed to the gold popup; without such a
    // row it stays BGAT_None.
    auto reason = nDataTables::BuyGoldActionType::BGAT_None;
    for (const auto& row : datatables::CashPackageTable()->BuyGoldActionItemList) {
      if (row.BuyItemType != mapping->ItemType) continue;
      reason = row.BuyGoldActionType;
      break;
    }
    Self().OpenUI_BuyGoldCoinPopup(reason);
    return;
  }
  core::services::ItemBuyOffer offer;
  offer.itemType = static_cast<uint16_t>(mapping->ItemType);
  offer.goodsType = static_cast<int32_t>(goodsType);
  offer.ribbon = price->ribbon;
  offer.price = price->price;
  offer.maxCount = maxCount;
  // The popup keeps this callback and may outlive the hub, so it holds a weak handle and does
  // nothing once the hub is gone.
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  offer.onBuy = [self, goodsType](int64_t count) {
    // The popup counts in 64 bits but the request carries 32, so the count is held between 1 and
    // INT32_MAX: 0 becomes 1.
    if (auto* hub = self.Get())
      hub->OpenPopupItemShopBuy_CB(static_cast<int32_t>(std::clamp<int64_t>(count, 1, INT32_MAX)),
                                   goodsType);
  };
  // DuplicatedUse of 1 selects the popup with a count; other items get the single one.
  if (auto* p = Popups())
    p->OpenPopupWithArgs(item->DuplicatedUse == 1 ? HubPopup::ManyItemBuy : HubPopup::OneItemBuy,
                         false, {offer});
}

// The tab is looked up again from the goods when the purchase is confirmed. Without a mapping row
// the request still goes out, with STT_None as its tab.
void HubItemBuy::OpenPopupItemShopBuy_CB(int32_t buyCount, GoodsType goodsType) {
  const auto* mapping = MappingOfGoods(goodsType);
  ReqBuyAtShopByGoldCoin(mapping ? mapping->ShopTapType : ShopTapType::STT_None, goodsType,
                         buyCount);
}

}  // namespace routine
