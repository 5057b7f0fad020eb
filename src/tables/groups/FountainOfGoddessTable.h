// Table group FountainOfGoddess: its container and the records of its sheets.
// Readers: datatables::FountainOfGoddessTable()->ListName, searched by the reader
// itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cFountainOfGoddess_LuckyChance(F) \
  F(int32_t, LuckyChanceMultiple, NONE) \
  F(float, LuckyChanceRate, NONE)
#define NDT_REC_cFountainOfGoddess_MileageData(F) \
  F(int32_t, MileageIDX, NONE) \
  F(int32_t, UseMileagePoint, NONE) \
  F(int32_t, MileageFixReward, NONE)
#define NDT_REC_cFountainOfGoddess_SlotDisplay(F) \
  F(::nDataTables::StackableType, StackableType, NONE) \
  F(int32_t, DisplayIDX, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_FountainOfGoddess(SHEET, GATHER, PART) \
  SHEET(FountainOfGoddess_LuckyChance) \
  SHEET(FountainOfGoddess_MileageData) \
  SHEET(FountainOfGoddess_SlotDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_FountainOfGoddess)

class cFountainOfGoddessTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_FountainOfGoddess)

  // The last row, in sheet order, whose UseMileagePoint is at most the points; null when none.
  const cFountainOfGoddess_MileageData* GetFountainOfGoddess_MileageData(
      int _CurMileagePoint) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cFountainOfGoddessTable> FountainOfGoddessTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cFountainOfGoddessTable> table);
}  // namespace datatables
