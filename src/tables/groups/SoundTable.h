// Table group Sound: its container and the records of its sheets.
// Readers: DataTables::instance().SoundTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cSound_BattleView(F)
CLIENT_RECORD(cSound_BattleView, NDT_REC_cSound_BattleView)
#define NDT_REC_cSound_FieldObj(F)
CLIENT_RECORD(cSound_FieldObj, NDT_REC_cSound_FieldObj)
#define NDT_REC_cSound_GreatmanSkill(F)
CLIENT_RECORD(cSound_GreatmanSkill, NDT_REC_cSound_GreatmanSkill)
#define NDT_REC_cSound_Item(F)
CLIENT_RECORD(cSound_Item, NDT_REC_cSound_Item)
#define NDT_REC_cSound_SelectBuilding(F)
CLIENT_RECORD(cSound_SelectBuilding, NDT_REC_cSound_SelectBuilding)
#define NDT_REC_cSound_WorldTreasureSkill(F)
CLIENT_RECORD(cSound_WorldTreasureSkill, NDT_REC_cSound_WorldTreasureSkill)
// clang-format on

class cSoundTable {
 public:
  std::vector<cSound_BattleView> Sound_BattleView;
  std::vector<cSound_FieldObj> Sound_FieldObj;
  std::vector<cSound_GreatmanSkill> Sound_GreatmanSkill;
  std::vector<cSound_Item> Sound_Item;
  std::vector<cSound_SelectBuilding> Sound_SelectBuilding;
  std::vector<cSound_WorldTreasureSkill> Sound_WorldTreasureSkill;
};

}  // namespace nDataTables
