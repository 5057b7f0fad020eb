/*
 * Picks a mileage row by scanning backwards, which finds the highest threshold reached only while
 * rows ascend by UseMileagePoint.
 */
#include "tables/groups/FountainOfGoddessTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(FountainOfGoddess)

namespace nDataTables {

const cFountainOfGoddess_MileageData* cFountainOfGoddessTable::GetFountainOfGoddess_MileageData(
    int _CurMileagePoint) const {
  // With thresholds 10, 20 and 30, 25 points skip 30 and return the 20 row; 5 points return null.
  for (auto it = FountainOfGoddess_MileageData.rbegin(); it != FountainOfGoddess_MileageData.rend();
       ++it) {
    if (it->UseMileagePoint <= _CurMileagePoint) return &*it;
  }
  return nullptr;
}

}  // namespace nDataTables
