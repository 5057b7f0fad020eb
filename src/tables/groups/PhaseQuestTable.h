// Table group PhaseQuest: its container and the records of its sheets.
// Readers: datatables::PhaseQuestTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cPhaseQuest_Limit(F) \
  F(::nDataTables::PhaseQuestGroupType, PhaseQuestGroupType, NONE) \
  F(int32_t, LimitTownLevel, NONE) \
  F(::nDataTables::NationType, LimitNationType, NONE) \
  F(int32_t, PhaseQuestTypeNameString, NONE)
#define NDT_REC_cPhaseQuest_PhaseReward(F) \
  F(::nDataTables::PhaseQuestGroupType, PhaseQuestGroupType, NONE) \
  F(int32_t, PhaseQuestStep, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, PhaseQuestStepNameString, NONE) \
  F(int32_t, PhaseQuestStepExplainString, NONE)
#define NDT_REC_cPhaseQuest_Quest(F) \
  F(::nDataTables::PhaseQuestGroupType, PhaseQuestGroupType, NONE) \
  F(int32_t, PhaseQuestStep, NONE) \
  F(int32_t, QuestID, NONE) \
  F(::nDataTables::ActionPointType, ActionPointType, NONE) \
  F(::nDataTables::ActionPointGroupType, ActionPointGroupType, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, QuestPurpose, NONE) \
  F(int32_t, PurposeCount, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, PhaseQuestNameString, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_PhaseQuest(SHEET, GATHER, PART) \
  SHEET(PhaseQuest_Limit) \
  SHEET(PhaseQuest_PhaseReward) \
  SHEET(PhaseQuest_Quest)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_PhaseQuest)

class cPhaseQuestTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_PhaseQuest)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cPhaseQuestTable> PhaseQuestTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cPhaseQuestTable> table);
}  // namespace datatables
