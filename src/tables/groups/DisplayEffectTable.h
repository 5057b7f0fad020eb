// Table group DisplayEffect: its container and the records of its sheets.
// Readers: datatables::DisplayEffectTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/EffectEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cDisplayEffectMapping(F) \
  F(std::string, PrefabRoute, NONE) \
  F(std::string, PrefabName, NONE) \
  F(::nDataTables::DisplayEffect, DisplayEffect, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_DisplayEffect(SHEET, GATHER, PART) \
  SHEET(DisplayEffectMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_DisplayEffect)

class cDisplayEffectTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_DisplayEffect)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cDisplayEffectTable> DisplayEffectTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cDisplayEffectTable> table);
}  // namespace datatables
