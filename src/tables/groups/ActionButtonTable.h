// Table group ActionButton: its container and the records of its sheets.
// Readers: DataTables::instance().ActionButtonTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cActionButton_BuildingState(F)
CLIENT_RECORD(cActionButton_BuildingState, NDT_REC_cActionButton_BuildingState)
#define NDT_REC_cActionButton_Display(F)
CLIENT_RECORD(cActionButton_Display, NDT_REC_cActionButton_Display)
#define NDT_REC_cFieldActionButton(F)
CLIENT_RECORD(cFieldActionButton, NDT_REC_cFieldActionButton)
#define NDT_REC_cFieldActionButton_Display(F)
CLIENT_RECORD(cFieldActionButton_Display, NDT_REC_cFieldActionButton_Display)
#define NDT_REC_cMultiTroopActionButton(F)
CLIENT_RECORD(cMultiTroopActionButton, NDT_REC_cMultiTroopActionButton)
#define NDT_REC_cSingleTroopActionButton(F)
CLIENT_RECORD(cSingleTroopActionButton, NDT_REC_cSingleTroopActionButton)
#define NDT_REC_cTroopActionButton_Display(F)
CLIENT_RECORD(cTroopActionButton_Display, NDT_REC_cTroopActionButton_Display)
// clang-format on

class cActionButtonTable {
 public:
  std::vector<cActionButton_BuildingState> ActionButton_BuildingState;
  std::vector<cActionButton_Display> ActionButton_Display;
  std::vector<cFieldActionButton> FieldActionButton;
  std::vector<cFieldActionButton_Display> FieldActionButton_Display;
  std::vector<cMultiTroopActionButton> MultiTroopActionButton;
  std::vector<cSingleTroopActionButton> SingleTroopActionButton;
  std::vector<cTroopActionButton_Display> TroopActionButton_Display;
};

}  // namespace nDataTables
