/*
 * Turns a lord's JSON effect lists into a lookup that scales base costs and times, then settles
 * the result against a JSON wallet. A caller builds LordEffects, fills a Cost through Effected and
 * hands it to Charge; the cost reported back goes through Cost::ToJson and can later be given to
 * Refund. Ticks are nanoseconds, and sums on amounts and ticks saturate instead of wrapping. The
 * unit helpers edit lists in place and remove an entry whose count reaches zero.
 */
#include "devserver/continent/TownWorkRules.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "devserver/continent/ContinentItems.h"
#include "rules/item/WalletUtils.h"
#include "tables/DataTables.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"

namespace devserver::townwork {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::EffectGroupType;

LordEffects::LordEffects(const base::Json& info) {
  for (const char* name : {"LordEffectList", "AllianceEffectList"}) {
    auto& out = name[0] == 'L' ? lord_ : alliance_;
    if (!info.is_object() || !info.contains(name) || !info[name].is_array()) continue;
    for (const auto& e : info[name]) {
      if (!e.is_object()) continue;
      pc::Effect effect;
      effect.EffectTypeID = e.value("EffectTypeID", uint16_t{0});
      effect.EffectValue = e.value("EffectValue", 0.f);
      out.push_back(effect);
    }
  }
  // The sources are set only after both lists are complete, because a later push_back could move
  // the elements they point at.
  auto table = datatables::EffectTable();
  sources_.lordEffects = lord_;
  sources_.allianceEffects = alliance_;
  sources_.attributes = table->Effect_Attribute;
  sources_.keepEffectTable = table;
}

rules::EffectValueData LordEffects::Of(EffectGroupType group) const {
  // TrainingCostGroup returns EG_None for a unit group out of its range, which ends here as a
  // default value without a table lookup.
  if (group == EffectGroupType::EG_None) return {};
  const auto types = GU::GetEffectTypeList(group);
  return GU::GetEffectValue(sources_, types);
}

base::Json Cost::ToJson() const {
  base::Json list = base::Json::array();
  // Zero amounts are left out, so the list can be empty; gold is written even when it is 0.
  for (int i = 0; i < 4; ++i)
    if (amount[i] > 0)
      list.push_back({{"Type", static_cast<int>(kResources[i])}, {"Amount", amount[i]}});
  return base::Json{{"resources", list}, {"gold", gold}};
}

namespace {

// The resources of the cost the wallet lacks, as the client lists them.
std::vector<pc::Resource> Shortfall(const base::Json& wallet, const Cost& cost) {
  std::vector<pc::Resource> out;
  for (int i = 0; i < 4; ++i) {
    const int64_t held = WalletAmount(wallet, static_cast<uint16_t>(kResources[i]));
    if (cost.amount[i] > held) {
      pc::Resource r;
      r.Type = static_cast<uint16_t>(kResources[i]);
      r.Amount = cost.amount[i] - held;
      out.push_back(r);
    }
  }
  return out;
}

}  // namespace

int64_t Effected(const rules::EffectValueData& effect, double base, int64_t n) {
  // The product is truncated, not each piece: 1.5 effected times 3 gives 4.5 and returns 4, where
  // truncating first would give 3.
  const double v = effect.GetEffectedValue(base) * static_cast<double>(n);
  if (!std::isfinite(v) || v <= 0) return 0;
  return base::TruncSaturate<int64_t>(v);
}

int64_t WholeSeconds(double secs) {
  constexpr double kMost = 100.0 * 365 * 86400;
  // The negated test also catches NaN, which compares false with everything, so NaN and infinity
  // both return the cap of 3153600000 seconds.
  if (!(secs < kMost)) return static_cast<int64_t>(kMost);
  return secs > 0 ? static_cast<int64_t>(std::floor(secs)) : 0;
}

int64_t EndAfter(int64_t now, int64_t seconds) {
  return base::SaturatingAdd(now, base::SaturatingMul(seconds, kSec));
}

int64_t TimeGold(int64_t seconds) {
  return GU::ExchangeSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin,
                                   seconds);
}

int64_t TimeGoldNs(int64_t nanoseconds) {
  // Work already past its end has negative time left, which is priced as zero.
  return GU::ExchangeNanoSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin,
                                       std::max<int64_t>(0, nanoseconds));
}

std::string Charge(base::Json& wallet, const Cost& cost, Pay pay, int64_t timeGold, Cost* charged) {
  // Every check comes before the first change to the wallet, so a refused charge leaves it as it
  // was. For a cost of 100 food with 60 held, ResourcesOrGold prices the missing 40 in gold and
  // takes the 60.
  const auto shortfall = Shortfall(wallet, cost);
  int64_t gold = cost.gold;
  if (pay == Pay::Resources && !shortfall.empty()) return "EC_InsufficientWallet";
  if (pay != Pay::Resources && !shortfall.empty())
    gold = base::SaturatingAdd(
        gold, GU::ExchangeResourceToGoldCoin(
                  datatables::ResourceTable()->AccelerationResourceToGoldCoin, shortfall));
  if (pay == Pay::Instant) gold = base::SaturatingAdd(gold, timeGold);
  if (gold > 0 && GoldCoinsOf(wallet) < gold) return "EC_InsufficientWallet";
  if (gold > 0) PayGoldFrom(wallet, gold);
  // Records what really left the wallet, not what was asked, so a refund cannot return resources
  // that were paid for in gold.
  Cost taken;
  for (int i = 0; i < 4; ++i) {
    const int64_t held = WalletAmount(wallet, static_cast<uint16_t>(kResources[i]));
    taken.amount[i] = std::min(held, cost.amount[i]);
    if (taken.amount[i] > 0)
      AddToWallet(wallet, static_cast<uint16_t>(kResources[i]), -taken.amount[i]);
  }
  taken.gold = gold;
  if (charged) *charged = taken;
  return {};
}

void Refund(base::Json& wallet, const base::Json& charged) {
  // Only the resources are given back; the recorded gold is not read.
  for (const auto& r : charged.value("resources", base::Json::array()))
    AddToWallet(wallet, r.value("Type", uint16_t{0}), r.value("Amount", int64_t{0}));
}

base::Json ListOr(const base::Json& reply, const char* name) {
  if (reply.is_object() && reply.contains(name) && reply[name].is_array()) return reply[name];
  return base::Json::array();
}

base::Json ObjectOr(const base::Json& reply, const char* name) {
  if (reply.is_object() && reply.contains(name) && reply[name].is_object()) return reply[name];
  return base::Json::object();
}

void MergeUnits(base::Json& list, int type, int64_t count) {
  if (!list.is_array()) list = base::Json::array();
  // The first entry of the type takes the change, and the loop ends at once because erase
  // invalidates the iterator. A count of 5 merged with -5 removes the entry.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!it->is_object() || it->value("Type", 0) != type) continue;
    const int64_t now = base::SaturatingAdd(it->value("Count", int64_t{0}), count);
    if (now > 0)
      (*it)["Count"] = now;
    else
      list.erase(it);
    return;
  }
  if (count > 0) list.push_back({{"Type", type}, {"Count", count}});
}

bool TakeUnits(base::Json& list, int type, int64_t count, int64_t* left) {
  const auto held = std::find_if(list.begin(), list.end(), [type](const base::Json& u) {
    return u.is_object() && u.value("Type", 0) == type;
  });
  // `left` is written only on success: taking 4 of 10 sets it to 6, while taking 11 returns false
  // with the list unchanged.
  if (count < 1 || held == list.end() || held->value("Count", int64_t{0}) < count) return false;
  *left = held->value("Count", int64_t{0}) - count;
  if (*left > 0)
    (*held)["Count"] = *left;
  else
    list.erase(held);
  return true;
}

double HourlyFoodUpkeep(const base::Json& units, const base::Json& effects) {
  thread_local datatables::DataTables::ThreadStore store;
  datatables::DataTables::ThreadStore::Use use(store);
  const auto table = datatables::UnitTable();
  double hourly = 0;
  for (const auto& u : units) {
    if (!u.is_object()) continue;
    // A type without a row in the unit sheet adds nothing to the upkeep.
    const auto* attr =
        table->FindUnitAttribute(static_cast<nDataTables::UnitType>(u.value("Type", uint16_t{0})));
    if (attr) hourly += static_cast<double>(attr->FoodCost) * u.value("Count", 0.0);
  }
  // The bare list is wrapped under the name the constructor looks for; the alliance list stays
  // empty.
  const LordEffects lord(
      base::Json{{"LordEffectList", effects.is_array() ? effects : base::Json::array()}});
  return std::max(0.0, lord.Of(EffectGroupType::EG_TroopConsumeFood).GetEffectedValue(hourly));
}

}  // namespace devserver::townwork
