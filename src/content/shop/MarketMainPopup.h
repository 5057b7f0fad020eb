// The town market (PopupType::MarketMain): one cell per slot of the lord's market goods, each
// with its item, sale flag and struck original price over the price to pay; the refresh cost and
// button; the bought item shown once a purchase lands. The popup reads the hub's stored market
// reply and rebuilds on the hub's market hooks; it never asks for the market itself.
//
//   hub->ReqTownMarketInfoForMarketPopup();   // the market ring button: ask, store, then open
//
// New goods turn in one by one: each cell spins once about its x axis and shows the new good
// half-way, the cells started 0.3 s apart, input blocked while any of them turns.
//
// Parts: ResetValue, ResetTime, RefreshButton, Bought (lbItemCount, Icon), Cells/<slot> (Name,
// Amount, Count, Icon, BG, Currency, Before, Before/Cancel, After, Sale, Sale/Label, Effects/0..6,
// SoldOut, Button), BackButton. A cell's object takes its good's id as name; its dump line adds
// the tint of its background and, while it turns, its angle. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "tables/groups/MarketTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspTownMarketInfo_data;
}

namespace content {

class MarketMainList : public widgets::View, public widgets::DumpDetail {
 public:
  static constexpr int kEffectCount = 7;
  static constexpr float kFlipSeconds = 0.4f;

  widgets::Part<widgets::UILabel> itemNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> AmountLabel{this, "Amount"};
  widgets::Part<widgets::UILabel> itemCountLabel{this, "Count"};
  widgets::Part<widgets::UISprite> ItemIconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> spItemBG{this, "BG"};
  widgets::Part<widgets::UISprite> valueSprite{this, "Currency"};
  widgets::Part<widgets::UILabel> beforeValeLabel{this, "Before"};
  widgets::Part<engine::Object> objPriceCancel{this, "Before/Cancel"};
  widgets::Part<widgets::UILabel> afterValueLabel{this, "After"};
  widgets::Part<widgets::UISprite> saleSprite{this, "Sale"};
  widgets::Part<widgets::UILabel> saleLabel{this, "Sale/Label"};
  widgets::Part<engine::Object> effectList[kEffectCount] = {
      {this, "Effects/0"}, {this, "Effects/1"}, {this, "Effects/2"}, {this, "Effects/3"},
      {this, "Effects/4"}, {this, "Effects/5"}, {this, "Effects/6"}};
  widgets::Part<engine::Object> gSoldOut{this, "SoldOut"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  nDataTables::cMarket_ItemList marketItemList;
  nDataTables::MarketSaleGradeType marketSaleGradeType =
      nDataTables::MarketSaleGradeType::MSGT_None;

  void SetInfo(const nDataTables::cMarket_ItemList& row);
  // The price after the good's sale rate.
  int64_t Price() const;
  void SetPrice();
  void OnBuy();
  std::string DumpText() const override;

 protected:
  void Awake() override;
};

// A cell's own hook: the price to pay turns red or back as the wallet changes.
class MarketCellObserver : public core::GameNotification {
 public:
  void OnUpdateWalletInfo() override;
};

class MarketMainPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbMarketItemResetValue{this, "ResetValue"};
  widgets::Part<widgets::UILabel> lbMarketItemResetRemainTime{this, "ResetTime"};
  widgets::Part<widgets::UIButton> refreshButton{this, "RefreshButton"};
  widgets::Part<widgets::UISprite> spSelectItemIamgeBGFrame{this, "Bought"};
  widgets::Part<widgets::UILabel> boughtCountLabel{this, "Bought/lbItemCount"};
  widgets::Part<widgets::UISprite> boughtIconSprite{this, "Bought/Icon"};
  widgets::Part<widgets::UIGrid> cells{this, "Cells"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::shared_ptr<packet_client2continent::RspTownMarketInfo_data> marketInfo;
  int32_t iMarketItemResetValue = 0;

  void Init();
  void SetItemList();
  void SetPopup();
  void OnShowOtherGoods();
  // The bought item in its frame, then the sold slot's new good.
  void OnBought(int32_t goodsID, int32_t slot);
  void EffectBuy(int32_t goodsID, int32_t slot, nDataTables::ItemType itemType, int64_t count);
  // A paid refresh or the period's reset: every cell turns to its new good.
  void OnNewGoods();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine FlipAll(MarketMainPopup* self);
  static engine::Routine Flip(MarketMainPopup* self, int32_t goodsID, MarketMainList* cell,
                              bool last);
  MarketMainList* Cell(std::size_t slot);
  void ReadMarketInfo();

  bool built_ = false;
  int flipping_ = 0;       // single flips under way, each holding the input block
  bool cutShort_ = false;  // a flip stopped with the popup: the cells are rebuilt when shown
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
