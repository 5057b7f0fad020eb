// Table group Init_Data: its container and the records of its sheets.
// Readers: DataTables::instance().Init_DataTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cInit_Building(F) \
  F(int32_t, BuildingPoint_IDX, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingLevel, NONE)
CLIENT_RECORD(cInit_Building, NDT_REC_cInit_Building)
#define NDT_REC_cInit_Greatman(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE)
CLIENT_RECORD(cInit_Greatman, NDT_REC_cInit_Greatman)
#define NDT_REC_cInit_Troop(F) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, Amount, NONE)
CLIENT_RECORD(cInit_Troop, NDT_REC_cInit_Troop)
#define NDT_REC_cInit_User(F) \
  F(int32_t, UserLevel, NONE) \
  F(int32_t, Food, NONE) \
  F(int32_t, Wood, NONE) \
  F(int32_t, Stone, NONE) \
  F(int32_t, Iron, NONE) \
  F(int32_t, GoldCoin, NONE) \
  F(int32_t, SilverCoin, NONE) \
  F(int32_t, FixedRewardIDX, NONE)
CLIENT_RECORD(cInit_User, NDT_REC_cInit_User)
// clang-format on

class cInit_DataTable {
 public:
  std::vector<cInit_Building> Init_Building;
  std::vector<cInit_Greatman> Init_Greatman;
  std::vector<cInit_Troop> Init_Troop;
  std::vector<cInit_User> Init_User;
};

}  // namespace nDataTables
