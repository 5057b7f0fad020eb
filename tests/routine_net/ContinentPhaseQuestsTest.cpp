// The local server's hero quests and achievements: the lord's training counts the step's
// matching quests only, a quest pays once and only at its target, and the step pays only after
// all its quests and moves the group to its next step's quests; a stage or quest that reaches
// its target is said once.
#include "devserver/continent/ContinentPhaseQuests.h"
#include "devserver/continent/ContinentQuests.h"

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

// The quests the training brought to their target.
base::Json Train(ContinentPhaseQuests& p, int unitType, int count) {
  return p.Observe(
      CommandID::TrainUnit,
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
  // Axemen: both training quests; only 101 reaches its target, and says so once.
  EXPECT_EQ(Train(p, 1, 7), base::Json::parse(R"([{"QuestType": 1, "QuestID": 101}])"));
  EXPECT_EQ(PhaseGroup(p)["QuestList"][0]["Quantity"], 10);
  EXPECT_EQ(PhaseGroup(p)["QuestList"][2]["Quantity"], 7);
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 101), "EC_None");
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 101), "EC_InvalidParam");  // paid once
  p.Observe(CommandID::ConstructBuilding, base::Json{{"BuildingType", 7}, {"BuildingPos", 9}});
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 102), "EC_None");
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestGradeReward, 0), "EC_InvalidParam");  // 103 left
  EXPECT_FALSE(PhaseGroup(p)["IsGetGradeReward"].get<bool>());
  EXPECT_EQ(Train(p, 1, 3), base::Json::parse(R"([{"QuestType": 1, "QuestID": 103}])"));
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestReward, 103), "EC_None");
  EXPECT_TRUE(PhaseGroup(p)["IsGetGradeReward"].get<bool>());
  EXPECT_EQ(PhaseError(p, CommandID::PhaseQuestGradeReward, 0), "EC_None");
  base::Json step2 = PhaseGroup(p);
  EXPECT_EQ(step2["Grade"], 2);
  EXPECT_EQ(step2["QuestList"][0]["QuestID"], 201);
  EXPECT_EQ(step2["QuestList"][0]["Quantity"], 0);
  EXPECT_FALSE(step2["IsEnd"].get<bool>());
}

// Achievements: each stage the count reaches is pushed once, from the first one not claimed,
// whether the stages come from the fixture or from the sheet.
TEST(ContinentPhaseQuestsTest, AnAchievementPushesEachStageItsCountCompletes) {
  test::ShippedData shipped;
  devserver::ContinentQuests quests;
  // Farm upgrades on the sheet need 1, 3 and 5; the fixture's own kind needs 2 and 4.
  ASSERT_EQ(quests.Load(base::Json::parse(R"({"achievements": [
      {"AchievementType": 2, "LastRewardAchievementIdx": 1, "AchievementCount": 2,
       "action": "UpgradeBuilding"},
      {"AchievementType": 40, "LastRewardAchievementIdx": 0, "AchievementCount": 0,
       "action": "UpgradeBuilding", "steps": [{"purpose": 2}, {"purpose": 4}]}]})")),
            "");
  std::vector<devserver::ContinentQuests::Push> pushes;
  const auto upgrade = [&] {
    pushes.clear();
    quests.Observe(CommandID::UpgradeBuilding, base::Json::object(), pushes);
    std::vector<std::pair<int, int>> done;
    for (const auto& p : pushes)
      if (p.id == packet_client2continent::NotiID::CompleteAchievement)
        done.emplace_back(p.body["AchievementType"], p.body["AchievementIdx"]);
    return done;
  };
  using Done = std::vector<std::pair<int, int>>;
  EXPECT_EQ(upgrade(), (Done{{2, 2}}));   // counts 3 and 1
  EXPECT_EQ(upgrade(), (Done{{40, 1}}));  // 4 and 2
  EXPECT_EQ(upgrade(), (Done{{2, 3}}));   // 5 and 3
  EXPECT_EQ(upgrade(), (Done{{40, 2}}));  // 6 (the farm has no fourth stage) and 4
  EXPECT_EQ(upgrade(), Done{});
  // A claim takes the stage the count has reached, and only once.
  base::Json wallet = base::Json::object();
  const auto claim = [&](int type, int seq) {
    pushes.clear();
    const auto reply = quests.Reply(CommandID::GetAchievementReward,
                                    base::Json{{"AchievementType", type}, {"AchievementIdx", seq}},
                                    0, wallet, nullptr, pushes);
    return reply ? reply->value("Error", std::string("EC_None")) : "no reply";
  };
  EXPECT_EQ(claim(40, 1), "EC_None");
  EXPECT_EQ(claim(40, 1), "EC_InvalidParam");
  EXPECT_EQ(claim(40, 3), "EC_InvalidParam");  // no such stage
}

}  // namespace
