/*
 * Works out, from a building's last reported figures and the current server tick, what the popup
 * should show at this moment. Whole seconds since a start tick times a rate give the work done,
 * the amount gathered or the amount gone, so a caller can ask again at any time without adding up
 * earlier results. The help text and the work bar are chosen from the building's kind or state.
 * Only FarmResetPacer keeps state between calls: Ask opens or lengthens a wait, and Replaced ends
 * it.
 */
#include "alliance/territory/TerritoryDetailRules.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "rules/alliance/AllianceScreenRules.h"

namespace alliance::territory {

using nDataTables::FieldObjType;

// Fortresses and wonders are recognised by inclusive number ranges, so this depends on the numeric
// values of FieldObjType and must follow any renumbering there.
TerritoryKind TerritoryKindOf(FieldObjType type) {
  const auto v = static_cast<int>(type);
  if (v >= 19 && v <= 23) return TerritoryKind::Fortress;
  if (type == FieldObjType::FO_AllianceFarm1) return TerritoryKind::Farm;
  if (type == FieldObjType::FO_AllianceDepot) return TerritoryKind::Depot;
  if (v >= 30 && v <= 36) return TerritoryKind::Wonder;
  if (type == FieldObjType::FO_AllianceMonster1) return TerritoryKind::Monster;
  return TerritoryKind::Other;
}

// For the owner of a fortress, Occupied gives 10048, while Damaged and Repairing belong to neither
// group and give 10036. On a farm or depot, the lord's own march outweighs the building state.
int TerritoryHelpKey(TerritoryKind kind, bool ownMarch, bool isOwner, uint16_t state) {
  const bool underWay = state == kTerritoryStateIncomplete || state == kTerritoryStateBuilding;
  const bool standing = state == kTerritoryStateEmpty || state == kTerritoryStateOccupied ||
                        state == kTerritoryStateDestroying;
  switch (kind) {
    case TerritoryKind::Depot:
      return !ownMarch && underWay ? 10036 : 10082;
    case TerritoryKind::Farm:
      return !ownMarch && underWay ? 10036 : 10081;
    case TerritoryKind::Fortress:
      return !isOwner ? 10050 : standing ? 10048 : 10036;
    case TerritoryKind::Wonder:
      return !isOwner ? 10050 : standing ? 6 : 10036;
    case TerritoryKind::Monster:
      return 10036;
    case TerritoryKind::Other:
      break;
  }
  return 0;
}

// The finite check also catches a divisor so small that the quotient overflows. A work amount of
// 5000 over 200 durability gives 25 per point.
float TerritoryWorkPerDurability(float workAmount, float durability) {
  if (durability == 0.f || !std::isfinite(workAmount / durability)) return 0.f;
  return workAmount / durability;
}

// With 5000 work in total, 2000 remaining and 25 per point, 3000 is done and the durability is
// 120.
float TerritoryDurabilityFromWork(float maxWork, float remainWork, float workPerDurability) {
  if (workPerDurability == 0.f) return 0.f;
  return std::max(0.f, (maxWork - remainWork) / workPerDurability);
}

int64_t TerritoryWholeSeconds(int64_t startTick, int64_t serverTick) {
  return rules::GameUtils::WholeSecondsBetween(startTick, serverTick, true);
}

// Moves the reported durability on by the work done since the state began. With durability 100 of
// 200, 25 work per point and 5 work per second, 50 seconds make 250 work or 10 points: repairing
// shows 110, destroying 90.
TerritoryProgress WorkProgress(uint16_t state, const TerritoryWork& w, int64_t serverTick) {
  TerritoryProgress p;
  p.durability = w.curDurability;
  p.working = state == kTerritoryStateBuilding || state == kTerritoryStateRepairing ||
              state == kTerritoryStateDestroying;
  if (p.working) {
    p.remainNano = std::max<int64_t>(0, base::SaturatingSub(w.currentStateEndTick, serverTick));
    const float delta =
        static_cast<float>(TerritoryWholeSeconds(w.currentStateStartTick, serverTick)) *
        w.currentWorkerWps;
    // Without a durability step the work moves no durability.
    const float steps = w.workAmountPerDurability == 0.f ? 0.f : delta / w.workAmountPerDurability;
    if (state == kTerritoryStateDestroying) {
      p.textKey = 100039;
      p.sprite = "gauge_02";
      p.durability = w.curDurability - steps;
    } else {
      p.textKey = state == kTerritoryStateRepairing ? 100038 : 100037;
      p.sprite = "gauge_front";
      p.durability = w.curDurability + steps;
    }
    // Building fills the bar by work, the other two states by durability. With 250 new work, 5000
    // in total and 2000 remaining, it stands at 3250 / 5000, or 0.65.
    if (state == kTerritoryStateBuilding)
      p.progress = w.maxWorkAmount > 0
                       ? (delta + w.maxWorkAmount - w.remainWorkAmount) / w.maxWorkAmount
                       : 0.f;
    else
      p.progress = w.maxDurability > 0 ? p.durability / w.maxDurability : 0.f;
    p.progress = std::clamp(p.progress, 0.f, 1.f);
  }
  // The upper bound is raised to at least 0 because std::clamp is undefined when its bounds are
  // reversed.
  p.durability = std::clamp(p.durability, 0.f, std::max(0.f, w.maxDurability));
  return p;
}

// Relies on the default floating-point rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
int64_t RoundHalfEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

int64_t FarmGathered(float perSec, int64_t startTick, int64_t serverTick) {
  return RoundHalfEven(static_cast<double>(perSec) *
                       static_cast<double>(TerritoryWholeSeconds(startTick, serverTick)));
}

int64_t FarmRemain(int64_t remain, float totalSpeed, int64_t stateStartTick, int64_t serverTick) {
  const float gone = std::nearbyint(
      static_cast<float>(TerritoryWholeSeconds(stateStartTick, serverTick)) * totalSpeed);
  // In whole numbers: a float holds a remainder past 2^24 only to the nearest even unit or worse.
  const int64_t left = remain - static_cast<int64_t>(gone);
  return left > 0 ? left : 0;
}

// Without a reply, asks starting at 0 go through at 2, 6, 14, 30 and 60 seconds, and then every
// 30.
bool FarmResetPacer::Ask(double now) {
  if (pending_ && now < nextAt_) return false;
  if (pending_) wait_ = std::min(wait_ * 2, kFarmResetMaxWaitSec);
  pending_ = true;
  nextAt_ = now + wait_;
  ++asked;
  return true;
}

// nextAt_ can keep its old value, since Ask reads it only while a request is pending.
void FarmResetPacer::Replaced() {
  pending_ = false;
  wait_ = kFarmResetFirstWaitSec;
}

}  // namespace alliance::territory
