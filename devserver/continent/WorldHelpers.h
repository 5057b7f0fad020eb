// What the continent world's files share: cells, lines on the map, resource lists.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "base/Enum.h"
#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"

namespace devserver::worldhelp {

using namespace worldcodes;

using namespace worldcodes;
constexpr int32_t kContinentSize = 1000;
inline const base::Json kNoFields = base::Json::object();

inline base::Json Error(const char* code) { return base::Json{{"Error", code}}; }

// The changed-data push body of one flag.
inline base::Json ChangedFlag(nDataTables::ChangeDataFlag flag) {
  return base::Json{{"Flags", uint64_t{1} << static_cast<int>(flag)}};
}

inline ContinentWorld::Pos ToPos(const base::Json& j) {
  ContinentWorld::Pos out;
  if (j.is_array())
    for (const auto& v : j)
      if (v.is_number_integer()) out.push_back(v.get<int32_t>());
  return out;
}

inline bool OnContinent(const ContinentWorld::Pos& p) {
  return p.size() == 2 && p[0] >= 0 && p[1] >= 0 && p[0] < kContinentSize && p[1] < kContinentSize;
}

using Point = std::array<double, 2>;

inline Point Centre(const ContinentWorld::Pos& p) {
  return {p.size() > 0 ? p[0] + 0.5 : 0.0, p.size() > 1 ? p[1] + 0.5 : 0.0};
}

inline base::Json PointJson(const Point& p) {
  return base::Json{{"Pos", base::Json::array({p[0], p[1]})}};
}

inline base::Json Line(const Point& from, const Point& to, int64_t begin, int64_t end,
                       int64_t now) {
  const double f =
      end > begin ? std::clamp(double(now - begin) / double(end - begin), 0.0, 1.0) : 1.0;
  const Point at{from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f};
  base::Json line = base::Json::object();
  line["BaseDuration"] = end - begin;
  line["BeginTick"] = begin;
  line["EndTick"] = end;
  line["PosFrom"] = PointJson(from);
  line["PosTo"] = PointJson(to);
  line["CurrentPos"] = PointJson(at);
  return line;
}

// The rest of a line's way takes `percent` less, from where it stands at `now`.
inline void SpeedUpLine(Point& from, const Point& to, int64_t& begin, int64_t& end, int64_t now,
                        int percent) {
  const base::Json line = Line(from, to, begin, end, now);
  from = {line["CurrentPos"]["Pos"][0].get<double>(), line["CurrentPos"]["Pos"][1].get<double>()};
  end = now + (end - now) * (100 - percent) / 100;
  begin = now;
}
// The same, keeping in `unsped` (0: the line's own span) what the rest of the way would take at
// the march's own pace: the line's base duration, by which the client tells a sped-up march.
inline void SpeedUpLine(Point& from, const Point& to, int64_t& begin, int64_t& end, int64_t& unsped,
                        int64_t now, int percent) {
  const int64_t span = end - begin;
  const double base = static_cast<double>(unsped > 0 ? unsped : span);
  unsped =
      span > 0 && end > now
          ? static_cast<int64_t>(base * static_cast<double>(end - now) / static_cast<double>(span))
          : 0;
  SpeedUpLine(from, to, begin, end, now, percent);
}

// A march record's alliance from its lord's town record on the map, when the town names one.
inline void TownAlliance(const base::Json& town, base::Json& record) {
  const std::string alliance = town.value("AllianceUUID", std::string());
  if (!alliance.empty()) record["AllianceUUID"] = alliance;
}

// The wallet resource a field of that kind yields.
inline uint16_t ResourceOfField(uint16_t foType) {
  switch (foType) {
    case 1:
      return 3;  // food
    case 2:
      return 4;  // wood
    case 3:
      return 2;  // iron
    case 4:
      return 5;  // stone
    default:
      return 0;
  }
}

// Of the speed-up items, the share of the remaining time each takes off ("IT_MarchAcc50per"
// halves it); any other type halves it.
inline int SpeedUpPercent(uint16_t itemType) {
  const std::string_view name = base::EnumNameView(static_cast<nDataTables::ItemType>(itemType));
  constexpr std::string_view prefix = "IT_MarchAcc";
  if (!name.starts_with(prefix)) return 50;
  int percent = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') break;
    percent = percent * 10 + (c - '0');
  }
  return percent > 0 && percent < 100 ? percent : 50;
}

inline int64_t ExploreSeconds(uint16_t exploreTime) {
  switch (exploreTime) {  // RuinsExploreTimeType
    case 2:
      return 60 * 60;
    case 3:
      return 240 * 60;
    case 4:
      return 480 * 60;
    default:
      return 15 * 60;
  }
}

inline int64_t DefaultStandbySeconds(uint16_t standby) {
  // RallyStandbyTimeType, in minutes
  constexpr int minutes[] = {5, 5, 10, 30, 60, 3, 5, 10, 15, 3, 5, 10, 15};
  return int64_t{minutes[standby < std::size(minutes) ? standby : 0]} * 60;
}

inline int64_t AmountIn(const base::Json& list, uint16_t type) {
  int64_t total = 0;
  if (list.is_array())
    for (const auto& r : list)
      if (r.value("Type", 0) == type) total += r.value("Amount", int64_t{0});
  return total;
}

// Adds `sign` x each of `resources` into the Resource list `into`.
inline void Merge(base::Json& into, const base::Json& resources, int sign) {
  if (!into.is_array()) into = base::Json::array();
  for (const auto& r : resources) {
    const auto type = r.value("Type", 0);
    const int64_t amount = r.value("Amount", int64_t{0}) * sign;
    auto it = std::find_if(into.begin(), into.end(),
                           [&](const base::Json& e) { return e.value("Type", 0) == type; });
    if (it == into.end()) {
      into.push_back(base::Json{{"Type", type}, {"Amount", amount}});
    } else {
      (*it)["Amount"] = it->value("Amount", int64_t{0}) + amount;
    }
  }
}

// A list of positive counts or amounts, none of them out of range.
inline bool Positive(const base::Json& list, const char* key) {
  if (!list.is_array() || list.empty()) return false;
  for (const auto& e : list)
    if (!e.is_object() || e.value(key, int64_t{0}) <= 0) return false;
  return true;
}

}  // namespace devserver::worldhelp
