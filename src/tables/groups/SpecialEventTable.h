// Table group SpecialEvent: its container and the records of its sheets.
// Readers: datatables::SpecialEventTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cEventNewbie_Attribute(F) \
  F(int32_t, EventNewbieIDX, NONE) \
  F(int32_t, EventDay, NONE) \
  F(int32_t, EventName, NONE) \
  F(std::string, EventImg, NONE) \
  F(int32_t, EventShortInfo, NONE)
#define NDT_REC_cEventNewbie_Mission(F) \
  F(int32_t, EventNewbieIDX, NONE) \
  F(int32_t, DayCount, NONE) \
  F(int32_t, MissionIDX, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, Purpose, NONE) \
  F(int32_t, PurposeValue, NONE) \
  F(int32_t, GetFixReward, NONE) \
  F(int32_t, GetPoint, NONE) \
  F(int32_t, ListOder, NONE) \
  F(int32_t, MissionStringIDX, NONE)
#define NDT_REC_cEventNewbie_PointMission(F) \
  F(int32_t, EventNewbieIDX, NONE) \
  F(int32_t, PointMissionGrade, NONE) \
  F(int32_t, PointMissionGradeValue, NONE) \
  F(int32_t, PointMissionFixReward, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_SpecialEvent(SHEET, GATHER, PART) \
  SHEET(EventNewbie_Attribute) \
  SHEET(EventNewbie_Mission) \
  SHEET(EventNewbie_PointMission)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_SpecialEvent)

class cSpecialEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_SpecialEvent)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cSpecialEventTable> SpecialEventTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cSpecialEventTable> table);
}  // namespace datatables
