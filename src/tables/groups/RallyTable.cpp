/*
 * Looks up a rally's waiting time by scanning the rows in order.
 */
#include "tables/groups/RallyTable.h"

#include "base/NanoTicks.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Rally)

namespace nDataTables {

int64_t cRallyTable::GetRallyStandByTime(RallyStandbyTimeType _RallyStandbyTimeType) const {
  for (const cRallyStandbyTime& row : RallyStandbyTime) {
    // FieldObjType is not compared, so the first row of the choice wins.
    if (row.RallyStandbyTimeType == _RallyStandbyTimeType) {
      return base::SecToNano(static_cast<int64_t>(row.Seconds));
    }
  }
  return 0;
}

}  // namespace nDataTables
