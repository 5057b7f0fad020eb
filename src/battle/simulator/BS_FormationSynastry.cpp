/*
 * Edits the simulator's battle order and the attack and defence values between unit groups. An
 * item keeps its eight values in dataList: it fills the list from its saved entry or from the
 * tables, copies it into the table that Battle() returns, shows it, and saves it again after an
 * edit or a reset. A battle order edit goes through a shared selector popup, which hands the
 * picked group back by callback. Resets read BattleTable, while edits go into the table from
 * Battle(). SetData has to come first, since the storage key is built from the fields it sets.
 */
#include "base/Enum.h"
#include "battle/simulator/BS_TableEditors.h"
#include "battle/simulator/BS_Utils.h"

namespace battle {

namespace nd = nDataTables;
using nlohmann::json;

namespace {

// Inclusive upper bound for the loop in BS_UnitFormation::Init, which starts at 1 and so passes
// over value 0.
constexpr int kLastBattleType = static_cast<int>(nd::BattleTypeGroup::BTG_MonsterInvade);

// Returns the first row for this side and battle type, or null when there is none, so callers test
// the result. The pointer leads to the table's own row, and a write through it changes the table.
nd::cBattle_Formation* FormationRow(nd::cBattleTable& table, nd::BattleRollTypeGroup side,
                                    nd::BattleTypeGroup type) {
  for (auto& row : table.Battle_Formation)
    if (row.BattleRollTypeGroup == side && row.BattleTypeGroup == type) return &row;
  return nullptr;
}

// Gives the order columns as pointers so they can be read or written by index: entry 0 is
// BattleOder1, entry 7 is BattleOder8. They point into the row and must not outlive it.
std::array<nd::UnitGroupType*, 8> Orders(nd::cBattle_Formation& r) {
  return {&r.BattleOder1, &r.BattleOder2, &r.BattleOder3, &r.BattleOder4,
          &r.BattleOder5, &r.BattleOder6, &r.BattleOder7, &r.BattleOder8};
}

}  // namespace

// ----- formation -----

void BS_UnitFormationSelector::Awake() {
  View::Awake();
  auto weak = WeakAs<BS_UnitFormationSelector>();
  // The child's name, its label and the group sent on a click all come from the same number, so
  // button 3 stands for the group with value 3.
  for (int i = 1; i <= 8; ++i) {
    auto* b = ChildPart<widgets::UIButton>(GetObject(), std::to_string(i));
    ChildPart<widgets::UILabel>(b->GetObject(), "Label")
        ->SetText(BS_Utils::UnitGroupTypeToString(static_cast<nd::UnitGroupType>(i)));
    widgets::EventDelegate::Set(b->onClick, [weak, i] {
      if (auto* self = weak.Get()) self->OnClickGroupTypeBtn(static_cast<nd::UnitGroupType>(i));
    });
  }
  GetObject().SetActive(false);
}

// The new callback takes the place of an earlier one, which lets several items share this popup,
// one pick at a time.
void BS_UnitFormationSelector::OnSelectorPopup(std::function<void(nd::UnitGroupType)> callback) {
  SetCB(std::move(callback));
  GetObject().SetActive(true);
}

void BS_UnitFormationSelector::OnClickGroupTypeBtn(nd::UnitGroupType group) {
  // Copied first because OffSelectorPopup clears the member. Closing before the call also means
  // that a callback which reopens the popup is not undone by the close.
  auto cb = onClickGroupBtn;
  OffSelectorPopup();
  if (cb) cb(group);
}

void BS_UnitFormationSelector::OffSelectorPopup() {
  onClickGroupBtn = nullptr;
  GetObject().SetActive(false);
}

void BS_UnitFormationItem::SetData(nd::BattleRollTypeGroup side, nd::BattleTypeGroup type,
                                   BS_UnitFormationSelector* selector) {
  rollType = side;
  battleType = type;
  formationSelector = selector;
  // The handlers hold a weak handle, so a click that arrives after the item is gone does nothing.
  auto weak = WeakAs<BS_UnitFormationItem>();
  widgets::EventDelegate::Set(btnReset->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickResetBtn();
  });
  for (int i = 1; i <= 8; ++i) {
    auto* b = ChildPart<widgets::UIButton>(GetObject(), "Groups/" + std::to_string(i));
    widgets::EventDelegate::Set(b->onClick, [weak, i] {
      if (auto* self = weak.Get()) self->OnClickTypeBtn(i);
    });
  }
  LoadMyData();
  lbBattleType->SetText(BS_Utils::BattleTypeToString(type));
  UpdateBtns();
}

// Side 1 with battle type 3 gives BASEKEY followed by _1_3, one entry per pair. Renumbering either
// enum would cut items off from their saved orders.
std::string BS_UnitFormationItem::GetDataKey() const {
  return std::string(BASEKEY) + "_" + std::to_string(static_cast<int>(rollType)) + "_" +
         std::to_string(static_cast<int>(battleType));
}

void BS_UnitFormationItem::LoadMyData() {
  json j = BS_Utils::DataLoad(GetDataKey());
  dataList.clear();
  // A saved list counts only if it has exactly eight entries. An entry that is not an integer
  // becomes 0 instead of rejecting the whole list.
  if (j.is_array() && j.size() == 8) {
    for (const auto& g : j)
      dataList.push_back(static_cast<nd::UnitGroupType>(g.is_number_integer() ? g.get<int>() : 0));
    UpdateToDatTables();
    return;
  }
  // Without a usable save the list mirrors the working table, so nothing has to be written back.
  // If the row is missing too, the list stays empty and the buttons show no text.
  if (auto* row = FormationRow(BS_BaseDataSave::instance()->Battle(), rollType, battleType))
    for (auto* o : Orders(*row)) dataList.push_back(*o);
}

void BS_UnitFormationItem::SaveMyData() {
  json j = json::array();
  for (auto g : dataList) j.push_back(static_cast<int>(g));
  BS_Utils::DataSave(GetDataKey(), j);
}

void BS_UnitFormationItem::UpdateToDatTables() {
  auto* row = FormationRow(BS_BaseDataSave::instance()->Battle(), rollType, battleType);
  // The loop below reads eight entries, so a shorter list must leave the row untouched.
  if (!row || dataList.size() != 8) return;
  auto orders = Orders(*row);
  for (int i = 0; i < 8; ++i) *orders[i] = dataList[i];
}

void BS_UnitFormationItem::UpdateBtns() {
  for (int i = 1; i <= 8; ++i) {
    auto* b = ChildPart<widgets::UIButton>(GetObject(), "Groups/" + std::to_string(i));
    ChildPart<widgets::UILabel>(b->GetObject(), "Label")
        ->SetText(i <= static_cast<int>(dataList.size())
                      ? BS_Utils::UnitGroupTypeToString(dataList[i - 1])
                      : "");
  }
}

void BS_UnitFormationItem::OnClickTypeBtn(int index) {
  // The index is 1-based like the button names. This check also turns away clicks while the list
  // is empty.
  if (index < 1 || index > static_cast<int>(dataList.size()) || !formationSelector) return;
  // Remembers the group, not the position; the callback looks the position up again when the pick
  // arrives.
  selectType = dataList[index - 1];
  // The list opens over the button that was pressed.
  auto* button = ChildPart<widgets::UIButton>(GetObject(), "Groups/" + std::to_string(index));
  formationSelector->GetObject().SetPosition(button->GetObject().Position());
  auto weak = WeakAs<BS_UnitFormationItem>();
  formationSelector->OnSelectorPopup([weak](nd::UnitGroupType g) {
    if (auto* self = weak.Get()) self->CB_OnClickSelectorItem(g);
  });
}

// Swaps the two groups instead of overwriting one, so the list keeps the same eight entries. With
// 1, 2, 3 at the front, pressing the button of 1 and picking 3 gives 3, 2, 1. A group that is not
// in the list changes nothing.
void BS_UnitFormationItem::CB_OnClickSelectorItem(nd::UnitGroupType group) {
  auto a = std::find(dataList.begin(), dataList.end(), selectType);
  auto b = std::find(dataList.begin(), dataList.end(), group);
  if (a != dataList.end() && b != dataList.end()) std::iter_swap(a, b);
  UpdateToDatTables();
  UpdateBtns();
  SaveMyData();
}

void BS_UnitFormationItem::OnClickResetBtn() {
  auto& save = *BS_BaseDataSave::instance();
  save.Battle();
  dataList.clear();
  // The cast is there because FormationRow takes a mutable table; the row found is only read here.
  if (auto* row =
          FormationRow(const_cast<nd::cBattleTable&>(*save.BattleTable), rollType, battleType))
    for (auto* o : Orders(*row)) dataList.push_back(*o);
  UpdateToDatTables();
  SaveMyData();
  UpdateBtns();
}

void BS_UnitFormation::Init() {
  // An editor with no side set has no rows to edit, so its items are left unbound.
  if (rollType == nd::BattleRollTypeGroup::BRTG_None) return;
  for (int t = 1; t <= kLastBattleType; ++t)
    ChildPart<BS_UnitFormationItem>(*grid, std::to_string(t))
        ->SetData(rollType, static_cast<nd::BattleTypeGroup>(t), objSelector.Get());
}

// ----- synastry -----

void BS_UnitSynastryItem::SetData(SynastryType type, nd::UnitGroupType group) {
  synastryType = type;
  groupType = group;
  auto weak = WeakAs<BS_UnitSynastryItem>();
  widgets::EventDelegate::Set(btnReset->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickResetBtn();
  });
  for (int c = 1; c <= 8; ++c)
    widgets::EventDelegate::Set(Cell(c)->onChange, [weak] {
      // UpdateUI writes to these same cells. Without the drawing_ test, a change event raised by
      // that write would read half-drawn cells back into the data and start another redraw.
      if (auto* self = weak.Get(); self && !self->drawing_) self->OnChangeValue();
    });
  LoadMyData();
  UpdateUI();
}

widgets::UIInput* BS_UnitSynastryItem::Cell(int column) {
  return ChildPart<widgets::UIInput>(GetObject(), "Values/" + std::to_string(column));
}

std::string BS_UnitSynastryItem::GetDataKey() const {
  return std::string(BASEKEY) + "_" + std::to_string(static_cast<int>(synastryType)) + "_" +
         std::to_string(static_cast<int>(groupType));
}

// Leaves dataList empty when there is no usable save. UpdateUI takes the empty list as the sign to
// fetch the default values, so the two must run in this order.
void BS_UnitSynastryItem::LoadMyData() {
  json j = BS_Utils::DataLoad(GetDataKey());
  dataList.clear();
  if (!j.is_array() || j.size() != 8) return;
  for (const auto& v : j) dataList.push_back(v.is_number() ? v.get<float>() : 0.f);
  UpdateToDataTables();
}

void BS_UnitSynastryItem::SaveMyData() { BS_Utils::DataSave(GetDataKey(), dataList); }

// Column c holds the value against the group with value c: for group 2 in attack mode, the third
// entry goes to the row with attacker 2 and defender 3.
void BS_UnitSynastryItem::UpdateToDataTables() {
  for (int c = 1; c <= 8 && c <= static_cast<int>(dataList.size()); ++c) {
    const auto other = static_cast<nd::UnitGroupType>(c);
    if (synastryType == SynastryType::Attack)
      UpdateToDataTables_AttackSynastry(groupType, other, dataList[c - 1]);
    else if (synastryType == SynastryType::Defense)
      UpdateToDataTables_DefenseSynastry(groupType, other, dataList[c - 1]);
  }
}

void BS_UnitSynastryItem::UpdateToDataTables_AttackSynastry(nd::UnitGroupType attack,
                                                            nd::UnitGroupType defense,
                                                            float value) {
  for (auto& r : BS_BaseDataSave::instance()->Battle().Battle_AttackSynastry)
    if (r.AtkUnitGroupType == attack && r.DefUnitGroupType == defense) r.AttackSynastryPer = value;
}

// The item's own group is the defender here and the column's group the attacker, the reverse of
// the attack version. Each matching row is written.
void BS_UnitSynastryItem::UpdateToDataTables_DefenseSynastry(nd::UnitGroupType defense,
                                                             nd::UnitGroupType attack,
                                                             float value) {
  for (auto& r : BS_BaseDataSave::instance()->Battle().Battle_DefenseSynastry)
    if (r.DefUnitGroupType == defense && r.AtkUnitGroupType == attack) r.DefenseSynastryPer = value;
}

float BS_UnitSynastryItem::GetAttackSynastryValue(nd::UnitGroupType attack,
                                                  nd::UnitGroupType defense) {
  auto& save = *BS_BaseDataSave::instance();
  save.Battle();
  for (const auto& r : save.BattleTable->Battle_AttackSynastry)
    if (r.AtkUnitGroupType == attack && r.DefUnitGroupType == defense) return r.AttackSynastryPer;
  // A pair without a row reads as 0, so the default list still gets its eight entries.
  return 0;
}

float BS_UnitSynastryItem::GetDefenseSynastryValue(nd::UnitGroupType defense,
                                                   nd::UnitGroupType attack) {
  auto& save = *BS_BaseDataSave::instance();
  save.Battle();
  for (const auto& r : save.BattleTable->Battle_DefenseSynastry)
    if (r.DefUnitGroupType == defense && r.AtkUnitGroupType == attack) return r.DefenseSynastryPer;
  return 0;
}

// Rebuilds the list from BattleTable, then applies and saves it, so the defaults also replace an
// earlier saved edit.
void BS_UnitSynastryItem::GetDefaultValues() {
  dataList.clear();
  for (int c = 1; c <= 8; ++c) {
    const auto other = static_cast<nd::UnitGroupType>(c);
    dataList.push_back(synastryType == SynastryType::Attack
                           ? GetAttackSynastryValue(groupType, other)
                           : GetDefenseSynastryValue(groupType, other));
  }
  UpdateToDataTables();
  SaveMyData();
}

void BS_UnitSynastryItem::UpdateUI() {
  if (dataList.empty()) GetDefaultValues();
  drawing_ = true;
  lbGroupType->SetText(BS_Utils::UnitGroupTypeToString(groupType));
  for (int c = 1; c <= 8; ++c)
    Cell(c)->Set(
        c <= static_cast<int>(dataList.size()) ? BS_Utils::NumberText(dataList[c - 1]) : "", false);
  drawing_ = false;
}

// Reads all eight cells again, whichever one changed, and then redraws them, so the typed text is
// replaced by the number as it was understood.
void BS_UnitSynastryItem::OnChangeValue() {
  dataList.assign(8, 0.f);
  for (int c = 1; c <= 8; ++c) dataList[c - 1] = BS_Utils::StringToFloat(Cell(c)->Value());
  UpdateToDataTables();
  SaveMyData();
  UpdateUI();
}

void BS_UnitSynastryItem::OnClickResetBtn() {
  GetDefaultValues();
  UpdateUI();
}

void BS_UnitSynastry::Init() {
  for (int g = 1; g <= 8; ++g)
    ChildPart<BS_UnitSynastryItem>(*grid, std::to_string(g))
        ->SetData(synastryType, static_cast<nd::UnitGroupType>(g));
}

}  // namespace battle
