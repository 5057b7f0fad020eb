// Battle report figures for the report screens: unit counts by situation, unit groups with
// their tallies, powers, the colour and sprite of a win or a loss, and the repair of the lists a
// report leaves out.
//
//   GameUtils::SetCheckIsNull(*report.AttackerTotalBattleInfo);      // every list present
//   auto groups = GameUtils::ConvertBattleUnitGroupInfoList(units, kills);
//
// A unit type without a Unit_Attribute row counts with power 0 and belongs to no group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/text/ColorAndFlags.h"
#include "tables/enums/UnitEnums.h"

namespace packet_client2continent {
struct BattleTotalInfo;
struct BattleLordDetailInfo;
struct BattleUnitInfo;
struct KillUnitInfo;
struct BattleMonsterInfo;
struct UnitObj;
}  // namespace packet_client2continent

namespace rules::GameUtils {

enum class BattleReportMailUnitSituation : int32_t { Kill = 0, Losed = 1, injured = 2, Total = 3 };

// One unit group of a side: kills it made, its dead, injured and starting troops, and the
// highest unit type met in it.
struct BattleUnitGroupInfo {
  nDataTables::UnitGroupType unitGroupType{};
  nDataTables::UnitType upperUnitType{};
  int32_t killCount = 0;
  int32_t killedCount = 0;
  int32_t damagedCount = 0;
  int32_t originCount = 0;
};

int32_t GetUnitCountBySituationInBattleReportMail(
    const packet_client2continent::BattleTotalInfo& info, BattleReportMailUnitSituation situation);
std::string GetUnitGroupName(nDataTables::UnitType unit);
std::vector<nDataTables::UnitType> GetUnitTypeList(const std::vector<nDataTables::UnitType>& units,
                                                   nDataTables::UnitGroupType group);
float GetPower(const std::vector<packet_client2continent::BattleUnitInfo>& units,
               bool subtractDead = false, bool subtractInjured = false);
std::vector<packet_client2continent::BattleUnitInfo> ToBattleUnitInfoList(
    const std::vector<packet_client2continent::BattleMonsterInfo>& entries);
std::vector<packet_client2continent::KillUnitInfo> ToKillUnitInfoList(
    const std::vector<packet_client2continent::BattleMonsterInfo>& entries);
// Sorts `units` by type in place; groups in the order of their first unit.
std::vector<BattleUnitGroupInfo> ConvertBattleUnitGroupInfoList(
    std::vector<packet_client2continent::BattleUnitInfo>& units,
    const std::vector<packet_client2continent::KillUnitInfo>& kills);

Color32 GetMailResultColor(nDataTables::BattleResultType result);
std::string GetMailResultSpriteName(nDataTables::BattleResultType result);

void SetCheckIsNull(packet_client2continent::BattleLordDetailInfo& info);
void SetCheckIsNull(packet_client2continent::BattleTotalInfo& info);

// Lowers each total entry by the first subtracted entry of its type; returns the subtracted.
std::vector<packet_client2continent::UnitObj> GetSubArrUnitObj(
    std::vector<packet_client2continent::UnitObj>& total,
    const std::vector<packet_client2continent::UnitObj>& subtracted);

}  // namespace rules::GameUtils
