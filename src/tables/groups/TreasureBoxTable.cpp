/*
 * Defines the TreasureBox group and finds an attribute row by box level.
 */
#include "tables/groups/TreasureBoxTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(TreasureBox)

namespace nDataTables {

// Scans in sheet order, so the first of duplicate levels wins; the pointer aims into this table's
// own list.
const cTreasureBoxAttribute* cTreasureBoxTable::GetTreasureBoxAttribute(int _LV) const {
  for (const auto& row : TreasureBoxAttribute) {
    if (row.TreasureBoxLv == _LV) return &row;
  }
  return nullptr;
}

}  // namespace nDataTables
