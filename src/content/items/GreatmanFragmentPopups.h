// The two popups of an exchange currency item (an item whose Item_IntegratedShopMapping row
// names its integrated shop):
// - GreatmanFragmentExchangePopup (PopupType::GreatmanFragmentExchange): every product of that
//   shop as an exchange cell (the bought item and how many the lord owns of it); pick one, a
//   count within what the currency buys, and confirm one exchange through the hub.
// - GreatmanFragmentPreviewPopup (PopupType::GreatmanFragmentPreview): a read-only list of what
//   the currency buys, highest item type first, one of each.
//
//   ui->MakePopup(ui::PopupType::GreatmanFragmentExchange, false, {nDataTables::ItemType(119)});
//
// Exchange parts: Title, Have (Icon, Count), Select (Icon, Have, Count, Input, Slider, MaxCount,
// Add, Decrease, FastSelect), Cost and Gain (Icon, Count; Cost/InfoButton opens the preview),
// List/<n> (content::IntegratedShopExchangeList), ExchangeButton, Package (On, Off), BackButton.
// Preview parts: Title, Explain, Grid/<n> (Icon, Name, Count), BackButton. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/IntegratedShopTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace content {

class GreatmanFragmentExchangePopup : public ui::PopupController {
 public:
  static constexpr int kCellGroup = 201;

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> costItemSprite{this, "Have/Icon"};
  widgets::Part<widgets::UILabel> costItemValueLabel{this, "Have/Count"};
  widgets::Part<widgets::UISprite> costSelectSprite{this, "Select/Icon"};
  widgets::Part<widgets::UISprite> costItem2Sprite{this, "Select/HaveIcon"};
  widgets::Part<widgets::UILabel> costItemValue2Label{this, "Select/Have"};
  widgets::Part<widgets::UILabel> costSelectValueLabel{this, "Select/Count"};
  widgets::Part<widgets::UIInput> input{this, "Select/Input"};
  widgets::Part<widgets::UISlider> slider{this, "Select/Slider"};
  widgets::Part<widgets::UILabel> maxCountLabel{this, "Select/MaxCount"};
  widgets::Part<widgets::UIButton> addButton{this, "Select/Add"};
  widgets::Part<widgets::UIButton> decreaseButton{this, "Select/Decrease"};
  widgets::Part<widgets::UIButton> fastSelectButton{this, "Select/FastSelect"};
  widgets::Part<widgets::UISprite> costListIcon{this, "Cost/Icon"};
  widgets::Part<widgets::UILabel> costListCount{this, "Cost/Count"};
  widgets::Part<widgets::UIButton> costInfoButton{this, "Cost/InfoButton"};
  widgets::Part<widgets::UISprite> buyListIcon{this, "Gain/Icon"};
  widgets::Part<widgets::UILabel> buyListCount{this, "Gain/Count"};
  widgets::Part<widgets::UIGrid> grid{this, "List"};
  widgets::Part<widgets::UIButton> exchangeButton{this, "ExchangeButton"};
  widgets::Part<widgets::UIButton> packageButton{this, "Package"};
  widgets::Part<engine::Object> costItemPackage{this, "Package/On"};
  widgets::Part<engine::Object> costItemNoPackage{this, "Package/Off"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<nDataTables::cIntegratedShop_Category> categoryList;
  nDataTables::IntegrateShopType type = nDataTables::IntegrateShopType::IST_None;
  nDataTables::ItemType costItemType{};
  int32_t productIDX = 0;
  int64_t maxCount = 0;
  int64_t amount = 1;
  int64_t minValue = 1;

  // {ItemType} from the opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(nDataTables::ItemType itemType);
  void SetProduct(int32_t _productIDX);
  void SetNum(int64_t value);
  void SetPackage();

  void OnAdd() { SetNum(amount + 1); }
  void OnDecrease() { SetNum(amount - 1); }
  void OnFastSelect();
  void OnSlider();
  void OnInput();
  void OnExchange();
  void OnPackage();
  void OnClickBackButton() override;
  // The lord's holding changed: rebuild, or close with a toast once the currency is gone.
  void OnChangeInvenItem();

 protected:
  void Awake() override;

 private:
  bool settingNum_ = false;  // the count moves the slider: not the player's pick
  void SetList();
  void SetCurrency();
};

class GreatmanFragmentExchangeObserver : public core::GameNotification {
 public:
  void OnToggleIntegratedExchangeList(nDataTables::IntegrateShopType _Type,
                                      int32_t _ProductIDX) override;
  void OnChangeInvenItem() override;
  void OnGetNormalCashPackageInfo() override;

 private:
  GreatmanFragmentExchangePopup* Popup();
};

class GreatmanFragmentPreviewPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::ItemType type{};

  // {ItemType} from the opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(nDataTables::ItemType itemType);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// The shop an exchange currency item belongs to; IST_None for any other item.
nDataTables::IntegrateShopType IntegratedShopOfCurrency(nDataTables::ItemType itemType);

void RegisterGreatmanFragmentPopups();

}  // namespace content
