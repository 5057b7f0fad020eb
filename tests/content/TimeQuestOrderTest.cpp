// The time-quest list's order: the running quest first whatever its grade, then the higher
// grade, the higher castle level, the lower id.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/quest/TimeQuestUI.h"
#include "protocol/QuestEventRecords.h"
#include "tables/DataTables.h"
#include "tables/groups/TimeQuestTable.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::TimeQuestGradeType;

// Quests 2, 4 and 5 share a grade, so castle level puts 4 and 5 ahead of 2, and the id alone
// decides between 4 and 5.
TEST(TimeQuestOrder, CurrentFirstThenGradeCastleLevelAndId) {
  struct R {
    int32_t id;
    TimeQuestGradeType grade;
    int castle;
  };
  auto table = std::make_shared<nDataTables::cTimeQuestTable>();
  for (const R& r :
       {R{1, TimeQuestGradeType::TQGT_VeryEasy, 1}, R{2, TimeQuestGradeType::TQGT_Normal, 1},
        R{3, TimeQuestGradeType::TQGT_VeryHard, 1}, R{4, TimeQuestGradeType::TQGT_Normal, 5},
        R{5, TimeQuestGradeType::TQGT_Normal, 5}}) {
    nDataTables::cTimeQuest_Data row;
    row.TimeQuestID = r.id;
    row.TimeQuestGrade = r.grade;
    row.CastleLevel = r.castle;
    table->TimeQuest_Data.push_back(row);
  }
  // The list records below carry just an id, so the grades and castle levels must be in the
  // installed table before the sort runs.
  datatables::Install(table);
  std::vector<pc::TimeQuest> list;
  // 5 comes before 4 here, so a sort that left ties in input order would fail the check.
  for (int32_t id : {5, 2, 3, 1, 4}) {
    pc::TimeQuest q;
    q.TimeQuestID = id;
    list.push_back(q);
  }
  auto ids = [&] {
    std::vector<int32_t> out;
    for (const auto& q : list) out.push_back(q.TimeQuestID);
    return out;
  };
  content::SortTimeQuests(list, 1);  // the very easy one runs
  EXPECT_EQ(ids(), (std::vector<int32_t>{1, 3, 4, 5, 2}));
  // No quest has id 0, so none counts as running and quest 1 drops to the end by its grade.
  content::SortTimeQuests(list, 0);
  EXPECT_EQ(ids(), (std::vector<int32_t>{3, 4, 5, 2, 1}));
  datatables::DataTables::instance().Reset();
}

}  // namespace
