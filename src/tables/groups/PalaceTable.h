// Table group Palace: its container and the records of its sheets.
// Readers: DataTables::instance().PalaceTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cBallista_Attribute(F)
#define NDT_REC_cBallista_Effect(F)
#define NDT_REC_cEmperor_Effect(F)
#define NDT_REC_cEmperor_SelectGenResource(F)
#define NDT_REC_cPalace_BallistaDmg(F)
#define NDT_REC_cPalace_OccupyTime(F)
#define NDT_REC_cPalaceBattle_NotiTime(F)
#define NDT_REC_cPalaceBattleHistory_Display(F)
#define NDT_REC_cPalaceHelp_Display(F)
#define NDT_REC_cPalaceImg_Display(F)
#define NDT_REC_cPalacePost_Display(F)
#define NDT_REC_cPalacePost_Effect(F)
#define NDT_REC_cPalaceResourceSelect_Display(F)
#define NDT_REC_cPalaceTreasure_Attribute(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Palace(SHEET, GATHER, PART) \
  SHEET(Ballista_Attribute) \
  SHEET(Ballista_Effect) \
  SHEET(Emperor_Effect) \
  SHEET(Emperor_SelectGenResource) \
  SHEET(Palace_BallistaDmg) \
  SHEET(Palace_OccupyTime) \
  SHEET(PalaceBattle_NotiTime) \
  SHEET(PalaceBattleHistory_Display) \
  SHEET(PalaceHelp_Display) \
  SHEET(PalaceImg_Display) \
  SHEET(PalacePost_Display) \
  SHEET(PalacePost_Effect) \
  SHEET(PalaceResourceSelect_Display) \
  SHEET(PalaceTreasure_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Palace)

class cPalaceTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Palace)
};

}  // namespace nDataTables
