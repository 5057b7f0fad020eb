/*
 * Shows the class slots great men are appointed to, with the summed effects of those seated, and
 * lets the player change one slot. The class popup builds groups from the table, fills their cells
 * from the slot records held in GameData, and a tapped cell opens the appointment popup for its
 * slot. That popup sends a request and changes nothing by itself; when the held records change,
 * the hooks set in Awake make cells and popups read them again. Slot records are copied into the
 * views, so a view is current only after such a reread.
 */
#include "content/greatmen/GreatManClass.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "content/greatmen/GreatmenCommon.h"
#include "content/greatmen/GreatmenHooks.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubTutorial.h"
#include "engine/Log.h"
#include "protocol/HeroCommands.h"
#include "routine/GameRoutine.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "ui/ListWidgets.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::EffectTypeID;
using nDataTables::GreatManGroupType;
using nDataTables::GreatManType;

namespace {

// Returns null when any layer is absent: the great man data, the class list answer or the list
// inside it. The pointer leads into the held data itself, so fetch it anew for each use instead of
// storing it; the hub may replace the list.
std::vector<pc::GreatmanClassSlotInfo>* HeldClassSlots() {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men || !men->getGreatmanClassList_data || !men->getGreatmanClassList_data->ClassList)
    return nullptr;
  return &*men->getGreatmanClassList_data->ClassList;
}

// Both numbers are needed, because slot numbers start again at 0 in each class. Null means that no
// record is held for the pair, which is different from a record whose seat is vacant.
const pc::GreatmanClassSlotInfo* HeldClassSlot(uint16_t classType, uint16_t slotNum) {
  if (auto* slots = HeldClassSlots())
    for (const auto& s : *slots)
      if (s.ClassType == classType && s.SlotNum == slotNum) return &s;
  return nullptr;
}

// The row depends on the man's current level, so a level-up changes his effects without any change
// to the slot. A man the player does not hold has no level to look up and gives null.
const nDataTables::cGreatman_ClassEffect* ClassEffectRowOf(GreatManType type) {
  const pc::GreatmanInfo* man = GU::GetMyGreatman(type);
  return man ? GU::GetGreatman_ClassEffect(type, man->Level) : nullptr;
}

// A large group is as wide as two small ones with the gap between them: 175 + 10 + 175 = 360.
// Change these widths together, or the groups stop lining up.
constexpr int kLargeGroupWidth = 360, kSmallGroupWidth = 175, kGroupHeight = 220;
constexpr float kGroupGap = 10, kClassTableWidth = 560;
constexpr float kSetClassRowsHeight = 420;
// A class cell takes a small group's width; the effect rows stand one under another.
constexpr float kClassCellWidth = kSmallGroupWidth, kClassBuffRowHeight = 36;

// Works on whichever layout the object carries, so callers need not know its kind. Call it after
// rows were shown or hidden, since the positions are worked out from what is there at that moment.
void ClassLayoutReposition(engine::Object& o) {
  if (auto* t = o.GetComponent<widgets::UITable>()) t->Reposition();
  if (auto* t = o.GetComponent<ui::UITable_UsingWidth>()) {
    // Groups come and go with the class rows: collect them again.
    t->children.clear();
    t->Reposition();
  }
  if (auto* g = o.GetComponent<widgets::UIGrid>()) g->Reposition();
}

// A zero id marks an unused effect column and gives no entry. A real id with the value 0 is still
// an entry.
std::optional<pc::Effect> ClassEffectEntry(EffectTypeID id, float value) {
  if (id == EffectTypeID{}) return std::nullopt;
  pc::Effect e;
  e.EffectTypeID = static_cast<uint16_t>(id);
  e.EffectValue = value;
  return e;
}

}  // namespace

// ---- Effect sums and comparisons ----------------------------------------------------------

std::vector<pc::Effect> SumEffects(const std::vector<pc::Effect>& effects) {
  // Adds values of the same id and keeps the ids in order of first appearance: (5, 10), (7, 3),
  // (5, 2) becomes (5, 12), (7, 3). Entries with id 0 are dropped.
  std::vector<pc::Effect> out;
  for (const pc::Effect& e : effects) {
    if (e.EffectTypeID == 0) continue;
    auto same = std::find_if(out.begin(), out.end(),
                             [&](const pc::Effect& o) { return o.EffectTypeID == e.EffectTypeID; });
    if (same != out.end())
      same->EffectValue += e.EffectValue;
    else
      out.push_back(e);
  }
  return out;
}

std::vector<pc::Effect> ClassEffectsOf(const nDataTables::cGreatman_ClassEffect* row) {
  // The three columns come out in table order and unsummed, so an id used twice appears twice;
  // pass the result through SumEffects before comparing. A null row gives an empty list.
  std::vector<pc::Effect> out;
  if (!row) return out;
  for (auto e : {ClassEffectEntry(row->EffectTypeID_1, row->EffectValue_1),
                 ClassEffectEntry(row->EffectTypeID_2, row->EffectValue_2),
                 ClassEffectEntry(row->EffectTypeID_3, row->EffectValue_3)})
    if (e) out.push_back(*e);
  return out;
}

std::vector<EffectCompare> GetCompareList(const std::vector<pc::Effect>& main,
                                          const std::vector<pc::Effect>& other) {
  // The sign tells how the other side stands to main: main 10 against other 15 gives 1, against 8
  // gives -1. Effects found only in other are left out. Both lists should be summed first, because
  // with a repeated id the last match decides.
  std::vector<EffectCompare> out;
  for (const pc::Effect& m : main) {
    EffectCompare c;
    c.etid = static_cast<EffectTypeID>(m.EffectTypeID);
    for (const pc::Effect& o : other)
      if (o.EffectTypeID == m.EffectTypeID)
        c.compare = o.EffectValue > m.EffectValue ? 1 : o.EffectValue < m.EffectValue ? -1 : 0;
    out.push_back(c);
  }
  return out;
}

std::vector<pc::Effect> SummedClassEffects(const std::vector<pc::GreatmanClassSlotInfo>& slots) {
  std::vector<pc::Effect> all;
  for (const pc::GreatmanClassSlotInfo& slot : slots) {
    // A vacant seat has type 0 and adds nothing. The same goes for an occupant without an effect
    // row, since ClassEffectsOf turns null into an empty list.
    if (slot.GreatmanType == 0) continue;
    for (const pc::Effect& e :
         ClassEffectsOf(ClassEffectRowOf(static_cast<GreatManType>(slot.GreatmanType))))
      all.push_back(e);
  }
  return SumEffects(all);
}

// ---- One effect row -----------------------------------------------------------------------

void GreatManClassBuffList::SetData(const std::optional<pc::Effect>& effect,
                                    const std::vector<EffectCompare>* compareList) {
  // An empty effect hides its whole row, so a fixed number of rows can be filled without checking
  // first.
  if (!effect || (effect->EffectTypeID == 0 && effect->EffectValue == 0)) {
    GetObject().SetActive(false);
    return;
  }
  // Rows are reused between fills, so one hidden earlier has to be switched on again.
  GetObject().SetActive(true);
  const auto id = static_cast<EffectTypeID>(effect->EffectTypeID);
  lbEffectName->SetText(GU::GetEffectExplainString(id));
  const std::string value = GU::GetEffectValueString(id, effect->EffectValue);
  int key = 0;
  // Text 50090 wraps a value the other side falls short of, 50089 one it exceeds. With 10 here and
  // 15 there, compare is 1 and 50089 is used. Equal values, and calls without a compare list, show
  // the bare number.
  if (compareList)
    for (const EffectCompare& c : *compareList)
      if (c.etid == id) key = c.compare == -1 ? 50090 : c.compare == 1 ? 50089 : 0;
  lbEffectValue->SetText(key ? gm::Text(key, value) : value);
}

// ---- A slot cell ----------------------------------------------------------------------------

void GreatManClassList::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &GreatManClassList::OnClickListIcon);
  for (auto* mark : {&objMaxLevel, &objEquipped, &objEmpty, &objExistGreatman})
    if (engine::Object* o = mark->Get()) widgets::ShowMarkerOnDump(*o);
  auto weak = WeakAs<GreatManClassList>();
  auto* hooks = gm::HooksOf(GetObject());
  // A change names one slot, and the other cells ignore it. The hook carries no record, so the
  // cell looks its own up again in the held list. hasSlot is tested first because without a record
  // slotInfo names no slot of this cell.
  hooks->onClassSet = [weak](GreatManGroupType classType, uint16_t slotNum) {
    auto* self = weak.Get();
    if (!self || !self->hasSlot || static_cast<uint16_t>(classType) != self->slotInfo.ClassType ||
        slotNum != self->slotInfo.SlotNum)
      return;
    self->SetData(HeldClassSlot(self->slotInfo.ClassType, self->slotInfo.SlotNum));
  };
  hooks->onClass = [weak] {
    auto* self = weak.Get();
    if (self && self->hasSlot)
      self->SetData(HeldClassSlot(self->slotInfo.ClassType, self->slotInfo.SlotNum));
  };
}

void GreatManClassList::SetData(const pc::GreatmanClassSlotInfo* slot) {
  hasSlot = slot != nullptr;
  if (!slot) {
    // The list holds no record for this slot: drawn vacant, its tap does nothing.
    engine::log::Warning("GreatManClassList: no class slot record for this cell");
    // Clears the previous occupant, so that a cell filled before does not keep him while it is
    // drawn vacant.
    greatmanInfo.reset();
    for (auto* part : {&objEquipped, &objExistGreatman, &objMaxLevel}) gm::Show(*part, false);
    gm::Show(objEmpty, true);
    // Nobody's bar or texts either.
    gm::Show(pgExp, false);
    lbGreatmanName->SetText(std::string());
    lbGreatmanType->SetText(std::string());
    lbExp->SetText(std::string());
    return;
  }
  // A copy, so later changes in the held list reach this cell only through another SetData.
  // greatmanInfo is cleared before the lookup: a seated man who is not found among the player's
  // own leaves the cell vacant.
  slotInfo = *slot;
  greatmanInfo.reset();
  if (slot->GreatmanType != 0)
    if (const pc::GreatmanInfo* man =
            GU::GetMyGreatman(static_cast<GreatManType>(slot->GreatmanType)))
      greatmanInfo = *man;
  SetUI();
}

// Finds out whether a vacant cell should hint that someone could sit here. It counts owned men of
// the cell's class who are not base great men and hold no seat. With three such men, two of them
// seated, the count is 1 and the hint shows.
void GreatManClassList::SetEquipAble() {
  int count = 0;
  const auto& men = core::GameData::GreatmanInfo;
  const auto* slots = HeldClassSlots();
  if (men)
    for (const pc::GreatmanInfo& g : men->greatmanInfoList) {
      const auto type = static_cast<GreatManType>(g.GreatmanType);
      if (GU::CheckBaseGreatmanType(type)) continue;
      bool seated = false;
      // Looks through the seats of all classes, not just this one. Without a slot list nobody
      // counts as seated.
      if (slots)
        for (const auto& s : *slots) seated |= s.GreatmanType == g.GreatmanType;
      if (seated) continue;
      if (static_cast<uint16_t>(GU::GetGreatmanClass(type)) == slotInfo.ClassType) ++count;
    }
  existEquipAble = count > 0;
}

void GreatManClassList::SetUI() {
  // Must come first, because the vacant branch below reads existEquipAble.
  SetEquipAble();
  if (!greatmanInfo) {
    gm::Show(objEmpty, true);
    gm::Show(objEquipped, false);
    gm::Show(objExistGreatman, existEquipAble);
    // The occupant's texts leave with him.
    lbGreatmanName->SetText(std::string());
    lbGreatmanType->SetText(std::string());
    lbExp->SetText(std::string());
    gm::Show(pgExp, false);
    gm::Show(objMaxLevel, false);
    return;
  }
  gm::Show(objEmpty, false);
  gm::Show(objExistGreatman, false);
  gm::Show(objEquipped, true);
  const pc::GreatmanInfo& man = *greatmanInfo;
  const auto type = static_cast<GreatManType>(man.GreatmanType);
  txGreatman->mainTexture = GU::GetSmallGreatManImage(type);
  lbGreatmanName->SetText(GU::GetGreatmanLevelName(man.Level, type));
  pgGrade->SetStarGrade(man.Grade, GU::GetGreatManMaxGrade(type));
  spGrade->color = gm::GradeColor(man.Grade);
  spClass->SetSpriteName(GU::GetGreatmanClassIconName(type));
  lbGreatmanType->SetText(GU::GetGreatmanClassName(type));
  // At the top level there is no next goal, so the mark takes the bar's place and the level row is
  // not looked up. The comparison also covers a level above the maximum.
  if (man.Level >= GU::GetGreatManMaxLevel(type)) {
    gm::Show(objMaxLevel, true);
    gm::Show(pgExp, false);
    return;
  }
  gm::Show(objMaxLevel, false);
  gm::Show(pgExp, true);
  const auto* row = gm::LevelRow(man.Level);
  // No level row: an empty bar and no count.
  gm::SetBar(*pgExp, man.Exp, row ? row->NeedEXP : -1);
  lbExp->SetText(row ? base::Format("{0}/{1}", man.Exp, row->NeedEXP) : std::string());
}

void GreatManClassList::OnClickListIcon() {
  // Without a record there is no slot number to hand to the appointment popup.
  if (!hasSlot) return;
  auto* ui = gm::Manager();
  if (auto* p =
          ui ? ui->MakePopup<GreatManSetClassPopup>(ui::PopupType::GreatManSetClass) : nullptr)
    p->SetData(slotInfo);
}

// ---- A class group --------------------------------------------------------------------------

void GreatManClassGroupList::SetData(const nDataTables::cGreatmanClass_Attribute& attr) {
  // Keeps a pointer to the table's row, not a copy. It stays right because
  // GreatManClassPopup::SetUI sorts the rows before handing them out; moving rows later would
  // leave the group pointing at another class.
  classAttr = &attr;
  lbTitle->SetText(GU::GetGreatmanClassBareName(attr.GreatManGroupType));
  spClass->SetSpriteName(attr.GreatmanClassIcon);
}

std::vector<GreatManClassList*> GreatManClassGroupList::GetChildList() {
  childList.clear();
  const int count = classAttr ? classAttr->ClassCount : 0;
  // Rows are numbered from 1, but the returned list starts at 0, and the popup uses that index as
  // the slot number. Keep the cells in this order. A group that has not been given its class
  // yields no cells.
  for (int j = 1; j <= count; ++j)
    if (auto* cell = gm::ShowRow<GreatManClassList>(*grid, static_cast<std::size_t>(j)))
      childList.push_back(cell);
  // A negative count cast to size_t would become huge and hide nothing, so it is raised to 0
  // first.
  gm::HideRowsAfter(*grid, static_cast<std::size_t>(std::max(count, 0)));
  // Centred on the group's frame.
  widgets::GridOf(*grid, widgets::Arrangement::Horizontal, kClassCellWidth, kGroupHeight,
                  widgets::Pivot::Top);
  ClassLayoutReposition(*grid);
  for (GreatManClassList* cell : childList)
    if (engine::Object* button = cell->GetObject().Find("Button"))
      widgets::ShowPlaceOnDump(*button, *grid);
  return childList;
}

// ---- The class popup ------------------------------------------------------------------------

void GreatManClassPopup::Awake() {
  PopupController::Awake();
  // Groups flow left to right, a large one taking two small ones' room, and wrap at the width.
  if (!tableClass->GetComponent<ui::UITable_UsingWidth>()) {
    // Added only where the view brings no such layout, so one set up in the view keeps its own
    // width and padding.
    auto* flow = tableClass->AddComponent<ui::UITable_UsingWidth>();
    flow->maxWidthSize = kClassTableWidth;
    flow->padding = {kGroupGap, kGroupGap};
  }
  widgets::GridOf(*tableBuff, widgets::Arrangement::Vertical, kClassCellWidth, kClassBuffRowHeight);
  // Shown only once the effects are built and there is no class record at all.
  gm::Show(objBuffEmpty, false);
  if (engine::Object* o = objBuffEmpty.Get()) widgets::ShowMarkerOnDump(*o);
  gm::BindClick(dictionaryButton.Get(), this, &GreatManClassPopup::OnClickGreatmanDictionaryBtn);
  gm::BindClick(manageButton.Get(), this, &GreatManClassPopup::OnClickGreatmanManageBtn);
  gm::BindClick(backButton.Get(), this, &GreatManClassPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManClassPopup::OnClickCloseAllButton);
  auto weak = WeakAs<GreatManClassPopup>();
  // Rebuilds the effect list alone; the cells redraw themselves through their own hooks. Level-ups
  // use it too, because the level selects a man's effect row. The weak handle covers a hook that
  // fires after the popup is gone.
  auto rebuild = [weak] {
    if (auto* self = weak.Get()) self->SetUI_Buff();
  };
  auto* hooks = gm::HooksOf(GetObject());
  hooks->onClass = rebuild;
  hooks->onClassSet = [rebuild](GreatManGroupType, uint16_t) { rebuild(); };
  hooks->onLevelUp = [rebuild](GreatManType, int64_t, int32_t) { rebuild(); };
}

void GreatManClassPopup::Start() {
  PopupController::Start();
  SetUI();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIGreatmanAppointment);
}

void GreatManClassPopup::SetUI() {
  // Sorts the shared table in place, not a copy. The sort is stable, so doing it again on the next
  // opening changes nothing and the row pointers held by groups stay right.
  auto& rows = datatables::GreatmanTable()->GreatmanClass_Attribute;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.DisplayOrder < b.DisplayOrder; });
  slotList.clear();
  std::size_t n = 0;
  for (const auto& row : rows) {
    engine::Object* o = widgets::FindOrCreatePath(*tableClass, std::to_string(++n));
    if (!o) continue;
    o->SetActive(true);
    // One slot: the small group; more: the large one.
    const bool large = row.ClassCount > 1;
    auto* group = o->GetComponent<GreatManClassGroupList>();
    if (!group) group = o->AddComponent<GreatManClassGroupList>();
    // The frame follows the number of seats: a class with 1 seat gets the small frame, 175 wide,
    // and one with 2 or more the large frame, 360 wide.
    group->spFrame->SetSpriteName(large ? "ClassGroup_large" : "ClassGroup_small");
    group->spFrame->SetDimensions(large ? kLargeGroupWidth : kSmallGroupWidth, kGroupHeight);
    // Has to come before GetChildList, which takes the number of cells from the class row stored
    // here.
    group->SetData(row);
    std::vector<GreatManClassList*> cells = group->GetChildList();
    for (std::size_t j = 0; j < cells.size(); ++j) {
      // The position in the list is the slot number: in a class with two seats, rows "1" and "2"
      // show slots 0 and 1. A missing record passes null, which draws the cell vacant.
      cells[j]->SetData(
          HeldClassSlot(static_cast<uint16_t>(row.GreatManGroupType), static_cast<uint16_t>(j)));
      slotList.push_back(cells[j]);
    }
  }
  gm::HideRowsAfter(*tableClass, n);
  ClassLayoutReposition(*tableClass);
  SetUI_Buff();
}

void GreatManClassPopup::SetUI_Buff() {
  // Hides the old rows first, since the new sum may hold fewer effects than the last one.
  gm::HideRowsAfter(*tableBuff, 0);
  const auto* slots = HeldClassSlots();
  // The note depends on records, not on effects: slots that exist but are all vacant give an empty
  // list without the note.
  if (!slots || slots->empty()) {
    gm::Show(objBuffEmpty, true);
    ClassLayoutReposition(*tableBuff);
    return;
  }
  gm::Show(objBuffEmpty, false);
  std::size_t n = 0;
  std::vector<GreatManClassBuffList*> shown;
  for (const pc::Effect& e : SummedClassEffects(*slots))
    if (auto* row = gm::ShowRow<GreatManClassBuffList>(*tableBuff, ++n)) {
      row->SetData(e, nullptr);
      shown.push_back(row);
    }
  ClassLayoutReposition(*tableBuff);
  for (GreatManClassBuffList* row : shown)
    if (engine::Object* value = row->GetObject().Find("Value"))
      widgets::ShowPlaceOnDump(*value, *tableBuff, true);
}

void GreatManClassPopup::OnClickGreatmanDictionaryBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManDictionary);
}

void GreatManClassPopup::OnClickGreatmanManageBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManManage);
}

void GreatManClassPopup::OnClickCloseAllButton() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

// ---- An effect panel of the appointment popup -----------------------------------------------

void GreatManSetClassBuffList::SetData(GreatManType mainType, GreatManType compareType) {
  lbGreatmanName->SetText(GU::GetGreatmanName(mainType));
  // Both rows are taken at the men's current levels. If there is nobody to compare with, the
  // second list is empty and finds no match for the marks.
  const nDataTables::cGreatman_ClassEffect* mainRow = ClassEffectRowOf(mainType);
  const nDataTables::cGreatman_ClassEffect* otherRow = ClassEffectRowOf(compareType);
  // Example: a man whose row gives the same effect as 5 and 5 stands against one with 8. His rows
  // read 5 and 5, but the marks compare 10 with 8, so both rows get the mark for a lower other
  // side.
  const std::vector<EffectCompare> compare =
      GetCompareList(SumEffects(ClassEffectsOf(mainRow)), SumEffects(ClassEffectsOf(otherRow)));
  // The rows show the row's single values; the marks compare the sums.
  const std::optional<pc::Effect> effects[3] = {
      mainRow ? ClassEffectEntry(mainRow->EffectTypeID_1, mainRow->EffectValue_1) : std::nullopt,
      mainRow ? ClassEffectEntry(mainRow->EffectTypeID_2, mainRow->EffectValue_2) : std::nullopt,
      mainRow ? ClassEffectEntry(mainRow->EffectTypeID_3, mainRow->EffectValue_3) : std::nullopt};
  // Three rows are filled whatever the man has; SetData hides those whose entry is empty, and the
  // layout call afterwards closes the gaps.
  for (std::size_t i = 0; i < 3; ++i)
    if (auto* row = gm::ShowRow<GreatManClassBuffList>(*grid, i + 1))
      row->SetData(effects[i], &compare);
  ClassLayoutReposition(*grid);
}

// ---- The appointment popup ------------------------------------------------------------------

void GreatManSetClassPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(equipButton.Get(), this, &GreatManSetClassPopup::OnClickGreatmaSetClass);
  gm::BindClick(infoButton.Get(), this, &GreatManSetClassPopup::OnClickGreatManInfoBtn);
  gm::BindClick(summonButton.Get(), this, &GreatManSetClassPopup::OnClickGreatmanFragmentSummon);
  gm::BindClick(dictionaryButton.Get(), this, &GreatManSetClassPopup::OnClickGreatmanDictionaryBtn);
  gm::BindClick(manageButton.Get(), this, &GreatManSetClassPopup::OnClickGreatmanManageBtn);
  gm::BindClick(backButton.Get(), this, &GreatManSetClassPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManSetClassPopup::OnClickCloseAllButton);
  auto weak = WeakAs<GreatManSetClassPopup>();
  auto* hooks = gm::HooksOf(GetObject());
  hooks->onClassSet = [weak](GreatManGroupType c, uint16_t slot) {
    if (auto* self = weak.Get()) self->OnUpdateGreatmanClassSet(c, slot);
  };
  hooks->onClass = [weak] {
    if (auto* self = weak.Get()) self->OnUpdateGreatmanClass();
  };
  // A level-up moves only effect values, so both panels are redrawn and the selection stays.
  hooks->onLevelUp = [weak](GreatManType, int64_t, int32_t) {
    if (auto* self = weak.Get()) {
      self->UpdateEquippedBuffInfo();
      self->UpdateBuffInfoOnSelected();
    }
  };
  hooks->onChangeGreatmanInfo = [weak] {
    auto* self = weak.Get();
    if (!self) return;
    // Cleared before the three updates, which read it: the buttons go away and the equipped panel
    // is compared with nobody.
    self->selectedType = GreatManType{};
    self->SelectObjUpdate();
    self->UpdateEquippedBuffInfo();
    self->UpdateBuffInfoOnSelected();
  };
}

// Names the slot being edited. The record is copied, and a selection made for an earlier slot is
// dropped before the list is built, since it may belong to another class.
void GreatManSetClassPopup::SetData(const pc::GreatmanClassSlotInfo& slot) {
  slotInfo = slot;
  equippedType = static_cast<GreatManType>(slot.GreatmanType);
  selectedType = GreatManType{};
  SetUI();
}

void GreatManSetClassPopup::Start() {
  PopupController::Start();
  if (auto* panel = scGreataman.Get()) {
    // The rows' area gets a size where the view gave none, so the selected panel below it can
    // take its lower part.
    if (!panel->HasClipping()) panel->clipping = widgets::Clipping::SoftClip;
    if (panel->baseClipRegion.width <= 0 || panel->baseClipRegion.height <= 0)
      panel->baseClipRegion = {0, 0, kClassTableWidth, kSetClassRowsHeight};
    widgets::ShowClipOnDump(panel->GetObject());
    // The full area is remembered because the panel's own region shrinks while the selected panel
    // is open.
    baseClipRegion = panel->baseClipRegion;
  }
  // Builds the screen again after SetData's pass, now that the list's full area is known.
  SetUI();
}

void GreatManSetClassPopup::SetUI() {
  greatmanItemList.clear();
  gm::HideRowsAfter(*gridGreatman, 0);
  // Men are copied into a local list, so sorting by type leaves the held list as it is. Base great
  // men are kept out because they take no class seat.
  std::vector<pc::GreatmanInfo> mine;
  if (const auto& men = core::GameData::GreatmanInfo)
    for (const pc::GreatmanInfo& g : men->greatmanInfoList)
      if (!GU::CheckBaseGreatmanType(static_cast<GreatManType>(g.GreatmanType))) mine.push_back(g);
  std::stable_sort(mine.begin(), mine.end(),
                   [](const auto& a, const auto& b) { return a.GreatmanType < b.GreatmanType; });
  const auto* slots = HeldClassSlots();
  auto weak = WeakAs<GreatManSetClassPopup>();
  std::size_t n = 0;
  for (const pc::GreatmanInfo& g : mine) {
    const auto type = static_cast<GreatManType>(g.GreatmanType);
    if (static_cast<uint16_t>(GU::GetGreatmanClass(type)) != slotInfo.ClassType) continue;
    // Leaves out a man who sits in a slot with another number. While slot 0 is edited, the man in
    // slot 1 is missing from the list, but the occupant of slot 0 stays in it, so that he can be
    // selected and removed.
    bool elsewhere = false;
    if (slots)
      for (const auto& s : *slots)
        elsewhere |= s.SlotNum != slotInfo.SlotNum && s.GreatmanType == g.GreatmanType;
    if (elsewhere) continue;
    auto* row = gm::ShowRow<GreatManManageList>(*gridGreatman, ++n);
    if (!row) continue;
    row->SetData_InSetClassPopup(
        g, slotInfo,
        [weak](GreatManType t) {
          if (auto* self = weak.Get()) self->OnClickGreatmanCB(t);
        },
        true);
    row->SetParts_Selected(false);
    // Keyed by type, so that taps and hooks can find a man's row. The map holds plain pointers to
    // rows that belong to the grid, and it is emptied before each rebuild.
    greatmanItemList[type] = row;
  }
  ClassLayoutReposition(*gridGreatman);
  gm::Show(objGreatmanEmpty, n == 0);
  if (n == 0)
    lbGreatmanEmpty->SetText(gm::Text(
        50057, GU::GetGreatmanClassName(static_cast<GreatManGroupType>(slotInfo.ClassType))));
  SelectObjUpdate();
  UpdateEquippedBuffInfo();
  UpdateBuffInfoOnSelected();
}

// Works as a toggle: tapping another man moves the selection, tapping the selected one clears it.
// The zero type clears it too, and OnUpdateGreatmanClassSet uses that to refresh the panels and
// buttons in one call.
void GreatManSetClassPopup::OnClickGreatmanCB(GreatManType type) {
  // The old row is unmarked before selectedType changes, because afterwards nothing tells which
  // row carried the mark.
  if (selectedType != GreatManType{})
    if (auto it = greatmanItemList.find(selectedType); it != greatmanItemList.end())
      it->second->SetParts_Selected(false);
  if (type != GreatManType{} && type != selectedType) {
    selectedType = type;
    if (auto it = greatmanItemList.find(type); it != greatmanItemList.end())
      it->second->SetParts_Selected(true);
  } else {
    selectedType = GreatManType{};
  }
  UpdateBuffInfoOnSelected();
  SelectObjUpdate();
}

// Sets the button's text together with isSet, the direction OnClickGreatmaSetClass will send.
// Selecting the present occupant means removal (50063, false); another man means replacing (50085)
// or filling a vacant seat (50056), both true. Keep text and flag in step.
void GreatManSetClassPopup::SelectObjUpdate() {
  if (selectedType == GreatManType{}) {
    gm::Show(objBtns, false);
    return;
  }
  gm::Show(objBtns, true);
  const bool occupied = equippedType != GreatManType{};
  if (occupied && selectedType == equippedType) {
    lbEquipBtn->SetText(gm::Text(50063));
    isSet = false;
    return;
  }
  lbEquipBtn->SetText(gm::Text(occupied ? 50085 : 50056));
  isSet = true;
}

void GreatManSetClassPopup::UpdateEquippedBuffInfo() {
  if (equippedType != GreatManType{}) {
    gm::Show(objEquipEmpty, false);
    gm::Show(equippedBuff, true);
    // The selected man is the other side of the comparison, so this panel has to be redrawn when
    // the selection changes, not just when the occupant does.
    equippedBuff->SetData(equippedType, selectedType);
  } else {
    gm::Show(objEquipEmpty, true);
    gm::Show(equippedBuff, false);
  }
  ClassLayoutReposition(*tableBuff);
}

void GreatManSetClassPopup::UpdateBuffInfoOnSelected() {
  bool shown = false;
  // The occupant is already shown in the equipped panel, so selecting him opens no second one.
  if (selectedType != GreatManType{} && selectedType == equippedType) {
    gm::Show(selectedBuff, false);
  } else if (selectedType != GreatManType{}) {
    gm::Show(selectedBuff, true);
    shown = true;
    // The panels are compared in both directions: what is marked as exceeded on one side is marked
    // as falling short on the other.
    selectedBuff->SetData(selectedType, equippedType);
    if (equippedType != GreatManType{}) equippedBuff->SetData(equippedType, selectedType);
  } else {
    gm::Show(selectedBuff, false);
    UpdateEquippedBuffInfo();
  }
  // The selected panel takes the bottom of the list's area: the top edge stays.
  if (auto* panel = scGreataman.Get()) {
    // Starts from the remembered full area, not from the panel's present one, or each selection
    // would shrink the list further. The rect's y is its centre: with height 420, y 0 and a
    // clipRegionSize of 100, y becomes 50 and the height 320, so the top stays at 210 while the
    // bottom rises from -210 to -110.
    engine::Rect r = baseClipRegion;
    if (shown) {
      r.y += static_cast<float>(clipRegionSize) * 0.5f;
      r.height -= static_cast<float>(clipRegionSize);
    }
    panel->baseClipRegion = r;
  }
  ClassLayoutReposition(*tableBuff);
}

// Sends the request and leaves the screen as it is; the list and panels change when onClassSet or
// onClass reports the new records.
void GreatManSetClassPopup::OnClickGreatmaSetClass() {
  if (auto* hub = gm::Hub())
    hub->ReqSetGreatmanClass(isSet, static_cast<GreatManGroupType>(slotInfo.ClassType),
                             slotInfo.SlotNum, selectedType);
}

void GreatManSetClassPopup::OnClickGreatManInfoBtn() {
  // Looked up at the moment of the tap, so the detail popup gets the man's present data. With
  // nobody selected or no such man held, nothing opens.
  const pc::GreatmanInfo* man = GU::GetMyGreatman(selectedType);
  auto* ui = gm::Manager();
  if (!man || !ui) return;
  if (auto* p = ui->MakePopup<GreatManManageDetailPopup>(ui::PopupType::GreatManManageDetail))
    p->SetData(*man);
}

void GreatManSetClassPopup::OnClickGreatmanFragmentSummon() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManFragmentSummon);
}

void GreatManSetClassPopup::OnClickGreatmanDictionaryBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManDictionary);
}

void GreatManSetClassPopup::OnClickGreatmanManageBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManManage);
}

void GreatManSetClassPopup::OnClickCloseAllButton() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

void GreatManSetClassPopup::OnUpdateGreatmanClassSet(GreatManGroupType classType,
                                                     uint16_t slotNum) {
  if (slotNum == slotInfo.SlotNum) {
    // Switched off and on again, so that the effect is activated anew even if it still shows from
    // the previous change.
    gm::Show(objChangeClassEff, false);
    gm::Show(objChangeClassEff, true);
    // The hub changed the held record: the rows take the new occupant from it.
    if (const pc::GreatmanClassSlotInfo* held = HeldClassSlot(slotInfo.ClassType, slotInfo.SlotNum))
      slotInfo = *held;
    // equippedType is still the former occupant here, so this redraws the man who leaves and the
    // one who was selected against the new record. Updating equippedType before the loop would
    // leave the former occupant's row out of date.
    for (GreatManType t : {equippedType, selectedType})
      if (t != GreatManType{})
        if (auto it = greatmanItemList.find(t); it != greatmanItemList.end()) {
          if (const pc::GreatmanInfo* man = GU::GetMyGreatman(t))
            it->second->SetData_InSetClassPopup(*man, slotInfo, it->second->onClickCallBack, true);
          it->second->SetParts_Selected(false);
        }
    equippedType = static_cast<GreatManType>(slotInfo.GreatmanType);
    selectedType = GreatManType{};
    // Selection and row marks are already cleared; the call serves to redraw the effect panels and
    // hide the buttons for the new occupant.
    OnClickGreatmanCB(GreatManType{});
  } else {
    if (const pc::GreatmanClassSlotInfo* other =
            HeldClassSlot(static_cast<uint16_t>(classType), slotNum)) {
      const auto type = static_cast<GreatManType>(other->GreatmanType);
      if (auto it = greatmanItemList.find(type); it != greatmanItemList.end()) {
        // The man now sits in the other slot and can no longer be picked for this one. His row is
        // hidden before the grid is laid out, so the others close up, and his map entry goes so
        // that later lookups do not reach it.
        it->second->GetObject().SetActive(false);
        greatmanItemList.erase(it);
      }
    }
    ClassLayoutReposition(*gridGreatman);
    selectedType = GreatManType{};
  }
  SelectObjUpdate();
}

void GreatManSetClassPopup::OnUpdateGreatmanClass() {
  // The whole list may have changed, so the slot's record is fetched again and the screen rebuilt
  // from it. If no record is found, the last known copy goes on being used.
  if (const pc::GreatmanClassSlotInfo* held = HeldClassSlot(slotInfo.ClassType, slotInfo.SlotNum))
    slotInfo = *held;
  equippedType = static_cast<GreatManType>(slotInfo.GreatmanType);
  selectedType = GreatManType{};
  SetUI();
}

}  // namespace content
