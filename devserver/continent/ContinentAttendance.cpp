/*
 * Answers the attendance and free-reward commands from state that a fixture fills: the sequential
 * count, the monthly calendar, a timed gift, level rewards and accumulated-attendance events. Load
 * replaces the configured state, and Reply then checks a claim against what was taken before,
 * records it and hands the items to ContinentItems. The monthly commands first pass through
 * StartMonth, which rebuilds the taken lists when the calendar month of `now` differs from the
 * stored one. A refusal is an ordinary reply holding an "Error" code, while a command handled
 * elsewhere gives no value.
 */
#include "devserver/continent/ContinentAttendance.h"

#include <algorithm>
#include <chrono>

#include "devserver/continent/ContinentItems.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;

// Ticks here are nanoseconds, so a wait given in seconds is multiplied by this before it is added
// to `now`.
constexpr int64_t kSecond = 1'000'000'000;
constexpr int64_t kMissedDayGold = 200;

base::Json Refused(const char* error) { return base::Json{{"Error", error}}; }

// Entries that are not integers are skipped before get<int>() could throw on them.
bool Holds(const base::Json& list, int v) {
  return std::any_of(list.begin(), list.end(), [v](const base::Json& e) {
    return e.is_number_integer() && e.get<int>() == v;
  });
}

// Brings a fixture row to the reply's item form. The count comes from "ItemCount", else from
// "Amount", else it is 0, so {"ItemType": 7, "Amount": 3} becomes type 7, count 3.
base::Json Item(const base::Json& row) {
  return base::Json{{"ItemType", row.value("ItemType", 0)},
                    {"ItemCount", row.value("ItemCount", row.value("Amount", int64_t{0}))}};
}

// With no item store, or with type 0, nothing is handed out and nothing is reported, so the
// calling command still succeeds and its claim stays recorded.
void Grant(ContinentItems* items, const base::Json& item) {
  if (items && item.value("ItemType", 0) != 0)
    items->Grant(item.value("ItemType", uint16_t{0}), item.value("ItemCount", int64_t{0}));
}

// The contains test must come first: on a const Json, operator[] with a missing key is undefined.
bool ListOrAbsent(const base::Json& j, const char* key) {
  return !j.contains(key) || j[key].is_array();
}

}  // namespace

// Returns an empty string on success, else the reason. The shape checks run before the first
// assignment, so a fixture they refuse leaves the earlier state as it was.
std::string ContinentAttendance::Load(const base::Json& j) {
  if (!j.is_object()) return "attendance is not an object";
  for (const char* key : {"growth", "accumEvents"})
    if (!ListOrAbsent(j, key)) return std::string("attendance.") + key + " is not a list";
  for (const char* key : {"sequential", "monthly", "gift"})
    if (j.contains(key) && !j[key].is_object())
      return std::string("attendance.") + key + " is not an object";
  const base::Json seq = j.value("sequential", base::Json::object());
  // Kept in the reply's own form, because the info command sends this object unchanged. The
  // rewards stay apart in sequentialRewards_ and are not sent with it.
  sequential_ = {{"AttendanceCount", seq.value("AttendanceCount", 1)},
                 {"RewardGroupId", seq.value("RewardGroupId", 1)},
                 {"RewardCount", seq.value("RewardCount", 0)},
                 {"AttendanceCheckTime", seq.value("AttendanceCheckTime", int64_t{0})}};
  sequentialRewards_ = seq.value("rewards", base::Json::array());
  const base::Json monthly = j.value("monthly", base::Json::object());
  monthDays_ = monthly.value("days", base::Json::array());
  monthAcc_ = monthly.value("acc", base::Json::array());
  claimedBefore_ = monthly.value("claimedBefore", 1);
  year_ = month_ = monthLength_ = 0;  // the month starts again from the new state
  const base::Json gift = j.value("gift", base::Json::object());
  gift_ = gift.value("RewardList", base::Json::array());
  // The fixture gives seconds; the default 3600 is stored as 3,600,000,000,000 ns.
  giftWait_ = gift.value("waitSeconds", int64_t{3600}) * kSecond;
  growth_ = j.value("growth", base::Json::array());
  accumEvents_ = j.value("accumEvents", base::Json::array());
  return {};
}

// Makes the stored month that of `now`, and must run before monthLength_, takenDays_ or takenAcc_
// is used. Within the same month it changes nothing, so claims last until the month changes or
// Load zeroes the stored year.
void ContinentAttendance::StartMonth(int64_t now) {
  using namespace std::chrono;
  // `now` is read as nanoseconds since the Unix epoch, so days and months turn over at midnight
  // UTC.
  const sys_days day = floor<days>(sys_time<nanoseconds>(nanoseconds(now)));
  const year_month_day ymd(day);
  const int year = static_cast<int>(ymd.year());
  const int month = static_cast<int>(unsigned(ymd.month()));
  if (year == year_ && month == month_) return;
  year_ = year;
  month_ = month;
  monthLength_ = static_cast<int>(
      unsigned(year_month_day_last(ymd.year(), month_day_last(ymd.month())).day()));
  const int today = static_cast<int>(unsigned(ymd.day()));
  takenDays_ = base::Json::array();
  takenAcc_ = base::Json::array();
  // Marks the earlier days as taken except the last claimedBefore_ ones. With today 10 and
  // claimedBefore_ 1, days 1 to 8 are taken and day 9 stays open to be bought with gold; on day 1
  // or 2 nothing is marked.
  for (int d = 1; d < today - claimedBefore_; ++d) takenDays_.push_back(d);
}

std::optional<base::Json> ContinentAttendance::Reply(CommandID cmd, const base::Json& request,
                                                     int64_t now, base::Json& wallet,
                                                     ContinentItems* items, int castleLevel) {
  switch (cmd) {
    case CommandID::GetSequentialAttendanceInfo:
      return base::Json{{"AttendanceInfo", sequential_}};
    case CommandID::SequentialAttendanceReward: {
      const int count = sequential_["AttendanceCount"].get<int>();
      const int rewarded = sequential_["RewardCount"].get<int>();
      if (rewarded >= count) return Refused("EC_NoNeedAction");
      // One claim raises RewardCount to the full attendance count, so a second claim is refused
      // until the count is higher.
      sequential_["RewardCount"] = count;
      // Counts start at 1 and the list at 0: count 3 grants entry 2. A count beyond the list
      // grants nothing but still succeeds.
      if (count >= 1 && count <= static_cast<int>(sequentialRewards_.size()))
        Grant(items, Item(sequentialRewards_[count - 1]));
      return base::Json::object();
    }
    case CommandID::GetLordMonthlyRewardInfo: {
      StartMonth(now);
      base::Json days = base::Json::array();
      // Reward rows repeat when the month is longer than the list: with 28 rows, day 29 uses row 0
      // again. An empty list gives no days, which also keeps the modulo from dividing by zero.
      for (int d = 1; d <= monthLength_ && !monthDays_.empty(); ++d)
        days.push_back({{"Day", d}, {"Reward", Item(monthDays_[(d - 1) % monthDays_.size()])}});
      base::Json acc = base::Json::array();
      for (const auto& a : monthAcc_)
        acc.push_back({{"Cnt", a.value("Cnt", 0)}, {"Reward", Item(a)}});
      return base::Json{
          {"Schedule",
           {{"Year", year_}, {"Month", month_}, {"DayRewards", days}, {"AccRewards", acc}}},
          {"TakeInfo",
           {{"Year", year_},
            {"Month", month_},
            {"TakeDayRewards", takenDays_},
            {"TakeAccRewards", takenAcc_}}}};
    }
    case CommandID::TakeLordMonthlyReward:
    case CommandID::TakeLordMonthlyRewardByGoldCoin: {
      StartMonth(now);
      using namespace std::chrono;
      const int today = static_cast<int>(
          unsigned(year_month_day(floor<days>(sys_time<nanoseconds>(nanoseconds(now)))).day()));
      const int day = request.value("Day", 0);
      const bool byGold = cmd == CommandID::TakeLordMonthlyRewardByGoldCoin;
      // The empty-list test also protects the modulo in the grant below.
      if (day < 1 || day > monthLength_ || Holds(takenDays_, day) || monthDays_.empty())
        return Refused("EC_NoNeedAction");
      // Gold buys only days already past, and the free claim takes only today: on day 10, day 9
      // needs the gold command and day 10 the plain one.
      if (byGold ? day >= today : day != today) return Refused("EC_NoNeedAction");
      // Payment is the last check, so a claim refused for its day never reaches the wallet.
      if (byGold && !PayGoldFrom(wallet, kMissedDayGold)) return Refused("EC_InsufficientWallet");
      takenDays_.push_back(day);
      Grant(items, Item(monthDays_[(day - 1) % monthDays_.size()]));
      return base::Json::object();
    }
    case CommandID::TakeLordMonthlyAccumulateReward: {
      StartMonth(now);
      const int cnt = request.value("DayCount", 0);
      for (const auto& a : monthAcc_) {
        if (a.value("Cnt", -1) != cnt) continue;
        // The total is the size of takenDays_, so days bought with gold and those StartMonth
        // marked count too. With 8 marked and today claimed, a "Cnt" of 9 is reached.
        if (Holds(takenAcc_, cnt) || static_cast<int>(takenDays_.size()) < cnt)
          return Refused("EC_NoNeedAction");
        takenAcc_.push_back(cnt);
        Grant(items, Item(a));
        return base::Json::object();
      }
      return Refused("EC_InvalidParam");
    }
    case CommandID::GetGoldShopFreeGiftInfo:
      if (!giftStarted_) {
        giftStarted_ = true;
        nextTake_ = now;  // the first gift waits from the start
      }
      return base::Json{
          {"NextTakeTime", nextTake_},
          {"RewardList", now >= nextTake_ || !gift_.empty() ? gift_ : base::Json::array()}};
    case CommandID::TakeGoldShopFreeGiftItem: {
      // Either gift command may come first, so both can start the clock. Starting at `now` makes a
      // first take succeed at once if there are gifts.
      if (!giftStarted_) {
        giftStarted_ = true;
        nextTake_ = now;
      }
      if (now < nextTake_ || gift_.empty()) return Refused("EC_TooEarlyRequest");
      for (const auto& item : gift_) Grant(items, Item(item));
      // The next wait runs from this take, not from when the gift became due, so late takes don't
      // build up extra gifts.
      nextTake_ = now + giftWait_;
      return base::Json{{"NextTakeTime", nextTake_}};
    }
    case CommandID::TakeGrowthCashPackageReward: {
      const int type = request.value("GrowthCashPackageType", 0);
      const int level = request.value("TownLevel", 0);
      // JSON object keys are strings, so the taken levels are kept under the type's decimal text.
      const std::string key = std::to_string(type);
      if (level > castleLevel) return Refused("EC_NeedBuildingPrerequisite");
      if (growthTaken_.contains(key) && Holds(growthTaken_[key], level))
        return Refused("EC_NoNeedAction");
      bool any = false;
      // The loop doesn't stop at the first match: several rows may share a type and level, and one
      // claim grants them all.
      for (const auto& row : growth_)
        if (row.value("GrowthCashPackageType", -1) == type && row.value("TownLevel", -1) == level) {
          Grant(items, Item(row));
          any = true;
        }
      // Leaving before the level is recorded keeps an unknown type or level out of growthTaken_.
      if (!any) return Refused("EC_InvalidParam");
      growthTaken_[key].push_back(level);
      return base::Json::object();
    }
    case CommandID::GetAccumAttendEventInfo: {
      base::Json list = base::Json::array();
      for (auto& e : accumEvents_) {
        // The copy is taken before the merge below, so this reply still shows the old
        // RewardedList. "steps" is removed from the copy only, as the reward command reads it from
        // the stored event.
        base::Json out = e;
        out.erase("steps");
        out.erase("takenElsewhere");
        // Steps the lord takes on another device just after this list: later lists hold them.
        if (e.contains("takenElsewhere") && e["takenElsewhere"].is_array()) {
          if (!e.contains("RewardedList") || !e["RewardedList"].is_array())
            e["RewardedList"] = base::Json::array();
          for (const auto& step : e["takenElsewhere"])
            if (step.is_number_integer() && !Holds(e["RewardedList"], step.get<int>()))
              e["RewardedList"].push_back(step);
          // Erasing the key makes the merge happen once per event.
          e.erase("takenElsewhere");
        }
        list.push_back(std::move(out));
      }
      return base::Json{{"AccumAttendInfoList", list}};
    }
    case CommandID::GetAccumAttendEventReward: {
      const int num = request.value("EventNum", 0);
      const int purpose = request.value("PurposeCount", 0);
      for (auto& e : accumEvents_) {
        if (e.value("EventNum", -1) != num) continue;
        const base::Json steps = e.value("steps", base::Json::object());
        const std::string key = std::to_string(purpose);
        // Steps are keyed by decimal text, so a PurposeCount of 5 looks up "5". This test must
        // precede steps[key] below, since `steps` is const and the key has to exist.
        if (!steps.contains(key)) return Refused("EC_InvalidParam");
        // The start is included and the end is not: a claim exactly at EndTime is refused.
        if (now < e.value("StartTime", int64_t{0}) || now >= e.value("EndTime", int64_t{0}))
          return Refused("EC_NotExistEvent");
        if (e.value("AttendCnt", 0) < purpose) return Refused("EC_NoNeedAction");
        if (!e.contains("RewardedList") || !e["RewardedList"].is_array())
          e["RewardedList"] = base::Json::array();
        if (Holds(e["RewardedList"], purpose)) return Refused("EC_NoNeedAction");
        e["RewardedList"].push_back(purpose);
        for (const auto& item : steps[key]) Grant(items, Item(item));
        return base::Json::object();
      }
      return Refused("EC_NotExistEvent");
    }
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
