/*
 * Answers a lord's fountain, play-time and tip commands from state that Load copies out of the
 * scripted records. Reply is the entry point: it rolls the play-time day over, then hands the
 * command to the method that checks it against the sheets and changes the state. Prayers and the
 * bonus work on the JSON record info_, while play time is a base number of seconds plus the clock
 * since startedAt_. The wallet, building levels and item crediting come in through Context on each
 * call, so none of them is stored here.
 */
#include "devserver/continent/FountainPlay.h"

#include <algorithm>
#include <limits>

#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/NPCTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/WorldReaders.h"

namespace devserver {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
using pc::CommandID;

// Defined here so that the header needs no table types. Each method that opens the sheets puts a
// Use on this store for its own scope.
struct FountainPlay::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

constexpr int64_t kNanoPerSec = 1'000'000'000;

base::Json Refusal(const char* name) { return base::Json{{"Error", name}}; }

// An FNV-1a hash of the id, so a lord gets the same random sequence on each run. Bytes are read as
// unsigned because a negative char would sign-extend and change the hash; the multiplication
// wraps, as unsigned arithmetic defines.
uint32_t SeedOf(const std::string& lordID) {
  uint32_t h = 2166136261u;
  for (unsigned char c : lordID) h = (h ^ c) * 16777619u;
  return h;
}

// The per-resource entry of a count list, made with 0 when missing.
base::Json& EntryIn(base::Json& info, const char* list, uint16_t resource) {
  base::Json& l = info[list];
  if (!l.is_array()) l = base::Json::array();
  for (auto& e : l)
    if (e.is_object() && e.value("ResourceType", 0) == resource) return e;
  // The returned reference points into the array, so it is good only until the next entry is added
  // to the same list.
  l.push_back({{"ResourceType", resource}, {"Count", 0}});
  return l.back();
}

int64_t Count(const base::Json& entry) { return entry.value("Count", int64_t{0}); }

}  // namespace

FountainPlay::FountainPlay(const std::string& lordID)
    : tables_(std::make_unique<Tables>()), random_(SeedOf(lordID)), lordID_(lordID) {}
// Defined where Tables is complete: unique_ptr cannot destroy a type that is only declared, as it
// is in the header.
FountainPlay::~FountainPlay() = default;

// Must run before play time means anything, since it sets both the base seconds and the moment
// they are counted from. When the lord record is no object, the play-time and tip fields keep
// their earlier values.
void FountainPlay::Load(const base::Json& fountainInfo, const base::Json& lordInfo, int64_t now) {
  info_ = fountainInfo.is_object() ? fountainInfo : base::Json::object();
  info_.erase("Error");
  // Later reads use value(), which throws when a key holds another type, so missing or non-integer
  // counters become 0 here.
  for (const char* k : {"RemainTodayFreePrayCount", "RemainItemFreePrayCount", "TodayPrayCount",
                        "TodayGoddessBounsRewardCount", "GoddessPoint"})
    if (!info_.contains(k) || !info_[k].is_number_integer()) info_[k] = 0;
  const base::Json lord =
      lordInfo.is_object() ? lordInfo.value("LordInfo", base::Json::object()) : base::Json();
  if (lord.is_object()) {
    playtimeAtStart_ = lord.value("DailyPlaytimeSec", 0);
    lastPlaytimeReward_ = lord.value("LastPlaytimeReward", uint16_t{0});
    lastTipTime_ = lord.value("LastTakeTipRewardTime", int64_t{0});
  }
  startedAt_ = now;
}

// A zero or negative count adds nothing. Pray takes from this number once RemainTodayFreePrayCount
// is used up.
void FountainPlay::AddItemFreePrays(int64_t count) {
  const int64_t held = info_.value("RemainItemFreePrayCount", int64_t{0});
  info_["RemainItemFreePrayCount"] =
      std::min<int64_t>(std::numeric_limits<int32_t>::max(), held + std::max<int64_t>(0, count));
}

int32_t FountainPlay::DailyPlaytimeSec(int64_t now) const {
  // A clock behind startedAt_ counts as no play, and part seconds are dropped: 3500 seconds at the
  // start and 100.9 seconds since give 3600.
  const int64_t played = std::max<int64_t>(0, now - startedAt_) / kNanoPerSec;
  return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, playtimeAtStart_ + played));
}

// DailyPlaytimeSec does not look for a reset itself, so Reply and ApplyLordInfo call this first.
// The tip time is left alone, which lets the tip's cool-down run on across a day change.
void FountainPlay::RollPlaytimeDay(int64_t now) {
  if (!core::Resmanager::BuiltInResources()) return;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto periods = datatables::repeatperiodTable();
  if (!periods) return;
  constexpr auto kReset = nDataTables::RepeatWorkType::RWT_UserPlaytimeResetTime;
  // The first reset after the count began; if it is still ahead, the day goes on. With midnight
  // resets, a count begun on day 1 at 10:00 and now at day 3, 09:00, this gives day 2, the loop
  // moves on to day 3, and 9 hours (32400 seconds) count for the new day.
  int64_t latest = datatables::NextRepeatReset(*periods, kReset, startedAt_);
  if (latest > now) return;
  // The new day counts from its last reset: play before it belonged to the day that ended.
  for (int64_t next = datatables::NextRepeatReset(*periods, kReset, latest); next <= now;
       next = datatables::NextRepeatReset(*periods, kReset, latest))
    latest = next;
  playtimeAtStart_ = 0;
  startedAt_ = latest;
  lastPlaytimeReward_ = 0;
  engine::log::Info("continent server: " + lordID_ + "'s play time starts a new day");
}

// Writes only the three live fields and leaves the rest of the reply as it came. The roll comes
// first so that a reply after a reset already shows the new day.
void FountainPlay::ApplyLordInfo(base::Json& lordInfo, int64_t now) {
  if (!lordInfo.is_object()) return;
  RollPlaytimeDay(now);
  base::Json& lord = lordInfo["LordInfo"];
  if (!lord.is_object()) lord = base::Json::object();
  lord["DailyPlaytimeSec"] = DailyPlaytimeSec(now);
  lord["LastPlaytimeReward"] = lastPlaytimeReward_;
  lord["LastTakeTipRewardTime"] = lastTipTime_;
}

// An empty result means the command is not answered here. GetFountainInfo works without sheets
// because it only returns the record already held.
std::optional<base::Json> FountainPlay::Reply(CommandID cmd, const base::Json& request, int64_t now,
                                              const Context& ctx) {
  // A server without the client's sheets answers these from its scripted replies.
  const bool sheets = core::Resmanager::BuiltInResources() != nullptr;
  if (cmd != CommandID::GetFountainInfo && !sheets) return std::nullopt;
  RollPlaytimeDay(now);
  switch (cmd) {
    case CommandID::GetFountainInfo:
      return info_;
    case CommandID::PrayForGoddess:
      return Pray(request.value("ResourceType", uint16_t{0}), ctx);
    case CommandID::GetGoddessBonus:
      return Bonus(ctx);
    case CommandID::TakePlaytimeReward:
      return TakePlaytime(now, ctx);
    case CommandID::TakeTipReward:
      return TakeTip(now, ctx);
    default:
      return std::nullopt;
  }
}

// A weighted draw: the pick walks down the rows until their rates use it up. With rates 70, 25 and
// 5, a pick of 80 leaves 10 after the first row and falls below zero on the second, so that row's
// multiple is used. It opens no Use of its own and relies on Pray's.
int32_t FountainPlay::LuckyMultiple() {
  const auto& rows = datatables::FountainOfGoddessTable()->FountainOfGoddess_LuckyChance;
  float total = 0;
  for (const auto& r : rows) total += std::max(0.f, r.LuckyChanceRate);
  if (rows.empty() || total <= 0) return 1;
  float pick = random_.Range(0.f, total);
  for (const auto& r : rows) {
    pick -= std::max(0.f, r.LuckyChanceRate);
    if (pick <= 0) return std::max(1, r.LuckyChanceMultiple);
  }
  // Reached when float rounding leaves a little of the pick after the last row.
  return std::max(1, rows.back().LuckyChanceMultiple);
}

// The checks on slot, building, daily limit and fountain level all come before a free prayer or
// gold is taken, so a refusal by one of them costs nothing.
base::Json FountainPlay::Pray(uint16_t resource, const Context& ctx) {
  if (!core::Resmanager::BuiltInResources() || !ctx.wallet) return Refusal("EC_DataSheetError");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto type = static_cast<nd::StackableType>(resource);
  bool shown = false;
  for (const auto& slot : datatables::FountainOfGoddessTable()->FountainOfGoddess_SlotDisplay)
    shown = shown || slot.StackableType == type;
  if (!shown) return Refusal("EC_InvalidParam");
  for (const auto& row : datatables::ResourceTable()->Resource_Attribute) {
    if (row.ResourceType != type) continue;
    // Only the castle's real level is compared. Another required building counts as level 1, so a
    // row asking for level 1 passes and one asking for level 2 refuses.
    const int level = row.RequireBuildingType == nd::BuildingType::BT_Castle ? ctx.castleLevel : 1;
    if (level < row.RequireBuildingLevel) return Refusal("EC_NeedBuildingPrerequisite");
  }
  const int64_t today = info_.value("TodayPrayCount", int64_t{0});
  // Free and paid prayers both raise this count, so the limit covers them together.
  if (today >= core::GameConst::FountainofGoddessMaxUseCount) return Refusal("EC_NoNeedAction");
  const nd::cBuildingAbility_FountainOfGoddess* ability = nullptr;
  // The level must match a row exactly; there is no fall back to a lower level's yield.
  for (const auto& row : datatables::BuildingTable()->BuildingAbility_FountainOfGoddess)
    if (row.Level == ctx.fountainLevel) ability = &row;
  if (!ability) return Refusal("EC_NeedBuildingPrerequisite");
  int64_t yield = 0;
  switch (type) {
    case nd::StackableType::RT_Food:
      yield = ability->FirstGetFoodResource;
      break;
    case nd::StackableType::RT_Wood:
      yield = ability->FirstGetWoodResource;
      break;
    case nd::StackableType::RT_Stone:
      yield = ability->FirstGetStoneResource;
      break;
    case nd::StackableType::RT_Iron:
      yield = ability->FirstGetIronResource;
      break;
    case nd::StackableType::RT_SilverCoin:
      yield = ability->FirstGetSilverCoinResource;
      break;
    default:
      return Refusal("EC_InvalidParam");
  }
  const int64_t freeToday = info_.value("RemainTodayFreePrayCount", int64_t{0});
  const int64_t freeItem = info_.value("RemainItemFreePrayCount", int64_t{0});
  if (freeToday > 0) {
    info_["RemainTodayFreePrayCount"] = freeToday - 1;
  } else if (freeItem > 0) {
    info_["RemainItemFreePrayCount"] = freeItem - 1;
  } else {
    // The price follows the paid prayers of this one resource, so paying for food does not make
    // wood dearer. With a step of 10 and a cap of 50, the first costs 10, the third 30, and the
    // fifth and later 50.
    base::Json& paid = EntryIn(info_, "GoldCoinPrayCountByResourceTypeList", resource);
    const int64_t price = std::clamp<int64_t>(
        (Count(paid) + 1) * core::GameConst::FountainofGoddessUseIncreaseGoldCoinCost, 0,
        core::GameConst::MaxFountainofGoddessUseIncreaseGoldCoinCost);
    if (!PayGoldFrom(*ctx.wallet, price)) return Refusal("EC_InsufficientWallet");
    // Counted only after the gold is paid, so a refused payment does not raise the next price.
    paid["Count"] = Count(paid) + 1;
  }
  // This list counts free prayers too, which is why it is kept apart from the gold list that sets
  // the price.
  base::Json& all = EntryIn(info_, "AllPrayCountByResourceTypeList", resource);
  all["Count"] = Count(all) + 1;
  // One draw scales both gains: with a multiple of 3, a yield of 1000 credits 3000 and the goddess
  // points are tripled as well.
  const int32_t multiple = LuckyMultiple();
  AddToWallet(*ctx.wallet, resource, yield * multiple);
  info_["TodayPrayCount"] = today + 1;
  info_["GoddessPoint"] = info_.value("GoddessPoint", int64_t{0}) +
                          int64_t{multiple} * core::GameConst::UseFountainofGoddessGetMileagePoint;
  return base::Json{{"LuckyChances", multiple}};
}

base::Json FountainPlay::Bonus(const Context& ctx) {
  if (!core::Resmanager::BuiltInResources()) return Refusal("EC_DataSheetError");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  if (info_.value("TodayGoddessBounsRewardCount", 0) >=
      core::GameConst::DailyFountainofGoddessGetMileageCount)
    return Refusal("EC_NoNeedAction");
  const int64_t points = info_.value("GoddessPoint", int64_t{0});
  // The sheet lookup takes an int, so larger point totals are cut to the int range first. A total
  // that matches no grade is refused with nothing spent.
  const auto* grade = datatables::FountainOfGoddessTable()->GetFountainOfGoddess_MileageData(
      static_cast<int>(std::min<int64_t>(points, INT32_MAX)));
  if (!grade) return Refusal("EC_InvalidObjectState");
  // Calling an empty std::function throws, so the callback is tested before each item.
  for (const auto& item : datatables::RewardTable()->GetRewardItemList(
           nd::CommonRewardTypeGroup::CRTG_FixReward, grade->MileageFixReward))
    if (ctx.grantItem) ctx.grantItem(item.ItemType, item.ItemCount);
  // Only the grade's own cost is taken and the rest carries over: 130 points against a cost of 100
  // leave 30.
  info_["GoddessPoint"] = points - grade->UseMileagePoint;
  info_["TodayGoddessBounsRewardCount"] = info_.value("TodayGoddessBounsRewardCount", 0) + 1;
  return base::Json{{"MileageIDX", grade->MileageIDX}};
}

base::Json FountainPlay::TakePlaytime(int64_t now, const Context& ctx) {
  if (!core::Resmanager::BuiltInResources()) return Refusal("EC_DataSheetError");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  // Steps are taken strictly one after another: after step 2 only step 3 is looked for, even if
  // the play time would already cover step 4. When the castle level's list has no such step, the
  // loop falls through to the refusal at the end.
  const int next = lastPlaytimeReward_ + 1;
  for (const auto* row : datatables::NPCTable()->GetPlaytimeRewardList(ctx.castleLevel)) {
    if (static_cast<int>(row->PlayTimeRewardType) != next) continue;
    if (DailyPlaytimeSec(now) < row->UserPlaytimeSec) return Refusal("EC_TooEarlyRequest");
    for (const auto& item : datatables::RewardTable()->GetRewardItemList(
             nd::CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardIDX))
      if (ctx.grantItem) ctx.grantItem(item.ItemType, item.ItemCount);
    lastPlaytimeReward_ = static_cast<uint16_t>(next);
    return base::Json::object();
  }
  return Refusal("EC_NoNeedAction");
}

base::Json FountainPlay::TakeTip(int64_t now, const Context& ctx) {
  if (!core::Resmanager::BuiltInResources()) return Refusal("EC_DataSheetError");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const int64_t cool = int64_t{core::GameConst::TipRewardCoolTimeSec} * kNanoPerSec;
  // Before any tip was taken there is no time to measure from, so the day's play time must reach
  // the cool-down. After that, clock time since the last tip decides, whether or not the day has
  // changed.
  const bool ready = lastTipTime_ < 1
                         ? DailyPlaytimeSec(now) >= core::GameConst::TipRewardCoolTimeSec
                         : now - lastTipTime_ >= cool;
  if (!ready) return Refusal("EC_TooEarlyRequest");
  const auto* tip = datatables::NPCTable()->GetTipReward(ctx.castleLevel);
  const auto* row =
      tip ? datatables::RewardTable()->GetRandomFixReward(tip->RandomFixRewardIDX) : nullptr;
  if (!row) return Refusal("EC_DataSheetError");
  const std::vector<RewardDraw> draws = RandomFixDraws(*row);
  const float total = TotalWeight(draws);
  // A draw needs some weight to fall on, so a row whose weights add up to nothing is refused
  // before the random number is taken.
  if (total <= 0) return Refusal("EC_DataSheetError");
  const RewardDraw* chosen = PickDraw(draws, random_.Range(0.f, total));
  if (!chosen) return Refusal("EC_DataSheetError");
  const uint16_t type = chosen->type;
  if (ctx.grantItem) ctx.grantItem(type, chosen->count);
  // Set only after the grant, so none of the refusals above starts a new cool-down.
  lastTipTime_ = now;
  return base::Json{{"RewardItem", {{"ItemType", type}, {"ItemCount", chosen->count}}}};
}

}  // namespace devserver
