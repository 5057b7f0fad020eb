#include "tables/groups/NationTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Nation)

namespace nDataTables {

const cAges* cNationTable::GetAge(int _TownLV) const {
  // Only the castle's rows give the town its age; other buildings' rows share the sheet.
  for (auto it = Ages.rbegin(); it != Ages.rend(); ++it) {
    if (it->BuildingType == BuildingType::BT_Castle && it->AgeReqLv <= _TownLV) return &*it;
  }
  return nullptr;
}

}  // namespace nDataTables
