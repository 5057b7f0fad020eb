/*
 * Fills the town-buff list and the item popup behind it. The list loads its groups and their
 * attributes from the buff tables at Start and gives every group a row, which matches them against
 * the buffs running in the town record and then updates itself each frame. A tap hands the group
 * and its attributes to the detail popup, which lists the time-buff items that grant them. An
 * observer on the popup's object asks for redraws: buff changes reach both popups, wallet and
 * item-use events just the detail popup. The town record is read afresh at each redraw and may be
 * absent.
 */
#include "town/buildings/TownBuffPopup.h"

#include <algorithm>
#include <string>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/IconUtils.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "town/TownActions.h"
#include "ui/HudSupport.h"
#include "ui/UIText.h"
#include "ui/UseBuyButton.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::BuffEffectGroupType;
using nDataTables::cBuff_Attribute;

namespace {

// Null when any link of the town record is missing, which callers treat as no running buff. The
// pointer leads into the live record, so use it at once and don't keep it.
const std::vector<pc::Buff>* RunningBuffs() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyBuffEffectInfo_data || !t->MyBuffEffectInfo_data->BuffEffectInfo) return nullptr;
  const auto& list = t->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  return list ? &*list : nullptr;
}

// A missing record gives 0, a moment long past, so callers see no delay.
int64_t ShieldDelayEndTime() {
  const auto& t = core::GameData::MyTownInfo;
  return t && t->MyTownInfo_data && t->MyTownInfo_data->TownInfo
             ? t->MyTownInfo_data->TownInfo->ShieldDelayEndTime
             : 0;
}

// The server's buff id has 16 bits, so the table's enum is cut to the same width before the two
// are compared.
bool Belongs(const pc::Buff& buff, const cBuff_Attribute& row) {
  return buff.BuffID == static_cast<uint16_t>(row.BuffEffectIDType);
}

// The click holds a weak handle, so it does nothing once the popup is gone. It closes all popups,
// while the back button closes just the popup it belongs to.
template <class Self>
void BindClose(Self* self, widgets::UIButton& button) {
  auto weak = self->template WeakAs<Self>();
  widgets::EventDelegate::Set(button.onClick, [weak] {
    if (weak.Get()) ui::UIManager::instance()->CloseAllPopup();
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A buff row

void TownBuffPopupList::Awake() {
  widgets::View::Awake();
  auto weak = WeakAs<TownBuffPopupList>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickList();
  });
}

bool TownBuffPopupList::IsShieldGroup() const {
  return townBuff_Display.BuffEffectGroupType == BuffEffectGroupType::BEGT_SpecialShield;
}

// The label is built from BuffName each time and not from its own text, so the countdown is
// replaced instead of appended again. With end 400 and now 100 the text shows 300 left; from 400
// on the plain name is back.
void TownBuffPopupList::ShowShieldDelay() {
  const int64_t now = ui::hud::ServerTime();
  const int64_t end = ShieldDelayEndTime();
  if (now >= end) {
    nameLabel->SetText(BuffName);
    return;
  }
  nameLabel->SetText(BuffName + ui::LocalFormat("String_UI_Field", 10182,
                                                rules::GameUtils::GetTimeTextUseNanoSec(
                                                    base::SaturatingSub(end, now))));
}

// Runs again on the same row after each buff change, so it first clears curBuff and hides both the
// explanation and the bar. An idle group then shows its explanation, a running one its bar with
// the name and, where there is one to show, the value.
void TownBuffPopupList::Setinfo(const nDataTables::cTownBuff_Display& display,
                                const std::vector<cBuff_Attribute>& attributes) {
  townBuff_Display = display;
  buffAttributeList = attributes;
  curBuff.clear();
  explainLabel->GetObject().SetActive(false);
  slider->GetObject().SetActive(false);
  BuffName = ui::LocalText("String_Name_TownBuff", display.TownBuffName);
  explainLabel->SetText(ui::LocalText("String_Explain_TownBuff", display.TownBuffExplain));
  iconSprite->SetSpriteName(display.TownBuffIcon);
  if (const auto* running = RunningBuffs()) {
    for (const cBuff_Attribute& row : buffAttributeList) {
      // Each attribute row takes its first matching buff, so curBuff follows the order of the
      // attributes and not that of the server's list.
      auto it = std::find_if(running->begin(), running->end(),
                             [&row](const pc::Buff& b) { return Belongs(b, row); });
      if (it != running->end()) curBuff.push_back(*it);
    }
  }
  if (curBuff.empty()) {
    nameLabel->SetText(BuffName);
    if (IsShieldGroup()) ShowShieldDelay();
    explainLabel->GetObject().SetActive(true);
    return;
  }
  // More than one is logged but not refused: the bar and the value below come from the first.
  if (curBuff.size() > 1) core::Debug::Log("town buff group with more than one running buff");
  slider->GetObject().SetActive(true);
  SetSlider();
  const auto effects = datatables::EffectTable();
  const cBuff_Attribute* attr = nullptr;
  for (const cBuff_Attribute& row : effects->Buff_Attribute) {
    if (Belongs(curBuff.front(), row)) {
      attr = &row;
      break;
    }
  }
  // A value of 0 or 100, or a buff without a table row, leaves just the name. A value of 25, for
  // example, goes on to be formatted with its sign and put beside the name.
  if (!attr || attr->BuffEffectValue == 0 || attr->BuffEffectValue == 100.0f) {
    nameLabel->SetText(BuffName);
    return;
  }
  const auto* effect = rules::GameUtils::GetEffect_Attribute(attr->EffectTypeID);
  const std::string value = rules::GameUtils::GetEffectValueWithSignString(
      effect ? effect->EffectDisplayType : nDataTables::EffectDisplayType{}, attr->BuffEffectValue);
  nameLabel->SetText(ui::LocalFormat("String_UI_TownBuff", 1, BuffName, value));
}

// The bar shows the share of time left. With start 1000, end 5000 and now 4000, 1000 of 4000
// remain and the bar stands at 0.25.
void TownBuffPopupList::SetSlider() {
  if (curBuff.empty()) return;
  const pc::Buff& b = curBuff.front();
  const int64_t remaining = base::SaturatingSub(b.EndTick, ui::hud::ServerTick());
  const float total = static_cast<float>(base::SaturatingSub(b.EndTick, b.StartTick));
  // A buff without a span shows an empty bar.
  slider->SetValue(total != 0 ? static_cast<float>(remaining) / total : 0.0f);
  sliderLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remaining));
}

// The bar's active flag doubles as the sign that a buff runs; Setinfo sets it. For the shield
// group the name label is rewritten here each frame, over whatever Setinfo put there.
void TownBuffPopupList::Update() {
  if (slider->GetObject().ActiveSelf()) SetSlider();
  // The shield's row tells the delay whether or not a shield runs (its value is never shown).
  if (IsShieldGroup()) ShowShieldDelay();
}

// The delay is checked at the tap, against the same end time the label counts down to. Otherwise
// the detail popup opens and must be given its group at once, since its lists stay empty until
// SetInfo.
void TownBuffPopupList::OnClickList() {
  if (IsShieldGroup() && ui::hud::ServerTime() < ShieldDelayEndTime()) {
    TownActions::Get().Notify(ui::LocalText("String_UI_Field", 10183));
    return;
  }
  auto* detail =
      ui::UIManager::instance()->MakePopup<TownBuffDetailPopup>(ui::PopupType::TownBuffDetail);
  if (detail) detail->SetInfo(townBuff_Display.BuffEffectGroupType, buffAttributeList);
}

// ---------------------------------------------------------------------------------------------
// The buff list

void TownBuffPopup::Awake() {
  PopupController::Awake();
  // Added only when absent, since a second observer on the object would redraw twice for each
  // event.
  if (!GetObject().GetComponent<TownBuffObserver>()) GetObject().AddComponent<TownBuffObserver>();
  BindClose(this, *closeButton);
}

// SetData has to come first, because SetScroll walks the lists it fills. Later buff changes repeat
// SetScroll alone, as the tables don't depend on what is running.
void TownBuffPopup::Start() {
  PopupController::Start();
  SetData();
  SetScroll();
}

// Groups with an equal Displayorder may come out in either order, as the sort is not stable. Each
// list is cleared before filling, so two display rows of one group don't double its attributes.
void TownBuffPopup::SetData() {
  const auto effects = datatables::EffectTable();
  townBuffDisplayList = effects->TownBuff_Display;
  std::sort(townBuffDisplayList.begin(), townBuffDisplayList.end(),
            [](const auto& a, const auto& b) { return a.Displayorder < b.Displayorder; });
  buffAttributeDic.clear();
  for (const auto& display : townBuffDisplayList) {
    auto& list = buffAttributeDic[display.BuffEffectGroupType];
    list.clear();
    for (const cBuff_Attribute& row : effects->Buff_Attribute) {
      if (row.BuffEffectGroupType == display.BuffEffectGroupType) list.push_back(row);
    }
  }
}

// Rows are found by their index as name and reused, and created just where missing, so a redraw
// keeps the row objects and refills them.
void TownBuffPopup::SetScroll() {
  engine::Object& parent = grid->GetObject();
  for (std::size_t i = 0; i < townBuffDisplayList.size(); ++i) {
    const std::string name = std::to_string(i);
    engine::Object* o = widgets::FindByPath(parent, name);
    auto* row = o ? o->GetComponent<TownBuffPopupList>() : nullptr;
    if (!row) row = widgets::CreateView<TownBuffPopupList>(GetEngine(), "", &parent, name);
    const auto& display = townBuffDisplayList[i];
    row->Setinfo(display, buffAttributeDic[display.BuffEffectGroupType]);
  }
  grid->Reposition();
}

void TownBuffPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::TownBuff);
}

// ---------------------------------------------------------------------------------------------
// The buff items

void TownBuffDetailPopupList::SetInfo(BuffEffectGroupType, nDataTables::ItemType type, bool) {
  // Only the item type is used here. The count is read from the inventory again and is left blank
  // when no slot holds the item.
  itemType = type;
  nameLabel->SetText(rules::GameUtils::GetItemName(type).value_or(""));
  explainLabel->SetText(rules::GameUtils::GetItemExplain(type));
  iconSprite->SetSpriteName(rules::GameUtils::GetItemIconName(type));
  if (const auto* display = rules::GameUtils::GetItem_Display(type)) {
    // The colour comes as bytes and the sprite takes fractions: 255 becomes 1.0 and 51 becomes
    // 0.2.
    const rules::Color32 c = rules::GameUtils::GetItemBGColor(display->ItemIconGrade);
    iconBGSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  amountLabel->SetText(rules::GameUtils::GetItemAmount(type));
  const auto* slot = rules::GameUtils::GetInvenSlot(rules::GameUtils::MyInventories(), type);
  countLabel->SetText(slot && slot->Item ? std::to_string(slot->Item->ItemCount) : std::string());
  auto* useBuy = widgets::FindOrCreatePath(GetObject(), "UseBuy");
  auto* button = useBuy->GetComponent<ui::UseBuyButton>();
  if (!button) button = useBuy->AddComponent<ui::UseBuyButton>();
  button->SetButton(static_cast<int32_t>(type));
}

void TownBuffDetailPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<TownBuffObserver>()) GetObject().AddComponent<TownBuffObserver>();
  BindClose(this, *closeButton);
}

// Group and attributes are kept as copies, so the observer can call Rebuild later without
// arguments.
void TownBuffDetailPopup::SetInfo(BuffEffectGroupType group,
                                  const std::vector<cBuff_Attribute>& attributes) {
  buffEffectGroupType = group;
  buffAttrList = attributes;
  Rebuild();
}

// Lists an item when the player owns it or when its display order is not 0, so an unowned item of
// order 0 stays hidden. Owned items lead, then the lower order: owned 5, unowned 1 and unowned 0
// give owned 5, unowned 1.
void TownBuffDetailPopup::SetData() {
  townBuffItemInfoList.clear();
  const auto items = datatables::ItemTable();
  for (const cBuff_Attribute& attr : buffAttrList) {
    for (const auto& item : items->Item_TimeBuffItem) {
      if (item.BuffEffectIDType != attr.BuffEffectIDType) continue;
      const bool have = rules::GameUtils::GetItemCount(item.ItemTypeNum) >= 1;
      if (have || item.TownBuffDisplayOrder != 0) {
        townBuffItemInfoList.push_back({item.ItemTypeNum, item.TownBuffDisplayOrder, have});
      }
    }
  }
  std::sort(townBuffItemInfoList.begin(), townBuffItemInfoList.end(),
            [](const TownBuffItemInfo& a, const TownBuffItemInfo& b) {
              if (a.isHaveItem != b.isHaveItem) return a.isHaveItem;
              return a.sortingOrder < b.sortingOrder;
            });
}

// Rows are made anew, since using or buying an item can change both their number and their order.
// The children are copied first, so the loop doesn't walk a list that Destroy may alter.
void TownBuffDetailPopup::SetScroll() {
  engine::Object& parent = grid->GetObject();
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  int index = 0;
  for (const TownBuffItemInfo& info : townBuffItemInfoList) {
    auto* row = widgets::CreateView<TownBuffDetailPopupList>(GetEngine(), "", &parent,
                                                             std::to_string(index++));
    row->SetInfo(buffEffectGroupType, info.itemType, info.isHaveItem);
  }
  grid->Reposition();
}

void TownBuffDetailPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::TownBuffDetail);
}

// ---------------------------------------------------------------------------------------------

void TownBuffObserver::OnChangeBuffInfo() {
  // The same observer serves both popups; the lookup that finds nothing is skipped.
  if (auto* list = GetObject().GetComponent<TownBuffPopup>()) list->OnChangeBuffInfo();
  if (auto* detail = GetObject().GetComponent<TownBuffDetailPopup>()) detail->Rebuild();
}

void TownBuffObserver::OnUpdateWalletInfo() {
  if (auto* detail = GetObject().GetComponent<TownBuffDetailPopup>()) detail->Rebuild();
}

void TownBuffObserver::OnNotiUseItem(const pc::InvenItem&, const std::vector<pc::InvenItem>&) {
  if (auto* detail = GetObject().GetComponent<TownBuffDetailPopup>()) detail->Rebuild();
}

}  // namespace town
