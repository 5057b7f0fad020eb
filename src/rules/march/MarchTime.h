// Seconds a march from the lord's town takes for one unit type, with the lord's march-speed
// effects. Callers ask once per selected unit type and show the largest (the slowest unit).
//
//   int secs = rules::GameUtils::CalcEffectedSingleMarchSpeed(SMPP_Attack, pos, FO_Town, UT_X);
#pragma once

#include <cstdint>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

// floor(standard / (speed × ratio) × tileTime) in single precision, at least 1; a speed or
// ratio of 0 gives 1 (logged) rather than an endless march.
int CalcEffectedMarchSpeed(float _StandardTime, float _MarchSpeed, float _SpeedRatio,
                           float _TileTime);
int CalcEffectedSingleMarchSpeed(nDataTables::SingleMarchPurpose _Purpose,
                                 const std::vector<int32_t>& _Pos,
                                 nDataTables::FieldObjType _EndFieldObjType,
                                 nDataTables::UnitType _Type);
int CalcEffectedSingleMarchSpeed(nDataTables::SingleMarchPurpose _Purpose,
                                 const std::vector<int32_t>& _Pos,
                                 nDataTables::FieldObjType _EndFieldObjType);
int CalcEffectedMultiMarchSpeed(const std::vector<float>& _EndPos,
                                nDataTables::MultiMarchPurpose _Purpose,
                                nDataTables::UnitType _Type);

}  // namespace rules::GameUtils
