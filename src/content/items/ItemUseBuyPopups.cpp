/*
 * Turns an offer to buy or use an item into a popup that settles on a count and passes it to a
 * callback. Set-up calls store item, price, bound, mode and callback; they draw at once if the
 * popup has started, otherwise Start draws what was stored. In Many mode the buttons, slider,
 * typed input and redraws go through ChangeBuyNum or ChangeUseNum, which clamp the count and write
 * it back to the controls. One mode hides those controls and settles on a count of 1. Confirming a
 * buy closes the popup before the callback runs, while confirming a use leaves closing to the
 * callback.
 */
#include "content/items/ItemUseBuyPopups.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "engine/Routine.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubAccess.h"
#include "routine/item/HubWallet.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemCounts.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/IntegratedShopTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::BuyConditionResourceType;
using nDataTables::GoodsRibbonType;
using nDataTables::ItemType;
using BCRT = nDataTables::BuyConditionResourceType;

namespace {

// Crown coins are held as an inventory item, so their balance is an item count and not a resource
// amount.
constexpr ItemType kCrownCoin = static_cast<ItemType>(6510);

// A null row falls back to the zero grade's colour, so items without display data still get a
// background. Channels are scaled from 0..255 to 0..1, so 51 becomes 0.2.
widgets::Color GradeColor(const nDataTables::cItem_Display* row) {
  const rules::Color32 c =
      rules::GameUtils::GetItemBGColor(row ? row->ItemIconGrade : nDataTables::ItemGradeType{});
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

int64_t Owned(ItemType type) {
  return rules::GameUtils::GetItemCount(rules::GameUtils::MyInventories(), type);
}

// Borrowed pointer into the shared game data, null while any layer of the alliance record is
// absent. Callers test it and read it at once; they do not store it.
const pc::MyAllianceInfo* AllianceRecord() {
  const auto& a = core::GameData::MyAllianceInfo;
  if (!a || !a->MyAllianceInfo_data) return nullptr;
  return a->MyAllianceInfo_data->Info.get();
}

// The count a control asks for, shown without firing the control's own change events.
void ShowCountControls(widgets::UISlider* slider, widgets::UIInput* input, float position,
                       int64_t count, bool& showing) {
  // The flag is the popup's own showing_, passed by reference. Its slider and input handlers
  // return early while it is set; otherwise a change event raised by SetValue would turn the
  // rounded slider position back into a count and overwrite the exact one.
  showing = true;
  if (slider) slider->SetValue(position);
  if (input) input->Set(std::to_string(count), false);
  showing = false;
}

void CloseOwn(ui::PopupType type) {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(type);
}

}  // namespace

// Each group of currencies keeps its balance in a different place: resource totals, the alliance
// record or the inventory. A currency whose balance cannot be found counts as not affordable, even
// at price 0.
bool CanAfford(BuyConditionResourceType cashType, int64_t price) {
  switch (cashType) {
    case BCRT::BCRT_None:
      return false;
    case BCRT::BCRT_GoldCoin:
    case BCRT::BCRT_Food:
    case BCRT::BCRT_Wood:
    case BCRT::BCRT_Stone:
    case BCRT::BCRT_Iron:
    case BCRT::BCRT_SilverCoin:
      // The first mapping row for the currency names the resource whose total is compared.
      for (const auto& row : datatables::ResourceTable()->BuyConditionResourceType_Mapping)
        if (row.DisplayResourceEnum == cashType)
          return rules::GameUtils::GetMyTotalResourceAmount(row.ResourceType) >= price;
      return false;
    case BCRT::BCRT_AllianceToken: {
      const auto* a = AllianceRecord();
      return a && a->AllianceToken >= price;
    }
    case BCRT::BCRT_AllianceHonor: {
      const auto* a = AllianceRecord();
      return a && a->MyAlHonor >= price;
    }
    case BCRT::BCRT_CrownCoin: {
      const int64_t held = Owned(kCrownCoin);
      // Holding none fails even at price 0, whereas the resource branch accepts 0 >= 0.
      return held > 0 && held >= price;
    }
    default:
      // Remaining currencies are paid with an item, so the shop mapping names the item to count.
      for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_ResourceMapping)
        if (row.BuyConditionResourceType == cashType) return Owned(row.ItemType) >= price;
      return false;
  }
}

// Affordability is judged when the text is built, so a later change of balance shows only after
// the label is set again.
std::string TotalPriceText(BuyConditionResourceType cashType, int64_t price) {
  return base::Format(
      "{0}{1}",
      CanAfford(cashType, price) ? std::string() : std::string(rules::GameUtils::LESS_COUNT_COLOR),
      rules::GameUtils::GetAmountStr(price, false));
}

// Goes from the item to its buff and from the buff to its overlap setting, with the first matching
// row deciding at each step. A missing town, item row or attribute row means no tip, and so does a
// buff that is not in force at the current server tick.
bool TimeBuffTipApplies(ItemType itemType) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return false;
  for (const auto& row : datatables::ItemTable()->Item_TimeBuffItem) {
    if (row.ItemTypeNum != itemType) continue;
    if (!town->CheckApplyBuffEff(row.BuffEffectIDType, rules::GameUtils::CurrentServerTick()))
      return false;
    for (const auto& a : datatables::EffectTable()->Buff_Attribute)
      if (a.BuffEffectIDType == row.BuffEffectIDType) return a.BuffTimeOverlap == 0;
    return false;
  }
  return false;
}

// --- the buy popup ---

void ItemBuyUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(SubButton->onClick, [this] { SelecSubBtn(); });
  widgets::EventDelegate::Set(AddButton->onClick, [this] { SelectAddBtn(); });
  widgets::EventDelegate::Set(BuyButton->onClick, [this] { SelectBuyBtn(); });
  // A slider without a bar takes no drag: the count could only be stepped.
  widgets::GiveSliderABar(*NumSlider);
  widgets::EventDelegate::Set(NumSlider->onChange, [this] { OnChangeSlider(); });
  widgets::EventDelegate::Set(NumInput->onSubmit, [this] { OnChangeInput(); });
  widgets::EventDelegate::Set(IconTwPosition->onFinished, [this] { EndAni(); });
  // Both tweens stay off until FlyIn has given them their start and end values.
  IconTwPosition->SetEnabled(false);
  IconTwWidth->SetEnabled(false);
  widgets::ShowSizeOnDump(MovingIcon->GetObject());
  tipLabel->GetObject().SetActive(false);
}

void ItemBuyUI::Start() {
  PopupController::Start();
  // Set-up calls made before this point only stored their values; the Draw below is what first
  // shows them.
  rules::GameUtils::SetUIInput_Integer(NumInput.Get());
  Draw();
}

// Shared tail of the set-up calls. It may draw immediately, so mode, currency, price, bound and
// callback must be stored before it is called.
void ItemBuyUI::SetItem(ItemType itemType) {
  curItemType = itemType;
  displayData = rules::GameUtils::GetItem_Display(itemType);
  if (HasStarted()) Draw();
}

void ItemBuyUI::SetData(BCRT cashType, ItemType itemType, int salesPrice, int64_t maxCount,
                        OnSelectBuyBtnCallBack callback) {
  itemBuyPopupType = ItemBuyPopupType::Many;
  curCashType = cashType;
  curGoodsRibbonType = GoodsRibbonType::GRT_None;
  curDiscountRate = 0;
  curSalesPrice = salesPrice;
  OnSelectBuyBtn = std::move(callback);
  const auto* row = rules::GameUtils::GetItem_Display(itemType);
  // The caller's limit, often what the lord can pay for, is combined with the item's own purchase
  // limit, passed as 0 when there is no display row. buyNum is not reset here: Draw fits the
  // previous count to the new bound.
  BuyableCount = rules::BoundedBuyCount(maxCount, row ? row->MaxBuyCount_Cla : 0);
  SetItem(itemType);
}

void ItemBuyUI::SetData(BCRT cashType, ItemType itemType, int salesPrice,
                        OnSelectBuyBtnCallBack callback) {
  itemBuyPopupType = ItemBuyPopupType::Many;
  curCashType = cashType;
  curGoodsRibbonType = GoodsRibbonType::GRT_None;
  curDiscountRate = 0;
  curSalesPrice = salesPrice;
  OnSelectBuyBtn = std::move(callback);
  const auto* row = rules::GameUtils::GetItem_Display(itemType);
  // No lower bound here: an item without a limit offers nothing to buy.
  BuyableCount = row ? row->MaxBuyCount_Cla : 0;
  SetItem(itemType);
}

void ItemBuyUI::SetData(BCRT cashType, nDataTables::GoodsType goodsType,
                        GoodsRibbonType goodsRibbonType, int discountRate, int salesPrice,
                        int64_t maxCount, OnSelectBuyBtnCallBack callback) {
  ItemType item{};
  // Cleared first so that goods without a mapping row do not show the amount of an earlier offer;
  // Draw leaves the label blank below 1.
  ItemCount = 0;
  if (const auto* row = datatables::GoodsMapping(*datatables::ShopTable(), goodsType)) {
    item = row->ItemType;
    ItemCount = row->Amount;
  }
  SetData(cashType, item, salesPrice, maxCount, std::move(callback));
  // The item overload has just reset ribbon and rate, so they are stored after it. It may also
  // have drawn without them, hence the second Draw.
  curGoodsRibbonType = goodsRibbonType;
  curDiscountRate = discountRate;
  if (HasStarted()) Draw();
}

void ItemBuyUI::SetData(BCRT cashType, nDataTables::GoodsType goodsType, int salesPrice,
                        int64_t maxCount, OnSelectBuyBtnCallBack callback) {
  SetData(cashType, goodsType, GoodsRibbonType::GRT_None, 0, salesPrice, maxCount,
          std::move(callback));
}

void ItemBuyUI::SetDataForOneItem(BCRT _CashType, ItemType _ItemType, int _Price,
                                  OnSelectBuyBtnCallBack _Callback) {
  itemBuyPopupType = ItemBuyPopupType::One;
  curCashType = _CashType;
  curGoodsRibbonType = GoodsRibbonType::GRT_None;
  curDiscountRate = 0;
  curSalesPrice = _Price;
  // Stored here as well as in Draw, so the total is right even if the popup has not started.
  totalPrice = _Price;
  OnSelectBuyBtn = std::move(_Callback);
  const auto* list = rules::GameUtils::GetItem_List(_ItemType);
  const auto* display = rules::GameUtils::GetItem_Display(_ItemType);
  const int64_t gold =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  // This bound is derived from the gold held and the item's listed gold cost. Draw does not use it
  // in One mode, where buyNum is pinned to 1.
  BuyableCount = rules::BoundedBuyCount(rules::AffordableCount(gold, list ? list->GoldCoinCost : 0),
                                        display ? display->MaxBuyCount_Cla : 0);
  SetItem(_ItemType);
  // Reads curItemType, so it has to follow SetItem.
  SetTimeBuffTip();
}

void ItemBuyUI::SetDataForOneItem(BCRT _CashType, ItemType _ItemType,
                                  OnSelectBuyBtnCallBack _Callback) {
  // The price defaults to the item's listed gold cost, or 0 when the item has no list row.
  const auto* list = rules::GameUtils::GetItem_List(_ItemType);
  SetDataForOneItem(_CashType, _ItemType, list ? list->GoldCoinCost : 0, std::move(_Callback));
}

void ItemBuyUI::SetDataForMarketItem(BCRT _CashType, ItemType _ItemType, int _itemCount,
                                     int64_t _itemDiscount, OnSelectBuyBtnCallBack _Callback) {
  itemBuyPopupType = ItemBuyPopupType::One;
  curCashType = _CashType;
  curGoodsRibbonType = GoodsRibbonType::GRT_None;
  curDiscountRate = 0;
  // _itemDiscount is the price to pay, not a rate. It is clamped before narrowing because a plain
  // cast could wrap: 3,000,000,000 becomes 2,147,483,647 and a negative value becomes 0. Draw
  // later copies this clamped price into totalPrice.
  curSalesPrice = static_cast<int>(std::clamp<int64_t>(_itemDiscount, 0, INT32_MAX));
  totalPrice = _itemDiscount;
  ItemCount = _itemCount;
  OnSelectBuyBtn = std::move(_Callback);
  SetItem(_ItemType);
}

// Rebuilds the view from the stored fields, so it can be repeated after any change to them. In
// Many mode it also changes state, since ChangeBuyNum clamps buyNum and recomputes the total.
void ItemBuyUI::Draw() {
  rules::GameUtils::SetItemIconSprite(IconSprite.Get(), curItemType);
  const std::string name = rules::GameUtils::GetItemName(displayData).value_or(std::string());
  NameLabel->SetText(name);
  ExplainLabel->SetText(curCashType == BCRT::BCRT_AllianceToken
                            ? ui::LocalFormat("String_UI_Alliance", 10161, name)
                            : ui::LocalFormat("String_UI_InventoryShop", 10043, name));
  itemAmountLabel->SetText(rules::GameUtils::GetItemAmount(displayData));
  itemCountLabel->SetText(ItemCount < 1 ? std::string() : std::to_string(ItemCount));
  BuyLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10044));
  const bool many = itemBuyPopupType == ItemBuyPopupType::Many;
  for (engine::Object* o :
       {&NumSlider->GetObject(), &NumInput->GetObject(), &SubButton->GetObject(),
        &AddButton->GetObject(), &TotalLabel->GetObject()})
    o->SetActive(many);
  itemExplainLabel->GetObject().SetActive(!many);
  if (many) {
    TotalLabel->SetText(base::Format("/ {0}", BuyableCount));
    ChangeBuyNum(buyNum);
  } else {
    // The count controls are hidden in this mode, so the count is forced to 1 whatever an earlier
    // set-up left. totalPrice must match, because SelectBuyBtn compares it with the gold held.
    buyNum = 1;
    totalPrice = curSalesPrice;
    SetTotalPriceLabel(curSalesPrice);
    itemExplainLabel->SetText(rules::GameUtils::GetItemExplain(curItemType));
  }
  switch (curGoodsRibbonType) {
    case GoodsRibbonType::GRT_Discount:
      RibbonSprite->GetObject().SetActive(true);
      RibbonSprite->SetSpriteName("ribbon_1");
      RibbonLabel->SetText(ui::LocalFormat("String_UI_InventoryShop", 10036, curDiscountRate));
      break;
    case GoodsRibbonType::GRT_HotSale:
      RibbonSprite->GetObject().SetActive(true);
      RibbonSprite->SetSpriteName("ribbon_3");
      RibbonLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10035));
      break;
    default:
      // Hidden explicitly, since an earlier draw may have shown a ribbon.
      RibbonSprite->GetObject().SetActive(false);
  }
  // A currency without a row here leaves the cash sprite as it was.
  for (const auto& row : datatables::ResourceTable()->BuyConditionResourceType_Mapping) {
    if (row.DisplayResourceEnum != curCashType) continue;
    rules::GameUtils::SetResourceSprite(CashSprite.Get(), row.ResourceType);
    break;
  }
  BGSprite->color = GradeColor(displayData);
}

// The one place where a chosen count is clamped, so controls, buyNum and totalPrice stay in step.
// At a price of 250, a count of 4 gives a total of 1000.
void ItemBuyUI::ChangeBuyNum(int64_t num) {
  buyNum = rules::ClampBuyNum(num, BuyableCount);
  ShowCountControls(NumSlider.Get(), NumInput.Get(),
                    rules::SliderPosition(buyNum, BuyableCount, 1.f), buyNum, showing_);
  // Both factors are widened first, since 100,000 pieces at 100,000 each is 10,000,000,000 and
  // does not fit in 32 bits. Saturating keeps an extreme total large instead of letting it wrap
  // below the gold held.
  totalPrice =
      base::SaturatingMul(static_cast<int64_t>(buyNum), static_cast<int64_t>(curSalesPrice));
  SetTotalPriceLabel(totalPrice);
}

void ItemBuyUI::OnChangeSlider() {
  if (showing_) return;
  ChangeBuyNum(rules::SliderCount(NumSlider->Value(), BuyableCount));
}

void ItemBuyUI::OnChangeInput() {
  // Text still being edited is ignored; the count is taken once the input is no longer selected.
  if (showing_ || NumInput->IsSelected()) return;
  ChangeBuyNum(rules::ParseCount64(NumInput->Value()));
}

void ItemBuyUI::SetTotalPriceLabel(int64_t _price) {
  TotalPriceLabel->SetText(TotalPriceText(curCashType, _price));
}

void ItemBuyUI::SelectBuyBtn() {
  // A bound below 1 leaves buyNum at 0, so there is nothing to confirm.
  if (buyNum < 1 || !OnSelectBuyBtn) return;
  // Gold is the one currency checked here. With 900 gold and a total of 1000, the gold purchase
  // popup opens, this popup stays up and the callback does not run. Other currencies go straight
  // to the callback, which has to deal with a shortage itself.
  if (curCashType == BCRT::BCRT_GoldCoin &&
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin) <
          totalPrice) {
    if (auto* hub = routine::Hub<routine::HubWallet>())
      hub->OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType::BGAT_None);
    return;
  }
  // Callback and count are copied to locals because closing may destroy this popup and its members
  // before cb runs.
  const auto cb = OnSelectBuyBtn;
  const int chosen = buyNum;
  OnClickBackButton();
  cb(chosen);
}

void ItemBuyUI::OnClickBackButton() {
  // The type follows the current mode, so changing the mode alone also changes which popup gets
  // closed.
  CloseOwn(itemBuyPopupType == ItemBuyPopupType::One ? ui::PopupType::OneItemBuy
                                                     : ui::PopupType::ManyItemBuy);
}

namespace {

// Hides the info background and the icon, waits one frame, then starts the move and the width
// change together. EndAni brings the background back when the position tween finishes.
engine::Routine FlyIn(ItemBuyUI* popup, engine::Vec3 startPos, float startWidth) {
  popup->InfoBGSprite->SetAlpha(0);
  widgets::UISprite& icon = *popup->MovingIcon;
  icon.GetObject().SetActive(false);
  widgets::TweenPosition& tw = *popup->IconTwPosition;
  tw.worldSpace = true;
  // x and y come from the caller, but the icon keeps its own depth.
  tw.from = {startPos.x, startPos.y, icon.GetObject().Position().z};
  widgets::TweenWidth& grow = *popup->IconTwWidth;
  grow.from = startWidth;
  // The cached width is used because the sprite's current width may be one an earlier tween left
  // behind.
  grow.to = static_cast<float>(popup->MovingIconWidth());
  co_await engine::NextFrame{};
  icon.GetObject().SetActive(true);
  // The target is read after the wait, so the flight ends where the popup stands in that frame
  // rather than where it stood when PlayAni was called.
  tw.to = popup->IconTargetPos->Position();
  // Rewinding both tweens makes a repeated flight begin at its start values again.
  tw.ResetToBeginning();
  grow.ResetToBeginning();
  tw.PlayForward();
  grow.PlayForward();
}

}  // namespace

void ItemBuyUI::PlayAni(engine::Vec3 startPos, float startWidth) {
  // Uses the stored item, so a set-up call has to come before PlayAni.
  rules::GameUtils::SetItemIconSprite(MovingIcon.Get(), curItemType);
  StartRoutine(FlyIn(this, startPos, startWidth));
}

void ItemBuyUI::EndAni() { InfoBGSprite->SetAlpha(1); }

void ItemBuyUI::SetTimeBuffTip() {
  const bool on = TimeBuffTipApplies(curItemType);
  tipLabel->GetObject().SetActive(on);
  if (on) tipLabel->SetText(ui::LocalText("String_UI_Field", 10172));
}

void ItemBuyUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so empty or
  // foreign arguments leave the popup unchanged.
  const auto* offer =
      args.empty() ? nullptr : std::any_cast<core::services::ItemBuyOffer>(&args[0]);
  if (!offer) return;
  auto buy = offer->onBuy;
  // Wraps the offer's action so that the stored callback is always callable; an offer without an
  // action still lets the popup confirm and close.
  auto cb = [buy](int n) {
    if (buy) buy(n);
  };
  // Offers carry 64-bit prices while the set-up calls take int, so the price is limited to
  // 0..INT32_MAX before the cast.
  const int price = static_cast<int>(std::clamp<int64_t>(offer->price, 0, INT32_MAX));
  // A shop of another currency hands it after the offer.
  const auto* given = args.size() > 1 ? std::any_cast<BCRT>(&args[1]) : nullptr;
  const BCRT cash = given ? *given : BCRT::BCRT_GoldCoin;
  const auto item = static_cast<ItemType>(offer->itemType);
  // The mode is taken from the type this popup was opened as, which keeps OnClickBackButton
  // closing the right one.
  const bool one = popupType == ui::PopupType::OneItemBuy;
  if (offer->goodsType != 0) {
    SetData(cash, static_cast<nDataTables::GoodsType>(offer->goodsType),
            static_cast<GoodsRibbonType>(offer->ribbon), offer->discountRate, price,
            offer->maxCount, cb);
    // Goods of another shop's sheet name their item in the offer.
    if (curItemType == ItemType{} && item != ItemType{}) {
      // The goods lookup named no item, so SetData bounded the count without an item limit. The
      // bound is worked out again with this item's limit before SetItem draws.
      const auto* row = rules::GameUtils::GetItem_Display(item);
      BuyableCount = rules::BoundedBuyCount(offer->maxCount, row ? row->MaxBuyCount_Cla : 0);
      SetItem(item);
    }
    // Goods keep their amount and ribbon in either popup; only the mode follows the popup.
    SetItemBuyPopupType(one ? ItemBuyPopupType::One : ItemBuyPopupType::Many);
    // SetData selected Many and may have drawn that way, so the view is drawn again in the final
    // mode.
    if (HasStarted()) Draw();
    return;
  }
  if (one) {
    SetDataForOneItem(cash, item, price, cb);
    return;
  }
  SetData(cash, item, price, offer->maxCount, cb);
}

// --- the use popup ---

void ItemUsePopupUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(SubButton->onClick, [this] { SelectSubBtn(); });
  widgets::EventDelegate::Set(AddButton->onClick, [this] { SelectAddBtn(); });
  widgets::EventDelegate::Set(MaxButton->onClick, [this] { OnFastSelect(); });
  widgets::EventDelegate::Set(UseButton->onClick, [this] { SelectUseConfirmBtn(); });
  widgets::GiveSliderABar(*CountSlider);
  widgets::EventDelegate::Set(CountSlider->onChange, [this] { OnChangeSlider(); });
  widgets::EventDelegate::Set(CountInput->onSubmit, [this] { OnSubmitInput(); });
  tipLabel->GetObject().SetActive(false);
}

void ItemUsePopupUI::Start() {
  PopupController::Start();
  rules::GameUtils::SetUIInput_Integer(CountInput.Get());
  Draw();
}

void ItemUsePopupUI::SetData(std::shared_ptr<pc::InvenSlot> invenSlot, int64_t max,
                             OnItemUseClick onUseClick) {
  itemUsePopupType = ItemUsePopupType::Many;
  curSlotInfo = std::move(invenSlot);
  // The bound is at least 1, so a max of 0 or less still offers a single use. The count restarts
  // at 1 on each set-up, unlike buyNum in the buy popup.
  useItemMaxNum = std::max<int64_t>(1, max);
  useItemNum = 1;
  OnUseClick = std::move(onUseClick);
  if (HasStarted()) Draw();
}

void ItemUsePopupUI::SetData(std::shared_ptr<pc::InvenSlot> invenSlot, OnItemUseClick onUseClick) {
  // Read in its own statement because the next line moves invenSlot away. A missing slot or item
  // counts as 1.
  const int64_t held = invenSlot && invenSlot->Item ? invenSlot->Item->ItemCount : 1;
  SetData(std::move(invenSlot), held, std::move(onUseClick));
}

void ItemUsePopupUI::SetDataForOneItem(ItemType _ItemType, OnItemUseClick onUseClick) {
  itemUsePopupType = ItemUsePopupType::One;
  const pc::InvenSlot* held =
      rules::GameUtils::GetInvenSlot(rules::GameUtils::MyInventories(), _ItemType);
  // An owned item is shown from a copy of its slot, so replacing or removing the inventory's slot
  // does not leave the popup with a dangling pointer. For an item not owned, a new slot carrying
  // just the type gives Draw and the callback something to work with.
  if (held) {
    curSlotInfo = std::make_shared<pc::InvenSlot>(*held);
  } else {
    curSlotInfo = std::make_shared<pc::InvenSlot>();
    curSlotInfo->Item = std::make_shared<pc::InvenItem>();
    curSlotInfo->Item->ItemType = static_cast<uint16_t>(_ItemType);
  }
  useItemNum = 1;
  useItemMaxNum = 1;
  OnUseClick = std::move(onUseClick);
  if (HasStarted()) Draw();
}

void ItemUsePopupUI::Draw() {
  // Without a slot or item the zero type is drawn, so the popup can start before any set-up call.
  const ItemType type = curSlotInfo && curSlotInfo->Item
                            ? static_cast<ItemType>(curSlotInfo->Item->ItemType)
                            : ItemType{};
  displayData = rules::GameUtils::GetItem_Display(type);
  itemBGSprite->color = GradeColor(displayData);
  rules::GameUtils::SetItemIconSprite(itemIconSprite.Get(), type);
  itemAmountLabel->SetText(rules::GameUtils::GetItemAmount(displayData));
  TitleLabel->SetText(rules::GameUtils::GetItemName(displayData).value_or(std::string()));
  const std::string explain = rules::GameUtils::GetItemExplain(type);
  buyItemQuestionLabel->SetText(explain);
  UseLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10030));
  const bool many = itemUsePopupType == ItemUsePopupType::Many;
  for (engine::Object* o :
       {&CountSlider->GetObject(), &CountInput->GetObject(), &SubButton->GetObject(),
        &AddButton->GetObject(), &MaxButton->GetObject()})
    o->SetActive(many);
  itemExplainLabel->GetObject().SetActive(!many);
  if (many) {
    TotalLabel->SetText(base::Format("/ {0}", useItemMaxNum));
    ChangeUseNum(useItemNum);
    // The tip and the held count below belong to One mode; Many shows the bound after a slash
    // instead.
    return;
  }
  itemExplainLabel->SetText(explain);
  TotalLabel->SetText(
      std::to_string(curSlotInfo && curSlotInfo->Item ? curSlotInfo->Item->ItemCount : 0));
  const bool tip = TimeBuffTipApplies(type);
  tipLabel->GetObject().SetActive(tip);
  if (tip) tipLabel->SetText(ui::LocalText("String_UI_Field", 10172));
}

// The buttons, slider, input and Draw all pass through here, which keeps useItemNum within the
// bound and the controls in line with it.
void ItemUsePopupUI::ChangeUseNum(int64_t num) {
  useItemNum = rules::ClampUseNum(num, useItemMaxNum);
  ShowCountControls(CountSlider.Get(), CountInput.Get(),
                    rules::SliderPosition(useItemNum, useItemMaxNum, 1.f), useItemNum, showing_);
}

void ItemUsePopupUI::OnChangeSlider() {
  if (showing_) return;
  ChangeUseNum(rules::SliderCount(CountSlider->Value(), useItemMaxNum));
}

void ItemUsePopupUI::OnFastSelect() {
  // Works as a toggle: with a maximum of 30, a count of 7 jumps to 30 and the next press goes back
  // to 1.
  ChangeUseNum(useItemNum != useItemMaxNum ? useItemMaxNum : 1);
}

void ItemUsePopupUI::OnSubmitInput() {
  if (showing_ || CountInput->IsSelected()) return;
  ChangeUseNum(rules::ParseCount64(CountInput->Value()));
}

void ItemUsePopupUI::SelectUseConfirmBtn() {
  if (!OnUseClick) return;
  // A local copy, because the callback may close this popup or set it up again, replacing
  // OnUseClick while it is still running.
  const auto cb = OnUseClick;
  cb(curSlotInfo, itemUsePopupType == ItemUsePopupType::One ? 1 : useItemNum);
}

void ItemUsePopupUI::OnClickBackButton() {
  CloseOwn(itemUsePopupType == ItemUsePopupType::One ? ui::PopupType::OneItemUse
                                                     : ui::PopupType::ManyItemUse);
}

void ItemUsePopupUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* offer =
      args.empty() ? nullptr : std::any_cast<core::services::ItemUseOffer>(&args[0]);
  if (!offer) return;
  auto use = offer->onUse;
  // An offer's action is the hub's: the popup it came with closes once it ran.
  engine::WeakHandle<ItemUsePopupUI> self = WeakAs<ItemUsePopupUI>();
  auto cb = [use, self](const std::shared_ptr<pc::InvenSlot>&, int64_t n) {
    if (use) use(n);
    // The action may already have closed the popup, in which case the handle gives null and
    // nothing is closed twice.
    if (auto* p = self.Get()) p->OnClickBackButton();
  };
  const auto type = static_cast<ItemType>(offer->itemType);
  if (popupType == ui::PopupType::OneItemUse) {
    SetDataForOneItem(type, cb);
    return;
  }
  // The slot is built from the offer rather than looked up in the inventory. Held count and bound
  // are separate: with 50 held and a maxCount of 20, the slot says 50 but the label reads "/ 20"
  // and the count stops at 20.
  auto slot = std::make_shared<pc::InvenSlot>();
  slot->Item = std::make_shared<pc::InvenItem>();
  slot->Item->ItemType = offer->itemType;
  slot->Item->ItemCount = offer->held;
  SetData(slot, offer->maxCount, cb);
}

}  // namespace content
