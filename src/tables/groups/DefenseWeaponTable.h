// Table group DefenseWeapon: its container and the records of its sheets.
// Readers: datatables::DefenseWeaponTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cDefenseWeapon_Attribute(F) \
  F(::nDataTables::DefenseWeaponType, DefenseWeaponType, NONE) \
  F(int32_t, DefenseWeapon_IDX, NONE) \
  F(std::string, DefenseWeaponName, NONE) \
  F(::nDataTables::DefenseWeaponGroupType, DefenseWeaponGroupType, NONE) \
  F(int32_t, DefenseWeaponGrade, NONE) \
  F(float, Power, NONE) \
  F(double, Attack, NONE) \
  F(float, CriticalChance, NONE) \
  F(float, CriticalDamageMin, NONE) \
  F(float, CriticalDamageMax, NONE) \
  F(int64_t, Food, NONE) \
  F(int64_t, Wood, NONE) \
  F(int64_t, Stone, NONE) \
  F(int64_t, Iron, NONE) \
  F(int64_t, GoldCoin, NONE) \
  F(float, WorkAmount, NONE) \
  F(int32_t, BattleWorkshopLevel, NONE) \
  F(::nDataTables::TechnologyType, TechnologyType, NONE) \
  F(::nDataTables::UnitGroupType, TargetUnitGroup1, NONE) \
  F(::nDataTables::UnitGroupType, TargetUnitGroup2, NONE)
#define NDT_REC_cDefenseWeaponGroup_Attribute(F) \
  F(::nDataTables::DefenseWeaponGroupType, DefenseWeaponGroupType, NONE) \
  F(int32_t, GroupTypeName, NONE) \
  F(std::string, GroupTypeIcon, NONE)
#define NDT_REC_cDefenseWeaponLineUp(F) \
  F(::nDataTables::DefenseWeaponType, DefenseWeaponType, NONE) \
  F(int32_t, LineUp, NONE) \
  F(std::string, DefenseWeaponName, NONE) \
  F(int32_t, BattleWorkshopLevel, NONE) \
  F(std::string, DefenseWeaponImage_File, NONE) \
  F(int32_t, DefenseWeapon_Namestring_IDX, NONE) \
  F(int32_t, DefenseWeapon_Explane_String_IDX, NONE) \
  F(int32_t, AttDisplay, NONE) \
  F(int32_t, CriticalChanceDisplay, NONE) \
  F(int32_t, CriticalDamageDisplay, NONE) \
  F(std::string, Target1Icon, NONE) \
  F(std::string, Target2Icon, NONE) \
  F(int32_t, Target1NameStringKey, NONE) \
  F(int32_t, Target2NameStringKey, NONE) \
  F(int32_t, Target1ExplainStringKey, NONE) \
  F(int32_t, Target2ExplainStringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_DefenseWeapon(SHEET, GATHER, PART) \
  SHEET(DefenseWeapon_Attribute) \
  SHEET(DefenseWeaponGroup_Attribute) \
  SHEET(DefenseWeaponLineUp)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_DefenseWeapon)

class cDefenseWeaponTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_DefenseWeapon)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cDefenseWeaponTable> DefenseWeaponTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cDefenseWeaponTable> table);
}  // namespace datatables
