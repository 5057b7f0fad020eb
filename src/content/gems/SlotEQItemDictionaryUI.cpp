/*
 * Shows the gems of one equipment group in sections by grade, highest first, with a board for the
 * chosen gem. InitData builds the gem list of each grade from the tables, and SetList hands each
 * list to a section with two callbacks. A section pages through levels on its own and rebuilds its
 * icons each time; it reports a chosen gem through the first callback, which fills the board, and
 * a changed layout through the second, which repositions the table. The popup's group must be set
 * before Start. The back button closes whichever popup type the view's object name stands for.
 */
#include "content/gems/SlotEQItemDictionaryUI.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/Enum.h"
#include "content/equipment/EquipmentKit.h"
#include "content/gems/GemMuseum.h"
#include "content/items/GainItemAfterUseItemPopup.h"
#include "core/Debug.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"

namespace content {

namespace G = rules::GameUtils;
using nDataTables::SlotEquipItemType;

namespace {

// The first matching row wins. A gem without a row gets 0 and so sorts ahead of those with a
// positive order.
int DisplayOrderOf(SlotEquipItemType type, int grade) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Display)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade)
      return row.SlotEquipmentOder;
  return 0;
}

// Tells whether the gem exists at this grade and level; SetIconList leaves out those that do not.
bool HasSlotEQAttribute(SlotEquipItemType type, int grade, int level) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Attribute)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade &&
        row.SlotEquipmentLevel == level)
      return true;
  return false;
}

}  // namespace

void SlotEQItemDictionaryGroup::SetInfo(nDataTables::SlotEquipmentGroupType group, int32_t grade,
                                        std::vector<SlotEquipItemType> types, bool maxGrade,
                                        std::function<void(const ui::ClaSlotEQItemInfo&)> onIcon,
                                        std::function<void()> onTable) {
  groupType = group;
  curGrade = grade;
  groupList = std::move(types);
  isMaxGrade = maxGrade;
  cb = std::move(onIcon);
  tableUpdateCB = std::move(onTable);
  // The section pages as far as its highest-levelled gem. If one gem ends at level 5 and another
  // at 10, maxLevel is 10, and gems without a row at the current level drop out of the list.
  curLevel = 1;
  maxLevel = 1;
  for (SlotEquipItemType t : groupList)
    maxLevel = std::max(maxLevel, G::GetSlotEQMaxLevel(t, curGrade));
  auto weak = WeakAs<SlotEQItemDictionaryGroup>();
  widgets::EventDelegate::Set(rightArrow->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickRight();
  });
  widgets::EventDelegate::Set(leftArrow->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickLeft();
  });
  // Comes after the callbacks are stored, because SetIconList already calls both of them.
  SetGroupUI();
  SetIconList(true);
}

void SlotEQItemDictionaryGroup::OnClickRight() {
  if (curLevel >= maxLevel) return;
  ++curLevel;
  SetGroupUI();
  SetIconList(false);
}

void SlotEQItemDictionaryGroup::OnClickLeft() {
  if (curLevel <= 1) return;
  --curLevel;
  SetGroupUI();
  SetIconList(false);
}

void SlotEQItemDictionaryGroup::SetGroupUI() {
  gradeLabel->SetText(ui::LocalFormat("String_UI_GemMuseum", 6, curGrade));
  gradeNameLabel->SetText(G::GetSlotEQGradeNameString(groupType, curGrade));
  levelLabel->SetText(ui::LocalFormat("String_UI_GemMuseum", 7, curLevel));
  rightArrow->GetObject().SetActive(curLevel < maxLevel);
  leftArrow->GetObject().SetActive(curLevel > 1);
}

void SlotEQItemDictionaryGroup::UpdateTable() {
  if (tableUpdateCB) tableUpdateCB();
}

// Reads the choice back from the toggles, matching each by index to shownTypes_. The two lists
// must therefore describe the same icons, and SetIconList has to call this before it replaces
// them. SEQT_None means that no icon is on.
SlotEquipItemType SlotEQItemDictionaryGroup::Chosen() const {
  SlotEquipItemType chosen = SlotEquipItemType::SEQT_None;
  for (size_t i = 0; i < iconToggleList.size(); ++i) {
    const widgets::UIToggle* t = iconToggleList[i].Get();
    if (t && t->Value() && i < shownTypes_.size()) chosen = shownTypes_[i];
  }
  return chosen;
}

void SlotEQItemDictionaryGroup::SetIconList(bool isInit) {
  SlotEquipItemType chosen = Chosen();
  std::vector<SlotEquipItemType> shown;
  for (SlotEquipItemType t : groupList)
    if (HasSlotEQAttribute(t, curGrade, curLevel)) shown.push_back(t);
  const bool none = chosen == SlotEquipItemType::SEQT_None;
  // On opening, only the section marked isMaxGrade picks a gem by itself, which gives the board
  // its first content. The others start with nothing chosen.
  if (none && isInit && isMaxGrade && !shown.empty()) chosen = shown.front();
  // A gem chosen at the previous level may not exist at this one; the choice then moves to the
  // first gem shown, or to none if the level is empty. A section without a choice stays without
  // one when paging.
  if (!none && std::find(shown.begin(), shown.end(), chosen) == shown.end())
    chosen = shown.empty() ? SlotEquipItemType::SEQT_None : shown.front();
  iconToggleList.clear();
  shownTypes_ = shown;
  size_t n = 0;
  const ui::ClaSlotEQItemInfo* chosenRecord = nullptr;
  std::vector<ui::ClaSlotEQItemInfo> records;
  records.reserve(shown.size());
  for (SlotEquipItemType t : shown) {
    engine::Object& o = SlotEQItemRow(iconGrid->GetObject(), std::to_string(++n)).GetObject();
    ui::ClaSlotEQItemInfo record;
    record.slotEquipItemType = t;
    record.grade = curGrade;
    record.level = curLevel;
    records.push_back(record);
    auto* button = &ComponentOf<widgets::UIButton>(*widgets::FindOrCreatePath(o, "Button"));
    auto* toggle = &ComponentOf<widgets::UIToggle>(*widgets::FindOrCreatePath(o, "Toggle"));
    // Cells are reused between levels, so a toggle may still be on from the gem shown here before.
    toggle->Set(false, false);
    o.GetComponent<ui::CommonList>()->SetInfoForSlotEQItem(record);
    auto weak = WeakAs<SlotEQItemDictionaryGroup>();
    const size_t index = n - 1;
    // The record is captured by value, since the local list is gone by the time of a tap. The
    // index stays valid because each rebuild replaces both the handlers and iconToggleList.
    widgets::EventDelegate::Set(button->onClick, [weak, record, index] {
      auto* self = weak.Get();
      if (!self) return;
      // One icon of the section is on: the tapped one.
      for (size_t i = 0; i < self->iconToggleList.size(); ++i)
        if (auto* t = self->iconToggleList[i].Get()) t->Set(i == index, false);
      if (self->cb) self->cb(record);
    });
    iconToggleList.push_back(toggle->WeakAs<widgets::UIToggle>());
  }
  // A level with fewer gems than the last one leaves surplus cells behind.
  HideRowsAfter(iconGrid->GetObject(), n);
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == chosen) {
      if (auto* t = iconToggleList[i].Get()) t->Set(true, true);
      // The pointer into records holds because nothing is added to the vector after this point.
      chosenRecord = &records[i];
    }
  // Reports the choice again after paging, as the record now carries the new level and the board
  // has to follow. Without a choice the board keeps what it shows.
  if (chosenRecord && cb) cb(*chosenRecord);
  iconGrid->Reposition();
  // Runs after the icon grid is laid out, so that the table places the sections by their new
  // content.
  UpdateTable();
}

void SlotEQItemDictionaryUI::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*groupScrollView, 520, 600);
  auto weak = WeakAs<SlotEQItemDictionaryUI>();
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void SlotEQItemDictionaryUI::Start() {
  InitData();
  SetList();
  groupScrollView->ResetPosition();
}

// Enters a gem under each grade from 1 to its top one: a top grade of 3 puts it in lists 1, 2 and
// 3. The table can name a gem in several rows of the group, hence the search before adding.
void SlotEQItemDictionaryUI::InitData() {
  gradeItemDic.clear();
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_SlotAttribute) {
    if (row.SlotEquipmentGroupType != slotEquipmentGroupType) continue;
    const int top = G::GetSlotEQMaxGrade(row.SlotEquipItemType);
    for (int g = 1; g <= top; ++g) {
      auto& list = gradeItemDic[g];
      if (std::find(list.begin(), list.end(), row.SlotEquipItemType) == list.end())
        list.push_back(row.SlotEquipItemType);
    }
  }
  for (auto& [grade, list] : gradeItemDic)
    std::stable_sort(list.begin(), list.end(), [g = grade](auto a, auto b) {
      return DisplayOrderOf(a, g) < DisplayOrderOf(b, g);
    });
}

// Walks the map backwards, so the first section is the highest grade and is the one passed as
// isMaxGrade. Sections are named by grade and reused if they exist.
void SlotEQItemDictionaryUI::SetList() {
  bool first = true;
  auto weak = WeakAs<SlotEQItemDictionaryUI>();
  for (auto it = gradeItemDic.rbegin(); it != gradeItemDic.rend(); ++it) {
    engine::Object* o =
        widgets::FindOrCreatePath(groupTable->GetObject(), std::to_string(it->first));
    auto* section = o->GetComponent<SlotEQItemDictionaryGroup>();
    if (!section) section = o->AddComponent<SlotEQItemDictionaryGroup>();
    // The parts have to be bound before SetInfo, which uses the arrows, labels and grid at once.
    section->BindParts();
    section->SetInfo(
        slotEquipmentGroupType, it->first, it->second, first,
        [weak](const ui::ClaSlotEQItemInfo& r) {
          if (auto* self = weak.Get()) self->OnClickList(r);
        },
        [weak] {
          if (auto* self = weak.Get()) self->OnUpdateTable();
        });
    first = false;
  }
}

void SlotEQItemDictionaryUI::OnUpdateTable() { groupTable->Reposition(); }

// With ignoreCase, strips each "_Ar" and "Popup(Clone)" from the object name and compares the rest
// with the enum names in lower case: "gemMuseumDictionary_ArPopup(Clone)" becomes
// "gemmuseumdictionary" and matches GemMuseumDictionary. The stripping itself is case-sensitive.
// Returns None if nothing matches.
ui::PopupType PopupTypeOfViewName(std::string name, bool ignoreCase) {
  if (!ignoreCase) return GainItemPopupTypeOfName(std::move(name));
  for (const char* part : {"_Ar", "Popup(Clone)"})
    for (auto at = name.find(part); at != std::string::npos; at = name.find(part))
      name.erase(at, std::string_view(part).size());
  auto lower = [](std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, so a char goes through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string wanted = lower(name);
  for (const base::EnumMember& m : base::EnumMembers<ui::PopupType>())
    if (lower(m.name) == wanted) return static_cast<ui::PopupType>(m.value);
  return ui::PopupType::None;
}

// Closes by the type derived from the object's name, not by view.popupType, which serves only as
// the fallback. Renaming a template can therefore change what gets closed. Does nothing without a
// manager.
void CloseViewNamedPopup(ui::PopupController& view, bool ignoreCase) {
  ui::UIManager* m = GemPopupManager();
  if (!m) return;
  const ui::PopupType type = PopupTypeOfViewName(view.GetObject().Name(), ignoreCase);
  if (type == ui::PopupType::None) {
    // A template named for no popup type: say so and still close this one.
    core::Debug::Log("no popup type named by " + view.GetObject().Name());
    m->ClosePopup(view.popupType);
    return;
  }
  m->ClosePopup(type);
}

void SlotEQItemDictionaryUI::OnClickBackButton() { CloseViewNamedPopup(*this, true); }

// Fills the board for a tapped or preselected gem. The effects depend on type, grade and level
// alone, with no slot involved, unlike those in the result popup.
void SlotEQItemDictionaryUI::OnClickList(const ui::ClaSlotEQItemInfo& r) {
  boardName->SetText(ui::LocalFormat("String_UI_GemMuseum", 8, r.level,
                                     G::GetSlotEQName(r.slotEquipItemType, r.grade)));
  SlotEQItemRow(*infoBoardItem, "").SetInfoForSlotEQItem(r);
  effectListGroup->SetInfo(
      G::GetSlotEQDictionaryPassiveEffect(r.slotEquipItemType, r.grade, r.level));
}

}  // namespace content
