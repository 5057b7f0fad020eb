/*
 * Runs one side's army editor: unit lines kept per group, their sums, the injury rate and the
 * start row. An edited count goes through the line's callback into unitDataList, is written to the
 * device, and comes back as a redraw that binds the visible lines anew. Stats take another path: a
 * line writes them straight into the working unit row and stores that row by unit type. Redraws
 * set the inputs under drawing_, which the change handlers check, so drawing does not start
 * another update. The side has to be set before OnShow.
 */
#include "battle/simulator/BS_TroopInfo.h"

#include <algorithm>
#include <random>

#include "base/Enum.h"
#include "base/RecordJson.h"
#include "battle/simulator/BS_Utils.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "engine/Log.h"

namespace battle {

namespace nd = nDataTables;
using nlohmann::json;

namespace {

// Finds the unit's row in the base copy, which the lines' edits leave alone, for Reset to read.
// Null if the type has no row.
const nd::cUnit_Attribute* BaseAttr(nd::UnitType type) {
  auto& save = *BS_BaseDataSave::instance();
  // Called for its side effect: the first use makes the copies, and UnitTable is not filled before
  // that.
  save.Units();
  for (const auto& row : save.UnitTable->Unit_Attribute)
    if (row.UnitTypeName == type) return &row;
  return nullptr;
}

// The handler holds the view weakly, so a click arriving after the view is gone does nothing. A
// null button is skipped.
template <class F>
void Bind(widgets::UIButton* b, engine::WeakHandle<widgets::View> weak, F f) {
  if (b)
    widgets::EventDelegate::Set(b->onClick, [weak, f] {
      if (auto* v = weak.Get()) f(v);
    });
}

}  // namespace

// ----- one unit line -----

void BS_TroopInfoItem::Awake() {
  View::Awake();
  auto weak = WeakAs<BS_TroopInfoItem>();
  // Wraps a member function as a change handler that does nothing while drawing_ is set, so values
  // placed by SetUI are not taken for user input.
  auto onChange = [weak](widgets::UIInput* in, void (BS_TroopInfoItem::*op)()) {
    widgets::EventDelegate::Set(in->onChange, [weak, op] {
      if (auto* self = weak.Get(); self && !self->drawing_) (self->*op)();
    });
  };
  onChange(iptCount.Get(), &BS_TroopInfoItem::ChangeUnitCount);
  onChange(iptATK.Get(), &BS_TroopInfoItem::ChangeATK);
  onChange(iptDEF.Get(), &BS_TroopInfoItem::ChangeDEF);
  onChange(iptHP.Get(), &BS_TroopInfoItem::ChangeHP);
  widgets::EventDelegate::Set(btnReset->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickResetBtn();
  });
  widgets::EventDelegate::Set(btnRemove->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickRemoveBtn();
  });
}

// UpdateItemList calls this again on the same object at each redraw. DataKey has to be built
// before LoadMyData reads it, and LoadMyData sets unitAttr before SetUI shows the stats.
void BS_TroopInfoItem::SetData(int number, BSUnitData data,
                               std::function<void(BSUnitData)> callback) {
  itemIdx = number;
  unitData = data;
  updateCB = std::move(callback);
  DataKey = std::string(BASEKEY) + "_" + std::to_string(static_cast<int>(data.unitType));
  LoadMyData();
  SetUI();
}

void BS_TroopInfoItem::LoadMyData() {
  unitAttr = BS_Utils::LiveUnitAttribute(unitData.unitType);
  auto* store = core::ApplicationData::DeviceStore();
  if (!unitAttr || !store || !store->HasKey(DataKey)) return;
  // Parsed into a separate row, so a failed read leaves the live one as it was. Just the three
  // editable columns are taken over; the others stay as the table has them.
  nd::cUnit_Attribute stored;
  if (!base::FromJsonText(store->GetString(DataKey), stored)) return;
  unitAttr->Attack = stored.Attack;
  unitAttr->Defense = stored.Defense;
  unitAttr->Hp = stored.Hp;
}

// Writes the whole live row under the unit type. The key names no side, so both sides load the
// same stats.
void BS_TroopInfoItem::SaveMyData() {
  if (!unitAttr) return;
  if (auto* store = core::ApplicationData::DeviceStore())
    store->SetString(DataKey, base::ToJsonText(*unitAttr));
}

void BS_TroopInfoItem::SetUI() {
  drawing_ = true;
  lbNumber->SetText(std::to_string(itemIdx));
  lbName->SetText(BS_Utils::GetUnitName(unitData.unitType));
  iptCount->Set(std::to_string(unitData.unitCount), false);
  iptATK->Set(unitAttr ? BS_Utils::NumberText(unitAttr->Attack) : "", false);
  iptDEF->Set(unitAttr ? BS_Utils::NumberText(unitAttr->Defense) : "", false);
  iptHP->Set(unitAttr ? BS_Utils::NumberText(unitAttr->Hp) : "", false);
  drawing_ = false;
}

void BS_TroopInfoItem::ChangeUnitCount() {
  unitData.unitCount = BS_Utils::StringToLong(iptCount->Value());
  CallUpdate();
}

// The save comes before CallUpdate because the callback redraws the lines, and LoadMyData then
// copies the stored stats over the live row: unsaved, the new value would give way to the one
// stored earlier.
void BS_TroopInfoItem::ChangeStat(double nDataTables::cUnit_Attribute::*stat,
                                  widgets::UIInput& input) {
  if (!unitAttr) return;
  unitAttr->*stat = BS_Utils::StringToFloat(input.Value());
  SaveMyData();
  CallUpdate();
}

void BS_TroopInfoItem::ChangeATK() { ChangeStat(&nd::cUnit_Attribute::Attack, *iptATK); }
void BS_TroopInfoItem::ChangeDEF() { ChangeStat(&nd::cUnit_Attribute::Defense, *iptDEF); }
void BS_TroopInfoItem::ChangeHP() { ChangeStat(&nd::cUnit_Attribute::Hp, *iptHP); }

void BS_TroopInfoItem::CallUpdate() {
  if (updateCB) updateCB(unitData);
}

// Leaves the unit count alone. The base stats are saved too, since the redraw started by
// CallUpdate loads from the device.
void BS_TroopInfoItem::OnClickResetBtn() {
  const auto* base = BaseAttr(unitData.unitType);
  if (!unitAttr || !base) return;
  unitAttr->Attack = base->Attack;
  unitAttr->Defense = base->Defense;
  unitAttr->Hp = base->Hp;
  SaveMyData();
  SetUI();
  CallUpdate();
}

void BS_TroopInfoItem::OnClickRemoveBtn() {
  // A negative count tells CB_OnUpdateItemData to erase the line.
  unitData.unitCount = -1;
  CallUpdate();
}

// ----- the unit-type selector's entry -----

void BS_TroopInfoUnitTypeItem::Awake() {
  View::Awake();
  auto weak = WeakAs<BS_TroopInfoUnitTypeItem>();
  widgets::EventDelegate::Set(btn->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickItem();
  });
}

void BS_TroopInfoUnitTypeItem::SetData(nd::UnitType type, std::function<void(nd::UnitType)> cb) {
  unitType = type;
  onClickCB = std::move(cb);
  if (type != nd::UnitType::UT_None) lbName->SetText(BS_Utils::GetUnitName(type));
}

// ----- the side's editor -----

void BS_TroopInfo::Awake() {
  View::Awake();
  auto weak = WeakAs<widgets::View>();
  auto self = [](widgets::View* v) { return static_cast<BS_TroopInfo*>(v); };
  for (int i = 1; i <= 8; ++i) {
    auto* b = widgets::FindOrCreatePath(GetObject(), "Groups/" + std::to_string(i));
    auto* button = b->GetComponent<widgets::UIButton>();
    if (!button) button = b->AddComponent<widgets::UIButton>();
    auto* label = widgets::FindOrCreatePath(*b, "Label")->GetComponent<widgets::UILabel>();
    if (!label) label = widgets::FindOrCreatePath(*b, "Label")->AddComponent<widgets::UILabel>();
    label->SetText(BS_Utils::UnitGroupTypeToString(static_cast<nd::UnitGroupType>(i)));
    Bind(button, weak, [self, i](widgets::View* v) {
      self(v)->CB_OnClickUnitGroupTypeBtn(static_cast<nd::UnitGroupType>(i));
    });
  }
  Bind(btnAdd.Get(), weak, [self](widgets::View* v) { self(v)->OnClickAddItemBtn(); });
  Bind(btnSelectorClose.Get(), weak,
       [self](widgets::View* v) { self(v)->OnClickUnitTypeSelectorCloseBtn(); });
  Bind(btnRemoveGroup.Get(), weak, [self](widgets::View* v) { self(v)->OnClickRemoveGroupUnit(); });
  Bind(btnRemoveTotal.Get(), weak, [self](widgets::View* v) { self(v)->OnClickRemoveTotalUnit(); });
  Bind(btnRandomKey.Get(), weak,
       [self](widgets::View* v) { self(v)->OnClickRandKeyGenerateBtn(); });
  auto typed = WeakAs<widgets::View>();
  widgets::EventDelegate::Set(iptInjuryRate->onChange, [typed, self] {
    if (auto* v = typed.Get(); v && !self(v)->drawing_) self(v)->ChangeInjuryRate();
  });
  widgets::EventDelegate::Set(iptRandomKey->onChange, [typed, self] {
    if (auto* v = typed.Get(); v && !self(v)->drawing_) self(v)->ChangeRandomKey();
  });
  selector->SetActive(false);
}

// Needs rollType, which is part of the side's device keys; without it nothing is loaded or drawn.
void BS_TroopInfo::OnShow() {
  if (rollType == nd::BattleRollTypeGroup::BRTG_None) {
    engine::log::Error("BattleRollTypeGroup is None : " + GetObject().Name());
    return;
  }
  LoadMyGroupData();
  LoadInjuryRate();
  OnClickRandKeyGenerateBtn();
  SetUI();
}

// A typed row is returned unchanged. Otherwise every call draws again, so a caller that needs the
// same row twice has to keep the result.
int BS_TroopInfo::GetRandomKey() {
  if (!isInputRandomKey) OnClickRandKeyGenerateBtn();
  return randomKeyIdx;
}

// Draws from 1 to the number of rows in the live probability table, both included, or gives 1 if
// it is empty. Clearing isInputRandomKey ends the hold of a typed row.
void BS_TroopInfo::OnClickRandKeyGenerateBtn() {
  const int rows =
      static_cast<int>(BS_BaseDataSave::instance()->Units().UnitGroupSkillProbability.size());
  static std::mt19937 rng{std::random_device{}()};
  randomKeyIdx = rows > 0 ? std::uniform_int_distribution<int>(1, rows)(rng) : 1;
  drawing_ = true;
  iptRandomKey->Set(std::to_string(randomKeyIdx), false);
  drawing_ = false;
  isInputRandomKey = false;
}

// Holds the typed row until a new one is drawn. Text that is no number parses to 0 and is raised
// to 1; 12000 becomes 9999.
void BS_TroopInfo::ChangeRandomKey() {
  randomKeyIdx = std::clamp(BS_Utils::StringToInt(iptRandomKey->Value()), 1, 9999);
  drawing_ = true;
  iptRandomKey->Set(std::to_string(randomKeyIdx), false);
  drawing_ = false;
  isInputRandomKey = true;
}

// Takes the rate with or without a percent sign and limits it to 0-100. The input shows it
// rounded, but the fraction is kept and stored: "37.5%" gives 37.5, shown as "38%" here and as
// "37.5%" after the next SetUI.
void BS_TroopInfo::ChangeInjuryRate() {
  std::string text = iptInjuryRate->Value();
  if (!text.empty() && text.back() == '%') text.pop_back();
  injuryRate = std::clamp(BS_Utils::StringToFloat(text), 0.f, 100.f);
  drawing_ = true;
  iptInjuryRate->Set(std::to_string(static_cast<int>(std::lround(injuryRate))) + "%", false);
  drawing_ = false;
  SaveInjuryRate();
}

void BS_TroopInfo::CB_OnClickUnitGroupTypeBtn(nd::UnitGroupType group) {
  curUnitGroupType = group;
  SetUI();
}

// Lists the live table's units of the current group, reusing entries by number. All are hidden
// first, so leftovers of a longer group do not show.
void BS_TroopInfo::OnClickAddItemBtn() {
  engine::Object& items = *selectorItems;
  for (engine::Object* child : items.Children()) child->SetActive(false);
  int n = 0;
  auto weak = WeakAs<BS_TroopInfo>();
  for (const auto& row : BS_BaseDataSave::instance()->Units().Unit_Attribute) {
    if (row.UnitGroupTypeName != curUnitGroupType) continue;
    ++n;
    engine::Object* o = widgets::FindOrCreatePath(items, std::to_string(n));
    o->SetActive(true);
    auto* item = o->GetComponent<BS_TroopInfoUnitTypeItem>();
    if (!item) item = o->AddComponent<BS_TroopInfoUnitTypeItem>();
    item->SetData(row.UnitTypeName, [weak](nd::UnitType t) {
      if (auto* self = weak.Get()) self->CB_OnClickUnitTypeItem(t);
    });
  }
  selector->SetActive(true);
}

// Adds a line with count 0 unless the group has the type already: CB_OnUpdateItemData finds a line
// by type alone and would not reach a second one.
void BS_TroopInfo::CB_OnClickUnitTypeItem(nd::UnitType type) {
  auto& list = unitDataList[curUnitGroupType];
  const bool exists = std::any_of(list.begin(), list.end(),
                                  [&](const BSUnitData& d) { return d.unitType == type; });
  selector->SetActive(false);
  if (exists) {
    engine::log::Info("Already exist UnitType : " + base::EnumName(type));
    return;
  }
  list.push_back({type, 0});
  SetUI();
}

void BS_TroopInfo::OnClickUnitTypeSelectorCloseBtn() { selector->SetActive(false); }

void BS_TroopInfo::OnClickRemoveGroupUnit() {
  unitDataList[curUnitGroupType].clear();
  SetUI();
}

void BS_TroopInfo::OnClickRemoveTotalUnit() {
  // The lists are emptied but stay in the map, so the save at the end of the redraw writes empty
  // arrays over the stored lines. With the entries erased, groups not on screen would keep their
  // old lines on the device.
  for (auto& [group, list] : unitDataList) list.clear();
  SetUI();
}

// Matches the line by unit type within the current group. Zero keeps the line, a negative count
// erases it, and an unknown type leaves the list as it is.
void BS_TroopInfo::CB_OnUpdateItemData(BSUnitData line) {
  auto& list = unitDataList[curUnitGroupType];
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const BSUnitData& d) { return d.unitType == line.unitType; });
  if (it != list.end()) {
    if (line.unitCount < 0)
      list.erase(it);
    else
      it->unitCount = line.unitCount;
  }
  SaveMyGroupData();
  SetUI();
}

void BS_TroopInfo::SetUI() {
  // Adds count, attack, defence and hit points to out[0] to out[3], the stats weighted by count:
  // 100 units of attack 12 add 1200. A type without a live row adds its count alone.
  auto sums = [](const std::vector<BSUnitData>& list, double out[4]) {
    for (const auto& d : list) {
      const nd::cUnit_Attribute* a = BS_Utils::LiveUnitAttribute(d.unitType);
      const double n = static_cast<double>(d.unitCount);
      out[0] += n;
      if (a) {
        out[1] += n * a->Attack;
        out[2] += n * a->Defense;
        out[3] += n * a->Hp;
      }
    }
  };
  double group[4] = {0, 0, 0, 0}, total[4] = {0, 0, 0, 0};
  if (auto it = unitDataList.find(curUnitGroupType); it != unitDataList.end())
    sums(it->second, group);
  for (const auto& [g, list] : unitDataList)
    if (static_cast<int>(g) >= 1 && static_cast<int>(g) <= 8) sums(list, total);
  lbGroup->SetText(BS_Utils::UnitGroupTypeToString(curUnitGroupType));
  lbGroupCount->SetText(BS_Utils::NumberText(group[0]));
  lbGroupATK->SetText(BS_Utils::NumberText(group[1]));
  lbGroupDEF->SetText(BS_Utils::NumberText(group[2]));
  lbGroupHP->SetText(BS_Utils::NumberText(group[3]));
  lbTotalCount->SetText(BS_Utils::NumberText(total[0]));
  lbTotalATK->SetText(BS_Utils::NumberText(total[1]));
  lbTotalDEF->SetText(BS_Utils::NumberText(total[2]));
  lbTotalHP->SetText(BS_Utils::NumberText(total[3]));
  drawing_ = true;
  iptInjuryRate->Set(BS_Utils::NumberText(injuryRate) + "%", false);
  drawing_ = false;
  UpdateItemList();
}

void BS_TroopInfo::UpdateItemList() {
  engine::Object& grid = *lines;
  for (engine::Object* child : grid.Children()) child->SetActive(false);
  auto& list = unitDataList[curUnitGroupType];
  auto idx = [](nd::UnitType t) {
    const auto* a = BS_Utils::LiveUnitAttribute(t);
    return a ? a->Unit_IDX : 0;
  };
  // Sorts the list itself by Unit_IDX, so the stored order follows the screen. A type without a
  // row counts as 0, and equal ones keep their order.
  std::stable_sort(list.begin(), list.end(), [&](const BSUnitData& a, const BSUnitData& b) {
    return idx(a.unitType) < idx(b.unitType);
  });
  auto weak = WeakAs<BS_TroopInfo>();
  int n = 0;
  // The list must not change during this loop; SetData draws under drawing_, so the inputs do not
  // call back into CB_OnUpdateItemData.
  for (const auto& d : list) {
    ++n;
    engine::Object* o = widgets::FindOrCreatePath(grid, std::to_string(n));
    o->SetActive(true);
    auto* item = o->GetComponent<BS_TroopInfoItem>();
    if (!item) item = o->AddComponent<BS_TroopInfoItem>();
    item->SetData(n, d, [weak](BSUnitData line) {
      if (auto* self = weak.Get()) self->CB_OnUpdateItemData(line);
    });
  }
  SaveMyGroupData();
}

void BS_TroopInfo::LoadMyGroupData() {
  unitDataList.clear();
  for (int g = 1; g <= 8; ++g) {
    const auto group = static_cast<nd::UnitGroupType>(g);
    json j = BS_Utils::DataLoad(GetGroupDataKey(group));
    if (!j.is_array()) continue;
    // Collected aside: a field of the wrong type makes value() throw, and the whole list is then
    // dropped rather than kept in part. A missing field reads as 0.
    std::vector<BSUnitData> list;
    try {
      for (const auto& e : j)
        if (e.is_object())
          list.push_back({static_cast<nd::UnitType>(e.value("unitType", 0)),
                          e.value("unitCount", int64_t{0})});
    } catch (const json::exception&) {
      continue;  // a damaged list is left out
    }
    unitDataList[group] = std::move(list);
  }
}

// Writes each list in the map under its own key. Without a side the keys would not tell whose army
// it is, so nothing is written.
void BS_TroopInfo::SaveMyGroupData() {
  if (rollType == nd::BattleRollTypeGroup::BRTG_None) return;
  for (const auto& [group, list] : unitDataList) {
    json j = json::array();
    for (const auto& d : list)
      j.push_back({{"unitType", static_cast<int>(d.unitType)}, {"unitCount", d.unitCount}});
    BS_Utils::DataSave(GetGroupDataKey(group), j);
  }
}

// DataLoad gives null when nothing usable is stored, which makes the rate 0.
void BS_TroopInfo::LoadInjuryRate() {
  json j = BS_Utils::DataLoad(GetBaseKey("injury"));
  injuryRate = j.is_number() ? j.get<float>() : 0.f;
}

void BS_TroopInfo::SaveInjuryRate() { BS_Utils::DataSave(GetBaseKey("injury"), injuryRate); }

std::string BS_TroopInfo::GetBaseKey() const {
  return std::string(BASEKEY) + "_" + std::to_string(static_cast<int>(rollType));
}

std::string BS_TroopInfo::GetBaseKey(const std::string& text) const {
  return text.empty() ? GetBaseKey() : GetBaseKey() + "_" + text;
}

std::string BS_TroopInfo::GetGroupDataKey(nd::UnitGroupType group) const {
  return GetBaseKey() + "_" + std::to_string(static_cast<int>(group));
}

}  // namespace battle
