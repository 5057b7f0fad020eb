// The mission event's figures on the shipped sheets and texts: the rank text at its bounds, the
// bar's fill against unevenly placed markers, the reward rows folded by group, and the screen
// opened with a reply: step marks by the rewarded count and the first-item cell of a step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/event/MissionEventScreens.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace {

namespace pc = packet_client2continent;
using ui::PopupType;

// Checks the mission event's calculations on hand-made numbers, then the whole screen on shipped
// data. The bar and fold tests need no fixture; the others run on MissionEventUITest. There the
// screen's data arrives by two ways: SetUp stores the current rotation in
// core::GameData::EventInfo, and Open() then hands over the player's own reply as a popup
// argument. A second Open() without a close brings a newer reply to the screen already showing.
TEST(MissionEventBarTest, FillMeetsEachMarkerAtItsStepWhateverTheSpacing) {
  const std::vector<int64_t> steps = {100, 300, 1000};
  const std::vector<float> xs = {50, 100, 400};  // not evenly spaced, last short of the end
  struct Case {
    int64_t point;
    float position;
  };
  // Between two markers the fill moves in proportion: 650 is halfway from 300 to 1000, so it
  // stands halfway from 100 to 400, at 250. The first stretch starts at point 0, position 0, and
  // beyond the last step the fill stays at 400.
  const Case cases[] = {{0, 0},     {50, 25},   {100, 50},   {200, 75},
                        {300, 100}, {650, 250}, {1000, 400}, {99999, 400}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(content::MissionEventBarPosition(c.point, steps, xs), c.position) << c.point;
  // Equal steps are reached together and never divide by zero.
  EXPECT_FLOAT_EQ(content::MissionEventBarPosition(150, {100, 100, 200}, {10, 20, 30}), 25);
  // In the case above, 150 is halfway from 100 to 200 and starts from the later of the two equal
  // markers, 20, which gives 25. Without steps there is no marker to read, and the result is 0.
  EXPECT_FLOAT_EQ(content::MissionEventBarPosition(5, {}, {}), 0);
}

TEST(MissionEventFoldTest, RowsOfOneGroupFoldIntoItsFirstEntryEvenWhenApart) {
  struct Row {
    int32_t Rank, RewardGroupIDX, FixRewardIDX;
  };
  const std::vector<Row> rows = {{1, 1, 11}, {2, 2, 12}, {3, 2, 12}, {4, 3, 13}, {5, 2, 12}};
  // The rank is read through a callable, so the row type's rank field is the caller's choice.
  // Entries keep the order in which their groups first appear.
  const auto out = content::FoldRankRewards(rows, [](const Row& r) { return r.Rank; });
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].minRank, 1);
  EXPECT_EQ(out[0].maxRank, 1);
  EXPECT_EQ(out[1].minRank, 2);
  // Group 2 holds ranks 2, 3 and 5, so its range of 2 to 5 also covers rank 4, which belongs to
  // the next entry.
  EXPECT_EQ(out[1].maxRank, 5);  // spans its first to its last rank
  EXPECT_EQ(out[1].fixRewardIDX, 12);
  EXPECT_EQ(out[2].minRank, 4);
  EXPECT_EQ(out[2].maxRank, 4);
}

class MissionEventUITest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterMissionEventScreens();
    auto rotation = std::make_shared<pc::RspGetMissionEventInfo_data>();
    rotation->CurrentRotationType = 2;
    rotation->CurrentMissionType = 2;  // training
    rotation->CurrentWeekDay = 0;
    core::GameData::EventInfo->rspGetMissionEventInfo_data = rotation;
  }
  // The engine and its popups go before the shipped data they may read.
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  // The ranks are fixed: -1 gives the stage tab no rank, and 6000 puts the overall tab past the
  // cap.
  void Open(int32_t rewardCount, int64_t point) {
    auto rsp = std::make_shared<pc::RspGetMyMissionEventInfo_data>();
    rsp->Point = point;
    rsp->MissionRank = -1;
    rsp->RotationRank = 6000;
    rsp->RewardCount = rewardCount;
    // The cast relies on both enums giving this popup the same number.
    ui_->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::MissionEvent), false,
                           {rsp});
    Frames(1);
  }
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(MissionEventUITest, RankTextNumbersUpToTheCapThenTheCapThenNoRank) {
  struct Case {
    int32_t rank;
    const char* text;
  };
  // The cap itself is still written as a plain number; the plus starts one above it. Zero counts
  // as a number, and -1 stands for no rank.
  const Case cases[] = {{0, "0"},         {1, "1"},          {5000, "5,000"},
                        {5001, "5,000+"}, {90000, "5,000+"}, {-1, "Unranked"}};
  for (const auto& c : cases) EXPECT_EQ(content::MissionEventRankText(c.rank), c.text) << c.rank;
}

TEST_F(MissionEventUITest, StepMarksFollowTheRewardedCount) {
  const std::string steps = "MissionEventPopup(Clone)/Pages/MyPoint/Steps/";
  // With none or all four steps rewarded, one condition, count > 0, holds for each mark. A count
  // in between would need i <= count.
  for (int count : {0, 4}) {
    SCOPED_TRACE(count);
    Open(count, 20000);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown(steps + std::to_string(i) + "/Check"), count > 0);
  }
  // Past the last step the bar stops at the last marker.
  EXPECT_NE(Dump().find("PointBar UIProgressBar value=1.00"), std::string::npos);
  EXPECT_EQ(Text("MissionEventPopup(Clone)/Tabs/Stage/Label"), "Stage rank: Unranked");
  EXPECT_EQ(Text("MissionEventPopup(Clone)/Tabs/Overall/Label"), "Overall rank: 5,000+");
  // This is the name for the rotation, mission and week day stored by SetUp.
  EXPECT_EQ(Text("MissionEventPopup(Clone)/MissionName"), "[Stage 7/7] Trainer's Stage");
}

TEST_F(MissionEventUITest, TheChosenPageSurvivesANewReply) {
  Open(1, 2600);
  EXPECT_TRUE(Shown("MissionEventPopup(Clone)/Pages/MyPoint"));
  Press("MissionEventPopup(Clone)/Tabs/Overall");
  Frames(1);
  EXPECT_TRUE(Shown("MissionEventPopup(Clone)/Pages/OverallRank"));
  EXPECT_FALSE(Shown("MissionEventPopup(Clone)/Pages/MyPoint"));
  // The popup is not closed first, so the reply must renew the figures and leave the chosen tab
  // alone.
  Open(2, 3000);
  EXPECT_TRUE(Shown("MissionEventPopup(Clone)/Pages/OverallRank"));
  EXPECT_EQ(Text("MissionEventPopup(Clone)/Tabs/Point/Label"), "My points: 3,000");
}

// A page pulled down and left comes back at its start.
TEST_F(MissionEventUITest, ATabShowsItsPageFromTheStart) {
  Open(1, 2600);
  Press("MissionEventPopup(Clone)/Tabs/Stage");
  Frames(1);
  engine::Object* page = widgets::FindByPath(*root_, "MissionEventPopup(Clone)/Pages/StageRank");
  ASSERT_NE(page, nullptr);
  auto* scroll = page->GetComponentInChildren<widgets::UIScrollView>();
  ASSERT_NE(scroll, nullptr);
  // The start is measured, not assumed, since the layout decides where the scroll view rests.
  const float start = scroll->GetObject().LocalPosition().y;
  scroll->MoveRelative({0, 120, 0});
  // Without a real move here, the last check would pass even if the page never went back to its
  // start.
  ASSERT_NE(scroll->GetObject().LocalPosition().y, start);
  Press("MissionEventPopup(Clone)/Tabs/Point");
  Press("MissionEventPopup(Clone)/Tabs/Stage");
  Frames(1);
  EXPECT_EQ(scroll->GetObject().LocalPosition().y, start);
}

}  // namespace
