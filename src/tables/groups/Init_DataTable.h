// Table group Init_Data: its container and the records of its sheets.
// Readers: datatables::Init_DataTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cInit_Building(F) \
  F(int32_t, BuildingPoint_IDX, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingLevel, NONE)
#define NDT_REC_cInit_Greatman(F) \
  F(::nDataTables::GreatManType, GreatManType, NONE)
#define NDT_REC_cInit_Troop(F) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, Amount, NONE)
#define NDT_REC_cInit_User(F) \
  F(int32_t, UserLevel, NONE) \
  F(int32_t, Food, NONE) \
  F(int32_t, Wood, NONE) \
  F(int32_t, Stone, NONE) \
  F(int32_t, Iron, NONE) \
  F(int32_t, GoldCoin, NONE) \
  F(int32_t, SilverCoin, NONE) \
  F(int32_t, FixedRewardIDX, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Init_Data(SHEET, GATHER, PART) \
  SHEET(Init_Building) \
  SHEET(Init_Greatman) \
  SHEET(Init_Troop) \
  SHEET(Init_User)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Init_Data)

class cInit_DataTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Init_Data)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cInit_DataTable> Init_DataTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cInit_DataTable> table);
}  // namespace datatables
