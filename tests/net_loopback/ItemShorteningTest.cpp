#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"

namespace {

constexpr int64_t kItemsWorkSec = 1'000'000'000;

// A skill's shortening of every hammer adds to what items took off one slot, and moves every
// listed hammer's end in the reply the client reads next.
TEST(ItemShorteningTest, AShorteningOfEveryWorkAddsToEachSlotsOwn) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load({{"items", base::Json::array()}}), "");
  items.ShortenWork("hammer:2", 60 * kItemsWorkSec);
  items.ShortenWork("hammer:*", 600 * kItemsWorkSec);
  items.ShortenWork("tech", 0);  // nothing taken is no shortening
  EXPECT_EQ(items.ShortenedBy("hammer:2"), 660 * kItemsWorkSec);
  EXPECT_EQ(items.ShortenedBy("hammer:3"), 600 * kItemsWorkSec);
  EXPECT_EQ(items.ShortenedBy("hammer:*"), 600 * kItemsWorkSec);
  EXPECT_EQ(items.ShortenedBy("train:4"), 0);
  EXPECT_EQ(items.ShortenedBy("tech"), 0);

  base::Json reply{{"Hammers",
                    {{{"Slot", 2}, {"EndTick", 1000 * kItemsWorkSec}},
                     {{"Slot", 3}, {"EndTick", 900 * kItemsWorkSec}}}}};
  ASSERT_TRUE(items.OverlayWork(packet_client2continent::CommandID::MyHammerInfo, reply));
  EXPECT_EQ(reply["Hammers"][0]["EndTick"].get<int64_t>(), 340 * kItemsWorkSec);
  EXPECT_EQ(reply["Hammers"][1]["EndTick"].get<int64_t>(), 300 * kItemsWorkSec);

  base::Json trainings{{"InfoList", {{{"BuildingPos", 4}, {"EndTick", 50 * kItemsWorkSec}}}}};
  EXPECT_FALSE(
      items.OverlayWork(packet_client2continent::CommandID::MyTownTrainingInfoList, trainings));
  EXPECT_EQ(trainings["InfoList"][0]["EndTick"].get<int64_t>(), 50 * kItemsWorkSec);
}

}  // namespace
