/*
 * Counts, filters and sums the unit records of battle reports, and picks the colour and sprite for
 * a result. Unit types are resolved through one table lookup, and a type without a row adds no
 * power and joins no group. No state is kept between calls, but some functions change their
 * arguments: grouping reorders the unit list, SetCheckIsNull creates missing lists, and
 * GetSubArrUnitObj lowers the counts in `total`.
 */
#include "rules/battle/BattleReportRules.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/UnitRules.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::UnitGroupType;
using nDataTables::UnitType;

namespace {

const nDataTables::cUnit_Attribute* ReportUnitRow(uint16_t type) {
  return datatables::UnitTable()->FindUnitAttribute(static_cast<UnitType>(type));
}

template <class T>
void FillEmptyList(std::optional<std::vector<T>>& list) {
  // A list that is present is left alone, even when it is empty.
  if (!list) list.emplace();
}

}  // namespace

int32_t GetUnitCountBySituationInBattleReportMail(const pc::BattleTotalInfo& info,
                                                  BattleReportMailUnitSituation situation) {
  int32_t count = 0;
  // Kills sit in a list of their own, so they are summed before Units is looked at; a report
  // without units can still have kills.
  if (situation == BattleReportMailUnitSituation::Kill) {
    if (info.KillUnit)
      for (const auto& k : *info.KillUnit) count += k.KillCount;
    return count;
  }
  if (!info.Units) return 0;
  for (const auto& u : *info.Units) {
    switch (situation) {
      case BattleReportMailUnitSituation::Total:
        count += u.OriginCount;
        break;
      case BattleReportMailUnitSituation::injured:
        count += u.InjuredCount;
        break;
      case BattleReportMailUnitSituation::Losed:
        count += u.DeathCount;
        break;
      // Already answered above the loop.
      case BattleReportMailUnitSituation::Kill:
        break;
    }
  }
  return count;
}

std::string GetUnitGroupName(UnitType unit) {
  const auto* row = ReportUnitRow(static_cast<uint16_t>(unit));
  return row ? GetUnitGroupName(row->UnitGroupTypeName) : std::string();
}

// Keeps the order and any duplicates of `units`.
std::vector<UnitType> GetUnitTypeList(const std::vector<UnitType>& units, UnitGroupType group) {
  std::vector<UnitType> out;
  for (UnitType u : units)
    if (const auto* row = ReportUnitRow(static_cast<uint16_t>(u));
        row && row->UnitGroupTypeName == group)
      out.push_back(u);
  return out;
}

float GetPower(const std::vector<pc::BattleUnitInfo>& units, bool subtractDead,
               bool subtractInjured) {
  float power = 0;
  for (const auto& u : units) {
    // For 100 troops with 10 dead, 20 injured and Power 2, the result is 200 with no flag, 180
    // with subtractDead and 140 with both.
    int64_t count = u.OriginCount;
    if (subtractDead) count -= u.DeathCount;
    if (subtractInjured) count -= u.InjuredCount;
    if (const auto* row = ReportUnitRow(u.Type))
      power += static_cast<float>(row->Power * static_cast<double>(count));
  }
  return power;
}

std::vector<pc::BattleUnitInfo> ToBattleUnitInfoList(
    const std::vector<pc::BattleMonsterInfo>& entries) {
  // Joins the units of every entry in order, without merging equal types; the hunting side in
  // MarchInfoInBattleReportMail reads the first entry only.
  std::vector<pc::BattleUnitInfo> out;
  for (const auto& e : entries)
    if (e.Units) out.insert(out.end(), e.Units->begin(), e.Units->end());
  return out;
}

std::vector<pc::KillUnitInfo> ToKillUnitInfoList(
    const std::vector<pc::BattleMonsterInfo>& entries) {
  std::vector<pc::KillUnitInfo> out;
  for (const auto& e : entries)
    if (e.KillUnit) out.insert(out.end(), e.KillUnit->begin(), e.KillUnit->end());
  return out;
}

std::vector<BattleUnitGroupInfo> ConvertBattleUnitGroupInfoList(
    std::vector<pc::BattleUnitInfo>& units, const std::vector<pc::KillUnitInfo>& kills) {
  // Ascending order is what makes upperUnitType right: each unit overwrites it below, so the
  // group's last and highest type remains. Types 3, 1 and 2 of one group are visited as 1, 2, 3
  // and leave 3. The caller's list stays sorted afterwards.
  std::stable_sort(units.begin(), units.end(),
                   [](const auto& a, const auto& b) { return a.Type < b.Type; });
  std::vector<BattleUnitGroupInfo> groups;
  // The pointer is good only until the next push_back into `groups`, so it is fetched again for
  // each unit.
  auto groupOf = [&](UnitGroupType g) -> BattleUnitGroupInfo* {
    for (auto& info : groups)
      if (info.unitGroupType == g) return &info;
    return nullptr;
  };
  for (const auto& u : units) {
    const auto* row = ReportUnitRow(u.Type);
    if (!row) continue;
    BattleUnitGroupInfo* info = groupOf(row->UnitGroupTypeName);
    if (!info) {
      groups.push_back({row->UnitGroupTypeName});
      info = &groups.back();
    }
    info->upperUnitType = static_cast<UnitType>(u.Type);
    // killedCount is this side's own dead; killCount, filled further down, is what the group
    // killed.
    info->killedCount = base::SaturatingAdd(info->killedCount, u.DeathCount);
    info->damagedCount = base::SaturatingAdd(info->damagedCount, u.InjuredCount);
    info->originCount = base::SaturatingAdd(info->originCount, u.OriginCount);
  }
  // Runs after all groups exist, since kills for a group without units are skipped. Several
  // entries for one group add up, whereas GetUnitGroupInfoList takes the first.
  for (const auto& k : kills)
    if (BattleUnitGroupInfo* info = groupOf(static_cast<UnitGroupType>(k.Type)))
      info->killCount = base::SaturatingAdd(info->killCount, k.KillCount);
  return groups;
}

Color32 GetMailResultColor(nDataTables::BattleResultType result) {
  switch (result) {
    case nDataTables::BattleResultType::BRT_Win:
      return ConvertHexCodeToColor32("A98421FF");
    case nDataTables::BattleResultType::BRT_Lose:
      return ConvertHexCodeToColor32("8B1719FF");
    default:
      return ConvertHexCodeToColor32("FFFFFFFF");
  }
}

// A result other than win or lose has no sprite, so the name is empty.
std::string GetMailResultSpriteName(nDataTables::BattleResultType result) {
  switch (result) {
    case nDataTables::BattleResultType::BRT_Win:
      return "text_victory";
    case nDataTables::BattleResultType::BRT_Lose:
      return "text_defeat";
    default:
      return {};
  }
}

// Afterwards these four lists can be dereferenced without a check.
void SetCheckIsNull(pc::BattleLordDetailInfo& info) {
  FillEmptyList(info.Items);
  FillEmptyList(info.KillUnit);
  FillEmptyList(info.Resources);
  FillEmptyList(info.Units);
}

void SetCheckIsNull(pc::BattleTotalInfo& info) {
  FillEmptyList(info.KillUnit);
  FillEmptyList(info.Resources);
  FillEmptyList(info.Units);
}

std::vector<pc::UnitObj> GetSubArrUnitObj(std::vector<pc::UnitObj>& total,
                                          const std::vector<pc::UnitObj>& subtracted) {
  // Works in place on the caller's `total`: 50 of a type less 20 leaves 30. Only the first entry
  // of the same type in `subtracted` counts, and types missing from `total` are ignored.
  for (auto& t : total)
    for (const auto& s : subtracted)
      if (s.Type == t.Type) {
        t.Count -= s.Count;
        break;
      }
  return subtracted;
}

}  // namespace rules::GameUtils
