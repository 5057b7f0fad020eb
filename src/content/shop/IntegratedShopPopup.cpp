/*
 * Gathers several shops in one popup, with a tab and a page for each open shop. Init makes them
 * from the group rows of the chosen use type and switches the start tab on. Taps on shop tabs and
 * exchange cells are announced through the hub, and IntegratedShopObserver takes such
 * announcements and passes them to the popup or the matching page. Pages share one SetInfo, which
 * loads the shop's data and then runs the SetList and SetPage of the page's kind; ResetPage
 * repeats it whenever stock, limits or castle level may have changed. Purchases end in one hub
 * request that carries shop, product and count.
 */
#include "content/shop/IntegratedShopPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/DateTime.h"
#include "content/items/ItemUseBuyPopups.h"
#include "content/shop/CrownCoinExchangeShop.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/item/HubIntegratedShop.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/shop/IntegratedShopRules.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/TownEnums.h"
#include "tables/readers/ShopReaders.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::IntegrateShopType;
using PopupType = ui::PopupType;

namespace {

// The bare numbers passed along with this sheet are its string keys.
constexpr std::string_view kIntegratedShopSheet = "String_UI_IntegratedShop";

routine::HubIntegratedShop* IntegratedShopHub() {
  return routine::Hub<routine::HubIntegratedShop>();
}

std::string IntegratedItemName(nDataTables::ItemType type) {
  return GU::GetItemName(type).value_or(std::string());
}

// An item cell (icon, name, count) on `cell`, its parts made the first time.
void ShowItemCell(engine::Object& cell, nDataTables::ItemType type, int64_t count) {
  // The parts are added only together with the list component, so later calls just refill the
  // cell.
  auto* row = cell.GetComponent<ui::CommonList>();
  if (!row) {
    widgets::FindOrCreatePath(cell, "ItemIcon")->AddComponent<widgets::UISprite>();
    for (const char* part : {"ItemName", "ItemCount"})
      widgets::FindOrCreatePath(cell, part)->AddComponent<widgets::UILabel>();
    row = cell.AddComponent<ui::CommonList>();
  }
  pc::InvenItem item;
  item.ItemType = static_cast<uint16_t>(type);
  item.ItemCount = count;
  row->SetInfoForItem(item);
}

std::vector<nDataTables::cIntegratedShop_Category> IntegratedCategoryRows(IntegrateShopType type) {
  std::vector<nDataTables::cIntegratedShop_Category> out;
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_Category)
    if (row.IntegrateShopType == type) out.push_back(row);
  return out;
}

nDataTables::BuyConditionResourceType IntegratedCurrencyOf(nDataTables::ItemType costItem) {
  // The first mapping row of the cost item decides. An item without one gives BCRT_None.
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_ResourceMapping)
    if (row.ItemType == costItem) return row.BuyConditionResourceType;
  return nDataTables::BuyConditionResourceType::BCRT_None;
}

engine::Routine IntegratedShopEverySecond(engine::WeakHandle<engine::Component> owner,
                                          std::function<void()> step) {
  // The step comes before the wait, so a countdown has its text at once and not a second later.
  // The owner is tested again after each wait, which ends the loop once it is gone. Both
  // parameters are taken by value because the coroutine outlives the call that started it.
  for (;;) {
    if (!owner.Get()) co_return;
    step();
    engine::WaitSeconds wait{1};
    co_await wait;
  }
}

// Switches a toggle as a tap would, so that its handlers see it as the one that changed.
void SetToggleAsTapped(widgets::UIToggle* t, bool on) {
  // The tab handlers return early unless UIToggle::current is their own toggle, so a plain Set
  // from code would be ignored. The former value is put back afterwards, because this may run
  // inside the handler of another toggle.
  widgets::UIToggle* before = widgets::UIToggle::current;
  widgets::UIToggle::current = t;
  t->Set(on, true);
  widgets::UIToggle::current = before;
}

}  // namespace

void ShowIntegratedItem(widgets::UISprite* icon, widgets::UILabel* name, widgets::UILabel* count,
                        nDataTables::ItemType type, int64_t n) {
  GU::SetItemIconSprite(icon, type);
  if (name) name->SetText(IntegratedItemName(type));
  // A count of zero or less leaves the label empty instead of showing 0. Name and count labels may
  // both be null.
  if (count) count->SetText(n > 0 ? GU::GetNumberString(n, true) : std::string());
}

int64_t ClampExchangeCount(int64_t value, int64_t minValue, int64_t maxCount) {
  // The maximum is applied last and so wins over the minimum: with a minimum of 1 and a maximum of
  // 0 the result is 0. std::clamp would not do, as it requires the lower bound not to exceed the
  // upper one.
  return std::min(std::max(value, minValue), maxCount);
}

int64_t ExchangeCountOfSlider(int64_t maxCount, float value) {
  // Rounds to the nearest whole count, with halves going up: a maximum of 7 at slider value 0.5
  // gives 3.5 and so 4.
  return static_cast<int64_t>(std::lround(static_cast<double>(maxCount) * value));
}

int64_t ExchangeCountOfInput(const std::string& typed) {
  try {
    std::size_t used = 0;
    const long parsed = std::stol(typed, &used);
    // The whole text must be a number. For "12a" stol reads 12 but uses only two of the three
    // characters, so the result is 0. Empty text and numbers too large for long throw and also end
    // as 0; the range check holds the rest to 32 bits.
    if (used == typed.size() && parsed >= INT32_MIN && parsed <= INT32_MAX) return parsed;
  } catch (...) {
  }
  return 0;
}

void ConfirmIntegratedExchange(IntegrateShopType shop, int32_t productIDX, int64_t amount) {
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  auto* m = ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
  // An amount below 1 opens nothing, so a page whose maximum is 0 cannot ask for an exchange.
  if (!attribute || !m || amount < 1) return;
  auto* ok = m->MakePopup<ui::OKPopup>(PopupType::OK);
  if (!ok) return;
  // The text names the totals: 3 exchanges that cost 20 and give 2 each are shown as 60 against 6.
  // The callback holds plain values, so it still works if the page is rebuilt while the question
  // is open.
  ok->SetPopupTitle(
      ui::LocalText(kIntegratedShopSheet, 5),
      ui::LocalFormat(kIntegratedShopSheet, 11, IntegratedItemName(attribute->CostItemType),
                      GU::GetNumberString(amount * attribute->CostCount, true),
                      IntegratedItemName(attribute->BuyItemType),
                      GU::GetNumberString(amount * attribute->BuyCount, true)),
      ui::LocalText(kIntegratedShopSheet, 10), [shop, productIDX, amount] {
        if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(PopupType::OK);
        if (auto* hub = IntegratedShopHub())
          hub->ReqExchangeIntegratedShop(shop, productIDX, amount);
      });
}

// --- Product cell ---------------------------------------------------------------------------

void IntegratedShopProductList::SetInfo(int32_t _productIDX, IntegrateShopType _type) {
  // Stored before the lookup, because OnBuy and TickReset find the product again through these two
  // fields.
  productIDX = _productIDX;
  type = _type;
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  if (!attribute) return;
  ShowIntegratedItem(itemIcon.Get(), itemName.Get(), itemCount.Get(), attribute->BuyItemType,
                     attribute->BuyCount);
  // Cells are reused for other products, so the button is first put back to enabled and the checks
  // below then decide.
  widgets::SetButtonEnabled(buyButton.Get(), true);
  widgets::EventDelegate::Set(buyButton->onClick, [weak = WeakAs<IntegratedShopProductList>()] {
    if (auto* self = weak.Get()) self->OnBuy();
  });
  const bool levelOk =
      GU::GetBuildingLevel(nDataTables::BuildingType::BT_Castle) >= attribute->CastleLv;
  buyButton->GetObject().SetActive(levelOk);
  // A product locked by castle level shows only its lock text. The method ends here, before limits
  // and cost are looked at, and the buy button is already hidden.
  if (!levelOk) {
    locked->SetActive(true);
    remain->SetActive(false);
    buyable->SetActive(false);
    lockLabel->SetText(ui::LocalFormat(kIntegratedShopSheet, 22, attribute->CastleLv));
    return;
  }
  const int64_t purchased = GU::GetIntegratedPurchaseCount(type, productIDX);
  locked->SetActive(false);
  remain->SetActive(false);
  // A limit below 1 means that no limit applies, so there is no count to show.
  if (attribute->LimitedCount < 1) {
    buyable->SetActive(false);
  } else {
    buyable->SetActive(true);
    widgets::SetButtonEnabled(buyButton.Get(), datatables::IntegratedShopAllows(*attribute, purchased));
    // The wording follows the repeat type, and the first mapping row that matches is taken. The
    // key stays 0 if there is none.
    int32_t key = 0;
    for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_StringMapping)
      if (row.RepeatWorkType == attribute->RepeatWorkType) {
        key = row.StringKey;
        break;
      }
    buyableExplainLabel->SetText(
        ui::LocalFormat(kIntegratedShopSheet, key, attribute->LimitedCount));
    // Held at zero, so 6 purchases against a limit of 5 read as 0 left and not as -1.
    buyableCountLabel->SetText(ui::LocalFormat(
        kIntegratedShopSheet, 9, std::max<int64_t>(0, attribute->LimitedCount - purchased),
        attribute->LimitedCount));
    // A used-up product that renews shows the time until its reset in place of the count. One that
    // does not renew keeps the count part.
    if (attribute->RepeatWorkType != nDataTables::RepeatWorkType::RWT_None &&
        purchased >= attribute->LimitedCount) {
      remain->SetActive(true);
      buyable->SetActive(false);
      timer = true;
      StartResetTimer();
    }
  }
  costValueLabel->SetText(std::to_string(attribute->CostCount));
  GU::SetItemIconSprite(costSprite.Get(), attribute->CostItemType);
  // Comes last because the limit check above may have enabled the button: owning 19 of an item
  // that costs 20 disables it even when purchases are left.
  if (GU::GetItemCount(attribute->CostItemType) < attribute->CostCount)
    widgets::SetButtonEnabled(buyButton.Get(), false);
}

void IntegratedShopProductList::StartResetTimer() {
  // A hidden cell starts no routine; OnEnable calls this again once the cell is shown.
  if (!GetObject().ActiveInHierarchy()) return;
  // SetInfo and OnEnable both lead here, so the old routine is stopped first and one cell never
  // runs two.
  productTimer.Stop();
  productTimer = StartRoutine(IntegratedShopEverySecond(
      WeakAs<engine::Component>(), [weak = WeakAs<IntegratedShopProductList>()] {
        if (auto* self = weak.Get()) self->TickReset();
      }));
}

void IntegratedShopProductList::TickReset() {
  // The routine also runs in cells that have no countdown, and this flag makes their ticks do
  // nothing.
  if (!timer) return;
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  if (!attribute) return;
  // The countdown is measured from the server's time and not from the device clock.
  const int64_t now = routine::HubNet::CurrentServerTime();
  const int64_t next =
      GU::ConvertDateTimeToNanoSec(GU::GetNextResetDateTime(attribute->RepeatWorkType), now);
  const int64_t left = next - now;
  // Once the reset time has passed, the cell is set up again from the current purchase count
  // instead of showing a negative time.
  if (left < 0) {
    SetInfo(productIDX, type);
    return;
  }
  remainTimeLabel->SetText(
      ui::LocalFormat(kIntegratedShopSheet, 8, GU::GetTimeTextUseNanoSec(left)));
}

void IntegratedShopProductList::OnEnable() {
  View::OnEnable();
  // A cell shown again picks its countdown up where the hidden one left it.
  StartResetTimer();
}

void IntegratedShopProductList::OnDisable() {
  View::OnDisable();
  // Only the routine ends. The timer flag stays as it was, which lets OnEnable carry on.
  productTimer.Stop();
}

void IntegratedShopProductList::OnBuy() {
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  auto* m = ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
  if (!attribute || !m) return;
  const auto currency = IntegratedCurrencyOf(attribute->CostItemType);
  // Takes shop and product by value and not the cell, so the answer of the popup still concerns
  // the product that was tapped, even if the cell has been refilled since.
  auto send = [shop = type, product = productIDX](int count) {
    if (auto* hub = IntegratedShopHub()) hub->ReqExchangeIntegratedShop(shop, product, count);
  };
  // Only products with this value offer a choice of count, up to the number the rules allow; the
  // others go to the popup for a single item.
  if (attribute->DuplicatedUse == 1) {
    auto* buy = m->MakePopup<ItemBuyUI>(PopupType::ManyItemBuy);
    if (buy)
      buy->SetData(currency, attribute->BuyItemType, attribute->CostCount,
                   GU::GetBuyableIntegratedProductCount(type, productIDX), send);
    return;
  }
  auto* buy = m->MakePopup<ItemBuyUI>(PopupType::OneItemBuy);
  if (buy) buy->SetDataForOneItem(currency, attribute->BuyItemType, attribute->CostCount, send);
}

// --- Pages ----------------------------------------------------------------------------------

void IntegratedShopPageBase::SetInfo(IntegrateShopType _type) {
  type = _type;
  // A shop without data leaves the earlier copy in info untouched.
  if (const auto* kept = GU::GetIntegratedShopInfo(type)) info = *kept;
  categoryList = IntegratedCategoryRows(type);
  // Type, info and categories must be in place before these two calls, since the overrides read
  // them. The list is filled before the page-wide parts.
  SetList();
  SetPage();
}

void IntegratedShopPageSeasonal::SetPage() {
  IntegratedShopPageBase::SetPage();
  // Shows the state at once, without waiting for the next tick of the event timer.
  SetState();
}

engine::Object* IntegratedShopPageBase::Cell(std::size_t n) {
  // Cells are named by their number, starting from 1. An existing one is switched on again, as a
  // shorter list may have hidden it.
  engine::Object* o = widgets::FindOrCreatePath(*list, std::to_string(n));
  if (o) o->SetActive(true);
  return o;
}

void IntegratedShopPageBase::HideCellsFrom(std::size_t n) {
  for (;; ++n) {
    // Relies on numbering without gaps and ends at the first number that has no cell. With cells 1
    // to 5 and a start at 4, it hides 4 and 5 and stops at 6.
    engine::Object* o = widgets::FindByPath(*list, std::to_string(n));
    if (!o) break;
    o->SetActive(false);
  }
}

void IntegratedShopPageBase::SetList() {
  std::size_t n = 0;
  for (const auto& row : categoryList) {
    engine::Object* o = Cell(++n);
    if (!o) break;
    auto* cell = o->GetComponent<IntegratedShopProductList>();
    if (!cell) cell = o->AddComponent<IntegratedShopProductList>();
    cell->SetInfo(row.ProductIDX, type);
  }
  // Cells beyond the current rows remain from a longer list: after three rows, hiding starts at 4.
  HideCellsFrom(n + 1);
}

void IntegratedShopPageSeasonal::SetState() {
  if (type == IntegrateShopType::IST_None) return;  // enabled before the popup named its shop
  // Read anew on every tick, so the text changes when the event opens or ends while the page is on
  // screen.
  const int key = GU::CheckOpenSeasonalEvent(type) ? 6 : 7;
  stateLabel->SetText(ui::LocalFormat(kIntegratedShopSheet, key, GU::GetSeasonalEventName(type)));
  remainTimeLabel->SetText(ui::LocalFormat(
      kIntegratedShopSheet, 8, GU::GetTimeTextUseNanoSec(GU::GetRemainTimeIntegratedShop(type))));
}

void IntegratedShopPageSeasonal::OnEnable() {
  IntegratedShopPageBase::OnEnable();
  // Stopped before the new start, so that one page never has two timers.
  eventTimer.Stop();
  eventTimer = StartRoutine(IntegratedShopEverySecond(
      WeakAs<engine::Component>(), [weak = WeakAs<IntegratedShopPageSeasonal>()] {
        if (auto* self = weak.Get()) self->SetState();
      }));
}

void IntegratedShopPageSeasonal::OnDisable() {
  IntegratedShopPageBase::OnDisable();
  eventTimer.Stop();
}

// --- Exchange -------------------------------------------------------------------------------

widgets::UIToggle* IntegratedShopExchangeList::Toggle() {
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  if (!t) {
    t = GetObject().AddComponent<widgets::UIToggle>();
    // No group is set here. The page gives it after SetInfo, because the group depends on the
    // shop.
    widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<IntegratedShopExchangeList>()] {
      if (auto* self = weak.Get()) self->OnToggleExchangeList();
    });
  }
  return t;
}

void IntegratedShopExchangeList::SetInfo(IntegrateShopType _type, int32_t _productIDX,
                                         bool showCost) {
  type = _type;
  productIDX = _productIDX;
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  if (!attribute) return;
  const auto shown = showCost ? attribute->CostItemType : attribute->BuyItemType;
  // The number shown is how many of the item the player owns, not how many the product costs or
  // gives.
  ShowIntegratedItem(itemIcon.Get(), itemName.Get(), itemCount.Get(), shown,
                     GU::GetItemCount(shown));
  // Called for its side effect: it makes the toggle and its handler, without which a tap would do
  // nothing.
  Toggle();
}

void IntegratedShopExchangeList::OnToggleExchangeList() {
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  // Passes only the toggle that is being told and has gone on, so the cells switched off beside it
  // announce nothing.
  if (!t || widgets::UIToggle::current != t || !t->Value()) return;
  if (auto* hub = IntegratedShopHub()) hub->NotifyToggleIntegratedExchangeList(type, productIDX);
}

void IntegratedShopPageExchange::Awake() {
  IntegratedShopPageBase::Awake();
  auto weak = WeakAs<IntegratedShopPageExchange>();
  // Ties a control's event to a method of this page through a weak handle, so an event that
  // arrives after the page is gone does nothing.
  auto bind = [weak](widgets::EventList& list, void (IntegratedShopPageExchange::*fn)()) {
    widgets::EventDelegate::Set(list, [weak, fn] {
      if (auto* self = weak.Get()) (self->*fn)();
    });
  };
  bind(exchangeButton->onClick, &IntegratedShopPageExchange::OnExchange);
  bind(addButton->onClick, &IntegratedShopPageExchange::OnAdd);
  bind(decreaseButton->onClick, &IntegratedShopPageExchange::OnDecrease);
  bind(fastSelectButton->onClick, &IntegratedShopPageExchange::OnFastSelect);
  bind(input->onSubmit, &IntegratedShopPageExchange::OnInput);
  widgets::GiveSliderABar(*slider);
  bind(slider->onChange, &IntegratedShopPageExchange::OnSlider);
}

void IntegratedShopPageExchange::SetList() {
  // While this is 0, SetProduct and SetNum return at once, which keeps an empty page from working
  // with a product left from before.
  activeCells = 0;
  std::vector<int32_t> owned;
  for (const auto& row : categoryList) {
    const auto* attribute = GU::GetIntegratedShopAttribute(row.ProductIDX);
    // One piece of the cost item is enough to be listed, even where an exchange costs more.
    // Whether the exchange button works is settled later by maxCount.
    if (attribute && GU::GetItemCount(attribute->CostItemType) >= 1)
      owned.push_back(row.ProductIDX);
  }
  if (owned.empty()) {
    HideCellsFrom(1);
    empty->SetActive(true);
    on->SetActive(false);
    return;
  }
  empty->SetActive(false);
  on->SetActive(true);
  std::vector<IntegratedShopExchangeList*> cells;
  for (int32_t product : owned) {
    engine::Object* o = Cell(activeCells + 1);
    if (!o) break;
    // Counted only after the cell exists, so the number always matches the cells that were filled.
    ++activeCells;
    auto* cell = o->GetComponent<IntegratedShopExchangeList>();
    if (!cell) cell = o->AddComponent<IntegratedShopExchangeList>();
    cell->SetInfo(type, product, true);
    // Adding the shop type gives each shop's list its own group, so a choice on one exchange page
    // does not switch off the choice on another.
    cell->Toggle()->group = standartToggleGroupIndex + static_cast<int>(type);
    cells.push_back(cell);
  }
  HideCellsFrom(activeCells + 1);
  // A refresh of the page comes through here too, so it starts again from the first product and a
  // count of 1.
  SetProduct(owned.front());
  SetNum(amount);
  // Cells hidden from an earlier, longer list must not leave holes.
  auto* grid = list->GetComponent<widgets::UIGrid>();
  if (!grid) grid = list->AddComponent<widgets::UIGrid>();
  grid->Reposition();
  // The first cell goes on once laid out, so that the selection is told to every view.
  if (auto* hub = IntegratedShopHub())
    hub->DelayVoidDelegate(0.0f, [weak = WeakAs<IntegratedShopPageExchange>()] {
      // Runs later, when the list may have been rebuilt. The cells are therefore looked up again
      // by number, and none of the pointers gathered above are used.
      auto* self = weak.Get();
      if (!self) return;
      for (std::size_t i = 1; i <= self->activeCells; ++i) {
        engine::Object* o = widgets::FindByPath(*self->list, std::to_string(i));
        auto* cell = o ? o->GetComponent<IntegratedShopExchangeList>() : nullptr;
        if (!cell) continue;
        widgets::UIToggle* t = cell->Toggle();
        // Cell 1 goes on and all others go off. Each change is told, but only the one going on
        // gets past the handler's check.
        SetToggleAsTapped(t, i == 1);
      }
    });
}

void IntegratedShopPageExchange::SetProduct(int32_t _productIDX) {
  if (activeCells == 0) return;
  productIDX = _productIDX;
  // Comes first because it works out maxCount, which the two lines below read.
  SetNum(1);
  widgets::SetButtonEnabled(exchangeButton.Get(), maxCount > 0);
  maxCountLabel->SetText(ui::LocalFormat(kIntegratedShopSheet, 23, maxCount));
}

void IntegratedShopPageExchange::SetNum(int64_t value) {
  if (activeCells == 0) return;
  // Asked for on every change, as the stock may have shrunk since the last one.
  maxCount = GU::GetBuyableIntegratedProductCount(type, productIDX);
  amount = ClampExchangeCount(value, minValue, maxCount);
  // Moving the slider from code can call OnSlider, which would come straight back here. The flag
  // makes that call return.
  settingNum_ = true;
  // The position is the share of the maximum: 3 of 12 gives 0.25. A maximum of 0 is handled apart,
  // since it would divide by zero.
  slider->SetValue(maxCount > 0 ? static_cast<float>(amount) / static_cast<float>(maxCount) : 0.0f);
  input->Set(std::to_string(amount), false);
  settingNum_ = false;
  const auto* attribute = GU::GetIntegratedShopAttribute(productIDX);
  if (!attribute) return;
  // The preview shows at least one exchange, so with an amount of 0 the player still sees the
  // price and yield of a single one.
  const int64_t n = std::max<int64_t>(amount, 1);
  ShowItemCell(*beforeItemList, attribute->CostItemType, attribute->CostCount * n);
  ShowItemCell(*afterItemList, attribute->BuyItemType, n * attribute->BuyCount);
}

void IntegratedShopPageExchange::OnFastSelect() {
  SetNum(FastSelectExchangeCount(amount, minValue, maxCount));
}

void IntegratedShopPageExchange::OnSlider() {
  if (settingNum_) return;
  // SetNum also puts the knob on the exact step: with a maximum of 4, a drag to 0.3 gives 1.2, so
  // 1, and the slider goes to 0.25.
  SetNum(ExchangeCountOfSlider(maxCount, slider->Value()));
}

// Text that is not a number arrives as 0 and is clamped like any other count, after which the
// field shows the corrected number.
void IntegratedShopPageExchange::OnInput() { SetNum(ExchangeCountOfInput(input->Value())); }

void IntegratedShopPageExchange::OnExchange() {
  // The shop is taken from the info that SetInfo copied, and the product from the cell last
  // selected.
  ConfirmIntegratedExchange(static_cast<IntegrateShopType>(info.ShopType), productIDX, amount);
}

// --- Tabs and popup -------------------------------------------------------------------------

widgets::UIToggle* IntegratedShopTabList::Toggle() {
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  if (!t) {
    t = GetObject().AddComponent<widgets::UIToggle>();
    // All shop tabs share this group, while the category tabs inside the crown-coin page use the
    // next number.
    t->group = IntegratedShopPopup::kTabGroup;
    widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<IntegratedShopTabList>()] {
      if (auto* self = weak.Get()) self->OnToggleTab();
    });
  }
  return t;
}

void IntegratedShopTabList::SetInfo(const nDataTables::cIntegratedShop_GroupMatch& row) {
  groupMatch = row;
  label->SetText(GU::GetIntegratedShopName(row.IntegrateShopType));
  // Makes sure that the toggle and its handler exist before Init switches the start tab on.
  Toggle();
}

void IntegratedShopTabList::OnToggleTab() {
  auto* t = GetObject().GetComponent<widgets::UIToggle>();
  if (!t || widgets::UIToggle::current != t || !t->Value()) return;
  // The whole group row is sent, because the popup needs its cost-item fields as well as the shop
  // type.
  if (auto* hub = IntegratedShopHub()) hub->NotifyToggleIntegratedShopTab(groupMatch);
}

void IntegratedShopPopup::Awake() {
  PopupController::Awake();
  BindCloseAll(closeAllButton.Get());
  if (!GetObject().GetComponent<IntegratedShopObserver>())
    GetObject().AddComponent<IntegratedShopObserver>();
}

void IntegratedShopPopup::Start() {
  PopupController::Start();
  // Building waits for Start, so a start shop or use type handed over before then is already taken
  // into account.
  Init();
}

void IntegratedShopPopup::SetForcedStartType(IntegrateShopType type, IntegrateShopUseType use) {
  // Only stores the choice. It takes effect at the next Init that really builds.
  startType = type;
  useType = use;
}

void IntegratedShopPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // A missing or mistyped argument falls back to a default: no particular start shop, and the main
  // shop as use type.
  const auto* t = args.empty() ? nullptr : std::any_cast<IntegrateShopType>(&args[0]);
  const auto* u = args.size() > 1 ? std::any_cast<IntegrateShopUseType>(&args[1]) : nullptr;
  SetForcedStartType(t ? *t : IntegrateShopType::IST_None,
                     u ? *u : IntegrateShopUseType::ISUT_MainShop);
  // Handed over after the popup started: build it now.
  if (built_) {
    built_ = false;
    Init();
  }
}

IntegratedShopPageBase* IntegratedShopPopup::MakePage(
    const nDataTables::cIntegratedShop_GroupMatch& row) {
  const std::string name = std::to_string(static_cast<int>(row.IntegrateShopType));
  // A page made earlier is kept, so running Init again does not create a second one for the same
  // shop.
  if (engine::Object* o = widgets::FindByPath(*pageGroup, name))
    if (auto* page = o->GetComponent<IntegratedShopPageBase>()) return page;
  // The page's kind comes from the view template the shop names.
  const std::string& prefab = row.PagePrefabName;
  const std::string path =
      prefab.empty() ? std::string() : rules::GameUtils::GetUIPath("UI/IntegratedShop/" + prefab);
  IntegratedShopPageBase* page = nullptr;
  // The order of these tests matters: "CrownCoinExchange" also contains "Exchange" and would
  // become a plain exchange page if it were tested second. A name that matches none of them gives
  // the normal page.
  if (prefab.find("CrownCoinExchange") != std::string::npos)
    page =
        widgets::CreateView<CrownCoinExchangeShopPopup>(GetEngine(), path, pageGroup.Get(), name);
  else if (prefab.find("Exchange") != std::string::npos)
    page =
        widgets::CreateView<IntegratedShopPageExchange>(GetEngine(), path, pageGroup.Get(), name);
  else if (prefab.find("Seasonal") != std::string::npos)
    page =
        widgets::CreateView<IntegratedShopPageSeasonal>(GetEngine(), path, pageGroup.Get(), name);
  else
    page = widgets::CreateView<IntegratedShopPageNormal>(GetEngine(), path, pageGroup.Get(), name);
  page->GetObject().SetName(name);  // the tabs find their page by the shop's number
  // A page's own panel draws just above the page group's.
  int depth = 0;
  // Walks up to the nearest panel at or above the page group: if that one has depth 20, the page's
  // first panel gets 21. Without any panel the base is 0.
  for (engine::Object* o = pageGroup.Get(); o; o = o->Parent())
    if (auto* panel = o->GetComponent<widgets::UIPanel>()) {
      depth = panel->depth;
      break;
    }
  const auto panels = page->GetObject().GetComponentsInChildren<widgets::UIPanel>(true);
  if (!panels.empty()) panels.front()->depth = depth + 1;
  return page;
}

void IntegratedShopPopup::Init() {
  if (built_) return;
  built_ = true;
  groupList.clear();
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_GroupMatch)
    if (row.IntegrateShopUseType == useType) groupList.push_back(row);
  const bool anyOpen = std::any_of(groupList.begin(), groupList.end(), [](const auto& row) {
    return GU::CheckOpenIntegratedShop(row.IntegrateShopType);
  });
  // With no shop open there is nothing to show, so the player gets a notice and the popup closes
  // before any tab or page is made.
  if (!anyOpen) {
    if (auto* hub = IntegratedShopHub())
      hub->OpenNotifyPopup(ui::LocalText(kIntegratedShopSheet, 25));
    if (ui::UIManager::HasInstance())
      ui::UIManager::instance()->ClosePopup(PopupType::IntegratedShop);
    return;
  }
  // Sorted before the tabs are made, so the first entry in tabs is also the one to fall back on.
  std::stable_sort(groupList.begin(), groupList.end(),
                   [](const auto& a, const auto& b) { return a.OrderIDX < b.OrderIDX; });
  for (const auto& row : datatables::IntegratedShopTable()->IntegratedShop_ShopUseTypeDisplay)
    if (row.IntegrateShopUseType == useType) {
      TitleLabel->SetText(ui::LocalText(kIntegratedShopSheet, row.TitleNameCsv));
      break;
    }
  tabs.clear();
  for (const auto& row : groupList) {
    // A closed shop gets neither tab nor page, which is why the wanted start shop may be missing
    // further down.
    if (!GU::CheckOpenIntegratedShop(row.IntegrateShopType)) continue;
    const std::string name = std::to_string(static_cast<int>(row.IntegrateShopType));
    engine::Object* o = widgets::FindOrCreatePath(tabGrid->GetObject(), name);
    if (!o) continue;
    auto* tab = o->GetComponent<IntegratedShopTabList>();
    if (!tab) tab = o->AddComponent<IntegratedShopTabList>();
    tab->SetInfo(row);
    // Held weakly, because the tab objects belong to the scene and may be destroyed while this
    // list still names them.
    tabs.push_back(tab->WeakAs<IntegratedShopTabList>());
    if (auto* page = MakePage(row)) page->SetInfo(row.IntegrateShopType);
  }
  tabGrid->Reposition();
  // A start shop without a tab opens the first tab.
  IntegrateShopType start = startType;
  const bool hasStart = std::any_of(tabs.begin(), tabs.end(), [start](const auto& t) {
    return t.Get() && t.Get()->groupMatch.IntegrateShopType == start;
  });
  if ((start == IntegrateShopType::IST_None || !hasStart) && !tabs.empty() && tabs.front().Get())
    start = tabs.front().Get()->groupMatch.IntegrateShopType;
  for (auto& weak : tabs) {
    auto* tab = weak.Get();
    if (!tab) continue;
    widgets::UIToggle* t = tab->Toggle();
    // Every toggle is set, so one left on by an earlier build goes off again.
    SetToggleAsTapped(t, tab->groupMatch.IntegrateShopType == start);
    // The popup's own observer may register after this first broadcast.
    if (tab->groupMatch.IntegrateShopType == start) OnToggleIntegratedShopTab(tab->groupMatch);
  }
}

void IntegratedShopPopup::ShowPageOf(IntegrateShopType type) {
  // Depends on MakePage naming each page by its shop number. Hiding the other pages also stops
  // their timers through OnDisable.
  for (engine::Object* page : pageGroup->Children())
    page->SetActive(page->Name() == std::to_string(static_cast<int>(type)));
}

void IntegratedShopPopup::OnToggleIntegratedShopTab(
    const nDataTables::cIntegratedShop_GroupMatch& row) {
  // Stored first, because SetCostItem reads it. For the start tab this may run twice, once
  // directly and once through the hub, with the same result.
  curGroupMatch = row;
  ShowPageOf(row.IntegrateShopType);
  SetCostItem();
}

void IntegratedShopPopup::SetCostItem() {
  // Before a tab has been chosen, or after its shop has ended, there is no cost item to show.
  if (!curGroupMatch) return;
  costItem->SetActive(curGroupMatch->UseItemCountDisplay == 1);
  GU::SetItemIconSprite(costItemSprite.Get(), curGroupMatch->DisplayItemType);
  costItemLabel->SetText(
      GU::GetNumberString(GU::GetItemCount(curGroupMatch->DisplayItemType), true));
}

void IntegratedShopPopup::OnUpdateIntegratedShopInfo() {
  if (!built_) return;
  bool currentGone = false;
  // Goes from the last tab to the first, so erasing one does not move those still to be visited.
  // Testing before the decrement lets the unsigned index end at 0 without wrapping.
  for (std::size_t i = tabs.size(); i-- > 0;) {
    auto* tab = tabs[i].Get();
    if (!tab) {
      tabs.erase(tabs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const auto type = tab->groupMatch.IntegrateShopType;
    // A shop that still has its data keeps its tab. Only those whose data is gone are announced
    // and removed.
    if (GU::GetIntegratedShopInfo(type)) continue;
    if (auto* hub = IntegratedShopHub())
      hub->OpenNotifyPopup(
          ui::LocalFormat(kIntegratedShopSheet, 26, GU::GetIntegratedShopName(type)));
    if (curGroupMatch && curGroupMatch->IntegrateShopType == type) currentGone = true;
    if (engine::Object* page =
            widgets::FindByPath(*pageGroup, std::to_string(static_cast<int>(type))))
      page->GetEngine().Destroy(page);
    tab->GetObject().GetEngine().Destroy(&tab->GetObject());
    tabs.erase(tabs.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (currentGone) {
    // Cleared before another tab is switched on, so nothing refers to the ended shop, even if no
    // tab is left to take its place.
    curGroupMatch.reset();
    bool first = true;
    for (auto& weak : tabs) {
      auto* tab = weak.Get();
      if (!tab) continue;
      widgets::UIToggle* t = tab->Toggle();
      // The first remaining tab goes on as if tapped, and its handler then announces the new shop
      // through the hub.
      SetToggleAsTapped(t, first);
      first = false;
    }
  }
  tabGrid->Reposition();
  ResetPage();
}

void IntegratedShopPopup::ResetPage() {
  if (!built_) return;
  for (engine::Object* o : pageGroup->Children()) {
    auto* page = o->GetComponent<IntegratedShopPageBase>();
    // Hidden pages are refreshed as well, so they are current when their tab is opened. The data
    // check passes over pages of shops that have ended.
    if (page && GU::GetIntegratedShopInfo(page->type)) page->SetInfo(page->type);
  }
}

void IntegratedShopPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(PopupType::IntegratedShop);
}

// --- Observer -------------------------------------------------------------------------------

IntegratedShopPopup* IntegratedShopObserver::Popup() {
  return GetObject().GetComponent<IntegratedShopPopup>();
}

void IntegratedShopObserver::Rebuild() {
  if (auto* p = Popup()) {
    // A change of stock affects the count in the header and also which products can be paid for,
    // so both are redone.
    p->SetCostItem();
    p->ResetPage();
  }
}

void IntegratedShopObserver::OnToggleIntegratedShopTab(
    const nDataTables::cIntegratedShop_GroupMatch& row) {
  if (auto* p = Popup()) p->OnToggleIntegratedShopTab(row);
}

void IntegratedShopObserver::OnChangeInvenItem() { Rebuild(); }
void IntegratedShopObserver::OnChangeTicketInvenItem() { Rebuild(); }
void IntegratedShopObserver::OnChangeSlotMaterialtInvenItem() { Rebuild(); }

void IntegratedShopObserver::OnUpdateWalletInfo() {
  // Only the cost display is renewed here; the pages are not rebuilt for a wallet change.
  if (auto* p = Popup()) p->SetCostItem();
}

void IntegratedShopObserver::OnUpdateIntegratedShopInfo() {
  if (auto* p = Popup()) p->OnUpdateIntegratedShopInfo();
}

void IntegratedShopObserver::OnToggleIntegratedExchangeList(IntegrateShopType _Type,
                                                            int32_t _ProductIDX) {
  auto* p = Popup();
  if (!p) return;
  for (engine::Object* o : p->pageGroup->Children()) {
    auto* page = o->GetComponent<IntegratedShopPageExchange>();
    // Both the kind of page and the shop must match, so a choice in one shop leaves the product
    // and count of other exchange pages alone.
    if (page && page->type == _Type) page->SetProduct(_ProductIDX);
  }
}

void IntegratedShopObserver::OnFinishHammerTimer(const pc::HammerObj&, const pc::BuildingObj&,
                                                 bool) {
  // A finished castle may lift a product's level lock.
  if (auto* p = Popup()) p->ResetPage();
}

void IntegratedShopObserver::OnFinishPeriodHammerTimer(const pc::HammerObj&) {
  // The same refresh as for the other timer, as SetInfo of a product cell reads the castle level
  // again.
  if (auto* p = Popup()) p->ResetPage();
}

void RegisterIntegratedShopPopup() {
  ui::UIManager::RegisterPopupController<IntegratedShopPopup>(PopupType::IntegratedShop);
}

}  // namespace content
