// Table group QuestBoard: its container and the records of its sheets.
// Readers: datatables::QuestBoardTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cQuestBoard_ConsumeItem(F) \
  F(int32_t, QuestBoardQuestIDX, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, ConsumeValue, NONE) \
  F(int32_t, QuestTitle, NONE) \
  F(int32_t, QuestExplain, NONE)
#define NDT_REC_cQuestBoard_ConsumeResource(F) \
  F(int32_t, QuestBoardQuestIDX, NONE) \
  F(::nDataTables::StackableType, StackableType, NONE) \
  F(int32_t, ConsumeValue, NONE) \
  F(int32_t, QuestTitle, NONE) \
  F(int32_t, QuestExplain, NONE)
#define NDT_REC_cQuestBoard_Display(F) \
  F(::nDataTables::QuestBoardGradeType, QuestBoardGrade, NONE) \
  F(std::string, QuestBoardIcon, NONE) \
  F(std::string, QuestBoardIconBG, NONE)
#define NDT_REC_cQuestBoard_Quest(F) \
  F(int32_t, QuestBoardQuestIDX, NONE) \
  F(::nDataTables::QuestBoardGradeType, QuestBoardGradeType, NONE) \
  F(::nDataTables::QuestBoardObjectiveType, QuestBoardObjectiveType, NONE) \
  F(int32_t, TownLevelMin, NONE) \
  F(int32_t, TownLevelMax, NONE) \
  F(::nDataTables::GreatManType, GreatManType, NONE) \
  F(float, RewardPer, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, RandomFixRewardIDX, NONE) \
  F(int32_t, RandomRewardIDX, NONE) \
  F(int32_t, QuestClearDialogueReward, NONE) \
  F(int32_t, QuestClearDialogueNoReward, NONE)
#define NDT_REC_cQuestBoard_QuestItem(F) \
  F(int32_t, QuestBoardQuestIDX, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, Purpose, NONE) \
  F(int32_t, PurposeCount, NONE) \
  F(float, QuestItemPer, NONE) \
  F(int32_t, CompleteValue, NONE) \
  F(int32_t, QuestTitle, NONE) \
  F(int32_t, QuestExplain, NONE) \
  F(int32_t, QuestItemName, NONE)
#define NDT_REC_cQuestBoard_UserAction(F) \
  F(int32_t, QuestBoardQuestIDX, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, Purpose, NONE) \
  F(int32_t, PurposeCount, NONE) \
  F(int32_t, QuestTitle, NONE) \
  F(int32_t, QuestPurposeTitle, NONE) \
  F(int32_t, QuestExplain, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_QuestBoard(SHEET, GATHER, PART) \
  SHEET(QuestBoard_ConsumeItem) \
  SHEET(QuestBoard_ConsumeResource) \
  SHEET(QuestBoard_Display) \
  SHEET(QuestBoard_Quest) \
  SHEET(QuestBoard_QuestItem) \
  SHEET(QuestBoard_UserAction)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_QuestBoard)

class cQuestBoardTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_QuestBoard)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cQuestBoardTable> QuestBoardTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cQuestBoardTable> table);
}  // namespace datatables
