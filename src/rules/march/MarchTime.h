// Seconds a march from the lord's town takes for one unit type, with the lord's march-speed
// effects. Callers ask once per selected unit type and show the largest (the slowest unit).
//
//   int secs = rules::GameUtils::CalcEffectedSingleMarchSpeed(SMPP_Attack, pos, FO_Town, UT_X);
//
// The forms with a start and a ratio are the same rule for a march from any place with any
// lord's effects: the local server times its marches by them, so what a screen shows before
// sending is what the march takes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/enums/EffectEnums.h"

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
// A speed effect group's factor on a march (1 for no effect).
using MarchSpeedRatio = std::function<float(nDataTables::EffectGroupType)>;
int CalcEffectedSingleMarchSpeed(nDataTables::SingleMarchPurpose _Purpose,
                                 const std::vector<float>& _StartPos,
                                 const std::vector<int32_t>& _Pos,
                                 nDataTables::FieldObjType _EndFieldObjType,
                                 nDataTables::UnitType _Type, const MarchSpeedRatio& _Ratio);
int CalcEffectedMultiMarchSpeed(const std::vector<float>& _StartPos,
                                const std::vector<float>& _EndPos,
                                nDataTables::MultiMarchPurpose _Purpose,
                                nDataTables::UnitType _Type, const MarchSpeedRatio& _Ratio);
int CalcEffectedMultiMarchSpeed(const std::vector<float>& _EndPos,
                                nDataTables::MultiMarchPurpose _Purpose,
                                nDataTables::UnitType _Type);

}  // namespace rules::GameUtils
