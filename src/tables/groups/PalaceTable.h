// Table group Palace: its container and the records of its sheets.
// Readers: DataTables::instance().PalaceTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cBallista_Attribute(F)
CLIENT_RECORD(cBallista_Attribute, NDT_REC_cBallista_Attribute)
#define NDT_REC_cBallista_Effect(F)
CLIENT_RECORD(cBallista_Effect, NDT_REC_cBallista_Effect)
#define NDT_REC_cEmperor_Effect(F)
CLIENT_RECORD(cEmperor_Effect, NDT_REC_cEmperor_Effect)
#define NDT_REC_cEmperor_SelectGenResource(F)
CLIENT_RECORD(cEmperor_SelectGenResource, NDT_REC_cEmperor_SelectGenResource)
#define NDT_REC_cPalace_BallistaDmg(F)
CLIENT_RECORD(cPalace_BallistaDmg, NDT_REC_cPalace_BallistaDmg)
#define NDT_REC_cPalace_OccupyTime(F)
CLIENT_RECORD(cPalace_OccupyTime, NDT_REC_cPalace_OccupyTime)
#define NDT_REC_cPalaceBattle_NotiTime(F)
CLIENT_RECORD(cPalaceBattle_NotiTime, NDT_REC_cPalaceBattle_NotiTime)
#define NDT_REC_cPalaceBattleHistory_Display(F)
CLIENT_RECORD(cPalaceBattleHistory_Display, NDT_REC_cPalaceBattleHistory_Display)
#define NDT_REC_cPalaceHelp_Display(F)
CLIENT_RECORD(cPalaceHelp_Display, NDT_REC_cPalaceHelp_Display)
#define NDT_REC_cPalaceImg_Display(F)
CLIENT_RECORD(cPalaceImg_Display, NDT_REC_cPalaceImg_Display)
#define NDT_REC_cPalacePost_Display(F)
CLIENT_RECORD(cPalacePost_Display, NDT_REC_cPalacePost_Display)
#define NDT_REC_cPalacePost_Effect(F)
CLIENT_RECORD(cPalacePost_Effect, NDT_REC_cPalacePost_Effect)
#define NDT_REC_cPalaceResourceSelect_Display(F)
CLIENT_RECORD(cPalaceResourceSelect_Display, NDT_REC_cPalaceResourceSelect_Display)
#define NDT_REC_cPalaceTreasure_Attribute(F)
CLIENT_RECORD(cPalaceTreasure_Attribute, NDT_REC_cPalaceTreasure_Attribute)
// clang-format on

class cPalaceTable {
 public:
  std::vector<cBallista_Attribute> Ballista_Attribute;
  std::vector<cBallista_Effect> Ballista_Effect;
  std::vector<cEmperor_Effect> Emperor_Effect;
  std::vector<cEmperor_SelectGenResource> Emperor_SelectGenResource;
  std::vector<cPalace_BallistaDmg> Palace_BallistaDmg;
  std::vector<cPalace_OccupyTime> Palace_OccupyTime;
  std::vector<cPalaceBattle_NotiTime> PalaceBattle_NotiTime;
  std::vector<cPalaceBattleHistory_Display> PalaceBattleHistory_Display;
  std::vector<cPalaceHelp_Display> PalaceHelp_Display;
  std::vector<cPalaceImg_Display> PalaceImg_Display;
  std::vector<cPalacePost_Display> PalacePost_Display;
  std::vector<cPalacePost_Effect> PalacePost_Effect;
  std::vector<cPalaceResourceSelect_Display> PalaceResourceSelect_Display;
  std::vector<cPalaceTreasure_Attribute> PalaceTreasure_Attribute;
};

}  // namespace nDataTables
