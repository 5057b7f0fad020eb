// The lord's limits: troops in town, units per march, training batch and rally share, marches
// at once, rally lords, hospital, wall, embassy, workshop, prison and alliance sizes, injury
// rates and the wall damage of a burning town. Each is a table value raised by one effect
// group and truncated toward zero (saturating).
//
//   int most = rules::GameUtils::GetOnceMarchMaxUnitCount();
#pragma once

#include "protocol/CoreRecords.h"
#include "tables/enums/UnitEnums.h"

namespace rules::GameUtils {

int GetMaxUnitCount();
int GetOnceMarchMaxUnitCount();
int GetTroopMaxSlot();
int GetOnceTrainingMaxCount(int _buildingPos, nDataTables::UnitGroupType _groupType);
int GetMaxInjuredUnitCount();
int GetMaxWallHp();
int GetMaxMultiMarchJoinUnit();
int GetMaxJoinMultimarchLordCount();
int GetAllianceMemberMaxCount();
int GetMaxSupportedUnitCount();
int GetAllianceHelpMaxRecieveCount();
int GetMaxDefenseWeaponCount();
int GetOnceDefenseWeaponCraftMaxCount(const packet_client2continent::BuildingObj& building);
int CalcPrisonMaxCount(int _count);
int CalcDecreaseWallDefenceValue(int _value);
double GetInjuredUnitRate(nDataTables::BattleTypeGroup _battleType,
                          nDataTables::BattleRollTypeGroup _rollType);

}  // namespace rules::GameUtils
