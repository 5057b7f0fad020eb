// The red dots: what each kind counts, the total counting kinds and not items, no dot outside
// an alliance, and the single markers matching their own row only.
#include "AllianceScreensFixture.h"

#include "alliance/AllianceNotification.h"
#include "rules/alliance/AllianceDisplay.h"
#include "support/CoreServices.h"
#include "tables/groups/repeatperiodTable.h"
#include "widgets/Label.h"

namespace alliancetest {
namespace {

using alliance::AllianceNotification;
using Kind = AllianceNotification::Notification;

class AllianceNotificationTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    button_ = engine_->CreateObject("Button", root_);
    for (Kind k : {Kind::Total, Kind::War, Kind::Shop, Kind::Support, Kind::Tech})
      AllianceNotification::Attach(*button_, k,
                                   k == Kind::Total || k == Kind::War || k == Kind::Support);
    marker_ = button_->GetComponent<AllianceNotification>();
    Frames(1);  // registered with the hub
    // Nothing new: the mission seen now, at the grade its points give.
    auto& seen = *core::GameData::MyAllianceInfo->allianceNotiInfo->missionNotiInfo;
    seen.type = static_cast<uint16_t>(rules::GameUtils::GetAlMissionGradeType(0));
    seen.time = std::numeric_limits<int64_t>::max();
  }
  static void NewGoods(std::vector<uint16_t> goods) {
    auto& held = *core::GameData::MyAllianceInfo;
    held.goodsList.clear();
    for (uint16_t g : goods) held.goodsList.push_back({.GoodsType = g, .Amount = 1});
  }
  bool Dot(size_t i) { return marker_->infoList[i].icon.Get()->ActiveSelf(); }
  std::string Count(size_t i) { return marker_->infoList[i].label.Get()->Text(); }

  engine::Object* button_ = nullptr;
  AllianceNotification* marker_ = nullptr;
};

TEST_F(AllianceNotificationTest, TheTotalCountsKindsWhileEachKindCountsItsOwn) {
  marker_->Set();
  for (size_t i = 0; i < marker_->infoList.size(); ++i) EXPECT_FALSE(Dot(i)) << i;

  core::GameData::MyAllianceInfo->warListCount = 3;
  NewGoods({501, 502});
  core::GameData::MyAllianceInfo->allianceNotiInfo->shopNotiInfoList = {501};
  Hub()->NotifyChangedAllianceNotification();
  ASSERT_TRUE(Dot(0));
  EXPECT_EQ(Count(0), "2");  // war and shop
  ASSERT_TRUE(Dot(1));
  EXPECT_EQ(Count(1), "3");
  EXPECT_TRUE(Dot(2));
  EXPECT_FALSE(Dot(3));
  EXPECT_FALSE(Dot(4));

  // Seen goods clear the shop dot; the total follows.
  core::GameData::MyAllianceInfo->allianceNotiInfo->shopNotiInfoList = {501, 502};
  Hub()->NotifyChangedAllianceNotification();
  EXPECT_FALSE(Dot(2));
  EXPECT_EQ(Count(0), "1");
}

TEST_F(AllianceNotificationTest, NoDotOutsideAnAlliance) {
  core::GameData::MyAllianceInfo->warListCount = 3;
  NewGoods({501});
  marker_->Set();
  ASSERT_TRUE(Dot(0));
  LeaveAlliance();
  Hub()->NotifyChangedAllianceNotification();
  for (size_t i = 0; i < marker_->infoList.size(); ++i) EXPECT_FALSE(Dot(i)) << i;
}

TEST_F(AllianceNotificationTest, AMissionGradeNotSeenShowsItsDot) {
  engine::Object* mission = engine_->CreateObject("Mission", root_);
  auto* marker = AllianceNotification::Attach(*mission, Kind::Mission, false);
  auto& seen = *core::GameData::MyAllianceInfo->allianceNotiInfo->missionNotiInfo;
  // No mission reset is scheduled in the shipped sheets: an old look alone is no news.
  seen.time = 0;
  marker->Set();
  EXPECT_FALSE(marker->infoList[0].icon.Get()->ActiveSelf());
  seen.type = 3;  // a grade other than the one the points give now
  marker->Set();
  EXPECT_TRUE(marker->infoList[0].icon.Get()->ActiveSelf());
}

// The mission's dot compares the last look with the day before the next reset: at the ends of
// the server clock's range that difference saturates instead of wrapping round.
TEST_F(AllianceNotificationTest, AMissionLookAtTheClocksEndsNeverWraps) {
  auto periods = std::make_shared<nDataTables::crepeatperiodTable>();
  periods->RepeatPeriod_Hour.resize(1);
  periods->RepeatPeriod_Hour[0].RepeatWorkType =
      nDataTables::RepeatWorkType::RWT_AllianceMissionReset;
  periods->RepeatPeriod_Hour[0].RepeatHour_00 = 1;
  datatables::Install(periods);
  test::FakeTransport transport;
  auto* previous = core::services::Set<core::services::Transport>(&transport);
  engine::Object* mission = engine_->CreateObject("Mission", root_);
  auto* marker = AllianceNotification::Attach(*mission, Kind::Mission, false);
  auto& seen = *core::GameData::MyAllianceInfo->allianceNotiInfo->missionNotiInfo;
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t now, seenAt;
    bool dot;
  } cases[] = {{kMin, kMin, false},
               {kMin + 1, kMin, false},
               {kMax, kMax, false},
               // 2026-12-28: a look from before the period began is news.
               {1'798'416'000'000'000'000, kMin, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now);
    transport.serverTick = c.now;
    seen.time = c.seenAt;
    marker->Set();
    EXPECT_EQ(marker->infoList[0].icon.Get()->ActiveSelf(), c.dot);
  }
  core::services::Set<core::services::Transport>(previous);
}

TEST_F(AllianceNotificationTest, ASingleMarkerShowsForItsOwnRowOnly) {
  NewGoods({501, 502});
  core::GameData::MyAllianceInfo->allianceNotiInfo->shopNotiInfoList = {501};
  const struct {
    alliance::AllianceBaseNotification::NotiType type;
    int32_t goods;
    bool shown;
  } cases[] = {{alliance::AllianceBaseNotification::NotiType::List, 502, true},
               {alliance::AllianceBaseNotification::NotiType::List, 501, false},
               {alliance::AllianceBaseNotification::NotiType::List, 999, false},
               {alliance::AllianceBaseNotification::NotiType::Tab, 999, true},
               {static_cast<alliance::AllianceBaseNotification::NotiType>(5), 502, false}};
  for (const auto& c : cases) {
    engine::Object* row = engine_->CreateObject("Row", root_);
    engine::Object* dot = engine_->CreateObject("Dot", row);
    auto* marker = row->AddComponent<alliance::AllianceShopNotification>();
    marker->noti = dot->Weak();
    marker->notiType = c.type;
    marker->goodsType = c.goods;
    marker->Set();
    EXPECT_EQ(dot->ActiveSelf(), c.shown) << c.goods << "/" << static_cast<int>(c.type);
  }
}

}  // namespace
}  // namespace alliancetest
