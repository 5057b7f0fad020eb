// Table group MonsterInvade: its container and the records of its sheets.
// Readers: datatables::MonsterInvadeTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cMonsterInvade_Effect(F) \
  F(int32_t, MonsterInvadeStage, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
#define NDT_REC_cMonsterInvade_PointRate(F) \
  F(::nDataTables::MonsterInvadeType, MonsterInvadeType, NONE) \
  F(float, MonsterInvadePointRate, NONE) \
  F(float, AttackPointRate, NONE) \
  F(float, DefensePointRate, NONE)
#define NDT_REC_cMonsterInvade_RewardGrade(F) \
  F(int32_t, MonsterInvadeRewardGrade, NONE) \
  F(int32_t, MonsterInvadeLordActionPoint, NONE) \
  F(int32_t, MonsterInvadeAllianceActionPoint, NONE) \
  F(int32_t, FixRewardIDX, NONE)
#define NDT_REC_cMonsterInvade_Stage(F) \
  F(int32_t, MonsterInvadeStage, NONE) \
  F(::nDataTables::MonsterInvadeType, MonsterInvadeType, NONE) \
  F(int32_t, MonsterInvadeNameStringKey, NONE) \
  F(std::string, MonsterInvadePrefabName, NONE) \
  F(std::string, MonsterInvadeImg, NONE) \
  F(std::string, MonsterInvadeTextureImg, NONE) \
  F(std::string, GradeHexColor, NONE)
#define NDT_REC_cMonsterInvade_Unit(F) \
  F(int32_t, MonsterInvadeStage, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, UnitTypeCount, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_MonsterInvade(SHEET, GATHER, PART) \
  SHEET(MonsterInvade_Effect) \
  SHEET(MonsterInvade_PointRate) \
  SHEET(MonsterInvade_RewardGrade) \
  SHEET(MonsterInvade_Stage) \
  SHEET(MonsterInvade_Unit)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_MonsterInvade)

class cMonsterInvadeTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_MonsterInvade)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cMonsterInvadeTable> MonsterInvadeTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMonsterInvadeTable> table);
}  // namespace datatables
