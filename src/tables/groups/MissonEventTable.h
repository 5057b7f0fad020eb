// Table group MissonEvent: its container and the records of its sheets.
// Readers: datatables::MissonEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMissionEvent_MissionDisplay(F) \
  F(::nDataTables::UserActionType, MissionEventUserActionType, NONE) \
  F(int32_t, MissionEventName, NONE) \
  F(int32_t, MissionEventExplainString, NONE) \
  F(int32_t, GetPointExplainString, NONE) \
  F(int32_t, MissionEventHelpString, NONE)
#define NDT_REC_cMissionEventGrade(F) \
  F(::nDataTables::UserActionType, MissionType, NONE) \
  F(::nDataTables::MissionEventGradeType, MissionEventGradeType, NONE)
#define NDT_REC_cMissionEventMissionPoint(F) \
  F(::nDataTables::UserActionType, MissionType, NONE) \
  F(int32_t, Purpose, NONE) \
  F(int32_t, Point, NONE)
#define NDT_REC_cMissionEventMissionRankReward(F) \
  F(int32_t, MissionRank, NONE) \
  F(::nDataTables::MissionEventGradeType, MissionEventGradeType, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, RewardGroupIDX, NONE)
#define NDT_REC_cMissionEventRotationRankReward(F) \
  F(int32_t, RotationRank, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, RewardGroupIDX, NONE)
#define NDT_REC_cMissionEventRotations(F) \
  F(int32_t, RotationNo, NONE) \
  F(::nDataTables::UserActionType, Day0Type, NONE) \
  F(::nDataTables::UserActionType, Day1Type, NONE) \
  F(::nDataTables::UserActionType, Day2Type, NONE) \
  F(::nDataTables::UserActionType, Day3Type, NONE) \
  F(::nDataTables::UserActionType, Day4Type, NONE) \
  F(::nDataTables::UserActionType, Day5Type, NONE) \
  F(::nDataTables::UserActionType, Day6Type, NONE) \
  F(int32_t, IsOpen, NONE) \
  F(int32_t, IsKill, NONE) \
  F(int32_t, IsDisable, NONE) \
  F(std::string, MissionEventActionTypeImg, NONE) \
  F(int32_t, MissionEventNameString, NONE)
#define NDT_REC_cMissionEventStepReward(F) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(int64_t, GetPoint, NONE) \
  F(int32_t, FixRewardIDX, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_MissonEvent(SHEET, GATHER, PART) \
  SHEET(MissionEvent_MissionDisplay) \
  SHEET(MissionEventGrade) \
  SHEET(MissionEventMissionPoint) \
  SHEET(MissionEventMissionRankReward) \
  SHEET(MissionEventRotationRankReward) \
  SHEET(MissionEventRotations) \
  SHEET(MissionEventStepReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_MissonEvent)

class cMissonEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_MissonEvent)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cMissonEventTable> MissonEventTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cMissonEventTable> table);
}  // namespace datatables
