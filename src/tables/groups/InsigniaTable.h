// Table group Insignia: its container and the records of its sheets.
// Readers: datatables::InsigniaTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cInsignia_Attribute(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, Level, NONE) \
  F(int32_t, NeedBuildingLevel, NONE) \
  F(::nDataTables::ItemType, NeedItemType, NONE) \
  F(int32_t, NeedItemCount, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, WorldConquestPower, NONE)
#define NDT_REC_cInsignia_Effect(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, Level, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, Value, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Insignia(SHEET, GATHER, PART) \
  SHEET(Insignia_Attribute) \
  SHEET(Insignia_Effect)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Insignia)

class cInsigniaTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Insignia)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cInsigniaTable> InsigniaTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cInsigniaTable> table);
}  // namespace datatables
