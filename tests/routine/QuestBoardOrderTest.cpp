/*
 * Sorts a small quest board with routine::QuestBoardOrder and compares the resulting indexes with
 * the expected display order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/QuestEventRecords.h"
#include "routine/quest/HubQuest.h"
#include "tables/groups/QuestBoardTable.h"

namespace {

using nDataTables::QuestBoardGradeType;
using nDataTables::QuestBoardProgressType;

// The index is written to the entry, the server's record and the table row alike; the state lives
// in the record and the grade in the row, so the order needs both pointers set.
core::QuestBoardProgressData BoardEntry(int32_t idx, QuestBoardProgressType state,
                                        QuestBoardGradeType grade) {
  core::QuestBoardProgressData e;
  e.questIDX = idx;
  e.resData = std::make_shared<packet_client2continent::QuestBoardQuestInfo>();
  e.resData->QuestIDX = idx;
  e.resData->Progress = static_cast<uint16_t>(state);
  auto row = std::make_shared<nDataTables::cQuestBoard_Quest>();
  row->QuestBoardQuestIDX = idx;
  row->QuestBoardGradeType = grade;
  e.tableData = row;
  return e;
}

// Closed slots last; else the higher state, the higher grade, the lower index.
TEST(QuestBoardOrderTest, CompleteThenProgressByGradeThenWaitThenClosed) {
  using P = QuestBoardProgressType;
  using G = QuestBoardGradeType;
  std::vector<core::QuestBoardProgressData> board{
      BoardEntry(5, P::QBPT_Wait, G::QBGT_S), BoardEntry(9, P::QBPT_Progress, G::QBGT_D),
      BoardEntry(1, P::QBPT_WaitClose, G::QBGT_S), BoardEntry(3, P::QBPT_Complete, G::QBGT_B),
      BoardEntry(4, P::QBPT_Progress, G::QBGT_A)};
  std::sort(board.begin(), board.end(), routine::QuestBoardOrder);
  std::vector<int32_t> order;
  for (const auto& e : board) order.push_back(e.questIDX);
  // State outranks grade: 9 with grade D is in progress and precedes 5, which waits with grade S.
  // Within progress, 4 with A precedes 9 with D. Entry 1 is closed, so its S does not help it.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 4, 9, 5, 1}));
}

}  // namespace
