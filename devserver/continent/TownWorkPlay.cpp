/*
 * Plays one town's building, research, weapon crafting, statue, nation and building-move commands
 * against state kept in memory, and answers them with JSON replies. Reply is the main way in: it
 * takes the scripted replies once as the starting state, brings timed work up to `now`, and then
 * hands the command to its method. Paid work follows one path: refuse on unmet conditions, work
 * out cost and time from the sheets and the lord's effects, charge the wallet, then change the
 * state. The charge stays in charged_ under a key for the slot, the research or the craft so that
 * a cancel can refund it. Buildings, work slots and farm records are tied together by the
 * building's point, so a change to one must be carried to the others.
 */
#include "devserver/continent/TownWorkPlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/TownWorkRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownUtils.h"
#include "rules/town/WorkTimes.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/StatueTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/WorldReaders.h"

namespace devserver {

using nDataTables::EffectGroupType;
using nDataTables::StackableType;
using packet_client2continent::CommandID;
namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using namespace townwork;

// The table store that Reply binds while it plays a command. It is made at the first command
// played and kept from then on, so later commands of the same town use the same store.
struct TownWorkPlay::Rules {
  datatables::DataTables::ThreadStore store;
};

namespace {

// TownBuildHammerWorkState
constexpr int kIdle = 1, kUpgrading = 2, kDemolishing = 4;
// BuildingState
constexpr int kBuildingNone = 0, kBuildingUpgrading = 1, kBuildingDemolishing = 2;
// TownTechResearchWorkState
constexpr int kTechIdle = 1, kResearching = 2, kResearchDone = 4;
constexpr int kPeriodHammer = 2;  // BHT_Period
constexpr int kCastle = 1;        // BT_Castle

// The gold form buys what is missing; the instant form pays the time too.
Pay PayOf(CommandID cmd) {
  switch (cmd) {
    case CommandID::ConstructBuildingWithGoldCoin:
    case CommandID::UpgradeBuildingWithGoldCoin:
    case CommandID::ResearchTownTechWithGoldCoin:
    case CommandID::CraftDefenseWeaponWithGoldCoin:
      return Pay::ResourcesOrGold;
    case CommandID::ConstructBuildingImmediately:
    case CommandID::UpgradeBuildingImmediately:
    case CommandID::ResearchTownTechImmediately:
    case CommandID::CraftDefenseWeaponImmediately:
      return Pay::Instant;
    // The commands that wish for a nation are not listed above and would be taken for plain
    // resource payments; Wannabe turns them into the matching upgrade command before PayOf sees
    // them.
    default:
      return Pay::Resources;
  }
}

// Null when the sheet has no such level, and the callers read that as an answer: Construct refuses
// a type without a level 1, and Upgrade takes a missing next level to mean that the building is at
// its top.
const nDataTables::cBuild_Buildings* BuildRow(int type, int level) {
  for (const auto& row : datatables::BuildingTable()->Build_Buildings)
    if (static_cast<int>(row.BuildingType) == type && row.Level == level) return &row;
  return nullptr;
}

// Whether each named type (0: none) stands in `held` at its level at least; `typeKey` names
// the type's field in the held records.
bool LevelsMet(const std::pair<int, int> (&tree)[5], const base::Json& held, const char* typeKey) {
  for (const auto& [type, level] : tree) {
    if (type == 0) continue;
    // The highest level held of a type decides, since a town may have several of one: farms at
    // levels 3 and 6 meet a need for level 5. A type that is not held stays at 0 and fails a need
    // of 1 or more.
    int best = 0;
    for (const auto& h : held)
      if (h.value(typeKey, 0) == type) best = std::max(best, h.value("Level", 0));
    if (best < level) return false;
  }
  return true;
}

// The building prerequisites of a build row: each named type at its level in the town.
bool TreeMet(const nDataTables::cBuild_Buildings& row, const base::Json& buildings) {
  auto n = [](nDataTables::BuildingType t) { return static_cast<int>(t); };
  // Each type column pairs with the level column of the same number. Buildings under work count at
  // their present level, so one still being built, at level 0, does not yet meet a need for level
  // 1.
  const std::pair<int, int> tree[5] = {{n(row.BuildTree1), row.BuildingLevel1},
                                       {n(row.BuildTree2), row.BuildingLevel2},
                                       {n(row.BuildTree3), row.BuildingLevel3},
                                       {n(row.BuildTree4), row.BuildingLevel4},
                                       {n(row.BuildTree5), row.BuildingLevel5}};
  return LevelsMet(tree, buildings, "Type");
}

// The technology prerequisites of a build row: each named type learned to its level.
bool TechMet(const nDataTables::cBuild_Buildings& row, const base::Json& learned) {
  auto n = [](nDataTables::TechnologyType t) { return static_cast<int>(t); };
  // The learned list changes when a research is collected, so a level that is researched but not
  // yet collected does not count here.
  const std::pair<int, int> tree[5] = {{n(row.TechnologyTree1), row.TechnologyLevel1},
                                       {n(row.TechnologyTree2), row.TechnologyLevel2},
                                       {n(row.TechnologyTree3), row.TechnologyLevel3},
                                       {n(row.TechnologyTree4), row.TechnologyLevel4},
                                       {n(row.TechnologyTree5), row.TechnologyLevel5}};
  return LevelsMet(tree, learned, "TechnologyType");
}

// Price and length of one build step with the lord's effects already applied. The gold of the time
// is kept apart from the row's gold because a demolition at once pays for the time alone.
struct BuildWork {
  Cost cost;  // the four resources; the row's own gold is only part of the price at once
  int64_t seconds = 0;
  int64_t timeGold = 0;
  int64_t rowGold = 0;
  // What building at once adds to the missing resources' gold: the time and the row's gold.
  int64_t InstantGold() const { return base::SaturatingAdd(timeGold, rowGold); }
};

BuildWork BuildWorkOf(const nDataTables::cBuild_Buildings& row, const LordEffects& effects) {
  BuildWork w;
  const EffectGroupType groups[] = {
      EffectGroupType::EG_BuildFoodResource, EffectGroupType::EG_BuildWoodResource,
      EffectGroupType::EG_BuildStoneResource, EffectGroupType::EG_BuildIronResource};
  // In the same order as `groups` and as Cost's amounts: food, wood, stone, iron. The loop pairs
  // them by index, so the three must be changed together.
  const int64_t bases[] = {row.Food, row.Wood, row.Stone, row.Iron};
  for (int i = 0; i < 4; ++i) w.cost.amount[i] = Effected(effects.Of(groups[i]), bases[i]);
  w.rowGold = row.GoldCoin;
  const rules::EffectValueData speed = effects.Of(EffectGroupType::EG_BuildingUpgradeSpeed);
  // The row gives an amount of work, not a time; the town's building speed with the lord's speed
  // effect turns it into seconds, made whole before anything is priced or scheduled from it.
  w.seconds = WholeSeconds(speed.GetEffectedWorkSpeedValue(
      row.WorkAmount, GU::GetWorkSpeed(nDataTables::WorkSpeedTypeGroup::WSTG_TownBuildingSpeed)));
  // Building at once pays the time beyond the free-finish window.
  const int64_t free = base::TruncSaturate<int64_t>(
      effects.Of(EffectGroupType::EG_FreeBuildTime)
          .GetEffectedValue(core::GameConst::FreeBuildCompleteTimeSec));
  // With a free window of 300 s, a work of 900 s pays for 600 s, while one of 200 s gives -100 and
  // costs no time gold. FinishHammer applies the same window to the time left on a slot.
  const int64_t paid = w.seconds - free;
  w.timeGold = paid < 1 ? 0
                        : GU::ExchangeSecToGoldCoin(
                              datatables::ResourceTable()->AccelerationTimeToGoldCoin, paid);
  return w;
}

// A build row's item requirement against what the lord holds.
struct ItemNeed {
  uint16_t type = 0;  // IT_None: the row asks for no item
  // ItemNeedOf keeps both at 0 or above, so Taken cannot come out negative.
  int64_t need = 0, held = 0;
  bool Met() const { return type == 0 || held >= need; }
  // What building at once takes: what is held, the rest bought with gold.
  int64_t Taken() const { return std::min(held, need); }
  // For a need of 5 with 3 held, Taken gives 3 and this prices the shortfall. The count comes from
  // an int column, so narrowing it to 32 bits loses nothing.
  int64_t Gold() const {
    return type == 0 ? 0
                     : GU::GetBuildUseItemGoldCoin(static_cast<nDataTables::ItemType>(type),
                                                   static_cast<int32_t>(need), held, held > 0);
  }
};

// Reads a row's item requirement together with the lord's stock at this moment. For a row without
// an item the type stays 0, which makes Met true and Gold 0, so callers need no special case.
ItemNeed ItemNeedOf(const nDataTables::cBuild_Buildings& row,
                    const TownWorkPlay::Context& ctx) {
  ItemNeed n;
  if (row.BuildUseItem == nDataTables::ItemType::IT_None) return n;
  n.type = static_cast<uint16_t>(row.BuildUseItem);
  n.need = std::max(0, row.BuildUseItemCount);
  // Without the heldItem callback the lord counts as holding none, so a timed work that needs
  // items is refused instead of being played without them.
  n.held = ctx.heldItem ? std::max<int64_t>(0, ctx.heldItem(n.type)) : 0;
  return n;
}

// Records the items a work took beside its resources, so that a cancel can give them back.
std::string TakeItems(const ItemNeed& n, int64_t count, TownWorkPlay::Context& ctx,
                      base::Json& charged) {
  // takeItem stands last in the chain because it is the one test with an effect: it runs only when
  // there is an item and a count to take. When nothing was taken, `charged` gets no items and a
  // cancel hands none out.
  if (n.type == 0 || count < 1 || !ctx.takeItem || !ctx.takeItem(n.type, count)) return {};
  // A list holding one object, because CancelHammer walks "items" as a list and reads ItemType and
  // ItemCount from each entry.
  charged["items"] = base::Json::array({{{"ItemType", n.type}, {"ItemCount", count}}});
  return " and " + std::to_string(count) + " of item " + std::to_string(n.type);
}

// The production of a resource building since its production began, with its boost window.
int64_t Produced(const base::Json& farm, int level, int type, int64_t now) {
  // Works out what a farm record has made by `now` without changing it; Collect restarts the
  // record afterwards. The building's level picks the hourly output and the storage limit, and
  // boosted time is added as extra passed time.
  const auto* table = datatables::BuildingTable().get();
  int64_t hourly = 0, maxSave = 0;
  // A generic lambda because each ability sheet has its own row type. If no row has the level,
  // both values stay 0 and the result is 0 as well.
  const auto find = [&](const auto& rows) {
    for (const auto& r : rows)
      if (r.Level == level) {
        hourly = r.HourlyOutput;
        maxSave = r.MaxSave;
        return;
      }
  };
  switch (type) {
    case 7:  // BT_Farm
      find(table->BuildingAbility_Farm);
      break;
    case 8:  // BT_LumberCamp
      find(table->BuildingAbility_LumberCamp);
      break;
    case 9:  // BT_Quarry
      find(table->BuildingAbility_Quarry);
      break;
    case 10:  // BT_IronMine
      find(table->BuildingAbility_Ironmine);
      break;
    default:
      return 0;
  }
  const int64_t begin = farm.value("BeginTick", int64_t{0});
  // A begin in the future counts as no time passed instead of giving a negative output.
  int64_t passed = std::max<int64_t>(0, now - begin);
  const int64_t boostBegin = farm.value("BoostBeginTick", int64_t{0});
  // 0 means that the farm has no boost.
  if (boostBegin > 0) {
    const int64_t boostEnd = base::SaturatingAdd(
        boostBegin, base::SaturatingMul<int64_t>(farm.value("BoostDurSec", 0), kSec));
    // Only the part of the boost that lies after the production began and before `now` counts. One
    // hour of production with a boost over its last half hour at ratio 1.0 gives 1 + 0.5 = 1.5
    // hours, so 1000 an hour makes 1500. A boost that begins after `now` gives a negative window
    // and is skipped.
    if (begin < boostEnd) {
      const float window =
          static_cast<float>(std::min(now, boostEnd) - std::max(boostBegin, begin));
      if (window > 0)
        passed = base::SaturatingAdd(passed,
                                     static_cast<int64_t>(window * farm.value("BoostRatio", 0.f)));
    }
  }
  // hourly × passed seconds / 3600, within the storage.
  const double made = static_cast<double>(hourly) * (static_cast<double>(passed) / kSec) / 3600.0;
  // The fraction is cut off and the storage limit applied last, so a boost cannot push the output
  // past MaxSave: 1500 made with a limit of 1200 gives 1200.
  return std::clamp<int64_t>(base::TruncSaturate<int64_t>(made), 0, maxSave);
}

// Knows the same four building types as Produced; a type added to one needs adding to the other,
// or its collection would carry no output or resource type 0.
uint16_t ResourceOf(int buildingType) {
  switch (buildingType) {
    case 7:
      return static_cast<uint16_t>(StackableType::RT_Food);
    case 8:
      return static_cast<uint16_t>(StackableType::RT_Wood);
    case 9:
      return static_cast<uint16_t>(StackableType::RT_Stone);
    case 10:
      return static_cast<uint16_t>(StackableType::RT_Iron);
    default:
      return 0;
  }
}

}  // namespace

// Takes the starting state from the scripted replies the first time a command needs it. Later
// calls return at once, so from then on the members are the truth and changes to the scripted
// replies are no longer seen.
void TownWorkPlay::Load(Context& ctx, int64_t now) {
  if (loaded_) return;
  loaded_ = true;
  // Each list is read under the key that Reply later answers it with, so a command that changed
  // nothing gets the same entries back.
  buildings_ = ListOr(ctx.scripted(CommandID::MyBuildingInfo), "Buildings");
  hammers_ = ListOr(ctx.scripted(CommandID::MyHammerInfo), "Hammers");
  farms_ = ListOr(ctx.scripted(CommandID::MyTownFarmInfoList), "InfoList");
  research_ = ObjectOr(ctx.scripted(CommandID::MyTownTechResearchInfo), "Info");
  learned_ = ListOr(ctx.scripted(CommandID::MyLearnedTechnologies), "TechInfoList");
  workshop_ = ObjectOr(ctx.scripted(CommandID::GetDefenseWeaponCraftInfo), "BattleWorkshopInfo");
  weapons_ = ListOr(ctx.scripted(CommandID::GetMyDefenseWeaponInfo), "DefenseWeapon");
  const base::Json town = ObjectOr(ctx.scripted(CommandID::MyTownInfo), "TownInfo");
  // The nation comes from the town reply, which is not answered here; OverlayTown writes the two
  // values back into it.
  nation_ = town.value("Nation", uint16_t{0});
  wannabe_ = town.value("WannabeNation", uint16_t{0});
  // The whole reply is kept, as GetStatueInfo answers with it unchanged. The fields that UseStatue
  // and Advance rely on are filled in below when the script leaves them out.
  statue_ = ctx.scripted(CommandID::GetStatueInfo);
  if (!statue_.is_object()) statue_ = base::Json::object();
  if (!statue_.contains("RemainFreeCount"))
    statue_["RemainFreeCount"] = core::GameConst::StatueDailyFreeCount;
  if (!statue_.contains("StatueSkillList") || !statue_["StatueSkillList"].is_array())
    statue_["StatueSkillList"] = base::Json::array();
  // A resource building without a record of its production starts producing now.
  for (const auto& b : buildings_) {
    // Level 0 is a building still under construction; its record is made by RestartProduction when
    // the work ends.
    if (!GU::CheckResourceBuilding(b.value("Type", uint16_t{0})) || b.value("Level", 0) < 1)
      continue;
    const int pos = b.value("Pos", 0);
    const bool known = std::any_of(farms_.begin(), farms_.end(), [pos](const base::Json& f) {
      return f.value("BuildingPos", 0) == pos;
    });
    // Collect refuses a building without such a record, so one is needed for each finished
    // resource building.
    if (!known) farms_.push_back({{"BuildingPos", pos}, {"State", 1}, {"BeginTick", now}});
  }
}

// Empty both before the state was loaded and when no such building stands. With several of the
// type, the first in the list answers, not the highest.
std::optional<int> TownWorkPlay::BuildingLevel(int type) const {
  if (!loaded_) return std::nullopt;
  for (const auto& b : buildings_)
    if (b.value("Type", 0) == type) return b.value("Level", 0);
  return std::nullopt;
}

// The pointer leads into buildings_ itself, so writing through it changes the town. Adding or
// erasing a building makes it invalid; look the building up again after either.
base::Json* TownWorkPlay::BuildingAt(int pos) {
  for (auto& b : buildings_)
    if (b.value("Pos", 0) == pos) return &b;
  return nullptr;
}

// The end of the work running on a slot; empty for an idle slot, an unknown one, or a town not
// loaded yet. It does not advance the state, so an end already past may still be reported.
std::optional<int64_t> TownWorkPlay::HammerEnd(int slot) const {
  if (!loaded_) return std::nullopt;
  for (const auto& h : hammers_)
    if (h.value("Slot", 0) == slot && h.value("State", kIdle) != kIdle)
      return h.value("EndTick", int64_t{0});
  return std::nullopt;
}

// The pointer leads into hammers_. The commands here change slot records in place and do not add
// or remove any, so it stays good while a building is added or erased.
base::Json* TownWorkPlay::HammerOfSlot(int slot) {
  for (auto& h : hammers_)
    if (h.value("Slot", 0) == slot) return &h;
  return nullptr;
}

// The period slot takes its rental from the rental play; the others are the town's own.
base::Json TownWorkPlay::Hammers(Context& ctx) const {
  // The merge is done on a copy, so hammers_ keeps the town's own view and the rental is read
  // afresh at each call; a rental bought since the last command shows at once.
  base::Json list = hammers_;
  if (!ctx.rentedHammers) return list;
  const std::optional<base::Json> rented = ctx.rentedHammers();
  if (!rented) return list;
  for (const auto& r : ListOr(*rented, "Hammers")) {
    // Only the rental fields are copied over. The slot's work (State, BuildingPos and the ticks)
    // stays as kept here, since the rental play's list does not follow it.
    if (r.value("Type", 0) != kPeriodHammer) continue;
    for (auto& h : list)
      if (h.value("Slot", 0) == r.value("Slot", 0)) {
        h["IsActive"] = r.value("IsActive", false);
        h["ActiveEndTick"] = r.value("ActiveEndTick", int64_t{0});
      }
  }
  return list;
}

// The first idle slot the lord may use now, in the slot sheet's order of use.
base::Json* TownWorkPlay::FreeHammer(int64_t now, Context& ctx) {
  // The merged list must be used: hammers_ alone does not know of a rental bought through the
  // rental play.
  const base::Json shown = Hammers(ctx);
  std::vector<std::pair<int, int>> order;  // (order of use, slot)
  for (const auto& h : shown) {
    if (h.value("State", 0) != kIdle || !h.value("IsActive", false)) continue;
    // The rental is checked when work starts and not afterwards, so a work begun shortly before
    // the rental ends still runs to its own end.
    if (h.value("Type", 0) == kPeriodHammer && h.value("ActiveEndTick", int64_t{0}) <= now)
      continue;
    // A slot without a sheet row is ranked by its own number.
    int rank = h.value("Slot", 0);
    for (const auto& row : datatables::BuildingTable()->BuildHammer_Attribute)
      if (static_cast<int>(row.BuildHammerSlot) == h.value("Slot", 0)) rank = row.UseHammerOder;
    order.emplace_back(rank, h.value("Slot", 0));
  }
  if (order.empty()) return nullptr;
  // Pairs sort by order of use and then by slot number: (2, slot 1) and (1, slot 2) put slot 2
  // first.
  std::sort(order.begin(), order.end());
  // The result is looked up in hammers_, because `shown` is a local copy and a record started
  // there would be lost on return.
  return HammerOfSlot(order.front().second);
}

// Fills the slot record only. The caller sets the building's own State and, for paid work, stores
// the charge under the slot's key.
void TownWorkPlay::StartHammer(base::Json& hammer, int state, const base::Json& building,
                               int64_t now, int64_t end) {
  hammer["State"] = state;
  hammer["BuildingPos"] = building.value("Pos", 0);
  hammer["BuildingUUID"] = building.value("UUID", std::string());
  hammer["BeginTick"] = now;
  hammer["EndTick"] = end;
}

// The work on a slot ends: an upgrade raises its building a level, a demolition takes it away,
// and a resource building produces again from the end.
void TownWorkPlay::EndHammerWork(base::Json& hammer, int64_t end) {
  // Both values are read first, because the slot is freed before the building is touched. `end` is
  // the moment the work ended, which may lie before the present.
  const int state = hammer.value("State", 0);
  const int pos = hammer.value("BuildingPos", 0);
  hammer["State"] = kIdle;
  // A charge left behind would be refunded by cancelling the next work on this slot, for instance
  // a demolition, which stores no charge of its own.
  charged_.erase("hammer:" + std::to_string(hammer.value("Slot", 0)));
  base::Json* building = BuildingAt(pos);
  if (!building) return;
  if (state == kDemolishing) {
    // The distance to the first element gives the index, as the array's elements lie next to each
    // other. After the erase `building` points at another record or past the end, so the branch
    // must return without using it.
    buildings_.erase(buildings_.begin() + (building - &buildings_[0]));
    // The farm record goes along with the building, or a new one on the same point would find the
    // old production's start.
    farms_.erase(
        std::remove_if(farms_.begin(), farms_.end(),
                       [pos](const base::Json& f) { return f.value("BuildingPos", 0) == pos; }),
        farms_.end());
    return;
  }
  if (state == kUpgrading) {
    (*building)["Level"] = building->value("Level", 0) + 1;
    // A wish for a nation waits for the castle's next level, and this is where that level is
    // reached by timed work. Wannabe handles the instant form itself, since that one does not pass
    // through a slot.
    if (building->value("Type", 0) == kCastle) ApplyWannabeNation();
  }
  (*building)["State"] = kBuildingNone;
  // Production starts from the end of the work, not from the call. Work that ended at tick 100 and
  // is noticed at 150 gives a resource building 50 ticks of output already.
  RestartProduction(pos, end);
}

// Sets the start of production to `now`, so time spent under work does not count as output. It
// does nothing for other building types or an empty point, and makes the record when a new
// building has none. Boost fields on an existing record are left as they are.
void TownWorkPlay::RestartProduction(int pos, int64_t now) {
  const base::Json* building = BuildingAt(pos);
  if (!building || !GU::CheckResourceBuilding(building->value("Type", uint16_t{0}))) return;
  for (auto& f : farms_)
    if (f.value("BuildingPos", 0) == pos) {
      f["State"] = 1;
      f["BeginTick"] = now;
      return;
    }
  farms_.push_back({{"BuildingPos", pos}, {"State", 1}, {"BeginTick", now}});
}

// The research's end less the time taken off by the caller's play, in ticks. The stored EndTick is
// not changed, so code that asks whether the research is over has to come through here instead of
// reading the field.
int64_t TownWorkPlay::ResearchEndOf(Context& ctx) const {
  const int64_t end = research_.value("EndTick", int64_t{0});
  const int64_t taken = ctx.shortened ? ctx.shortened("tech") : 0;
  return taken > 0 ? base::SaturatingAdd(end, -taken) : end;
}

// Brings the state up to `now` before a command is played, so the handlers see finished work as
// finished. The workshop is not touched: its craft stays open until CraftDone compares the end
// tick itself.
void TownWorkPlay::Advance(int64_t now, Context& ctx) {
  for (auto& h : hammers_) {
    const int state = h.value("State", 0);
    // The states from kUpgrading up are the working ones. EndHammerWork may erase from buildings_
    // and farms_ but leaves hammers_ whole, so this loop can go on safely over it.
    if (state >= kUpgrading && h.value("EndTick", int64_t{0}) <= now)
      EndHammerWork(h, h.value("EndTick", int64_t{0}));
  }
  if (research_.value("State", 0) == kResearching && ResearchEndOf(ctx) <= now)
    research_["State"] = kResearchDone;
  // The statue's free uses come back at the statue's daily reset, the moment the client's
  // repeat-period rows give, not at midnight.
  if (const auto periods = datatables::repeatperiodTable()) {
    const auto type = nDataTables::RepeatWorkType::RWT_LeaderStatueBuffResetTime;
    // 0 means that the reset moment has not been set yet. The first call only sets it, so the
    // counts from the scripted reply hold until the first reset passes.
    if (statueReset_ != 0 && now > statueReset_) {
      statue_["RemainFreeCount"] = core::GameConst::StatueDailyFreeCount;
      for (auto& s : statue_["StatueSkillList"]) s["UsedCount"] = 0;
    }
    // Set after the refill above, which compares with the old moment. After a long pause the next
    // reset is reckoned from `now`, so several missed resets refill the free uses once.
    if (statueReset_ == 0 || now > statueReset_)
      statueReset_ = datatables::NextRepeatReset(*periods, type, now);
  }
}

std::optional<base::Json> TownWorkPlay::Reply(CommandID cmd, const base::Json& request, int64_t now,
                                              Context& ctx, std::string* what) {
  // Sorts out other commands before anything is loaded, so they leave the town untouched. The list
  // must match the switch below: a command missing here never reaches its handler.
  switch (cmd) {
    case CommandID::MyBuildingInfo:
    case CommandID::MyHammerInfo:
    case CommandID::MyTownFarmInfoList:
    case CommandID::ConstructBuilding:
    case CommandID::ConstructBuildingWithGoldCoin:
    case CommandID::ConstructBuildingImmediately:
    case CommandID::UpgradeBuilding:
    case CommandID::UpgradeBuildingWithGoldCoin:
    case CommandID::UpgradeBuildingImmediately:
    case CommandID::DemolishBuilding:
    case CommandID::DemolishBuildingImmediately:
    case CommandID::FinishHammerTask:
    case CommandID::FinishHammerTaskFree:
    case CommandID::CancelHammerTask:
    case CommandID::CollectResource:
    case CommandID::MyTownTechResearchInfo:
    case CommandID::MyLearnedTechnologies:
    case CommandID::ResearchTownTech:
    case CommandID::ResearchTownTechWithGoldCoin:
    case CommandID::ResearchTownTechImmediately:
    case CommandID::FinishResearchTownTechInProgress:
    case CommandID::CancelResearchTownTech:
    case CommandID::CollectTownTech:
    case CommandID::GetDefenseWeaponCraftInfo:
    case CommandID::GetMyDefenseWeaponInfo:
    case CommandID::CraftDefenseWeapon:
    case CommandID::CraftDefenseWeaponWithGoldCoin:
    case CommandID::CraftDefenseWeaponImmediately:
    case CommandID::FinishCraftDefenseWeapon:
    case CommandID::CollectDefenseWeapon:
    case CommandID::CancelCraftDefenseWeapon:
    case CommandID::DiscardDefenseWeapon:
    case CommandID::GetStatueInfo:
    case CommandID::UseStatueSkill:
    case CommandID::WannabeNation:
    case CommandID::WannabeNationWithGoldCoin:
    case CommandID::WannabeNationImmediately:
    case CommandID::MoveBuildings:
      break;
    default:
      return std::nullopt;
  }
  // Without the built-in sheets there are no costs or times to play by.
  if (!core::Resmanager::BuiltInResources() || !ctx.wallet || !ctx.scripted) return std::nullopt;
  if (!rules_) rules_ = std::make_shared<Rules>();
  // Stays bound until Reply returns, because Advance and the handlers look rows up in the data
  // tables.
  datatables::DataTables::ThreadStore::Use use(rules_->store);
  Load(ctx, now);
  // Must follow Load and come before the handlers: otherwise a slot whose work has ended would
  // still count as busy, and the information replies would show old levels.
  Advance(now, ctx);
  switch (cmd) {
    case CommandID::MyBuildingInfo:
      return base::Json{{"Buildings", buildings_}};
    case CommandID::MyHammerInfo:
      return base::Json{{"Hammers", Hammers(ctx)}};
    case CommandID::MyTownFarmInfoList:
      return base::Json{{"InfoList", farms_}};
    case CommandID::ConstructBuilding:
    case CommandID::ConstructBuildingWithGoldCoin:
    case CommandID::ConstructBuildingImmediately:
      return Construct(cmd, request, now, ctx, what);
    case CommandID::UpgradeBuilding:
    case CommandID::UpgradeBuildingWithGoldCoin:
    case CommandID::UpgradeBuildingImmediately:
      return Upgrade(cmd, request, now, ctx, what);
    case CommandID::DemolishBuilding:
    case CommandID::DemolishBuildingImmediately:
      return Demolish(cmd, request, now, ctx, what);
    case CommandID::FinishHammerTask:
    case CommandID::FinishHammerTaskFree:
      return FinishHammer(cmd, request, now, ctx, what);
    case CommandID::CancelHammerTask:
      return CancelHammer(request, now, ctx, what);
    case CommandID::CollectResource:
      return Collect(request, now, ctx, what);
    case CommandID::MyTownTechResearchInfo:
      return base::Json{{"Info", research_}};
    case CommandID::MyLearnedTechnologies:
      return base::Json{{"TechInfoList", learned_}};
    case CommandID::ResearchTownTech:
    case CommandID::ResearchTownTechWithGoldCoin:
    case CommandID::ResearchTownTechImmediately:
      return Research(cmd, request, now, ctx, what);
    case CommandID::FinishResearchTownTechInProgress:
    case CommandID::CancelResearchTownTech:
    case CommandID::CollectTownTech:
      return ResearchDone(cmd, now, ctx, what);
    case CommandID::GetDefenseWeaponCraftInfo:
      return base::Json{{"BattleWorkshopInfo", workshop_}};
    case CommandID::GetMyDefenseWeaponInfo:
      // Until a collection adds some, the world's count of the weapons holds (fights spend them).
      if (!weaponsChanged_) return std::nullopt;
      return base::Json{{"DefenseWeapon", weapons_}};
    case CommandID::CraftDefenseWeapon:
    case CommandID::CraftDefenseWeaponWithGoldCoin:
    case CommandID::CraftDefenseWeaponImmediately:
      return Craft(cmd, request, now, ctx, what);
    case CommandID::FinishCraftDefenseWeapon:
    case CommandID::CollectDefenseWeapon:
    case CommandID::CancelCraftDefenseWeapon:
      return CraftDone(cmd, now, ctx, what);
    case CommandID::DiscardDefenseWeapon:
      return Discard(request, what);
    case CommandID::GetStatueInfo:
      return statue_;
    case CommandID::UseStatueSkill:
      return UseStatue(request, now, ctx, what);
    case CommandID::WannabeNation:
    case CommandID::WannabeNationWithGoldCoin:
    case CommandID::WannabeNationImmediately:
      return Wannabe(cmd, request, now, ctx, what);
    case CommandID::MoveBuildings:
      return Move(request, what);
    default:
      return std::nullopt;
  }
}

base::Json TownWorkPlay::Construct(CommandID cmd, const base::Json& request, int64_t now,
                                   Context& ctx, std::string* what) {
  // Builds on an empty point. The timed form adds the building at level 0 and leaves it to
  // EndHammerWork to raise it to 1; the instant form adds it at level 1 and needs no slot.
  const int type = request.value("BuildingType", 0);
  const int pos = request.value("BuildingPos", 0);
  const bool instant = cmd == CommandID::ConstructBuildingImmediately;
  if (const base::Json* locked = BuildingAt(pos)) {
    // The instant form on a building of the type already there activates it.
    if (!instant || locked->value("Type", 0) != type) return Error("EC_InvalidParam");
    if (what) *what = "activated the building on point " + std::to_string(pos);
    return base::Json{{"BuildingUUID", locked->value("UUID", std::string())}};
  }
  if (pos <= 0) return Error("EC_InvalidParam");
  const auto* row = BuildRow(type, 1);
  if (!row) return Error("EC_InvalidParam");
  if (!TreeMet(*row, buildings_) || !TechMet(*row, learned_))
    return Error("EC_NeedBuildingPrerequisite");
  // Only building at once may buy the items the row asks for.
  const ItemNeed items = ItemNeedOf(*row, ctx);
  if (!instant && !items.Met()) {
    if (what) *what = "could not build on point " + std::to_string(pos) + ": too few items";
    return Error("EC_NeedBuildingPrerequisite");
  }
  // The slot is chosen before the charge, so a lord whose slots are all busy is refused without
  // paying.
  base::Json* hammer = instant ? nullptr : FreeHammer(now, ctx);
  if (!instant && !hammer) return Error("EC_NoSpace");
  const BuildWork work = BuildWorkOf(*row, LordEffects(ctx.buffs));
  Cost charged;
  const Pay pay = PayOf(cmd);
  const int64_t instantGold =
      instant ? base::SaturatingAdd(work.InstantGold(), items.Gold()) : work.InstantGold();
  // The last of the refusals: past this point the work is paid and the state changes. Charge
  // reports the reason as an error name, with an empty string for success.
  if (std::string err = Charge(*ctx.wallet, work.cost, pay, instantGold, &charged);
      !err.empty()) {
    if (what) *what = "could not build on point " + std::to_string(pos) + ": " + err;
    return Error(err.c_str());
  }
  base::Json chargedJson = charged.ToJson();
  // TakeItems adds the items to chargedJson, so that value, and not charged.ToJson(), is the one
  // to keep for a cancel. The instant form takes at most what is held, as the price already
  // covered the rest.
  const std::string itemsTaken =
      TakeItems(items, instant ? items.Taken() : items.need, ctx, chargedJson);
  // The counter keeps the ids of buildings made here apart; Move finds buildings by this id.
  const std::string uuid = "b-built-" + std::to_string(nextUUID_++);
  buildings_.push_back({{"UUID", uuid},
                        {"Pos", pos},
                        {"Type", type},
                        {"Level", instant ? 1 : 0},
                        {"State", instant ? kBuildingNone : kBuildingUpgrading}});
  if (what)
    *what = "builds a building of type " + std::to_string(type) + " on point " +
            std::to_string(pos) + " for " + charged.ToJson().dump() + itemsTaken +
            (instant ? " at once" : ", " + std::to_string(work.seconds) + " s");
  if (instant) {
    // The building is finished already, so a resource building starts producing now. In the timed
    // form EndHammerWork does this at the end of the work.
    RestartProduction(pos, now);
    return base::Json{{"BuildingUUID", uuid}};
  }
  const int64_t end = EndAfter(now, work.seconds);
  // back() is the building just added. The slot pointer taken earlier is still good, because the
  // addition was made to buildings_ and not to hammers_.
  StartHammer(*hammer, kUpgrading, buildings_.back(), now, end);
  charged_["hammer:" + std::to_string(hammer->value("Slot", 0))] = chargedJson;
  return base::Json{
      {"BuildingUUID", uuid}, {"HammerSlot", hammer->value("Slot", 0)}, {"EndTick", end}};
}

base::Json TownWorkPlay::Upgrade(CommandID cmd, const base::Json& request, int64_t now,
                                 Context& ctx, std::string* what) {
  // Raises a building by one level, with the same order as Construct: refusals, charge, items,
  // then state. Wannabe calls it too and relies on an error reply meaning that nothing was charged
  // or changed.
  const int pos = request.value("BuildingPos", 0);
  base::Json* building = BuildingAt(pos);
  if (!building) return Error("EC_ObjectNotFound");
  if (building->value("State", 0) == kBuildingUpgrading ||
      building->value("State", 0) == kBuildingDemolishing)
    return Error("EC_InvalidObjectState");
  const int type = building->value("Type", 0);
  // The row of the level being reached holds the cost, time and requirements: a level 4 building
  // is charged by the row of level 5.
  const auto* row = BuildRow(type, building->value("Level", 0) + 1);
  if (!row) return Error("EC_InvalidObjectState");  // at its top level
  // The screen lets neither action through while a building or technology is missing.
  if (!TreeMet(*row, buildings_) || !TechMet(*row, learned_))
    return Error("EC_NeedBuildingPrerequisite");
  const bool instant = cmd == CommandID::UpgradeBuildingImmediately;
  // Nor the normal upgrade while the row's items are short; at once, gold buys them.
  const ItemNeed items = ItemNeedOf(*row, ctx);
  if (!instant && !items.Met()) {
    if (what) *what = "could not upgrade point " + std::to_string(pos) + ": too few items";
    return Error("EC_NeedBuildingPrerequisite");
  }
  // As in Construct, the slot has to be found before the wallet is charged.
  base::Json* hammer = instant ? nullptr : FreeHammer(now, ctx);
  if (!instant && !hammer) return Error("EC_NoSpace");
  const BuildWork work = BuildWorkOf(*row, LordEffects(ctx.buffs));
  Cost charged;
  const Pay pay = PayOf(cmd);
  const int64_t instantGold =
      instant ? base::SaturatingAdd(work.InstantGold(), items.Gold()) : work.InstantGold();
  if (std::string err = Charge(*ctx.wallet, work.cost, pay, instantGold, &charged);
      !err.empty()) {
    if (what) *what = "could not upgrade point " + std::to_string(pos) + ": " + err;
    return Error(err.c_str());
  }
  base::Json chargedJson = charged.ToJson();
  const std::string itemsTaken =
      TakeItems(items, instant ? items.Taken() : items.need, ctx, chargedJson);
  if (what)
    *what = "upgrades point " + std::to_string(pos) + " to level " + std::to_string(row->Level) +
            " for " + charged.ToJson().dump() + itemsTaken +
            (instant ? " at once" : ", " + std::to_string(work.seconds) + " s");
  if (instant) {
    (*building)["Level"] = row->Level;
    // The instant form has no EndHammerWork to restart the production at the new level, so it is
    // done here.
    RestartProduction(pos, now);
    return base::Json::object();
  }
  (*building)["State"] = kBuildingUpgrading;
  const int64_t end = EndAfter(now, work.seconds);
  StartHammer(*hammer, kUpgrading, *building, now, end);
  // Kept under the slot's number, which CancelHammer gets from the client. The assignment replaces
  // whatever the key held.
  charged_["hammer:" + std::to_string(hammer->value("Slot", 0))] = chargedJson;
  return base::Json{{"HammerSlot", hammer->value("Slot", 0)}, {"EndTick", end}};
}

base::Json TownWorkPlay::Demolish(CommandID cmd, const base::Json& request, int64_t now,
                                  Context& ctx, std::string* what) {
  const int pos = request.value("BuildingPos", 0);
  base::Json* building = BuildingAt(pos);
  if (!building) return Error("EC_ObjectNotFound");
  // A type that has no attribute row cannot be demolished.
  bool demolishable = false;
  for (const auto& a : datatables::BuildingTable()->Building_Attribute)
    if (static_cast<int>(a.BuildingType) == building->value("Type", 0))
      demolishable = a.DemolishBuild > 0;
  if (!demolishable || building->value("State", 0) == kBuildingUpgrading)
    return Error("EC_InvalidObjectState");
  // Taking down lasts as long as building the level did.
  const auto* row = BuildRow(building->value("Type", 0), std::max(1, building->value("Level", 1)));
  const BuildWork work = row ? BuildWorkOf(*row, LordEffects(ctx.buffs)) : BuildWork{};
  if (cmd == CommandID::DemolishBuildingImmediately) {
    // Only the time is paid for here: no resources, items or row gold. A work within the
    // free-finish window has a timeGold of 0 and skips the wallet altogether.
    if (work.timeGold > 0 && !PayGoldFrom(*ctx.wallet, work.timeGold))
      return Error("EC_InsufficientWallet");
    if (what) *what = "demolished point " + std::to_string(pos) + " at once";
    // A stand-alone record with just the three fields EndHammerWork reads, so the same removal of
    // building and farm serves both forms and no slot of the town is occupied.
    base::Json hammer{{"Slot", 0}, {"State", kDemolishing}, {"BuildingPos", pos}};
    EndHammerWork(hammer, now);
    return base::Json::object();
  }
  base::Json* hammer = FreeHammer(now, ctx);
  if (!hammer) return Error("EC_NoSpace");
  (*building)["State"] = kBuildingDemolishing;
  const int64_t end = EndAfter(now, work.seconds);
  // No charge is stored, as a timed demolition costs nothing; cancelling it finds no entry and
  // refunds nothing.
  StartHammer(*hammer, kDemolishing, *building, now, end);
  if (what)
    *what = "demolishes point " + std::to_string(pos) + ", " + std::to_string(work.seconds) + " s";
  return base::Json{{"HammerSlot", hammer->value("Slot", 0)}, {"EndTick", end}};
}

base::Json TownWorkPlay::FinishHammer(CommandID cmd, const base::Json& request, int64_t now,
                                      Context& ctx, std::string* what) {
  // Advance has run already, so a work whose end has passed is idle by now and is refused here;
  // what gets through still has time left.
  const int slot = request.value("HammerSlot", 0);
  base::Json* hammer = HammerOfSlot(slot);
  if (!hammer || hammer->value("State", 0) < kUpgrading) return Error("EC_InvalidObjectState");
  const int64_t left = std::max<int64_t>(0, hammer->value("EndTick", int64_t{0}) - now);
  const int64_t free = base::TruncSaturate<int64_t>(
      LordEffects(ctx.buffs)
          .Of(EffectGroupType::EG_FreeBuildTime)
          .GetEffectedValue(core::GameConst::FreeBuildCompleteTimeSec));
  if (cmd == CommandID::FinishHammerTaskFree) {
    // The free form is allowed once the time left fits in the free window: with 300 s free, 301 s
    // left is too early and 300 s is accepted.
    if (left > free * kSec) return Error("EC_TooEarlyRequest");
  }
  // As building at once: only the time beyond the free-finish window is paid for.
  const int64_t gold =
      cmd == CommandID::FinishHammerTaskFree
          ? 0
          : GU::ExchangeNanoSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin,
                                          std::max<int64_t>(0, left - free * kSec));
  // Payment comes before the slot is changed, so a lord short of gold keeps the work running as it
  // was.
  if (gold > 0 && !PayGoldFrom(*ctx.wallet, gold)) return Error("EC_InsufficientWallet");
  if (what)
    *what = "finished the work on slot " + std::to_string(slot) + " for " + std::to_string(gold) +
            " gold";
  (*hammer)["EndTick"] = now;
  // Remembered because ending a castle upgrade may bring a wished-for nation, which the log should
  // mention.
  const uint16_t nation = nation_;
  EndHammerWork(*hammer, now);
  if (what && nation_ != nation) *what += ", the town now of nation " + std::to_string(nation_);
  return base::Json::object();
}

base::Json TownWorkPlay::CancelHammer(const base::Json& request, int64_t now, Context& ctx,
                                      std::string* what) {
  const int slot = request.value("HammerSlot", 0);
  base::Json* hammer = HammerOfSlot(slot);
  if (!hammer || hammer->value("State", 0) < kUpgrading) return Error("EC_InvalidObjectState");
  const std::string key = "hammer:" + std::to_string(slot);
  // A refund is possible only for work started here, as charged_ is filled when Construct or
  // Upgrade pays. Resources and gold go back through Refund, items through grantItem.
  if (auto it = charged_.find(key); it != charged_.end()) {
    Refund(*ctx.wallet, it->second);
    if (ctx.grantItem)
      for (const auto& i : it->second.value("items", base::Json::array()))
        ctx.grantItem(i.value("ItemType", uint16_t{0}), i.value("ItemCount", int64_t{0}));
    if (what)
      *what =
          "cancelled the work on slot " + std::to_string(slot) + ", refunded " + it->second.dump();
    // Erased so that the charge cannot be refunded a second time; the log text above still reads
    // it, so it goes last.
    charged_.erase(it);
  } else if (what) {
    // Work the lord's state began with was never charged here: nothing to give back.
    *what = "cancelled the work on slot " + std::to_string(slot) + ", nothing to refund";
  }
  (*hammer)["State"] = kIdle;
  const int pos = hammer->value("BuildingPos", 0);
  if (base::Json* building = BuildingAt(pos)) {
    // Level 0 means that the cancelled work was the construction itself, so the building
    // disappears. A cancelled upgrade or demolition leaves it at its level, and a resource
    // building produces again from now.
    if (building->value("Level", 0) == 0) {
      buildings_.erase(buildings_.begin() + (building - &buildings_[0]));
    } else {
      (*building)["State"] = kBuildingNone;
      RestartProduction(pos, now);
    }
  }
  return base::Json::object();
}

base::Json TownWorkPlay::Collect(const base::Json& request, int64_t now, Context&,
                                 std::string* what) {
  // Empties a resource building and restarts its production at `now`. Buildings under work are
  // refused, since their production starts anew when the work ends.
  const int pos = request.value("BuildingPos", 0);
  const base::Json* building = BuildingAt(pos);
  if (!building || !GU::CheckResourceBuilding(building->value("Type", uint16_t{0})))
    return Error("EC_ObjectNotFound");
  if (building->value("State", 0) == kBuildingUpgrading ||
      building->value("State", 0) == kBuildingDemolishing)
    return Error("EC_InvalidObjectState");
  base::Json* farm = nullptr;
  for (auto& f : farms_)
    if (f.value("BuildingPos", 0) == pos) farm = &f;
  if (!farm) return Error("EC_ObjectNotFound");
  const int type = building->value("Type", 0);
  // Must be read before BeginTick is moved, or no time would have passed. What went over the
  // storage limit and the fraction below one unit are not carried into the next collection.
  const int64_t made = Produced(*farm, building->value("Level", 0), type, now);
  const uint16_t resource = ResourceOf(type);
  (*farm)["State"] = 1;
  (*farm)["BeginTick"] = now;
  if (what)
    *what = "collected " + std::to_string(made) + " of resource " + std::to_string(resource) +
            " on point " + std::to_string(pos);
  // The server credits the collection to the wallet from this reply.
  return base::Json{
      {"BuildingPos", pos},
      {"CollectedResource",
       {{"Resource", {{"Type", resource}, {"Amount", made}}}, {"CollectedTick", now}}}};
}

base::Json TownWorkPlay::Research(CommandID cmd, const base::Json& request, int64_t now,
                                  Context& ctx, std::string* what) {
  const auto type = request.value("TechnologyType", uint16_t{0});
  const int state = research_.value("State", 0);
  // There is room for one research, and a finished one keeps it until collected: starting another
  // would overwrite a level that was paid for but not learned yet.
  if (state == kResearching || state == kResearchDone) return Error("EC_InvalidObjectState");
  // Stays 0 for a technology not learned yet, so its first research asks for level 1.
  int level = 0;
  for (const auto& t : learned_)
    if (t.value("TechnologyType", 0) == type) level = t.value("Level", 0);
  const auto tech = datatables::TechnologyTable();
  const auto row =
      tech->GetTechnologyData(static_cast<nDataTables::TechnologyType>(type), level + 1);
  // The row is checked by its own level: another level in it means that the sheet has no next
  // step, so a technology at its top, or an unknown one, is refused before any charge.
  if (row.TechnologyLevel != level + 1) return Error("EC_InvalidParam");
  const LordEffects effects(ctx.buffs);
  Cost cost;
  const int64_t bases[] = {row.Food, row.Wood, row.Stone, row.Iron};
  // The effect that lowers a resource's cost depends on both the resource and the technology's
  // category, so the group is looked up for each. kResources has to follow the order of `bases`.
  for (int i = 0; i < 4; ++i)
    cost.amount[i] = Effected(
        effects.Of(GU::GetArcademyTechResourceCostGroup(kResources[i], row.TechnologyCategoryType)),
        bases[i]);
  const auto& speed = effects.Of(GU::GetMatchedEffectGroupType(row.TechnologyCategoryType));
  const int64_t seconds = WholeSeconds(speed.GetEffectedWorkSpeedValue(
      row.WorkAmount, GU::GetWorkSpeed(nDataTables::WorkSpeedTypeGroup::WSTG_TownResearchSpeed)));
  const bool instant = cmd == CommandID::ResearchTownTechImmediately;
  // Unlike a building, research has no free-finish window: the gold covers the full time.
  const int64_t timeGold =
      GU::ExchangeSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin, seconds);
  Cost charged;
  const Pay pay = PayOf(cmd);
  if (std::string err = Charge(*ctx.wallet, cost, pay, timeGold, &charged); !err.empty()) {
    if (what) *what = "could not research technology " + std::to_string(type) + ": " + err;
    return Error(err.c_str());
  }
  const int64_t end = instant ? now : EndAfter(now, seconds);
  // The instant form ends as kResearchDone with its end at `now`, not as learned; the client still
  // sends CollectTownTech, which moves the level into learned_.
  research_ = base::Json{{"State", instant ? kResearchDone : kResearching},
                         {"Tech", {{"TechnologyType", type}, {"Level", level + 1}}},
                         {"BeginTick", now},
                         {"OriginalEndTick", end},
                         {"EndTick", end}};
  charged_["tech"] = charged.ToJson();
  if (what)
    *what = "researches technology " + std::to_string(type) + " level " +
            std::to_string(level + 1) + " for " + charged.ToJson().dump() +
            (instant ? " at once" : ", " + std::to_string(seconds) + " s");
  if (instant) return base::Json::object();
  return base::Json{{"EndTick", end}};
}

base::Json TownWorkPlay::ResearchDone(CommandID cmd, int64_t now, Context& ctx, std::string* what) {
  // Serves cancel, finish and collect. Cancel and finish need a running research, collect a done
  // one; since Advance ran before, a research past its end can only be collected.
  const int state = research_.value("State", 0);
  if (cmd == CommandID::CancelResearchTownTech) {
    if (state != kResearching) return Error("EC_InvalidObjectState");
    // A research that came with the scripted state has no charge entry, and cancelling it refunds
    // nothing.
    if (auto it = charged_.find("tech"); it != charged_.end()) Refund(*ctx.wallet, it->second);
    charged_.erase("tech");
    research_["State"] = kTechIdle;
    if (what) *what = "cancelled the research";
    return base::Json::object();
  }
  if (cmd == CommandID::FinishResearchTownTechInProgress) {
    if (state != kResearching) return Error("EC_InvalidObjectState");
    // The shortened end counts, so the lord does not pay gold for time already taken off.
    const int64_t left = std::max<int64_t>(0, ResearchEndOf(ctx) - now);
    const int64_t gold = GU::ExchangeNanoSecToGoldCoin(
        datatables::ResourceTable()->AccelerationTimeToGoldCoin, left);
    if (gold > 0 && !PayGoldFrom(*ctx.wallet, gold)) return Error("EC_InsufficientWallet");
    research_["EndTick"] = now;
    research_["State"] = kResearchDone;
    if (what) *what = "finished the research for " + std::to_string(gold) + " gold";
    return base::Json::object();
  }
  // Collect: the researched level is learned.
  if (state != kResearchDone) return Error("EC_InvalidObjectState");
  const base::Json tech = research_.value("Tech", base::Json::object());
  bool known = false;
  for (auto& t : learned_)
    if (t.value("TechnologyType", 0) == tech.value("TechnologyType", 0)) {
      // The level is set, not added to, because Tech carries the level reached.
      t["Level"] = tech.value("Level", 0);
      known = true;
    }
  if (!known) learned_.push_back(tech);
  // Frees the research for the next one. Until this point Research refuses to start.
  research_["State"] = kTechIdle;
  charged_.erase("tech");
  if (what) *what = "learned " + tech.dump();
  return base::Json{{"Tech", tech}};
}

base::Json TownWorkPlay::Craft(CommandID cmd, const base::Json& request, int64_t now, Context& ctx,
                               std::string* what) {
  // IsCrafting stays true after the end tick until the weapons are collected, so a finished but
  // uncollected batch also blocks a new one.
  if (workshop_.value("IsCrafting", false)) return Error("EC_InvalidObjectState");
  const base::Json weapon = request.value("DefenseWeapon", base::Json::object());
  // The object test comes first because the JSON library's value() throws on anything that is not
  // an object.
  const int type = weapon.is_object() ? weapon.value("Type", 0) : 0;
  const int count = weapon.is_object() ? weapon.value("Count", 0) : 0;
  const auto table = datatables::DefenseWeaponTable();
  const nDataTables::cDefenseWeapon_Attribute* row = nullptr;
  for (const auto& r : table->DefenseWeapon_Attribute)
    if (static_cast<int>(r.DefenseWeaponType) == type) row = &r;
  if (!row || count < 1) return Error("EC_InvalidParam");
  // At most the workshop's batch size at its level.
  const std::optional<int> level = BuildingLevel(18);  // BT_BattleWorkshop
  // The workshop must stand and have the level that the weapon asks for; a town without one has an
  // empty level and is refused before it is read.
  if (!level || *level < row->BattleWorkshopLevel) return Error("EC_NeedBuildingPrerequisite");
  for (const auto& a : datatables::BuildingTable()->BuildingAbility_BattleWorkshop)
    if (a.Level == *level && count > a.MaxWeaponCraftingVolume) return Error("EC_InvalidParam");
  const LordEffects effects(ctx.buffs);
  const EffectGroupType groups[] = {EffectGroupType::EG_DefenseWeaponCraftFoodResource,
                                    EffectGroupType::EG_DefenseWeaponCraftWoodResource,
                                    EffectGroupType::EG_DefenseWeaponCraftStoneResource,
                                    EffectGroupType::EG_DefenseWeaponCraftIronResource};
  const int64_t bases[] = {row->Food, row->Wood, row->Stone, row->Iron};
  Cost cost;
  // The batch size goes into the effect calculation along with the base amount, so the four costs
  // are for the whole batch.
  for (int i = 0; i < 4; ++i) cost.amount[i] = Effected(effects.Of(groups[i]), bases[i], count);
  // The row's gold is per weapon: 5 gold each for a batch of 10 is 50. Unlike a building row's
  // gold it is part of the cost itself, in the timed form too.
  cost.gold = base::SaturatingMul<int64_t>(row->GoldCoin, count);
  const rules::EffectValueData speed = effects.Of(
      GU::GetMatchedEffectGroupType(nDataTables::WorkSpeedTypeGroup::WSTG_DefenseWeaponCraftSpeed));
  const double one = speed.GetEffectedWorkSpeedValue(
      row->WorkAmount,
      GU::GetWorkSpeed(nDataTables::WorkSpeedTypeGroup::WSTG_DefenseWeaponCraftSpeed));
  // The time of one weapon is multiplied before it is made whole: 1.5 s for 10 weapons is 15 s,
  // where rounding first would give 10 or 20.
  const int64_t seconds = WholeSeconds(one * count);
  const bool instant = cmd == CommandID::CraftDefenseWeaponImmediately;
  const int64_t timeGold =
      GU::ExchangeSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin, seconds);
  Cost charged;
  const Pay pay = PayOf(cmd);
  if (std::string err = Charge(*ctx.wallet, cost, pay, timeGold, &charged); !err.empty()) {
    if (what) *what = "could not craft: " + err;
    return Error(err.c_str());
  }
  const int64_t end = instant ? now : EndAfter(now, seconds);
  // The instant form sets the end to `now`, so CollectDefenseWeapon is accepted at once; the
  // weapons enter the stock there and not here.
  workshop_ = base::Json{{"IsCrafting", true},
                         {"CraftStartTick", now},
                         {"CraftEndTick", end},
                         {"CraftDefenseWeapon", {{"Type", type}, {"Count", count}}}};
  charged_["craft"] = charged.ToJson();
  if (what)
    *what = "crafts " + std::to_string(count) + " of weapon " + std::to_string(type) + " for " +
            charged.ToJson().dump() +
            (instant ? " at once" : ", " + std::to_string(seconds) + " s");
  if (instant) return base::Json::object();
  return base::Json{{"EndTick", end}};
}

// Plays a skill that helps the workshop and returns a text of what happened. A running craft is
// brought to its end, still to be collected; otherwise `count` weapons go straight into the stock,
// with no charge and no time.
std::string TownWorkPlay::CraftBySkill(int64_t count, int64_t now, Context& ctx) {
  Load(ctx, now);
  if (workshop_.value("IsCrafting", false)) {
    workshop_["CraftEndTick"] = now;
    return "the workshop's craft finished";
  }
  const std::optional<int> level = BuildingLevel(18);  // BT_BattleWorkshop
  if (!level) return "no battle workshop to craft in";
  const nDataTables::cDefenseWeapon_Attribute* row = nullptr;
  // The first row in the sheet's order that the workshop's level allows is taken, which need not
  // be the strongest weapon.
  for (const auto& r : datatables::DefenseWeaponTable()->DefenseWeapon_Attribute)
    if (r.BattleWorkshopLevel <= *level) {
      row = &r;
      break;
    }
  if (!row || count < 1) return "no weapon the workshop makes";
  const int type = static_cast<int>(row->DefenseWeaponType);
  auto it = std::find_if(weapons_.begin(), weapons_.end(),
                         [type](const base::Json& w) { return w.value("Type", 0) == type; });
  if (it == weapons_.end())
    weapons_.push_back(base::Json{{"Type", type}, {"Count", count}});
  else
    (*it)["Count"] = base::SaturatingAdd<int64_t>(it->value("Count", int64_t{0}), count);
  // From now on GetMyDefenseWeaponInfo is answered from weapons_.
  weaponsChanged_ = true;
  return std::to_string(count) + " " + row->DefenseWeaponName + " crafted";
}

base::Json TownWorkPlay::CraftDone(CommandID cmd, int64_t now, Context& ctx, std::string* what) {
  // Finish and collect are separate steps: finishing moves the end tick to `now` and leaves
  // IsCrafting true, and collecting puts the weapons in the stock and frees the workshop.
  if (!workshop_.value("IsCrafting", false)) return Error("EC_InvalidObjectState");
  const int64_t end = workshop_.value("CraftEndTick", int64_t{0});
  if (cmd == CommandID::CancelCraftDefenseWeapon) {
    // The refund needs a charge stored by Craft; a craft from the scripted state has none.
    if (auto it = charged_.find("craft"); it != charged_.end()) Refund(*ctx.wallet, it->second);
    charged_.erase("craft");
    workshop_ = base::Json{{"IsCrafting", false}};
    if (what) *what = "cancelled the craft";
    return base::Json::object();
  }
  if (cmd == CommandID::FinishCraftDefenseWeapon) {
    // The time left is paid in full, without a free window. An end already past is clamped to 0
    // seconds left.
    const int64_t gold = GU::ExchangeNanoSecToGoldCoin(
        datatables::ResourceTable()->AccelerationTimeToGoldCoin, std::max<int64_t>(0, end - now));
    if (gold > 0 && !PayGoldFrom(*ctx.wallet, gold)) return Error("EC_InsufficientWallet");
    workshop_["CraftEndTick"] = now;
    if (what) *what = "finished the craft for " + std::to_string(gold) + " gold";
    return base::Json::object();
  }
  // The workshop's end is checked here because Advance does not follow it.
  if (end > now) return Error("EC_TooEarlyRequest");
  const base::Json made = workshop_.value("CraftDefenseWeapon", base::Json::object());
  bool known = false;
  for (auto& w : weapons_)
    if (w.value("Type", 0) == made.value("Type", 0)) {
      w["Count"] = base::SaturatingAdd<int64_t>(w.value("Count", 0), made.value("Count", 0));
      known = true;
    }
  // A weapon type new to the stock is added as the crafted record itself, which has the same Type
  // and Count fields as the stock's entries.
  if (!known) weapons_.push_back(made);
  weaponsChanged_ = true;
  workshop_ = base::Json{{"IsCrafting", false}};
  charged_.erase("craft");
  if (what) *what = "collected the weapons " + made.dump();
  // The total is sent along with the new weapons, so the client gets the whole stock after the
  // addition.
  return base::Json{{"CraftDefenseWeapon", made}, {"TotalDefenseWeapon", weapons_}};
}

base::Json TownWorkPlay::Discard(const base::Json& request, std::string* what) {
  const base::Json asked = request.value("DefenseWeapon", base::Json::object());
  const int type = asked.value("Type", 0);
  const int64_t count = asked.value("Count", int64_t{0});
  // When no entry matches, `owned` is 0 and the check below refuses any count, so `it` is not used
  // past that check unless it points at a real entry.
  auto it = std::find_if(weapons_.begin(), weapons_.end(),
                         [type](const base::Json& w) { return w.value("Type", 0) == type; });
  const int64_t owned = it == weapons_.end() ? 0 : it->value("Count", int64_t{0});
  // More than the stock holds is refused, so the client's count never drifts from the server's.
  if (count < 1 || count > owned) return Error("EC_InvalidParam");
  // An entry that reaches zero is removed, not kept with a count of 0: discarding 5 of 5 drops the
  // record, 3 of 5 leaves 2.
  if (count == owned)
    weapons_.erase(it);
  else
    (*it)["Count"] = owned - count;
  weaponsChanged_ = true;
  if (what)
    *what = "discarded " + std::to_string(count) + " of weapon " + std::to_string(type) + ", " +
            std::to_string(owned - count) + " left";
  return base::Json::object();
}

base::Json TownWorkPlay::UseStatue(const base::Json& request, int64_t now, Context& ctx,
                                   std::string* what) {
  // Uses a statue skill, free while daily uses remain and for gold after that. The refusals for an
  // unknown skill or a running buff come first, so neither costs a use or gold.
  const auto type = request.value("StatueSkillType", uint16_t{0});
  const nDataTables::cStatueAttribute* row = nullptr;
  for (const auto& r : datatables::StatueTable()->StatueAttribute)
    if (static_cast<uint16_t>(r.StatueBuffSkillType) == type) {
      row = &r;
      break;
    }
  if (!row) return Error("EC_InvalidParam");
  base::Json& skills = statue_["StatueSkillList"];
  base::Json* entry = nullptr;
  for (auto& s : skills)
    if (s.value("StatueSkillType", 0) == type) entry = &s;
  // A skill whose buff still runs cannot be used again.
  if (entry && entry->value("CooldownEndTick", int64_t{0}) > now)
    return Error("EC_InvalidObjectState");
  const int free = statue_.value("RemainFreeCount", 0);
  int64_t gold = 0;
  // The free uses are shared by all the skills, while UsedCount is kept for each; Advance resets
  // both at the daily reset.
  if (free > 0) {
    statue_["RemainFreeCount"] = free - 1;
  } else {
    gold = core::GameConst::StatueBuffSkillUseGoldCoin;
    if (!PayGoldFrom(*ctx.wallet, gold)) return Error("EC_InsufficientWallet");
  }
  if (!entry) {
    // A skill used for the first time gets its record here, after the payment went through. The
    // pointer is taken again from the list because the record did not exist before.
    skills.push_back({{"StatueSkillType", type}, {"UsedCount", 0}, {"CooldownEndTick", 0}});
    entry = &skills.back();
  }
  (*entry)["UsedCount"] = entry->value("UsedCount", 0) + 1;
  (*entry)["CooldownEndTick"] = EndAfter(now, row->StatueBuff1DurationTime);
  // The buff gets the same duration as the cooldown set above, which is why a cooldown still
  // running means that the buff is still active.
  if (ctx.grantBuff)
    ctx.grantBuff(base::Json{{"BuffID", static_cast<int>(row->StatueBuff1)},
                             {"seconds", row->StatueBuff1DurationTime}});
  if (what)
    *what = "used statue skill " + std::to_string(type) +
            (gold > 0 ? " for " + std::to_string(gold) + " gold" : std::string(" free"));
  return base::Json::object();
}

// A nation is wished for with the castle's upgrade to the level its sheet row names, from the
// nation it grows out of; the upgrade is charged and timed as any other, and the nation is the
// town's when the castle reaches that level.
base::Json TownWorkPlay::Wannabe(CommandID cmd, const base::Json& request, int64_t now,
                                 Context& ctx, std::string* what) {
  const int wished = request.value("Nation", 0);
  const base::Json* castle = nullptr;
  for (const auto& b : buildings_)
    if (b.value("Type", 0) == kCastle) castle = &b;
  if (!castle) return Error("EC_ObjectNotFound");
  const int nextLevel = castle->value("Level", 0) + 1;
  const nDataTables::cNation* row = nullptr;
  for (const auto& r : datatables::NationTable()->Nation)
    if (static_cast<int>(r.NationType) == wished) row = &r;
  // All three must hold. With the castle at level 4, nextLevel is 5, so the row must name castle
  // level 5 and the town's present nation as the one required; a castle already at 5 is too late
  // for it.
  if (!row || static_cast<int>(row->NationReq) != nation_ || row->CastleLv != nextLevel) {
    if (what)
      *what = "may not wish for nation " + std::to_string(wished) + " from nation " +
              std::to_string(nation_) + " at castle level " + std::to_string(nextLevel);
    return Error("EC_InvalidParam");
  }
  // Translated so that Upgrade and PayOf see a command they know, and the payment form the lord
  // chose is kept.
  const CommandID upgrade =
      cmd == CommandID::WannabeNationImmediately    ? CommandID::UpgradeBuildingImmediately
      : cmd == CommandID::WannabeNationWithGoldCoin ? CommandID::UpgradeBuildingWithGoldCoin
                                                    : CommandID::UpgradeBuilding;
  base::Json reply =
      Upgrade(upgrade, base::Json{{"BuildingPos", castle->value("Pos", 0)}}, now, ctx, what);
  // The wish is recorded only after the upgrade was accepted; otherwise a refused wish would take
  // effect with a later castle upgrade.
  if (reply.contains("Error")) return reply;
  wannabe_ = static_cast<uint16_t>(wished);
  if (what) *what += ", wishing for nation " + std::to_string(wished);
  // An instant upgrade has already raised the castle without EndHammerWork, so the nation has to
  // be applied here.
  if (upgrade == CommandID::UpgradeBuildingImmediately) {
    ApplyWannabeNation();
    if (what) *what += ", the town now of nation " + std::to_string(nation_);
  }
  return reply;
}

// Turns the wish into the town's nation and clears it. 0 means that nothing is wished for, so an
// ordinary castle upgrade leaves the nation alone.
void TownWorkPlay::ApplyWannabeNation() {
  if (wannabe_ == 0) return;
  nation_ = wannabe_;
  wannabe_ = 0;
}

// Puts the nation kept here into a town reply made elsewhere, changing these two fields only.
// Before the state is loaded the reply is left as it is, since nation_ would not hold the town's
// value yet.
void TownWorkPlay::OverlayTown(base::Json& townReply) const {
  if (!loaded_ || !townReply.is_object() || !townReply.contains("TownInfo") ||
      !townReply["TownInfo"].is_object())
    return;
  townReply["TownInfo"]["Nation"] = nation_;
  townReply["TownInfo"]["WannabeNation"] = wannabe_;
}

// The town rearranged: every move names a building on its point; the buildings, their work
// slots and their production go to the new points together, or the town stays as it was.
base::Json TownWorkPlay::Move(const base::Json& request, std::string* what) {
  const base::Json moves = request.value("BuildingMoveInfoList", base::Json::array());
  if (!moves.is_array() || moves.empty()) return Error("EC_InvalidParam");
  // Moves are checked against buildings_ and written to this copy, so a refusal at any step leaves
  // the town unchanged.
  base::Json buildings = buildings_;
  std::map<int, int> farmMoves;  // old point -> new point
  std::string done;
  for (const auto& m : moves) {
    const std::string uuid = m.value("BuildingUUID", std::string());
    const int src = m.value("SrcPos", 0), dest = m.value("DestPos", 0);
    auto b = std::find_if(buildings_.begin(), buildings_.end(), [&](const base::Json& x) {
      return x.value("UUID", std::string()) == uuid;
    });
    // The source point must be the building's present one, which refuses a request based on an
    // older layout. A source point named twice is refused too, so a building moves once at most.
    if (b == buildings_.end() || b->value("Pos", 0) != src || dest <= 0 || farmMoves.count(src) > 0)
      return Error("EC_InvalidParam");
    // The copy has the same order as buildings_, so an index found in one fits the other.
    buildings[b - buildings_.begin()]["Pos"] = dest;
    farmMoves[src] = dest;
    done +=
        (done.empty() ? "" : ", ") + uuid + " " + std::to_string(src) + "->" + std::to_string(dest);
  }
  // Two buildings never share a point.
  std::vector<int> taken;
  // Checked after all the moves, so a swap passes: with 3->5 and 5->3 the points are briefly equal
  // in the copy but differ at the end. Moving onto a building that stays where it is leaves a
  // duplicate and is refused.
  for (const auto& b : buildings) taken.push_back(b.value("Pos", 0));
  std::sort(taken.begin(), taken.end());
  if (std::adjacent_find(taken.begin(), taken.end()) != taken.end())
    return Error("EC_InvalidParam");
  buildings_ = std::move(buildings);
  // Each record is looked up once by its old point, so in a swap of 3 and 5 the record of 3 goes
  // to 5 and is not sent back.
  for (auto& h : hammers_) {
    const auto it = farmMoves.find(h.value("BuildingPos", 0));
    // An idle slot may still name the point of its last work; only running work follows its
    // building, which EndHammerWork will look for at the new point.
    if (it != farmMoves.end() && h.value("State", 0) != kIdle) h["BuildingPos"] = it->second;
  }
  for (auto& f : farms_) {
    const auto it = farmMoves.find(f.value("BuildingPos", 0));
    if (it != farmMoves.end()) f["BuildingPos"] = it->second;
  }
  if (what) *what = "moved buildings " + done;
  return base::Json::object();
}

}  // namespace devserver
