// The sum of the lord's active effects of one kind, a percentage and a fixed amount, and the
// two small records that travel with it.
#pragma once

#include <cstdint>
#include <limits>

#include "tables/enums/BuffEnums.h"
#include "tables/enums/ShopEventEnums.h"

namespace rules {

namespace GameUtils {
// (base x ratio) x 0.01 + base, then + fixed, in this order.
inline double FormalCalcEffectValue(double _baseValue, double ratioValue, double fixedValue) {
  return _baseValue * ratioValue * 0.01 + _baseValue + fixedValue;
}
// The time a work amount takes at a speed. A speed of 0 or below (or NaN) never finishes: the
// time is infinite rather than a division by zero or a negative countdown.
inline double FormalCalcWorkTime(double _workAmount, double speed) {
  if (!(speed > 0)) return std::numeric_limits<double>::infinity();
  return _workAmount / speed;
}
}  // namespace GameUtils

class EffectValueData {
 public:
  double ratioValue = 0;  // percent: 10 is +10 %
  double fixedValue = 0;

  double GetEffectedValue(double _baseValue) const {
    return GameUtils::FormalCalcEffectValue(_baseValue, ratioValue, fixedValue);
  }
  // A work time, not a speed: the amount over the effected speed.
  double GetEffectedWorkSpeedValue(float _workAmount, float _baseWorkSpeed) const {
    const double speed = GameUtils::FormalCalcEffectValue(_baseWorkSpeed, ratioValue, fixedValue);
    return GameUtils::FormalCalcWorkTime(_workAmount, speed);
  }
};

struct cEffectDataGroup {
  nDataTables::EffectTypeID EffectTypeID{};
  float EffectValue = 0;
};

struct QuestPointInfo {
  nDataTables::QuestRecycleType recycleType = nDataTables::QuestRecycleType::QRT_None;
  int32_t amount = 0;
};

}  // namespace rules
