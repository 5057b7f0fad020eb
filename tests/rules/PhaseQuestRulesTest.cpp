// Which phase-quest group the screens show: hero acts by their limit rows, the nation chains
// otherwise, the progressing one only while its step has a reward row; the list ends sorted.
#include <gtest/gtest.h>

#include <vector>

#include "protocol/QuestEventRecords.h"
#include "rules/quest/PhaseQuestRules.h"
#include "tables/groups/PhaseQuestTable.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::NationType;
using nDataTables::PhaseQuestGroupType;

pc::PhaseQuestGroupInfo PhaseGroup(int type, int grade) {
  pc::PhaseQuestGroupInfo g;
  g.QuestType = static_cast<uint16_t>(type);
  g.Grade = grade;
  return g;
}

TEST(PhaseQuestRules, KindsByLimitRowAndProgressByStepRow) {
  nDataTables::cPhaseQuestTable table;
  for (auto [type, nation] : {std::pair{1, NationType::NT_None}, std::pair{2, NationType::NT_None},
                              std::pair{3, NationType(1)}}) {
    nDataTables::cPhaseQuest_Limit row;
    row.PhaseQuestGroupType = PhaseQuestGroupType(type);
    row.LimitNationType = nation;
    table.PhaseQuest_Limit.push_back(row);
  }
  for (auto [type, step] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 1}}) {
    nDataTables::cPhaseQuest_PhaseReward row;
    row.PhaseQuestGroupType = PhaseQuestGroupType(type);
    row.PhaseQuestStep = step;
    table.PhaseQuest_PhaseReward.push_back(row);
  }
  // Act 1 is past its last step; act 2 runs; the nation chain waits at a step with no row.
  std::vector<pc::PhaseQuestGroupInfo> groups{PhaseGroup(3, 2), PhaseGroup(2, 1), PhaseGroup(1, 2)};
  namespace GU = rules::GameUtils;
  EXPECT_EQ(GU::GetHeroQuest(groups, table, true)->QuestType, 1);
  EXPECT_EQ(groups.front().QuestType, 1);  // sorted in place
  EXPECT_EQ(GU::GetProgressingHeroQuest(groups, table, true)->QuestType, 2);
  EXPECT_EQ(GU::GetHeroQuest(groups, table, false)->QuestType, 3);
  EXPECT_EQ(GU::GetProgressingHeroQuest(groups, table, false), nullptr);
  std::vector<pc::PhaseQuestGroupInfo> none;
  EXPECT_EQ(GU::GetHeroQuest(none, table, true), nullptr);
}

}  // namespace
