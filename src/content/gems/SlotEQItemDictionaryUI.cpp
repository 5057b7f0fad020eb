#include "content/gems/SlotEQItemDictionaryUI.h"

#include <algorithm>
#include <string>

#include "content/gems/GemMuseum.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "ui/UIText.h"

namespace content {

namespace G = rules::GameUtils;
using nDataTables::SlotEquipItemType;

namespace {

int DisplayOrderOf(SlotEquipItemType type, int grade) {
  for (const auto& row : datatables::SlotEquipmentTable()->SlotEquipment_Display)
    if (row.SlotEquipItemType == type && row.SlotEquipmentGrade == grade)
      return row.SlotEquipmentOder;
  return 0;
}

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
                                        std::function<void(const ui::ClaSlotEQItemInfo&)> onIcon) {
  groupType = group;
  curGrade = grade;
  groupList = std::move(types);
  isMaxGrade = maxGrade;
  cb = std::move(onIcon);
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
  gradeLabel->SetText(ui::LocalFormat("String_UI_GemMuseum", 6, curGrade) + " " +
                      G::GetSlotEQGradeNameString(groupType, curGrade));
  levelLabel->SetText(ui::LocalFormat("String_UI_GemMuseum", 7, curLevel));
  rightArrow->GetObject().SetActive(curLevel < maxLevel);
  leftArrow->GetObject().SetActive(curLevel > 1);
}

void SlotEQItemDictionaryGroup::SetIconList(bool isInit) {
  std::vector<SlotEquipItemType> shown;
  for (SlotEquipItemType t : groupList)
    if (HasSlotEQAttribute(t, curGrade, curLevel)) shown.push_back(t);
  const bool none = chosen == SlotEquipItemType::SEQT_None;
  if (none && isInit && isMaxGrade && !shown.empty()) chosen = shown.front();
  if (!none && std::find(shown.begin(), shown.end(), chosen) == shown.end())
    chosen = shown.empty() ? SlotEquipItemType::SEQT_None : shown.front();
  size_t n = 0;
  for (SlotEquipItemType t : shown) {
    engine::Object* o = widgets::FindOrCreatePath(*iconGrid, std::to_string(++n));
    o->SetActive(true);
    ui::ClaSlotEQItemInfo record;
    record.slotEquipItemType = t;
    record.grade = curGrade;
    record.level = curLevel;
    engine::Object* nameObj = widgets::FindOrCreatePath(*o, "SlotEQNameLevel");
    if (!nameObj->GetComponent<widgets::UILabel>()) nameObj->AddComponent<widgets::UILabel>();
    engine::Object* buttonObj = widgets::FindOrCreatePath(*o, "Button");
    auto* button = buttonObj->GetComponent<widgets::UIButton>();
    if (!button) button = buttonObj->AddComponent<widgets::UIButton>();
    auto* row = o->GetComponent<ui::CommonList>();
    if (!row) row = o->AddComponent<ui::CommonList>();
    row->SetInfoForSlotEQItem(record);
    auto weak = WeakAs<SlotEQItemDictionaryGroup>();
    widgets::EventDelegate::Set(button->onClick, [weak, record] {
      auto* self = weak.Get();
      if (!self) return;
      self->chosen = record.slotEquipItemType;
      if (self->cb) self->cb(record);
    });
    if (t == chosen && cb) cb(record);
  }
  for (size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(*iconGrid, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

void SlotEQItemDictionaryUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<SlotEQItemDictionaryUI>();
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void SlotEQItemDictionaryUI::Start() {
  InitData();
  SetList();
}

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

void SlotEQItemDictionaryUI::SetList() {
  bool first = true;
  auto weak = WeakAs<SlotEQItemDictionaryUI>();
  for (auto it = gradeItemDic.rbegin(); it != gradeItemDic.rend(); ++it) {
    engine::Object* o = widgets::FindOrCreatePath(*groupTable, std::to_string(it->first));
    auto* section = o->GetComponent<SlotEQItemDictionaryGroup>();
    if (!section) section = o->AddComponent<SlotEQItemDictionaryGroup>();
    section->BindParts();
    section->SetInfo(slotEquipmentGroupType, it->first, it->second, first,
                     [weak](const ui::ClaSlotEQItemInfo& r) {
                       if (auto* self = weak.Get()) self->OnClickList(r);
                     });
    first = false;
  }
}

void SlotEQItemDictionaryUI::OnClickList(const ui::ClaSlotEQItemInfo& r) {
  boardName->SetText(ui::LocalFormat("String_UI_GemMuseum", 8, r.level,
                                     G::GetSlotEQName(r.slotEquipItemType, r.grade)));
  effectListGroup->SetInfo(
      G::GetSlotEQDictionaryPassiveEffect(r.slotEquipItemType, r.grade, r.level));
}

}  // namespace content
