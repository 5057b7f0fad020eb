// The local server's mission event: the rotation's mission on the server's weekday, the lords'
// places by points (unranked without any), and training that earns the mission's point rows and
// grants each step it reaches once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/Resmanager.h"
#include "engine/Resources.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/MissionEventPlay.h"

namespace {

using packet_client2continent::CommandID;

// 2023-11-05 12:00 UTC, a Sunday.
constexpr int64_t kMissionSunday = 1699185600'000'000'000LL;
constexpr uint16_t kMissionFood1 = 3;

std::filesystem::path MissionSourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

base::Json MissionTrain(int64_t count) {
  return base::Json{{"Unit", {{"Type", 1}, {"Count", count}}}};
}

class MissionEventPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
    play_ = std::make_unique<devserver::MissionEventPlay>();
  }
  void TearDown() override {
    play_.reset();
    core::Resmanager::SetBuiltInResources(previous_);
  }
  std::string Load(int rotation) {
    return play_->Load(base::Json{{"rotation", rotation},
                                  {"lords",
                                   {{"me", {{"Point", 2600}, {"RotationPoint", 9000}}},
                                    {"a", {{"Point", 5200}, {"RotationPoint", 30000}}},
                                    {"b", {{"Point", 2800}, {"RotationPoint", 8000}}}}}});
  }
  base::Json Mine(const std::string& lord = "me") {
    return *play_->Reply(CommandID::GetMyMissionEventInfo, lord, kMissionSunday);
  }

  engine::Resources shipped_{MissionSourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
  std::unique_ptr<devserver::MissionEventPlay> play_;
};

TEST_F(MissionEventPlayTest, PlacesComeFromTheLordsPointsAndAnUnknownLordIsUnranked) {
  ASSERT_EQ(Load(2), "");
  const auto rotation = *play_->Reply(CommandID::GetMissionEventInfo, "me", kMissionSunday);
  EXPECT_EQ(rotation["CurrentRotationType"], 2);
  EXPECT_EQ(rotation["CurrentMissionType"], 2);  // training, every day of this rotation
  EXPECT_EQ(rotation["CurrentWeekDay"], 0);
  const base::Json me = Mine();
  EXPECT_EQ(me["Point"], 2600);
  EXPECT_EQ(me["MissionRank"], 3);
  EXPECT_EQ(me["RotationRank"], 2);
  EXPECT_EQ(me["RewardCount"], 1);  // 1,000 reached, 3,000 not
  const base::Json stranger = Mine("nobody");
  EXPECT_EQ(stranger["MissionRank"], -1);
  EXPECT_EQ(stranger["RotationRank"], -1);
  EXPECT_EQ(stranger["RewardCount"], 0);
  EXPECT_FALSE(play_->Reply(CommandID::MyLordInfo, "me", kMissionSunday));
  EXPECT_NE(Load(99), "");  // no such rotation row
}

TEST_F(MissionEventPlayTest, EachTurnKeepsTheEndedPlacesAndStartsThePointsAgain) {
  constexpr int64_t kDay = 86'400'000'000'000LL;
  const int64_t saturday = kMissionSunday + 6 * kDay;
  ASSERT_EQ(Load(2), "");
  auto history = [&](CommandID cmd, int64_t now) {
    return (*play_->Reply(cmd, "me", now))["HistoryList"];
  };
  EXPECT_EQ(history(CommandID::GetMissionEventMissionHistory, saturday).size(), 0u);
  // Saturday's turn is the week's: the day and the rotation are both kept, best first.
  const int64_t sunday = saturday + kDay;
  const base::Json days = history(CommandID::GetMissionEventMissionHistory, sunday);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0]["RegisterDate"], sunday - sunday % kDay);
  EXPECT_EQ(days[0]["MissionType"], 2);
  const base::Json& ranks = days[0]["RankList"];
  ASSERT_EQ(ranks.size(), 3u);
  EXPECT_EQ(ranks[0]["LordID"], "a");
  EXPECT_EQ(ranks[2]["LordID"], "me");
  EXPECT_EQ(ranks[2]["Rank"], 3);
  EXPECT_EQ(ranks[2]["Point"], 2600);
  const base::Json weeks = history(CommandID::GetMissionEventRotationHistory, sunday);
  ASSERT_EQ(weeks.size(), 1u);
  EXPECT_EQ(weeks[0]["RankList"][1]["LordID"], "me");
  EXPECT_EQ(weeks[0]["RankList"][1]["Point"], 9000);
  const base::Json me = *play_->Reply(CommandID::GetMyMissionEventInfo, "me", sunday);
  EXPECT_EQ(me["Point"], 0);
  EXPECT_EQ(me["MissionRank"], -1);
  // A day without points adds nothing; a clock that goes back closes nothing.
  EXPECT_EQ(history(CommandID::GetMissionEventMissionHistory, sunday + 2 * kDay).size(), 1u);
  EXPECT_EQ(history(CommandID::GetMissionEventRotationHistory, saturday).size(), 1u);
}

TEST_F(MissionEventPlayTest, TrainingEarnsPointsAndEachStepIsGrantedOnce) {
  ASSERT_EQ(Load(2), "");
  devserver::ContinentItems items;
  base::Json wallet = base::Json::object();
  const int64_t food = items.Held(kMissionFood1);
  // 40 units at 10 points each reach the 3,000 step.
  auto granted =
      play_->Observe(CommandID::TrainUnit, MissionTrain(40), "me", kMissionSunday, &items, wallet);
  EXPECT_EQ(granted, std::vector<int32_t>{16102});
  EXPECT_EQ(items.Held(kMissionFood1), food + 10);
  EXPECT_EQ(Mine()["Point"], 3000);
  EXPECT_EQ(Mine()["MissionRank"], 2);
  EXPECT_EQ(Mine()["RewardCount"], 2);
  // Below the next step nothing more is granted.
  granted =
      play_->Observe(CommandID::TrainUnit, MissionTrain(1), "me", kMissionSunday, &items, wallet);
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(Mine()["Point"], 3010);
  // Other commands earn nothing.
  play_->Observe(CommandID::MyLordInfo, base::Json::object(), "me", kMissionSunday, &items, wallet);
  EXPECT_EQ(Mine()["Point"], 3010);
}

TEST_F(MissionEventPlayTest, TrainingCountsNothingDuringAKillMission) {
  ASSERT_EQ(Load(3), "");
  devserver::ContinentItems items;
  base::Json wallet = base::Json::object();
  EXPECT_TRUE(
      play_->Observe(CommandID::TrainUnit, MissionTrain(500), "me", kMissionSunday, &items, wallet)
          .empty());
  EXPECT_EQ(Mine()["Point"], 2600);
}

}  // namespace
