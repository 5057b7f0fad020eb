// Table group Monster: its container and the records of its sheets.
// Readers: datatables::MonsterTable()->ListName, searched by the reader itself.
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

namespace packet_client2continent {
struct InvenItem;
struct UnitObj;
}  // namespace packet_client2continent
namespace nDataTables {
class cRewardTable;
}

namespace nDataTables {

// clang-format off
#define NDT_REC_cMonster(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, MonsterLevel, NONE) \
  F(::nDataTables::UnitType, UnitType1, NONE) \
  F(int32_t, UnitType1Count, NONE) \
  F(::nDataTables::UnitType, UnitType2, NONE) \
  F(int32_t, UnitType2Count, NONE) \
  F(::nDataTables::UnitType, UnitType3, NONE) \
  F(int32_t, UnitType3Count, NONE) \
  F(::nDataTables::UnitType, UnitType4, NONE) \
  F(int32_t, UnitType4Count, NONE) \
  F(::nDataTables::UnitType, UnitType5, NONE) \
  F(int32_t, UnitType5Count, NONE) \
  F(::nDataTables::UnitType, UnitType6, NONE) \
  F(int32_t, UnitType6Count, NONE) \
  F(::nDataTables::UnitType, UnitType7, NONE) \
  F(int32_t, UnitType7Count, NONE) \
  F(::nDataTables::UnitType, UnitType8, NONE) \
  F(int32_t, UnitType8Count, NONE) \
  F(std::string, MonsterPrefabName, NONE) \
  F(std::string, MonsterBigImg, NONE) \
  F(std::string, MonsterSmallImg, NONE) \
  F(int32_t, MonsterDisplayStringKey, NONE) \
  F(int32_t, MonsterLvDisplayStringKey, NONE) \
  F(int32_t, MonsterDialogueStringKey, NONE)
#define NDT_REC_cMonster_Effect(F) \
  F(int32_t, MonsterLevel, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
#define NDT_REC_cMonsterCreatRate(F) \
  F(int32_t, MonsterLevel1, NONE) \
  F(float, Distance1, NONE) \
  F(float, Distance2, NONE) \
  F(float, Distance3, NONE) \
  F(float, Distance4, NONE) \
  F(float, Distance5, NONE) \
  F(float, Distance6, NONE) \
  F(float, Distance7, NONE) \
  F(float, Distance8, NONE) \
  F(float, Distance9, NONE) \
  F(float, Distance10, NONE) \
  F(float, Distance11, NONE) \
  F(float, Distance12, NONE) \
  F(float, Distance13, NONE) \
  F(float, Distance14, NONE) \
  F(float, Distance15, NONE)
#define NDT_REC_cMonsterRate(F) \
  F(int32_t, MonsterLevel, NONE) \
  F(float, SmallMonsterRate, NONE) \
  F(float, LargeMonsterRate, NONE)
#define NDT_REC_cMonsterReward(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, MonsterLevel, NONE) \
  F(int32_t, FixRewardNum, NONE) \
  F(int32_t, RandomFixRewardNum, NONE) \
  F(int32_t, RandomRewardNum, NONE) \
  F(int32_t, FirstKillFixRewardNum, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Monster(SHEET, GATHER, PART) \
  SHEET(Monster) \
  SHEET(Monster_Effect) \
  SHEET(MonsterCreatRate) \
  SHEET(MonsterRate) \
  SHEET(MonsterReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Monster)

class cMonsterTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Monster)

  // The first row of that kind and level; null when there is none.
  const cMonster* GetMonster(FieldObjType _FieldObjType, int level) const;
  const cMonsterReward* GetMonsterReward(FieldObjType _FieldObjType, int level) const;
  // Everything a monster of that kind and level can give, first-kill items first, each item
  // type once with its counts added; empty when the kind and level have no reward row.
  std::vector<::packet_client2continent::InvenItem> GetAcquisitionItem(
      FieldObjType _FieldObjType, int level, const cRewardTable& rewards) const;
  std::vector<::packet_client2continent::InvenItem> GetAcquisitionItem(FieldObjType _FieldObjType,
                                                                       int level) const;
  // A new list in which items of one type are merged, in the order of first occurrence.
  static std::vector<::packet_client2continent::InvenItem> GetCheckOverlapLiInvenItem(
      const std::vector<::packet_client2continent::InvenItem>& _LiInvenItem);
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cMonsterTable> MonsterTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMonsterTable> table);
}  // namespace datatables
