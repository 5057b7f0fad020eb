// Table group Unit: its container and the records of its sheets.
// Readers: datatables::UnitTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/TableIndex.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAdditionalAttack_ActiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(float, PercentageBaseATK_Per, NONE)
// Eight separate group fields, not an array, so a reader has to test UnitGroup1 to UnitGroup8 by
// name. A ninth group would need a new entry here and in those readers.
#define NDT_REC_cATKTurn_PassiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup2, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup3, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup4, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup5, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup6, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup7, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup8, NONE) \
  F(float, IncreaseATK_Per, NONE)
// The four bonuses cover ATK and DEF for the attacking and the defending side. They share the type
// float, so mixing up two of them still compiles.
#define NDT_REC_cBattleType_PassiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(::nDataTables::BattleTypeGroup, BattleTypeGroup, NONE) \
  F(float, AttackerIncreaseATK_Per, NONE) \
  F(float, AttackerIncreaseDEF_Per, NONE) \
  F(float, DefenserIncreaseATK_Per, NONE) \
  F(float, DefenserIncreaseDEF_Per, NONE)
// Same columns as the ATKTurn record except the last, which is IncreaseDEF_Per here and
// IncreaseATK_Per there. Code that touches the bonus cannot serve both records unchanged.
#define NDT_REC_cDEFTurn_PassiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup2, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup3, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup4, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup5, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup6, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup7, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup8, NONE) \
  F(float, IncreaseDEF_Per, NONE)
// Six grades here, but the TroopLineUp record has five, so a routine shared by the two must not
// assume one count.
#define NDT_REC_cDrillGroundLineUp(F) \
  F(::nDataTables::UnitGroupType, UnitGroupTypeName, NONE) \
  F(int32_t, DisplayGrade1, NONE) \
  F(int32_t, DisplayGrade2, NONE) \
  F(int32_t, DisplayGrade3, NONE) \
  F(int32_t, DisplayGrade4, NONE) \
  F(int32_t, DisplayGrade5, NONE) \
  F(int32_t, DisplayGrade6, NONE)
// Two runs of eight groups, attackers first and defenders second, give 3 + 16 = 19 fields. Both
// runs have one type, so the compiler cannot tell an attacking group from a defending one.
#define NDT_REC_cGuardAttack_ActiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(float, PercentageBaseATK_Per, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup2, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup3, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup4, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup5, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup6, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup7, NONE) \
  F(::nDataTables::UnitGroupType, AttackUnitGroup8, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup2, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup3, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup4, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup5, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup6, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup7, NONE) \
  F(::nDataTables::UnitGroupType, DefenseUnitGroup8, NONE)
// The groups are laid out as in the two turn records. The last name holds both "Decrease" and
// "Reduce", so take the sign of the value from the code that applies it, not from the name.
#define NDT_REC_cReduceDmg_PassiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup2, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup3, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup4, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup5, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup6, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup7, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup8, NONE) \
  F(float, DecreaseReduceDmg_Per, NONE)
// The one skill record without ActiveRate; the other seven have it, so generic skill code cannot
// read a rate here. It is also tied to a single UnitType instead of to unit groups.
#define NDT_REC_cSpecialUnit_PassiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(::nDataTables::UnitType, UnitType1, NONE) \
  F(float, IncreaseATKPerUnit_Per, NONE) \
  F(float, IncreaseDEFPerUnit_Per, NONE)
// Starts with the same three columns as the AdditionalAttack record and adds one run of eight
// groups, where GuardAttack has two.
#define NDT_REC_cSplash_ActiveSkill(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(float, ActiveRate, NONE) \
  F(float, PercentageBaseATK_Per, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup2, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup3, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup4, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup5, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup6, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup7, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroup8, NONE)
// The field TroopLineUp shares its name with the container's list: table->TroopLineUp is the list,
// row.TroopLineUp the number in one row.
#define NDT_REC_cTroopLineUp(F) \
  F(::nDataTables::UnitGroupType, UnitGroupTypeName, NONE) \
  F(int32_t, TroopLineUp, NONE) \
  F(int32_t, DisplayGrade1, NONE) \
  F(int32_t, DisplayGrade2, NONE) \
  F(int32_t, DisplayGrade3, NONE) \
  F(int32_t, DisplayGrade4, NONE) \
  F(int32_t, DisplayGrade5, NONE) \
  F(std::string, SquadImage_Field, NONE) \
  F(std::string, SquadImage_DrillGround, NONE)
// The field is named like its enum. The leading ::nDataTables:: keeps the type reachable once the
// member name hides it inside the record. The four switches are int32_t, so a sheet can hold
// values other than 0 and 1.
#define NDT_REC_cTroopState_Attribute(F) \
  F(::nDataTables::TroopState, TroopState, NONE) \
  F(int32_t, IsConsumeFood, NONE) \
  F(int32_t, IncludedMaxTroop, NONE) \
  F(int32_t, IncludeMaxTreatmentTroop, NONE) \
  F(int32_t, IncludePower, NONE)
// The resource amounts Wood to GoldCoin are 64-bit because they get large once multiplied by a
// troop count: 1000 wood for 3000000 units is 3000000000, past the int32_t limit of 2147483647.
// FoodCost and HolyWater are floats and lose their fraction if summed into an integer. Food and
// FoodCost are separate columns.
#define NDT_REC_cUnit_Attribute(F) \
  F(::nDataTables::UnitType, UnitTypeName, NONE) \
  F(int32_t, Unit_IDX, NONE) \
  F(std::string, UnitName, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroupTypeName, NONE) \
  F(int32_t, UnitTier, NONE) \
  F(double, Power, NONE) \
  F(double, Hp, NONE) \
  F(double, Attack, NONE) \
  F(double, Defense, NONE) \
  F(int32_t, Speed, NONE) \
  F(int32_t, Distance, NONE) \
  F(float, CargoCapacity, NONE) \
  F(float, FoodCost, NONE) \
  F(int64_t, Wood, NONE) \
  F(int64_t, Food, NONE) \
  F(int64_t, Stone, NONE) \
  F(int64_t, Iron, NONE) \
  F(int64_t, GoldCoin, NONE) \
  F(float, WorkAmount, NONE) \
  F(float, HolyWater, NONE) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(int32_t, BarrackLevel, NONE) \
  F(::nDataTables::TechnologyType, TechnologyType, NONE)
// BaseUnit and SpecialUnit have the same type, so a swapped pair compiles. The nation is part of
// the row, so a match on BaseUnit alone can hit the row of another nation.
#define NDT_REC_cUnit_SpecialUnitMatching(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(::nDataTables::UnitType, BaseUnit, NONE) \
  F(::nDataTables::UnitType, SpecialUnit, NONE)
// Keyed by tier, not by unit type: to get from a unit to its rates, read UnitTier from its
// Unit_Attribute row first.
#define NDT_REC_cUnit_TreatmentRate(F) \
  F(int32_t, UnitTier, NONE) \
  F(float, TreatmentPerResource, NONE) \
  F(float, TreatmentPerSec, NONE)
// Names and explanations are int32_t keys, while icons, images and prefabs are strings.
// UnitType_Namestring_IDX and Unit_Namestring_IDX are different columns of one type and easy to
// confuse. Each of the four skill slots has its own icon, name key and explanation key.
#define NDT_REC_cUnitDisplay(F) \
  F(::nDataTables::UnitType, UnitTypeName, NONE) \
  F(std::string, UnitPrefab_Folder, NONE) \
  F(std::string, UnitPrefab_File, NONE) \
  F(std::string, UnitImage_File, NONE) \
  F(int32_t, UnitType_Namestring_IDX, NONE) \
  F(int32_t, Unit_Namestring_IDX, NONE) \
  F(int32_t, Unit_Explane_String_IDX, NONE) \
  F(int32_t, AttDisplay, NONE) \
  F(int32_t, DefDisplay, NONE) \
  F(int32_t, HPDisplay, NONE) \
  F(std::string, Skill1Icon, NONE) \
  F(int32_t, Skill1NameStringKey, NONE) \
  F(int32_t, Skill1ExplainStringKey, NONE) \
  F(std::string, Skill2Icon, NONE) \
  F(int32_t, Skill2NameStringKey, NONE) \
  F(int32_t, Skill2ExplainStringKey, NONE) \
  F(std::string, Skill3Icon, NONE) \
  F(int32_t, Skill3NameStringKey, NONE) \
  F(int32_t, Skill3ExplainStringKey, NONE) \
  F(std::string, Skill4Icon, NONE) \
  F(int32_t, Skill4NameStringKey, NONE) \
  F(int32_t, Skill4ExplainStringKey, NONE)
// Six slots, each a skill type and a skill that belong together by number. The skill has the enum
// type of the UnitGroupSkill column in the eight skill records above, so it can be compared with
// them directly. UnitDisplay has only four skill slots, so slots 5 and 6 have no counterpart
// there.
#define NDT_REC_cUnitGroup_Attribute(F) \
  F(::nDataTables::UnitGroupType, UnitGroupTypeName, NONE) \
  F(::nDataTables::UnitRangeType, UnitRangeType, NONE) \
  F(::nDataTables::UnitGroupSkillType, UnitGroupSkillType1, NONE) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill1, NONE) \
  F(::nDataTables::UnitGroupSkillType, UnitGroupSkillType2, NONE) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill2, NONE) \
  F(::nDataTables::UnitGroupSkillType, UnitGroupSkillType3, NONE) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill3, NONE) \
  F(::nDataTables::UnitGroupSkillType, UnitGroupSkillType4, NONE) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill4, NONE) \
  F(::nDataTables::UnitGroupSkillType, UnitGroupSkillType5, NONE) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill5, NONE) \
  F(::nDataTables::UnitGroupSkillType, UnitGroupSkillType6, NONE) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill6, NONE) \
  F(int32_t, UnitGroupNameStringKey, NONE) \
  F(std::string, IconName, NONE)
// The row has no skill or group column; IDX is its only link to other data. The record itself sets
// no range for Rate.
#define NDT_REC_cUnitGroupSkillProbability(F) \
  F(int32_t, IDX, NONE) \
  F(float, Rate, NONE)
// UnitName, NationType and BarrackLevel also stand in the Unit_Attribute record. The two are
// filled from separate sheets, so a change to one does not reach the other.
#define NDT_REC_cUnitLineUp(F) \
  F(::nDataTables::UnitType, UnitTypeName, NONE) \
  F(int32_t, UnitLineUp, NONE) \
  F(std::string, UnitName, NONE) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BarrackLevel, NONE)
// Time per distance, not distance per time, so a larger SecPerTile is a slower march: at 3, a path
// of 20 tiles takes 60 seconds before other effects.
#define NDT_REC_cUnitMarchSpeed(F) \
  F(int32_t, SpeedIndex, NONE) \
  F(int32_t, SecPerTile, NONE)
// The spelling has to agree with the SHEET entry at the end of the list below, since macros match
// names letter by letter. ColorCode is plain text that the reader has to parse.
#define NDT_REC_cUnitTeir_DisPlay(F) \
  F(int32_t, UnitTier, NONE) \
  F(std::string, ColorCode, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Unit(SHEET, GATHER, PART) \
  SHEET(AdditionalAttack_ActiveSkill) \
  SHEET(ATKTurn_PassiveSkill) \
  SHEET(BattleType_PassiveSkill) \
  SHEET(DEFTurn_PassiveSkill) \
  SHEET(DrillGroundLineUp) \
  SHEET(GuardAttack_ActiveSkill) \
  SHEET(ReduceDmg_PassiveSkill) \
  SHEET(SpecialUnit_PassiveSkill) \
  SHEET(Splash_ActiveSkill) \
  SHEET(TroopLineUp) \
  SHEET(TroopState_Attribute) \
  SHEET(Unit_Attribute) \
  SHEET(Unit_SpecialUnitMatching) \
  SHEET(Unit_TreatmentRate) \
  SHEET(UnitDisplay) \
  SHEET(UnitGroup_Attribute) \
  SHEET(UnitGroupSkillProbability) \
  SHEET(UnitLineUp) \
  SHEET(UnitMarchSpeed) \
  SHEET(UnitTeir_DisPlay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Unit)

class cUnitTable {
 public:
  // Gives the container one list per SHEET entry, named like the entry, with rows of the record
  // type that adds the c prefix: Unit_Attribute holds cUnit_Attribute rows.
  NDT_GROUP_LISTS(NDT_GROUP_Unit)

  // The unit type's localized name ("String_Name_Unit"), from the store's unit table; empty
  // when the type has no display row or no localization is installed.
  static std::string GetUnitName(UnitType unitType);
  // Takes the type as a raw number. A plain int argument also lands here and is narrowed to 16
  // bits without an error, so 65537 arrives as 1.
  static std::string GetUnitName(uint16_t unitType);
  // The first display and attribute rows of the unit type, or null.
  const cUnitDisplay* FindUnitDisplay(UnitType unitType) const;
  // The caller does not own the row. Keep the shared_ptr from UnitTable() for as long as the row
  // is used: a temporary handle ends with its expression, and an Install can replace the store's
  // container.
  const cUnit_Attribute* FindUnitAttribute(UnitType unitType) const;

 private:
  // Mutable so that the const lookup may update it; const on this class therefore does not mean
  // that no member is written.
  mutable datatables::FirstRowIndex<UnitType> displayIndex_;
  // Kept apart from the display index because the same UnitType leads to rows of a different list.
  mutable datatables::FirstRowIndex<UnitType> attributeIndex_;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Take the handle once and keep it for a whole pass. Two calls can return different containers if
// an Install comes between them, and the held handle keeps its own container alive.
std::shared_ptr<nDataTables::cUnitTable> UnitTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cUnitTable> table);
}  // namespace datatables
