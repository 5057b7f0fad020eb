// The local server's training, seat and skill plays: locked or busy slots refused, a completion
// only after the end and with the levels it crosses, a cancel giving nothing, a replacement
// freeing the one seated before, and a skill refused while it cools down.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentGreatmen.h"

namespace {

using packet_client2continent::CommandID;
constexpr int64_t kPlaySec = 1'000'000'000LL;

TEST(ContinentGreatmenTrainingTest, TrainingSeatsAndSkillsFollowTheLordsState) {
  devserver::ContinentGreatmen men;
  ASSERT_EQ(men.Load(base::Json::parse(R"({
    "list": [{"GreatmanType": 1, "Grade": 1, "Level": 1, "Exp": 0, "State": 5},
             {"GreatmanType": 2, "Grade": 1, "Level": 3, "Exp": 0, "State": 6}],
    "levels": [{"Lv": 1, "NeedEXP": 100}, {"Lv": 2, "NeedEXP": 150}, {"Lv": 3, "NeedEXP": 200}],
    "grades": [{"Grade": 1, "MaxLv": 20}],
    "buy": [{"GreatmanType": 1, "Class": 2}, {"GreatmanType": 2, "Class": 2}],
    "classList": [{"ClassType": 2, "SlotNum": 0, "GreatmanType": 2},
                  {"ClassType": 2, "SlotNum": 1, "GreatmanType": 0}],
    "training": [{"SlotNum": 1, "IsOpen": true, "GreatmanType": 0},
                 {"SlotNum": 2, "IsOpen": false, "GreatmanType": 0}],
    "getExp": [{"Type": 1, "Sec": 30, "Exp": 260}],
    "skills": [{"GreatmanType": 2, "Slot": 1, "SkillType": 4, "Level": 1, "CoolTimeSec": 600}]
  })")),
            "");
  base::Json wallet = base::Json::object();
  auto play = [&](CommandID cmd, base::Json req, int64_t now) {
    return *men.Reply(cmd, req, now, wallet, nullptr);
  };
  auto error = [&](CommandID cmd, base::Json req, int64_t now) {
    return play(cmd, std::move(req), now).value("Error", 0);
  };
  const base::Json train1 = {{"GreatmanType", 1}, {"SlotType", 1}, {"TrainType", 1}};
  EXPECT_NE(
      error(CommandID::TrainGreatman, {{"GreatmanType", 1}, {"SlotType", 2}, {"TrainType", 1}}, 0),
      0);
  EXPECT_EQ(error(CommandID::TrainGreatman, train1, 0), 0);
  EXPECT_NE(
      error(CommandID::TrainGreatman, {{"GreatmanType", 2}, {"SlotType", 1}, {"TrainType", 1}}, 0),
      0);
  EXPECT_NE(error(CommandID::CompleteTrainedGreatman, {{"SlotType", 1}}, 29 * kPlaySec), 0);
  const base::Json done =
      play(CommandID::CompleteTrainedGreatman, {{"SlotType", 1}}, 30 * kPlaySec);
  EXPECT_EQ(done["Info"]["Level"], 3);  // 260 crosses 100 and 150
  EXPECT_EQ(done["Info"]["Exp"], 10);
  EXPECT_EQ(done["Info"]["State"], 5);
  EXPECT_EQ(error(CommandID::TrainGreatman, train1, 40 * kPlaySec), 0);
  EXPECT_EQ(error(CommandID::CancleTrainingGreatman, {{"SlotType", 1}}, 41 * kPlaySec), 0);
  EXPECT_EQ(play(CommandID::GetGreatmanInfoList, {}, 0)["GreatmanInfoList"][0]["Level"], 3);

  // Seats: one per great man; a replacement frees the one before.
  EXPECT_NE(error(CommandID::SetGreatmanClass,
                  {{"IsSet", true}, {"ClassType", 2}, {"SlotNum", 1}, {"GreatmanType", 2}}, 0),
            0);
  EXPECT_EQ(error(CommandID::SetGreatmanClass,
                  {{"IsSet", true}, {"ClassType", 2}, {"SlotNum", 0}, {"GreatmanType", 1}}, 0),
            0);
  const base::Json roster = play(CommandID::GetGreatmanInfoList, {}, 0)["GreatmanInfoList"];
  EXPECT_EQ(roster[1]["State"], 5);
  EXPECT_EQ(play(CommandID::GetGreatmanClassList, {}, 0)["ClassList"][0]["GreatmanType"], 1);

  // A skill cools down after its use.
  const base::Json use = {{"GreatmanType", 2}, {"SlotType", 1}};
  EXPECT_EQ(error(CommandID::UseGreatmanSkill, use, 0), 0);
  EXPECT_NE(error(CommandID::UseGreatmanSkill, use, 599 * kPlaySec), 0);
  EXPECT_EQ(play(CommandID::GetGreatmanSkillCoolTimeInfo, {}, 0)["SkillCoolTimeList"].size(), 1u);
  EXPECT_EQ(error(CommandID::UseGreatmanSkill, use, 600 * kPlaySec), 0);
}

// A raid's clock starts at the first roster reply; it carries its great man off once, and leaves
// one already held where he is.
TEST(ContinentGreatmenTrainingTest, ARaidCarriesItsGreatManOffOnceItsTimeHasCome) {
  devserver::ContinentGreatmen men;
  ASSERT_EQ(men.Load(base::Json::parse(R"({
    "list": [{"GreatmanType": 1, "State": 5}, {"GreatmanType": 2, "State": 2}],
    "captures": [{"GreatmanType": 1, "after": 10}, {"GreatmanType": 2, "after": 10},
                 {"GreatmanType": 9, "after": 0}]
  })")),
            "");
  base::Json wallet = base::Json::object();
  auto states = [&](int64_t now) {
    const auto list =
        (*men.Reply(CommandID::GetGreatmanInfoList, {}, now, wallet, nullptr))["GreatmanInfoList"];
    return std::pair{list[0].value("State", 0), list[1].value("State", 0)};
  };
  EXPECT_FALSE(men.Advance(100 * kPlaySec));  // no roster asked for yet
  EXPECT_EQ(states(100 * kPlaySec), std::pair(5, 2));
  EXPECT_FALSE(men.Advance(109 * kPlaySec));
  EXPECT_TRUE(men.Advance(110 * kPlaySec));
  EXPECT_EQ(states(111 * kPlaySec), std::pair(1, 2));
  EXPECT_FALSE(men.Advance(200 * kPlaySec));
  EXPECT_NE(devserver::ContinentGreatmen().Load(base::Json::parse(R"({"captures": [{}]})")), "");
}

// A homecoming sends a captive back idle without the captor's marks; an idle one is left alone.
TEST(ContinentGreatmenTrainingTest, AHomecomingBringsOnlyACaptiveBack) {
  devserver::ContinentGreatmen men;
  ASSERT_EQ(men.Load(base::Json::parse(R"({
    "list": [{"GreatmanType": 1, "State": 5},
             {"GreatmanType": 2, "State": 2, "PlunderLordNickname": "Garrick",
              "PlunderEndTick": 900}],
    "returns": [{"GreatmanType": 1, "after": 5}, {"GreatmanType": 2, "after": 5}]
  })")),
            "");
  base::Json wallet = base::Json::object();
  auto roster = [&](int64_t now) {
    return (*men.Reply(CommandID::GetGreatmanInfoList, {}, now, wallet, nullptr))["GreatmanInfoList"];
  };
  roster(100 * kPlaySec);
  EXPECT_FALSE(men.Advance(104 * kPlaySec));
  EXPECT_TRUE(men.Advance(105 * kPlaySec));
  const auto list = roster(106 * kPlaySec);
  EXPECT_EQ(list[0].value("State", 0), 5);
  EXPECT_EQ(list[1].value("State", 0), 5);
  EXPECT_FALSE(list[1].contains("PlunderLordNickname"));
  EXPECT_FALSE(list[1].contains("PlunderEndTick"));
  EXPECT_FALSE(men.Advance(200 * kPlaySec));
  EXPECT_NE(devserver::ContinentGreatmen().Load(base::Json::parse(R"({"returns": 3})")), "");
}

}  // namespace
