/*
 * Plays the town's troop work for one lord: training in barracks, treatment of the wounded, and
 * the timed gathers from the coach and the shipwreck. Reply is the way in: it filters the command,
 * puts the table store in use, seeds the state once from scripted replies, moves a finished
 * treatment on and then calls the handler. Training and treatment follow one cycle, in which
 * starting charges the wallet and records the charge, finishing buys off the time left, cancelling
 * refunds, and collecting moves the units into town. The gathers instead compare a stored tick
 * with now and set the next one. World access goes through the callbacks in Context, several of
 * which may be unset.
 */
#include "devserver/continent/TroopWorkPlay.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/TownWorkRules.h"
#include "rules/town/WorkTimes.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RetensionTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WreckBoxTable.h"

namespace devserver {

using nDataTables::EffectGroupType;
using nDataTables::WorkSpeedTypeGroup;
using packet_client2continent::CommandID;
namespace GU = rules::GameUtils;
namespace nd = nDataTables;
using namespace townwork;

// Holds the table store that Reply creates on the first command it plays and puts in use before a
// handler reads a table.
struct TroopWorkPlay::Rules {
  datatables::DataTables::ThreadStore store;
};

namespace {

// TownUnitTreatmentWorkState
constexpr int kTreatIdle = 1, kTreating = 2, kTreatDone = 3;
constexpr int kCastle = 1, kHospital = 15;  // BuildingType
constexpr int kBarracks[] = {3, 4, 5, 6};   // footman, archery, rider, siege

// The plain TrainUnit and TreatTroop commands fall to the default and must be covered by resources
// alone.
Pay PayOf(CommandID cmd) {
  switch (cmd) {
    case CommandID::TrainUnitWithGoldCoin:
    case CommandID::TreatTroopWithGoldCoin:
      return Pay::ResourcesOrGold;
    case CommandID::TrainUnitImmediately:
    case CommandID::TreatTroopImmediately:
      return Pay::Instant;
    default:
      return Pay::Resources;
  }
}

// The result points into the list passed in, so the caller has to keep that list alive, as Train
// does with its local copy.
const base::Json* FindBuilding(const base::Json& buildings, int pos) {
  for (const auto& b : buildings)
    if (b.is_object() && b.value("Pos", 0) == pos) return &b;
  return nullptr;
}

// The training cost group of a unit group and a resource (four per group, in resource order).
EffectGroupType TrainingCostGroup(nd::UnitGroupType group, int resource) {
  // The arithmetic needs the enum to run on without gaps, four values per group. Group 3 with
  // resource 2 (stone) lies 4 * 2 + 2 = 10 places after the first value.
  const int g = static_cast<int>(group);
  if (g < 1 || g > 8) return EffectGroupType::EG_None;
  return static_cast<EffectGroupType>(
      static_cast<int>(EffectGroupType::EG_SwordmanTrainingFoodResource) + 4 * (g - 1) + resource);
}

base::Json UnitsOf(const base::Json& troop) {
  return troop.is_object() ? ListOr(troop, "Units") : base::Json::array();
}

// What one unit of a type costs to treat and how long it takes, as the hospital shows it.
struct TreatRate {
  double cost[4] = {0, 0, 0, 0};
  double seconds = 0;
  bool known = false;
};

// Leaves `known` false when the type has no unit row or its tier has no treatment rate; Treat then
// refuses the whole request.
TreatRate TreatRateOf(uint16_t type, const LordEffects& effects) {
  TreatRate out;
  const auto units = datatables::UnitTable();
  const auto* attr = units->FindUnitAttribute(static_cast<nd::UnitType>(type));
  if (!attr) return out;
  const nd::cUnit_TreatmentRate* rate = nullptr;
  for (const auto& r : units->Unit_TreatmentRate)
    if (r.UnitTier == attr->UnitTier) {
      rate = &r;
      break;
    }
  if (!rate) return out;
  // The rate is a percentage of the same work amount that training uses: 200 of work at a rate of
  // 50 leaves 100, before the speed effects.
  const float work = attr->WorkAmount * rate->TreatmentPerSec * 0.01f;
  out.seconds = effects.Of(GU::GetMatchedEffectGroupType(WorkSpeedTypeGroup::WSTG_TreatmentSpeed))
                    .GetEffectedWorkSpeedValue(
                        work, GU::GetWorkSpeed(WorkSpeedTypeGroup::WSTG_TreatmentSpeed));
  // Groups and base amounts must both keep the order of kResources, since one index runs through
  // them and the cost.
  const EffectGroupType groups[] = {
      EffectGroupType::EG_TreatmentFoodResource, EffectGroupType::EG_TreatmentWoodResource,
      EffectGroupType::EG_TreatmentStoneResource, EffectGroupType::EG_TreatmentIronResource};
  const int64_t bases[] = {attr->Food, attr->Wood, attr->Stone, attr->Iron};
  // The cost of one unit keeps its fraction here; Treat truncates only after multiplying by the
  // count.
  for (int i = 0; i < 4; ++i)
    out.cost[i] = effects.Of(groups[i]).GetEffectedValue(static_cast<float>(bases[i]) *
                                                         rate->TreatmentPerResource * 0.01f);
  out.known = true;
  return out;
}

int64_t Truncated(double v) {
  if (!std::isfinite(v) || v <= 0) return 0;
  return base::TruncSaturate<int64_t>(v);
}

// Type 0 or a count below 1 stands for no reward and is not listed.
void AddReward(base::Json& list, uint16_t type, int64_t count) {
  if (type == 0 || count < 1) return;
  list.push_back({{"ItemType", type}, {"ItemCount", count}});
}

}  // namespace

TroopWorkPlay::TroopWorkPlay(uint32_t seed)
    : wreckRespawnSec_(core::GameConst::WreckBoxRespawnTimeSec), random_(seed) {}

void TroopWorkPlay::Load(Context& ctx) {
  // The scripted replies only seed the state. After the first load the members are the truth, and
  // reading the replies again would undo what has been played. Reply checks that ctx.scripted is
  // set before it calls this.
  if (loaded_) return;
  loaded_ = true;
  trainings_ = ListOr(ctx.scripted(CommandID::MyTownTrainingInfoList), "InfoList");
  treatment_ = ObjectOr(ctx.scripted(CommandID::MyTownTreatmentInfo), "Info");
  // A missing or zero state becomes idle, because Treat starts from kTreatIdle alone.
  if (!treatment_.contains("State") || treatment_.value("State", 0) == 0)
    treatment_["State"] = kTreatIdle;
  // Gives both troops a Units array whatever the reply held, so that the handlers can index and
  // hold references to them without testing again.
  for (const char* troop : {"WaitingTroop", "TreatingTroop"}) {
    if (!treatment_.contains(troop) || !treatment_[troop].is_object())
      treatment_[troop] = base::Json::object();
    if (!treatment_[troop].contains("Units") || !treatment_[troop]["Units"].is_array())
      treatment_[troop]["Units"] = base::Json::array();
  }
  const base::Json town = ObjectOr(ctx.scripted(CommandID::MyTroopInTown), "Troop");
  troops_ = UnitsOf(town);
  troopUUID_ = town.value("TroopUUID", std::string("troop-town"));
  coach_ = ObjectOr(ctx.scripted(CommandID::TownCoachInfo), "Info");
  const base::Json shore = ctx.scripted(CommandID::TownShipwreckInfo);
  wreck_ = ObjectOr(shore, "Info");
  // A world may wash boxes ashore faster than the shipped constant.
  if (shore.is_object()) wreckRespawnSec_ = shore.value("RespawnSec", wreckRespawnSec_);
}

// Takes the speed-up time reported for the key off the stored end, without changing the stored
// value. An EndTick at 100 s with 30 s of speed-ups gives 70 s. The keys are "train:" plus the
// position, and "treat".
int64_t TroopWorkPlay::EndOf(const base::Json& work, const std::string& key, Context& ctx) const {
  const int64_t end = work.value("EndTick", int64_t{0});
  const int64_t taken = ctx.shortened ? ctx.shortened(key) : 0;
  return taken > 0 ? base::SaturatingAdd(end, -taken) : end;
}

// Only the treatment keeps a state that has to be moved on; whether a training is ready is worked
// out from its end in TrainingDone.
void TroopWorkPlay::Advance(int64_t now, Context& ctx) {
  if (treatment_.value("State", 0) == kTreating && EndOf(treatment_, "treat", ctx) <= now)
    treatment_["State"] = kTreatDone;
}

// The pointer goes into trainings_, so adding or erasing an entry invalidates it.
base::Json* TroopWorkPlay::TrainingAt(int pos) {
  for (auto& t : trainings_)
    if (t.is_object() && t.value("BuildingPos", 0) == pos) return &t;
  return nullptr;
}

base::Json TroopWorkPlay::TownUnits(Context& ctx) const {
  return ctx.townUnits ? ctx.townUnits() : troops_;
}

void TroopWorkPlay::AddTownUnits(const base::Json& units, Context& ctx) {
  // Adding and reading test separate callbacks. A host should set addTownUnits and townUnits
  // together, or units would be added to one list and read from the other.
  if (ctx.addTownUnits) {
    ctx.addTownUnits(units);
    return;
  }
  for (const auto& u : units) MergeUnits(troops_, u.value("Type", 0), u.value("Count", int64_t{0}));
}

// Without a castle in the list, or without a level on it, the level counts as 1, so the lowest
// reward rows can still apply.
int TroopWorkPlay::CastleLevel(Context& ctx) const {
  const base::Json buildings = ctx.buildings ? ctx.buildings() : base::Json::array();
  for (const auto& b : buildings)
    if (b.is_object() && b.value("Type", 0) == kCastle) return b.value("Level", 1);
  return 1;
}

// Gives the stored end, without the speed-ups that EndOf would take off. The state moves on only
// inside Reply, so the tick returned can already lie in the past.
std::optional<int64_t> TroopWorkPlay::TreatmentEnd() const {
  if (!loaded_ || treatment_.value("State", 0) != kTreating) return std::nullopt;
  return treatment_.value("EndTick", int64_t{0});
}

std::optional<base::Json> TroopWorkPlay::Reply(CommandID cmd, const base::Json& request,
                                               int64_t now, Context& ctx, std::string* what) {
  // This first switch turns away other commands before any state is loaded. A new command has to
  // be added both here and in the dispatch below.
  switch (cmd) {
    case CommandID::MyTownTrainingInfoList:
    case CommandID::TrainUnit:
    case CommandID::TrainUnitWithGoldCoin:
    case CommandID::TrainUnitImmediately:
    case CommandID::FinishTrainingInPos:
    case CommandID::CancelTrainingInPos:
    case CommandID::CollectTrainedUnit:
    case CommandID::MyTownTreatmentInfo:
    case CommandID::TreatTroop:
    case CommandID::TreatTroopWithGoldCoin:
    case CommandID::TreatTroopImmediately:
    case CommandID::FinishTreatment:
    case CommandID::CancelTreatment:
    case CommandID::CollectTreatedTroop:
    case CommandID::DismissTroopWaitTreatmentTroop:
    case CommandID::MyTroopInTown:
    case CommandID::TownCoachInfo:
    case CommandID::GatherTownCoachItem:
    case CommandID::TownShipwreckInfo:
    case CommandID::GatherTownShipwreckItem:
      break;
    default:
      return std::nullopt;
  }
  // Without the built-in sheets there are no costs or times to play by.
  if (!core::Resmanager::BuiltInResources() || !ctx.wallet || !ctx.scripted) return std::nullopt;
  // The store is made once and kept, while the guard on the next line lasts until Reply returns
  // and so covers Load and every handler.
  if (!rules_) rules_ = std::make_shared<Rules>();
  datatables::DataTables::ThreadStore::Use use(rules_->store);
  Load(ctx);
  // Runs before the dispatch, so that an info request and a collect at the same tick agree that
  // the treatment is done.
  Advance(now, ctx);
  switch (cmd) {
    case CommandID::MyTownTrainingInfoList:
      return base::Json{{"InfoList", trainings_}};
    case CommandID::TrainUnit:
    case CommandID::TrainUnitWithGoldCoin:
    case CommandID::TrainUnitImmediately:
      return Train(cmd, request, now, ctx, what);
    case CommandID::FinishTrainingInPos:
    case CommandID::CancelTrainingInPos:
    case CommandID::CollectTrainedUnit:
      return TrainingDone(cmd, request, now, ctx, what);
    case CommandID::MyTownTreatmentInfo:
      return base::Json{{"Info", treatment_}};
    case CommandID::TreatTroop:
    case CommandID::TreatTroopWithGoldCoin:
    case CommandID::TreatTroopImmediately:
      return Treat(cmd, request, now, ctx, what);
    case CommandID::FinishTreatment:
    case CommandID::CancelTreatment:
    case CommandID::CollectTreatedTroop:
      return TreatmentDone(cmd, now, ctx, what);
    case CommandID::DismissTroopWaitTreatmentTroop:
      return DismissWounded(request, what);
    case CommandID::MyTroopInTown:
      // The world answers for the troops it keeps.
      if (ctx.townUnits) return std::nullopt;
      return base::Json{{"Troop", {{"TroopUUID", troopUUID_}, {"Units", troops_}}}};
    case CommandID::TownCoachInfo:
      return base::Json{{"Info", coach_}};
    case CommandID::GatherTownCoachItem:
      return GatherCoach(now, ctx, what);
    case CommandID::TownShipwreckInfo:
      return base::Json{{"Info", wreck_}};
    case CommandID::GatherTownShipwreckItem:
      return GatherWreck(now, ctx, what);
    default:
      return std::nullopt;
  }
}

base::Json TroopWorkPlay::Train(CommandID cmd, const base::Json& request, int64_t now, Context& ctx,
                                std::string* what) {
  const int pos = request.value("BuildingPos", 0);
  const base::Json unit = request.value("Unit", base::Json::object());
  const auto type = unit.is_object() ? unit.value("Type", uint16_t{0}) : uint16_t{0};
  const int64_t count = unit.is_object() ? unit.value("Count", int64_t{0}) : 0;
  const auto* attr = datatables::UnitTable()->FindUnitAttribute(static_cast<nd::UnitType>(type));
  // Nothing has been charged or stored up to the Charge call below, so each of these refusals
  // leaves the state unchanged.
  if (!attr || count < 1 || count > INT32_MAX) return Error("EC_InvalidParam");
  const base::Json buildings = ctx.buildings ? ctx.buildings() : base::Json::array();
  const base::Json* barracks = FindBuilding(buildings, pos);
  if (!barracks || std::find(std::begin(kBarracks), std::end(kBarracks),
                             barracks->value("Type", 0)) == std::end(kBarracks))
    return Error("EC_ObjectNotFound");
  // A building without a level counts as level 0.
  if (barracks->value("Level", 0) < attr->BarrackLevel) return Error("EC_NeedBuildingPrerequisite");
  // A point holds one training at a time. A finished one still blocks the point until its units
  // are collected.
  if (TrainingAt(pos)) return Error("EC_InvalidObjectState");
  // The training-count item goes along only for a count beyond the barracks' own room.
  const auto item = request.value("ItemType", uint16_t{0});
  // Item type 0 means that no item was sent; any other type must have a row in the training-count
  // sheet.
  if (item != 0) {
    bool known = false;
    for (const auto& row : datatables::ItemTable()->Item_TrainingCount)
      known = known || static_cast<uint16_t>(row.ItemTypeNum) == item;
    if (!known) return Error("EC_InvalidParam");
  }
  const LordEffects effects(ctx.buffs);
  Cost cost;
  // Same order as kResources, because index i also picks the effect group and the slot in the
  // cost.
  const int64_t bases[] = {attr->Food, attr->Wood, attr->Stone, attr->Iron};
  for (int i = 0; i < 4; ++i)
    cost.amount[i] = Effected(effects.Of(TrainingCostGroup(attr->UnitGroupTypeName, i)),
                              static_cast<double>(bases[i]), count);
  const double one =
      effects.Of(GU::GetMatchedEffectGroupType(attr->UnitGroupTypeName))
          .GetEffectedWorkSpeedValue(attr->WorkAmount,
                                     GU::GetWorkSpeed(WorkSpeedTypeGroup::WSTG_UnitTrainingSpeed));
  // The time of one unit is multiplied before it is cut to whole seconds: 2.5 s for 3 units is 7.5
  // s, which gives 7 and not 6.
  const int64_t seconds = WholeSeconds(one * static_cast<double>(count));
  Cost charged;
  // The item is checked before the charge and taken after it, so a missing item costs nothing and
  // a failed payment keeps the item. Without the heldItem callback a request with an item is
  // refused.
  if (item != 0 && (!ctx.heldItem || ctx.heldItem(item) < 1)) return Error("EC_InsufficientItem");
  // The time price is passed for every command, but Charge adds it only for Pay::Instant.
  if (std::string err = Charge(*ctx.wallet, cost, PayOf(cmd), TimeGold(seconds), &charged);
      !err.empty()) {
    if (what)
      *what = "could not train " + std::to_string(count) + " of unit " + std::to_string(type) +
              ": " + err;
    return Error(err.c_str());
  }
  if (item != 0 && ctx.takeItem) ctx.takeItem(item, 1);
  const bool instant = cmd == CommandID::TrainUnitImmediately;
  // An instant training is stored as well, with its end at now. Its units reach the town only
  // through CollectTrainedUnit, which accepts it at once.
  const int64_t end = instant ? now : EndAfter(now, seconds);
  trainings_.push_back({{"BuildingPos", pos},
                        {"Unit", {{"Type", type}, {"Count", count}}},
                        {"BeginTick", now},
                        {"EndTick", end}});
  // Kept for a later cancel, under the same key that EndOf uses for the speed-ups.
  charged_["train:" + std::to_string(pos)] = charged.ToJson();
  if (what)
    *what = "trains " + std::to_string(count) + " of unit " + std::to_string(type) + " on point " +
            std::to_string(pos) + " for " + charged.ToJson().dump() +
            (instant ? " at once" : ", " + std::to_string(seconds) + " s") +
            (item != 0 ? " with training-count item " + std::to_string(item) : "");
  if (instant) return base::Json::object();
  return base::Json{{"EndTick", end}};
}

base::Json TroopWorkPlay::TrainingDone(CommandID cmd, const base::Json& request, int64_t now,
                                       Context& ctx, std::string* what) {
  const int pos = request.value("BuildingPos", 0);
  base::Json* training = TrainingAt(pos);
  if (!training) return Error("EC_ObjectNotFound");
  const std::string key = "train:" + std::to_string(pos);
  // The end used for all three commands already has the speed-ups taken off.
  const int64_t end = EndOf(*training, key, ctx);
  // Turns the pointer back into an index to erase the entry. Afterwards `training` and any
  // iterator to this charge are invalid, so whatever is still needed must be read or copied first.
  const auto drop = [&] {
    trainings_.erase(trainings_.begin() + (training - &trainings_[0]));
    charged_.erase(key);
  };
  if (cmd == CommandID::FinishTrainingInPos) {
    // Prices only the time left, and a training already over costs nothing. With a stored end of
    // 100 s, 30 s of speed-ups and now at 50 s, 20 s are paid for and the stored end becomes 80 s,
    // which EndOf reads as 50 s. The entry stays in the list to be collected.
    const int64_t gold = TimeGoldNs(end - now);
    if (gold > 0 && !PayGoldFrom(*ctx.wallet, gold)) return Error("EC_InsufficientWallet");
    // The speed-ups already taken off count against the new end too.
    (*training)["EndTick"] = base::SaturatingAdd(now, (*training).value("EndTick", now) - end);
    if (what)
      *what = "finished the training on point " + std::to_string(pos) + " for " +
              std::to_string(gold) + " gold";
    return base::Json::object();
  }
  if (cmd == CommandID::CancelTrainingInPos) {
    // A training that is over can no longer be cancelled, so finished units are not turned back
    // into resources.
    if (end <= now) return Error("EC_InvalidObjectState");
    // A training that came from the scripted list has no recorded charge; it is cancelled without
    // a refund.
    if (auto it = charged_.find(key); it != charged_.end()) {
      Refund(*ctx.wallet, it->second);
      if (what)
        *what = "cancelled the training on point " + std::to_string(pos) + ", refunded " +
                it->second.dump();
    } else if (what) {
      *what = "cancelled the training on point " + std::to_string(pos) + ", nothing to refund";
    }
    // Comes last, as the message above still reads the charge that this erases.
    drop();
    return base::Json::object();
  }
  if (end > now) return Error("EC_TooEarlyRequest");
  // A copy, because the entry it comes from is erased on the next line.
  const base::Json unit = training->value("Unit", base::Json::object());
  drop();
  AddTownUnits(base::Json::array({unit}), ctx);
  if (what)
    *what = "collected the trained units " + unit.dump() + " on point " + std::to_string(pos);
  // The total is read after the units were added, so it includes them, provided the town list is
  // the one they went into.
  return base::Json{{"BuildingPos", pos},
                    {"TrainedUnit", unit},
                    {"TotalTroop", {{"TroopUUID", troopUUID_}, {"Units", TownUnits(ctx)}}}};
}

base::Json TroopWorkPlay::Treat(CommandID cmd, const base::Json& request, int64_t now, Context& ctx,
                                std::string* what) {
  // There is one treatment at a time, and a finished one has to be collected before the next can
  // start.
  if (treatment_.value("State", 0) != kTreatIdle) return Error("EC_InvalidObjectState");
  const base::Json buildings = ctx.buildings ? ctx.buildings() : base::Json::array();
  // One hospital of level 1 or higher is enough; a hospital at level 0 does not count.
  const bool hospital = std::any_of(buildings.begin(), buildings.end(), [](const base::Json& b) {
    return b.is_object() && b.value("Type", 0) == kHospital && b.value("Level", 0) > 0;
  });
  if (!hospital) return Error("EC_NeedBuildingPrerequisite");
  const base::Json units = request.value("Units", base::Json::array());
  if (!units.is_array() || units.empty()) return Error("EC_InvalidParam");
  // Units are taken from a copy that replaces the real list only after payment, so a bad entry
  // halfway through changes nothing. It also catches a type listed twice: with 10 waiting, two
  // entries of 6 fail at the second, where only 4 are left.
  base::Json waiting = treatment_["WaitingTroop"]["Units"];
  const LordEffects effects(ctx.buffs);
  double cost[4] = {0, 0, 0, 0};
  Cost total;
  double seconds = 0;
  int64_t timeGold = 0;
  for (const auto& u : units) {
    const auto type = u.is_object() ? u.value("Type", uint16_t{0}) : uint16_t{0};
    const int64_t count = u.is_object() ? u.value("Count", int64_t{0}) : 0;
    int64_t left = 0;
    if (!TakeUnits(waiting, type, count, &left)) return Error("EC_InvalidParam");
    const TreatRate rate = TreatRateOf(type, effects);
    if (!rate.known) return Error("EC_InvalidParam");
    // Each type's cost is truncated before it is added: two types at 1.5 food come to 2, not 3.
    for (int i = 0; i < 4; ++i) {
      cost[i] = rate.cost[i];
      total.amount[i] =
          base::SaturatingAdd(total.amount[i], Truncated(cost[i] * static_cast<double>(count)));
    }
    // The work time adds up with its fractions and is cut once at the end. Two types of 1.6 s each
    // are priced as 1 s and 1 s, yet the work lasts 3 s.
    const double time = rate.seconds * static_cast<double>(count);
    seconds += time;
    // Each type's time is priced on its own, as the hospital shows it.
    timeGold = base::SaturatingAdd(timeGold, TimeGold(WholeSeconds(time)));
  }
  Cost charged;
  if (std::string err = Charge(*ctx.wallet, total, PayOf(cmd), timeGold, &charged); !err.empty()) {
    if (what) *what = "could not treat the wounded: " + err;
    return Error(err.c_str());
  }
  const bool instant = cmd == CommandID::TreatTroopImmediately;
  const int64_t end = instant ? now : EndAfter(now, WholeSeconds(seconds));
  // From here on the treatment is paid for, and the wounded move from waiting to treating in one
  // go.
  treatment_["WaitingTroop"]["Units"] = waiting;
  treatment_["TreatingTroop"]["Units"] = units;
  // An instant treatment goes straight to done; its units still wait for CollectTreatedTroop.
  treatment_["State"] = instant ? kTreatDone : kTreating;
  treatment_["BeginTick"] = now;
  treatment_["EndTick"] = end;
  charged_["treat"] = charged.ToJson();
  if (what)
    *what = "treats " + units.dump() + " for " + charged.ToJson().dump() +
            (instant ? " at once" : ", " + std::to_string(WholeSeconds(seconds)) + " s");
  if (instant) return base::Json::object();
  return base::Json{{"EndTick", end}};
}

base::Json TroopWorkPlay::TreatmentDone(CommandID cmd, int64_t now, Context& ctx,
                                        std::string* what) {
  const int state = treatment_.value("State", 0);
  // This reference stays good while other fields are assigned, because Load made sure that the
  // keys used with it already exist.
  base::Json& treating = treatment_["TreatingTroop"]["Units"];
  if (cmd == CommandID::FinishTreatment) {
    if (state != kTreating) return Error("EC_InvalidObjectState");
    const int64_t end = EndOf(treatment_, "treat", ctx);
    const int64_t gold = TimeGoldNs(end - now);
    if (gold > 0 && !PayGoldFrom(*ctx.wallet, gold)) return Error("EC_InsufficientWallet");
    // Moves the stored end so that EndOf gives now, keeping the speed-ups in the sum as for a
    // training. The state is set here directly, without waiting for Advance.
    treatment_["EndTick"] = base::SaturatingAdd(now, treatment_.value("EndTick", now) - end);
    treatment_["State"] = kTreatDone;
    if (what) *what = "finished the treatment for " + std::to_string(gold) + " gold";
    return base::Json::object();
  }
  if (cmd == CommandID::CancelTreatment) {
    if (state != kTreating) return Error("EC_InvalidObjectState");
    // A treatment seeded from the scripted reply has no recorded charge, so nothing is refunded,
    // but its wounded still go back.
    if (auto it = charged_.find("treat"); it != charged_.end()) {
      Refund(*ctx.wallet, it->second);
      if (what) *what = "cancelled the treatment, refunded " + it->second.dump();
    }
    charged_.erase("treat");
    base::Json& waiting = treatment_["WaitingTroop"]["Units"];
    // Merging adds to a type that still has wounded waiting, so each returns to its existing
    // entry. The treating list is cleared only after this loop has read it.
    for (const auto& u : treating) MergeUnits(waiting, u.value("Type", 0), u.value("Count", 0));
    treating = base::Json::array();
    treatment_["State"] = kTreatIdle;
    return base::Json::object();
  }
  // A treatment still running is too early to collect, while an idle hospital has nothing to
  // collect.
  if (state != kTreatDone)
    return Error(state == kTreating ? "EC_TooEarlyRequest" : "EC_InvalidObjectState");
  // A copy, as the list is emptied below and the message still needs it.
  const base::Json healed = treating;
  AddTownUnits(healed, ctx);
  treating = base::Json::array();
  treatment_["State"] = kTreatIdle;
  charged_.erase("treat");
  if (what) *what = "collected the treated units " + healed.dump();
  return base::Json::object();
}

base::Json TroopWorkPlay::DismissWounded(const base::Json& request, std::string* what) {
  base::Json& wounded = treatment_["WaitingTroop"]["Units"];
  const base::Json unit = request.value("Unit", base::Json::object());
  if (!unit.is_object()) return Error("EC_InvalidParam");
  const int type = unit.value("Type", 0);
  const int64_t count = unit.value("Count", int64_t{0});
  int64_t left = 0;
  // Works on the real list without a copy, since TakeUnits changes nothing when it fails. Only
  // waiting wounded can be dismissed, not those under treatment.
  if (!TakeUnits(wounded, type, count, &left)) return Error("EC_InvalidParam");
  if (what)
    *what = "dismissed " + std::to_string(count) + " wounded of unit " + std::to_string(type) +
            ", " + std::to_string(left) + " left";
  return base::Json::object();
}

void TroopWorkPlay::NextCoach(int64_t now, Context& ctx) {
  const auto retention = datatables::RetensionTable();
  // The wait after the n-th gather: its row, or the last one below it.
  const nd::cGetRewardTime_Coach* wait = nullptr;
  // Takes the row with the highest count not above the gathers made, whatever the order of the
  // rows. With rows for 1, 3 and 5, the fourth gather uses row 3.
  for (const auto& row : retention->GetRewardTime_Coach)
    if (row.GetRewardCount <= coachGathers_ && (!wait || row.GetRewardCount > wait->GetRewardCount))
      wait = &row;
  const nd::cReward_Coach* reward = nullptr;
  // The reward row is chosen the same way, by the highest town level the castle has reached.
  const int castle = CastleLevel(ctx);
  for (const auto& row : retention->Reward_Coach)
    if (row.TownLevel <= castle && (!reward || row.TownLevel > reward->TownLevel)) reward = &row;
  // Type 0 with count 0 means no reward, and it stays so when no row or draw is found; GatherCoach
  // then grants nothing.
  base::Json next{{"ItemType", 0}, {"ItemCount", 0}};
  if (reward)
    if (const auto* row = datatables::RewardTable()->GetRandomFixReward(reward->RewardItemIDX)) {
      const std::vector<RewardDraw> draws = RandomFixDraws(*row);
      if (const RewardDraw* d = PickDraw(draws, random_.Range(0.f, TotalWeight(draws))))
        next = {{"ItemType", d->type}, {"ItemCount", d->count}};
    }
  int64_t seconds = 0;
  if (wait) {
    // A maximum below the minimum gives a span of 0, so the wait is just the minimum: 60 and 40
    // give 60 s.
    const int64_t span = std::max<int64_t>(0, wait->MaxTimeSec - wait->MinTimeSec);
    seconds =
        wait->MinTimeSec +
        (span > 0 ? random_.Range(0, static_cast<int32_t>(std::min<int64_t>(span, INT32_MAX)) + 1)
                  : 0);
  }
  coach_ = {
      {"LastGatherTime", now}, {"CanGatherTime", EndAfter(now, seconds)}, {"NextReward", next}};
}

base::Json TroopWorkPlay::GatherCoach(int64_t now, Context& ctx, std::string* what) {
  // A missing tick reads as 0, so the coach can be gathered at once.
  if (coach_.value("CanGatherTime", int64_t{0}) > now) return Error("EC_TooEarlyRequest");
  // Copied before NextCoach replaces the whole of coach_. What is granted now was drawn at the
  // previous gather or came with the scripted info, so the client has already been shown it.
  const base::Json got = ObjectOr(coach_, "NextReward");
  const auto type = got.value("ItemType", uint16_t{0});
  const int64_t count = got.value("ItemCount", int64_t{0});
  if (type != 0 && count > 0 && ctx.grantItem) ctx.grantItem(type, count);
  // Counted before NextCoach, so that the wait chosen belongs to the gather just made.
  ++coachGathers_;
  NextCoach(now, ctx);
  if (what)
    *what = "gathered the coach's " + got.dump() + ", next " + coach_["NextReward"].dump() +
            " in " + std::to_string((coach_.value("CanGatherTime", now) - now) / kSec) + " s";
  return base::Json{{"Info", coach_}};
}

base::Json TroopWorkPlay::GatherWreck(int64_t now, Context& ctx, std::string* what) {
  if (wreck_.value("CanGatherTime", int64_t{0}) > now) return Error("EC_TooEarlyRequest");
  uint16_t kind = wreck_.value("NextReward", uint16_t{0});
  // The callback receives the stored kind and its answer decides which box is opened; wreck_
  // itself keeps the stored kind.
  if (ctx.wreckKind) kind = ctx.wreckKind(kind);
  const int castle = CastleLevel(ctx);
  const nd::cWreck_Attribute* row = nullptr;
  // Among the rows of this kind, the highest castle level already reached wins. With rows at 1, 10
  // and 20, a castle of level 15 uses row 10.
  for (const auto& r : datatables::WreckBoxTable()->Wreck_Attribute)
    if (static_cast<uint16_t>(r.WreckItemType) == kind && r.CastleLevel <= castle &&
        (!row || r.CastleLevel > row->CastleLevel))
      row = &r;
  // Returns before anything is granted or the tick is moved, so the box stays open to another try.
  if (!row) return Error("EC_DataSheetError");
  // The first index lists goods the box always holds; the second draws one more by its rates.
  base::Json rewards = base::Json::array();
  const auto table = datatables::RewardTable();
  for (const auto& item : table->GetRewardItemList(nd::CommonRewardTypeGroup::CRTG_FixReward,
                                                   row->FixRandomRewardIDX1))
    AddReward(rewards, item.ItemType, item.ItemCount);
  if (const auto* draw = table->GetRandomFixReward(row->FixRandomRewardIDX2)) {
    const std::vector<RewardDraw> draws = RandomFixDraws(*draw);
    if (const RewardDraw* d = PickDraw(draws, random_.Range(0.f, TotalWeight(draws))))
      AddReward(rewards, d->type, d->count);
  }
  // Grants the same list that the reply carries, so what the client shows matches what is handed
  // over.
  for (const auto& r : rewards)
    if (ctx.grantItem)
      ctx.grantItem(r.value("ItemType", uint16_t{0}), r.value("ItemCount", int64_t{0}));
  // Only the next tick changes in wreck_. A negative respawn time counts as 0 and makes the box
  // ready again at once.
  wreck_["CanGatherTime"] = EndAfter(now, std::max<int64_t>(0, wreckRespawnSec_));
  if (what) *what = "opened the shipwreck box " + std::to_string(kind) + ": " + rewards.dump();
  return base::Json{{"Info", wreck_}, {"Rewards", rewards}, {"RewardGreatmanDocumentaryType", 0}};
}

}  // namespace devserver
