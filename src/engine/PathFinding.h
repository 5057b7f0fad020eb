// Path finding in place of a navigation mesh: the shortest walkable path over a grid (A*)
// or over a graph of waypoints (Dijkstra), and an agent that follows a path.
//
//   engine::NavGrid grid(8, 8);
//   grid.SetWalkable(3, 2, false);                        // a wall tile (an obstacle on)
//   auto cells = grid.FindPath({0, 0}, {7, 7}, engine::NavGrid::Neighbours::Eight);
//
//   engine::WaypointGraph g;
//   int a = g.AddNode({0, 0, 0}), b = g.AddNode({10, 0, 0});
//   g.Connect(a, b);                                       // cost = distance, both ways
//   engine::NavPath p = g.CalculatePath({0, 0, 0}, {10, 0, 0});
//   agent->SetPath(p);                                     // walks it at agent->speed
//
// Decisions: grid moves cost 1 straight and sqrt(2) diagonally, times the entered cell's
// cost; diagonals never cut a blocked corner. Ties break deterministically (the first
// cell found), so a path replays identically. An unreachable goal gives an empty path
// (grid) or a Partial path to the reachable node nearest the goal (graph).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct GridPoint {
  int x = 0, y = 0;
  friend bool operator==(GridPoint a, GridPoint b) { return a.x == b.x && a.y == b.y; }
};

class NavGrid {
 public:
  enum class Neighbours { Four, Eight };

  NavGrid(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(GridPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
  void SetWalkable(int x, int y, bool walkable);
  bool IsWalkable(int x, int y) const;
  // Cost of entering a cell, at least 1.
  void SetCost(int x, int y, float cost);
  float Cost(int x, int y) const;

  // From `from` to `to`, both included; empty when either end is blocked or outside, or
  // the goal cannot be reached.
  std::vector<GridPoint> FindPath(GridPoint from, GridPoint to,
                                  Neighbours neighbours = Neighbours::Four) const;
  // Total cost of a path as FindPath measures it.
  float PathCost(const std::vector<GridPoint>& path) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<uint8_t> walkable_;
  std::vector<float> cost_;
};

struct NavPath {
  enum class Status { Complete, Partial, Invalid };
  Status status = Status::Invalid;
  std::vector<Vec3> corners;
};

class WaypointGraph {
 public:
  int AddNode(Vec3 position);
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  Vec3 Position(int node) const;
  // cost < 0: the distance between the nodes.
  void Connect(int a, int b, bool bothWays = true, float cost = -1);
  // A disabled node is not walked through (a carving obstacle switched on).
  void SetEnabled(int node, bool enabled);
  bool IsEnabled(int node) const;
  // The enabled node nearest to a point, -1 when there is none.
  int Nearest(Vec3 point) const;

  // Node ids from `from` to `to`; empty when unreachable or invalid.
  std::vector<int> FindPath(int from, int to) const;
  // Between the nodes nearest the two points; the corners start at `from` and end at `to`
  // (Complete), or at the reachable node nearest `to` (Partial).
  NavPath CalculatePath(Vec3 from, Vec3 to) const;

 private:
  struct Edge {
    int to;
    float cost;
  };
  struct Node {
    Vec3 position;
    bool enabled = true;
    std::vector<Edge> edges;
  };
  bool Valid(int n) const { return n >= 0 && n < NodeCount(); }
  std::vector<Node> nodes_;
};

// Moves its object along a path at `speed` (scaled time), corner by corner.
class NavAgent : public Clonable<NavAgent> {
 public:
  float speed = 3.5f;
  float angularSpeed = 120;
  float acceleration = 8;
  float stoppingDistance = 0;

  void SetPath(const NavPath& path);
  void ResetPath();
  bool HasPath() const { return !corners_.empty(); }
  float RemainingDistance() const;
  const std::vector<Vec3>& Corners() const { return corners_; }

 protected:
  void Update() override;

 private:
  std::vector<Vec3> corners_;  // still to reach
};

}  // namespace engine
