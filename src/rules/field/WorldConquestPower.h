// World-conquest power: the second power scale of the lord, per kind and per area, the ordinary
// power of the same kinds beside it, and the power the next exploration of an area needs.
//
//   if (!rules::GameUtils::CheckWorldConquestExploreEnoughPower(area))
//     ShowToast(rules::GameUtils::GetWorldConquestPowerExplainStr(area));
#pragma once

#include <string>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

// The area's kinds in column order, without WCPT_None.
std::vector<nDataTables::WorldConquestPowerType> GetWorldConquestAreaPowerTypeList(
    nDataTables::WorldConquestAreaType _AreaType);
// 0 for WCPT_None or an unknown kind, in both scales.
double GetWorldConquestPower(nDataTables::WorldConquestPowerType _Type);
double GetWorldConquestAreaPower(nDataTables::WorldConquestAreaType _AreaType);
double GetRealPowerByWorldConquestPowerType(nDataTables::WorldConquestPowerType _Type);
double GetWorldConquestAreaRealPower(nDataTables::WorldConquestAreaType _AreaType);
double GetWorldConquestRelicPower();
double GetWorldConquestGreatManPower();
double GetWorldConquestTechnologyPower();
double GetWorldConquestBuildingPower();
double GetWorldConquestInsigniaPower();
double GetWorldConquestSlotEQPower(nDataTables::SlotEquipmentGroupType _GroupType);
// The row of the next explore count (the current one + 1; 2 without an entry); 0 without one.
float GetWorldConquestExploreNeedPower(nDataTables::WorldConquestAreaType _AreaType);
bool CheckWorldConquestExploreEnoughPower(nDataTables::WorldConquestAreaType _AreaType);
std::string GetWorldCoqneustPowerNameStr(nDataTables::WorldConquestPowerType _Type);
// The kinds' names joined by "+".
std::string GetWorldConquestNeedPowerStr(nDataTables::WorldConquestAreaType _AreaType);
std::string GetWorldConquestPowerExplainStr(nDataTables::WorldConquestAreaType _AreaType);

}  // namespace rules::GameUtils
