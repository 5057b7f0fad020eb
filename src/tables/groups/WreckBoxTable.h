// Table group WreckBox: its container and the records of its sheets.
// Readers: datatables::WreckBoxTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cGreatmanDocumentary_Diplay(F) \
  F(int32_t, DocumentIDX, NONE) \
  F(::nDataTables::GreatmanDocumentaryType, GreatmanDocumentaryType, NONE) \
  F(int32_t, DocumentName, NONE) \
  F(int32_t, DocumentExplain, NONE) \
  F(int32_t, DocumentWriter, NONE)
#define NDT_REC_cWreck_Attribute(F) \
  F(int32_t, CastleLevel, NONE) \
  F(::nDataTables::WreckItemType, WreckItemType, NONE) \
  F(int32_t, FixRandomRewardIDX1, NONE) \
  F(int32_t, FixRandomRewardIDX2, NONE) \
  F(::nDataTables::WreckItemGroupType, WreckItemGroupType, NONE)
#define NDT_REC_cWreck_SpawnRate(F) \
  F(::nDataTables::WreckItemGroupType, WreckItemGroupType, NONE) \
  F(float, SpawnRate, NONE)
#define NDT_REC_cWreckBoxObjMapping(F) \
  F(::nDataTables::WreckItemGroupType, WreckItemGroupType, NONE) \
  F(std::string, ObjectType, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WreckBox(SHEET, GATHER, PART) \
  SHEET(GreatmanDocumentary_Diplay) \
  SHEET(Wreck_Attribute) \
  SHEET(Wreck_SpawnRate) \
  SHEET(WreckBoxObjMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WreckBox)

class cWreckBoxTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_WreckBox)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cWreckBoxTable> WreckBoxTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cWreckBoxTable> table);
}  // namespace datatables
