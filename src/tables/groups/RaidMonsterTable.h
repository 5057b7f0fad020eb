// Table group RaidMonster: its container and the records of its sheets.
// Readers: datatables::RaidMonsterTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct InvenItem;
struct UnitObj;
}  // namespace packet_client2continent

namespace nDataTables {

// clang-format off
#define NDT_REC_cRaidMonster_Attribute(F) \
  F(::nDataTables::RaidMonsterType, RaidMonsterType, NONE) \
  F(::nDataTables::RaidMonsterAppearArea, RaidMonsterAppearArea, NONE)
#define NDT_REC_cRaidMonster_Composition(F) \
  F(::nDataTables::RaidMonsterType, RaidMonsterType, NONE) \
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
  F(std::string, RaidMonsterBigImg, NONE) \
  F(std::string, RaidMonsterSmallImg, NONE) \
  F(std::string, RaidMonsterPrefabName, NONE) \
  F(int32_t, MonsterDisplayStringKey, NONE) \
  F(int32_t, MonsterLvDisplayStringKey, NONE) \
  F(int32_t, MonsterDialogueStringKey, NONE) \
  F(int32_t, Battle_CastleLv, NONE)
#define NDT_REC_cRaidMonster_Event(F) \
  F(std::string, EventTexture, NONE) \
  F(int32_t, SummaryInfo, NONE) \
  F(int32_t, EventInfo, NONE) \
  F(int32_t, EventSpeech, NONE)
#define NDT_REC_cRaidMonster_IconMapping(F) \
  F(std::string, NormalReward, NONE) \
  F(::nDataTables::ItemGradeType, NormalRewardGrade, NONE) \
  F(std::string, JoinReward, NONE) \
  F(::nDataTables::ItemGradeType, JoinRewardGrade, NONE) \
  F(std::string, IndividualRankReward, NONE) \
  F(::nDataTables::ItemGradeType, IndividualRewardGrade, NONE) \
  F(std::string, AllianceRankReward, NONE) \
  F(::nDataTables::ItemGradeType, AllianceRewardGrade, NONE)
#define NDT_REC_cRaidMonster_Reward(F) \
  F(::nDataTables::RaidMonsterType, RaidMonsterType, NONE) \
  F(int32_t, MonsterLevel, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem1, NONE) \
  F(int32_t, BasicRewardItem1Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem2, NONE) \
  F(int32_t, BasicRewardItem2Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem3, NONE) \
  F(int32_t, BasicRewardItem3Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem4, NONE) \
  F(int32_t, BasicRewardItem4Count, NONE) \
  F(::nDataTables::ItemType, BasicRewardItem5, NONE) \
  F(int32_t, BasicRewardItem5Count, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_RaidMonster(SHEET, GATHER, PART) \
  SHEET(RaidMonster_Attribute) \
  SHEET(RaidMonster_Composition) \
  SHEET(RaidMonster_Event) \
  SHEET(RaidMonster_IconMapping) \
  SHEET(RaidMonster_Reward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_RaidMonster)

class cRaidMonsterTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_RaidMonster)

  // The row's army: pairs 1 to 8 whose count is not 0, in order.
  static std::vector<::packet_client2continent::UnitObj> GetCompositionUnitObj(
      const cRaidMonster_Composition& _RaidMonster_Composition);
  // The row's first three basic rewards, none-items kept.
  static std::vector<::packet_client2continent::InvenItem> GetRaidMonsterBaseRewardItem(
      const cRaidMonster_Reward& _cRaidMonster_Reward);
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cRaidMonsterTable> RaidMonsterTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cRaidMonsterTable> table);
}  // namespace datatables
