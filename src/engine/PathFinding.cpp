/*
 * Finds shortest routes in two ways and moves an agent along the result. The grid search runs A*
 * over flat arrays of walkability and cost, indexed row by row. The waypoint graph copies its
 * nodes into adjacency lists for a shared Dijkstra routine; CalculatePath snaps two points to
 * nodes, searches between them and turns the ids into corner positions. The agent takes a copy of
 * those corners through SetPath, and its Update uses them up from the front, so later edits to the
 * graph don't change a path already handed out.
 */
#include "engine/PathFinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/Engine.h"

namespace engine {

// Negative sizes become 0, which leaves both arrays empty and no cell walkable. Otherwise every
// cell starts walkable at cost 1.
NavGrid::NavGrid(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      walkable_(static_cast<size_t>(width_) * height_, 1),
      cost_(static_cast<size_t>(width_) * height_, 1.f) {}

void NavGrid::SetWalkable(int x, int y, bool walkable) {
  if (Contains({x, y})) walkable_[Index(x, y)] = walkable ? 1 : 0;
}

bool NavGrid::IsWalkable(int x, int y) const {
  return Contains({x, y}) && walkable_[Index(x, y)] != 0;
}

// A cost below 1, NaN or infinity is stored as 1. FindPath depends on that floor: its heuristic
// assumes a straight step costs at least 1, so a cheaper cell could make it overestimate and miss
// the shortest path.
void NavGrid::SetCost(int x, int y, float cost) {
  if (Contains({x, y})) cost_[Index(x, y)] = cost >= 1 && std::isfinite(cost) ? cost : 1.f;
}

float NavGrid::Cost(int x, int y) const { return Contains({x, y}) ? cost_[Index(x, y)] : 1.f; }

std::vector<GridPoint> NavGrid::FindPath(GridPoint from, GridPoint to,
                                         Neighbours neighbours) const {
  if (!IsWalkable(from.x, from.y) || !IsWalkable(to.x, to.y)) return {};
  if (from == to) return {from};
  const bool eight = neighbours == Neighbours::Eight;
  const float diag = std::sqrt(2.f);
  // Lower bound on the remaining cost, as if each cell cost 1 and nothing were blocked. With eight
  // neighbours, dx = 5 and dy = 2 give 5 + 0.414 * 2, about 5.83: two diagonal steps and three
  // straight ones.
  auto heuristic = [&](int x, int y) {
    float dx = static_cast<float>(std::abs(x - to.x));
    float dy = static_cast<float>(std::abs(y - to.y));
    if (!eight) return dx + dy;
    return std::max(dx, dy) + (diag - 1) * std::min(dx, dy);
  };
  const size_t n = walkable_.size();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<float> g(n, kInf);
  std::vector<int64_t> came(n, -1);
  std::vector<uint8_t> closed(n, 0);
  struct Open {
    float f;
    uint64_t seq;
    size_t index;
    // Reversed order for a min-heap: lowest f first, and among equal f the entry pushed first,
    // which makes ties repeatable.
    bool operator>(const Open& o) const { return f != o.f ? f > o.f : seq > o.seq; }
  };
  std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
  uint64_t seq = 0;
  size_t start = Index(from.x, from.y), goal = Index(to.x, to.y);
  g[start] = 0;
  open.push({heuristic(from.x, from.y), seq++, start});
  static const int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static const int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  while (!open.empty()) {
    size_t cur = open.top().index;
    open.pop();
    // A cell is pushed again whenever a cheaper way to it turns up, and the older entries stay in
    // the queue; this skips them.
    if (closed[cur]) continue;
    closed[cur] = 1;
    if (cur == goal) break;
    // Undoes Index: with width 8, cell 19 is x = 3, y = 2.
    int cx = static_cast<int>(cur % width_), cy = static_cast<int>(cur / width_);
    for (int k = 0; k < (eight ? 8 : 4); ++k) {
      int nx = cx + kDx[k], ny = cy + kDy[k];
      if (!IsWalkable(nx, ny)) continue;
      bool diagonal = k >= 4;
      // No squeezing between two blocked cells or past a blocked corner.
      if (diagonal && (!IsWalkable(cx + kDx[k], cy) || !IsWalkable(cx, cy + kDy[k]))) continue;
      size_t ni = Index(nx, ny);
      if (closed[ni]) continue;
      // Only the entered cell is charged, so the start cell's cost never counts; PathCost matches
      // this by starting at 1.
      float step = (diagonal ? diag : 1.f) * cost_[ni];
      float ng = g[cur] + step;
      if (ng < g[ni]) {
        g[ni] = ng;
        came[ni] = static_cast<int64_t>(cur);
        open.push({ng + heuristic(nx, ny), seq++, ni});
      }
    }
  }
  if (g[goal] == kInf) return {};
  std::vector<GridPoint> path;
  // The start never gets a predecessor, so its -1 ends the walk back.
  for (int64_t i = static_cast<int64_t>(goal); i >= 0; i = came[static_cast<size_t>(i)]) {
    path.push_back({static_cast<int>(i % width_), static_cast<int>(i / width_)});
  }
  std::reverse(path.begin(), path.end());
  return path;
}

float NavGrid::PathCost(const std::vector<GridPoint>& path) const {
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    bool diagonal = path[i].x != path[i - 1].x && path[i].y != path[i - 1].y;
    total += (diagonal ? std::sqrt(2.f) : 1.f) * Cost(path[i].x, path[i].y);
  }
  return total;
}

int WaypointGraph::AddNode(Vec3 position) {
  nodes_.push_back({position, true, {}});
  return NodeCount() - 1;
}

Vec3 WaypointGraph::Position(int node) const {
  return Valid(node) ? nodes_[node].position : Vec3{};
}

// A negative, NaN or infinite cost falls back to the distance between the nodes, measured now; 0
// is kept as a free edge. Connecting a pair twice adds a second edge, and the search uses the
// cheaper.
void WaypointGraph::Connect(int a, int b, bool bothWays, float cost) {
  if (!Valid(a) || !Valid(b) || a == b) return;
  float c = cost >= 0 && std::isfinite(cost)
                ? cost
                : Vec3::Distance(nodes_[a].position, nodes_[b].position);
  nodes_[a].edges.push_back({b, c});
  if (bothWays) nodes_[b].edges.push_back({a, c});
}

void WaypointGraph::SetEnabled(int node, bool enabled) {
  if (Valid(node)) nodes_[node].enabled = enabled;
}

bool WaypointGraph::IsEnabled(int node) const { return Valid(node) && nodes_[node].enabled; }

int WaypointGraph::Nearest(Vec3 point) const {
  int best = -1;
  float bestD = std::numeric_limits<float>::infinity();
  for (int i = 0; i < NodeCount(); ++i) {
    if (!nodes_[i].enabled) continue;
    float d = Vec3::Distance(point, nodes_[i].position);
    // Strict comparison: of equally near nodes the lowest id wins.
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

namespace {
struct DijkstraResult {
  std::vector<float> dist;
  std::vector<int> prev;
};
}  // namespace

// Cheapest cost from one node to each reachable node, with the predecessor on the way. `from` must
// be a valid index and is not tested against `enabled`; both callers pass an enabled node. Edge
// costs must not be negative, which Connect ensures.
static DijkstraResult RunDijkstra(const std::vector<std::vector<std::pair<int, float>>>& adj,
                                  const std::vector<bool>& enabled, int from) {
  size_t n = adj.size();
  DijkstraResult r{std::vector<float>(n, std::numeric_limits<float>::infinity()),
                   std::vector<int>(n, -1)};
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> pq;
  r.dist[from] = 0;
  pq.push({0, from});
  while (!pq.empty()) {
    auto [d, u] = pq.top();
    pq.pop();
    // Outdated entry: a node queued at 10 and later at 7 has been expanded at 7 by the time the 10
    // comes up.
    if (d > r.dist[u]) continue;
    for (auto [v, c] : adj[u]) {
      if (!enabled[v]) continue;
      if (d + c < r.dist[v]) {
        r.dist[v] = d + c;
        r.prev[v] = u;
        pq.push({r.dist[v], v});
      }
    }
  }
  return r;
}

std::vector<int> WaypointGraph::FindPath(int from, int to) const {
  if (!IsEnabled(from) || !IsEnabled(to)) return {};
  std::vector<std::vector<std::pair<int, float>>> adj(nodes_.size());
  std::vector<bool> enabled(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    enabled[i] = nodes_[i].enabled;
    for (const Edge& e : nodes_[i].edges) adj[i].push_back({e.to, e.cost});
  }
  DijkstraResult r = RunDijkstra(adj, enabled, from);
  if (!std::isfinite(r.dist[to])) return {};
  std::vector<int> path;
  for (int v = to; v >= 0; v = r.prev[v]) path.push_back(v);
  std::reverse(path.begin(), path.end());
  return path;
}

NavPath WaypointGraph::CalculatePath(Vec3 from, Vec3 to) const {
  NavPath out;
  int a = Nearest(from), b = Nearest(to);
  if (a < 0 || b < 0) return out;
  std::vector<int> nodes = FindPath(a, b);
  if (nodes.empty()) {
    // Partial: the reachable node closest to the goal.
    std::vector<std::vector<std::pair<int, float>>> adj(nodes_.size());
    std::vector<bool> enabled(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
      enabled[i] = nodes_[i].enabled;
      for (const Edge& e : nodes_[i].edges) adj[i].push_back({e.to, e.cost});
    }
    DijkstraResult r = RunDijkstra(adj, enabled, a);
    // Node a has distance 0 in r, so there is always a reachable candidate, and the FindPath below
    // returns at least a itself.
    int best = a;
    float bestD = Vec3::Distance(nodes_[a].position, to);
    for (int i = 0; i < NodeCount(); ++i) {
      if (!std::isfinite(r.dist[i])) continue;
      float d = Vec3::Distance(nodes_[i].position, to);
      if (d < bestD) {
        bestD = d;
        best = i;
      }
    }
    nodes = FindPath(a, best);
    out.status = NavPath::Status::Partial;
    out.corners.push_back(from);
    for (int n : nodes) out.corners.push_back(nodes_[n].position);
    return out;
  }
  out.status = NavPath::Status::Complete;
  out.corners.push_back(from);
  for (int n : nodes) out.corners.push_back(nodes_[n].position);
  out.corners.push_back(to);
  // Drop repeated points (a start or end standing on a node).
  out.corners.erase(std::unique(out.corners.begin(), out.corners.end()), out.corners.end());
  return out;
}

void NavAgent::SetPath(const NavPath& path) {
  corners_.clear();
  if (path.status == NavPath::Status::Invalid) return;
  corners_ = path.corners;
  // The first corner is where the path begins; the agent starts where it stands.
  if (!corners_.empty()) corners_.erase(corners_.begin());
}

void NavAgent::ResetPath() { corners_.clear(); }

float NavAgent::RemainingDistance() const {
  if (corners_.empty()) return 0;
  float d = Vec3::Distance(GetObject().Position(), corners_.front());
  for (size_t i = 1; i < corners_.size(); ++i) d += Vec3::Distance(corners_[i - 1], corners_[i]);
  return d;
}

void NavAgent::Update() {
  float budget = speed * GetEngine().DeltaTime();
  Object& o = GetObject();
  // One frame may pass several corners: with a budget of 0.5 and corners 0.2 and then 1 ahead, the
  // agent reaches the first and spends the remaining 0.3 towards the second. A zero distance takes
  // the first branch, so budget / d never divides by 0.
  while (!corners_.empty() && budget > 0) {
    Vec3 pos = o.Position();
    Vec3 target = corners_.front();
    float d = Vec3::Distance(pos, target);
    if (d <= budget) {
      o.SetPosition(target);
      corners_.erase(corners_.begin());
      budget -= d;
    } else {
      o.SetPosition(pos + (target - pos) * (budget / d));
      budget = 0;
    }
  }
  // The distance is measured along the remaining corners, not straight to the end, so a path that
  // bends back near its goal isn't cut short.
  if (!corners_.empty() && stoppingDistance > 0 && RemainingDistance() <= stoppingDistance) {
    corners_.clear();
  }
}

}  // namespace engine
