#include "tables/groups/DeckManagerTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cDeck_Display, NDT_REC_cDeck_Display)
CLIENT_RECORD_DEFINE(cDeckMapping, NDT_REC_cDeckMapping)
CLIENT_RECORD_DEFINE(cMarchFlag_Display, NDT_REC_cMarchFlag_Display)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadDeckManagerData() {
  auto table = std::make_shared<nDataTables::cDeckManagerTable>();
  _DeckManagerTable = table;
  table->Deck_Display = TableLoader<nDataTables::cDeck_Display>("DeckManager/Deck_Display");
  table->DeckMapping = TableLoader<nDataTables::cDeckMapping>("DeckManager/DeckMapping");
  table->MarchFlag_Display =
      TableLoader<nDataTables::cMarchFlag_Display>("DeckManager/MarchFlag_Display");
}

}  // namespace datatables
