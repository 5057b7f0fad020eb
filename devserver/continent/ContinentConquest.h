// The lord's world conquest as the server plays it for one lord: the area records (the day's
// area by the fixture's clock, each area's daily profit and whether it was taken), the islands
// with their upgrade steps and tries, the island-reset tickets and conquest coins (held in the
// lord's items), and each area's explored tiles, which the rankings score.
//
//   devserver::ContinentConquest conquest;
//   conquest.Load(fixture["conquest"]);
//   // {"seed": 7, "freeTicketsPerDay": 1, "tickets": {"free": 1, "bought": 5, "coins": 40},
//   //  "lastInfoDaysAgo": 1,                                 // the lord's last look, days back
//   //  "areas": [{"ExplorationType": 1, "Day": 1, "Profit": 1200, "ExploreCount": 3,
//   //             "grid": ["0000", "0110", "0110"],          // rows of the area's sheet
//   //             "explored": [[1, 1]],                     // tiles, the start tile first
//   //             "refuseExplore": 1,                       // explorations refused first
//   //             "islands": [{"IslandType": 1, "UpgradeStep": 3, "UseUpgradeCount": 0,
//   //                          "steps": 5, "tries": 2, "resetCost": 3, "rate": 0.5,
//   //                          "tiles": [[3, 2]]}]}]}
//   auto reply = conquest.Reply(CommandID::ConquestUpgradeIsland, request, fixtureNow, items);
//
// An upgrade try draws from the seeded sequence against the island's rate; a try is used
// either way and a success adds a step. A reset takes its cost from the free tickets first,
// then the bought ones. Upgrades and resets are refused outside the day's area, without a try
// left or at the last step, and with too few tickets; a profit is refused for the day's area,
// once taken, or at 0. An exploration sets the tile's bit, counts it, opens the island whose
// tiles are then all explored and grants the reward of the area's exploration row for the count
// it reaches (the row's first fixed reward; none without one). The first information of a day
// after the lord's last one tops the free tickets up to the day's grant and names them in its
// FreeTicket; it is refused for a tile outside
// the area's grid, already explored or without an explored neighbour, and outside the day's
// area. Refusals answer with an error and change nothing. Not thread-safe: the
// server keeps one per lord on its I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Random.h"
#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentConquest {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& conquest);

  // The tickets and coins the lord starts with join its items once.
  void GrantStartItems(ContinentItems& items);

  // The reply of a conquest command as the reply record's JSON; none for other commands.
  // `fixtureNow` is the server's time on the fixture's clock (its day picks the day's area).
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t fixtureNow, ContinentItems* items);

  // Each area's explored tile count (by WorldConquestAreaType), which its ranking scores.
  std::map<int32_t, int32_t> ExploreCounts() const;

  // The schedule day (1 Sunday .. 7 Saturday) of a moment in nanoseconds since 1970, UTC.
  static int32_t DayOf(int64_t nanos);

 private:
  struct Island {
    int32_t type = 0;
    int32_t step = 0;
    int32_t used = 0;
    int32_t steps = 0;
    int32_t tries = 0;
    int32_t resetCost = 0;
    float rate = 0.5f;
    std::vector<std::pair<int32_t, int32_t>> tiles;
    bool open = true;
  };
  struct Area {
    int32_t type = 0;
    int32_t day = 0;
    int32_t profit = 0;
    int32_t exploreCount = 0;
    bool taken = false;
    std::vector<Island> islands;
    std::vector<std::string> grid;   // row y, column x: '1' part of the area
    std::vector<uint64_t> explored;  // row y, bit x
    int32_t refuse = 0;
    bool InGrid(int32_t x, int32_t y) const;
    bool Explored(int32_t x, int32_t y) const;
  };

  Area* FindArea(const base::Json& request);
  Island* FindIsland(Area& area, const base::Json& request);
  base::Json Info(int64_t fixtureNow, ContinentItems* items);
  base::Json Upgrade(const base::Json& request, int32_t today);
  base::Json Reset(const base::Json& request, int32_t today, ContinentItems* items);
  base::Json TakeProfit(const base::Json& request, int32_t today, ContinentItems* items);
  base::Json Tiles(const base::Json& request);
  base::Json Explore(const base::Json& request, int32_t today, ContinentItems* items);

  std::vector<Area> areas_;
  // The items an exploration grants, by area type and the explore count it reaches.
  std::map<std::pair<int32_t, int32_t>, base::Json> stepRewards_;
  base::Random rng_;
  int32_t freePerDay_ = 0;
  int32_t startFree_ = 0, startBought_ = 0, startCoins_ = 0;
  bool granted_ = false;
  int64_t lastInfoDay_ = -1;     // the fixture day of the last information asked
  int32_t lastInfoDaysAgo_ = 0;  // before this run's first information; 0: none known
};

}  // namespace devserver
