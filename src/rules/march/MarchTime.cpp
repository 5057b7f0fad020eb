/*
 * Turns a march's straight line into whole seconds. The line's terrain time comes from
 * GetMarchTime, the target, purpose and unit type choose a standard time, a speed and an effect
 * group, and CalcEffectedMarchSpeed joins them. The short forms fill in my town's centre and my
 * own effects, then call the full forms, so one rule serves both. Nothing is kept between calls;
 * town data and tables are read anew each time.
 */
#include "rules/march/MarchTime.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/EffectEngine.h"
#include "rules/march/MarchPath.h"
#include "tables/groups/TroopTable.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

using core::GameConst;
using nDataTables::EffectGroupType;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchPurpose;
using nDataTables::SingleMarchPurpose;
using nDataTables::UnitType;

namespace {

// Empty until the town data and its field position have arrived; each pointer on the way is
// checked because they are filled separately.
std::vector<float> MyTownCentre() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo ||
      !town->MyTownInfo_data->TownInfo->FieldPos)
    return {};
  return ConvertCoordinateToCenterPos(*town->MyTownInfo_data->TownInfo->FieldPos,
                                      FieldObjType::FO_Town);
}

// An unknown type gives 0, which CalcEffectedMarchSpeed turns into 1 second.
int UnitSpeed(UnitType type) {
  for (const auto& row : datatables::UnitTable()->Unit_Attribute)
    if (row.UnitTypeName == type) return row.Speed;
  return 0;
}

// Applying the effects to a base of 1.0 yields the bare factor, ready to multiply a speed.
float Ratio(EffectGroupType group) { return static_cast<float>(CalcEffectedValue(1.0, group)); }

}  // namespace

// For example, standard 100, speed 40 and ratio 1.25 give a pace of 50; 100 / 50 × 7.6 tile time
// is 15.2, so 15 seconds.
int CalcEffectedMarchSpeed(float _StandardTime, float _MarchSpeed, float _SpeedRatio,
                           float _TileTime) {
  const float pace = _MarchSpeed * _SpeedRatio;
  // Written as a negated comparison so that NaN is caught too, along with zero and negative paces,
  // before the division.
  if (!(pace > 0)) {
    core::Debug::Log("march speed " + std::to_string(_MarchSpeed) + " x ratio " +
                     std::to_string(_SpeedRatio) + " is not positive: 1 s");
    return 1;
  }
  const float secs = std::floor(_StandardTime / pace * _TileTime);
  if (!(secs >= 1)) return 1;
  // Converting a float beyond the int range is undefined, so the result is capped before the cast.
  // The limit itself rounds up to 2^31 as a float, hence >= and not >.
  if (secs >= static_cast<float>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int>(secs);
}

int CalcEffectedSingleMarchSpeed(SingleMarchPurpose _Purpose, const std::vector<int32_t>& _Pos,
                                 FieldObjType _EndFieldObjType, UnitType _Type) {
  return CalcEffectedSingleMarchSpeed(_Purpose, MyTownCentre(), _Pos, _EndFieldObjType, _Type,
                                      Ratio);
}

// The target type decides first, then the unit type, and the purpose last. A raid or monster
// target therefore uses its own effect group even for an attack with units.
int CalcEffectedSingleMarchSpeed(SingleMarchPurpose _Purpose, const std::vector<float>& _StartPos,
                                 const std::vector<int32_t>& _Pos, FieldObjType _EndFieldObjType,
                                 UnitType _Type, const MarchSpeedRatio& _Ratio) {
  // A position with fewer than two numbers can't be converted; it counts as terrain time 0, and
  // the march comes out at the 1 second minimum.
  const float tileTime =
      _Pos.size() >= 2
          ? GetMarchTime(_StartPos, ConvertCoordinateToCenterPos(_Pos, _EndFieldObjType))
          : 0.0f;
  int speed = _Type != UnitType::UT_None ? UnitSpeed(_Type) : 0;
  int standard = 0;
  EffectGroupType group = EffectGroupType::EG_SingleMarchSpeed;
  const auto t = _EndFieldObjType;
  if (t == FieldObjType::FO_RaidMonster) {
    standard = GetConstIntValue(nDataTables::ConstValueType::CVT_RaidMarchStandardTime);
    group = EffectGroupType::EG_RaidMarchSpeed;
  } else if (t == FieldObjType::FO_SmallMonster || t == FieldObjType::FO_LargeMonster ||
             t == FieldObjType::FO_Event1Monster || t == FieldObjType::FO_Event2Monster ||
             t == FieldObjType::FO_BanditNest) {
    standard = GameConst::MonsterMarchStandardTime;
    group = EffectGroupType::EG_MonsterMarchSpeed;
  } else if (_Type != UnitType::UT_None) {
    // Purposes other than support and attack keep the general single-march group set above.
    standard = GameConst::UnitMarchStandardTime;
    if (_Purpose == SingleMarchPurpose::SMPP_SupportTroop)
      group = EffectGroupType::EG_SupportTroopMarchSpeed;
    else if (_Purpose == SingleMarchPurpose::SMPP_Attack)
      group = EffectGroupType::EG_GoEnemyTroopMarchSpeed;
  } else {
    // A march without units has no unit speed, so the first table row for its purpose supplies
    // one; with no such row the speed stays 0.
    standard = GameConst::NoneUnitMarchStandardTime;
    for (const auto& row : datatables::TroopTable()->SingleMarchStartCondition)
      if (row.MarchPurpose == _Purpose) {
        speed = row.ConstMarchSpeed;
        break;
      }
    if (_Purpose == SingleMarchPurpose::SMPP_SupportResource ||
        _Purpose == SingleMarchPurpose::SMPP_WithdrawResource ||
        _Purpose == SingleMarchPurpose::SMPP_DonateResource)
      group = EffectGroupType::EG_SupportResourceMarchSpeed;
  }
  // An empty ratio function means no effects, so the factor is 1; calling it would throw.
  return CalcEffectedMarchSpeed(static_cast<float>(standard), static_cast<float>(speed),
                                _Ratio ? _Ratio(group) : 1.0f, tileTime);
}

int CalcEffectedSingleMarchSpeed(SingleMarchPurpose _Purpose, const std::vector<int32_t>& _Pos,
                                 FieldObjType _EndFieldObjType) {
  return CalcEffectedSingleMarchSpeed(_Purpose, _Pos, _EndFieldObjType, UnitType::UT_None);
}

int CalcEffectedMultiMarchSpeed(const std::vector<float>& _EndPos, MultiMarchPurpose _Purpose,
                                UnitType _Type) {
  return CalcEffectedMultiMarchSpeed(MyTownCentre(), _EndPos, _Purpose, _Type, Ratio);
}

// Here the end is already a point on the map, not a tile coordinate, so it goes to GetMarchTime
// unconverted. The purpose alone tells a monster rally from one against players, and picks
// standard time and effect group together.
int CalcEffectedMultiMarchSpeed(const std::vector<float>& _StartPos,
                                const std::vector<float>& _EndPos, MultiMarchPurpose _Purpose,
                                UnitType _Type, const MarchSpeedRatio& _Ratio) {
  const float tileTime = GetMarchTime(_StartPos, _EndPos);
  const bool monster = _Purpose == MultiMarchPurpose::MMPP_EliteBanditAttack ||
                       _Purpose == MultiMarchPurpose::MMPP_AllianceMonsterAttack;
  const int standard =
      monster ? GameConst::MonsterMarchStandardTime : GameConst::UnitMarchStandardTime;
  const auto group =
      monster ? EffectGroupType::EG_MonsterMarchSpeed : EffectGroupType::EG_MultiMarchSpeed;
  return CalcEffectedMarchSpeed(static_cast<float>(standard), static_cast<float>(UnitSpeed(_Type)),
                                _Ratio ? _Ratio(group) : 1.0f, tileTime);
}

}  // namespace rules::GameUtils
