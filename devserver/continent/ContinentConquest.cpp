/*
 * Plays the conquest commands against area records that Load builds from the fixture, together
 * with a table of exploration rewards read from the sheets. Reply turns the clock into a schedule
 * day and passes it on; upgrades, resets and explorations need the area's own day, while a profit
 * can be taken only on the other days. Handlers look up the area named in the request, finish
 * their checks and only then change the area or the lord's items. The item store may be null:
 * grants are then skipped and no tickets count as held.
 */
#include "devserver/continent/ContinentConquest.h"

#include <algorithm>
#include <limits>

#include "devserver/continent/ContinentItems.h"
#include "protocol/CoreRecords.h"
#include "tables/DataTables.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/WorldConquestTable.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr uint16_t kFreeTicket = 6617;    // IT_IslandUpgradeResetFreeTicket
constexpr uint16_t kBoughtTicket = 6616;  // IT_IslandUpgradeResetTicket
constexpr uint16_t kCoin = 6618;          // IT_WorldConquestCoin
constexpr int64_t kNanoPerDay = 86400LL * 1000000000LL;

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

// A request's number, or the fallback when it is absent or not a number.
int64_t Number(const base::Json& j, const char* key, int64_t fallback = 0) {
  // A fraction is cut toward zero, and an unsigned value too large for int64_t becomes the largest
  // int64_t instead of wrapping to a negative one.
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  if (it->is_number_float()) return static_cast<int64_t>(it->get<double>());
  return it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(
                                        it->get<uint64_t>(), std::numeric_limits<int64_t>::max()))
                                  : it->get<int64_t>();
}

int32_t Int(const base::Json& j, const char* key, int32_t fallback = 0) {
  // Clamped, not cast, so a number beyond 32 bits stays at the nearest limit and keeps its sign.
  return static_cast<int32_t>(std::clamp<int64_t>(Number(j, key, fallback),
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Plain division rounds toward zero, which would put the last moment before 1970 into day 0. Here
// a = -1 with a day's nanoseconds as b gives 0 - 1 = -1, the day before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int32_t ContinentConquest::DayOf(int64_t nanos) {
  // 1970-01-01 was a Thursday (schedule day 5).
  const int64_t days = FloorDiv(nanos, kNanoPerDay);
  // Day 0 gives (4 % 7 + 7) % 7 + 1 = 5, and day 3 gives 1, a Sunday. The added 7 is for days
  // before 1970, where % yields a negative: day -5 gives (-1 + 7) % 7 + 1 = 7, a Saturday.
  return static_cast<int32_t>(((days + 4) % 7 + 7) % 7) + 1;
}

std::string ContinentConquest::Load(const base::Json& conquest) {
  if (!conquest.is_object()) return "\"conquest\" is not an object";
  // Each exploration row's first reward: the fixed reward of the step the explore count reaches.
  stepRewards_.clear();
  {
    datatables::DataTables::ThreadStore store;
    datatables::DataTables::ThreadStore::Use use(store);
    const auto conquestTable = datatables::WorldConquestTable();
    const auto rewardTable = datatables::RewardTable();
    // Without the sheets the reward table stays empty and loading goes on; explorations then
    // succeed with an empty reward list.
    if (conquestTable && rewardTable)
      for (const auto& row : conquestTable->WorldConquestArea_Explorations) {
        if (row.FirstFixRewardIDX <= 0) continue;
        base::Json items = base::Json::array();
        for (const auto& item : rewardTable->GetRewardItemList(
                 nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row.FirstFixRewardIDX))
          items.push_back({{"ItemType", item.ItemType}, {"ItemCount", item.ItemCount}});
        // Keyed by the exact count at which the row begins, so Explore finds a reward only on
        // reaching that count and not on the counts between two rows. A later row with the same
        // area and count replaces the earlier one.
        stepRewards_[{static_cast<int32_t>(row.WorldConquestAreaType),
                      row.ConquestCompletedAreaMinCount}] = std::move(items);
      }
  }
  const base::Json areas = conquest.value("areas", base::Json::array());
  if (!areas.is_array()) return "\"conquest\" \"areas\" is not an array";
  areas_.clear();
  for (const auto& a : areas) {
    if (!a.is_object() || !a.contains("ExplorationType"))
      return "a conquest area lacks \"ExplorationType\"";
    Area area;
    area.type = Int(a, "ExplorationType");
    area.day = Int(a, "Day");
    area.profit = Int(a, "Profit");
    // Taken as given and not derived from the explored tiles, so a fixture has to keep the two in
    // step itself.
    area.exploreCount = Int(a, "ExploreCount");
    area.taken = a.value("TakeProfit", false);
    for (const auto& row : a.value("grid", base::Json::array()))
      if (row.is_string()) area.grid.push_back(row.get<std::string>());
    area.refuse = Int(a, "refuseExplore");
    // The explored tiles have to be read before the islands, because each island's open state is
    // worked out from them.
    for (const auto& t : a.value("explored", base::Json::array())) {
      if (!t.is_array() || t.size() != 2 || !t[0].is_number_integer() || !t[1].is_number_integer())
        return "an explored tile is not [x, y]";
      const int64_t x = t[0].get<int64_t>(), y = t[1].get<int64_t>();
      // A row is one 64-bit mask, so x must stay below 64 for the shift that sets its bit.
      if (x < 0 || x >= 64 || y < 0 || y >= 30) return "an explored tile lies outside 64 x 30";
      // Rows are added only as far as needed: the tile [3, 2] as the first one makes three rows
      // and sets row 2 to 8, which is bit 3.
      if (area.explored.size() <= static_cast<size_t>(y)) area.explored.resize(y + 1, 0);
      area.explored[y] |= uint64_t{1} << x;
    }
    const base::Json islands = a.value("islands", base::Json::array());
    if (!islands.is_array()) return "a conquest area's \"islands\" is not an array";
    for (const auto& i : islands) {
      if (!i.is_object() || !i.contains("IslandType")) return "an island lacks \"IslandType\"";
      Island island;
      island.type = Int(i, "IslandType");
      island.step = Int(i, "UpgradeStep");
      island.used = Int(i, "UseUpgradeCount");
      island.steps = Int(i, "steps");
      island.tries = Int(i, "tries");
      island.resetCost = Int(i, "resetCost");
      island.rate = i.value("rate", 0.5f);
      // A malformed tile is skipped here, while a malformed explored tile refuses the fixture. An
      // island left with no tiles counts as open from the start, since all_of holds for an empty
      // list.
      for (const auto& t : i.value("tiles", base::Json::array()))
        if (t.is_array() && t.size() == 2 && t[0].is_number_integer() && t[1].is_number_integer())
          island.tiles.emplace_back(t[0].get<int32_t>(), t[1].get<int32_t>());
      // An island of known tiles is open once all of them are explored.
      island.open = std::all_of(island.tiles.begin(), island.tiles.end(),
                                [&](const auto& t) { return area.Explored(t.first, t.second); });
      area.islands.push_back(island);
    }
    areas_.push_back(std::move(area));
  }
  const base::Json tickets = conquest.value("tickets", base::Json::object());
  startFree_ = Int(tickets, "free");
  startBought_ = Int(tickets, "bought");
  startCoins_ = Int(tickets, "coins");
  freePerDay_ = Int(conquest, "freeTicketsPerDay");
  lastInfoDaysAgo_ = std::max(0, Int(conquest, "lastInfoDaysAgo"));
  // Marks that no information has been asked for yet. Info puts the real day here on its first
  // call, so that lastInfoDaysAgo_ counts back from the clock of that call.
  lastInfoDay_ = -1;
  // The same seed and the same order of accepted upgrade tries give the same successes and
  // failures.
  rng_.Seed(static_cast<uint32_t>(Number(conquest, "seed", 1)));
  return {};
}

void ContinentConquest::GrantStartItems(ContinentItems& items) {
  if (granted_) return;
  // Load leaves this flag alone, so loading again does not hand out the start items a second time.
  granted_ = true;
  if (startFree_ > 0) items.Grant(kFreeTicket, startFree_);
  if (startBought_ > 0) items.Grant(kBoughtTicket, startBought_);
  if (startCoins_ > 0) items.Grant(kCoin, startCoins_);
}

std::optional<base::Json> ContinentConquest::Reply(CommandID cmd, const base::Json& request,
                                                   int64_t fixtureNow, ContinentItems* items) {
  const int32_t today = DayOf(fixtureNow);
  switch (cmd) {
    case CommandID::GetLordConquestInfo:
      return Info(fixtureNow, items);
    case CommandID::GetConquestTileInfoByArea:
      return Tiles(request);
    case CommandID::ConquestExplore:
      return Explore(request, today, items);
    case CommandID::ConquestUpgradeIsland:
      return Upgrade(request, today);
    case CommandID::ConquestResetUpgradeByUseTicket:
      return Reset(request, today, items);
    case CommandID::TakeConquestDailyProfitReward:
      return TakeProfit(request, today, items);
    default:
      return std::nullopt;
  }
}

ContinentConquest::Area* ContinentConquest::FindArea(const base::Json& request) {
  // The first area of the type is returned as a pointer into areas_, which holds until Load
  // refills the vector. The same goes for the islands found in an area.
  const int64_t type = Number(request, "ExplorationType", -1);
  for (Area& a : areas_)
    if (a.type == type) return &a;
  return nullptr;
}

ContinentConquest::Island* ContinentConquest::FindIsland(Area& area, const base::Json& request) {
  const int64_t type = Number(request, "IslandType", -1);
  for (Island& i : area.islands)
    if (i.type == type) return &i;
  return nullptr;
}

base::Json ContinentConquest::Info(int64_t fixtureNow, ContinentItems* items) {
  // All areas are listed whatever the day, but an island appears only once it is open.
  base::Json reply{{"ContentScheduleDayType", DayOf(fixtureNow)}};
  base::Json list = base::Json::array();
  for (const Area& a : areas_) {
    base::Json islands = base::Json::array();
    for (const Island& i : a.islands)
      if (i.open)
        islands.push_back(
            {{"IslandType", i.type}, {"UpgradeStep", i.step}, {"UseUpgradeCount", i.used}});
    list.push_back({{"ExplorationType", a.type},
                    {"Profit", a.profit},
                    {"ExploreCount", a.exploreCount},
                    {"TakeProfit", a.taken},
                    {"IslandList", islands}});
  }
  reply["ConquestInfo"] = list;
  // A new day tops the free tickets up to the day's grant.
  const int64_t day = FloorDiv(fixtureNow, kNanoPerDay);
  // A lord who last looked on an earlier day than this run's start is due the day's tickets at
  // once.
  if (lastInfoDay_ < 0 && lastInfoDaysAgo_ > 0) lastInfoDay_ = day - lastInfoDaysAgo_;
  // With one ticket a day and a last look one day ago, the first call on day D sets the last day
  // to D - 1 and so grants at once; a second call on day D grants nothing. With no earlier look
  // known, the first call only records the day.
  if (lastInfoDay_ >= 0 && day > lastInfoDay_ && items && freePerDay_ > 0) {
    // Tops up and does not add: with 3 a day and 2 held it grants 1, and with 5 held the
    // difference is -2, so nothing is granted or taken.
    const int64_t missing = freePerDay_ - items->Held(kFreeTicket);
    if (missing > 0) {
      items->Grant(kFreeTicket, missing);
      reply["FreeTicket"] = {{"ItemType", kFreeTicket}, {"ItemCount", missing}};
    }
  }
  // Recorded even when no ticket was due, so tickets spent later the same day are not refilled by
  // asking again.
  lastInfoDay_ = day;
  return reply;
}

base::Json ContinentConquest::Upgrade(const base::Json& request, int32_t today) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  Island* island = FindIsland(*area, request);
  if (!island) return Error("EC_InvalidParam");
  if (area->day != today) return Error("EC_ActionProhibited");
  // Tries and steps are separate limits: an island may run out of tries below its last step, or
  // reach the last step with tries left.
  if (island->used >= island->tries || island->step >= island->steps)
    return Error("EC_InvalidObjectState");
  ++island->used;
  // The draw comes after all the checks, so a refused request does not shift the seeded sequence
  // for the tries that follow.
  const bool success = rng_.Value() < island->rate;
  if (success) ++island->step;
  return base::Json{{"IsSuccess", success}};
}

base::Json ContinentConquest::Reset(const base::Json& request, int32_t today,
                                    ContinentItems* items) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  Island* island = FindIsland(*area, request);
  if (!island) return Error("EC_InvalidParam");
  if (area->day != today) return Error("EC_ActionProhibited");
  const int64_t free = items ? items->Held(kFreeTicket) : 0;
  const int64_t bought = items ? items->Held(kBoughtTicket) : 0;
  // Both kinds are summed before either is taken, so a refusal cannot leave the cost half paid.
  if (free + bought < island->resetCost) return Error("EC_InsufficientItem");
  // With a cost of 3, 1 free ticket and 5 bought ones, this takes the 1 free ticket and the lines
  // below take 2 bought ones.
  const int64_t fromFree = std::min<int64_t>(free, island->resetCost);
  if (items && fromFree > 0) items->Take(kFreeTicket, fromFree);
  if (items && island->resetCost > fromFree)
    items->Take(kBoughtTicket, island->resetCost - fromFree);
  island->step = 0;
  // Clearing the used count gives back all the tries, but the steps won go with them.
  island->used = 0;
  return base::Json::object();
}

base::Json ContinentConquest::TakeProfit(const base::Json& request, int32_t today,
                                         ContinentItems* items) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  // The day test runs the other way round from the other handlers: the area being played today is
  // the one that cannot pay. Once set, the taken mark stays until Load replaces the areas.
  if (area->day == today || area->taken || area->profit < 1) return Error("EC_ActionProhibited");
  area->taken = true;
  if (items) items->Grant(kCoin, area->profit);
  return base::Json{{"Profit", {{"ItemType", kCoin}, {"ItemCount", area->profit}}}};
}

bool ContinentConquest::Area::InGrid(int32_t x, int32_t y) const {
  // Negative values are ruled out before the casts, which would turn them into huge indexes. Rows
  // may differ in length, so x is checked against its own row.
  if (y < 0 || x < 0 || static_cast<size_t>(y) >= grid.size()) return false;
  const std::string& row = grid[y];
  return static_cast<size_t>(x) < row.size() && row[x] != '0';
}

bool ContinentConquest::Area::Explored(int32_t x, int32_t y) const {
  // A column beyond the mask or a row not yet added reads as unexplored. The limit on x also
  // matters because shifting a 64-bit value by 64 or more is undefined.
  if (x < 0 || x >= 64 || y < 0 || static_cast<size_t>(y) >= explored.size()) return false;
  return (explored[y] >> x) & 1;
}

base::Json ContinentConquest::Tiles(const base::Json& request) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  base::Json rows = base::Json::array();
  // Each row goes out as its mask in one number. A grid of three rows with only [1, 1] explored is
  // answered as 0, 2, 0, the last 0 coming from the padding below.
  for (uint64_t row : area->explored) rows.push_back(row);
  // One row for every row of the area.
  while (rows.size() < area->grid.size()) rows.push_back(0);
  return base::Json{{"ExplorationType", area->type}, {"TileMap", rows}};
}

base::Json ContinentConquest::Explore(const base::Json& request, int32_t today,
                                      ContinentItems* items) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  const base::Json pos = request.is_object() ? request.value("Pos", base::Json()) : base::Json();
  if (!pos.is_array() || pos.size() != 2 || !pos[0].is_number_integer() ||
      !pos[1].is_number_integer())
    return Error("EC_InvalidParam");
  const int32_t x = pos[0].get<int32_t>(), y = pos[1].get<int32_t>();
  if (area->day != today) return Error("EC_ActionProhibited");
  // Refusing an explored tile keeps the count from rising twice for one tile, which would also
  // reach the next reward early.
  if (!area->InGrid(x, y) || area->Explored(x, y)) return Error("EC_InvalidParam");
  // Neighbours of a hexagon whose odd rows sit half a tile further along x.
  const int32_t s = (y & 1) ? 1 : 0;
  // For the tile (2, 2) the row above offers x 1 and 2; for (2, 3), on an odd row, it offers 2 and
  // 3. The row below follows the same shift.
  const std::pair<int32_t, int32_t> near[] = {{x - 1, y},         {x + 1, y},
                                              {x - 1 + s, y - 1}, {x + s, y - 1},
                                              {x - 1 + s, y + 1}, {x + s, y + 1}};
  // Neighbours off the map need no special case, as Explored answers false for them. An area with
  // no explored tile at all cannot be started, so the fixture has to supply the first one.
  if (std::none_of(std::begin(near), std::end(near),
                   [&](const auto& n) { return area->Explored(n.first, n.second); }))
    return Error("EC_InvalidParam");
  // Counted down only by requests that pass every check above. With a value of 1 the first valid
  // exploration is refused untouched, and the same request then succeeds.
  if (area->refuse > 0) {
    --area->refuse;
    return Error("EC_InvalidObjectState");
  }
  if (area->explored.size() <= static_cast<size_t>(y)) area->explored.resize(y + 1, 0);
  area->explored[y] |= uint64_t{1} << x;
  ++area->exploreCount;
  // Runs after the tile's bit is set, so the tile just explored can be the one that completes an
  // island.
  for (Island& island : area->islands)
    if (!island.open && !island.tiles.empty() &&
        std::all_of(island.tiles.begin(), island.tiles.end(),
                    [&](const auto& t) { return area->Explored(t.first, t.second); }))
      island.open = true;
  base::Json rewards = base::Json::array();
  // Looked up after the count was raised: an area of type 1 going from 3 to 4 explorations looks
  // for the key {1, 4}.
  const auto step = stepRewards_.find({area->type, area->exploreCount});
  for (const auto& r : step == stepRewards_.end() ? base::Json::array() : step->second) {
    const int64_t type = Number(r, "ItemType"), count = Number(r, "ItemCount");
    if (type <= 0 || count <= 0) continue;
    if (items) items->Grant(static_cast<uint16_t>(type), count);
    rewards.push_back({{"ItemType", type}, {"ItemCount", count}});
  }
  return base::Json{{"RewardItemList", rewards}};
}

std::map<int32_t, int32_t> ContinentConquest::ExploreCounts() const {
  std::map<int32_t, int32_t> counts;
  // Reports the kept count, not the number of set bits. If two areas share a type, the later one's
  // count stands.
  for (const Area& a : areas_) counts[a.type] = a.exploreCount;
  return counts;
}

}  // namespace devserver
