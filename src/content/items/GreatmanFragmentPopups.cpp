/*
 * Runs the exchange popup and the preview popup of a currency item, both starting from the item
 * type and finding its shop through the mapping table. In the exchange popup SetInfo rebuilds
 * everything, and each way of changing the count, whether buttons, slider, text input or a newly
 * picked product, ends in SetNum, which recomputes the limit and redraws the amounts. An observer
 * on the same object passes game notifications on to that popup. The preview only lists what the
 * shop's products give and keeps no count.
 */
#include "content/items/GreatmanFragmentPopups.h"

#include <algorithm>
#include <string>

#include "content/shop/IntegratedShopPopup.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubIntegratedShop.h"
#include "routine/item/HubWallet.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/shop/IntegratedShopRules.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/ItemInfoButton.h"
#include "ui/UIText.h"

namespace content {

namespace GU = rules::GameUtils;
using nDataTables::IntegrateShopType;
using nDataTables::ItemType;
using PopupType = ui::PopupType;

namespace {

constexpr std::string_view kFragmentShopSheet = "String_UI_IntegratedShop";

ui::UIManager* FragmentUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

void FragmentToast(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

// Copies the rows of one shop in table order. That order decides the cell numbers and which
// product is picked first.
std::vector<nDataTables::cIntegratedShop_Category> FragmentCategoryRows(IntegrateShopType shop) {
  std::vector<nDataTables::cIntegratedShop_Category> out;
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_Category)
    if (row.IntegrateShopType == shop) out.push_back(row);
  return out;
}

// The first row for the shop wins; null means the shop has no package.
const nDataTables::cGreatmanCashPackage_BuyPopup* FragmentPackageRow(IntegrateShopType shop) {
  for (const auto& row : datatables::CashPackageTable()->GreatmanCashPackage_BuyPopup)
    if (row.IntegrateShopType == shop) return &row;
  return nullptr;
}

// The result points into `args`, so use it before they go away. It is null when there are no
// arguments or the first is not an ItemType.
const ItemType* QueuedFragmentItem(const std::vector<std::any>& args) {
  return args.empty() ? nullptr : std::any_cast<ItemType>(&args[0]);
}

template <class Self>
void BindFragmentClick(Self* self, widgets::UIButton* button, void (Self::*fn)()) {
  // The handler holds a weak handle, so a click delivered after the popup is destroyed does
  // nothing instead of calling into a dead object.
  widgets::EventDelegate::Set(button->onClick, [weak = self->template WeakAs<Self>(), fn] {
    if (auto* s = weak.Get()) (s->*fn)();
  });
}

}  // namespace

IntegrateShopType IntegratedShopOfCurrency(ItemType itemType) {
  for (const auto& row : datatables::ItemTable()->Item_IntegratedShopMapping)
    if (row.ItemType == itemType) return row.IntegrateShopType;
  return IntegrateShopType::IST_None;
}

// --- Exchange ---------------------------------------------------------------------------------

void GreatmanFragmentExchangePopup::Awake() {
  PopupController::Awake();
  BindFragmentClick(this, addButton.Get(), &GreatmanFragmentExchangePopup::OnAdd);
  BindFragmentClick(this, decreaseButton.Get(), &GreatmanFragmentExchangePopup::OnDecrease);
  BindFragmentClick(this, fastSelectButton.Get(), &GreatmanFragmentExchangePopup::OnFastSelect);
  BindFragmentClick(this, exchangeButton.Get(), &GreatmanFragmentExchangePopup::OnExchange);
  BindFragmentClick(this, packageButton.Get(), &GreatmanFragmentExchangePopup::OnPackage);
  BindFragmentClick(this, backButton.Get(), &GreatmanFragmentExchangePopup::OnClickBackButton);
  BindCloseAll(closeAllButton.Get());
  widgets::GiveSliderABar(*slider);
  auto weak = WeakAs<GreatmanFragmentExchangePopup>();
  // Slider and input use the same weak handle as the buttons. The slider handler also runs when
  // code moves the slider, which is why OnSlider checks settingNum_.
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnSlider();
  });
  widgets::EventDelegate::Set(input->onSubmit, [weak] {
    if (auto* s = weak.Get()) s->OnInput();
  });
  // The preview button sits on the cost cell; its component binds its own tap.
  if (!costInfoButton->GetObject().GetComponent<ui::ItemInfoButton>())
    costInfoButton->GetObject().AddComponent<ui::ItemInfoButton>();
  // The popup is not a GameNotification itself, so this component receives the events for it. The
  // check keeps a second one from being added, which would handle each event twice.
  if (!GetObject().GetComponent<GreatmanFragmentExchangeObserver>())
    GetObject().AddComponent<GreatmanFragmentExchangeObserver>();
}

void GreatmanFragmentExchangePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* item = QueuedFragmentItem(args)) SetInfo(*item);
}

// The order matters: the shop type comes from the currency, the category rows from the shop type,
// and SetList and SetPackage read both results. Calling it again is a full rebuild that returns to
// the first product.
void GreatmanFragmentExchangePopup::SetInfo(ItemType itemType) {
  costItemType = itemType;
  type = IntegratedShopOfCurrency(itemType);
  categoryList = FragmentCategoryRows(type);
  titleLabel->SetText(GU::GetIntegratedShopName(type));
  SetList();
  SetCurrency();
  SetPackage();
}

void GreatmanFragmentExchangePopup::SetList() {
  std::size_t n = 0;
  for (const auto& row : categoryList) {
    // Cells are named "1", "2" and so on and are reused on a rebuild, so old cells only get new
    // contents.
    engine::Object* o = widgets::FindOrCreatePath(grid->GetObject(), std::to_string(++n));
    if (!o) break;
    o->SetActive(true);
    auto* cell = o->GetComponent<IntegratedShopExchangeList>();
    if (!cell) cell = o->AddComponent<IntegratedShopExchangeList>();
    cell->SetInfo(type, row.ProductIDX, false);
    widgets::UIToggle* t = cell->Toggle();
    t->group = kCellGroup;
    // The first cell starts as the chosen one, matching the front product that SetProduct receives
    // below.
    t->Set(n == 1, false);
  }
  // Hides cells left from a longer list. With five cells and now three products, n is 3, so "4"
  // and "5" are hidden and the missing "6" ends the loop. This relies on the names having no gaps.
  for (std::size_t k = n + 1;; ++k) {
    engine::Object* o = widgets::FindByPath(grid->GetObject(), std::to_string(k));
    if (!o) break;
    o->SetActive(false);
  }
  if (!categoryList.empty()) {
    SetProduct(categoryList.front().ProductIDX);
  } else {
    // Without products, index 0 stands for no choice, and SetNum then sets the limit to 0 and
    // skips the purchase calculation.
    productIDX = 0;
    maxCount = 0;
    SetNum(0);
  }
  grid->Reposition();
}

void GreatmanFragmentExchangePopup::SetCurrency() {
  // The same holding is shown in two places, so it is formatted once for both labels.
  const std::string held = GU::GetNumberString(GU::GetItemCount(costItemType), true);
  costItemValueLabel->SetText(held);
  costItemValue2Label->SetText(held);
  for (widgets::UISprite* s : {costItemSprite.Get(), costItem2Sprite.Get(), costSelectSprite.Get()})
    GU::SetItemIconSprite(s, costItemType);
}

void GreatmanFragmentExchangePopup::SetProduct(int32_t _productIDX) {
  productIDX = _productIDX;
  // Must come before the label below, since SetNum is what works out maxCount for the new product.
  // The count goes back to 1 because the old one belonged to another price.
  SetNum(1);
  maxCountLabel->SetText(ui::LocalFormat(kFragmentShopSheet, 23, maxCount));
}

void GreatmanFragmentExchangePopup::SetNum(int64_t value) {
  // The limit is recomputed on each call, so the count is clamped against the current holding and
  // product rather than an earlier limit.
  maxCount = productIDX ? GU::GetBuyableIntegratedProductCount(type, productIDX) : 0;
  amount = ClampExchangeCount(value, minValue, maxCount);
  // Moving the slider can raise its onChange, which would come back through OnSlider and SetNum
  // and replace the exact count with one derived from a float. The flag must stay set around both
  // widget updates.
  settingNum_ = true;
  // The slider holds the share of the limit: 3 of 4 gives 0.75. A limit of 0 is handled apart to
  // avoid dividing by zero.
  slider->SetValue(maxCount > 0 ? static_cast<float>(amount) / static_cast<float>(maxCount) : 0.0f);
  input->Set(std::to_string(amount), false);
  settingNum_ = false;
  costSelectValueLabel->SetText(GU::GetNumberString(amount, true));
  // Nothing to exchange: the button stays off rather than offering 0 units.
  widgets::SetButtonEnabled(exchangeButton.Get(), amount > 0);
  // Both totals are the per-unit counts times the amount. With CostCount 5, BuyCount 2 and an
  // amount of 3, the popup shows 15 to pay and 6 to gain. Without an attribute row both show 0.
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  const ItemType bought = attribute ? attribute->BuyItemType : ItemType{};
  ShowIntegratedItem(costListIcon.Get(), nullptr, costListCount.Get(), costItemType,
                     attribute ? attribute->CostCount * amount : 0);
  ShowIntegratedItem(buyListIcon.Get(), nullptr, buyListCount.Get(), bought,
                     attribute ? attribute->BuyCount * amount : 0);
  ui::SetItemInfoButton(&costInfoButton->GetObject(), costItemType);
}

void GreatmanFragmentExchangePopup::OnFastSelect() {
  // Works from the amount and limit left by the last SetNum; the result passes through SetNum
  // again, so it is clamped like any other count.
  SetNum(FastSelectExchangeCount(amount, minValue, maxCount));
}

void GreatmanFragmentExchangePopup::OnSlider() {
  if (settingNum_) return;
  SetNum(ExchangeCountOfSlider(maxCount, slider->Value()));
}

// Typed text is not trusted to be in range: SetNum clamps it and writes the resulting count back
// into the field.
void GreatmanFragmentExchangePopup::OnInput() { SetNum(ExchangeCountOfInput(input->Value())); }

void GreatmanFragmentExchangePopup::OnExchange() {
  ConfirmIntegratedExchange(type, productIDX, amount);
}

void GreatmanFragmentExchangePopup::SetPackage() {
  const auto* row = FragmentPackageRow(type);
  auto* rules = core::services::Get<core::services::HubRules>();
  // The package counts as on sale only if the shop has a row, the rules service exists and it
  // reports that package as open. Anything else shows the Off object.
  const bool onSale = row && rules && rules->CheckOpenPackage(row->BuyGoldActionType).has_value();
  costItemPackage->SetActive(onSale);
  costItemNoPackage->SetActive(!onSale);
}

void GreatmanFragmentExchangePopup::OnPackage() {
  const auto* row = FragmentPackageRow(type);
  // Used for two cases: called here when the row or wallet is missing, and handed to the wallet as
  // its callback.
  auto noPackage = [] { FragmentToast(ui::LocalText(kFragmentShopSheet, 30)); };
  auto* wallet = routine::Hub<routine::HubWallet>();
  if (!row || !wallet) {
    noPackage();
    return;
  }
  wallet->OpenUI_BuyPackagePopup(row->BuyGoldActionType, noPackage);
}

void GreatmanFragmentExchangePopup::OnChangeInvenItem() {
  // The popup is about one currency, so with none left it says so and closes. The return keeps
  // SetInfo from rebuilding a popup that is being closed.
  if (GU::GetItemCount(costItemType) < 1) {
    FragmentToast(
        ui::LocalFormat(kFragmentShopSheet, 27, GU::GetItemName(costItemType).value_or("")));
    OnClickBackButton();
    return;
  }
  SetInfo(costItemType);
}

void GreatmanFragmentExchangePopup::OnClickBackButton() {
  if (auto* m = FragmentUi()) m->ClosePopup(PopupType::GreatmanFragmentExchange);
}

GreatmanFragmentExchangePopup* GreatmanFragmentExchangeObserver::Popup() {
  return GetObject().GetComponent<GreatmanFragmentExchangePopup>();
}

void GreatmanFragmentExchangeObserver::OnToggleIntegratedExchangeList(IntegrateShopType _Type,
                                                                      int32_t _ProductIDX) {
  auto* p = Popup();
  // The notification carries the shop type, and cells of another shop may send it too. Without the
  // comparison their product index would be applied to this shop.
  if (p && p->type == _Type) p->SetProduct(_ProductIDX);
}

void GreatmanFragmentExchangeObserver::OnChangeInvenItem() {
  if (auto* p = Popup()) p->OnChangeInvenItem();
}

void GreatmanFragmentExchangeObserver::OnGetNormalCashPackageInfo() {
  // Only the package part is redrawn, so the player's product and count stay as they are.
  if (auto* p = Popup()) p->SetPackage();
}

// --- Preview ----------------------------------------------------------------------------------

void GreatmanFragmentPreviewPopup::Awake() {
  PopupController::Awake();
  BindFragmentClick(this, backButton.Get(), &GreatmanFragmentPreviewPopup::OnClickBackButton);
}

void GreatmanFragmentPreviewPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* item = QueuedFragmentItem(args)) SetInfo(*item);
}

void GreatmanFragmentPreviewPopup::SetInfo(ItemType itemType) {
  type = itemType;
  // The loop does not stop at a match, so the last row for the item is the one used. With no row,
  // both title and explanation are empty.
  const nDataTables::cIntegratedShop_ResourceMapping* mapping = nullptr;
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_ResourceMapping)
    if (row.ItemType == itemType) mapping = &row;
  titleLabel->SetText(
      mapping ? ui::LocalText(kFragmentShopSheet, mapping->BuyItemListPopupNameStringKey)
              : std::string());
  explainLabel->SetText(
      mapping ? ui::LocalText(kFragmentShopSheet, mapping->BuyItemListPopupExplainStringKey)
              : std::string());
  std::vector<ItemType> bought;
  // Products without an attribute row are left out, so there can be fewer cells than category
  // rows.
  for (const auto& row : FragmentCategoryRows(IntegratedShopOfCurrency(itemType)))
    if (const auto* attribute = GU::GetIntegratedShopAttribute(row.ProductIDX))
      bought.push_back(attribute->BuyItemType);
  // Sorts by the numeric enum value, highest first: item type 119 comes before 7.
  std::stable_sort(bought.begin(), bought.end(), [](ItemType a, ItemType b) {
    return static_cast<int>(a) > static_cast<int>(b);
  });
  std::size_t n = 0;
  for (ItemType item : bought) {
    engine::Object* cell = widgets::FindOrCreatePath(grid->GetObject(), std::to_string(++n));
    if (!cell) break;
    cell->SetActive(true);
    // Finds or creates a child of the cell and makes sure it has the wanted widget. The widget
    // type cannot be deduced from the path, so callers name it through operator().
    auto part = [cell]<class W>(const char* path) {
      engine::Object* o = widgets::FindOrCreatePath(*cell, path);
      auto* w = o->GetComponent<W>();
      return w ? w : o->AddComponent<W>();
    };
    ShowIntegratedItem(part.operator()<widgets::UISprite>("Icon"),
                       part.operator()<widgets::UILabel>("Name"),
                       part.operator()<widgets::UILabel>("Count"), item, 1);
  }
  // As in the exchange list, hides the numbered cells left over from a longer preview, up to the
  // first missing number.
  for (std::size_t k = n + 1;; ++k) {
    engine::Object* o = widgets::FindByPath(grid->GetObject(), std::to_string(k));
    if (!o) break;
    o->SetActive(false);
  }
  grid->Reposition();
}

void GreatmanFragmentPreviewPopup::OnClickBackButton() {
  if (auto* m = FragmentUi()) m->ClosePopup(PopupType::GreatmanFragmentPreview);
}

void RegisterGreatmanFragmentPopups() {
  ui::UIManager::RegisterPopupController<GreatmanFragmentExchangePopup>(
      PopupType::GreatmanFragmentExchange);
  ui::UIManager::RegisterPopupController<GreatmanFragmentPreviewPopup>(
      PopupType::GreatmanFragmentPreview);
}

}  // namespace content
