// The item count popups: ItemBuyUI (ManyItemBuy, OneItemBuy) asks how many of an item or of shop
// goods to buy in one currency, ItemUsePopupUI (ManyItemUse, OneItemUse) how many of an owned
// item to use. Neither sends a request: each hands the chosen count to the opener's callback.
//
//   auto* buy = ui->MakePopup<content::ItemBuyUI>(ui::PopupType::ManyItemBuy);
//   buy->SetData(BCRT_GoldCoin, goods, ribbon, rate, price, gold / price, [](int n) { ... });
//   auto* use = ui->MakePopup<content::ItemUsePopupUI>(ui::PopupType::ManyItemUse);
//   use->SetData(slot, [](auto slot, int64_t n) { ... });   // bound: the slot's count
//
// The hub opens them with its offers (core::services::ItemUseOffer, ItemBuyOffer), which become
// the same set-up calls. The opener makes the type of the mode its set-up selects: closing picks
// the type by mode. Counts are 64-bit until they become the buy popup's 32-bit buyNum; a buy
// bound below 1 shows 0 and confirm does nothing.
//
// Parts (buy): Name, Explain, Icon, BG, Ribbon (+Label), InfoBG, BuyButton (+Label), Cash,
// TotalPrice, MovingIcon, IconTarget, Amount, ItemCount, NumSlider, NumInput, Total,
// ItemExplain, Tip, Minus, Plus. Parts (use): Title, Question, Amount, Icon, BG, Total,
// CountSlider, CountInput, ItemExplain, Tip, Minus, Plus, Max, UseButton (+Label).
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/services/HubPopups.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UIInput.h"

namespace nDataTables {
struct cItem_Display;
}

namespace content {

// Whether the lord holds `price` of the currency (the price label's red).
bool CanAfford(nDataTables::BuyConditionResourceType cashType, int64_t price);
// "{0}{1}": "[FF2424]" when not affordable, and the price grouped by thousands.
std::string TotalPriceText(nDataTables::BuyConditionResourceType cashType, int64_t price);
// The time-buff tip applies: the item's buff is in force now and does not add up.
bool TimeBuffTipApplies(nDataTables::ItemType itemType);

class ItemBuyUI : public ui::PopupController {
 public:
  enum class ItemBuyPopupType { Many = 0, One = 1 };
  using OnSelectBuyBtnCallBack = std::function<void(int _buyNum)>;

  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> BGSprite{this, "BG"};
  widgets::Part<widgets::UISprite> RibbonSprite{this, "Ribbon"};
  widgets::Part<widgets::UILabel> RibbonLabel{this, "Ribbon/Label"};
  widgets::Part<widgets::UISprite> InfoBGSprite{this, "InfoBG"};
  widgets::Part<widgets::UIButton> BuyButton{this, "BuyButton"};
  widgets::Part<widgets::UILabel> BuyLabel{this, "BuyButton/Label"};
  widgets::Part<widgets::UISprite> CashSprite{this, "Cash"};
  widgets::Part<widgets::UILabel> TotalPriceLabel{this, "TotalPrice"};
  widgets::Part<widgets::TweenPosition> IconTwPosition{this, "MovingIcon"};
  widgets::Part<widgets::TweenWidth> IconTwWidth{this, "MovingIcon"};
  widgets::Part<widgets::UISprite> MovingIcon{this, "MovingIcon"};
  widgets::Part<engine::Object> IconTargetPos{this, "IconTarget"};
  widgets::Part<widgets::UILabel> itemAmountLabel{this, "Amount"};
  widgets::Part<widgets::UILabel> itemCountLabel{this, "ItemCount"};
  widgets::Part<widgets::UISlider> NumSlider{this, "NumSlider"};
  widgets::Part<widgets::UIInput> NumInput{this, "NumInput"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "Total"};
  widgets::Part<widgets::UILabel> itemExplainLabel{this, "ItemExplain"};
  widgets::Part<widgets::UILabel> tipLabel{this, "Tip"};
  widgets::Part<widgets::UIButton> SubButton{this, "Minus"};
  widgets::Part<widgets::UIButton> AddButton{this, "Plus"};

  nDataTables::BuyConditionResourceType curCashType =
      nDataTables::BuyConditionResourceType::BCRT_GoldCoin;
  nDataTables::GoodsRibbonType curGoodsRibbonType = nDataTables::GoodsRibbonType::GRT_None;
  int curDiscountRate = 0;
  int curSalesPrice = 0;
  nDataTables::ItemType curItemType{};
  const nDataTables::cItem_Display* displayData = nullptr;
  int buyNum = 1;
  int64_t BuyableCount = 1;
  int64_t totalPrice = 0;
  ItemBuyPopupType itemBuyPopupType = ItemBuyPopupType::Many;
  int64_t ItemCount = 0;
  OnSelectBuyBtnCallBack OnSelectBuyBtn;

  void SetData(nDataTables::BuyConditionResourceType cashType, nDataTables::ItemType itemType,
               int salesPrice, int64_t maxCount, OnSelectBuyBtnCallBack callback);
  void SetData(nDataTables::BuyConditionResourceType cashType, nDataTables::ItemType itemType,
               int salesPrice, OnSelectBuyBtnCallBack callback);
  void SetData(nDataTables::BuyConditionResourceType cashType, nDataTables::GoodsType goodsType,
               nDataTables::GoodsRibbonType goodsRibbonType, int discountRate, int salesPrice,
               int64_t maxCount, OnSelectBuyBtnCallBack callback);
  void SetData(nDataTables::BuyConditionResourceType cashType, nDataTables::GoodsType goodsType,
               int salesPrice, int64_t maxCount, OnSelectBuyBtnCallBack callback);
  void SetDataForOneItem(nDataTables::BuyConditionResourceType _CashType,
                         nDataTables::ItemType _ItemType, int _Price,
                         OnSelectBuyBtnCallBack _Callback);
  void SetDataForOneItem(nDataTables::BuyConditionResourceType _CashType,
                         nDataTables::ItemType _ItemType, OnSelectBuyBtnCallBack _Callback);
  void SetDataForMarketItem(nDataTables::BuyConditionResourceType _CashType,
                            nDataTables::ItemType _ItemType, int _itemCount, int64_t _itemDiscount,
                            OnSelectBuyBtnCallBack _Callback);
  void SetItemBuyPopupType(ItemBuyPopupType _ItemBuyPopupType) {
    itemBuyPopupType = _ItemBuyPopupType;
  }

  void SelecSubBtn() { ChangeBuyNum(static_cast<int64_t>(buyNum) - 1); }
  void SelectAddBtn() { ChangeBuyNum(static_cast<int64_t>(buyNum) + 1); }
  void OnChangeSlider();
  void OnChangeInput();
  void ChangeBuyNum(int64_t num);
  void SetTotalPriceLabel(int64_t _price);
  void SelectBuyBtn();
  void OnClickBackButton() override;
  // The icon flies from a world point and width into the popup.
  void PlayAni(engine::Vec3 startPos, float startWidth);
  // The moving icon's own width, where its width tween ends (taken before any tween moves it).
  int MovingIconWidth() {
    if (movingIconWidth_ < 0) movingIconWidth_ = MovingIcon->Width();
    return movingIconWidth_;
  }
  void EndAni();
  void SetTimeBuffTip();

  // {ItemBuyOffer} or {ItemBuyOffer, BuyConditionResourceType}
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetItem(nDataTables::ItemType itemType);
  void Draw();
  bool showing_ = false;
  int movingIconWidth_ = -1;
};

class ItemUsePopupUI : public ui::PopupController {
 public:
  enum class ItemUsePopupType { One = 0, Many = 1 };
  using OnItemUseClick =
      std::function<void(std::shared_ptr<packet_client2continent::InvenSlot> slot, int64_t useNum)>;

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> buyItemQuestionLabel{this, "Question"};
  widgets::Part<widgets::UILabel> itemAmountLabel{this, "Amount"};
  widgets::Part<widgets::UISprite> itemIconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> itemBGSprite{this, "BG"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "Total"};
  widgets::Part<widgets::UISlider> CountSlider{this, "CountSlider"};
  widgets::Part<widgets::UIInput> CountInput{this, "CountInput"};
  widgets::Part<widgets::UILabel> itemExplainLabel{this, "ItemExplain"};
  widgets::Part<widgets::UILabel> tipLabel{this, "Tip"};
  widgets::Part<widgets::UIButton> SubButton{this, "Minus"};
  widgets::Part<widgets::UIButton> AddButton{this, "Plus"};
  widgets::Part<widgets::UIButton> MaxButton{this, "Max"};
  widgets::Part<widgets::UIButton> UseButton{this, "UseButton"};
  widgets::Part<widgets::UILabel> UseLabel{this, "UseButton/Label"};

  ItemUsePopupType itemUsePopupType = ItemUsePopupType::Many;
  std::shared_ptr<packet_client2continent::InvenSlot> curSlotInfo;
  const nDataTables::cItem_Display* displayData = nullptr;
  int64_t useItemNum = 1;
  int64_t useItemMaxNum = 1;
  OnItemUseClick OnUseClick;

  void SetData(std::shared_ptr<packet_client2continent::InvenSlot> invenSlot, int64_t max,
               OnItemUseClick onUseClick);
  void SetData(std::shared_ptr<packet_client2continent::InvenSlot> invenSlot,
               OnItemUseClick onUseClick);
  void SetDataForOneItem(nDataTables::ItemType _ItemType, OnItemUseClick onUseClick);

  void SelectSubBtn() { ChangeUseNum(useItemNum - 1); }
  void SelectAddBtn() { ChangeUseNum(useItemNum + 1); }
  void OnChangeSlider();
  void OnFastSelect();
  void OnSubmitInput();
  void ChangeUseNum(int64_t num);
  // Hands the slot and count to the callback; the callback closes the popup.
  void SelectUseConfirmBtn();
  void OnClickBackButton() override;

  // {ItemUseOffer}
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Draw();
  bool showing_ = false;
};

}  // namespace content
