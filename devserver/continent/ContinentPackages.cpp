/*
 * Keeps one set of cash package lists as JSON and plays buys and reward claims on them. Load fills
 * the lists; Buy and BuyVoucher change them and return an empty string on success, while Reply
 * handles the two claims itself and leaves the plain lists to its const overload. Vouchers also
 * need takenOn_, which remembers the UTC day of each claim so that a new day can reopen them.
 * Times are in nanoseconds. Claims, voucher buys and group buys read the sheets through tables_,
 * so they are refused until Load has created it.
 */
#include "devserver/continent/ContinentPackages.h"

#include <algorithm>

#include "rules/package/CashPackageGrant.h"
#include "rules/package/PackageRows.h"
#include "rules/package/VoucherRules.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;

// The entry of a list whose `column` holds `type`; null without one.
base::Json* EntryOf(base::Json& list, const char* column, int type) {
  // The pointer leads into the list itself, so it must not be used after the list grows or loses
  // an entry. Only the first match is found, so the lists should hold one entry per type.
  for (auto& e : list)
    if (e.is_object() && e.value(column, -1) == type) return &e;
  return nullptr;
}

// One more buy in a list of {type column, BuyCnt} states.
void CountBuy(base::Json& list, const char* column, int type) {
  if (base::Json* e = EntryOf(list, column, type)) {
    (*e)["BuyCnt"] = e->value("BuyCnt", 0) + 1;
    return;
  }
  list.push_back({{column, type}, {"BuyCnt", 1}});
}

constexpr int64_t kDay = 86'400'000'000'000;

// Rounds down for times before 1970 too: -1 gives day -1, where plain division would give 0 and
// merge two days.
int64_t UtcDay(int64_t t) { return t >= 0 ? t / kDay : (t - kDay + 1) / kDay; }

base::Json Refused(const char* name) { return base::Json{{"Error", name}}; }

// An absent key passes because Load then uses an empty list.
bool ListOrAbsent(const base::Json& j, const char* key) {
  return !j.contains(key) || j[key].is_array();
}

}  // namespace

struct ContinentPackages::Tables {
  datatables::DataTables::ThreadStore store;
};

std::string ContinentPackages::Load(const base::Json& j) {
  if (!j.is_object()) return "packages is not an object";
  for (const char* key : {"normal", "action", "gold", "group", "initialLimitUse", "recommend"})
    if (!ListOrAbsent(j, key)) return std::string("packages.") + key + " is not a list";
  for (const char* key : {"voucher", "growth"})
    if (j.contains(key) && !j[key].is_object())
      return std::string("packages.") + key + " is not an object";
  if (!ListOrAbsent(j, "actionLater")) return "packages.actionLater is not a list";
  later_.clear();
  for (const auto& e : j.value("actionLater", base::Json::array())) {
    if (!e.is_object() || !e.contains("offer") || !e["offer"].is_object())
      return "an actionLater entry lacks its \"offer\"";
    // A negative delay counts as 0 and a lifetime is at least one second, an hour when not given.
    // Both are still seconds here; AddDueActions converts them.
    later_.push_back({std::max<int64_t>(0, e.value("after", int64_t{0})),
                      std::max<int64_t>(1, e.value("expiresIn", int64_t{3600})), e["offer"]});
  }
  // -1 marks that the client has not asked for the action list yet; the delays in later_ run from
  // that first request, not from loading.
  firstActionFetch_ = -1;
  removeBand_ = j.value("IsRemoveBand", false);
  normal_ = j.value("normal", base::Json::array());
  action_ = j.value("action", base::Json::array());
  gold_ = j.value("gold", base::Json::array());
  group_ = j.value("group", base::Json::array());
  initialLimitUse_ = j.value("initialLimitUse", base::Json::array());
  recommend_ = j.value("recommend", base::Json::array());
  // Both lists are written even when the fixture lacks them, since the const Reply reads them with
  // operator[], which on a const object needs the key to exist.
  for (auto* kept : {&voucher_, &growth_}) {
    const char* key = kept == &voucher_ ? "voucher" : "growth";
    const base::Json part = j.value(key, base::Json::object());
    (*kept)["PackageList"] = part.value("PackageList", base::Json::array());
    (*kept)["StateList"] = part.value("StateList", base::Json::array());
  }
  tables_ = std::make_shared<Tables>();
  return {};
}

// Reopens vouchers whose last claim was on another UTC day. One claimed at 23:59 can be claimed
// again two minutes later, on the next day. It must run before a claim or a voucher list is
// answered, or yesterday's flag would still block the lord.
void ContinentPackages::TurnVoucherDays(int64_t now) {
  const int64_t today = UtcDay(now);
  for (auto& s : voucher_["StateList"]) {
    if (!s.is_object() || !s.value("IsTakeToday", false)) continue;
    const int type = s.value("VoucherCashPackageType", -1);
    auto it = std::find_if(takenOn_.begin(), takenOn_.end(),
                           [&](const auto& t) { return t.first == type; });
    // A fixture's taken state was taken on the day the server started.
    if (it == takenOn_.end()) {
      // Noted as taken today, so the flag clears on the first request of a later day.
      takenOn_.emplace_back(type, today);
    } else if (it->second != today) {
      s["IsTakeToday"] = false;
    }
  }
}

std::optional<base::Json> ContinentPackages::Reply(
    CommandID cmd, const base::Json& request, int64_t now,
    const std::function<void(uint16_t, int64_t)>& items, int castleLevel) {
  if (cmd == CommandID::TakeGrowthCashPackageReward) return TakeGrowth(request, castleLevel, items);
  if (cmd == CommandID::TakeVoucherCashPackageReward) {
    TurnVoucherDays(now);
    return TakeVoucher(request, now, items);
  }
  if (cmd == CommandID::GetVoucherCashPackageInfo || cmd == CommandID::GetLimitCashPackageList)
    TurnVoucherDays(now);
  // Only the first fetch sets the start; later ones must not push the waiting offers back.
  if (cmd == CommandID::GetActionCashPackageStateInfo && firstActionFetch_ < 0)
    firstActionFetch_ = now;
  return Reply(cmd, now);
}

// Moves waiting offers into action_ once their delay has passed and tells the caller whether any
// joined. Reply does not call it, so an offer appears only after the caller has run this.
bool ContinentPackages::AddDueActions(int64_t now) {
  if (firstActionFetch_ < 0 || later_.empty()) return false;
  constexpr int64_t kSecond = 1'000'000'000;
  bool joined = false;
  for (auto it = later_.begin(); it != later_.end();) {
    if (now < firstActionFetch_ + it->after * kSecond) {
      ++it;
      continue;
    }
    base::Json offer = it->offer;
    // The lifetime starts when the offer joins, not when it fell due. With after 20 and expiresIn
    // 60, a call 25 seconds after the first fetch gives an expiry at 85 seconds.
    offer["ExpireTime"] = now + it->expiresIn * kSecond;
    action_.push_back(std::move(offer));
    // erase returns the next entry, so the loop must not step forward here as well.
    it = later_.erase(it);
    joined = true;
  }
  return joined;
}

// Makes every check before granting, so a refused claim gives no items and leaves the voucher's
// flags and history alone. Reply has to run TurnVoucherDays first.
std::optional<base::Json> ContinentPackages::TakeVoucher(
    const base::Json& request, int64_t now, const std::function<void(uint16_t, int64_t)>& items) {
  if (!tables_) return Refused("EC_InvalidParam");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const int type = request.value("VoucherCashPackageType", -1);
  base::Json* state = EntryOf(voucher_["StateList"], "VoucherCashPackageType", type);
  const auto* row = rules::GameUtils::VoucherCashPackageRow(type);
  if (!state || !row) return Refused("EC_InvalidParam");
  // A state without ExpireTime reads as 0 and so counts as expired.
  if (state->value("IsTakeToday", false) || state->value("IsEnd", false) ||
      state->value("ExpireTime", int64_t{0}) < now)
    return Refused("EC_InvalidParam");
  // The day follows from the purchase time and the clock, not from the number of claims. A lord
  // who skips day 2 gets day 3's rewards next, and TakeHistory reads 1, 3.
  const int day = rules::GameUtils::GetReceiveDayNum(state->value("BuyTime", int64_t{0}), now);
  for (const auto& item : rules::GameUtils::GetVoucherDayRewards(
           *datatables::CashPackageTable(), row->VoucherCashPackageGroupType, day))
    if (items) items(item.ItemType, item.ItemCount);
  (*state)["IsTakeToday"] = true;
  auto& history = (*state)["TakeHistory"];
  // operator[] creates a null when the key is absent, and a fixture may hold something else, so
  // the value is made a list before the push.
  if (!history.is_array()) history = base::Json::array();
  history.push_back(day);
  // Claiming the last reward day ends the voucher at once, which lets BuyVoucher sell its group
  // again before ExpireTime.
  if (day >= row->RewardDayCount) (*state)["IsEnd"] = true;
  // Without this note TurnVoucherDays would compare with an older day and clear the flag on the
  // same day.
  auto it = std::find_if(takenOn_.begin(), takenOn_.end(),
                         [&](const auto& t) { return t.first == type; });
  if (it == takenOn_.end()) {
    takenOn_.emplace_back(type, UtcDay(now));
  } else {
    it->second = UtcDay(now);
  }
  return base::Json{{"Error", "EC_None"}};
}

// Gives the rewards of one town level of a bought growth package, once per level. The level is
// recorded only after rows were found, so a level without rewards is refused and not marked as
// taken.
std::optional<base::Json> ContinentPackages::TakeGrowth(
    const base::Json& request, int castleLevel,
    const std::function<void(uint16_t, int64_t)>& items) {
  if (!tables_) return Refused("EC_InvalidParam");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const int type = request.value("GrowthCashPackageType", -1);
  const int level = request.value("TownLevel", -1);
  base::Json* state = EntryOf(growth_["StateList"], "GrowthCashPackageType", type);
  if (!state) return Refused("EC_InvalidParam");  // not bought
  auto& taken = (*state)["TownLevelRewardList"];
  if (!taken.is_array()) taken = base::Json::array();
  // Tested before the castle level, so a level taken earlier answers EC_NoNeedAction in either
  // case.
  if (std::find(taken.begin(), taken.end(), base::Json(level)) != taken.end())
    return Refused("EC_NoNeedAction");
  if (level > castleLevel) return Refused("EC_NeedBuildingPrerequisite");
  bool any = false;
  // A level may have several rows and each one grants its item, so the loop does not stop at the
  // first match.
  for (const auto& r : datatables::CashPackageTable()->GrowthCashPackageTownLevelReward) {
    if (static_cast<int>(r.GrowthCashPackageType) != type || r.TownLevel != level) continue;
    if (items) items(static_cast<uint16_t>(r.ItemType), r.Amount);
    any = true;
  }
  if (!any) return Refused("EC_InvalidParam");
  taken.push_back(level);
  return base::Json{{"Error", "EC_None"}};
}

// Returns an empty string on success, else the error name. It only opens the voucher's state;
// rewards, day 1's included, come through TakeVoucher.
std::string ContinentPackages::BuyVoucher(int type, int64_t now) {
  static const std::string kRefused = "EC_CashPackageBuyConditionFail";
  if (!tables_) return kRefused;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  namespace G = rules::GameUtils;
  const auto* row = G::VoucherCashPackageRow(type);
  if (!row) return kRefused;
  auto& states = voucher_["StateList"];
  for (const auto& s : states) {
    if (!s.is_object() || s.value("IsEnd", false)) continue;
    // The limit is per group, not per type: a running voucher blocks every other voucher of its
    // group. Held types without a sheet row block nothing.
    const auto* held = G::VoucherCashPackageRow(s.value("VoucherCashPackageType", -1));
    if (held && held->VoucherCashPackageGroupType == row->VoucherCashPackageGroupType)
      return kRefused;
  }
  // Runs to the end of its last reward day; the purchase day is day 1.
  const int64_t expire = (UtcDay(now) + std::max(1, row->RewardDayCount)) * kDay - 1;
  // Bought at any hour of UTC day 100 with 30 reward days, expire is 130 * kDay - 1, the last
  // nanosecond of day 129.
  base::Json state{{"VoucherCashPackageType", type},
                   {"IsTakeToday", false},
                   {"TakeHistory", base::Json::array()},
                   {"BuyTime", now},
                   {"ExpireTime", expire},
                   {"IsEnd", false}};
  // A rebuy after an ended voucher replaces its state.
  for (auto& s : states) {
    if (s.is_object() && s.value("VoucherCashPackageType", -1) == type) {
      // Replacing in place keeps one state per type; with a second one, EntryOf would go on
      // finding the ended voucher.
      s = state;
      return {};
    }
  }
  states.push_back(state);
  return {};
}

// Answers the list commands without changing anything; the other overload has already turned the
// voucher days where they show.
std::optional<base::Json> ContinentPackages::Reply(CommandID cmd, int64_t now) const {
  base::Json onSale = base::Json::array();
  for (const auto& offer : normal_) {
    const int64_t end = offer.is_object() ? offer.value("EndTime", int64_t{0}) : 0;
    // An offer without an end time stays on sale, and so does every offer when now is not
    // positive. One ending exactly now is still listed, in line with Buy, which refuses only once
    // now is past the end.
    if (now <= 0 || end <= 0 || end >= now) onSale.push_back(offer);
  }
  switch (cmd) {
    case CommandID::GetNormalCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_}, {"PackageList", onSale}};
    case CommandID::GetActionCashPackageStateInfo:
      return base::Json{{"IsRemoveBand", removeBand_}, {"StateList", action_}};
    case CommandID::GetGoldCashPackageStateList:
      return base::Json{{"IsRemoveBand", removeBand_}, {"StateList", gold_}};
    case CommandID::GetNormalRecommendCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_}, {"NormalRecommend", recommend_}};
    case CommandID::GetGroupCashPackageStateList:
      return base::Json{{"StateList", group_}};
    case CommandID::GetInitialLimitUsePackageList:
      return base::Json{{"NormalCashPackageTypeList", initialLimitUse_}};
    case CommandID::GetVoucherCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_},
                        {"PackageList", voucher_["PackageList"]},
                        {"StateList", voucher_["StateList"]}};
    case CommandID::GetGrowthCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_},
                        {"PackageList", growth_["PackageList"]},
                        {"StateList", growth_["StateList"]}};
    // Gathers several lists in one reply, with the same filtered normal offers as their own
    // command. The gold, action and recommended lists are not part of it.
    case CommandID::GetLimitCashPackageList:
      return base::Json{{"IsRemoveBand", removeBand_},
                        {"NormalCashPackageList", onSale},
                        {"InitialLimitUsePackageList", initialLimitUse_},
                        {"GroupCashPackageStateList", group_},
                        {"VoucherCashPackageList", voucher_["PackageList"]},
                        {"VoucherCashPackageStateList", voucher_["StateList"]},
                        {"GrowthCashPackageList", growth_["PackageList"]},
                        {"GrowthCashPackageStateList", growth_["StateList"]}};
    default:
      return std::nullopt;
  }
}

// Records one buy, where group picks the list and type the entry in it. Price and items are not
// handled here. maxBuy matters only for groups 1 and 2, and 0 or less means no limit.
std::string ContinentPackages::Buy(int group, int type, int maxBuy, int64_t now) {
  static const std::string kRefused = "EC_CashPackageBuyConditionFail";
  switch (group) {
    case 1: {
      base::Json* state = EntryOf(gold_, "GoldCashPackageType", type);
      // With maxBuy 3, the counts 0, 1 and 2 pass and the fourth buy is refused. A gold package
      // without a state has not been bought yet, so it passes.
      if (maxBuy > 0 && state && state->value("BuyCnt", 0) >= maxBuy) return kRefused;
      CountBuy(gold_, "GoldCashPackageType", type);
      return {};
    }
    case 2: {
      base::Json* offer = EntryOf(normal_, "NormalCashPackageType", type);
      // Unlike gold packages, a normal one must be in the list already, as the list is what is on
      // offer.
      if (!offer) return kRefused;
      // An offer the shop still shows may have ended since the list was read.
      if (const int64_t end = offer->value("EndTime", int64_t{0}); now > 0 && end > 0 && now > end)
        return kRefused;
      const int bought = offer->value("BuyCnt", 0);
      if (maxBuy > 0 && bought >= maxBuy) return kRefused;
      (*offer)["BuyCnt"] = bought + 1;
      return {};
    }
    case 3: {
      auto& states = growth_["StateList"];
      if (EntryOf(states, "GrowthCashPackageType", type)) return kRefused;  // bought once
      // The empty list is where TakeGrowth records the levels taken; without this entry it refuses
      // the package as not bought.
      states.push_back(
          {{"GrowthCashPackageType", type}, {"TownLevelRewardList", base::Json::array()}});
      return {};
    }
    case 5: {
      // Walks with an iterator instead of EntryOf because the last buy has to erase the entry.
      for (auto it = action_.begin(); it != action_.end(); ++it) {
        if (!it->is_object() || it->value("ActionCashPackageType", -1) != type) continue;
        const int left = it->value("RemainBuyCnt", 0);
        if (left < 1) return kRefused;
        // An offer with RemainBuyCnt 2 drops to 1 on the first buy and leaves the list on the
        // second, so the client no longer sees it.
        if (left == 1) {
          action_.erase(it);
        } else {
          (*it)["RemainBuyCnt"] = left - 1;
        }
        return {};
      }
      return kRefused;
    }
    case 6: {
      // Buys count per group, up to the group's limit for the period.
      if (!tables_) return kRefused;
      datatables::DataTables::ThreadStore::Use use(tables_->store);
      const auto t = datatables::CashPackageTable();
      // The request names a package, but the limit and the count belong to its group, so the group
      // is looked up first. Two packages of a group with MaxBuyCount 2 share it: one buy of each
      // uses it up.
      const auto* package = rules::GameUtils::package_rows::FirstOfType(
          t->GroupCashPackage, &nDataTables::cGroupCashPackage::GroupCashPackageType, type);
      if (!package) return kRefused;
      const int groupType = static_cast<int>(package->GroupCashPackageGroupType);
      const auto* row = rules::GameUtils::package_rows::FirstOfType(
          t->GroupCashPackageGroup, &nDataTables::cGroupCashPackageGroup::GroupCashPackageGroupType,
          groupType);
      const base::Json* state = EntryOf(group_, "GroupCashPackageGroupType", groupType);
      if (!row || (state && state->value("BuyCnt", 0) >= row->MaxBuyCount)) return kRefused;
      CountBuy(group_, "GroupCashPackageGroupType", groupType);
      return {};
    }
    default:
      // Vouchers are sold with the voucher packages.
      return kRefused;
  }
}

}  // namespace devserver
