/*
 * Checks that a change of VIP points is told to the views and capped at the top level, and that
 * the active-time timer gives its notices in order. New points are written to the lord record
 * first; ApplyVIPPoint then compares them with the earlier points and level passed in.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubItemFixture.h"
#include "core/MyTownInfo.h"
#include "support/HolderFakes.h"
#include "tables/groups/VIPTable.h"

namespace hubtest {
namespace {

// Reduces the remaining time to "ended" below 1 or "running", so the tests need no exact time.
struct VIPView : core::GameNotification {
  std::vector<std::string> heard;
  void OnUpdateVIPPoint() override { heard.push_back("points"); }
  void OnStartVIPActiveTimer() override { heard.push_back("start"); }
  void OnUpdateVIPActiveTimer(int64_t remain) override {
    heard.push_back(remain < 1 ? "ended" : "running");
  }
  void OnFinishVIPActiveTimer() override { heard.push_back("finish"); }
};

class HubVIPTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    auto vip = std::make_shared<nDataTables::cVIPTable>();
    // The table and the fake holder get the same levels, so both sources agree: level 2 runs from
    // 200 to 999 and level 3 starts at 1000.
    for (const auto& [level, start] :
         std::vector<std::pair<int, int>>{{1, 0}, {2, 200}, {3, 1000}}) {
      nDataTables::cVIP_Attribute a;
      a.VipLevel = level;
      a.VipPointRequired = start;
      vip->VIP_Attribute.push_back(a);
      nDataTables::cVIP_Effect e;
      e.VipLevel = level;
      vip->VIP_Effect.push_back(e);
      holders_.fake.vipLevels.push_back({level, start});
    }
    datatables::Install(vip);
    view_ = engine_->CreateObject("v")->AddComponent<VIPView>();
    Frame(0.01);
  }
  pc::MyLordObj& Lord() { return *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo; }
  VIPView* view_ = nullptr;
  test::ScopedHolderTables holders_;
};

TEST_F(HubVIPTest, PointChangesAnnounceAndCapAtTheTopLevel) {
  auto& hub = *routine::GameRoutine::instance();
  Lord().VipPoint = 750;
  auto same = hub.ApplyVIPPoint(750, 2);
  EXPECT_FALSE(same.pointChanged);
  EXPECT_FALSE(same.levelUp);
  EXPECT_TRUE(view_->heard.empty());

  Lord().VipPoint = 800;  // within level 2
  auto within = hub.ApplyVIPPoint(750, 2);
  EXPECT_TRUE(within.pointChanged);
  EXPECT_FALSE(within.levelUp);

  // Two levels at once: one rise from the level before, points beyond the top not kept.
  view_->heard.clear();
  // 1300 lies in level 3 and is cut to 1000, the points at which that top level starts. One notice
  // covers the whole jump.
  Lord().VipPoint = 1300;
  auto rise = hub.ApplyVIPPoint(100, 1);
  EXPECT_TRUE(rise.levelUp);
  EXPECT_EQ(rise.fromLevel, 1);
  EXPECT_EQ(Lord().VipPoint, 1000);
  EXPECT_EQ(view_->heard, std::vector<std::string>{"points"});
}

TEST_F(HubVIPTest, AnEndedActiveTimeStartsAnnouncesOnceAndFinishesAfterOneWait) {
  Lord().VipEndTick = 0;  // long past
  routine::GameRoutine::instance()->StartVIPActiveTimer();
  EXPECT_EQ(view_->heard, (std::vector<std::string>{"start", "ended"}));
  // The finish comes after a wait, so frames run until the third entry; the limit of 200 keeps a
  // missing finish from looping without end.
  for (int i = 0; i < 200 && view_->heard.size() < 3; ++i) Frame(0.1);
  EXPECT_EQ(view_->heard, (std::vector<std::string>{"start", "ended", "finish"}));
}

}  // namespace
}  // namespace hubtest
