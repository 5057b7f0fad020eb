#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PathFinding.h"

namespace {

using engine::GridPoint;
using engine::NavGrid;

// 5 x 5 with a wall at x = 2 from y = 0 to 3; the only gap is at the top (y = 4).
NavGrid WalledGrid() {
  NavGrid g(5, 5);
  for (int y = 0; y < 4; ++y) g.SetWalkable(2, y, false);
  return g;
}

TEST(PathFinding, GridPathGoesAroundTheWall) {
  NavGrid g = WalledGrid();
  auto four = g.FindPath({0, 0}, {4, 0});
  ASSERT_FALSE(four.empty());
  EXPECT_EQ(four.front(), (GridPoint{0, 0}));
  EXPECT_EQ(four.back(), (GridPoint{4, 0}));
  EXPECT_EQ(four.size(), 13u);  // up 4, across 4, down 4
  for (size_t i = 1; i < four.size(); ++i) {
    EXPECT_TRUE(g.IsWalkable(four[i].x, four[i].y));
    EXPECT_EQ(std::abs(four[i].x - four[i - 1].x) + std::abs(four[i].y - four[i - 1].y), 1);
  }
  auto eight = g.FindPath({0, 0}, {4, 0}, NavGrid::Neighbours::Eight);
  EXPECT_LT(g.PathCost(eight), g.PathCost(four));
  // A diagonal never slips past the wall's end corner.
  for (size_t i = 1; i < eight.size(); ++i) {
    GridPoint a = eight[i - 1], b = eight[i];
    if (a.x != b.x && a.y != b.y) {
      EXPECT_TRUE(g.IsWalkable(b.x, a.y) && g.IsWalkable(a.x, b.y));
    }
  }
}

TEST(PathFinding, GridEdgeCases) {
  NavGrid g = WalledGrid();
  EXPECT_EQ(g.FindPath({1, 1}, {1, 1}), (std::vector<GridPoint>{{1, 1}}));
  EXPECT_TRUE(g.FindPath({0, 0}, {2, 0}).empty());   // goal on the wall
  EXPECT_TRUE(g.FindPath({-1, 0}, {4, 0}).empty());  // outside
  g.SetWalkable(2, 4, false);                        // close the gap
  EXPECT_TRUE(g.FindPath({0, 0}, {4, 0}).empty());
  NavGrid costly(3, 1);
  costly.SetCost(1, 0, 5);
  EXPECT_FLOAT_EQ(costly.PathCost(costly.FindPath({0, 0}, {2, 0})), 6);
}

TEST(PathFinding, WaypointGraphShortestAndPartialPaths) {
  engine::WaypointGraph g;
  int a = g.AddNode({0, 0, 0});
  int b = g.AddNode({10, 0, 0});
  int c = g.AddNode({0, 10, 0});
  int d = g.AddNode({10, 10, 0});
  g.Connect(a, b);
  g.Connect(b, d);
  g.Connect(a, c);
  g.Connect(c, d, true, 100);  // a long way round
  EXPECT_EQ(g.FindPath(a, d), (std::vector<int>{a, b, d}));
  g.SetEnabled(b, false);  // an obstacle on b
  EXPECT_EQ(g.FindPath(a, d), (std::vector<int>{a, c, d}));
  g.SetEnabled(c, false);
  auto p = g.CalculatePath({0, 0, 0}, {10, 10, 0});
  // d is still the nearest node to the goal but unreachable: partial path to a.
  EXPECT_EQ(p.status, engine::NavPath::Status::Partial);
  g.SetEnabled(b, true);
  p = g.CalculatePath({1, 0, 0}, {10, 11, 0});
  EXPECT_EQ(p.status, engine::NavPath::Status::Complete);
  EXPECT_EQ(p.corners, (std::vector<engine::Vec3>{
                           {1, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 11, 0}}));
}

TEST(PathFinding, AgentFollowsItsPath) {
  engine::ManualClock clock;
  engine::Engine e(clock);
  auto* agent = e.CreateObject("Ship")->AddComponent<engine::NavAgent>();
  agent->speed = 2;
  engine::NavPath p{engine::NavPath::Status::Complete, {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}}};
  agent->SetPath(p);
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 6);
  clock.Advance(1);
  e.Frame();
  EXPECT_EQ(agent->GetObject().Position(), (engine::Vec3{2, 0, 0}));
  clock.Advance(2.5);
  e.Frame();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->GetObject().Position(), (engine::Vec3{4, 2, 0}));
}

}  // namespace
