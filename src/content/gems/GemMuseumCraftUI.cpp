/*
 * Runs the gem workshop for one museum slot: it lists the gems that fit the slot and the designs
 * that can be crafted, and shows effects, materials and buttons for the one selected. SetInfo
 * names the slot, Awake wires the hub's answers and Init builds both lists; building them also
 * picks the first selection. A selection passes through Select and OnClickItemCB, which redraw
 * board, materials and buttons from selectItem. Button handlers just send requests; the lists
 * change when the observer hooks report back. Those hooks store the wanted gem in the startToggle
 * fields and rebuild, so the selection survives.
 */
#include "content/gems/GemMuseumCraftUI.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "content/equipment/EquipmentKit.h"
#include "content/gems/GemMuseum.h"
#include "content/gems/GemMuseumPopups.h"
#include "content/gems/SlotEquipmentNotiObj.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/item/HubSlotEquipment.h"
#include "routine/item/HubWallet.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "town/buildings/BuildingsCommon.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::SlotEquipItemType;
using nDataTables::SlotEquipmentGroupType;
using ui::ClaSlotEQItemInfo;

namespace {

// The slot-equipment hub; the click handlers test it for null and drop the tap when there is none.
routine::HubSlotEquipment* SlotHub() { return routine::Hub<routine::HubSlotEquipment>(); }

// Sort key shared by both lists. A gem without a display row gets 0 and so comes before those with
// a positive order.
int GemDisplayOrder(SlotEquipItemType type, int grade) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Display)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade)
      return row.SlotEquipmentOder;
  return 0;
}

// Without the rules service a package counts as not on sale, so no offer appears.
bool GemPackageOnSale(nDataTables::BuyGoldActionType type) {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules && rules->CheckOpenPackage(type).has_value();
}

void OpenGemPackage(nDataTables::BuyGoldActionType type) {
  if (auto* hub = routine::Hub<routine::HubWallet>()) hub->OpenUI_BuyPackagePopup(type, nullptr);
}

// The colour tag put before an effect's value: red when the attribute row's StringColorValue is 1,
// green otherwise, also when the effect has no row.
std::string GemEffectColor(nDataTables::EffectTypeID id) {
  const auto* row = G::GetEffect_Attribute(id);
  return row && row->StringColorValue == 1 ? "[FF0000]" : "[00FF00]";
}

// Rows after `n` hide and the grid lays the shown ones out; its scroll view goes back to the
// top unless a rebuild keeps the place the lord scrolled to.
void Relayout(engine::Object& grid, size_t n, bool scrollReset = true) {
  // Rows are numbered from 1, so n is both the count and the name of the last row kept; n = 0
  // leaves none showing.
  HideRowsAfter(grid, n);
  if (auto* g = grid.GetComponent<widgets::UIGrid>()) g->Reposition();
  if (auto* sc = grid.GetComponent<widgets::UIScrollView>(); sc && scrollReset) sc->ResetPosition();
}

}  // namespace

// Only stores the slot. It has to come before Init, which filters the gem types by these two
// values.
void GemMuseumCraftUI::SetInfo(SlotEquipmentGroupType group,
                               nDataTables::SlotEquipmentSlotType slot) {
  slotEquipmentGroupType = group;
  slotEquipmentSlotType = slot;
}

void GemMuseumCraftUI::Awake() {
  PopupController::Awake();
  // The first entry spells out std::tuple because the list's element type is deduced from it; the
  // braced entries after it convert to that type. The numbers are each view's width and height.
  for (auto [sc, w, h] : {std::tuple{craftScrollView.Get(), 420.f, 520.f},
                          {inventoryScrollView.Get(), 420.f, 520.f},
                          {effectScroll_Common.Get(), 460.f, 200.f},
                          {effectScroll_Upgrade.Get(), 460.f, 200.f},
                          {materialScrollView.Get(), 460.f, 140.f},
                          {unlockMaterailScrollView.Get(), 460.f, 140.f},
                          {craftMaterialScrollView.Get(), 460.f, 140.f}})
    widgets::MakeVerticalScroll(*sc, w, h);
  auto* obs = GetObject().GetComponent<SlotEQObserver>();
  if (!obs) obs = GetObject().AddComponent<SlotEQObserver>();
  // The hooks and click handlers below hold this weak handle, not `this`, so one that runs after
  // the popup is gone finds null and does nothing.
  auto weak = WeakAs<GemMuseumCraftUI>();
  // Rebuilds both lists with a given gem selected. The type comes as the raw number of the
  // protocol records and is cast here. Passing false to SetItemIcons keeps the scroll position.
  auto rebuild = [weak](bool craft, bool equip, uint16_t type, int grade, int level) {
    if (auto* self = weak.Get()) {
      self->SetStartToggleIcon(craft, equip, static_cast<SlotEquipItemType>(type), grade, level);
      self->SetItemIcons(false);
    }
  };
  // Opens the completion popup and lets `fill` set its content. The hooks call it after `rebuild`,
  // so the lists underneath already show the new state.
  auto result = [weak](auto fill) {
    auto* self = weak.Get();
    ui::UIManager* m = GemPopupManager();
    if (!self || !m) return;
    if (auto* p = m->MakePopup<GemMuseumCompleteUI>(ui::PopupType::GemMuseumComplete)) fill(*p);
  };
  // The craft flag selects the design just unlocked: it keeps the inventory list from picking a
  // stack, and SetCraftList then matches type and grade. The level passed plays no part in that
  // match.
  obs->onUnLockCraftTech = [rebuild, result](const pc::SlotEQItemCraftInfo& c) {
    rebuild(true, false, c.EquipItemType, c.Grade, 1);
    result([c](GemMuseumCompleteUI& p) { p.SetInfoForCraftUnLock(c); });
  };
  // Selects the stack the crafted gem went into. The stack record is handed on together with this
  // screen's group and slot.
  obs->onCraft = [weak, rebuild, result](const pc::SlotEQItemInvenInfo& s) {
    rebuild(false, false, s.EquipItemType, s.Grade, s.Level);
    auto* self = weak.Get();
    if (!self) return;
    result([s, g = self->slotEquipmentGroupType, slot = self->slotEquipmentSlotType](
               GemMuseumCompleteUI& p) { p.SetInfoForCraft(s, g, slot); });
  };
  obs->onLevelUpInInven = [weak, rebuild, result](const pc::SlotEQItemInvenInfo& s) {
    rebuild(false, false, s.EquipItemType, s.Grade, s.Level);
    auto* self = weak.Get();
    if (!self) return;
    result([s, g = self->slotEquipmentGroupType, slot = self->slotEquipmentSlotType](
               GemMuseumCompleteUI& p) { p.SetInfoForUpgrade(s, g, slot); });
  };
  // The gem was levelled in its slot, so the equip flag selects the placed gem directly; type,
  // grade and level are not compared for it.
  obs->onLevelUpInSlot = [rebuild, result](const pc::OpenSlotEQItemInfo& s) {
    rebuild(false, true, s.EquipItemType, s.Grade, s.Level);
    result([s](GemMuseumCompleteUI& p) { p.SetInfoForUpgrade(s); });
  };
  obs->onEquip = [rebuild](const pc::OpenSlotEQItemInfo& s) {
    rebuild(false, true, s.EquipItemType, s.Grade, s.Level);
  };
  obs->onUnEquip = [weak, rebuild](const pc::OpenSlotEQItemInfo&) {
    auto* self = weak.Get();
    if (!self) return;
    // Copied before the rebuild, because SetItemIcons clears selectItem. The gem just taken out is
    // then looked up among the stacks by the same type, grade and level.
    const ClaSlotEQItemInfo was = self->selectItem.value_or(ClaSlotEQItemInfo{});
    rebuild(false, false, static_cast<uint16_t>(was.slotEquipItemType), was.grade, was.level);
  };
  obs->onDecomposition = [weak, rebuild](const pc::SlotEQItemInvenInfo& s) {
    auto* self = weak.Get();
    if (!self) return;
    // While some of the stack is left it stays selected. Once the last one is gone there is
    // nothing to match, so the choice falls to the placed gem, then the first stack shown, then
    // the first design.
    if (s.Count > 0) {
      rebuild(false, false, s.EquipItemType, s.Grade, s.Level);
    } else {
      self->ResetStartToggleIcon();
      // Set after the reset, which leaves this flag as it was; the hooks may have left it false.
      self->startToggleIsEquip = true;
      self->SetItemIcons(false);
    }
  };
  // Changed materials alter counts and button states but not the lists, so only those two parts
  // refresh. Both read selectItem unchecked, hence the test here.
  obs->onMaterials = [weak] {
    auto* self = weak.Get();
    if (!self || !self->selectItem) return;
    self->SetMaterialList();
    self->SetButtons();
  };
  auto bind = [weak](widgets::UIButton& b, void (GemMuseumCraftUI::*handler)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, handler] {
      if (auto* self = weak.Get()) (self->*handler)();
    });
  };
  // Switched off short of resources or materials: without a collider they would stay tappable.
  widgets::EnsureCollider(craftBtn.Get());
  widgets::EnsureCollider(levelUpBtn.Get());
  bind(*levelUpBtn, &GemMuseumCraftUI::OnClickLevelUp);
  bind(*decompositionBtn, &GemMuseumCraftUI::OnClickDecomposition);
  bind(*backButton, &GemMuseumCraftUI::OnClickBackButton);
  bind(*closeAllButton, &GemMuseumCraftUI::OnClickCloseAllPopup);
}

void GemMuseumCraftUI::OnClickCloseAllPopup() {
  if (ui::UIManager* m = GemPopupManager()) m->CloseAllPopup();
}

void GemMuseumCraftUI::Start() { Init(); }

// Builds the screen from the slot set by SetInfo. The inventory goes first because SetCraftList
// selects a design only while nothing is selected yet. With an empty slot and two fitting stacks
// the first stack is selected; with no stacks either, the first design is.
void GemMuseumCraftUI::Init() {
  // The gem types this slot takes, one per attribute row. Both lists are filtered by it, and it is
  // cleared first so that a second Init does not add the types twice.
  slotAttriList.clear();
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute)
    if (row.SlotEquipmentGroupType == slotEquipmentGroupType &&
        row.SlotEquipmentSlotType == slotEquipmentSlotType)
      slotAttriList.push_back(row.SlotEquipItemType);
  startToggleIsEquip = true;  // the placed gem first
  selectItem.reset();
  SetInventoryList(true);
  SetCraftList(true);
  ResetStartToggleIcon();
}

// Notes which gem the next rebuild should select: isEquip means the placed gem, isCraft a design
// by type and grade, and neither a stack by type, grade and level.
void GemMuseumCraftUI::SetStartToggleIcon(bool isCraft, bool isEquip, SlotEquipItemType type,
                                          int32_t grade, int32_t level) {
  startToggleIsCraft = isCraft;
  startToggleIsEquip = isEquip;
  startToggleItemType = type;
  startToggleGrade = grade;
  startToggleLevel = level;
}

// SEQT_None means no particular gem is wanted, so the first fitting cell may be taken.
// startToggleIsEquip is left alone; a caller that needs a certain value sets it itself.
void GemMuseumCraftUI::ResetStartToggleIcon() {
  startToggleItemType = SlotEquipItemType::SEQT_None;
  startToggleIsCraft = false;
  startToggleGrade = 0;
  startToggleLevel = 0;
}

// Rebuilds both lists for the gem noted in the startToggle fields. selectItem must be cleared
// first, since the lists skip their search while it is set; the request is dropped at the end so
// that it serves one rebuild.
void GemMuseumCraftUI::SetItemIcons(bool scrollReset) {
  selectItem.reset();
  SetInventoryList(scrollReset);
  SetCraftList(scrollReset);
  ResetStartToggleIcon();
}

// Looked up anew on each call, so the handlers work with the current slot record. It can be null,
// and the callers test for that.
const pc::OpenSlotEQItemInfo* GemMuseumCraftUI::Slot() const {
  return G::GetSlotInfo(slotEquipmentGroupType, slotEquipmentSlotType);
}

// Fills cell `index` (from 1) of the craft or inventory grid, chosen by record.isCraft. Cells and
// their components are reused between rebuilds and created when absent, so whatever an earlier gem
// left on a cell has to be set again here.
GemCell* GemMuseumCraftUI::AddGemIcon(const ClaSlotEQItemInfo& record, size_t index) {
  engine::Object& grid = record.isCraft ? craftGrid->GetObject() : inventoryGrid->GetObject();
  engine::Object* o = widgets::FindOrCreatePath(grid, std::to_string(index));
  o->SetActive(true);
  auto* cell = o->GetComponent<GemCell>();
  if (!cell) cell = o->AddComponent<GemCell>();
  cell->BindParts();
  auto* row = o->GetComponent<ui::CommonList>();
  if (!row) row = o->AddComponent<ui::CommonList>();
  row->SetInfoForSlotEQItem(record);
  // A reused cell may still be marked from the last selection; Select marks the right one
  // afterwards.
  cell->selected->SetActive(false);
  DescribeItemDot(*o, *cell->redDot, {record.slotEquipItemType, record.grade, record.level});
  auto weak = WeakAs<GemMuseumCraftUI>();
  auto cellWeak = cell->WeakAs<GemCell>();
  // The record is captured by value because the callers pass locals that are gone by the time of a
  // tap.
  widgets::EventDelegate::Set(cell->button->onClick, [weak, cellWeak, record] {
    if (auto* self = weak.Get()) self->Select(record, cellWeak.Get());
  });
  return cell;
}

// The two grids share one selection, so the marks in both are cleared before the given cell is
// marked. Taps and the automatic choice during a rebuild both come through here.
void GemMuseumCraftUI::Select(const ClaSlotEQItemInfo& record, GemCell* cell) {
  for (engine::Object* grid : {&craftGrid->GetObject(), &inventoryGrid->GetObject()})
    for (engine::Object* child : grid->Children())
      if (auto* c = child->GetComponent<GemCell>()) c->selected->SetActive(false);
  if (cell) cell->selected->SetActive(true);
  OnClickItemCB(record);
}

// Lists the placed gem, if there is one, and then the stored stacks that fit the slot, selecting
// the wanted gem on the way.
void GemMuseumCraftUI::SetInventoryList(bool scrollReset) {
  size_t n = 0;
  const pc::OpenSlotEQItemInfo* slot = Slot();
  if (slot && slot->EquipItemType != 0) {
    const ClaSlotEQItemInfo placed(*slot);
    GemCell* cell = AddGemIcon(placed, ++n);
    // A wanted placed gem is selected before the stacks are looked at, which ends the search for
    // the loop below.
    if (startToggleIsEquip) Select(placed, cell);
  }
  // A reference, so the sort reorders the list held in GameData itself. Lower display order comes
  // first and, within the same order, the higher level: of two stacks of one gem at levels 3 and
  // 5, the level 5 one leads.
  auto& stacks = core::GameData::SlotEquipmentData->slotEQInvenItemDic[slotEquipmentGroupType];
  std::stable_sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) {
    const int oa = GemDisplayOrder(static_cast<SlotEquipItemType>(a.EquipItemType), a.Grade);
    const int ob = GemDisplayOrder(static_cast<SlotEquipItemType>(b.EquipItemType), b.Grade);
    return oa != ob ? oa < ob : a.Level > b.Level;
  });
  for (const pc::SlotEQItemInvenInfo& stack : stacks) {
    const auto type = static_cast<SlotEquipItemType>(stack.EquipItemType);
    // Stacks with nothing left and gems this slot does not take get no cell and no number, so the
    // cells stay consecutive.
    if (stack.Count < 1 ||
        std::find(slotAttriList.begin(), slotAttriList.end(), type) == slotAttriList.end())
      continue;
    const ClaSlotEQItemInfo record(stack);
    GemCell* cell = AddGemIcon(record, ++n);
    if (selectItem) continue;
    // A stack is matched by name only when neither a design nor the placed gem is wanted. After a
    // request for grade 2, level 4 of a type, the level 3 stack of the same gem is passed over.
    const bool named = !startToggleIsCraft && !startToggleIsEquip && startToggleItemType == type &&
                       startToggleGrade == stack.Grade && startToggleLevel == stack.Level;
    if (startToggleItemType == SlotEquipItemType::SEQT_None || named) Select(record, cell);
  }
  Relayout(inventoryGrid->GetObject(), n, scrollReset);
  inventoryCells_ = n;
  // n includes the placed gem, so the label shows only when the slot is empty and no stored gem
  // fits.
  emptyInvenLabelObj->SetActive(n == 0);
}

// Offers one design for each grade from 1 up to the type's highest: two types with three grades
// each make six cells. Must run after SetInventoryList, whose selection it respects.
void GemMuseumCraftUI::SetCraftList(bool scrollReset) {
  std::vector<std::pair<int, ClaSlotEQItemInfo>> designs;
  for (SlotEquipItemType type : slotAttriList)
    for (int grade = 1; grade <= G::GetSlotEQMaxGrade(type); ++grade)
      designs.emplace_back(GemDisplayOrder(type, grade), ClaSlotEQItemInfo::Design(type, grade));
  std::stable_sort(designs.begin(), designs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t n = 0;
  GemCell* first = nullptr;
  for (auto& [order, design] : designs) {
    GemCell* cell = AddGemIcon(design, ++n);
    if (!first) first = cell;
    if (selectItem) continue;
    const bool empty = startToggleItemType == SlotEquipItemType::SEQT_None && !startToggleIsEquip;
    const bool named = startToggleIsCraft && startToggleItemType == design.slotEquipItemType &&
                       startToggleGrade == design.grade;
    if (empty || named) Select(design, cell);
  }
  // Covers a wanted gem that was found in neither list, so that the board has something to show.
  // `first` is set only when there is a design, which makes front() valid, and it is the cell of
  // that same design.
  if (!selectItem && first) Select(designs.front().second, first);
  Relayout(craftGrid->GetObject(), n, scrollReset);
  craftCells_ = n;
}

// The single place where selectItem gets a value. selectIsMaxLevel has to be set before the three
// calls, since all of them read it. At a highest level of 10, a level 10 gem counts as full and a
// level 9 one does not.
void GemMuseumCraftUI::OnClickItemCB(const ClaSlotEQItemInfo& record) {
  selectItem = record;
  selectIsMaxLevel = record.level >= G::GetSlotEQMaxLevel(record.slotEquipItemType, record.grade);
  SetBoard();
  SetMaterialList();
  SetButtons();
}

void GemMuseumCraftUI::SetBoard() {
  const ClaSlotEQItemInfo& r = *selectItem;
  // A gem that can still rise gets the before-and-after board; designs and gems at the highest
  // level share the single one.
  if (!r.isCraft && !selectIsMaxLevel) return SetUpgradeBoard();
  infoObj_Common->SetActive(true);
  infoObj_Upgrade->SetActive(false);
  boardName->SetText(ui::LocalFormat("String_UI_GemMuseum", 8, r.level,
                                     G::GetSlotEQName(r.slotEquipItemType, r.grade)));
  SlotEQItemRow(*gemItem_Common, "").SetInfoForSlotEQItem(r);
  size_t n = 0;
  for (const pc::Effect& e : G::GetSlotEQPassiveEffect(
           slotEquipmentGroupType, slotEquipmentSlotType, r.slotEquipItemType, r.grade, r.level)) {
    auto& row = ComponentOf<GemMuseumUpgradeEffectList>(ShownRow(effectGrid->GetObject(), ++n));
    row.BindParts();
    row.SetInfo(static_cast<nDataTables::EffectTypeID>(e.EffectTypeID), e.EffectValue, true);
  }
  Relayout(effectGrid->GetObject(), n);
}

// Value of the first entry with this id, or 0 when the list has none.
float EffectValueIn(const std::vector<pc::Effect>& list, uint16_t id) {
  for (const pc::Effect& a : list)
    if (a.EffectTypeID == id) return a.EffectValue;
  return 0;
}

void GemMuseumCraftUI::SetUpgradeBoard() {
  infoObj_Common->SetActive(false);
  infoObj_Upgrade->SetActive(true);
  const ClaSlotEQItemInfo& before = *selectItem;
  ClaSlotEQItemInfo after = before;
  // There is a next level because SetBoard comes here only for gems below the highest one. A level
  // 4 gem is shown beside the same gem at level 5.
  after.level = before.level + 1;
  auto nameOf = [](const ClaSlotEQItemInfo& x) {
    return ui::LocalFormat("String_UI_GemMuseum", 8, x.level,
                           G::GetSlotEQName(x.slotEquipItemType, x.grade));
  };
  befGemName->SetText(nameOf(before));
  aftGemName->SetText(nameOf(after));
  SlotEQItemRow(*befGemItem_Upgrade, "").SetInfoForSlotEQItem(before);
  SlotEQItemRow(*aftGemItem_Upgrade, "").SetInfoForSlotEQItem(after);
  const auto befList =
      G::GetSlotEQPassiveEffect(slotEquipmentGroupType, slotEquipmentSlotType,
                                before.slotEquipItemType, before.grade, before.level);
  const auto aftList = G::GetSlotEQPassiveEffect(slotEquipmentGroupType, slotEquipmentSlotType,
                                                 after.slotEquipItemType, after.grade, after.level);
  size_t n = 0;
  // Rows follow the current effects; one that only the next level brings gets none.
  for (const pc::Effect& e : befList) {
    // An effect worth 10 now and 12 at the next level reads 10, arrow, 12, with the colour on the
    // 12 alone. One that the next level lacks shows 0 after the arrow.
    const float next = EffectValueIn(aftList, e.EffectTypeID);
    auto& row =
        ComponentOf<GemMuseumUpgradeEffectList>(ShownRow(effectGrid_Upgrade->GetObject(), ++n));
    row.BindParts();
    row.SetInfo(static_cast<nDataTables::EffectTypeID>(e.EffectTypeID), e.EffectValue, next, false,
                true);
  }
  Relayout(effectGrid_Upgrade->GetObject(), n);
}

// The one-value form puts its value in the "aft" label. It goes through the two-value form, which
// switches the other label and the arrow on, so hiding them has to come after that call.
void GemMuseumUpgradeEffectList::SetInfo(nDataTables::EffectTypeID effectTypeID, float value,
                                         bool useBefColorCode) {
  SetInfo(effectTypeID, value, value, useBefColorCode, useBefColorCode);
  befEffectValueLabel->GetObject().SetActive(false);
  arrowObj->SetActive(false);
}

void GemMuseumUpgradeEffectList::SetInfo(nDataTables::EffectTypeID effectTypeID, float befValue,
                                         float aftValue, bool useBefColorCode,
                                         bool useAftColorCode) {
  effectNameLabel->SetText(G::GetEffectExplainString(effectTypeID));
  const std::string tag = GemEffectColor(effectTypeID);
  // A row that last showed one value has these two hidden, so they are switched on again.
  befEffectValueLabel->GetObject().SetActive(true);
  arrowObj->SetActive(true);
  befEffectValueLabel->SetText(
      G::GetEffectValueString(effectTypeID, befValue, useBefColorCode ? tag : std::string()));
  aftEffectValueLabel->SetText(
      G::GetEffectValueString(effectTypeID, aftValue, useAftColorCode ? tag : std::string()));
}

// Shows what the selection costs: unlocking and crafting for a locked design, crafting for an open
// one, the next level for a gem, or the highest-level note. Locked designs use a scroll view of
// their own with two grids.
void GemMuseumCraftUI::SetMaterialList() {
  const ClaSlotEQItemInfo& r = *selectItem;
  std::vector<pc::InvenItem> list;
  bool shown = true;
  const bool locked = r.isCraft && !G::CheckSlotEQCraftUnLockState(r.slotEquipItemType, r.grade);
  materialGrid->GetObject().SetActive(!locked);
  unlockMaterialScrollObj->SetActive(locked);
  if (locked) {
    materialTitleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 21));
    maxLevelInfoObj->SetActive(false);
    // The unlock materials show owned against needed, as they are what is paid now; the craft
    // materials below show just the amount needed later.
    FillMaterials(unlockMaterialGrid->GetObject(),
                  G::GetSlotEQCraftUnLockNeedMaterialItemList(r.slotEquipItemType, r.grade), true);
    FillMaterials(craftMaterailGrid->GetObject(),
                  G::GetSlotEQCraftNeedMaterialItemList(r.slotEquipItemType, r.grade), false);
    return;
  }
  if (r.isCraft) {
    materialTitleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 13));
    list = G::GetSlotEQCraftNeedMaterialItemList(r.slotEquipItemType, r.grade);
  } else if (selectIsMaxLevel) {
    materialTitleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 15));
    // `list` stays empty here, so FillMaterials hides all the rows and the note takes their place.
    shown = false;
  } else {
    materialTitleLabel->SetText(ui::LocalText("String_UI_GemMuseum", 14));
    list = G::GetSlotEQLevelUpNeedMaterialItemList(r.slotEquipItemType, r.grade, r.level);
  }
  maxLevelInfoObj->SetActive(!shown);
  size_t n = FillMaterials(materialGrid->GetObject(), list, true);
  // When a level-up lacks materials and its package is on sale, an offer cell follows the
  // materials: after three materials it is row 4.
  if (!r.isCraft && !selectIsMaxLevel &&
      !G::CheckEnoughSlotEQLevelUpMaterialItem(r.slotEquipItemType, r.grade, r.level) &&
      GemPackageOnSale(nDataTables::BuyGoldActionType::BGAT_GemMuseum_UpLevel)) {
    auto& cell = ComponentOf<GemMuseumMaterialItem>(ShownRow(materialGrid->GetObject(), ++n));
    cell.BindParts();
    auto weak = WeakAs<GemMuseumCraftUI>();
    cell.SetBuyPackageBtn([weak] {
      if (auto* self = weak.Get()) self->OnClickLevelUpPackage();
    });
  }
  // FillMaterials already laid the grid out, but without the offer cell; this pass places it and
  // keeps it shown.
  Relayout(materialGrid->GetObject(), n);
}

// Returns the number of rows used, so that the caller can append another one after them.
size_t GemMuseumCraftUI::FillMaterials(engine::Object& grid,
                                       const std::vector<pc::InvenItem>& items, bool showHaveCnt) {
  size_t n = 0;
  for (const pc::InvenItem& need : items) {
    auto& cell = ComponentOf<GemMuseumMaterialItem>(ShownRow(grid, ++n));
    cell.BindParts();
    cell.SetInfo(need, showHaveCnt);
  }
  Relayout(grid, n);
  return n;
}

// ---- A material cell -------------------------------------------------------------------

void GemMuseumMaterialItem::Awake() {
  View::Awake();
  auto weak = WeakAs<GemMuseumMaterialItem>();
  widgets::EventDelegate::Set(materialItemObj->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickIcon();
  });
}

void GemMuseumMaterialItem::SetInfo(const pc::InvenItem& need, bool showHaveCnt) {
  needItem = need;
  // The cell may have been a package offer before; this brings back its material parts and hides
  // the offer button.
  materialItemObj->GetObject().SetActive(true);
  countLabel->GetObject().SetActive(true);
  buyPackageBtnObj->GetObject().SetActive(false);
  const auto type = static_cast<nDataTables::ItemType>(need.ItemType);
  G::SetItemIconSprite(&*iconSprite, type);
  if (const auto* display = G::GetItem_Display(type)) {
    const auto c = G::GetItemBGColor(display->ItemIconGrade);
    // The table colour has channels from 0 to 255 while the sprite takes 0 to 1, so 51 becomes
    // 0.2.
    bgSprite->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  if (!showHaveCnt) {
    countLabel->SetText(std::to_string(need.ItemCount));
    return;
  }
  const int64_t have = G::GetItemCount(type);
  // Text 16 is for enough and 17 for too few: owning 5 of 5 gives 16, owning 4 of 5 gives 17.
  countLabel->SetText(ui::LocalFormat("String_UI_GemMuseum", have >= need.ItemCount ? 16 : 17, have,
                                      need.ItemCount));
}

// Turns the cell into a package offer by swapping the material parts for the button; a tap on it
// runs `cb`.
void GemMuseumMaterialItem::SetBuyPackageBtn(std::function<void()> cb) {
  materialItemObj->GetObject().SetActive(false);
  countLabel->GetObject().SetActive(false);
  buyPackageBtnObj->GetObject().SetActive(true);
  LabelAt(buyPackageBtnObj->GetObject(), "Label")
      .SetText(ui::LocalText("String_UI_GemMuseum", 1400));
  CB = std::move(cb);
  auto weak = WeakAs<GemMuseumMaterialItem>();
  widgets::EventDelegate::Set(buyPackageBtnObj->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickIcon();
  });
}

void GemMuseumMaterialItem::OnClickIcon() {
  if (CB) CB();
}

// Sets the buttons for the selection. One button serves several actions, such as equip and take
// out, so the handlers are bound anew each time along with their labels.
void GemMuseumCraftUI::SetButtons() {
  const ClaSlotEQItemInfo& r = *selectItem;
  auto weak = WeakAs<GemMuseumCraftUI>();
  auto bind = [weak](widgets::UIButton& b, void (GemMuseumCraftUI::*handler)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, handler] {
      if (auto* self = weak.Get()) (self->*handler)();
    });
  };
  craftBtnGrid->GetObject().SetActive(r.isCraft);
  itemBtnGrid->GetObject().SetActive(!r.isCraft);
  levelUpBtn->GetObject().SetActive(!selectIsMaxLevel);
  // Hidden first and shown again just for a design that lacks materials. A gem's level-up offer
  // sits in the material list instead.
  buyPackageBtn->GetObject().SetActive(false);
  if (r.isCraft) {
    const bool unlocked = G::CheckSlotEQCraftUnLockState(r.slotEquipItemType, r.grade);
    // Which materials count depends on the state of the design: those for crafting once it is
    // unlocked, those for unlocking before. The offer, label and handler below follow the same
    // split.
    const bool shortOf =
        unlocked ? !G::CheckEnoughSlotEQCraftMaterialItem(r.slotEquipItemType, r.grade)
                 : !G::CheckEnoughSlotEQCraftUnLockMaterialItem(r.slotEquipItemType, r.grade);
    const auto offer = unlocked ? nDataTables::BuyGoldActionType::BGAT_GemMuseum_Craft
                                : nDataTables::BuyGoldActionType::BGAT_GemMuseum_CraftUnLock;
    if (shortOf && GemPackageOnSale(offer)) {
      buyPackageBtn->GetObject().SetActive(true);
      LabelAt(buyPackageBtn->GetObject(), "Label")
          .SetText(ui::LocalText("String_UI_GemMuseum", 1400));
      bind(*buyPackageBtn, unlocked ? &GemMuseumCraftUI::OnClickCraftPackage
                                    : &GemMuseumCraftUI::OnClickCraftUnLockPackage);
    }
    craftBtnLabel->SetText(ui::LocalText("String_UI_GemMuseum", unlocked ? 22 : 21));
    bind(*craftBtn,
         unlocked ? &GemMuseumCraftUI::OnClickCraft : &GemMuseumCraftUI::OnClickCraftUnLock);
    craftBtn->SetIsEnabled(unlocked
                               ? G::CheckPossibleSlotEQCraft(r.slotEquipItemType, r.grade)
                               : G::CheckPossibleSlotEQCraftUnLock(r.slotEquipItemType, r.grade));
    // Laid out last, once it is settled whether the package button shows.
    craftBtnGrid->Reposition();
    return;
  }
  // A placed gem gets the red button that takes it out, a stored one the blue button that puts it
  // in.
  equipBtn->SetNormalSprite(r.isEquiped ? "button_red" : "button_blue");
  equipBtnLabel->SetText(ui::LocalText("String_UI_GemMuseum", r.isEquiped ? 24 : 26));
  bind(*equipBtn,
       r.isEquiped ? &GemMuseumCraftUI::OnClickUnEquip : &GemMuseumCraftUI::OnClickEquip);
  levelUpBtn->SetIsEnabled(G::CheckPossibleSlotEQLevelUp(r.slotEquipItemType, r.grade, r.level));
  itemBtnGrid->Reposition();
}

void GemMuseumCraftUI::OnClickCraftUnLock() {
  if (!selectItem) return;
  const ClaSlotEQItemInfo r = *selectItem;
  // Checked again at the tap, as the button's state dates from the last refresh.
  if (!G::CheckPossibleSlotEQCraftUnLock(r.slotEquipItemType, r.grade)) return;
  if (auto* hub = SlotHub())
    hub->ReqUnLockSlotEQItemCraftTech(r.slotEquipItemType, static_cast<uint8_t>(r.grade));
}

// Sends the request and leaves the screen as it is; onCraft rebuilds the lists and selects the new
// gem.
void GemMuseumCraftUI::OnClickCraft() {
  if (!selectItem) return;
  if (auto* hub = SlotHub())
    hub->ReqCraftSlotEQItem(slotEquipmentGroupType, selectItem->slotEquipItemType,
                            static_cast<uint8_t>(selectItem->grade));
}

// A placed gem is levelled through its slot record, a stored one by type, grade and level. The
// answers come back through different hooks, onLevelUpInSlot and onLevelUpInInven.
void GemMuseumCraftUI::OnClickLevelUp() {
  if (!selectItem) return;
  auto* hub = SlotHub();
  if (!hub) return;
  const ClaSlotEQItemInfo r = *selectItem;
  if (r.isEquiped) {
    if (const pc::OpenSlotEQItemInfo* slot = Slot()) hub->ReqLevelUpSlotEQItemInSlot(*slot);
    return;
  }
  hub->ReqLevelUpSlotEQItemInInven(SlotEquipmentGroupType::SEGT_GemMuseum, r.slotEquipItemType,
                                   static_cast<uint8_t>(r.grade), static_cast<uint8_t>(r.level));
}

// Needs the slot's record as well as the selected gem; without either the tap does nothing.
void GemMuseumCraftUI::OnClickEquip() {
  if (!selectItem) return;
  const pc::OpenSlotEQItemInfo* slot = Slot();
  auto* hub = SlotHub();
  if (!slot || !hub) return;
  hub->ReqEquipSlotEQItem(*slot, selectItem->slotEquipItemType,
                          static_cast<uint8_t>(selectItem->grade),
                          static_cast<uint8_t>(selectItem->level));
}

// The slot record alone tells which gem to take out, so selectItem is not consulted.
void GemMuseumCraftUI::OnClickUnEquip() {
  const pc::OpenSlotEQItemInfo* slot = Slot();
  if (auto* hub = SlotHub(); slot && hub) hub->ReqUnEquipSlotEQItem(*slot);
}

// This and the next two handlers open the same package types whose sale decided whether the offer
// was shown.
void GemMuseumCraftUI::OnClickCraftUnLockPackage() {
  OpenGemPackage(nDataTables::BuyGoldActionType::BGAT_GemMuseum_CraftUnLock);
}

void GemMuseumCraftUI::OnClickCraftPackage() {
  OpenGemPackage(nDataTables::BuyGoldActionType::BGAT_GemMuseum_Craft);
}

void GemMuseumCraftUI::OnClickLevelUpPackage() {
  OpenGemPackage(nDataTables::BuyGoldActionType::BGAT_GemMuseum_UpLevel);
}

// A placed gem is refused with a notice. A stored one goes to the decomposition popup, and the
// outcome reaches this screen through onDecomposition.
void GemMuseumCraftUI::OnClickDecomposition() {
  if (!selectItem) return;
  if (selectItem->isEquiped) {
    if (auto* hub = SlotHub()) hub->OpenNotifyPopup(ui::LocalText("String_UI_GemMuseum", 38));
    return;
  }
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  if (auto* p = m->MakePopup<GemMuseumDecompositionUI>(ui::PopupType::GemMuseumDecomposition))
    p->SetInfo(*selectItem);
}

}  // namespace content
