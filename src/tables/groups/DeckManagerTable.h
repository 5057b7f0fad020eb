// Table group DeckManager: its container and the records of its sheets.
// Readers: DataTables::instance().DeckManagerTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cDeck_Display(F)
CLIENT_RECORD(cDeck_Display, NDT_REC_cDeck_Display)
#define NDT_REC_cDeckMapping(F)
CLIENT_RECORD(cDeckMapping, NDT_REC_cDeckMapping)
#define NDT_REC_cMarchFlag_Display(F)
CLIENT_RECORD(cMarchFlag_Display, NDT_REC_cMarchFlag_Display)
// clang-format on

class cDeckManagerTable {
 public:
  std::vector<cDeck_Display> Deck_Display;
  std::vector<cDeckMapping> DeckMapping;
  std::vector<cMarchFlag_Display> MarchFlag_Display;
};

}  // namespace nDataTables
