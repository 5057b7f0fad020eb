// The depot's and the trading post's arithmetic: capacities that count the depot level's ratio
// in whole hundreds, requests kept within the room and what the source holds, cargo room in
// whole units, and what arrives after the trading post's tax.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "rules/alliance/ResourcePost.h"

namespace {

namespace GU = rules::GameUtils;

TEST(ResourcePostRulesTest, DepotCapacityCountsTheRatioInWholeHundreds) {
  const struct {
    int64_t base;
    float ratio;
    int64_t want;
  } cases[] = {{1000, 50, 1000},
               {1000, 100, 2000},
               {1000, 150, 2000},
               {1000, 200, 3000},
               {1000, 0, 1000},
               {0, 100, 0},
               // Past 32 bits: late-game capacities must not wrap.
               {3'000'000'000, 100, 6'000'000'000}};
  for (const auto& c : cases)
    EXPECT_EQ(GU::DepotCapacity(c.base, c.ratio), c.want) << c.base << " x " << c.ratio;
}

TEST(ResourcePostRulesTest, ARequestStaysWithinTheRoomAndWhatTheSourceHolds) {
  const struct {
    const char* what;
    bool open;
    int64_t amount, chosen, available, room;
    std::optional<int64_t> want;
  } cases[] = {
      {"a closed row", false, 5, 0, 100, 100, std::nullopt},
      {"a negative amount", true, -1, 0, 100, 100, std::nullopt},
      {"the same amount", true, 4, 4, 100, 100, std::nullopt},
      {"one more", true, 5, 4, 100, 100, 5},
      // 800 of room in the depot, 300 deposited of a day's 1,000: 500 still fit.
      {"past the day's room", true, 900, 0, 5000, 500, 500},
      {"more than the source holds", true, 900, 0, 200, 500, 200},
      // The source holds more than the room: the room wins.
      {"typed past both", true, 9000, 100, 5000, 400, 500},
      {"nothing left to add", true, 201, 200, 200, 500, std::nullopt},
      {"no room: more", true, 11, 10, 100, 0, std::nullopt},
      {"no room: less", true, 9, 10, 100, 0, 9},
      {"less with room", true, 3, 10, 100, 50, 3},
      {"past 32 bits", true, 5'000'000'000, 0, 6'000'000'000, 4'000'000'000, 4'000'000'000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GU::AcceptPostAmount(c.open, c.amount, c.chosen, c.available, c.room), c.want)
        << c.what;
}

TEST(ResourcePostRulesTest, CargoRoomIsInWholeUnits) {
  // A cargo of 1,000 and wood of weight 3: 333 fit, weighing 999.
  EXPECT_EQ(GU::CargoRoomUnits(1000, 0, 3), 333);
  EXPECT_EQ(GU::AcceptPostAmount(true, 400, 0, 10'000, GU::CargoRoomUnits(1000, 0, 3)), 333);
  // 990 of 1,000 used: iron of weight 4 goes only 2 further, whatever is asked.
  EXPECT_EQ(GU::CargoRoomUnits(1000, 990, 4), 2);
  EXPECT_EQ(GU::AcceptPostAmount(true, 50, 10, 10'000, GU::CargoRoomUnits(1000, 990, 4)), 12);
  // A weightless resource has no room at all.
  EXPECT_EQ(GU::CargoRoomUnits(1000, 0, 0), 0);
  EXPECT_EQ(GU::CargoRoomUnits(1000, 1000, 1), 0);
}

TEST(ResourcePostRulesTest, TheReceiverGetsTheAmountLessTheTaxRoundedDown) {
  const struct {
    int64_t sent;
    float rate;
    int64_t want;
  } cases[] = {{1000, 12.5f, 875}, {7, 12.5f, 6}, {0, 12.5f, 0}, {1000, 0, 1000}, {1, 50, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GU::AmountAfterTax(c.sent, c.rate), c.want) << c.sent << " at " << c.rate;
}

TEST(ResourcePostRulesTest, ListsComeInTheFourResourceOrder) {
  using nDataTables::StackableType;
  std::vector<packet_client2continent::Resource> mixed(3);
  mixed[0] = {static_cast<uint16_t>(StackableType::RT_Iron), 4};
  mixed[1] = {static_cast<uint16_t>(StackableType::RT_Food), 1};
  mixed[2] = {static_cast<uint16_t>(StackableType::RT_Food), 99};  // the first one counts
  const auto ordered = GU::InPostOrder(mixed);
  ASSERT_EQ(ordered.size(), 4u);
  EXPECT_EQ(ordered[0].Amount, 1);
  EXPECT_EQ(ordered[1].Amount, 0);  // wood absent
  EXPECT_EQ(ordered[3].Type, static_cast<uint16_t>(StackableType::RT_Iron));
  EXPECT_EQ(ordered[3].Amount, 4);
  EXPECT_EQ(GU::GetStackableTypeNumnber(StackableType::RT_Stone), 2);
  EXPECT_EQ(GU::GetStackableTypeNumnber(StackableType::RT_SilverCoin), 0);
}

}  // namespace
