/*
 * Plays a lord's town commands on kept copies of the scripted replies: hammers, prisoners, resting
 * place, wounded and wall. The first command that needs a part loads it through `scripted`, the
 * handler changes the copy, and the matching information command then returns that copy. An empty
 * result from `Reply` means the command is not played here. Prices, durations and limits come from
 * the data tables, and the handlers that charge do so after their other checks, so a refused
 * request leaves the kept copy unpaid and unchanged by the purchase.
 */
#include "devserver/continent/TownPlay.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/TownWorkRules.h"
#include "tables/DataTables.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/UnitTable.h"

namespace devserver {

using packet_client2continent::CommandID;
using townwork::TakeUnits;

// Created on first need by the methods that read table rows. Each of them opens a `Use` on the
// store before it asks for a table and keeps it open while reading.
struct TownPlay::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

constexpr int64_t kSec = 1000000000;
constexpr int kPeriodHammer = 2;      // BuildHammerType BHT_Period
constexpr int kHeldWithoutTerm = 1;   // a prisoner's State without a running term
constexpr int64_t kMostItems = 1000;  // far beyond any work, far below an overflow
constexpr int64_t kHistoryPage = 20;  // the prison history's entries a page
constexpr int kPGHTRelease = 2, kPGHTReleaseAll = 4,
              kPGHTAmnesty = 5;  // PlunderGreatmanHistoryType

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

// The pointer leads into `reply` itself, so a change through it changes the kept copy. It is null
// when the list is missing or is not an array.
base::Json* ListOf(base::Json& reply, const char* name) {
  if (!reply.is_object() || !reply.contains(name) || !reply[name].is_array()) return nullptr;
  return &reply[name];
}

// The wounded waiting for treatment in a MyTownTreatmentInfo reply.
base::Json* WaitingUnits(base::Json& reply) {
  // Each level is checked before the next is entered, so a reply of another shape gives null
  // instead of gaining empty members.
  if (!reply.is_object() || !reply.contains("Info") || !reply["Info"].is_object()) return nullptr;
  base::Json& info = reply["Info"];
  if (!info.contains("WaitingTroop") || !info["WaitingTroop"].is_object()) return nullptr;
  return ListOf(info["WaitingTroop"], "Units");
}

}  // namespace

TownPlay::TownPlay() = default;
TownPlay::~TownPlay() = default;

std::optional<base::Json> TownPlay::Reply(CommandID cmd, const base::Json& request, int64_t now,
                                          base::Json& wallet, const Scripted& scripted,
                                          std::string* what) {
  // A lord whose replies script none of this keeps the default replies.
  const auto load = [&](std::optional<base::Json>& state, CommandID from, const char* list) {
    // Scripted only while nothing is kept. A reply without the expected list is dropped again, so
    // the information command stays unplayed and the next command asks afresh.
    if (!state) state = scripted(from);
    if (ListOf(*state, list)) return true;
    state.reset();
    return false;
  };
  switch (cmd) {
    case CommandID::ExtendPeriodHammerByGoldCoin:
      if (!load(hammers_, CommandID::MyHammerInfo, "Hammers")) return std::nullopt;
      return ExtendRental(request, now, &wallet, what);
    case CommandID::ExtendPeriodHammerByItem:
      if (!load(hammers_, CommandID::MyHammerInfo, "Hammers")) return std::nullopt;
      // The null wallet tells `ExtendRental` that an item pays, so no gold is charged.
      return ExtendRental(request, now, nullptr, what);
    case CommandID::MyHammerInfo:
      // Empty until an extension has loaded the hammers, which leaves the command to its default
      // reply. The prisoner, treatment and town information commands work the same way.
      return hammers_;
    case CommandID::ReleaseImprisonmentBySlot:
      if (!load(prisoners_, CommandID::GetPrisonerInfoList, "PrisonerInfoList"))
        return std::nullopt;
      return ReleaseBySlot(request, now, scripted, what);
    case CommandID::AllReleasedPrisoner:
      if (!load(prisoners_, CommandID::GetPrisonerInfoList, "PrisonerInfoList"))
        return std::nullopt;
      return ReleaseAll(now, scripted, what);
    case CommandID::GetPrisonerInfoList:
      return prisoners_;
    case CommandID::GetPrisonHistory: {
      if (!history_) {
        // The scripted history is the start while it is one list; until a release: scripted.
        base::Json start = scripted(CommandID::GetPrisonHistory);
        if (!ListOf(start, "TownPrisonResultList")) return std::nullopt;
        // From here on the pages are cut from this list, and `Record` adds to the same one.
        history_ = std::move(start["TownPrisonResultList"]);
      }
      // A negative page reads as the first. With 45 entries, page 2 covers indexes 40 to 44, and a
      // page past the end is an empty list.
      const int64_t page = std::max<int64_t>(0, request.value("Page", int64_t{0}));
      const auto size = static_cast<int64_t>(history_->size());
      base::Json entries = base::Json::array();
      for (int64_t i = page * kHistoryPage; i < size && i < (page + 1) * kHistoryPage; ++i)
        entries.push_back((*history_)[static_cast<std::size_t>(i)]);
      return base::Json{{"TownPrisonResultList", std::move(entries)}};
    }
    case CommandID::RiseSpirit:
    case CommandID::RiseSpiritWithGoldCoin: {
      const bool coins = cmd == CommandID::RiseSpirit && request.value("IsUseCoint", false);
      // Coins come from the lord's inventory; without one the revival is not played here.
      if (coins && !payCoins) return std::nullopt;
      if (!load(resting_, CommandID::GetRestingPlaceInfo, "SpiritUnits")) return std::nullopt;
      // Water that has fallen due by `now` must be added before the revival is priced, or the lord
      // would pay for water the resting place already has.
      Recharge(now, what);
      const Pay pay = coins
                          ? Pay::Coins
                          : (cmd == CommandID::RiseSpiritWithGoldCoin ? Pay::Gold : Pay::HolyWater);
      return Revive(request, pay, wallet, what);
    }
    case CommandID::GetRestingPlaceInfo:
      // With recharging on, even a plain read loads the resting place, since its water changes
      // with time alone. With it off, the copy exists only after another command has needed it.
      if (rechargeSeconds_ > 0 && load(resting_, CommandID::GetRestingPlaceInfo, "SpiritUnits"))
        Recharge(now, what);
      return resting_;
    case CommandID::DismissSpirit:
      if (!load(resting_, CommandID::GetRestingPlaceInfo, "SpiritUnits")) return std::nullopt;
      Recharge(now, what);
      return DismissSpirits(request, what);
    case CommandID::DismissTroopWaitTreatmentTroop:
      // The wounded lie deeper in the reply than the lists `load` looks for, so the same load,
      // check and drop is written out here.
      if (!treatment_) treatment_ = scripted(CommandID::MyTownTreatmentInfo);
      if (!WaitingUnits(*treatment_)) {
        treatment_.reset();
        return std::nullopt;
      }
      return DismissWounded(request, what);
    case CommandID::MyTownTreatmentInfo:
      return treatment_;
    case CommandID::HealHomeTownWall:
    case CommandID::EndHomeTownWallFire:
      // The wall commands need the `TownInfo` object rather than a list, so they too check the
      // reply themselves and drop one that does not fit.
      if (!wall_) wall_ = scripted(CommandID::MyTownInfo);
      if (!wall_->is_object() || !wall_->contains("TownInfo") ||
          !(*wall_)["TownInfo"].is_object()) {
        wall_.reset();
        return std::nullopt;
      }
      return cmd == CommandID::HealHomeTownWall ? RepairWall(now, what)
                                                : PutOutFire(now, wallet, what);
    case CommandID::MyTownInfo:
      return wall_;
    default:
      return std::nullopt;
  }
}

base::Json TownPlay::ExtendRental(const base::Json& request, int64_t now, base::Json* wallet,
                                  std::string* what) {
  const base::Json item = request.value("UseItem", base::Json::object());
  // This type is demanded only when a wallet is given; with an item paying, the type just needs a
  // usable row in the hammer table.
  const auto hammerItem = static_cast<uint16_t>(nDataTables::ItemType::IT_BuildHammer2Day);
  const int64_t count = item.is_object() ? item.value("ItemCount", int64_t{0}) : 0;
  const uint16_t type = item.is_object() ? item.value("ItemType", uint16_t{0}) : uint16_t{0};
  // Gold buys the two-day rental; the inventory's rental items (the caller took them) give theirs.
  if (!item.is_object() || (wallet && type != hammerItem) || count < 1 || count > kMostItems)
    return Error("EC_InvalidParam");
  base::Json* slots = ListOf(*hammers_, "Hammers");
  base::Json* period = nullptr;
  if (slots)
    for (base::Json& h : *slots)
      if (h.is_object() && h.value("Type", 0) == kPeriodHammer &&
          h.value("Slot", 0) == request.value("HammerSlot", 0))
        period = &h;
  if (!period) return Error("EC_InvalidParam");

  // The price and the rental one item gives are the client's own rows.
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  // The starting values mark a row that was not found. A price of 0 is a valid price, hence -1,
  // and a duration below one second is refused.
  int64_t seconds = 0, price = -1;
  for (const auto& row : items->Item_BuildHammer)
    if (static_cast<uint16_t>(row.ItemTypeNum) == type) seconds = row.UseItemTimeSec;
  for (const auto& row : items->Item_List)
    if (static_cast<uint16_t>(row.ItemTypeNum) == type) price = row.GoldCoinCost;
  if (seconds < 1 || (wallet && price < 0)) return Error("EC_InvalidParam");
  const int64_t gold = wallet ? price * count : 0;
  // Payment is the last step that can fail, so a refusal leaves the rental as it was and no
  // invalid request is charged.
  if (wallet && !PayGoldFrom(*wallet, gold)) return Error("EC_InsufficientWallet");

  // A running rental is lengthened; an expired one starts again now.
  const int64_t end = period->value("IsActive", false)
                          ? std::max(now, period->value("ActiveEndTick", int64_t{0}))
                          : now;
  const int64_t activeEnd = end + count * seconds * kSec;
  (*period)["ActiveEndTick"] = activeEnd;
  (*period)["IsActive"] = true;
  if (what)
    *what = "rented the period work slot for " + std::to_string(count) + " item(s), " +
            (wallet ? std::to_string(gold) + " gold" : "item " + std::to_string(type)) + ", " +
            std::to_string((activeEnd - now) / kSec) + " s left";
  return base::Json{{"ActiveEndTick", activeEnd}};
}

// Loads the scripted history before the first entry goes in, so the earlier entries stay behind
// it. Without a scripted list it starts from an empty one, and `GetPrisonHistory` is answered from
// that afterwards.
void TownPlay::Record(base::Json entry, const Scripted& scripted) {
  if (!history_) {
    base::Json start = scripted(CommandID::GetPrisonHistory);
    history_ = ListOf(start, "TownPrisonResultList") ? std::move(start["TownPrisonResultList"])
                                                     : base::Json::array();
  }
  // Put at the front because the pages are read from index 0 as the newest.
  history_->insert(history_->begin(), std::move(entry));
}

base::Json TownPlay::ReleaseBySlot(const base::Json& request, int64_t now, const Scripted& scripted,
                                   std::string* what) {
  base::Json* list = ListOf(*prisoners_, "PrisonerInfoList");
  // A request without a slot looks for slot 0, which also matches a prisoner that carries no slot
  // index.
  const int slot = request.value("Slot", 0);
  if (!list) return Error("EC_InvalidParam");
  const auto it = std::find_if(list->begin(), list->end(), [slot](const base::Json& p) {
    return p.is_object() && p.value("PrisonerSlotIndex", 0) == slot;
  });
  if (it == list->end()) return Error("EC_InvalidParam");
  if (what)
    *what = "released the prisoner of slot " + std::to_string(slot) + ", " +
            it->value("GreatmanOwnerNickname", std::string()) + "'s great man";
  // The time held is given in whole seconds, so 90.7 s becomes 90. It is 0 when the start is
  // unknown or not before `now`.
  const int64_t since = it->value("PlunderStartTick", int64_t{0});
  // The entry has to be recorded before the erase below, since it is built from the prisoner that
  // `it` points to.
  Record(base::Json{{"HistoryType", kPGHTRelease},
                    {"HistoryTime", now},
                    {"GreatmanType", it->value("GreatmanType", 0)},
                    {"GreatmanOwnerNickname", it->value("GreatmanOwnerNickname", std::string())},
                    {"GreatmanOwnerAllianceInitial",
                     it->value("GreatmanOwnerAllianceInitial", std::string())},
                    {"PlunderdDur", since > 0 && now > since ? (now - since) / kSec : 0}},
         scripted);
  // `Record` changes only the history, so `it` is still valid here.
  list->erase(it);
  return base::Json::object();
}

base::Json TownPlay::ReleaseAll(int64_t now, const Scripted& scripted, std::string* what) {
  base::Json* list = ListOf(*prisoners_, "PrisonerInfoList");
  if (!list) return Error("EC_InvalidParam");
  const std::size_t before = list->size();
  // Those held without a term are not released by a release of all.
  list->erase(std::remove_if(list->begin(), list->end(),
                             [](const base::Json& p) {
                               // Only State 1 stays. A prisoner without a State reads as 0 and is
                               // released, and an entry that is not an object is dropped and
                               // counted too.
                               return !p.is_object() || p.value("State", 0) != kHeldWithoutTerm;
                             }),
              list->end());
  // When nobody was released the command fails and the history gets no entry. With five prisoners,
  // two of them in State 1, the recorded count is 3.
  if (before == list->size()) return Error("EC_InvalidObjectState");
  Record(base::Json{{"HistoryType", kPGHTReleaseAll},
                    {"HistoryTime", now},
                    {"ReleasedCnt", static_cast<int32_t>(before - list->size())}},
         scripted);
  if (what)
    *what = "released all prisoners with a term: " + std::to_string(before - list->size()) + ", " +
            std::to_string(list->size()) + " held";
  return base::Json::object();
}

// Frees all prisoners, those without a term included, and hands them to the caller. Without a
// prisoner list it returns an empty array, keeps no copy and records nothing.
base::Json TownPlay::Amnesty(int64_t now, const Scripted& scripted) {
  if (!prisoners_) prisoners_ = scripted(CommandID::GetPrisonerInfoList);
  base::Json* list = ListOf(*prisoners_, "PrisonerInfoList");
  if (!list) {
    prisoners_.reset();
    return base::Json::array();
  }
  base::Json freed = base::Json::array();
  // The entries are moved out, so the old list holds only emptied values until the next statement
  // replaces it.
  for (auto& p : *list)
    if (p.is_object()) freed.push_back(std::move(p));
  *list = base::Json::array();
  // An amnesty that frees nobody leaves no trace in the history.
  if (!freed.empty())
    Record(base::Json{{"HistoryType", kPGHTAmnesty},
                      {"HistoryTime", now},
                      {"ReleasedCnt", static_cast<int32_t>(freed.size())}},
           scripted);
  return freed;
}

// Works in two passes: the first checks each unit and sums the water needed, the second takes the
// spirits away. Payment stands between them, so nothing is charged for an invalid request and
// nothing is revived unpaid.
base::Json TownPlay::Revive(const base::Json& request, Pay pay, base::Json& wallet,
                            std::string* what) {
  base::Json* spirits = ListOf(*resting_, "SpiritUnits");
  const base::Json units = request.value("Units", base::Json::array());
  if (!spirits || !units.is_array() || units.empty()) return Error("EC_InvalidParam");
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  // The holy water the units need, in single precision as the resting place prices it.
  float need = 0;
  int64_t total = 0;
  std::set<int> named;  // a type named twice could revive more than are kept
  for (const base::Json& u : units) {
    // An entry that is not an object reads as type 0 with count 0 and is refused by the count
    // check below.
    const int type = u.is_object() ? u.value("Type", 0) : 0;
    const int64_t count = u.is_object() ? u.value("Count", int64_t{0}) : 0;
    if (!named.insert(type).second) return Error("EC_InvalidParam");
    const auto held = std::find_if(spirits->begin(), spirits->end(), [type](const base::Json& s) {
      return s.is_object() && s.value("Type", 0) == type;
    });
    if (count < 1 || held == spirits->end() || held->value("Count", int64_t{0}) < count)
      return Error("EC_InvalidParam");
    float perUnit = 0;
    for (const auto& row : datatables::UnitTable()->Unit_Attribute)
      if (static_cast<int>(row.UnitTypeName) == type) perUnit = row.HolyWater;
    need += perUnit * static_cast<float>(count);
    total += count;
  }
  const int64_t water = resting_->value("CurrentHolyWater", int64_t{0});
  // Only the water missing is paid for. Ten units at 1.5 need 15; with 12 in store the lack is 3,
  // and at a rate of 2.5 that costs 7.5, rounded up to 8.
  const float lack = std::max(need - static_cast<float>(water), 0.0f);
  auto priced = [lack](nDataTables::ConstValueType perHolyWater) {
    float rate = 0;
    for (const auto& row : datatables::ConstValueTable()->ConstValue)
      if (row.ConstValueType == perHolyWater) rate = row.Float_value;
    return static_cast<int64_t>(std::ceil(lack * rate));
  };
  int64_t gold = 0, coins = 0;
  if (pay == Pay::Gold) {
    // With enough water the lack is 0 and so is the price, but the gold command still goes through
    // the wallet.
    gold = priced(nDataTables::ConstValueType::CVT_GoldPerHolyWater);
    if (!PayGoldFrom(wallet, gold)) return Error("EC_InsufficientWallet");
  } else if (pay == Pay::Coins) {
    coins = priced(nDataTables::ConstValueType::CVT_RestingPlaceCoinPerHolyWater);
    // `Reply` has already made sure that `payCoins` is set before choosing this way of paying. It
    // is not called for a price of 0.
    if (coins > 0 && !payCoins(coins)) return Error("EC_InsufficientItem");
  } else if (lack > 0) {
    // Paying with holy water alone works only when the store covers the whole need.
    return Error("EC_InvalidObjectState");
  }
  (*resting_)["CurrentHolyWater"] =
      std::max<int64_t>(0, water - static_cast<int64_t>(std::ceil(need)));
  // The result of `TakeUnits` is not looked at, because the first pass has already found each type
  // with enough spirits and refused repeated types.
  for (const base::Json& u : units) {
    int64_t left = 0;
    TakeUnits(*spirits, u.value("Type", 0), u.value("Count", int64_t{0}), &left);
  }
  // The caller is handed the request's own list, and only after payment and removal, so troops are
  // not granted for a refused revival.
  if (grantTroops) grantTroops(units);
  if (what)
    *what = "revived " + std::to_string(total) + " spirit(s) for " +
            std::to_string(static_cast<int64_t>(std::ceil(need))) + " holy water and " +
            (pay == Pay::Coins ? std::to_string(coins) + " resting-place coin(s)"
                               : std::to_string(gold) + " gold");
  return base::Json::object();
}

// Applies the recharge rather than just reporting it, and returns the water added. A second call
// at the same `now` therefore returns 0.
int64_t TownPlay::RechargeDue(int64_t now, const Scripted& scripted) {
  if (rechargeSeconds_ < 1) return 0;
  if (!resting_) resting_ = scripted(CommandID::GetRestingPlaceInfo);
  if (!ListOf(*resting_, "SpiritUnits")) {
    resting_.reset();
    return 0;
  }
  const int64_t before = resting_->value("CurrentHolyWater", int64_t{0});
  Recharge(now, nullptr);
  return resting_->value("CurrentHolyWater", int64_t{0}) - before;
}

void TownPlay::Recharge(int64_t now, std::string* what) {
  // A period below one second switches recharging off, which also keeps the division below from a
  // zero step.
  if (rechargeSeconds_ < 1 || !resting_ || !resting_->is_object()) return;
  base::Json& r = *resting_;
  // The tick is used as the moment of the next recharge: nothing happens while it lies ahead, and
  // a value below 1 means none is pending.
  int64_t next = r.value("LastRechargeTick", int64_t{0});
  if (next < 1 || next > now) return;
  const int64_t max = r.value("MaxHolyWater", int64_t{0});
  int64_t water = r.value("CurrentHolyWater", int64_t{0});
  const int64_t step = base::SecToNano(rechargeSeconds_);
  // Each recharge moment passed adds its amount; the count is capped by the room left.
  const int64_t due = (now - next) / step + 1;
  // Kept from going negative, so water above the maximum is left alone instead of being reduced.
  const int64_t room = std::max<int64_t>(0, max - water);
  const int64_t added =
      std::min(base::SaturatingMul(due, std::max<int64_t>(rechargeAmount_, 0)), room);
  // Three recharges of 5 add 15 if there is room for 40, and `next` moves on by 1800 s. With room
  // for 12 they add 12, and the tick becomes 0 because the store is full.
  water += added;
  next = water >= max ? 0 : base::SaturatingAdd(next, base::SaturatingMul(due, step));
  r["CurrentHolyWater"] = water;
  r["LastRechargeTick"] = next;
  if (what && added > 0) *what = "recharged " + std::to_string(added) + " holy water";
}

// Returns the first matching row's value, or 0 when the table has none.
int32_t TownPlay::ConstInt(nDataTables::ConstValueType type) {
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  for (const auto& row : datatables::ConstValueTable()->ConstValue)
    if (row.ConstValueType == type) return row.Int_value;
  return 0;
}

// One repair restores the constant's points, then waits out its cooldown.
base::Json TownPlay::RepairWall(int64_t now, std::string* what) {
  base::Json& town = (*wall_)["TownInfo"];
  const int64_t damage = town.value("WallDamage", int64_t{0});
  const int64_t last = town.value("WallHealLastTick", int64_t{0});
  // Multiplying by the 64-bit `kSec` turns the table's seconds into the nanosecond ticks that
  // `now` uses.
  const int64_t cooldown =
      ConstInt(nDataTables::ConstValueType::CVT_RestorationCooldownTimeSec) * kSec;
  // Checked before the cooldown, so an undamaged wall gives this error even while the cooldown
  // runs.
  if (damage < 1) return Error("EC_InvalidObjectState");
  // A last tick of 0 means no repair so far and hence no wait. A repair exactly at the end of the
  // cooldown is accepted.
  if (last > 0 && now < last + cooldown) return Error("EC_TooEarlyRequest");
  const int64_t restore = ConstInt(nDataTables::ConstValueType::CVT_WallDefenseRestorationValue);
  // Damage stops at 0: with 300 damage and a restoration of 500 it becomes 0, and the log reports
  // the 300 repaired, since it takes the difference.
  town["WallDamage"] = std::max<int64_t>(0, damage - restore);
  town["WallHealLastTick"] = now;
  if (what)
    *what = "repaired the wall by " + std::to_string(damage - town["WallDamage"].get<int64_t>()) +
            ", damage " + std::to_string(town["WallDamage"].get<int64_t>());
  return base::Json::object();
}

// Clears the damage without looking at the cooldown or starting one, as `WallHealLastTick` is left
// alone. It returns false only when no town information can be loaded, so an undamaged wall also
// gives true.
bool TownPlay::RepairWallWhole(const Scripted& scripted, std::string* what) {
  if (!wall_) wall_ = scripted(CommandID::MyTownInfo);
  if (!wall_->is_object() || !wall_->contains("TownInfo") || !(*wall_)["TownInfo"].is_object()) {
    wall_.reset();
    return false;
  }
  base::Json& town = (*wall_)["TownInfo"];
  // The text is made before the damage is cleared, because it names the amount repaired.
  if (what)
    *what = "repaired the wall by " + std::to_string(town.value("WallDamage", int64_t{0})) +
            " with a kit, damage 0";
  town["WallDamage"] = 0;
  return true;
}

// Putting the fire out costs the extinguishing item's gold price.
base::Json TownPlay::PutOutFire(int64_t now, base::Json& wallet, std::string* what) {
  base::Json& town = (*wall_)["TownInfo"];
  // A missing tick reads as 0 and so counts as no fire, like one that has already ended.
  if (town.value("FireEndTick", int64_t{0}) <= now) return Error("EC_InvalidObjectState");
  if (!tables_) tables_ = std::make_shared<Tables>();
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  // Stays -1 when the item has no row, which is reported as a data error instead of putting the
  // fire out for nothing.
  int64_t price = -1;
  for (const auto& row : datatables::ItemTable()->Item_List)
    if (row.ItemTypeNum == nDataTables::ItemType::IT_ImmediatelyExtinguish)
      price = row.GoldCoinCost;
  if (price < 0) return Error("EC_DataSheetError");
  if (!PayGoldFrom(wallet, price)) return Error("EC_InsufficientWallet");
  // Ending the fire at `now` makes the check above refuse a repeated request, so the lord is not
  // charged twice.
  town["FireEndTick"] = now;
  if (what) *what = "put the wall fire out for " + std::to_string(price) + " gold";
  return base::Json::object();
}

base::Json TownPlay::DismissSpirits(const base::Json& request, std::string* what) {
  base::Json* spirits = ListOf(*resting_, "SpiritUnits");
  const base::Json units = request.value("Units", base::Json::array());
  // Exactly one unit entry is accepted, although the request carries a list.
  if (!spirits || !units.is_array() || units.size() != 1 || !units[0].is_object())
    return Error("EC_InvalidParam");
  const int type = units[0].value("Type", 0);
  const int64_t count = units[0].value("Count", int64_t{0});
  int64_t left = 0;
  // The count is not checked here; a false result from `TakeUnits` is what turns into the error.
  // `left` is used only for the log text.
  if (!TakeUnits(*spirits, type, count, &left)) return Error("EC_InvalidParam");
  if (what)
    *what = "dismissed " + std::to_string(count) + " spirit(s) of unit " + std::to_string(type) +
            ", " + std::to_string(left) + " left";
  return base::Json::object();
}

base::Json TownPlay::DismissWounded(const base::Json& request, std::string* what) {
  // Points into the kept treatment reply, so the next `MyTownTreatmentInfo` shows the wounded
  // without those dismissed.
  base::Json* wounded = WaitingUnits(*treatment_);
  // This request names a single `Unit` object, unlike the `Units` list that spirits are dismissed
  // with.
  const base::Json unit = request.value("Unit", base::Json::object());
  if (!wounded || !unit.is_object()) return Error("EC_InvalidParam");
  const int type = unit.value("Type", 0);
  const int64_t count = unit.value("Count", int64_t{0});
  int64_t left = 0;
  if (!TakeUnits(*wounded, type, count, &left)) return Error("EC_InvalidParam");
  if (what)
    *what = "dismissed " + std::to_string(count) + " wounded of unit " + std::to_string(type) +
            ", " + std::to_string(left) + " left";
  return base::Json::object();
}

}  // namespace devserver
