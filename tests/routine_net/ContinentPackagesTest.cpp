// The local server's vouchers: a purchase starts the state to the end of its last reward day and
// is refused while a voucher of the group runs; the day's receipt pays the day's rewards once per
// UTC day, refuses a voucher taken today, ended or expired, and ends it on its last day.
#include "devserver/continent/ContinentPackages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "support/ShippedData.h"

namespace {

using devserver::ContinentPackages;
using packet_client2continent::CommandID;

constexpr int64_t kPkgSec = 1'000'000'000;
constexpr int64_t kPkgDay = 86'400 * kPkgSec;
// 2023-11-14 22:14:20 UTC.
constexpr int64_t kPkgNow = 1'700'000'060 * kPkgSec;

std::string TakeError(ContinentPackages& p, int type, int64_t now,
                      std::map<uint16_t, int64_t>& got) {
  const auto reply =
      p.Reply(CommandID::TakeVoucherCashPackageReward, base::Json{{"VoucherCashPackageType", type}},
              now, [&](uint16_t item, int64_t n) { got[item] += n; });
  return reply ? reply->value("Error", std::string()) : "no reply";
}

base::Json VoucherState(const ContinentPackages& p) {
  return (*p.Reply(CommandID::GetVoucherCashPackageInfo))["StateList"].at(0);
}

TEST(ContinentPackagesTest, AVoucherPaysOncePerUtcDayUntilItsLastDay) {
  test::ShippedData shipped;
  ContinentPackages p;
  ASSERT_EQ(p.Load(base::Json::object()), "");
  // The sample's daily gold voucher: 30 days, one food a day.
  ASSERT_EQ(p.BuyVoucher(1, kPkgNow), "");
  EXPECT_EQ(p.BuyVoucher(1, kPkgNow), "EC_CashPackageBuyConditionFail");  // its group runs
  const base::Json bought = VoucherState(p);
  EXPECT_EQ(bought["BuyTime"], kPkgNow);
  // Day 30 ends at its last nanosecond: 30 UTC days from the purchase day's midnight.
  const int64_t midnight = kPkgNow / kPkgDay * kPkgDay;
  EXPECT_EQ(bought["ExpireTime"], midnight + 30 * kPkgDay - 1);

  std::map<uint16_t, int64_t> got;
  EXPECT_EQ(TakeError(p, 1, kPkgNow, got), "EC_None");
  EXPECT_EQ(got[3], 1);
  EXPECT_EQ(TakeError(p, 1, kPkgNow + kPkgSec, got), "EC_InvalidParam");  // taken today
  EXPECT_EQ(TakeError(p, 7, kPkgNow, got), "EC_InvalidParam");            // not held
  // Two hours later it is the next UTC day: taken today clears, day 2 pays.
  EXPECT_TRUE(VoucherState(p)["IsTakeToday"].get<bool>());
  p.Reply(CommandID::GetVoucherCashPackageInfo, base::Json::object(), kPkgNow + 2 * 3600 * kPkgSec,
          nullptr);
  EXPECT_FALSE(VoucherState(p)["IsTakeToday"].get<bool>());
  EXPECT_EQ(TakeError(p, 1, kPkgNow + 2 * 3600 * kPkgSec, got), "EC_None");
  EXPECT_EQ(VoucherState(p)["TakeHistory"], (base::Json{1, 2}));
  // The last day ends it; then nothing more is paid and the group is on sale again.
  EXPECT_EQ(TakeError(p, 1, midnight + 29 * kPkgDay + kPkgSec, got), "EC_None");
  EXPECT_TRUE(VoucherState(p)["IsEnd"].get<bool>());
  EXPECT_EQ(TakeError(p, 1, midnight + 30 * kPkgDay + kPkgSec, got), "EC_InvalidParam");
  EXPECT_EQ(got[3], 3);
  EXPECT_EQ(p.BuyVoucher(1, midnight + 30 * kPkgDay), "");
}

}  // namespace

// Growth level rewards: refused for a package not bought, a level above the castle or taken;
// a level pays all its rows once and shows taken in the growth list.
TEST(ContinentPackagesTest, AGrowthLevelPaysOnceAtTheCastlesLevel) {
  test::ShippedData shipped;
  ContinentPackages p;
  ASSERT_EQ(p.Load(base::Json::parse(R"({"growth": {"StateList": [
      {"GrowthCashPackageType": 1, "TownLevelRewardList": [1]}]}})")),
            "");
  std::map<uint16_t, int64_t> got;
  auto take = [&](int type, int level, int castle) {
    const auto reply = p.Reply(
        CommandID::TakeGrowthCashPackageReward,
        base::Json{{"GrowthCashPackageType", type}, {"TownLevel", level}}, kPkgNow,
        [&](uint16_t item, int64_t n) { got[item] += n; }, castle);
    return reply ? reply->value("Error", std::string()) : "no reply";
  };
  EXPECT_EQ(take(2, 1, 30), "EC_InvalidParam");             // not bought
  EXPECT_EQ(take(1, 5, 3), "EC_NeedBuildingPrerequisite");  // above the castle
  EXPECT_EQ(take(1, 1, 3), "EC_NoNeedAction");              // taken before
  EXPECT_TRUE(got.empty());
  // Level 3: wood for the cell and stamina for the detail only, both paid.
  EXPECT_EQ(take(1, 3, 3), "EC_None");
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(take(1, 3, 3), "EC_NoNeedAction");
  const auto list = (*p.Reply(CommandID::GetGrowthCashPackageInfo))["StateList"].at(0);
  EXPECT_EQ(list["TownLevelRewardList"], base::Json::parse("[1, 3]"));
}

// Group buys count per group, whichever package of it was bought, up to the group's limit.
TEST(ContinentPackagesTest, GroupBuysCountPerGroupUpToItsLimit) {
  test::ShippedData shipped;
  ContinentPackages p;
  ASSERT_EQ(p.Load(base::Json::parse(R"({"group": [
      {"GroupCashPackageGroupType": 1, "BuyCnt": 1}]})")),
            "");
  constexpr int kGroupSales = 6;
  EXPECT_EQ(p.Buy(kGroupSales, 3, 0), "");  // the unique package of the day's group
  EXPECT_EQ(p.Buy(kGroupSales, 2, 0), "");
  EXPECT_EQ(p.Buy(kGroupSales, 1, 0), "EC_CashPackageBuyConditionFail");  // three of three
  EXPECT_EQ(p.Buy(kGroupSales, 9, 0), "EC_CashPackageBuyConditionFail");  // no such package
  const auto states = (*p.Reply(CommandID::GetGroupCashPackageStateList))["StateList"];
  EXPECT_EQ(states, base::Json::parse(R"([{"GroupCashPackageGroupType": 1, "BuyCnt": 3}])"));
}

TEST(ContinentPackagesTest, ANormalOfferIsRefusedOnceItsSaleHasEnded) {
  ContinentPackages p;
  ASSERT_EQ(
      p.Load(base::Json{
          {"normal", base::Json::array(
                         {{{"NormalCashPackageType", 7}, {"BuyCnt", 0}, {"EndTime", kPkgNow}}})}}),
      "");
  constexpr int kNormalSales = 2;
  EXPECT_EQ(p.Buy(kNormalSales, 7, 1, kPkgNow + 1), "EC_CashPackageBuyConditionFail");
  const auto offers = (*p.Reply(CommandID::GetNormalCashPackageInfo))["PackageList"];
  EXPECT_EQ(offers.at(0).value("BuyCnt", -1), 0);     // the refusal counts no buy
  EXPECT_EQ(p.Buy(kNormalSales, 7, 1, kPkgNow), "");  // its last moment still sells
  EXPECT_EQ(p.Buy(kNormalSales, 7, 1, kPkgNow), "EC_CashPackageBuyConditionFail");  // bought out
  // Both lists of normal offers name it up to its last moment and never after.
  struct Case {
    CommandID cmd;
    const char* list;
  };
  for (const Case c : {Case{CommandID::GetNormalCashPackageInfo, "PackageList"},
                       Case{CommandID::GetLimitCashPackageList, "NormalCashPackageList"}}) {
    const base::Json none = base::Json::object();
    EXPECT_EQ((*p.Reply(c.cmd, none, kPkgNow, nullptr))[c.list].size(), 1u) << c.list;
    EXPECT_EQ((*p.Reply(c.cmd, none, kPkgNow + 1, nullptr))[c.list].size(), 0u) << c.list;
  }
}

namespace {

TEST(ContinentPackagesTest, AHeldBackOfferJoinsOnceItsTimePastTheLordsFirstLookHasCome) {
  ContinentPackages p;
  ASSERT_EQ(p.Load(base::Json::parse(R"({"actionLater": [
      {"after": 5, "expiresIn": 60, "offer": {"ScheduleUUID": "a-9", "ActionCashPackageType": 2,
                                              "RemainBuyCnt": 1, "IsNew": true}}]})")),
            "");
  // Nothing joins before the lord has looked at the offers.
  EXPECT_FALSE(p.AddDueActions(kPkgNow + 100 * kPkgSec));
  const std::function<void(uint16_t, int64_t)> none;
  p.Reply(CommandID::GetActionCashPackageStateInfo, base::Json::object(), kPkgNow, none);
  EXPECT_FALSE(p.AddDueActions(kPkgNow + 4 * kPkgSec));
  ASSERT_TRUE(p.AddDueActions(kPkgNow + 5 * kPkgSec));
  EXPECT_FALSE(p.AddDueActions(kPkgNow + 6 * kPkgSec));  // once
  const auto list = (*p.Reply(CommandID::GetActionCashPackageStateInfo))["StateList"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].value("ScheduleUUID", std::string()), "a-9");
  EXPECT_EQ(list[0].value("ExpireTime", int64_t{0}), kPkgNow + 65 * kPkgSec);
  EXPECT_NE(p.Load(base::Json::parse(R"({"actionLater": [{"after": 5}]})")), "");
}

}  // namespace
