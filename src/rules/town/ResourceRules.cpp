/*
 * Works out resource figures by finding the table row for a building's level and passing its
 * number through the lord's effect groups. ProductionOf reads the display tables for output and
 * storage, while HourlyOutputOf reads the ability tables for the collect check, so the two paths
 * draw on separate columns. The gathering rate has a core that takes the effects and castle level
 * as arguments, and a short form that fills them from the player's own town. Nothing is cached
 * here: the town holder is read on each call, so a result holds only for the town's state at that
 * moment.
 */
#include "rules/town/ResourceRules.h"
#include "rules/town/ResourceWeight.h"

#include <cmath>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/RowLookup.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {
using nDataTables::BuildingType;
using nDataTables::EffectGroupType;
using nDataTables::StackableType;
namespace pc = packet_client2continent;

namespace {

// Raw table numbers along with the effect groups that apply to them. The effects are not yet
// included: GetResourceCapacity applies produce to perHour, and GetResourceProduceAmountPerHour
// applies saveInt and then savePer to storage.
struct Production {
  double perHour = 0;
  double storage = 0;
  EffectGroupType produce = EffectGroupType::EG_None;
  EffectGroupType saveInt = EffectGroupType::EG_None;
  EffectGroupType savePer = EffectGroupType::EG_None;
};

// The display row of a resource building's level: its output, its storage and their groups.
// None for another building or a level without a row.
std::optional<Production> ProductionOf(const pc::BuildingObj& b) {
  auto table = datatables::BuildingTable();
  const int level = b.Level;
  // Generic because the four display tables have unrelated row types. It turns a missing row into
  // nullopt in one place, so the cases below need no early return of their own.
  auto make = [](const auto* row, double perHour, double storage, EffectGroupType produce,
                 EffectGroupType saveInt, EffectGroupType savePer) -> std::optional<Production> {
    if (!row) return std::nullopt;
    return Production{perHour, storage, produce, saveInt, savePer};
  };
  switch (static_cast<BuildingType>(b.Type)) {
    case BuildingType::BT_Farm: {
      const auto* r = RowOfBuildingLevel<nDataTables::cBuildingAbilityDisplay_Farm>(
          table->BuildingAbilityDisplay_Farm, level);
      // Arguments are evaluated before make can test the row, so the checks on r here are what
      // keep a null row from being read; the zeros they yield are then dropped with the nullopt.
      return make(r, r ? r->ProduceFood : 0, r ? r->SaveFoodMaximum : 0,
                  EffectGroupType::EG_ProduceFood, EffectGroupType::EG_TownFarmMaxSave_Int,
                  EffectGroupType::EG_TownFarmMaxSave_Per);
    }
    case BuildingType::BT_LumberCamp: {
      const auto* r = RowOfBuildingLevel<nDataTables::cBuildingAbilityDisplay_LumberCamp>(
          table->BuildingAbilityDisplay_LumberCamp, level);
      return make(r, r ? r->ProduceWood : 0, r ? r->SaveWoodMaximum : 0,
                  EffectGroupType::EG_ProduceWood, EffectGroupType::EG_TownLumberCampMaxSave_Int,
                  EffectGroupType::EG_TownLumberCampMaxSave_Per);
    }
    case BuildingType::BT_Quarry: {
      const auto* r = RowOfBuildingLevel<nDataTables::cBuildingAbilityDisplay_Quarry>(
          table->BuildingAbilityDisplay_Quarry, level);
      return make(r, r ? r->ProduceStone : 0, r ? r->SaveStoneMaximum : 0,
                  EffectGroupType::EG_ProduceStone, EffectGroupType::EG_TownQuarryMaxSave_Int,
                  EffectGroupType::EG_TownQuarryMaxSave_Per);
    }
    case BuildingType::BT_IronMine: {
      const auto* r = RowOfBuildingLevel<nDataTables::cBuildingAbilityDisplay_IronMine>(
          table->BuildingAbilityDisplay_IronMine, level);
      return make(r, r ? r->ProduceIron : 0, r ? r->SaveIronMaximum : 0,
                  EffectGroupType::EG_ProduceIron, EffectGroupType::EG_TownIronMineMaxSave_Int,
                  EffectGroupType::EG_TownIronMineMaxSave_Per);
    }
    default:
      return std::nullopt;
  }
}

// HourlyOutput of the ability row of a resource building's level; none otherwise.
std::optional<int32_t> HourlyOutputOf(const pc::BuildingObj& b) {
  auto table = datatables::BuildingTable();
  // Keeps a missing row apart from a row whose output is 0. CheckResourceGatherAble answers false
  // to both, but by separate tests.
  auto output = [](const auto* row) -> std::optional<int32_t> {
    if (!row) return std::nullopt;
    return row->HourlyOutput;
  };
  switch (static_cast<BuildingType>(b.Type)) {
    case BuildingType::BT_Farm:
      return output(
          RowOfLevel<nDataTables::cBuildingAbility_Farm>(table->BuildingAbility_Farm, b.Level));
    case BuildingType::BT_LumberCamp:
      return output(RowOfLevel<nDataTables::cBuildingAbility_LumberCamp>(
          table->BuildingAbility_LumberCamp, b.Level));
    case BuildingType::BT_Quarry:
      return output(
          RowOfLevel<nDataTables::cBuildingAbility_Quarry>(table->BuildingAbility_Quarry, b.Level));
    case BuildingType::BT_IronMine:
      return output(RowOfLevel<nDataTables::cBuildingAbility_Ironmine>(
          table->BuildingAbility_Ironmine, b.Level));
    default:
      return std::nullopt;
  }
}

// Adds up what the callback returns for each of the player's buildings of the type, and gives 0
// when there are none. The callback gets a pointer into the building list, valid for that call
// only as far as this helper is concerned.
template <class Each>
double SumOverBuildings(BuildingType type, Each&& each) {
  double sum = 0;
  for (const auto& b : MyBuildings()) {
    if (b.Type == static_cast<uint16_t>(type)) sum += each(&b);
  }
  return sum;
}

}  // namespace

// Basic is the table value, Total adds effects and a running boost, and Effect is Total without
// the table value. With a table value of 1000, effects raising it to 1200 and a boost ratio of
// 0.5, Basic gives 1000, Total 1200 + 500 = 1700 and Effect 200 + 500 = 700. The boost therefore
// counts in Effect as well, but never in Basic, which returns before it is looked up.
double GetResourceCapacity(const pc::BuildingObj* _buildingObj, eResourceValueType _type) {
  if (!_buildingObj || _buildingObj->Level == 0) return 0;
  const auto production = ProductionOf(*_buildingObj);
  if (!production) return 0;
  const double base = production->perHour;
  if (_type == eResourceValueType::Basic) return base;
  double v = CalcEffectedValue(base, production->produce);
  if (_type == eResourceValueType::Effect) v -= base;
  // A running boost multiplies the table value, not the effected one.
  if (const auto* farm = FarmInfoAt(_buildingObj->Pos)) {
    // The boost runs while its end lies strictly after the current tick, so one ending exactly now
    // no longer counts. The duration is in seconds and the ticks in nanoseconds, hence the
    // conversion, done in 64 bits. The saturating sum keeps a huge begin or duration from wrapping
    // round to a past time.
    if (base::SaturatingAdd(farm->BoostBeginTick, ChangeSecToNanoSec(int64_t{farm->BoostDurSec})) >
        CurrentServerTick()) {
      v += static_cast<float>(base) * base::FiniteOr(farm->BoostRatio, 0.0f);
    }
  }
  return v;
}

double GetResourceCapacityAll(BuildingType _buildingType, eResourceValueType _type) {
  return SumOverBuildings(_buildingType,
                          [&](const pc::BuildingObj* b) { return GetResourceCapacity(b, _type); });
}

// The order of the two effects matters: savePer works on the result of saveInt, so it also raises
// what that group added. If the first group adds 200 to a storage of 1000 and the second adds 10
// percent, the limit is 1200 * 1.1 = 1320, where the other order would give 1300.
double GetResourceProduceAmountPerHour(const pc::BuildingObj* _buildingObj,
                                       eResourceValueType /*_type*/) {
  if (!_buildingObj || _buildingObj->Level == 0) return 0;
  const auto production = ProductionOf(*_buildingObj);
  if (!production) return 0;
  return CalcEffectedValue(CalcEffectedValue(production->storage, production->saveInt),
                           production->savePer);
}

double GetResourceProduceAmountPerHourAll(BuildingType _buildingType, eResourceValueType _type) {
  return SumOverBuildings(_buildingType, [&](const pc::BuildingObj* b) {
    return GetResourceProduceAmountPerHour(b, _type);
  });
}

// Compares the time since BeginTick with the time the building needs at its table rate; effects
// and boosts do not shorten it here. With an HourlyOutput of 3600 the rate is 1 per second, so an
// amount of 100 needs 100 seconds: 100 elapsed seconds are not enough, 101 are. A BeginTick later
// than serverTick gives no positive elapsed time, so the answer is false for any amount of 0 or
// more.
bool CheckResourceGatherAble(const pc::TownFarmInfo& _farmInfo, int _needResouceAmount,
                             int64_t serverTick) {
  const int64_t elapsed = ChangeNanoToSec(base::SaturatingSub(serverTick, _farmInfo.BeginTick));
  const pc::BuildingObj* building = nullptr;
  for (const auto& b : MyBuildings()) {
    // The farm record carries no level or type that is used here, so the building is found through
    // the build point they share. Without a building at that point there is no rate to measure by.
    if (b.Pos == _farmInfo.BuildingPos) {
      building = &b;
      break;
    }
  }
  if (!building) return false;
  const auto rate = HourlyOutputOf(*building);
  if (!rate) return false;
  // A building that produces nothing is never ready (and the time is never divided by 0).
  const float perSec = static_cast<float>(*rate) / 60.0f / 60.0f;
  if (!(perSec > 0)) return false;
  const float need = static_cast<float>(_needResouceAmount) * (1.0f / perSec);
  return static_cast<float>(elapsed) > need;
}

bool CheckResourceGatherAble(const pc::TownFarmInfo& _farmInfo, int _needResouceAmount) {
  return CheckResourceGatherAble(_farmInfo, _needResouceAmount, CurrentServerTick());
}

// Fills the general form with the player's own effects and castle. A level of -1 stands for no
// castle and makes that form skip the castle bonus.
double GetResourceGatheringAmountPerSec(StackableType _stackableType, bool _AlFarm) {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* castle = town ? town->GetBuildingObj(BuildingType::BT_Castle) : nullptr;
  return GetResourceGatheringAmountPerSec(
      _stackableType, _AlFarm, [](EffectGroupType group) { return GetEffectValue(group); },
      castle ? castle->Level : -1);
}

// Applies the flat group, then the percentage group, then the alliance farm bonus, divides by
// weight and adds the castle bonus last. Say the flat group gives a base of 100, the percentage
// group makes it 120, the alliance farm effect is 25 and the weight 5: (120 + 25) / 5 = 29 per
// second. A castle value of 3600 then adds 1, for 30.
double GetResourceGatheringAmountPerSec(
    StackableType _stackableType, bool _AlFarm,
    const std::function<EffectValueData(EffectGroupType)>& effectOf, int castleLevel) {
  EffectGroupType groupInt{};
  EffectGroupType groupPer{};
  // Number of the castle effect column for the resource, counted from 1. Types without a column
  // leave through the default case, so the index castleValue - 1 further down stays within 0 to 3.
  int castleValue = 0;
  switch (_stackableType) {
    case StackableType::RT_Food:
      groupInt = EffectGroupType::EG_GatherFood_Int, groupPer = EffectGroupType::EG_GatherFood_Per;
      castleValue = 1;
      break;
    case StackableType::RT_Wood:
      groupInt = EffectGroupType::EG_GatherWood_Int, groupPer = EffectGroupType::EG_GatherWood_Per;
      castleValue = 2;
      break;
    case StackableType::RT_Stone:
      groupInt = EffectGroupType::EG_GatherStone_Int;
      groupPer = EffectGroupType::EG_GatherStone_Per;
      castleValue = 3;
      break;
    case StackableType::RT_Iron:
      groupInt = EffectGroupType::EG_GatherIron_Int, groupPer = EffectGroupType::EG_GatherIron_Per;
      castleValue = 4;
      break;
    default:
      return 0;
  }
  const double base =
      effectOf(groupInt).GetEffectedValue(core::GameConst::ResourceCollectAmountPerSec);
  double total = effectOf(groupPer).GetEffectedValue(base);
  if (_AlFarm) {
    // The bonus is a percentage of base, not of total, so it does not compound with the percentage
    // group.
    total += base * (static_cast<float>(core::GameConst::AllianceFarmGatherSpeedEffect) * 0.01f);
  }
  const int32_t weight = GetResourceWeight(_stackableType);
  // Leaves before the division and also before the castle bonus: a resource without weight yields
  // 0 even for a lord whose castle would add to it.
  if (weight == 0) return 0;
  double perSec = total / weight;
  if (castleLevel >= 0) {
    const auto* row = RowOfLevel<nDataTables::cBuildingAbility_Effect_Castle>(
        datatables::BuildingTable()->BuildingAbility_Effect_Castle, castleLevel);
    if (row) {
      const float values[] = {row->Effect1Value, row->Effect2Value, row->Effect3Value,
                              row->Effect4Value};
      // The castle values are per hour and already count units of the resource, so they are
      // divided by 3600 and added after the weight division. Moving this above the division would
      // shrink the bonus for heavy resources.
      perSec += values[castleValue - 1] / 3600.0f;
    }
  }
  return perSec;
}

// Reads the level of a single depot, the one FirstBuilding returns; amounts are not summed over
// several. Resources other than the four listed return 0 before the storage effect is applied.
double GetDepotsProtectableMaxAmount(StackableType _resourceType) {
  const pc::BuildingObj* depot = FirstBuilding(BuildingType::BT_Depot);
  if (!depot) return 0;
  const auto* row = RowOfLevel<nDataTables::cBuildingAbility_Depot>(
      datatables::BuildingTable()->BuildingAbility_Depot, depot->Level);
  if (!row) return 0;
  int64_t value = 0;
  switch (_resourceType) {
    case StackableType::RT_Iron:
      value = row->ProtectIronRes;
      break;
    case StackableType::RT_Food:
      value = row->ProtectFoodRes;
      break;
    case StackableType::RT_Wood:
      value = row->ProtectWoodRes;
      break;
    case StackableType::RT_Stone:
      value = row->ProtectStoneRes;
      break;
    default:
      return 0;
  }
  return CalcEffectedValue(static_cast<double>(value), EffectGroupType::EG_DepotStorage);
}

// Sums food cost times count over the troop in town and the troops of single marches, then applies
// the upkeep effect once to the whole sum. Without a town the effect is still applied, to 0.
double GetTroopConsumeFood() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return CalcEffectedValue(0, EffectGroupType::EG_TroopConsumeFood);
  auto units = datatables::UnitTable();
  double sum = 0;
  auto add = [&](const std::optional<std::vector<pc::UnitObj>>& list) {
    if (!list) return;
    for (const pc::UnitObj& u : *list) {
      // The first row of the unit's type decides: a FoodCost of 2 and a Count of 300 add 600. A
      // unit type without a row adds nothing.
      for (const auto& row : units->Unit_Attribute) {
        if (static_cast<uint16_t>(row.UnitTypeName) == u.Type) {
          sum += row.FoodCost * static_cast<float>(u.Count);
          break;
        }
      }
    }
  };
  if (town->MyTroopInTown_data && town->MyTroopInTown_data->Troop) {
    add(town->MyTroopInTown_data->Troop->Units);
  }
  // Rallies keep their own list, which the upkeep does not read.
  if (town->MyMarchList_data && town->MyMarchList_data->SingleInfoList) {
    for (const auto& march : *town->MyMarchList_data->SingleInfoList) {
      if (march.Troop) add(march.Troop->Units);
    }
  }
  return CalcEffectedValue(sum, EffectGroupType::EG_TroopConsumeFood);
}

// The base comes from the fountain's level and grows with the wish count n by floor(n * base / 100
// * (fixed rate + n * rate per level)). With a base of 1000, n = 10, a fixed rate of 1 and a level
// rate of 0.5, that is 10 * 10 * 6 = 600, so 1600 before the wish effect. A count of 0 leaves just
// the base.
int GetWishResourceAmount(StackableType _StackableType, int _WishCount) {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* fountain =
      town ? town->GetBuildingObj(BuildingType::BT_FountainOfGoddess) : nullptr;
  if (!fountain) return 0;
  const auto* row = RowOfLevel<nDataTables::cBuildingAbility_FountainOfGoddess>(
      datatables::BuildingTable()->BuildingAbility_FountainOfGoddess, fountain->Level);
  // Stays 0 for a level without a row or a resource the fountain does not give; the bracket is
  // then 0 too, and only the effect acts on it.
  int base = 0;
  if (row) {
    switch (_StackableType) {
      case StackableType::RT_Iron:
        base = row->FirstGetIronResource;
        break;
      case StackableType::RT_Food:
        base = row->FirstGetFoodResource;
        break;
      case StackableType::RT_Wood:
        base = row->FirstGetWoodResource;
        break;
      case StackableType::RT_Stone:
        base = row->FirstGetStoneResource;
        break;
      case StackableType::RT_SilverCoin:
        base = row->FirstGetSilverCoinResource;
        break;
      default:
        break;
    }
  }
  const float n = static_cast<float>(_WishCount);
  const float bracket =
      n * (static_cast<float>(base) * 0.01f) *
      (GetConstFloatValue(nDataTables::ConstValueType::CVT_PayForGoddessAdditionalAmountFixedRate) +
       n * GetConstFloatValue(
               nDataTables::ConstValueType::CVT_PayForGoddessAdditionalAmountLevelPerRate));
  // Added in 64 bits, since base and bonus may each be near the int32 limit. The narrowing to
  // int32 comes only after the effect.
  const int64_t amount = int64_t{base} + base::TruncSaturate<int32_t>(std::floor(bracket));
  return base::TruncSaturate<int32_t>(
      CalcEffectedValue(static_cast<double>(amount), EffectGroupType::EG_GetResourceAmountbyWish));
}

namespace {
// Shared by the cargo and the exchange rate. Null covers a missing town, a missing trading post
// and a level without a row, so both callers need just one test.
const nDataTables::cBuildingAbility_TradingPost* TradingPostRow() {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* post = town ? town->GetBuildingObj(BuildingType::BT_TradingPost) : nullptr;
  if (!post) return nullptr;
  return RowOfLevel<nDataTables::cBuildingAbility_TradingPost>(
      datatables::BuildingTable()->BuildingAbility_TradingPost, post->Level);
}
}  // namespace

// The effected load loses its fraction and is held within int32.
int GetSupportResourceCargo() {
  const auto* row = TradingPostRow();
  if (!row) return 0;
  return base::TruncSaturate<int32_t>(
      CalcEffectedValue(row->TradingLoadage, EffectGroupType::EG_SupportResourceCargo));
}

float GetResourceSupportExchangeRate() {
  const auto* row = TradingPostRow();
  if (!row) return 0;
  return static_cast<float>(
      CalcEffectedValue(row->TradingExchangerate, EffectGroupType::EG_ResourceSupportTax));
}

}  // namespace rules::GameUtils
