// Table group NationalTreasure: its container and the records of its sheets.
// Readers: datatables::NationalTreasureTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cNationalTreasure_Display(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(::nDataTables::NationalTreasureType, NationalTreasureType, NONE) \
  F(std::string, NationalTreasureIMG, NONE) \
  F(std::string, IconSingleEffect, NONE) \
  F(int32_t, SingleEffectString, NONE) \
  F(std::string, IconAllianceEffect1, NONE) \
  F(int32_t, AllianceEffect1String, NONE) \
  F(std::string, IconAllianceEffect2, NONE) \
  F(int32_t, AllianceEffect2String, NONE) \
  F(int32_t, NationNameString, NONE)
#define NDT_REC_cNationalTreasureAttribute(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(::nDataTables::NationalTreasureType, NationalTreasureType, NONE) \
  F(int32_t, BuildingLevel, NONE) \
  F(::nDataTables::EffectTypeID, SingleEffect, NONE) \
  F(float, SingleEffectValue, NONE) \
  F(::nDataTables::EffectTypeID, AllianceEffect1, NONE) \
  F(float, AllianceEffectValue1, NONE) \
  F(::nDataTables::EffectTypeID, AllianceEffect2, NONE) \
  F(float, AllianceEffectValue2, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_NationalTreasure(SHEET, GATHER, PART) \
  SHEET(NationalTreasure_Display) \
  SHEET(NationalTreasureAttribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_NationalTreasure)

class cNationalTreasureTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_NationalTreasure)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cNationalTreasureTable> NationalTreasureTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cNationalTreasureTable> table);
}  // namespace datatables
