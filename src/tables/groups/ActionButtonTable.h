// Table group ActionButton: its container and the records of its sheets.
// Readers: DataTables::instance().ActionButtonTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cActionButton_BuildingState(F)
#define NDT_REC_cActionButton_Display(F)
#define NDT_REC_cFieldActionButton(F)
#define NDT_REC_cFieldActionButton_Display(F)
#define NDT_REC_cMultiTroopActionButton(F)
#define NDT_REC_cSingleTroopActionButton(F)
#define NDT_REC_cTroopActionButton_Display(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ActionButton(SHEET, GATHER, PART) \
  SHEET(ActionButton_BuildingState) \
  SHEET(ActionButton_Display) \
  SHEET(FieldActionButton) \
  SHEET(FieldActionButton_Display) \
  SHEET(MultiTroopActionButton) \
  SHEET(SingleTroopActionButton) \
  SHEET(TroopActionButton_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ActionButton)

class cActionButtonTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ActionButton)
};

}  // namespace nDataTables
