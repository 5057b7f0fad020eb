/*
 * Edits the unit skill values the simulator uses, with one item for each skill of the chosen unit
 * group. Picking a group collects its skills from the attribute table and builds an item for each
 * from the layout of its skill type. An item finds its row through WithSkillRow, which pairs the
 * row with a list of editable columns; reading, writing, loading and resetting all go through that
 * pairing. Edits land in the table from Units() and are stored on the device as JSON, while a
 * reset copies the columns back from UnitTable. Saved edits reach the working table only when an
 * item is set up.
 */
#include "battle/simulator/BS_TableEditors.h"

#include <algorithm>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "battle/simulator/BS_Utils.h"
#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"

namespace battle {

namespace nd = nDataTables;
using ST = nd::UnitGroupSkillType;
using nlohmann::json;

namespace {

// The editable float columns of a skill row, in a fixed order per skill type.
template <class Row>
struct Cols {
  // Pointers to members, so one loop can read or write rows of different types. Their order must
  // match BS_UnitSkillItem::Inputs, since values and input boxes are paired by position.
  std::vector<float Row::*> list;
};

// Finds the skill's row of its type in `units` and calls f(row, columns); false without a row.
template <class F>
bool WithSkillRow(nd::cUnitTable& units, ST type, nd::UnitGroupSkill skill, nd::UnitType unit,
                  F&& f) {
  // Handles the types where the skill alone identifies the row: it stops at the first match and
  // ignores the unit type.
  auto first = [&](auto& list, auto cols) {
    for (auto& row : list)
      if (row.UnitGroupSkill == skill) {
        f(row, cols.list);
        return true;
      }
    return false;
  };
  switch (type) {
    case ST::UGST_BattleType_PassiveSkill: {
      using R = nd::cBattleType_PassiveSkill;
      return first(
          units.BattleType_PassiveSkill,
          Cols<R>{{&R::ActiveRate, &R::AttackerIncreaseATK_Per, &R::AttackerIncreaseDEF_Per,
                   &R::DefenserIncreaseATK_Per, &R::DefenserIncreaseDEF_Per}});
    }
    case ST::UGST_SpecialUnit_PassiveSkill: {
      using R = nd::cSpecialUnit_PassiveSkill;
      // One skill may have a row for each of several unit types here, so the unit has to match as
      // well; by skill alone, items for different units would share the first row.
      for (auto& row : units.SpecialUnit_PassiveSkill)
        if (row.UnitGroupSkill == skill && row.UnitType1 == unit) {
          f(row, std::vector<float R::*>{&R::IncreaseATKPerUnit_Per, &R::IncreaseDEFPerUnit_Per});
          return true;
        }
      return false;
    }
    case ST::UGST_ATKTurn_PassiveSkill: {
      using R = nd::cATKTurn_PassiveSkill;
      return first(units.ATKTurn_PassiveSkill, Cols<R>{{&R::ActiveRate, &R::IncreaseATK_Per}});
    }
    case ST::UGST_DEFTurn_PassiveSkill: {
      using R = nd::cDEFTurn_PassiveSkill;
      return first(units.DEFTurn_PassiveSkill, Cols<R>{{&R::ActiveRate, &R::IncreaseDEF_Per}});
    }
    case ST::UGST_Splash_ActiveSkill: {
      using R = nd::cSplash_ActiveSkill;
      return first(units.Splash_ActiveSkill, Cols<R>{{&R::ActiveRate, &R::PercentageBaseATK_Per}});
    }
    case ST::UGST_AdditionalAttack_ActiveSkill: {
      using R = nd::cAdditionalAttack_ActiveSkill;
      return first(units.AdditionalAttack_ActiveSkill,
                   Cols<R>{{&R::ActiveRate, &R::PercentageBaseATK_Per}});
    }
    case ST::UGST_GuardAttack_ActiveSkill: {
      using R = nd::cGuardAttack_ActiveSkill;
      return first(units.GuardAttack_ActiveSkill,
                   Cols<R>{{&R::ActiveRate, &R::PercentageBaseATK_Per}});
    }
    case ST::UGST_ReduceDmg_PassiveSkill: {
      using R = nd::cReduceDmg_PassiveSkill;
      return first(units.ReduceDmg_PassiveSkill,
                   Cols<R>{{&R::ActiveRate, &R::DecreaseReduceDmg_Per}});
    }
    // A type without editable columns never calls f, so reads give an empty list and writes do
    // nothing.
    default:
      return false;
  }
}

// Returns the columns in list order, or an empty vector when no row matches.
std::vector<float> ReadCols(nd::cUnitTable& units, ST type, nd::UnitGroupSkill skill,
                            nd::UnitType unit) {
  std::vector<float> out;
  WithSkillRow(units, type, skill, unit, [&](auto& row, const auto& cols) {
    for (auto c : cols) out.push_back(row.*c);
  });
  return out;
}

void WriteCols(nd::cUnitTable& units, ST type, nd::UnitGroupSkill skill, nd::UnitType unit,
               const std::vector<float>& values) {
  WithSkillRow(units, type, skill, unit, [&](auto& row, const auto& cols) {
    // Stops at the shorter list, so a column without a value keeps its number. An empty result
    // from ReadCols therefore leaves the row as it was.
    for (std::size_t i = 0; i < cols.size() && i < values.size(); ++i) row.*cols[i] = values[i];
  });
}

nd::cUnitTable& BaseUnits() {
  auto& save = *BS_BaseDataSave::instance();
  save.Units();
  // The base copy is only read: the editors copy its columns, never write them.
  return const_cast<nd::cUnitTable&>(*save.UnitTable);
}

}  // namespace

// ----- skills -----

void BS_UnitSkillItem::Awake() {
  View::Awake();
  // All eight boxes are hooked whatever the skill type, as the handler asks Inputs() which of them
  // count when a change arrives.
  auto weak = WeakAs<BS_UnitSkillItem>();
  for (auto* in :
       {lbRate.Get(), lbSkillEffectRate.Get(), lbSpecialAtkRate.Get(), lbSpecialDefRate.Get(),
        lbBattleTypeAktTurn_Atk.Get(), lbBattleTypeAktTurn_Def.Get(), lbBattleTypeDefTurn_Atk.Get(),
        lbBattleTypeDefTurn_Def.Get()})
    widgets::EventDelegate::Set(in->onChange, [weak] {
      // SetUI fills these boxes itself, and drawing_ keeps that from being taken as an edit and
      // saved.
      if (auto* self = weak.Get(); self && !self->drawing_) self->OnChangeValue();
    });
  widgets::EventDelegate::Set(btnReset->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickResetBtn();
  });
}

// Lists the boxes in the column order of WithSkillRow. For a battle type skill, box 0 is
// ActiveRate and boxes 1 to 4 are the attacker's ATK and DEF, then the defender's. Changing one
// order without the other would write values into the wrong columns.
std::vector<widgets::UIInput*> BS_UnitSkillItem::Inputs() {
  switch (skillType) {
    case ST::UGST_BattleType_PassiveSkill:
      return {lbRate.Get(), lbBattleTypeAktTurn_Atk.Get(), lbBattleTypeAktTurn_Def.Get(),
              lbBattleTypeDefTurn_Atk.Get(), lbBattleTypeDefTurn_Def.Get()};
    case ST::UGST_SpecialUnit_PassiveSkill:
      return {lbSpecialAtkRate.Get(), lbSpecialDefRate.Get()};
    default:
      return {lbRate.Get(), lbSkillEffectRate.Get()};
  }
}

void BS_UnitSkillItem::SetData(int index, nd::UnitGroupType, ST type, nd::UnitGroupSkill s,
                               nd::UnitType unit) {
  itemIdx = index;
  skillType = type;
  skill = s;
  unitType = unit;
  // The identifying fields above must be set by now, since both the key and the row lookup use
  // them. Saving right after loading gives a skill that had no entry one with its current table
  // values.
  LoadMyData();
  SaveMyData();
  SetUI();
}

// Built from enum names, so renumbering the enums keeps saved entries reachable but renaming a
// value does not. The unit is included because a special unit skill has a separate item per unit.
std::string BS_UnitSkillItem::GetBaseKey() const {
  return std::string(BASEKEY) + "_" + base::EnumName(skill) + "_" + base::EnumName(unitType);
}

void BS_UnitSkillItem::LoadMyData() {
  auto* store = core::ApplicationData::DeviceStore();
  if (!store || !store->HasKey(GetBaseKey())) return;
  auto& units = BS_BaseDataSave::instance()->Units();
  const std::string text = store->GetString(GetBaseKey());
  WithSkillRow(units, skillType, skill, unitType, [&](auto& row, const auto& cols) {
    // Parsed into a copy, so text that fails to parse leaves the working row untouched. Only the
    // editable columns are then taken over; the other fields keep the table's values even if the
    // saved text differs.
    auto stored = row;
    if (!base::FromJsonText(text, stored)) return;
    for (auto c : cols) row.*c = stored.*c;
  });
}

// Stores the whole row, not just the editable columns. Without a store or a matching row nothing
// is written.
void BS_UnitSkillItem::SaveMyData() {
  auto* store = core::ApplicationData::DeviceStore();
  if (!store) return;
  WithSkillRow(
      BS_BaseDataSave::instance()->Units(), skillType, skill, unitType,
      [&](auto& row, const auto&) { store->SetString(GetBaseKey(), base::ToJsonText(row)); });
}

void BS_UnitSkillItem::SetUI() {
  // Sheet keys of each skill type's kind (31-34) and effect (41-46).
  static constexpr int kTypeKey[] = {0, 31, 32, 33, 33, 34, 34, 34, 33};
  // Both arrays are indexed by the skill type's value, and 0 means no text. Value 3 gives keys 33
  // and 41, while value 1 gives 31 and an empty effect label.
  static constexpr int kEffectKey[] = {0, 0, 0, 41, 42, 43, 44, 45, 46};
  auto keyed = [](int key) { return key ? BS_Utils::SimulatorText(key) : std::string(); };
  // Kept as a number so that a value outside 0 to 8 shows empty labels instead of reading past the
  // arrays.
  const int t = static_cast<int>(skillType);
  drawing_ = true;
  lbSkillNo->SetText(base::Format(BS_Utils::SimulatorText(51), itemIdx));
  lbSkillType->SetText(t >= 0 && t <= 8 ? keyed(kTypeKey[t]) : "");
  lbSkillEffectText->SetText(t >= 0 && t <= 8 ? keyed(kEffectKey[t]) : "");
  const std::vector<float> values =
      ReadCols(BS_BaseDataSave::instance()->Units(), skillType, skill, unitType);
  auto inputs = Inputs();
  for (std::size_t i = 0; i < inputs.size(); ++i)
    inputs[i]->Set(i < values.size() ? BS_Utils::NumberText(values[i]) : "", false);
  if (skillType == ST::UGST_SpecialUnit_PassiveSkill) {
    // For this type lbRate is not among Inputs(), so it can carry a fixed text that OnChangeValue
    // never reads back as a number.
    lbRate->Set(BS_Utils::SimulatorText(52), false);
    lbSpecialUnitType->SetText(BS_Utils::GetUnitName(unitType));
  }
  if (skillType == ST::UGST_BattleType_PassiveSkill) {
    WithSkillRow(BS_BaseDataSave::instance()->Units(), skillType, skill, unitType,
                 [&](auto& row, const auto&) {
                   // The lambda is compiled for each row type WithSkillRow handles, including
                   // those without a BattleTypeGroup field; the compile-time test drops the line
                   // for them.
                   if constexpr (requires { row.BattleTypeGroup; })
                     lbBattleType->SetText(BS_Utils::BattleTypeToString(row.BattleTypeGroup));
                 });
  }
  drawing_ = false;
}

// Reads every box of this type and writes them together. The boxes are not redrawn, so the text
// being typed stays as it is.
void BS_UnitSkillItem::OnChangeValue() {
  std::vector<float> values;
  for (auto* in : Inputs()) values.push_back(BS_Utils::StringToFloat(in->Value()));
  WriteCols(BS_BaseDataSave::instance()->Units(), skillType, skill, unitType, values);
  SaveMyData();
}

void BS_UnitSkillItem::OnClickResetBtn() {
  WriteCols(BS_BaseDataSave::instance()->Units(), skillType, skill, unitType,
            ReadCols(BaseUnits(), skillType, skill, unitType));
  // Has to come before LoadMyData, which would otherwise bring the old saved edit back over the
  // values just reset.
  SaveMyData();
  LoadMyData();
  SetUI();
}

namespace {

// A row layout: the item's parts, only those of its skill type shown.
void BuildSkillTemplate(engine::Object& o, std::initializer_list<std::string_view> shown) {
  // Reuses a component already on the layout, so building it again does not add a second one.
  auto* item = o.GetComponent<BS_UnitSkillItem>();
  if (!item) item = o.AddComponent<BS_UnitSkillItem>();
  item->BindParts();
  // Only direct children are switched, by exact name; a name missing from the list hides that part
  // in each copy made from the layout.
  for (engine::Object* part : o.Children())
    part->SetActive(std::find(shown.begin(), shown.end(), part->Name()) != shown.end());
}

}  // namespace

void BS_UnitSkill::Awake() {
  View::Awake();
  auto weak = WeakAs<BS_UnitSkill>();
  for (int i = 1; i <= 8; ++i) {
    auto* b = ChildPart<widgets::UIButton>(GetObject(), "Groups/" + std::to_string(i));
    ChildPart<widgets::UILabel>(b->GetObject(), "Label")
        ->SetText(BS_Utils::UnitGroupTypeToString(static_cast<nd::UnitGroupType>(i)));
    widgets::EventDelegate::Set(b->onClick, [weak, i] {
      if (auto* self = weak.Get())
        self->CB_OnClickUnitGroupTypeBtn(static_cast<nd::UnitGroupType>(i));
    });
  }
  BuildSkillTemplate(
      *objSkillItem_battleType,
      {"SkillNo", "SkillType", "Rate", "BattleType", "BattleTypeAktTurn_Atk",
       "BattleTypeAktTurn_Def", "BattleTypeDefTurn_Atk", "BattleTypeDefTurn_Def", "Reset"});
  // Rate stays visible here although it is not editable, because SetUI puts a fixed text in it.
  BuildSkillTemplate(*objSkillItem_special, {"SkillNo", "SkillType", "Rate", "SpecialUnitType",
                                             "SpecialAtkRate", "SpecialDefRate", "Reset"});
  BuildSkillTemplate(*objSkillItem_actpas, {"SkillNo", "SkillType", "Rate", "SkillEffectText",
                                            "SkillEffectRate", "Reset"});
  // Hides the holder of the layouts, so they do not show next to the copies placed in the grid.
  if (engine::Object* templates = objSkillItem_actpas->Parent()) templates->SetActive(false);
}

engine::Object& BS_UnitSkill::TemplateFor(ST type) {
  switch (type) {
    case ST::UGST_BattleType_PassiveSkill:
      return *objSkillItem_battleType;
    case ST::UGST_SpecialUnit_PassiveSkill:
      return *objSkillItem_special;
    default:
      return *objSkillItem_actpas;
  }
}

// Goes through each group once because building its items is what loads their saved edits into the
// working table. Opening just one group would leave the others at their unedited values. Group 8
// is the one left on show.
void BS_UnitSkill::Init() {
  for (int i = 1; i <= 8; ++i) CB_OnClickUnitGroupTypeBtn(static_cast<nd::UnitGroupType>(i));
}

void BS_UnitSkill::CB_OnClickUnitGroupTypeBtn(nd::UnitGroupType group) {
  curUnitGroupType = group;
  UpdateData();
  SetUI();
}

// Most types add one entry, but a special unit skill adds one per matching row: a skill with rows
// for three units gives three items, each with its own unit. An empty skill slot adds nothing.
void BS_UnitSkill::AddSkillData(nd::UnitGroupSkill skill, ST type) {
  if (skill == nd::UnitGroupSkill::UGS_None || type == ST::UGST_None) return;
  if (type == ST::UGST_SpecialUnit_PassiveSkill) {
    for (const auto& row : BS_BaseDataSave::instance()->Units().SpecialUnit_PassiveSkill)
      if (row.UnitGroupSkill == skill) skillDataList.push_back({skill, type, row.UnitType1});
    return;
  }
  skillDataList.push_back({skill, type, nd::UnitType::UT_None});
}

// Uses the first attribute row of the current group and keeps the order of its six slots, which
// decides the numbering of the items. A group without a row gives an empty list.
void BS_UnitSkill::UpdateData() {
  skillDataList.clear();
  for (const auto& g : BS_BaseDataSave::instance()->Units().UnitGroup_Attribute) {
    if (g.UnitGroupTypeName != curUnitGroupType) continue;
    AddSkillData(g.UnitGroupSkill1, g.UnitGroupSkillType1);
    AddSkillData(g.UnitGroupSkill2, g.UnitGroupSkillType2);
    AddSkillData(g.UnitGroupSkill3, g.UnitGroupSkillType3);
    AddSkillData(g.UnitGroupSkill4, g.UnitGroupSkillType4);
    AddSkillData(g.UnitGroupSkill5, g.UnitGroupSkillType5);
    AddSkillData(g.UnitGroupSkill6, g.UnitGroupSkillType6);
    break;
  }
}

void BS_UnitSkill::SetUI() {
  engine::Object& g = *grid;
  // The old items go first, so the new ones, named from 1 again, do not mix with those of the
  // previous group.
  GetEngine().DestroyChildren(&g);
  int n = 0;
  for (const auto& d : skillDataList) {
    ++n;
    auto* item = widgets::CopyTemplate<BS_UnitSkillItem>(GetEngine(), TemplateFor(d.skillType), &g,
                                                         std::to_string(n));
    // The counter serves as both the object's name and the number shown on the item, so the first
    // skill is 1.
    item->SetData(n, curUnitGroupType, d.skillType, d.skill, d.unitType);
  }
}

}  // namespace battle
