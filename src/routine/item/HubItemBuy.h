// Buying items with gold coins: buy-and-use (its own pre-check, then the use's after-steps),
// shop purchases into the inventory, and the buy popup of shop goods.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
//   hub->ReqBuyAndUseItem(U16(ItemType::IT_Shield8h), 1);       // refused with a popup, or sent
//   hub->ReqBuyAtShopByGoldCoin(ShopTapType::STT_Buff, goods, 3);
#pragma once

#include "routine/HubCore.h"

namespace packet_client2continent {
struct ReqBuyAndUseItem_data;
struct RspBuyAndUseItem_data;
struct ReqBuyAtShopByGoldCoin_data;
}  // namespace packet_client2continent

namespace nDataTables {
enum class GoodsType : int32_t;
enum class GoodsPopupType : int32_t;
enum class GoodsPopupTabType : int32_t;
enum class ShopTapType : int32_t;
}  // namespace nDataTables

namespace routine {

class HubItemBuy : public virtual HubCore {
 public:
  void ReqBuyAndUseItem(uint16_t itemType, int64_t itemCount);
  // True: the buy-and-use request is to be sent. A refusal shows its own popup, or the item was
  // taken over by the request of its own (march speed-ups, recalls, the horn).
  bool ItemBuyBeforeProcessing(uint16_t itemType, int64_t itemCount);
  // The bought items were used, never stored: the held stack keeps its count.
  void RspBuyAndUseItem(const packet_client2continent::ReqBuyAndUseItem_data& request,
                        const packet_client2continent::RspBuyAndUseItem_data& result);
  void NotifyOnBuyAndUseItem(uint16_t usedItemType, int64_t usedItemCount);

  void ReqBuyAtShopByGoldCoin(nDataTables::ShopTapType shopTab, nDataTables::GoodsType goodsType,
                              int32_t buyCount);
  // The goods that sell the item (its first mapping row); nothing without one.
  void ReqBuyAtShopByGoldCoin(uint16_t itemType, int32_t buyCount);
  void RspBuyAtShopByGoldCoin(const packet_client2continent::ReqBuyAtShopByGoldCoin_data& request);

  // The buy popup of one kind of goods, or the gold purchase prompt when not one can be paid.
  void OpenPopupItemShopBuy(nDataTables::GoodsType goodsType);
  // The gift goods shop on a tab (GPTT_None: the popup type's first tab).
  void OpenPopup_GoodsShop(nDataTables::GoodsPopupType _popupType,
                           nDataTables::GoodsPopupTabType _tabType);
  void OpenPopupItemShopBuy_CB(int32_t buyCount, nDataTables::GoodsType goodsType);
};

}  // namespace routine
