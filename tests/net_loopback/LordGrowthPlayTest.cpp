// The local server's lord growth: an experience item's sheet amount, the levels its total
// reaches by the status rows (several at once, none past the last row), their skill points and
// fixed rewards granted into the inventory; items that give no experience change nothing; the
// stamina and ticket items' charges by their sheet rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/LordGrowthPlay.h"

namespace {

std::filesystem::path GrowthSourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

base::Json GrowthLord(int level, int64_t exp) {
  return base::Json{{"LordInfo", {{"Nickname", "Aldwin"}, {"Level", level}, {"Experience", exp}}}};
}

base::Json GrowthUse(uint16_t type, int64_t count) {
  return base::Json{{"UseItem", {{"ItemType", type}, {"ItemCount", count}}}};
}

class LordGrowthPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
  }
  void TearDown() override { core::Resmanager::SetBuiltInResources(previous_); }

  engine::Resources shipped_{GrowthSourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
  devserver::LordGrowthPlay growth_;
};

constexpr uint16_t kGrowthExp100 = 5030;
constexpr uint16_t kGrowthExp200 = 5031;
constexpr uint16_t kGrowthFood1 = 3;  // IT_Food1, the level-6 reward's first item

TEST_F(LordGrowthPlayTest, ItemsBelowTheNextLevelOnlyAddExperience) {
  growth_.Load(GrowthLord(5, 1200));
  const auto gain = growth_.UseItems(GrowthUse(kGrowthExp200, 1));
  EXPECT_EQ(gain.exp, 200);
  EXPECT_TRUE(gain.levels.empty());
  base::Json reply = GrowthLord(5, 1200);
  growth_.Overlay(reply);
  EXPECT_EQ(reply["LordInfo"]["Experience"].get<int64_t>(), 1400);
  EXPECT_EQ(reply["LordInfo"]["Level"].get<int>(), 5);
  EXPECT_EQ(reply["LordInfo"]["Nickname"].get<std::string>(), "Aldwin");
}

TEST_F(LordGrowthPlayTest, ATotalPastTwoRowsReachesBothLevelsWithTheirPointsAndRewards) {
  growth_.Load(GrowthLord(5, 1200));
  // 1200 + 20 × 100 = 3200: level 6 (1600) and level 7 (3200), the last row.
  const auto gain = growth_.UseItems(GrowthUse(kGrowthExp100, 20));
  EXPECT_EQ(gain.levels, (std::vector<int32_t>{6, 7}));
  EXPECT_EQ(gain.skillPoints, 4);
  EXPECT_EQ(gain.fixRewards, (std::vector<int32_t>{9601}));
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": []})")), "");
  base::Json wallet = base::Json::object();
  growth_.GrantRewards(gain, &items, wallet);
  EXPECT_EQ(items.Held(kGrowthExp100), 1);
  EXPECT_EQ(items.Held(kGrowthFood1), 5);
  // No row past the last level: more experience adds up but no level.
  EXPECT_TRUE(growth_.Add(100000).levels.empty());
  EXPECT_EQ(growth_.Level(), 7);
}

TEST_F(LordGrowthPlayTest, ItemsThatGiveNoExperienceChangeNothing) {
  growth_.Load(GrowthLord(5, 1200));
  for (const base::Json& request :
       {GrowthUse(8, 1), GrowthUse(kGrowthExp100, 0), GrowthUse(kGrowthExp100, -3),
        base::Json::object(), base::Json{{"UseItem", "x"}}})
    EXPECT_EQ(growth_.UseItems(request).exp, 0) << request.dump();
  EXPECT_EQ(growth_.Experience(), 1200);
}

TEST_F(LordGrowthPlayTest, StaminaAndTicketItemsChargeTheirSheetAmountPerItem) {
  constexpr uint16_t kStamina1 = 8;          // 10 stamina each
  constexpr uint16_t kDungeonTicket = 6520;  // 1 ticket each
  const auto stamina = growth_.Charges(GrowthUse(kStamina1, 3));
  EXPECT_EQ(stamina.stamina, 30);
  EXPECT_EQ(stamina.dungeonTickets, 0);
  const auto tickets = growth_.Charges(GrowthUse(kDungeonTicket, 2));
  EXPECT_EQ(tickets.dungeonTickets, 2);
  EXPECT_EQ(tickets.stamina, 0);
  EXPECT_EQ(growth_.Charges(GrowthUse(kStamina1, INT64_MAX)).stamina, INT64_MAX);
  for (const base::Json& request : {GrowthUse(kGrowthExp100, 1), GrowthUse(kStamina1, 0),
                                    GrowthUse(kDungeonTicket, -1), base::Json::object()}) {
    const auto none = growth_.Charges(request);
    EXPECT_EQ(none.stamina + none.huntTickets + none.dungeonTickets, 0) << request.dump();
  }
}

}  // namespace
