// The local server's rankings: every page ranked afresh from the lords' and alliances' figures,
// the asker's own place the same on every page, the roster's names, alliance record and chosen
// figure carried by the rows.
#include "devserver/continent/RankingPlay.h"

#include <gtest/gtest.h>

#include "devserver/continent/ContinentLords.h"

namespace {

using devserver::ContinentLords;
using devserver::RankingPlay;
using packet_client2continent::CommandID;

// Twelve lords and twelve alliances of the start besides the roster's own; the asker,
// "lord-me", sits in the roster with its alliance "al-me" (power 520: eleventh).
base::Json RankingStart() {
  base::Json lords = base::Json::array(), alliances = base::Json::array();
  for (int i = 0; i < 12; ++i) {
    lords.push_back({{"LordID", "lord-" + std::to_string(i)},
                     {"Nickname", "Lord " + std::to_string(i)},
                     {"Power", 1000 - i * 10},
                     {"KillCount", i}});
    alliances.push_back({{"UUID", "al-" + std::to_string(i)},
                         {"Name", "Alliance " + std::to_string(i)},
                         {"Power", 1000 - i * 50}});
  }
  lords.push_back({{"LordID", "lord-me"}, {"Nickname", "Old name"}, {"Power", 985}});
  return {{"lords", lords},
          {"alliances", alliances},
          {"points", {{"1", {{"lord-me", 50}, {"lord-0", 70}}}, {"2", {{"al-me", 9}}}}},
          {"history",
           {{"1",
             {{{"RankingCycle", 1}, {"HistoryTime", 5}, {"points", {{"lord-3", 4}}}},
              {{"RankingCycle", 2}, {"HistoryTime", 9}, {"points", {{"lord-me", 8}}}}}}}}};
}

std::vector<std::string> Ids(const base::Json& list, const char* key) {
  std::vector<std::string> out;
  for (const auto& row : list) out.push_back(row.value(key, std::string()));
  return out;
}

TEST(RankingPlayTest, PagesCountFromOneAndTheOwnPlaceIsTheSameOnEveryPage) {
  ContinentLords roster;
  ASSERT_EQ(
      roster.AddLord({"lord-me", "Aldwin", "al-me", "Dawn Riders", "DAWN", 5}, base::Json::array(),
                     base::Json{{"Info", {{"MyAlliance", {{"UUID", "al-me"}, {"Power", 520}}}}}}),
      "");
  RankingPlay rankings;
  ASSERT_EQ(rankings.Load(RankingStart()), "");
  // Page 0 and page 1 are both the first ten; page 2 the rest; the own place (from 0) on each.
  std::vector<std::string> seen;
  for (int page : {0, 1, 2, 3}) {
    const auto reply = rankings.Reply("lord-me", CommandID::RankLordListBy,
                                      {{"RankingType", 3}, {"Page", page}}, roster, nullptr);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["Ranking"], 2) << "page " << page;
    if (page != 0)
      for (const auto& id : Ids((*reply)["LordList"], "LordID")) seen.push_back(id);
  }
  ASSERT_EQ(seen.size(), 13u);
  EXPECT_EQ(seen[2], "lord-me");
  const auto first = rankings.Reply("lord-me", CommandID::RankLordListBy,
                                    {{"RankingType", 3}, {"Page", 0}}, roster, nullptr);
  // The roster's name and alliance, not the start's.
  EXPECT_EQ((*first)["LordList"][2]["Nickname"], "Aldwin");
  EXPECT_EQ((*first)["LordList"][2]["AllianceInitial"], "DAWN");
  // The alliance ranking: the roster's power, the own place when the page lacks the row.
  for (int page : {0, 2}) {
    const auto reply = rankings.Reply("lord-me", CommandID::RankingAllianceListBy,
                                      {{"RankingType", 1}, {"Page", page}}, roster, nullptr);
    EXPECT_EQ((*reply)["Ranking"], 10) << "page " << page;
  }
  // Kills rank by their own figure.
  const auto kills = rankings.Reply("lord-me", CommandID::RankLordListBy,
                                    {{"RankingType", 4}, {"Page", 0}}, roster, nullptr);
  EXPECT_EQ((*kills)["LordList"][0]["LordID"], "lord-11");
}

TEST(RankingPlayTest, EventPlacesHistoriesAndChosenFiguresComeFromTheLiveState) {
  ContinentLords roster;
  ASSERT_EQ(roster.AddLord({"lord-me", "Aldwin"}), "");
  RankingPlay rankings;
  ASSERT_EQ(rankings.Load(RankingStart()), "");
  rankings.AddPoints(1, "lord-me", 30);
  const auto mine = rankings.Reply("lord-me", CommandID::GetCurrentRankingBy, {{"RankingType", 1}},
                                   roster, nullptr);
  EXPECT_EQ((*mine)["RankingInfo"]["Ranking"], 1);
  EXPECT_EQ((*mine)["RankingInfo"]["Point"], 80);
  // Without an alliance the alliance kind answers so, and the lord is unranked there.
  const auto none = rankings.Reply("lord-me", CommandID::GetCurrentRankingBy, {{"RankingType", 2}},
                                   roster, nullptr);
  EXPECT_EQ((*none)["Error"], "EC_NoAllianceJoined");
  const auto history = rankings.Reply("lord-me", CommandID::GetRankingHistoryList,
                                      {{"RankingType", 1}}, roster, nullptr);
  EXPECT_EQ((*history)["RankingHistoryInfoList"].size(), 2u);
  EXPECT_EQ((*history)["RankingHistoryInfoList"][0]["RankingCycle"], 2);
  EXPECT_EQ((*history)["RankingHistoryInfoList"][0]["RankingList"][0]["TargetName"], "Aldwin");
  // The last cycle's places are those of the latest cycle the history holds.
  const auto last = rankings.Reply("lord-me", CommandID::GetLastRankingList,
                                   {{"RankingType", 1}, {"Page", 0}}, roster, nullptr);
  EXPECT_EQ((*last)["RankingInfoList"], (*history)["RankingHistoryInfoList"][0]["RankingList"]);
  EXPECT_TRUE(
      (*rankings.Reply("lord-me", CommandID::GetLastRankingList, {{"RankingType", 1}, {"Page", 1}},
                       roster, nullptr))["RankingInfoList"]
          .empty());
  // A chosen figure shows in the rows.
  ASSERT_TRUE(roster.SetMainGreatman("lord-me", 7));
  const auto page = rankings.Reply("lord-me", CommandID::RankLordListBy,
                                   {{"RankingType", 3}, {"Page", 0}}, roster, nullptr);
  EXPECT_EQ((*page)["LordList"][2]["MainGreatmanType"], 7);
  // A refused training changes nothing.
  rankings.Observe("lord-me", CommandID::TrainUnit, {{"Unit", {{"Type", 1}, {"Count", 10}}}},
                   base::Json{{"Error", "EC_InvalidParam"}});
  const auto after = rankings.Reply("lord-me", CommandID::RankLordListBy,
                                    {{"RankingType", 3}, {"Page", 0}}, roster, nullptr);
  EXPECT_EQ((*after)["LordList"][2]["Power"], 985);
}

// The points by power need the unit sheets, which the raid and invasion scripts play with; here
// the kills each fight counts and what a wave's report is made of.
TEST(RankingPlayTest, FightsAndInvasionWavesCountTheLordsKills) {
  ContinentLords roster;
  ASSERT_EQ(roster.AddLord({"lord-me", "Aldwin", "al-me", "Dawn Riders", "DAWN", 5}), "");
  RankingPlay rankings;
  ASSERT_EQ(rankings.Load(RankingStart()), "");
  const auto kills = [&] {
    const auto page = rankings.Reply("lord-me", CommandID::RankLordListBy,
                                     {{"RankingType", 4}, {"Page", 0}}, roster, nullptr);
    for (const auto& row : (*page)["LordList"])
      if (row["LordID"] == "lord-me") return row.value("KillCount", int64_t{0});
    return int64_t{-1};
  };
  const base::Json killed = base::Json::array({{{"Type", 1}, {"Count", 40}}});
  rankings.ScoreFight("lord-me", "al-me", 7, killed);
  rankings.ScoreFight("lord-me", "al-me", 18, killed);
  EXPECT_EQ(kills(), 80);
  // A wave counts what the town killed of it; a "left" larger than the wave is no negative kill.
  const base::Json wave = base::Json::array({{{"Type", 1}, {"Count", 100}}});
  const base::Json report = rankings.ScoreInvasion(
      "lord-me", "al-me", 1, wave, base::Json::array({{{"Type", 1}, {"Count", 60}}}));
  EXPECT_EQ(kills(), 120);
  for (const char* key : {"MyAddPoint", "TotalPower", "RemainPower"})
    EXPECT_TRUE(report.contains(key)) << key;
  rankings.ScoreInvasion("lord-me", "al-me", 1, wave,
                         base::Json::array({{{"Type", 1}, {"Count", 500}}}));
  EXPECT_EQ(kills(), 120);
  // Without an inventory here the raid ticket never stops a march.
  EXPECT_TRUE(rankings.SpendRaidTicket("lord-me", nullptr));
}

TEST(RankingPlayTest, TheOwnConquestPlacesFollowTheExploredTiles) {
  ContinentLords roster;
  ASSERT_EQ(roster.AddLord({"lord-me", "Aldwin"}), "");
  RankingPlay rankings;
  ASSERT_EQ(rankings.Load(base::Json::parse(R"({"lords": [
      {"LordID": "lord-a", "WorldConquestTotalScore": 10, "WorldConquestRelicScore": 4},
      {"LordID": "lord-b", "WorldConquestTotalScore": 3}]})")),
            "");
  const auto places = [&] {
    return (*rankings.Reply("lord-me", CommandID::LordRankInfoListBy,
                            {{"RankingTypeList", {10, "x", 6, 10}}}, roster,
                            nullptr))["LordRankingList"];
  };
  // Nothing explored: no place at all.
  EXPECT_TRUE(places().empty());
  rankings.ObserveConquest("lord-me", {{1, 5}, {3, 2}});
  // Seven tiles: second behind lord-a; asked twice, answered twice; a bad entry is passed over.
  const base::Json list = places();
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[0], (base::Json{{"RankingType", 10}, {"Ranking", 1}}));
  EXPECT_EQ(list.back(), list[0]);
  rankings.ObserveConquest("lord-me", {{1, 9}, {3, 2}});
  EXPECT_EQ(places()[0]["Ranking"], 0);
}

TEST(RankingPlayTest, AFixtureThatCannotBeRankedIsRefusedWhole) {
  RankingPlay rankings;
  for (const char* bad :
       {R"({"lords": [{"Nickname": "no id"}]})", R"({"lords": [{"LordID": "a"}, {"LordID": "a"}]})",
        R"({"points": {"one": {"a": 1}}})", R"({"points": {"1": {"a": "x"}}})",
        R"({"history": {"1": {"RankingCycle": 1}}})"})
    EXPECT_NE(rankings.Load(base::Json::parse(bad)), "") << bad;
}

}  // namespace
