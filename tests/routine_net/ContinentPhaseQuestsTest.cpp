// The local server's hero quests: the lord's training counts the step's matching quests only, a
// quest pays once and only at its target, and the step pays only after all its quests and moves
// the group to its next step's quests.
#include "devserver/continent/ContinentPhaseQuests.h"

#include <gtest/gtest.h>

#include "support/ShippedData.h"

namespace {

using devserver::ContinentPhaseQuests;
using packet_client2continent::CommandID;

base::Json PhaseGroup(ContinentPhaseQuests& p) {
  base::Json wallet;
  return (*p.Reply(CommandID::GetPhaseQuestInfo, base::Json::object(), nullptr,
                   wallet))["QuestManList"]
      .at(0);
}

std::string PhaseError(ContinentPhaseQuests& p, CommandID cmd, int questID) {
  base::Json wallet;
  const auto reply =
      p.Reply(cmd, base::Json{{"QuestType", 1}, {"QuestID", questID}}, nullptr, wallet);
  return reply ? reply->value("Error", std::string("EC_None")) : "no reply";
}

void Train(ContinentPhaseQuests& p, int unitType, int count) {
  p.Observe(CommandID::TrainUnit,
            base::Json{{"BuildingPos", 5}, {"Unit", {{"Type", unitType}, {"Count", count}}}});
}

TEST(ContinentPhaseQuestsTest, TrainingAndClaimsMoveTheChainOn) {
  test::ShippedData shipped;
  ContinentPhaseQuests p;
  base::Json wallet;
  EXPECT_FALSE(p.Reply(CommandID::GetPhaseQuestInfo, {}, nullptr, wallet));  // no group: not played
  // The sample's Act 1: step 1 asks for 5 and 10 axemen (101, 103) and a farm (102).
  p.Load(base::Json::parse(R"({"groups": [{"QuestType": 1, "Grade": 1,
      "quests": [{"QuestID": 101, "Quantity": 3}]}]})"));
  EXPECT_EQ(PhaseGroup(p)["QuestList"].size(), 3u);
  Train(p, 2, 50);  // warriors count for nothing
  EXPECT_EQ(PhaseGroup(p)["QuestList"][0]["Quantity"], 3);
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 101), "EC_InvalidParam");  // 3 of 5
  Train(p, 1, 7);  // axemen: both training quests
  EXPECT_EQ(PhaseGroup(p)["QuestList"][0]["Quantity"], 10);
  EXPECT_EQ(PhaseGroup(p)["QuestList"][2]["Quantity"], 7);
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 101), "EC_None");
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 101), "EC_InvalidParam");  // paid once
  p.Observe(CommandID::ConstructBuilding, base::Json{{"BuildingType", 7}, {"BuildingPos", 9}});
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 102), "EC_None");
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestGradeReward, 0), "EC_InvalidParam");  // 103 left
  EXPECT_FALSE(PhaseGroup(p)["IsGetGradeReward"].get<bool>());
  Train(p, 1, 3);
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 103), "EC_None");
  EXPECT_TRUE(PhaseGroup(p)["IsGetGradeReward"].get<bool>());
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestGradeReward, 0), "EC_None");
  base::Json step2 = PhaseGroup(p);
  EXPECT_EQ(step2["Grade"], 2);
  EXPECT_EQ(step2["QuestList"][0]["QuestID"], 201);
  EXPECT_EQ(step2["QuestList"][0]["Quantity"], 0);
  EXPECT_FALSE(step2["IsEnd"].get<bool>());
}

}  // namespace
