// The crown-coin exchange page of the integrated shop (its IST_CrownCoin shop): category tabs
// and the goods the castle may see, each bought with crown coins through the count popup.
//
//   page->SetInfo(IntegrateShopType::IST_CrownCoin);   // the integrated shop does this
//
// Parts: Tabs/<tab type> (Name, a toggle), Items/<n> (Icon, Grade, Amount, Count, Name, Cost and
// the row's own button), Tickets/<n> (CrownCoinBuyItem: the slot-machine ticket goods for gold,
// so a player out of spins buys more where the coins are spent). Rows are rebuilt on every tab
// change; the page draws nothing per frame.
#pragma once

#include <functional>
#include <optional>

#include "content/shop/IntegratedShopPopup.h"
#include "tables/groups/ShopTable.h"

namespace ui {
class CommonList;
class UseBuyButton;
}  // namespace ui

namespace content {

class CrownCoinExchangeTabItem : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbTabName{this, "Name"};
  nDataTables::CrownCoinShopTapType tabType = nDataTables::CrownCoinShopTapType::CCSTT_None;
  std::function<void(nDataTables::CrownCoinShopTapType)> toggleChangeCB;

  void SetTabType(const nDataTables::cCrownCoinShop_TapDisplay& row,
                  std::function<void(nDataTables::CrownCoinShopTapType)> callback);
  widgets::UIToggle* toggle();
  void ChangeToggle();
};

class CrownCoinExchangeShopItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spItem{this, "Icon"};
  widgets::Part<widgets::UISprite> spGrade{this, "Grade"};
  widgets::Part<widgets::UILabel> lbItemAmount{this, "Amount"};
  widgets::Part<widgets::UILabel> lbItemCount{this, "Count"};
  widgets::Part<widgets::UILabel> lbItemName{this, "Name"};
  widgets::Part<widgets::UILabel> lbCost{this, "Cost"};

  nDataTables::cCrownCoinShop_GoodsMapping shopData{};
  std::optional<nDataTables::cItem_Goods_Mapping> mappingData;

  void SetData(const nDataTables::cCrownCoinShop_GoodsMapping& row);
  void SetUI();
  void OnClickProduct();
  void OnSelectBuyBtn(int count);
};

// A goods cell: its item and amount in an item cell, and the shared use-or-buy button set to the
// goods (gold price, a press goes to the hub's item-shop flow).
class CrownCoinBuyItem : public widgets::View {
 public:
  nDataTables::GoodsType goodsType{};

  void SetInfo(const nDataTables::cItem_Goods_Mapping& row);
  ui::CommonList* List();
  ui::UseBuyButton* Button();
};

class CrownCoinExchangeShopPopup : public IntegratedShopPageBase {
 public:
  widgets::Part<engine::Object> tabGrid{this, "Tabs"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> itemGrid{this, "Scroll/Items"};
  widgets::Part<engine::Object> ticketGrid{this, "Tickets"};
  static constexpr const char* kTabGroup = "CrownCoinExchangeTabs";

  // The goods of a tab: visible at the castle level, of the tab unless it is the all tab, in
  // sorting order.
  static std::vector<nDataTables::cCrownCoinShop_GoodsMapping> GoodsOf(
      nDataTables::CrownCoinShopTapType tab, int castleLevel);

  void SetList() override {}  // its goods come from the shop sheets, not the product list
  void SetPage() override { SetUI(); }
  void SetUI();
  void SetItem(nDataTables::CrownCoinShopTapType tab);
  void SetTickets();

 private:
  bool built_ = false;
};

}  // namespace content
