// Table group TreasureBox: its container and the records of its sheets.
// Readers: datatables::TreasureBoxTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cTreasureBoxAttribute(F) \
  F(int32_t, TreasureBoxLv, NONE) \
  F(int64_t, TreasureBoxLifeTime, NONE) \
  F(int32_t, FixRandomRewardIDX, NONE) \
  F(int32_t, FixRewardIDX, NONE)
#define NDT_REC_cTreasureBoxSpawn(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(float, Lv1, NONE) \
  F(float, Lv2, NONE) \
  F(float, Lv3, NONE) \
  F(float, Lv4, NONE) \
  F(float, Lv5, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_TreasureBox(SHEET, GATHER, PART) \
  SHEET(TreasureBoxAttribute) \
  SHEET(TreasureBoxSpawn)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_TreasureBox)

class cTreasureBoxTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_TreasureBox)

  const cTreasureBoxAttribute* GetTreasureBoxAttribute(int _LV) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTreasureBoxTable> TreasureBoxTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTreasureBoxTable> table);
}  // namespace datatables
