// The town market (PopupType::MarketMain): one cell per slot of the lord's market goods, each
// with its item, sale flag and struck original price over the price to pay; the refresh cost and
// button; the bought item shown once a purchase lands. The popup reads the hub's stored market
// reply and rebuilds on the hub's market hooks; it never asks for the market itself.
//
//   hub->ReqTownMarketInfoForMarketPopup();   // the market ring button: ask, store, then open
//
// Parts: ResetValue, ResetTime, RefreshButton, Bought (lbItemCount, Icon), Cells/<slot> (Name,
// Amount, Count, Icon, Currency, Before, Before/Cancel, After, Sale, Sale/Label, Button),
// BackButton. A cell's object takes its good's id as name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "core/GameNotification.h"
#include "tables/groups/MarketTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspTownMarketInfo_data;
}

namespace content {

class MarketMainList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> itemNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> AmountLabel{this, "Amount"};
  widgets::Part<widgets::UILabel> itemCountLabel{this, "Count"};
  widgets::Part<widgets::UISprite> ItemIconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> valueSprite{this, "Currency"};
  widgets::Part<widgets::UILabel> beforeValeLabel{this, "Before"};
  widgets::Part<engine::Object> objPriceCancel{this, "Before/Cancel"};
  widgets::Part<widgets::UILabel> afterValueLabel{this, "After"};
  widgets::Part<widgets::UISprite> saleSprite{this, "Sale"};
  widgets::Part<widgets::UILabel> saleLabel{this, "Sale/Label"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  nDataTables::cMarket_ItemList marketItemList;
  nDataTables::MarketSaleGradeType marketSaleGradeType =
      nDataTables::MarketSaleGradeType::MSGT_None;

  void SetInfo(const nDataTables::cMarket_ItemList& row);
  // The price after the good's sale rate.
  int64_t Price() const;
  void SetPrice();
  void OnBuy();

 protected:
  void Awake() override;
};

class MarketMainPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbMarketItemResetValue{this, "ResetValue"};
  widgets::Part<widgets::UILabel> lbMarketItemResetRemainTime{this, "ResetTime"};
  widgets::Part<widgets::UIButton> refreshButton{this, "RefreshButton"};
  widgets::Part<widgets::UISprite> spSelectItemIamgeBGFrame{this, "Bought"};
  widgets::Part<widgets::UILabel> boughtCountLabel{this, "Bought/lbItemCount"};
  widgets::Part<widgets::UISprite> boughtIconSprite{this, "Bought/Icon"};
  widgets::Part<engine::Object> cells{this, "Cells"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::shared_ptr<packet_client2continent::RspTownMarketInfo_data> marketInfo;
  int32_t iMarketItemResetValue = 0;

  void Init();
  void SetItemList();
  void SetPopup();
  void OnShowOtherGoods();
  // The bought item in its frame, then the sold slot's new good.
  void OnBought(int32_t goodsID, int32_t slot);
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  bool built_ = false;
};

class MarketObserver : public core::GameNotification {
 public:
  void OnRefreshTownMarketInfo() override;
  void OnResetTownMarkInfo() override;
  void OnBuyTownMarketItem(int32_t goodsID, int32_t slot) override;
  void OnUpdateWalletInfo() override;
};

void RegisterMarketPopup();

}  // namespace content
