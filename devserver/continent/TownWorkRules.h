// What the continent server's town and troop work plays share: the lord's effects as the client's
// effect rules read them, costs in the four resources and gold, their charge to the lord's wallet
// (or the gold price of what is missing, or of the time too) and their refund, and work times.
//
//   const townwork::LordEffects effects(buffs);
//   townwork::Cost cost;
//   cost.amount[0] = townwork::Effected(effects.Of(EG_BuildFoodResource), 100);
//   if (std::string err = townwork::Charge(wallet, cost, Pay::Resources, 0, &charged); ...)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/EffectEngine.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ItemEnums.h"

namespace devserver::townwork {

constexpr int64_t kSec = 1000000000;
inline constexpr nDataTables::StackableType kResources[] = {
    nDataTables::StackableType::RT_Food, nDataTables::StackableType::RT_Wood,
    nDataTables::StackableType::RT_Stone, nDataTables::StackableType::RT_Iron};

inline base::Json Error(const char* code) { return base::Json{{"Error", code}}; }

// The lord's effects as the client's effect rules read them, from the lord's own lists.
class LordEffects {
 public:
  explicit LordEffects(const base::Json& info);
  // The sources point into the lists.
  LordEffects(const LordEffects&) = delete;
  LordEffects& operator=(const LordEffects&) = delete;
  rules::EffectValueData Of(nDataTables::EffectGroupType group) const;

 private:
  std::vector<packet_client2continent::Effect> lord_, alliance_;
  rules::GameUtils::EffectSources sources_;
};

// A cost in the four resources, and gold.
struct Cost {
  int64_t amount[4] = {0, 0, 0, 0};
  int64_t gold = 0;
  base::Json ToJson() const;
};

// The effected cost of one piece, times n, truncated as the client's screens show it.
int64_t Effected(const rules::EffectValueData& effect, double base, int64_t n = 1);
// Whole seconds of work, at most a century (a speed brought to 0 never ends).
int64_t WholeSeconds(double secs);
int64_t EndAfter(int64_t now, int64_t seconds);
// The gold price of whole seconds of work, and of nanoseconds left.
int64_t TimeGold(int64_t seconds);
int64_t TimeGoldNs(int64_t nanoseconds);

enum class Pay { Resources, ResourcesOrGold, Instant };

// Takes the cost from the wallet: the resources, or (ResourcesOrGold) the gold price of what is
// missing, or (Instant) the gold price of the time and of what is missing; nothing when short.
// The error code, or "" once paid; `charged` holds what was taken.
std::string Charge(base::Json& wallet, const Cost& cost, Pay pay, int64_t timeGold, Cost* charged);
void Refund(base::Json& wallet, const base::Json& charged);

base::Json ListOr(const base::Json& reply, const char* name);
base::Json ObjectOr(const base::Json& reply, const char* name);

// Adds (or, with a negative count, takes) units to a UnitObj list by type; an emptied entry goes.
void MergeUnits(base::Json& list, int type, int64_t count);
// Takes `count` units of `type` from a UnitObj list, dropping an emptied entry; false (and
// nothing taken) for a count below 1 or above what the list holds.
bool TakeUnits(base::Json& list, int type, int64_t count, int64_t* left);

// The food a troop eats in an hour: each unit's upkeep times its count, raised or cut by the
// lord's upkeep effects (an Effect list). Reads the unit sheet on a store of its own thread.
double HourlyFoodUpkeep(const base::Json& units, const base::Json& effects);

}  // namespace devserver::townwork
