// Table group Sound: its container and the records of its sheets.
// Readers: datatables::SoundTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cSound_BattleView(F) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(std::string, UnitAtkSound, NONE) \
  F(std::string, UnitMoveSound, NONE)
#define NDT_REC_cSound_FieldObj(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::StackableType, StackableType, NONE) \
  F(std::string, SoundName, NONE)
#define NDT_REC_cSound_GreatmanSkill(F) \
  F(::nDataTables::GreatmanSkillType, GreatmanSkillType, NONE) \
  F(std::string, SoundName, NONE)
#define NDT_REC_cSound_Item(F) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(std::string, SoundName, NONE)
#define NDT_REC_cSound_SelectBuilding(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(::nDataTables::BuildingState, BuildingState, NONE) \
  F(std::string, SoundName, NONE)
#define NDT_REC_cSound_WorldTreasureSkill(F) \
  F(::nDataTables::WorldTreasureSkillType, WorldTreasureSkillType, NONE) \
  F(std::string, SkillSoundName, NONE) \
  F(std::string, DurationActiveSkillSoundName, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Sound(SHEET, GATHER, PART) \
  SHEET(Sound_BattleView) \
  SHEET(Sound_FieldObj) \
  SHEET(Sound_GreatmanSkill) \
  SHEET(Sound_Item) \
  SHEET(Sound_SelectBuilding) \
  SHEET(Sound_WorldTreasureSkill)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Sound)

class cSoundTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Sound)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cSoundTable> SoundTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cSoundTable> table);
}  // namespace datatables
