// Table group DeckManager: its container and the records of its sheets.
// Readers: DataTables::instance().DeckManagerTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cDeck_Display(F)
#define NDT_REC_cDeckMapping(F)
#define NDT_REC_cMarchFlag_Display(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_DeckManager(SHEET, GATHER, PART) \
  SHEET(Deck_Display) \
  SHEET(DeckMapping) \
  SHEET(MarchFlag_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_DeckManager)

class cDeckManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_DeckManager)
};

}  // namespace nDataTables
