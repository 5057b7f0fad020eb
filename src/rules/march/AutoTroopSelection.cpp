/*
 * Picks units for a march up to a maximum count, always from the highest tier down. Two strategies
 * differ in how they split the first tier group that no longer fits: one evens out the counts per
 * unit type, the other shares between unit groups and prefers power. Both read tier data from the
 * unit table and return a new list, leaving the caller's units as they were. A separate method
 * gathers all units in town and on marches into one list.
 */
#include "rules/march/AutoTroopSelection.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

namespace {

const nDataTables::cUnit_Attribute* Attr(uint16_t type) {
  return datatables::UnitTable()->FindUnitAttribute(static_cast<nDataTables::UnitType>(type));
}

// The pointer is valid only until the list next grows, so look it up again after an AddTo.
UnitObj* RecordOf(std::vector<UnitObj>& result, uint16_t type) {
  for (UnitObj& u : result)
    if (u.Type == type) return &u;
  return nullptr;
}

// Adds to the record of the type, appending one (at 0) when missing.
void AddTo(std::vector<UnitObj>& result, uint16_t type, int64_t amount) {
  UnitObj* r = RecordOf(result, type);
  if (!r) {
    result.push_back(UnitObj{type, 0});
    r = &result.back();
  }
  r->Count += static_cast<int32_t>(amount);
}

}  // namespace

// Whole groups are taken while they fit; the first that does not is levelled from its smallest
// count up. With counts 10, 50 and 60 and room for 90, each first gets 10, then the last two get
// 30 more: 10, 40, 40. A maximum of 0 or less gives an empty list.
std::vector<UnitObj> GetAutoUnitObj(const std::vector<UnitObj>& units, int32_t max) {
  // Nation units rank just above the common units of their tier.
  std::map<int32_t, std::vector<const UnitObj*>> byKey;
  for (const UnitObj& u : units) {
    const auto* row = Attr(u.Type);
    const int32_t tier = row ? row->UnitTier : 0;
    const bool common = !row || row->NationType == nDataTables::NationType::NT_None;
    // Tier 3 nation units get key 6 and common ones 5, both above the 4 of tier 2 nation units.
    byKey[2 * tier - (common ? 1 : 0)].push_back(&u);
  }
  std::vector<UnitObj> result;
  int64_t taken = 0;
  const int64_t m = max;
  for (auto it = byKey.rbegin(); it != byKey.rend(); ++it) {
    if (taken >= m) break;
    std::vector<const UnitObj*> group = it->second;
    std::stable_sort(group.begin(), group.end(),
                     [](const UnitObj* a, const UnitObj* b) { return a->Count < b->Count; });
    int64_t sum = 0;
    for (const UnitObj* u : group) sum += u->Count;
    if (sum <= m - taken) {
      for (const UnitObj* u : group) {
        result.push_back(UnitObj{u->Type, u->Count});
        taken += u->Count;
      }
      continue;
    }
    const int64_t n = static_cast<int64_t>(group.size());
    for (int64_t j = 0; j < n && taken < m; ++j) {
      int64_t share = std::max<int64_t>(1, (m - taken) / (n - j));
      const UnitObj* left = RecordOf(result, group[j]->Type);
      // Entries from j on have received equal amounts so far, so capping at what the smallest has
      // left keeps the others within their counts too.
      share = std::min<int64_t>(share, group[j]->Count - (left ? left->Count : 0));
      std::vector<const UnitObj*> rest(group.begin() + j, group.end());
      std::stable_sort(rest.begin(), rest.end(),
                       [](const UnitObj* a, const UnitObj* b) { return a->Type < b->Type; });
      for (const UnitObj* u : rest) {
        if (taken >= m) break;
        AddTo(result, u->Type, share);
        taken += share;
      }
    }
  }
  return result;
}

// The pointers refer to elements of `units`, which must outlive the map and not be resized. A type
// without a table row falls into tier 0.
std::map<int32_t, std::vector<UnitObj*>> GetTierGroupedUnitDic(std::vector<UnitObj>& units) {
  std::map<int32_t, std::vector<UnitObj*>> dic;
  for (UnitObj& u : units) {
    if (u.Count <= 0) continue;
    const auto* row = Attr(u.Type);
    dic[row ? row->UnitTier : 0].push_back(&u);
  }
  return dic;
}

std::map<nDataTables::UnitGroupType, std::vector<UnitObj*>> GetUnitGroupTypeGroupedUnitDic(
    const std::vector<UnitObj*>& units) {
  std::map<nDataTables::UnitGroupType, std::vector<UnitObj*>> dic;
  for (UnitObj* u : units) {
    if (u->Count <= 0) continue;
    const auto* row = Attr(u->Type);
    dic[row ? row->UnitGroupTypeName : nDataTables::UnitGroupType{}].push_back(u);
  }
  return dic;
}

// Takes whole tiers while they fit, then shares the room left between the unit groups of the next
// tier. With groups of 10, 100 and 100 and room for 100, the first pass offers 33 each and takes
// 10, 33 and 33; the second splits the remaining 24, ending at 10, 45 and 45.
std::vector<UnitObj> GetBalanceUnitObj(const std::vector<UnitObj>* units, int32_t max) {
  std::vector<UnitObj> result;
  if (!units) return result;
  // Counts are spent down during sharing, so the work is done on a copy.
  std::vector<UnitObj> copy = *units;
  const int64_t m = max;
  int64_t taken = 0;
  auto tiers = GetTierGroupedUnitDic(copy);
  for (auto it = tiers.rbegin(); it != tiers.rend(); ++it) {
    if (m - taken < 1) break;
    int64_t sum = 0;
    for (const UnitObj* u : it->second) sum += u->Count;
    if (sum <= m - taken) {
      for (const UnitObj* u : it->second) result.push_back(*u);
      taken += sum;
      continue;
    }
    // The map keeps the groups ordered by value, lowest first.
    auto groups = GetUnitGroupTypeGroupedUnitDic(it->second);
    while (taken < m && !groups.empty()) {
      int64_t per = (m - taken) / static_cast<int64_t>(groups.size());
      for (auto g = groups.begin(); g != groups.end() && taken < m;) {
        auto& entries = g->second;
        int64_t inGroup = 0;
        for (const UnitObj* u : entries) inGroup += u->Count;
        if (per < inGroup) {
          // With fewer places left than groups, the lowest group values get one unit each until
          // the room is gone; a share of 0 would loop forever.
          if (per == 0) per = 1;
          std::stable_sort(entries.begin(), entries.end(), [](const UnitObj* a, const UnitObj* b) {
            const auto* ra = Attr(a->Type);
            const auto* rb = Attr(b->Type);
            return (ra ? ra->Power : 0) > (rb ? rb->Power : 0);
          });
          int64_t got = 0;
          for (UnitObj* u : entries) {
            if (got >= per) break;
            const int64_t take = std::min<int64_t>(per - got, u->Count);
            AddTo(result, u->Type, take);
            u->Count -= static_cast<int32_t>(take);
            got += take;
          }
          std::erase_if(entries, [](const UnitObj* u) { return u->Count <= 0; });
          taken += got;
          g = entries.empty() ? groups.erase(g) : std::next(g);
        } else {
          for (UnitObj* u : entries) {
            AddTo(result, u->Type, u->Count);
            u->Count = 0;
          }
          taken += inGroup;
          g = groups.erase(g);
        }
      }
    }
  }
  return result;
}

// Starts from a copy of the town's units and merges each march into it by type. Without town data
// the result is empty; without marches it is the town's units alone.
std::vector<UnitObj> GetTotalUnitObjList() {
  std::vector<UnitObj> out;
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return out;
  if (town->MyTroopInTown_data && town->MyTroopInTown_data->Troop &&
      town->MyTroopInTown_data->Troop->Units)
    out = *town->MyTroopInTown_data->Troop->Units;
  if (!town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return out;
  for (const pc::SingleMarchInfo& march : *town->MyMarchList_data->SingleInfoList) {
    if (!march.Troop || !march.Troop->Units) continue;
    for (const UnitObj& u : *march.Troop->Units) {
      if (UnitObj* r = RecordOf(out, u.Type)) {
        r->Count = base::SaturatingAdd(r->Count, u.Count);
      } else {
        out.push_back(UnitObj{u.Type, u.Count});
      }
    }
  }
  return out;
}

}  // namespace rules::GameUtils
