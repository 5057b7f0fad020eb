/*
 * Shows one of five tabs of usable or buyable items, with a header for the matching buff, ticket
 * count or stamina. fieldShopPopupType is the state everything follows: the opener or a tab toggle
 * changes it, and SetPopup then rebuilds header and rows from the lord's data and the item tables.
 * Before Start only the type, toggles and header are set, and Start does the first build. Update
 * counts down the two timed buffs, and the observer calls SetPopup again when items or tickets
 * change.
 */
#include "field/FieldShopPopup.h"

#include <algorithm>
#include <string>

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "field/FieldMoves.h"
#include "field/FieldPopupBinding.h"
#include "field/MarchInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/battle/StoryDungeonRules.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"
#include "ui/UseBuyButton.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::BuffEffectGroupType;
using nDataTables::BuffEffectIDType;
using nDataTables::ItemType;
using T = FieldShopPopupType;

namespace {

constexpr const char* kShopFieldSheet = "String_UI_Field";
// The tab toggles are one radio group.
constexpr int kShopTabGroup = 111;

// Null until the town and its lord data have arrived; the tabs then show 0.
const pc::MyLordObj* ShopLord() {
  const auto& town = core::GameData::MyTownInfo;
  return town && town->MyLordInfo_data ? town->MyLordInfo_data->LordInfo.get() : nullptr;
}

// Points into the town's own data, so the result is for immediate use only. Every level may be
// absent, and null stands for all of those cases.
const std::vector<pc::Buff>* ShopLordBuffs() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo)
    return nullptr;
  const auto& list = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  return list ? &*list : nullptr;
}

// Returns a copy, so the popup can keep the buff for its countdown after the town's list is
// replaced. The first buff with the id is taken.
std::optional<pc::Buff> ShopFindBuff(BuffEffectIDType id) {
  if (const auto* buffs = ShopLordBuffs())
    for (const auto& b : *buffs)
      if (b.BuffID == static_cast<uint16_t>(id)) return b;
  return std::nullopt;
}

constexpr std::pair<T, std::string_view> kShopTabNames[] = {
    {T::IncreaseMarchUnitCount, "IncreaseMarchUnitCount"},
    {T::AutoTicket, "AutoTicket"},
    {T::Stamina, "Stamina"},
    {T::ResourceGatherSpeed, "ResourceGatherSpeed"},
    {T::StoryDungeonTicket, "StoryDungeonTicket"},
};

}  // namespace

// The match is exact, including case, and an unknown name gives no value rather than a default
// tab.
std::optional<FieldShopPopupType> ParseFieldShopPopupType(std::string_view name) {
  for (const auto& [type, n] : kShopTabNames)
    if (n == name) return type;
  return std::nullopt;
}

// --- One row --------------------------------------------------------------------------------

void FieldShopList::SetList(ItemType type) {
  itemType = type;
  rules::GameUtils::SetItemIconSprite(itemIconSprite.Get(), type);
  itemNameLabel->SetText(GU::GetItemName(type).value_or(""));
  itemExplainLabel->SetText(GU::GetItemExplain(type));
  const auto* display = GU::GetItem_Display(type);
  // Key 0 names no amount: the item's icon carries none.
  itemAmountLabel->SetText(display && display->ItemIconStringKey != 0 ? GU::GetItemAmount(display)
                                                                      : std::string());
  if (display) {
    const rules::Color32 c = GU::GetItemBGColor(display->ItemIconGrade);
    // Converts byte channels to the 0 to 1 range, so 51 becomes 0.2. Without display data the
    // background keeps its colour.
    itemBGSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  // An item without an inventory slot shows no count at all, rather than a 0.
  const auto* slot = GU::GetInvenSlot(GU::MyInventories(), type);
  itemCountLabel->SetText(slot && slot->Item ? std::to_string(slot->Item->ItemCount)
                                             : std::string());
  // The button is made on first need, so the row works with or without a template that brings one.
  // It is given only the item's number.
  auto* useBuy = widgets::FindOrCreatePath(GetObject(), "UseBuy");
  auto* button = useBuy->GetComponent<ui::UseBuyButton>();
  if (!button) button = useBuy->AddComponent<ui::UseBuyButton>();
  button->SetButton(static_cast<int32_t>(type));
}

// --- The popup ------------------------------------------------------------------------------

widgets::UIToggle* FieldShopPopup::Toggle(T type) {
  engine::Object* o =
      widgets::FindOrCreatePath(GetObject(), "Tabs/" + std::to_string(static_cast<int>(type)));
  auto* toggle = o->GetComponent<widgets::UIToggle>();
  if (!toggle) {
    toggle = o->AddComponent<widgets::UIToggle>();
    toggle->group = kShopTabGroup;
  }
  return toggle;
}

void FieldShopPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<FieldShopObserver>()) GetObject().AddComponent<FieldShopObserver>();
  BindClick(backButton.Get(), this, &FieldShopPopup::OnClickBackButton);
  BindClick(closeButton.Get(), this, &FieldShopPopup::OnClickCloseButton);
  ShowHeader(fieldShopPopupType);
  auto weak = WeakAs<FieldShopPopup>();
  for (int i = 0; i < kFieldShopTabs; ++i) {
    const auto type = static_cast<T>(i);
    widgets::UIToggle* toggle = Toggle(type);
    // The starting state is set before the callback is bound, so setting up the tabs does not run
    // OnToggle. The callback holds a weak reference and its own copy of the tab type.
    toggle->Set(i == static_cast<int>(fieldShopPopupType), false);
    widgets::EventDelegate::Set(toggle->onChange, [weak, type] {
      if (FieldShopPopup* self = weak.Get()) self->OnToggle(type);
    });
  }
}

// The type is stored before the toggles are touched, so a change reported for the new tab finds it
// already current and OnToggle returns without a second build.
void FieldShopPopup::SetStartFieldShopPopupType(T type) {
  fieldShopPopupType = type;
  for (int i = 0; i < kFieldShopTabs; ++i) {
    widgets::UIToggle* toggle = Toggle(static_cast<T>(i));
    toggle->startsActive = i == static_cast<int>(type);
    toggle->Set(toggle->startsActive, false);
  }
  ShowHeader(type);
  // Opened after its start (a second opening of the one popup): build at once.
  if (started_) SetPopup();
}

// Takes the tab either as a std::string name or as the enum value itself. With no arguments, an
// unknown name or another type, the current tab stays.
void FieldShopPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* name = std::any_cast<std::string>(&args[0])) {
    if (auto type = ParseFieldShopPopupType(*name)) SetStartFieldShopPopupType(*type);
  } else if (const auto* type = std::any_cast<T>(&args[0])) {
    SetStartFieldShopPopupType(*type);
  }
}

// started_ is set before the build, and from then on SetStartFieldShopPopupType builds by itself.
void FieldShopPopup::Start() {
  PopupController::Start();
  started_ = true;
  SetPopup();
}

void FieldShopPopup::OnToggle(T type) {
  widgets::UIToggle* toggle = Toggle(type);
  // Acts only on the toggle that is now on. When one tab replaces another, the one switched off is
  // ignored here, as is the tab already shown, so a switch builds the list once.
  if (!toggle->Value() || type == fieldShopPopupType) return;
  SetFieldShopPopupType(type);
  SetPopup();
}

// An item gets in when at least one is held or its Buyable is 1. Whether it is held is noted now,
// because the sort later puts held items first.
void FieldShopPopup::AddItemList(ItemType itemType) {
  const auto* row = GU::GetItem_List(itemType);
  if (!row) return;
  const bool have = GU::GetItemCount(itemType) >= 1;
  if (!have && row->Buyable != 1) return;
  FieldItemInfoList.push_back({row->ItemTypeNum, row->ItemSortingOrder, have});
}

// Exactly one of the five labels is active, the one for the given tab; their texts are set
// elsewhere.
void FieldShopPopup::ShowHeader(T shown) {
  increaseMarchUnitCountEffectTimeLabel->GetObject().SetActive(shown == T::IncreaseMarchUnitCount);
  autoTicketCountLabel->GetObject().SetActive(shown == T::AutoTicket);
  staminaLabel->GetObject().SetActive(shown == T::Stamina);
  resourceGatherSpeedTimeLabel->GetObject().SetActive(shown == T::ResourceGatherSpeed);
  StoryDungeonTicketCountLabel->GetObject().SetActive(shown == T::StoryDungeonTicket);
}

// Rebuilds from nothing, so it can be called at any time for any tab. If the item table is absent,
// the header is still filled and the list stays empty.
void FieldShopPopup::SetPopup() {
  engine::Object& parent = grid->GetObject();
  // A copy of the child list, so destroying children cannot disturb the loop.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  FieldItemInfoList.clear();
  ShowHeader(fieldShopPopupType);
  const auto items = datatables::ItemTable();
  const pc::MyLordObj* lord = ShopLord();
  switch (fieldShopPopupType) {
    case T::IncreaseMarchUnitCount:
      // Only the 25 % extension shows here; the other sizes belong to other offers.
      increaseMarchUnitCountBuff = ShopFindBuff(BuffEffectIDType::BEIT_MarchExtend_25);
      // Only the case without a buff gets its text here. With one, Update writes the remaining
      // time on the next frame.
      if (!increaseMarchUnitCountBuff)
        increaseMarchUnitCountEffectTimeLabel->SetText(ui::LocalText(kShopFieldSheet, 10038));
      if (items)
        for (const auto& r : items->Item_MarchExtend) AddItemList(r.ItemTypeNum);
      break;
    case T::AutoTicket:
      autoTicketCountLabel->SetText(std::to_string(lord ? lord->AutoHuntTicketCount : 0));
      if (items)
        for (const auto& r : items->Item_HuntTicket) AddItemList(r.ItemTypeNum);
      break;
    case T::Stamina:
      staminaLabel->SetText(std::to_string(lord ? lord->Stamina : 0));
      if (items)
        for (const auto& r : items->Item_Stamina) AddItemList(r.ItemTypeNum);
      break;
    // Joins two tables: each buff attribute of the gather group is matched to the timed items that
    // carry the same buff id. The stored buff is cleared first, because the loop only assigns it
    // when one is found and an old one would otherwise go on counting.
    case T::ResourceGatherSpeed: {
      std::vector<ItemType> candidates;
      resourceGatherSpeedBuff.reset();
      if (const auto effects = datatables::EffectTable())
        for (const auto& attr : effects->Buff_Attribute) {
          if (attr.BuffEffectGroupType != BuffEffectGroupType::BEGT_Item_FieldGatherAllResource)
            continue;
          // A later row's buff replaces an earlier one's.
          if (auto b = ShopFindBuff(attr.BuffEffectIDType)) resourceGatherSpeedBuff = b;
          if (items)
            for (const auto& item : items->Item_TimeBuffItem)
              if (item.BuffEffectIDType == attr.BuffEffectIDType)
                candidates.push_back(item.ItemTypeNum);
        }
      // Candidates are in attribute order, then item table order. The stable sort below keeps that
      // between items that are equal in both held state and sorting order.
      for (ItemType t : candidates) AddItemList(t);
      if (!resourceGatherSpeedBuff)
        resourceGatherSpeedTimeLabel->SetText(ui::LocalText(kShopFieldSheet, 10038));
      break;
    }
    case T::StoryDungeonTicket:
      StoryDungeonTicketCountLabel->SetText(std::to_string(GU::GetHaveStoryDungeonTicketCnt()));
      if (items)
        for (const auto& r : items->Item_StoryDungeonTicket) AddItemList(r.ItemTypeNum);
      break;
  }
  std::stable_sort(FieldItemInfoList.begin(), FieldItemInfoList.end(),
                   [](const FieldItemInfo& a, const FieldItemInfo& b) {
                     if (a.isHaveItem != b.isHaveItem) return a.isHaveItem;
                     return a.sortingOrder < b.sortingOrder;
                   });
  // Rows are named from 0 in sorted order.
  for (size_t i = 0; i < FieldItemInfoList.size(); ++i) {
    auto* row = widgets::CreateView<FieldShopList>(GetEngine(), "", &parent, std::to_string(i));
    row->SetList(FieldItemInfoList[i].itemType);
  }
  // Runs once all rows exist, since the layout has to cover them all, and before the scroll is
  // reset.
  grid->Reposition();
  // A new tab is read from its first row (the template's list scrolls; the bare one does not).
  if (engine::Object* area = parent.Parent())
    if (auto* scrollView = area->GetComponent<widgets::UIScrollView>()) scrollView->ResetPosition();
}

// Only the tab on show is counted down, and only while a buff is stored. The time is worked out
// from the server tick each frame, so a slow or skipped frame causes no drift.
void FieldShopPopup::Update() {
  const int64_t now = ObservedServerTick();
  if (fieldShopPopupType == T::ResourceGatherSpeed && resourceGatherSpeedBuff) {
    const int64_t left = resourceGatherSpeedBuff->EndTick - now;
    // An ended buff no longer counts: the tab says there is none rather than run past zero.
    if (left <= 0) {
      resourceGatherSpeedBuff.reset();
      resourceGatherSpeedTimeLabel->SetText(ui::LocalText(kShopFieldSheet, 10038));
      return;
    }
    resourceGatherSpeedTimeLabel->SetText(
        ui::LocalFormat(kShopFieldSheet, 10091, GU::GetTimeTextUseNanoSec(left)));
  } else if (fieldShopPopupType == T::IncreaseMarchUnitCount && increaseMarchUnitCountBuff) {
    // Held at zero once the buff has run out; unlike the gather tab, the buff stays stored and the
    // label stays at zero until the next SetPopup.
    const int64_t left = std::max<int64_t>(0, increaseMarchUnitCountBuff->EndTick - now);
    increaseMarchUnitCountEffectTimeLabel->SetText(
        GU::GetApplyEffectString(GU::GetTimeTextUseNanoSec(left)));
  }
}

void FieldShopPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::FieldShop);
}

void FieldShopPopup::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// Using, buying or otherwise changing items can alter counts, order and the header alike, so this
// and the next two handlers rebuild the current tab whole.
void FieldShopObserver::OnNotiBuyAndUseItem(ItemType, int64_t) {
  if (auto* p = GetObject().GetComponent<FieldShopPopup>()) p->SetPopup();
}

void FieldShopObserver::OnNotiUseItem(const pc::InvenItem&, const std::vector<pc::InvenItem>&) {
  if (auto* p = GetObject().GetComponent<FieldShopPopup>()) p->SetPopup();
}

void FieldShopObserver::OnChangeInvenItem() {
  if (auto* p = GetObject().GetComponent<FieldShopPopup>()) p->SetPopup();
}

// The ticket count appears in one tab only, so the others are spared a rebuild, which would also
// throw their list back to the top.
void FieldShopObserver::OnChangeStoryDungeonTicketCount() {
  auto* p = GetObject().GetComponent<FieldShopPopup>();
  if (p && p->fieldShopPopupType == T::StoryDungeonTicket) p->SetPopup();
}

void RegisterFieldShopPopup() {
  ui::UIManager::RegisterPopupController<FieldShopPopup>(ui::PopupType::FieldShop);
}

}  // namespace field
