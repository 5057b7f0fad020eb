#include "tables/groups/NationTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Nation)

namespace nDataTables {

const cAges* cNationTable::GetAge(int _TownLV) const {
  // Every row takes part, whatever building it names: the last one reached wins.
  for (auto it = Ages.rbegin(); it != Ages.rend(); ++it) {
    if (it->AgeReqLv <= _TownLV) return &*it;
  }
  return nullptr;
}

}  // namespace nDataTables
