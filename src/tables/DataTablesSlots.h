// The store's container slots, for the units that fill or read them directly: DataTables.cpp,
// SystemTables.cpp and the group definitions (SheetGroupDefine.h).
#pragma once

#include <memory>

#include "tables/DataTables.h"

namespace datatables {

struct DataTables::Slots {
#define DATATABLES_SLOT_(G) std::shared_ptr<nDataTables::c##G##Table> _##G##Table;
  DATATABLES_GROUPS(DATATABLES_SLOT_)
#undef DATATABLES_SLOT_
  std::shared_ptr<nDataTables::cTileMapTable> _TileMapTable;
};

}  // namespace datatables
