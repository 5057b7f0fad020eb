// The use and buy popups of an item: a use popup when the lord holds it, a buy popup otherwise,
// for one item or for many, with the count capped; timed buffs ask first when the same buff runs,
// and VIP point and lord experience items offer only what can still be gained. Confirming a use
// ends in the use request, confirming a buy in the buy-and-use request.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
//   hub->OpenPopupItemUseBuy(U16(ItemType::IT_Food1));
#pragma once

#include <functional>
#include <limits>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct InvenSlot;
}  // namespace packet_client2continent

namespace nDataTables {
struct cItem_List;
}  // namespace nDataTables

namespace routine {

class HubItemPopups : public virtual HubCore {
 public:
  // The slot is the held one, or null when none is held.
  using ItemUseAction =
      std::function<void(const packet_client2continent::InvenSlot* slot, int64_t count)>;
  static constexpr int64_t kNoCountLimit = std::numeric_limits<int64_t>::max();

  void OpenPopupItemUseBuy(uint16_t itemType);
  void OpenPopupForItemUsePopup(uint16_t itemType);
  void OpenPopupForItemUsePopup(uint16_t itemType, ItemUseAction cb);
  void OpenPopupForItemBuyPopup(uint16_t itemType);
  void OpenItemUsePopup(const nDataTables::cItem_List& row,
                        const packet_client2continent::InvenSlot* slot, ItemUseAction cb);
  void OpenItemUsePopup(const nDataTables::cItem_List& row,
                        const packet_client2continent::InvenSlot* slot, int64_t maxCount,
                        ItemUseAction cb);
  void OpenItemBuyPopup(const nDataTables::cItem_List& row);
  void OpenItemBuyPopup(const nDataTables::cItem_List& row, int64_t maxCount);
  void UseOrBuyBuffItem(const nDataTables::cItem_List& row, bool isUse);
  void UseOrBuyBuffItem(const nDataTables::cItem_List& row,
                        const packet_client2continent::InvenSlot* slot, bool isUse);
  void UseOrBuyVIPPointItem(const nDataTables::cItem_List& row, bool isUse);
  void UseOrBuyVIPPointItem(const nDataTables::cItem_List& row,
                            const packet_client2continent::InvenSlot* slot, bool isUse,
                            ItemUseAction cb = {});
  void UseOrBuyLordEXPItem(const nDataTables::cItem_List& row, bool isUse);
  void UseOrBuyLordEXPItem(const nDataTables::cItem_List& row,
                           const packet_client2continent::InvenSlot* slot, bool isUse,
                           ItemUseAction cb = {});
  // The default use action: the checked use, then both use popups close.
  void OnItemUseClick(const packet_client2continent::InvenSlot* slot, int64_t count);

 private:
  ItemUseAction DefaultUse();
  // The capped paths' shared step: a toast when nothing is useful, else the popup.
  void UseOrBuyCapped(const nDataTables::cItem_List& row,
                      const packet_client2continent::InvenSlot* slot, bool isUse, ItemUseAction cb,
                      int64_t useful, const std::string& toast);
};

}  // namespace routine
