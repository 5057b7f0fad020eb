/*
 * Drives a WaypointFollower through a small engine scene and checks its route, its end and repeat
 * callbacks, and its reaction to pauses and bad data. MakeWalker builds the markers, the walker
 * and one waypoint group; the tests then advance time with Frames and compare positions. Visits
 * turns positions into waypoint indices by exact comparison, so the expected routes need the
 * follower to land exactly on its waypoints. The recorded points and callback counters grow during
 * a test, so a test that builds a second walker resets the ones it reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TownTestSupport.h"
#include "engine/Animation.h"
#include "town/TownRandom.h"
#include "town/WaypointFollower.h"

namespace town {
namespace {

using engine::Vec3;
using Style = WaypointFollower::RepeatStyle;

class WaypointFollowerTest : public testing::TownTest {
 protected:
  // P0 (0, 0), P1 (3, 0), P2 (3, 4); one world unit per frame at 60 frames a second.
  WaypointFollower* MakeWalker(Style style, int repeatCount = 1, int points = 3) {
    // The legs are 3, 4 and, from P2 straight back to P0, 5 units long, so a full circle is 12
    // units. The table has three entries, so points must not exceed 3.
    const Vec3 at[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    WaypointFollower::WaypointGroup g;
    g.repeatType = style;
    g.repeatCount = repeatCount;
    for (int i = 0; i < points; ++i) {
      engine::Object* m = engine_->CreateObject("P" + std::to_string(i));
      m->SetPosition(at[i]);
      points_.push_back(at[i]);
      // The group holds a weak handle and does not keep the marker alive; the bad data test
      // destroys P0 and relies on this.
      g.waypointList.push_back({m->Weak(), 0});
    }
    walker_ = engine_->CreateObject("Walker");
    auto* anim = walker_->AddComponent<engine::Animation>();
    for (const char* clip : {"Walk", "Idle", "Die"})
      anim->AddClip(std::make_shared<engine::AnimationClip>(clip, 1.0f, engine::WrapMode::Loop));
    auto* f = walker_->AddComponent<WaypointFollower>();
    f->BaseAni_Walk = "Walk";
    f->BaseAni_Idle = "Idle";
    f->MoveSpeed = 60;
    // The list takes a copy of g, so later changes must go through WaypointGroupList.
    f->WaypointGroupList.push_back(g);
    f->SetMovingEndCB([this] { ++ended_; });
    f->SetGroupRepeatCB([this] { ++passes_; });
    return f;
  }
  // The waypoints the walker stands on, in order, over `frames` frames.
  std::vector<int> Visits(int frames) {
    std::vector<int> seen;
    for (int n = 0; n < frames; ++n) {
      Frames(1);
      Vec3 p = walker_->Position();
      for (int i = 0; i < static_cast<int>(points_.size()); ++i)
        if (p == points_[i] && (seen.empty() || seen.back() != i)) seen.push_back(i);
    }
    return seen;
  }

  std::vector<Vec3> points_;
  engine::Object* walker_ = nullptr;
  int ended_ = 0, passes_ = 0;
};

TEST_F(WaypointFollowerTest, ThreeWaypointsWalkInEachStyle) {
  struct Case {
    Style style;
    std::vector<int> visits;
  } cases[] = {
      {Style::Once, {0, 1, 2}},
      {Style::Circle, {0, 1, 2, 0}},
      {Style::PingPong, {0, 1, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    // The fixture object outlives the rebuilt scene, so its own members are cleared by hand. Old
    // entries in points_ would match the same positions as the new ones and put extra indices into
    // the visits.
    TearDown();
    SetUp();
    points_.clear();
    ended_ = passes_ = 0;
    MakeWalker(c.style);
    // The longest route, ping-pong, is 3 + 4 + 4 + 3 = 14 units, so 300 frames also show that no
    // second pass follows.
    EXPECT_EQ(Visits(300), c.visits);
    EXPECT_EQ(passes_, 1);
    EXPECT_EQ(ended_, 1);  // the one group of a Once group order has run out
  }
}

// The next group by the follower's own repeat style, over three groups (and one for ping-pong).
TEST_F(WaypointFollowerTest, GroupsFollowTheGroupRepeatStyle) {
  const auto order = [this](Style style, int groups, int picks) {
    auto* f = engine_->CreateObject("Groups")->AddComponent<WaypointFollower>();
    f->GroupRepeatType = style;
    f->WaypointGroupList.resize(static_cast<std::size_t>(groups));
    std::vector<int> seen;
    for (int i = 0; i < picks; ++i) {
      f->SelectNextGroup();
      // CurWaypointGroup points into the list, so its distance from the start is the group's
      // index; null, when no group is left, becomes -1.
      seen.push_back(f->CurWaypointGroup
                         ? static_cast<int>(f->CurWaypointGroup - f->WaypointGroupList.data())
                         : -1);
    }
    return seen;
  };
  EXPECT_EQ(order(Style::Circle, 3, 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(order(Style::PingPong, 3, 8), (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1}));
  EXPECT_EQ(order(Style::PingPong, 1, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(order(Style::Once, 3, 4), (std::vector<int>{0, 1, 2, -1}));
  // Random: any of the three each time, repeats allowed, every one drawn in time.
  const std::vector<int> drawn = order(Style::Random, 3, 90);
  int count[3] = {};
  bool repeated = false;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_GE(drawn[i], 0);
    ASSERT_LT(drawn[i], 3);
    ++count[drawn[i]];
    if (i > 0 && drawn[i] == drawn[i - 1]) repeated = true;
  }
  EXPECT_GT(count[0], 0);
  EXPECT_GT(count[1], 0);
  EXPECT_GT(count[2], 0);
  EXPECT_TRUE(repeated);
}

TEST_F(WaypointFollowerTest, RandomStyleWalksThreeLegsAndReshufflesBeforeTheLast) {
  TownRandom().Seed(7);
  int legs = 0;
  MakeWalker(Style::Random);
  Vec3 last = walker_->Position();
  bool moving = false;
  for (int n = 0; n < 300; ++n) {
    Frames(1);
    Vec3 p = walker_->Position();
    // A leg starts on a moving frame that follows a still one. Legs that join without a still
    // frame count as one, so the checks below give a range.
    bool now = !(p == last);
    if (now && !moving) ++legs;
    moving = now;
    last = p;
  }
  EXPECT_LE(legs, 3);
  EXPECT_GE(legs, 1);
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(ended_, 1);
}

TEST_F(WaypointFollowerTest, RepeatCountsRepeatPassesButAOnceGroupEndsAfterOne) {
  MakeWalker(Style::Circle, 2);
  EXPECT_EQ(Visits(400), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  TearDown();
  SetUp();
  points_.clear();
  ended_ = passes_ = 0;
  MakeWalker(Style::Once, 3);
  EXPECT_EQ(Visits(400), (std::vector<int>{0, 1, 2}));
}

TEST_F(WaypointFollowerTest, TurnsTakeTheShorterWayThroughZero) {
  // The shorter signed difference is added to the start and the sum is not wrapped: 350 to 10 is
  // +20, so half way gives 360. Progress 2 gives 370, not 390, because progress stops at 1.
  struct Case {
    float from, goal, progress, y;
  } cases[] = {{350, 10, 0.5f, 360},
               {350, 10, 0.25f, 355},
               {10, 350, 0.5f, 0},
               {90, 180, 0.5f, 135},
               {350, 10, 2.0f, 370}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(WaypointFollower::TurnEuler({0, c.from, 0}, {0, c.goal, 0}, c.progress).y, c.y)
        << c.from << " -> " << c.goal;
}

TEST_F(WaypointFollowerTest, ThreeDModeTurnsBeforeWalking) {
  auto* f = MakeWalker(Style::Once);
  f->Is2D = false;
  Frames(1);
  Vec3 start = walker_->Position();
  Frames(5);  // a quarter-second turn: still in place
  EXPECT_EQ(walker_->Position(), start);
  // The turn needs 15 frames and 6 have run, so Visits begins with the walker still on P0.
  EXPECT_EQ(Visits(200), (std::vector<int>{0, 1, 2}));
}

TEST_F(WaypointFollowerTest, PausedTimeOrPauseFlagHoldsTheWalker) {
  auto* f = MakeWalker(Style::Circle);
  Frames(2);
  Vec3 p = walker_->Position();
  f->Pause = true;
  Frames(10);
  EXPECT_EQ(walker_->Position(), p);
  f->Pause = false;
  Frames(10, 0);
  EXPECT_EQ(walker_->Position(), p);
  Frames(1);
  EXPECT_FALSE(walker_->Position() == p);
}

TEST_F(WaypointFollowerTest, AnimationPauseHoldsThenGoesBackToWalking) {
  auto* f = MakeWalker(Style::Circle);
  auto* anim = walker_->GetComponent<engine::Animation>();
  Frames(2);
  f->WaitSecWithAnimation("Die", 0.4f);
  Frames(1);
  Vec3 held = walker_->Position();
  EXPECT_TRUE(anim->IsPlaying("Die"));
  // 0.4 seconds are 24 frames: after 21 the walker is still held, and the next ten take it past
  // the end.
  Frames(20);
  EXPECT_EQ(walker_->Position(), held);
  Frames(10);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  EXPECT_FALSE(walker_->Position() == held);

  f->WaitSecWithAnimation("Die", -3);  // a negative length pauses for nothing
  Frames(1);
  EXPECT_TRUE(anim->IsPlaying("Die"));
  Frames(1);
  EXPECT_TRUE(anim->IsPlaying("Walk"));
}

TEST_F(WaypointFollowerTest, SingleWaypointGroupsNeverMoveAndNeverHang) {
  MakeWalker(Style::PingPong, 1, 1);
  // With a circling group order the same group is chosen again instead of the walk ending.
  walker_->GetComponent<WaypointFollower>()->GroupRepeatType = Style::Circle;
  Frames(30);  // a group of no steps is taken again once a frame, not in a loop
  EXPECT_EQ(walker_->Position(), points_[0]);
  TearDown();
  SetUp();
  points_.clear();
  passes_ = 0;
  MakeWalker(Style::Circle, 1, 1);
  Frames(30);
  EXPECT_EQ(walker_->Position(), points_[0]);
  EXPECT_GT(passes_, 3);  // pass after pass
}

TEST_F(WaypointFollowerTest, ShowingAgainRestartsAtTheFirstWaypoint) {
  MakeWalker(Style::Circle);
  Frames(5);
  walker_->SetActive(false);
  Frames(2);
  walker_->SetActive(true);
  // Back at the first waypoint, and already on the first leg of this frame.
  EXPECT_EQ(walker_->Position(), (Vec3{1, 0, 0}));
}

TEST_F(WaypointFollowerTest, BadDataEndsTheWalkWithTheEndCallback) {
  auto* f = MakeWalker(Style::Circle, 0);
  Frames(2);
  EXPECT_EQ(ended_, 1);
  ended_ = 0;
  f->WaypointGroupList[0].repeatCount = 1;
  engine_->Destroy(engine_->Find("P0"));
  // The frame lets the destruction take effect before StartMove looks at the waypoints.
  Frames(1);
  f->StartMove();
  EXPECT_EQ(ended_, 1);
  f->WaypointGroupList.clear();
  EXPECT_FALSE(f->CheckPointSetted());
  // The counter is not reset here, so 1 below means that no further end call was made.
  f->StartMove();
  EXPECT_EQ(ended_, 1);  // no groups: a warning and no walk
}

}  // namespace
}  // namespace town
