// The arithmetic behind the territory detail popup: which kind of alliance building a field
// object is, the help text it shows, the work bar of a building that is built, repaired or
// destroyed, the farm's gathered and remaining amounts, and the pace of the farm's re-fetch
// once the lord's gathering has ended. Pure functions of the values passed in.
//
//   auto p = territory::WorkProgress(state, w, serverTick);   // every frame
//   label->SetText(Format("{0:##,0}", territory::FarmRemain(remain, speed, start, now)));
//
// A zero durability or work amount never divides: the bar shows no progress instead.
#pragma once

#include <cstdint>
#include <string>

#include "tables/enums/WorldEnums.h"

namespace alliance::territory {

enum class TerritoryKind { Other, Fortress, Farm, Depot, Wonder, Monster };

TerritoryKind TerritoryKindOf(nDataTables::FieldObjType type);

// The shared state values of the alliance buildings (fortress and wonder numbering; farm,
// depot and monster use the same numbers up to Building).
inline constexpr uint16_t kTerritoryStateIncomplete = 1, kTerritoryStateBuilding = 2,
                          kTerritoryStateEmpty = 3, kTerritoryStateOccupied = 4,
                          kTerritoryStateDamaged = 5, kTerritoryStateRepairing = 6,
                          kTerritoryStateDestroying = 7;

// The "String_UI_Alliance" key of the help line; 0 for a kind that has none.
int TerritoryHelpKey(TerritoryKind kind, bool ownMarch, bool isOwner, uint16_t state);

// What the popup holds of the building's work.
struct TerritoryWork {
  float curDurability = 0;
  float maxDurability = 0;
  float workAmountPerDurability = 0;
  float maxWorkAmount = 0;
  float remainWorkAmount = 0;
  float currentWorkerWps = 0;
  int64_t currentStateStartTick = 0;
  int64_t currentStateEndTick = 0;
};

struct TerritoryProgress {
  bool working = false;  // Building, Repairing or Destroying
  int textKey = 0;       // "String_UI_Alliance" key of the bar's text
  std::string sprite;    // fill sprite of the bar
  float progress = 0;    // bar value, 0..1
  float durability = 0;  // shown durability, 0..maxDurability
  int64_t remainNano = 0;
};

// `workPerDurability` of 0 (a row without durability) is taken as no progress.
float TerritoryWorkPerDurability(float workAmount, float durability);
// Durability of a farm, depot or monster from its work done; never below 0.
float TerritoryDurabilityFromWork(float maxWork, float remainWork, float workPerDurability);
TerritoryProgress WorkProgress(uint16_t state, const TerritoryWork& w, int64_t serverTick);

// Whole seconds from `startTick` to `serverTick`, never negative.
int64_t TerritoryWholeSeconds(int64_t startTick, int64_t serverTick);
// Rounded to the nearest integer, halves to the even neighbour.
int64_t RoundHalfEven(double v);
// What the lord has gathered so far at `perSec`.
int64_t FarmGathered(float perSec, int64_t startTick, int64_t serverTick);
// What the farm still holds while gathered at `totalSpeed`; never below 0.
int64_t FarmRemain(int64_t remain, float totalSpeed, int64_t stateStartTick, int64_t serverTick);

// One outstanding re-fetch at a time: after an ask, the next waits for the reply (Replaced)
// or for a back-off that doubles up to a limit, so a reply that never comes is not asked
// for on every frame.
class FarmResetPacer {
 public:
  static constexpr double kFarmResetFirstWaitSec = 2, kFarmResetMaxWaitSec = 30;
  // True when a request may go now (and counts it as gone).
  bool Ask(double now);
  void Replaced();
  int asked = 0;

 private:
  double nextAt_ = 0;
  double wait_ = kFarmResetFirstWaitSec;
  bool pending_ = false;
};

}  // namespace alliance::territory
