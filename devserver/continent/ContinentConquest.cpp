#include "devserver/continent/ContinentConquest.h"

#include <algorithm>
#include <limits>

#include "devserver/continent/ContinentItems.h"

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
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  if (it->is_number_float()) return static_cast<int64_t>(it->get<double>());
  return it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(
                                        it->get<uint64_t>(), std::numeric_limits<int64_t>::max()))
                                  : it->get<int64_t>();
}

int32_t Int(const base::Json& j, const char* key, int32_t fallback = 0) {
  return static_cast<int32_t>(std::clamp<int64_t>(Number(j, key, fallback),
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int32_t ContinentConquest::DayOf(int64_t nanos) {
  // 1970-01-01 was a Thursday (schedule day 5).
  const int64_t days = FloorDiv(nanos, kNanoPerDay);
  return static_cast<int32_t>(((days + 4) % 7 + 7) % 7) + 1;
}

std::string ContinentConquest::Load(const base::Json& conquest) {
  if (!conquest.is_object()) return "\"conquest\" is not an object";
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
    area.exploreCount = Int(a, "ExploreCount");
    area.taken = a.value("TakeProfit", false);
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
      area.islands.push_back(island);
    }
    areas_.push_back(std::move(area));
  }
  ranks_ = conquest.value("ranks", base::Json::array());
  if (!ranks_.is_array()) return "\"conquest\" \"ranks\" is not an array";
  const base::Json tickets = conquest.value("tickets", base::Json::object());
  startFree_ = Int(tickets, "free");
  startBought_ = Int(tickets, "bought");
  startCoins_ = Int(tickets, "coins");
  freePerDay_ = Int(conquest, "freeTicketsPerDay");
  rng_.Seed(static_cast<uint32_t>(Number(conquest, "seed", 1)));
  return {};
}

void ContinentConquest::GrantStartItems(ContinentItems& items) {
  if (granted_) return;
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
    case CommandID::GetConquestTileInfoByArea: {
      if (!FindArea(request)) return Error("EC_InvalidParam");
      return base::Json{{"ExplorationType", Number(request, "ExplorationType")},
                        {"TileMap", base::Json::array()}};
    }
    case CommandID::ConquestUpgradeIsland:
      return Upgrade(request, today);
    case CommandID::ConquestResetUpgradeByUseTicket:
      return Reset(request, today, items);
    case CommandID::TakeConquestDailyProfitReward:
      return TakeProfit(request, today, items);
    case CommandID::LordRankInfoListBy:
      return Ranks(request);
    default:
      return std::nullopt;
  }
}

ContinentConquest::Area* ContinentConquest::FindArea(const base::Json& request) {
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
  base::Json reply{{"ContentScheduleDayType", DayOf(fixtureNow)}};
  base::Json list = base::Json::array();
  for (const Area& a : areas_) {
    base::Json islands = base::Json::array();
    for (const Island& i : a.islands)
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
  if (lastInfoDay_ >= 0 && day > lastInfoDay_ && items && freePerDay_ > 0) {
    const int64_t missing = freePerDay_ - items->Held(kFreeTicket);
    if (missing > 0) {
      items->Grant(kFreeTicket, missing);
      reply["FreeTicket"] = {{"ItemType", kFreeTicket}, {"ItemCount", missing}};
    }
  }
  lastInfoDay_ = day;
  return reply;
}

base::Json ContinentConquest::Upgrade(const base::Json& request, int32_t today) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  Island* island = FindIsland(*area, request);
  if (!island) return Error("EC_InvalidParam");
  if (area->day != today) return Error("EC_ActionProhibited");
  if (island->used >= island->tries || island->step >= island->steps)
    return Error("EC_InvalidObjectState");
  ++island->used;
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
  if (free + bought < island->resetCost) return Error("EC_InsufficientItem");
  const int64_t fromFree = std::min<int64_t>(free, island->resetCost);
  if (items && fromFree > 0) items->Take(kFreeTicket, fromFree);
  if (items && island->resetCost > fromFree)
    items->Take(kBoughtTicket, island->resetCost - fromFree);
  island->step = 0;
  island->used = 0;
  return base::Json::object();
}

base::Json ContinentConquest::TakeProfit(const base::Json& request, int32_t today,
                                         ContinentItems* items) {
  Area* area = FindArea(request);
  if (!area) return Error("EC_InvalidParam");
  if (area->day == today || area->taken || area->profit < 1) return Error("EC_ActionProhibited");
  area->taken = true;
  if (items) items->Grant(kCoin, area->profit);
  return base::Json{{"Profit", {{"ItemType", kCoin}, {"ItemCount", area->profit}}}};
}

base::Json ContinentConquest::Ranks(const base::Json& request) const {
  base::Json list = base::Json::array();
  const base::Json asked = request.is_object()
                               ? request.value("RankingTypeList", base::Json::array())
                               : base::Json::array();
  if (!asked.is_array()) return base::Json{{"LordRankingList", list}};
  for (const auto& type : asked) {
    if (!type.is_number_integer()) continue;
    for (const auto& r : ranks_)
      if (r.is_object() && Number(r, "RankingType", -1) == type.get<int64_t>())
        list.push_back(
            base::Json{{"RankingType", Number(r, "RankingType")}, {"Ranking", Int(r, "Ranking")}});
  }
  return base::Json{{"LordRankingList", list}};
}

}  // namespace devserver
