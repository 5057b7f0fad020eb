/*
 * Drives the test screens for slot equipment: a button opens a slot list, an open slot leads to a
 * workshop, and the workshop crafts, equips and improves items. Taps send requests through the hub
 * and change no slot or item data here; the lists are redrawn when SlotEQObserver callbacks report
 * a change. In the workshop, SetInfo stores the slot key, Init derives the item types that fit it,
 * and the craft and inventory grids are filled from those. Choosing a cell stores selectItem,
 * which the board, material list, buttons and request handlers read, so the drawing methods need a
 * choice first.
 */
#include "content/gems/SlotEquipmentTestUI.h"

#include <algorithm>
#include <string>

#include "base/Enum.h"
#include "content/equipment/EquipmentKit.h"
#include "content/gems/GemMuseum.h"
#include "content/gems/GemMuseumCraftUI.h"
#include "content/gems/GemMuseumPopups.h"
#include "content/gems/SlotEquipmentNotiObj.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "field/EffectRow.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/ViewTemplate.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentFunctionType;
using nDataTables::SlotEquipmentGroupType;
using ui::ClaSlotEQItemInfo;

namespace {

routine::HubSlotEquipment* TestHub() { return routine::Hub<routine::HubSlotEquipment>(); }

// A button that can act is blue with an empty label; one that cannot is red and names what it
// lacks. Either way it stays tappable.
void TestButtonState(widgets::UIButton& b, widgets::UILabel& label, const std::string& missing) {
  b.SetNormalSprite(missing.empty() ? "button_blue" : "button_red");
  label.SetText(missing);
}

// shown is the count of rows in use, and children are named from "1" up: with shown at 3, rows
// "4", "5" and so on are hidden until a name is not found. The names must therefore run without
// gaps, or rows past the gap stay visible.
void HideTestRowsFrom(engine::Object& list, size_t shown) {
  for (size_t i = shown + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(list, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

// A step counts as existing only if the attribute table has a row for exactly that type, grade and
// level; SetBoard asks this about what follows the chosen item.
bool AttributeRowExists(SlotEquipItemType type, int grade, int level) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Attribute)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade &&
        row.SlotEquipmentLevel == level)
      return true;
  return false;
}

}  // namespace

// ---- The slot list ---------------------------------------------------------------------

void SlotEquipmentTestSlot::SetInfo(SlotEquipmentGroupType g,
                                    nDataTables::SlotContentCategoryType c, const std::string& use,
                                    nDataTables::SlotEquipmentSlotType s) {
  group = g;
  category = c;
  useType = use;
  slot = s;
  slotNameLabel->SetText(base::EnumName(g) + " (" + base::EnumName(s) + ")");
  // A null result means the slot is still locked, while a record with EquipItemType 0 is an open
  // slot with nothing in it. The lock follows the first case, the item display needs a record with
  // an item, and the effect object shows only on a locked slot that could be opened now.
  const pc::OpenSlotEQItemInfo* open = G::GetSlotInfo(g, c, use, s);
  gemItem->GetObject().Parent()->SetActive(open && open->EquipItemType != 0);
  lockObj->SetActive(!open);
  effectObj->SetActive(!open && G::CheckPossibleSlotUnLock(g, c, use, s));
  if (open && open->EquipItemType != 0) {
    engine::Object& item = *gemItem->GetObject().Parent();
    auto* row = item.GetComponent<ui::CommonList>();
    if (!row) row = item.AddComponent<ui::CommonList>();
    row->SetInfoForSlotEQItem(ClaSlotEQItemInfo(*open));
  }
  // The handlers hold a weak handle, so a callback that comes after the view is gone does nothing
  // instead of touching a dead object.
  auto weak = WeakAs<SlotEquipmentTestSlot>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickSlot();
  });
  EquipObserverOf(GetObject())->onChangeSlotInfo = [weak](const pc::OpenSlotEQItemInfo& changed) {
    if (auto* self = weak.Get()) self->OnChangeSlotInfo(changed);
  };
}

void SlotEquipmentTestSlot::OnChangeSlotInfo(const pc::OpenSlotEQItemInfo& changed) {
  // The change record only tells which slot to redraw; SetInfo reads the current state again
  // through GetSlotInfo.
  if (changed.SlotType == static_cast<uint16_t>(slot)) SetInfo(group, category, useType, slot);
}

// An open slot leads to the workshop, which needs no hub to open; a locked one that meets its
// conditions sends the unlock request; any other shows a notice with the slot's name and the text
// of its opening condition.
void SlotEquipmentTestSlot::OnClickSlot() {
  auto* hub = TestHub();
  if (G::CheckSlotUnLockState(group, category, useType, slot)) {
    ui::UIManager* m = GemPopupManager();
    if (!m) return;
    if (auto* craft = m->MakePopup<SlotEquipmentTestCraftUI>(ui::PopupType::SlotEquipmentTestCraft))
      craft->SetInfo(group, category, useType, slot);
    return;
  }
  if (!hub) return;
  if (G::CheckPossibleSlotUnLock(group, category, useType, slot)) {
    hub->ReqSlotOpenSlotEQItem(group, category,
                               G::ConvertSlotEQCategoryUseTypeToUshort(category, useType), slot);
    return;
  }
  hub->OpenNotifyPopup(ui::LocalFormat("String_UI_GemMuseum", 5, G::GetSlotName(group, slot),
                                       SlotOpenConditionText(group, slot)));
}

void SlotEquipmentTestUI::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*slotScrollView, 700, 420);
  widgets::MakeVerticalScroll(*effectScrollView, 400, 420);
  auto* obs = GetObject().GetComponent<SlotEQObserver>();
  if (!obs) obs = GetObject().AddComponent<SlotEQObserver>();
  auto weak = WeakAs<SlotEquipmentTestUI>();
  // A slot change reruns Init, which redraws all slot rows and the effect list and resets the
  // position of both scroll views.
  obs->onChangeSlotInfo = [weak](const pc::OpenSlotEQItemInfo&) {
    if (auto* self = weak.Get()) self->Init();
  };
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickCloseButton();
  });
}

void SlotEquipmentTestUI::OnClickCloseButton() {
  if (ui::UIManager* m = GemPopupManager()) m->CloseAllPopup();
}

void SlotEquipmentTestCraftUI::OnClickCloseButton() {
  if (ui::UIManager* m = GemPopupManager()) m->CloseAllPopup();
}

// Can be run repeatedly: rows are found by number or created, and those left from a longer list
// are hidden. The stable sort keeps rows of equal slot type in table order.
void SlotEquipmentTestUI::Init() {
  std::vector<nDataTables::cSlotEquipment_GroupSlotInfo> rows;
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_GroupSlotInfo)
    if (row.SlotEquipmentGroupType == SlotEquipmentGroupType::SEGT_Test) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.SlotEquipmentSlotType < b.SlotEquipmentSlotType;
  });
  size_t n = 0;
  for (const auto& row : rows) {
    // n is raised before use, so the first child is "1", the numbering HideTestRowsFrom expects.
    engine::Object* o = widgets::FindOrCreatePath(*slotGrid, std::to_string(++n));
    o->SetActive(true);
    auto* s = o->GetComponent<SlotEquipmentTestSlot>();
    if (!s) s = o->AddComponent<SlotEquipmentTestSlot>();
    s->BindParts();
    s->SetInfo(row.SlotEquipmentGroupType, row.SlotContentCategoryType, row.CategoryUseType,
               row.SlotEquipmentSlotType);
  }
  HideTestRowsFrom(*slotGrid, n);
  slotScrollView->ResetPosition();
  size_t e = 0;
  for (const pc::Effect& effect :
       G::GetSlotEQAllPassiveEffect(SlotEquipmentGroupType::SEGT_GemMuseum))
    field::EffectRow(*effectGrid, ++e, effect.EffectTypeID, effect.EffectValue);
  HideRowsAfter(*effectGrid, e);
  effectScrollView->ResetPosition();
}

// ---- The test workshop -----------------------------------------------------------------

void SlotEquipmentTestCraftUI::SetInfo(SlotEquipmentGroupType g,
                                       nDataTables::SlotContentCategoryType c,
                                       const std::string& use,
                                       nDataTables::SlotEquipmentSlotType s) {
  // Only the key is stored here; Init and Slot read it, so it has to be set before the lists are
  // built.
  slotEquipmentGroupType = g;
  slotContentCategoryType = c;
  categoryUseType = use;
  slotEquipmentSlotType = s;
}

// Looks the slot up on each call instead of keeping the pointer, so callers get the current
// record; null means the slot is not open.
const pc::OpenSlotEQItemInfo* SlotEquipmentTestCraftUI::Slot() const {
  return G::GetSlotInfo(slotEquipmentGroupType, slotContentCategoryType, categoryUseType,
                        slotEquipmentSlotType);
}

void SlotEquipmentTestCraftUI::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*craftIconScrollView, 420, 420);
  widgets::MakeVerticalScroll(*invenIconScrollView, 420, 420);
  auto* obs = GetObject().GetComponent<SlotEQObserver>();
  if (!obs) obs = GetObject().AddComponent<SlotEQObserver>();
  auto weak = WeakAs<SlotEquipmentTestCraftUI>();
  // One handler serves both slot and inventory changes, since the inventory grid shows the
  // equipped item as well as the held stacks.
  auto inventory = [weak] {
    if (auto* self = weak.Get()) self->SetInventoryList();
  };
  obs->onChangeSlotInfo = [inventory](const pc::OpenSlotEQItemInfo&) { inventory(); };
  obs->onChangeInven = [inventory](const pc::SlotEQItemInvenInfo&) { inventory(); };
  obs->onUnLockCraftTech = [weak](const pc::SlotEQItemCraftInfo&) {
    if (auto* self = weak.Get()) self->SetCraftList();
  };
  obs->onMaterials = [weak] {
    auto* self = weak.Get();
    // Material changes can arrive before anything is chosen, and SetMaterials and SetButtons both
    // dereference selectItem.
    if (!self || !self->selectItem) return;
    self->SetMaterials();
    self->SetButtons();
  };
  // Ties a button to a member function through the weak handle. btn2_inven is not bound below
  // because its action depends on the chosen item; SetButtons binds it.
  auto bind = [weak](widgets::UIButton& b, void (SlotEquipmentTestCraftUI::*handler)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, handler] {
      if (auto* self = weak.Get()) (self->*handler)();
    });
  };
  bind(*btn1_craft, &SlotEquipmentTestCraftUI::OnClickCraftUnLock);
  bind(*btn2_craft, &SlotEquipmentTestCraftUI::OnClickCraft);
  bind(*btn3_inven, &SlotEquipmentTestCraftUI::OnClickLevelUp);
  bind(*btn4_inven, &SlotEquipmentTestCraftUI::OnClickGradeUp);
  bind(*levelGradeChangeBtn, &SlotEquipmentTestCraftUI::OnClickLevelUpgradeChangeBtn);
  bind(*backButton, &SlotEquipmentTestCraftUI::OnClickBackButton);
  bind(*closeButton, &SlotEquipmentTestCraftUI::OnClickCloseButton);
}

void SlotEquipmentTestCraftUI::Init() {
  slotAttriList.clear();
  // With category SCCT_None the group and slot type alone decide; with any other category, the
  // category and use type must match too.
  const bool byGroupAndSlot =
      slotContentCategoryType == nDataTables::SlotContentCategoryType::SCCT_None;
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute) {
    if (row.SlotEquipmentGroupType != slotEquipmentGroupType ||
        row.SlotEquipmentSlotType != slotEquipmentSlotType)
      continue;
    if (!byGroupAndSlot && (row.SlotContentCategoryType != slotContentCategoryType ||
                            row.CategoryUseType != categoryUseType))
      continue;
    slotAttriList.push_back(row.SlotEquipItemType);
  }
  SetCraftList();
  SetInventoryList();
}

void SlotEquipmentTestCraftUI::AddCell(engine::Object& grid, size_t index,
                                       const ClaSlotEQItemInfo& record) {
  engine::Object* o = widgets::FindOrCreatePath(grid, std::to_string(index));
  o->SetActive(true);
  engine::Object* nameObj = widgets::FindOrCreatePath(*o, "SlotEQNameLevel");
  if (!nameObj->GetComponent<widgets::UILabel>()) nameObj->AddComponent<widgets::UILabel>();
  engine::Object* countObj = widgets::FindOrCreatePath(*o, "SlotEQCount");
  if (!countObj->GetComponent<widgets::UILabel>()) countObj->AddComponent<widgets::UILabel>();
  engine::Object* buttonObj = widgets::FindOrCreatePath(*o, "Button");
  auto* button = buttonObj->GetComponent<widgets::UIButton>();
  if (!button) button = buttonObj->AddComponent<widgets::UIButton>();
  auto* row = o->GetComponent<ui::CommonList>();
  if (!row) row = o->AddComponent<ui::CommonList>();
  row->SetInfoForSlotEQItem(record);
  engine::Object* dotObj = widgets::FindOrCreatePath(*o, "RedDot");
  if (!dotObj->GetComponent<widgets::UISprite>())
    dotObj->AddComponent<widgets::UISprite>()->SetSpriteName("icon_reddot");
  // The dot gets the cell's new record on each refill, so a reused cell does not go on signalling
  // for the item it showed before.
  DescribeItemDot(*o, *dotObj, {record.slotEquipItemType, record.grade, record.level});
  auto weak = WeakAs<SlotEquipmentTestCraftUI>();
  // The record is captured by value, as the callers pass temporaries or loop elements that are
  // gone by the time of the click.
  widgets::EventDelegate::Set(button->onClick, [weak, record] {
    if (auto* self = weak.Get()) self->OnClickItemCB(record);
  });
}

// Lists one design for each grade from 1 to the type's maximum, so a type with a maximum of 3
// gives three cells, owned or not.
void SlotEquipmentTestCraftUI::SetCraftList() {
  std::vector<std::pair<int, ClaSlotEQItemInfo>> designs;
  for (SlotEquipItemType type : slotAttriList)
    for (int grade = 1; grade <= G::GetSlotEQMaxGrade(type); ++grade) {
      // A design without a display row keeps order 0 and so sorts ahead of those with positive
      // orders; if several rows match, the last one counts. Designs of equal order stay in the
      // type and grade order they were added in.
      int order = 0;
      for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Display)
        if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade)
          order = row.SlotEquipmentOder;
      designs.emplace_back(order, ClaSlotEQItemInfo::Design(type, grade));
    }
  std::stable_sort(designs.begin(), designs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t n = 0;
  for (const auto& [order, design] : designs) AddCell(*craftGrid, ++n, design);
  HideTestRowsFrom(*craftGrid, n);
  craftIconScrollView->ResetPosition();
}

void SlotEquipmentTestCraftUI::SetInventoryList() {
  size_t n = 0;
  // The equipped item takes the first cell; when the slot is locked or empty n stays 0, and the
  // stacks start at cell "1".
  if (const pc::OpenSlotEQItemInfo* slot = Slot(); slot && slot->EquipItemType != 0)
    AddCell(*inventoryGrid, ++n, ClaSlotEQItemInfo(*slot));
  for (const auto& stack :
       core::GameData::SlotEquipmentData->slotEQInvenItemDic[slotEquipmentGroupType]) {
    const auto type = static_cast<SlotEquipItemType>(stack.EquipItemType);
    // Skips used-up stacks and types that are not in the list Init built for this slot.
    if (stack.Count < 1 ||
        std::find(slotAttriList.begin(), slotAttriList.end(), type) == slotAttriList.end())
      continue;
    AddCell(*inventoryGrid, ++n, ClaSlotEQItemInfo(stack));
  }
  HideTestRowsFrom(*inventoryGrid, n);
  invenIconScrollView->ResetPosition();
}

void SlotEquipmentTestCraftUI::OnClickItemCB(const ClaSlotEQItemInfo& record) {
  selectItem = record;
  // Stored before SetButtons runs, which reads it to explain why a level-up is refused. The
  // comparison also covers a level above the maximum.
  selectIsMaxLevel = record.level >= G::GetSlotEQMaxLevel(record.slotEquipItemType, record.grade);
  SetBoard();
  SetButtons();
  SetMaterials();
}

// Shows the chosen item next to what it would become. For example, grade 2, level 4 is compared
// with grade 2, level 5 on the level tab and with grade 3, level 1 on the grade tab. selectItem
// must be set.
void SlotEquipmentTestCraftUI::SetBoard() {
  const ClaSlotEQItemInfo& r = *selectItem;
  auto nameOf = [](const ClaSlotEQItemInfo& i) {
    return ui::LocalFormat("String_UI_GemMuseum", 8, i.level,
                           G::GetSlotEQName(i.slotEquipItemType, i.grade));
  };
  befName->SetText(nameOf(r));
  // Effects are asked for with the slot key as well as the item, so both sides of the comparison
  // refer to the same slot and differ only in grade and level.
  auto effectsOf = [this](const ClaSlotEQItemInfo& i) {
    return G::GetSlotEQPassiveEffect(slotEquipmentGroupType, slotContentCategoryType,
                                     categoryUseType, slotEquipmentSlotType, i.slotEquipItemType,
                                     i.grade, i.level);
  };
  const auto before = effectsOf(r);
  engine::Object& grid = *boardEffects;
  size_t n = 0;
  // A single value per effect: the design's effects, or an item's when nothing comes after it.
  auto singles = [&] {
    for (const pc::Effect& e : before) {
      auto& row = ComponentOf<GemMuseumUpgradeEffectList>(ShownRow(grid, ++n));
      row.BindParts();
      row.SetInfo(static_cast<nDataTables::EffectTypeID>(e.EffectTypeID), e.EffectValue, true);
    }
  };
  // A design is not compared with a next step, so the second name is hidden, and the early return
  // leaves the tab button's label as it was.
  if (r.isCraft) {
    aftName->GetObject().SetActive(false);
    singles();
    HideRowsAfter(grid, n);
    return;
  }
  ClaSlotEQItemInfo after = r;
  if (levelUpInfoTab) {
    ++after.level;
  } else {
    ++after.grade;
    after.level = 1;
  }
  // The step may lead past the last level or grade; then the second name is hidden and the current
  // effects are shown singly.
  const bool exists = AttributeRowExists(after.slotEquipItemType, after.grade, after.level);
  aftName->GetObject().SetActive(exists);
  if (exists) {
    aftName->SetText(nameOf(after));
    const auto next = effectsOf(after);
    for (const pc::Effect& e : before) {
      const float value = EffectValueIn(next, e.EffectTypeID);
      auto& row = ComponentOf<GemMuseumUpgradeEffectList>(ShownRow(grid, ++n));
      row.BindParts();
      row.SetInfo(static_cast<nDataTables::EffectTypeID>(e.EffectTypeID), e.EffectValue, value,
                  false, true);
    }
  } else {
    singles();
  }
  HideRowsAfter(grid, n);
  levelGradeChangeBtnLabel->SetText(levelUpInfoTab ? "강화정보" : "승급정보");
}

// A design lists craft materials once its craft is unlocked and unlock materials before that; an
// owned item follows the tab. Only the level-up list depends on the item's level, the others on
// type and grade.
void SlotEquipmentTestCraftUI::SetMaterials() {
  const ClaSlotEQItemInfo& r = *selectItem;
  const auto t = r.slotEquipItemType;
  std::vector<pc::InvenItem> list;
  if (r.isCraft && G::CheckSlotEQCraftUnLockState(t, r.grade)) {
    materialExplainLabel->SetText("제작 재료");
    list = G::GetSlotEQCraftNeedMaterialItemList(t, r.grade);
  } else if (r.isCraft) {
    materialExplainLabel->SetText("제작 잠금해제 재료");
    list = G::GetSlotEQCraftUnLockNeedMaterialItemList(t, r.grade);
  } else if (levelUpInfoTab) {
    materialExplainLabel->SetText("강화 재료");
    list = G::GetSlotEQLevelUpNeedMaterialItemList(t, r.grade, r.level);
  } else {
    materialExplainLabel->SetText("승급 재료");
    list = G::GetSlotEQUpGradeNeedMaterialItemList(t, r.grade);
  }
  size_t n = 0;
  for (const pc::InvenItem& need : list) {
    const auto type = static_cast<nDataTables::ItemType>(need.ItemType);
    // o is the "Label" child, so its parent is the numbered row, the object that is switched on
    // here and that HideTestRowsFrom switches off.
    engine::Object* o = widgets::FindOrCreatePath(*materialGrid, std::to_string(++n) + "/Label");
    o->Parent()->SetActive(true);
    auto* label = o->GetComponent<widgets::UILabel>();
    if (!label) label = o->AddComponent<widgets::UILabel>();
    const int64_t have = G::GetItemCount(type);
    // Text 16 is used when enough is held and 17 when not: holding 5 of 5 picks 16, 4 of 5 picks
    // 17. An item with no name entry shows an empty name.
    label->SetText(G::GetItemName(type).value_or(std::string()) + " " +
                   ui::LocalFormat("String_UI_GemMuseum", have >= need.ItemCount ? 16 : 17, have,
                                   need.ItemCount));
  }
  HideTestRowsFrom(*materialGrid, n);
}

void SlotEquipmentTestCraftUI::SetButtons() {
  const ClaSlotEQItemInfo& r = *selectItem;
  const auto t = r.slotEquipItemType;
  const int g = r.grade, l = r.level;
  using F = SlotEquipmentFunctionType;
  craftBtnObj->SetActive(r.isCraft);
  invenBtnObj->SetActive(!r.isCraft);
  if (r.isCraft) {
    if (G::CheckSlotEQCraftUnLockState(t, g)) {
      TestButtonState(*btn1_craft, *btn1_craft_label, "이미 해제된 장비");
      std::string missing;
      // The text collects the reasons that apply: short of both resources and items, it reads
      // "자원/아이템/". When the overall check passes it stays empty, which TestButtonState turns into
      // a blue button.
      if (!G::CheckPossibleSlotEQCraft(t, g)) {
        if (!G::CheckEnoughSlotEQFunctionCost(t, g, 1, F::SEFT_Craft)) missing += "자원/";
        if (!G::CheckEnoughSlotEQCraftMaterialItem(t, g)) missing += "아이템/";
      }
      TestButtonState(*btn2_craft, *btn2_craft_label, missing);
    } else {
      TestButtonState(*btn2_craft, *btn2_craft_label, "잠금된 장비");
      std::string missing;
      if (!G::CheckPossibleSlotEQCraftUnLock(t, g)) {
        if (!G::CheckEnoughSlotEQFunctionCost(t, g, 1, F::SEFT_CraftUnLock)) missing += "자원/";
        if (!G::CheckEnoughSlotEQCraftUnLockMaterialItem(t, g)) missing += "아이템/";
        if (!G::CheckSlotEQCraftUnLockPreCondition(t, g)) missing += "선행조건/";
      }
      TestButtonState(*btn1_craft, *btn1_craft_label, missing);
    }
    return;
  }
  TestButtonState(*btn1_inven, *btn1_inven_label, r.isEquiped ? "착용중" : "");
  btn2_inven->SetNormalSprite("button_blue");
  btn2_inven_label->SetText(r.isEquiped ? "해제" : "장착");
  auto weak = WeakAs<SlotEquipmentTestCraftUI>();
  // The state is copied into the handler, so a tap does what the label said when it was drawn.
  const bool placed = r.isEquiped;
  widgets::EventDelegate::Set(btn2_inven->onClick, [weak, placed] {
    auto* self = weak.Get();
    if (!self) return;
    if (placed)
      self->OnClickUnEquip();
    else
      self->OnClickEquip();
  });
  std::string up;
  if (!G::CheckPossibleSlotEQLevelUp(t, g, l)) {
    if (selectIsMaxLevel) up += "최대레벨/";
    if (!G::CheckEnoughSlotEQFunctionCost(t, g, l, F::SEFT_UpLevel)) up += "자원/";
    if (!G::CheckEnoughSlotEQLevelUpMaterialItem(t, g, l)) up += "아이템/";
  }
  TestButtonState(*btn3_inven, *btn3_inven_label, up);
  // Grade-up also depends on the level: at level 3 where the grade's maximum is 5, the text gets
  // "레벨부족/", and at the type's highest grade it gets "최대등급/".
  std::string grade;
  if (!G::CheckPossibleSlotEQUpGrade(t, g, l)) {
    if (g >= G::GetSlotEQMaxGrade(t)) grade += "최대등급/";
    if (l < G::GetSlotEQMaxLevel(t, g)) grade += "레벨부족/";
    if (!G::CheckEnoughSlotEQFunctionCost(t, g, l, F::SEFT_UpGrade)) grade += "자원/";
    if (!G::CheckEnoughSlotEQUpGradeMaterialItem(t, g)) grade += "아이템/";
  }
  TestButtonState(*btn4_inven, *btn4_inven_label, grade);
}

void SlotEquipmentTestCraftUI::OnClickEquip() {
  const pc::OpenSlotEQItemInfo* slot = Slot();
  auto* hub = TestHub();
  if (!selectItem || !slot || !hub) return;
  hub->ReqEquipSlotEQItem(*slot, selectItem->slotEquipItemType,
                          static_cast<uint8_t>(selectItem->grade),
                          static_cast<uint8_t>(selectItem->level));
}

void SlotEquipmentTestCraftUI::OnClickUnEquip() {
  const pc::OpenSlotEQItemInfo* slot = Slot();
  if (auto* hub = TestHub(); slot && hub) hub->ReqUnEquipSlotEQItem(*slot);
}

// An equipped item is addressed by its slot and one in the inventory by group, type, grade and
// level, so the two cases use different requests.
void SlotEquipmentTestCraftUI::OnClickLevelUp() {
  auto* hub = TestHub();
  if (!selectItem || !hub) return;
  const ClaSlotEQItemInfo r = *selectItem;
  if (r.isEquiped) {
    if (const pc::OpenSlotEQItemInfo* slot = Slot()) hub->ReqLevelUpSlotEQItemInSlot(*slot);
    return;
  }
  hub->ReqLevelUpSlotEQItemInInven(slotEquipmentGroupType, r.slotEquipItemType,
                                   static_cast<uint8_t>(r.grade), static_cast<uint8_t>(r.level));
}

void SlotEquipmentTestCraftUI::OnClickGradeUp() {
  auto* hub = TestHub();
  if (!selectItem || !hub) return;
  const ClaSlotEQItemInfo r = *selectItem;
  // Split as in OnClickLevelUp; if the slot lookup gives null, nothing is sent.
  if (r.isEquiped) {
    if (const pc::OpenSlotEQItemInfo* slot = Slot()) hub->ReqUpgradeSlotEQItemInSlot(*slot);
    return;
  }
  hub->ReqUpgradeSlotEQItemInInven(slotEquipmentGroupType, r.slotEquipItemType,
                                   static_cast<uint8_t>(r.grade), static_cast<uint8_t>(r.level));
}

void SlotEquipmentTestCraftUI::OnClickDecomposition() {
  if (!selectItem) return;
  // An equipped item is refused with a notice; only one from the inventory reaches the
  // decomposition popup.
  if (selectItem->isEquiped) {
    if (auto* hub = TestHub()) hub->OpenNotifyPopup(ui::LocalText("String_UI_GemMuseum", 38));
    return;
  }
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  if (auto* p = m->MakePopup<GemMuseumDecompositionUI>(ui::PopupType::GemMuseumDecomposition))
    p->SetInfo(*selectItem);
}

// The tab flips even without a choice, and the next owned item then opens on it. The buttons are
// not redrawn, since SetButtons does not depend on the tab.
void SlotEquipmentTestCraftUI::OnClickLevelUpgradeChangeBtn() {
  levelUpInfoTab = !levelUpInfoTab;
  if (!selectItem) return;
  SetBoard();
  SetMaterials();
}

// Unlocking applies to a type and grade, so no level is sent. The craft grid is redrawn later,
// when onUnLockCraftTech reports the change.
void SlotEquipmentTestCraftUI::OnClickCraftUnLock() {
  auto* hub = TestHub();
  if (selectItem && hub)
    hub->ReqUnLockSlotEQItemCraftTech(selectItem->slotEquipItemType,
                                      static_cast<uint8_t>(selectItem->grade));
}

void SlotEquipmentTestCraftUI::OnClickCraft() {
  auto* hub = TestHub();
  if (selectItem && hub)
    hub->ReqCraftSlotEQItem(slotEquipmentGroupType, selectItem->slotEquipItemType,
                            static_cast<uint8_t>(selectItem->grade));
}

void SlotEquipmentTestOpenBtn::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  if (!b) b = GetObject().AddComponent<widgets::UIButton>();
  // The handler captures nothing of the view, so it needs no weak handle.
  widgets::EventDelegate::Set(b->onClick, [] {
    if (ui::UIManager* m = GemPopupManager())
      m->MakePopup<SlotEquipmentTestUI>(ui::PopupType::SlotEquipmentTest);
  });
}

// Ties the two popup types that the code above passes to MakePopup to their controller classes,
// and registers the open button's component under the name a view template can use for it.
void RegisterSlotEquipmentTestScreens() {
  ui::UIManager::RegisterPopupController<SlotEquipmentTestUI>(ui::PopupType::SlotEquipmentTest);
  ui::UIManager::RegisterPopupController<SlotEquipmentTestCraftUI>(
      ui::PopupType::SlotEquipmentTestCraft);
  widgets::ViewTemplates::RegisterComponentType<SlotEquipmentTestOpenBtn>(
      "SlotEquipmentTestOpenBtn");
}

}  // namespace content
