/*
 * Checks the rules that price, filter, rotate and open cash packages by filling in-memory tables
 * and player data and comparing what the rules return. One fixture installs a table object that
 * tests go on filling after SetUp; its helpers add sales rows, bought counts and a castle level. A
 * second fixture builds on it with four offers in one group and a store file in a temporary
 * directory, for the choice remembered between calls. The rules read global state, so rows, offers
 * and castle have to be in place before a rule is asked, and TearDown puts empty tables back.
 */
#include "rules/package/CashPackageRules.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "engine/DeviceStore.h"
#include "protocol/AdminCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "rules/package/CashPackageGrant.h"
#include "rules/package/PackagePrices.h"
#include "rules/package/RepresentativePackage.h"
#include "support/GameDataReset.h"
#include "support/TempDir.h"
#include "support/Ticks.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using namespace nDataTables;
using testsupport::kSec;

class CashPackageRulesTest : public ::testing::Test {
 protected:
  test::ScopedGameDataReset reset;
  // The fixture and the installed data refer to this one object, which is why rows pushed after
  // SetUp still reach the rules.
  std::shared_ptr<cCashPackageTable> tables = std::make_shared<cCashPackageTable>();
  void SetUp() override { datatables::Install(tables); }
  void TearDown() override { datatables::Install(std::make_shared<cCashPackageTable>()); }

  // Assigns a list of exactly one castle, after creating the building answer if it is missing. A
  // second call therefore replaces the level instead of adding a castle, so a test can go from
  // level 9 to 10.
  static void Castle(int level) {
    auto& info = core::GameData::MyTownInfo->MyBuildingInfo_data;
    if (!info) info = std::make_shared<pc::RspMyBuildingInfo_data>();
    if (!info->Buildings) info->Buildings.emplace();
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    b.Level = static_cast<uint8_t>(level);
    info->Buildings->assign(1, b);
  }
  // Adds the sales row and its display row together, so both vectors share an index as long as
  // rows are added here. With limitBuy 0 the offer has no purchase limit and max plays no part.
  // The returned reference points into a vector: use it before the next call, which may
  // reallocate.
  cNormalCashPackage& Normal(int type, int group, int order, int limitBuy = 0, int max = 0) {
    cNormalCashPackage row;
    row.NormalCashPackageType = static_cast<NormalCashPackageType>(type);
    row.NormalCashPackageGroupType = static_cast<NormalCashPackageGroupType>(group);
    row.LimitBuy = limitBuy;
    row.MaxBuyCount = max;
    row.TownLevelMin = 1;
    row.TownLevelMax = 30;
    row.NormalCashPackageSalesOder = order;
    tables->NormalCashPackage.push_back(row);
    cNormalCashPackageDisplay d;
    d.NormalCashPackageType = row.NormalCashPackageType;
    d.PrefabName_LimitedPackage = "LimitedNormal";
    tables->NormalCashPackageDisplay.push_back(d);
    return tables->NormalCashPackage.back();
  }
  // The player's side of an offer, matched to its table row by type. Entries keep the order of the
  // calls, so tests reach them with at(0) or at(1). The reference is good until the next call,
  // which may reallocate.
  static pc::NormalCashPackageInfo& Offer(int type, int group, int bought = 0) {
    auto& list = core::GameData::NormalCashPackageInfoList->PackageList;
    if (!list) list.emplace();
    pc::NormalCashPackageInfo i;
    i.NormalCashPackageType = static_cast<uint16_t>(type);
    i.NormalCashPackageGroupType = static_cast<uint16_t>(group);
    i.BuyCnt = bought;
    list->push_back(i);
    return list->back();
  }
};

TEST_F(CashPackageRulesTest, PriceTextsFromTheStoreOrTheTable) {
  using M = AppMarketType;
  const std::vector<platform::SdkProduct> store = {
      {"one", "1,100", "KRW"}, {"signed", "$4.99", "KRW"}, {"g", "5900", "krw"},
      {"usd", "5900", "USD"},  {"dot", "12.", "KRW"},      {"eur", "9", "eur"}};
  // These three ids are absent from the store list, so their text has to come from the amount
  // here. 1100 is shown without a thousands separator, while the store text 1,100 keeps the one it
  // came with.
  std::vector<cCashPackage_Pid> pids(3);
  pids[0].PID = "krw";
  pids[0].Currency = "KRW";
  pids[0].Amount = 1100;
  pids[1].PID = "usd-table";
  pids[1].Currency = "USD";
  pids[1].Amount = 0.99;
  pids[2].PID = "yen";
  pids[2].Currency = "JPY";
  pids[2].Amount = 120;
  struct Case {
    const char* id;
    M market;
    // The expected texts keep the sign and the digits in two adjacent literals, because a hex
    // escape takes in every hex digit that follows it. Joined, the 1100 would be read as part of
    // the escape.
    const char* shown;
  } cases[] = {
      {"one", M::AMT_Android_OneStore,
       "\xEF\xBF\xA6"
       "1,100"},
      {"signed", M::AMT_Android_OneStore, "$4.99"},
      {"g", M::AMT_Android_Google,
       "\xEF\xBF\xA6"
       "5900"},
      {"usd", M::AMT_Android_Google, "5900"},
      {"dot", M::AMT_Android_Google,
       "\xEF\xBF\xA6"
       "12."},
      {"krw", M::AMT_Android_Google,
       "\xEF\xBF\xA6"
       "1100"},
      {"usd-table", M::AMT_Android_Google,
       "\xEF\xBC\x84"
       "0.99"},
      {"yen", M::AMT_Android_Google,
       "\xEF\xBC\x84"
       "120"},
  };
  // A store price gets the sign when its currency is KRW in either case and its text is a bare
  // number, with 12. counting as one. $4.99 brings its own sign and stays as it is; 5900 in USD
  // gets none.
  for (const auto& c : cases)
    EXPECT_EQ(G::PackagePriceText(c.id, c.market, store, pids), c.shown) << c.id;

  std::vector<cOriginalPriceString> original(2);
  original[0] = {"eur", "USD", "$", 1234.5, ""};
  original[1] = {"ten", "USD", "$", 10, ""};
  EXPECT_EQ(G::ProductOriPriceText("eur", store, original), "$ 1,234.5 ");  // euro falls to USD
  // The id ten is not in the store list at all; its row alone is enough for a text. A whole amount
  // prints without decimals.
  EXPECT_EQ(G::ProductOriPriceText("ten", store, original), "$ 10 ");
  EXPECT_EQ(G::ProductOriPriceText("none", store, original), "");

  // Any of the three ids finds a package; the market picks one.
  cActionCashPackage action;
  action.ActionCashPackageType = ActionCashPackageType::ACPT_Load_Level_Up_7;
  action.GoogleProudctID = "a.g";
  action.IOSProductID = "a.ios";
  tables->ActionCashPackage.push_back(action);
  // The iOS id is found before the market is set to iOS below, since this lookup does not depend
  // on the market. The result is the number of the package type, and -1 means no package.
  EXPECT_EQ(G::GetCashPackageType(CashSalesGroupType::CSGT_ActionCashPackage, "a.ios"), 1);
  EXPECT_EQ(G::GetCashPackageType(CashSalesGroupType::CSGT_None, "a.ios"), -1);
  core::ApplicationData::MarketType = M::AMT_IOS;
  EXPECT_EQ(G::GetProductId(CashSalesGroupType::CSGT_ActionCashPackage, 1), "a.ios");
  // A group number outside the six has no table to look in.
  for (int group : {0, 7})
    EXPECT_EQ(G::GetProductId(static_cast<CashSalesGroupType>(group), 1), "") << group;
  core::ApplicationData::MarketType = M::AMT_None;
  EXPECT_EQ(G::GetProductId(action), "");
  EXPECT_EQ(G::GetPackagePriceStr("x", "y", "z"), "");
  // MarketType is static and outlives the test. The checks above are EXPECT, which carry on after
  // a failure, so this line is still reached.
  core::ApplicationData::MarketType = M::AMT_Android_Google;
}

TEST_F(CashPackageRulesTest, BuyableOffersAndTheOfferShownPerGroup) {
  Castle(10);
  Normal(1, 7, 2, /*limitBuy*/ 1, /*max*/ 3);
  Normal(2, 7, 1);
  Normal(3, 8, 1).TownLevelMin = 11;
  Offer(1, 7, /*bought*/ 3);
  // Package 2 has LimitBuy 0, so its 9 purchases are not held against its MaxBuyCount of 0.
  Offer(2, 7, /*bought*/ 9);
  Offer(3, 8);
  auto buyable = G::GetBuyableNormalPackage();
  ASSERT_EQ(buyable.size(), 1u);  // 3 of 3 bought, castle below 11
  EXPECT_EQ(buyable[0].NormalCashPackageType, 2);
  // With 2 of 3 bought, package 1 is buyable again, and group 7 has two offers competing for its
  // one place in the popup.
  core::GameData::NormalCashPackageInfoList->PackageList->at(0).BuyCnt = 2;
  ASSERT_EQ(G::GetBuyableNormalPackage().size(), 2u);
  // Sales order 1 leads its group; one offer per group reaches the limited popup.
  auto limited = G::GetBuyableNormalPackageInLimitedPopup();
  ASSERT_EQ(limited.size(), 1u);
  EXPECT_EQ(limited[0].NormalCashPackageType, 2);
  EXPECT_TRUE(G::CheckLimitedPackageActiveState());
  // Index 1 is the display row of package 2. The value "0" takes it out before the leader is
  // chosen, so package 1 with sales order 2 moves up instead of the group going empty.
  tables->NormalCashPackageDisplay[1].PrefabName_LimitedPackage = "0";
  ASSERT_EQ(G::GetBuyableNormalPackageInLimitedPopup().size(), 1u);
  EXPECT_EQ(G::GetBuyableNormalPackageInLimitedPopup()[0].NormalCashPackageType, 1);

  // A group gated on package 1 shows nothing until it is bought out.
  auto& gated = Normal(4, 9, 1);
  gated.LimitBuyCondition = 1;
  gated.LimitBuyConditionPackage = static_cast<NormalCashPackageType>(1);
  std::vector<G::cDisplayNormalPackageData> group = {{0, Offer(4, 9), gated, {}}};
  EXPECT_FALSE(G::GetDisplayNormalPackage(group));
  core::GameData::NormalCashPackageInfoList->PackageList->at(0).BuyCnt = 3;
  EXPECT_TRUE(G::GetDisplayNormalPackage(group));
  tables->NormalCashPackage[0].LimitBuy = 0;  // an unlimited package is never bought out
  EXPECT_FALSE(G::GetDisplayNormalPackage(group));
}

TEST_F(CashPackageRulesTest, ActionOffersGrowthLevelsAndCellOrder) {
  int day = 5;
  // day starts at 5 to make the write visible: with no action offer the result is -1 and day
  // becomes 0.
  EXPECT_EQ(G::GetRemainTimeOfEarliestLimitedPackage(day), -1);
  EXPECT_EQ(day, 0);
  cActionCashPackage row;
  row.ActionCashPackageType = ActionCashPackageType::ACPT_Load_Level_Up_7;
  row.BuyTimeHour = 24;
  tables->ActionCashPackage.push_back(row);
  pc::LordActionCashPackageState s;
  s.ScheduleUUID = "a";
  s.ActionCashPackageType = 1;
  s.ExpireTime = 100'000 * kSec;
  core::GameData::lordActionCashPackageStateList->push_back(s);
  // The start is worked out from the expiry and the table's BuyTimeHour: 24 hours are 86,400
  // seconds, so an expiry at 100,000 s gives a start at 13,600 s.
  EXPECT_EQ(G::GetStartTimeActionPackage("a"), 100'000 * kSec - 86'400 * kSec);
  EXPECT_EQ(G::GetRemainTimeOfEarliestLimitedPackage(day), 100'000 * kSec);
  core::GameData::lordActionCashPackageStateList->front().ExpireTime =
      std::numeric_limits<int64_t>::max();
  EXPECT_EQ(G::GetRemainTimeOfEarliestLimitedPackage(day), -1);

  // Levels 5, 5, 10, 15 with 5 and 15 taken leave 10, receivable from castle level 10.
  for (int level : {5, 5, 10, 15}) {
    // Level 5 has two reward rows. Taking level 5 once must clear both, or it would still be
    // listed as remaining.
    cGrowthCashPackageTownLevelReward r;
    r.GrowthCashPackageType = GrowthCashPackageType::GCPT_Castle_Growth_1;
    r.TownLevel = level;
    tables->GrowthCashPackageTownLevelReward.push_back(r);
  }
  cGrowthCashPackage growth;
  growth.GrowthCashPackageType = GrowthCashPackageType::GCPT_Castle_Growth_1;
  growth.MaxTownLevel = 20;
  tables->GrowthCashPackage.push_back(growth);
  const auto g1 = GrowthCashPackageType::GCPT_Castle_Growth_1;
  Castle(9);
  EXPECT_TRUE(G::CheckAnyGrowthPackageCanBuyState());  // nothing bought
  EXPECT_TRUE(G::CheckGrowthPackageCanBuyState(g1));
  pc::LordGrowthCashPackageState state;
  state.GrowthCashPackageType = 1;
  state.TownLevelRewardList = std::vector<int32_t>{5, 15};
  // An entry in this list is what marks the package as bought, so from here it cannot be bought
  // again. Its TownLevelRewardList names the levels already taken.
  core::GameData::LimitCashPackageList->GrowthCashPackageStateList.emplace().push_back(state);
  EXPECT_EQ(G::GetMyGrowthPackageRemainRewardTownLevel(g1), std::vector<int>{10});
  EXPECT_FALSE(G::CheckGrowthPackageCanBuyState(g1));
  EXPECT_FALSE(G::CheckAnyGrowthPackageCanBuyState());
  // Level 10 is open but the castle is at 9, so nothing can be received yet. Castle 10 reaches the
  // level exactly, which is enough.
  EXPECT_FALSE(G::CheckGrowthPackageRewardRelievableState());
  Castle(10);
  EXPECT_TRUE(G::CheckGrowthPackageRewardRelievableState());

  using C = CashSalesGroupType;
  // LimitedPopupSort is a three-way compare in which a negative result puts the first cell ahead.
  // The checks across groups give the winner the later time, 9 against 1, so the group has to
  // decide before the time does. Within one group the smaller time comes first.
  auto before = [](C a, int64_t ta, C b, int64_t tb) {
    return G::LimitedPopupSort({a, ta}, {b, tb}) < 0;
  };
  EXPECT_TRUE(before(C::CSGT_ActionCashPackage, 9, C::CSGT_NormalCashPackage, 1));
  EXPECT_TRUE(before(C::CSGT_NormalCashPackage, 9, C::CSGT_GrowthCashPackage, 1));
  EXPECT_TRUE(before(C::CSGT_GrowthCashPackage, 9, C::CSGT_VoucherCashPackage, 1));
  EXPECT_TRUE(before(C::CSGT_NormalCashPackage, 1, C::CSGT_NormalCashPackage, 2));
}

TEST_F(CashPackageRulesTest, WhatAPackageGrants) {
  using C = CashSalesGroupType;
  // Both rows belong to package number 2, asked for below. The UI type decides where an amount
  // goes: the main 1100 is the gold, and the 100 is kept apart as bonus instead of being summed to
  // 1200.
  tables->GoldCashPackageReward.push_back(
      {GoldCashPackageType::GCPAT_Gold_1100, 1100, CashUItype::CUT_Main});
  tables->GoldCashPackageReward.push_back(
      {GoldCashPackageType::GCPAT_Gold_1100, 100, CashUItype::CUT_Bounus});
  auto gold = G::GetCashPackageGrant(*tables, C::CSGT_GoldCashPackage, 2);
  EXPECT_EQ(gold.gold, 1100);
  EXPECT_EQ(gold.bonusGold, 100);
  // A group package never gives gold; its alliance gifts come before its own items.
  tables->GroupCashPackageReward_Item.push_back(
      {GroupCashPackageType::GRCPT_Normal, ItemType::IT_Food1, 5, 0});
  tables->AllianceGroupCashPackageMapping.push_back(
      {GroupCashPackageType::GRCPT_Normal, ItemType::IT_Wood1, 1, 0});
  auto group = G::GetCashPackageGrant(*tables, C::CSGT_GroupCashPackage, 1);
  EXPECT_EQ(group.gold, 0);
  ASSERT_EQ(group.items.size(), 2u);
  EXPECT_EQ(group.items[0].ItemType, static_cast<uint16_t>(ItemType::IT_Wood1));
  // A various-reward voucher's purchase gives its first day.
  cVoucherCashPackage v;
  // The lookup goes from the voucher to its group, from the group to the reward type, and then to
  // the reward rows, which are keyed by group and not by voucher. Of the rows for 10 and 20, the
  // one with RewardDay 1 is granted.
  v.VoucherCashPackageType = VoucherCashPackageType::VCPT_Daily_Gold_1;
  v.VoucherCashPackageGroupType = VoucherCashPackageGroupType::VCPGT_7Day_Gift_1;
  tables->VoucherCashPackage.push_back(v);
  cVoucherCashPackageGroup g;
  g.VoucherCashPackageGroupType = v.VoucherCashPackageGroupType;
  g.VoucherCashPackageRewardType = VoucherCashPackageRewardType::VCPRT_VariousReward;
  tables->VoucherCashPackageGroup.push_back(g);
  for (int day : {1, 2}) {
    cVoucherCashPackageVariousReward_Item r;
    r.VoucherCashPackageGroupType = v.VoucherCashPackageGroupType;
    r.ItemType = ItemType::IT_Food1;
    r.Amount = day * 10;
    r.RewardDay = day;
    tables->VoucherCashPackageVariousReward_Item.push_back(r);
  }
  auto voucher = G::GetCashPackageGrant(*tables, C::CSGT_VoucherCashPackage, 1);
  ASSERT_EQ(voucher.items.size(), 1u);
  EXPECT_EQ(voucher.items[0].ItemCount, 10);
  EXPECT_TRUE(G::GetCashPackageGrant(*tables, C::CSGT_ActionCashPackage, 1).Empty());
  EXPECT_TRUE(G::GetCashPackageGrant(*tables, C::CSGT_None, 1).Empty());
}

class RepresentativePackageTest : public CashPackageRulesTest {
 protected:
  // dir has to be declared before store, whose path is built from it. Members are destroyed in
  // reverse, so the store goes while its directory still exists.
  test::TempDir dir;
  engine::DeviceStore store{dir.Path() / "store.json"};
  void SetUp() override {
    CashPackageRulesTest::SetUp();
    // Just the address is handed over, and the store dies with this fixture. TearDown has to clear
    // it, or later tests would reach a destroyed object.
    core::ApplicationData::SetDeviceStore(&store);
    Castle(10);
    for (int order = 1; order <= 4; ++order) {
      Normal(order, 1, order, /*limitBuy*/ 1, /*max*/ 1);
      Offer(order, 1);
      cRepresentativePackage_Data r;
      r.NormalCashPackageType = static_cast<NormalCashPackageType>(order);
      r.RepresentativePackageSalesOder = order;
      r.RepresentativePackageSalesGroup = 1;
      tables->RepresentativePackage_Data.push_back(r);
      cRepresentativePackageDisplay d;
      d.NormalCashPackageType = r.NormalCashPackageType;
      tables->RepresentativePackageDisplay.push_back(d);
    }
    tables->RepresentativePackageSchedule.push_back({1, 60});
  }
  void TearDown() override {
    core::ApplicationData::SetDeviceStore(nullptr);
    CashPackageRulesTest::TearDown();
  }
  // Gives -1 for a null result, so a missing choice fails the comparison instead of crashing the
  // test.
  static int Order(const G::RepresentativePackagePtr& p) {
    return p ? p->RepresentationData.RepresentativePackageSalesOder : -1;
  }
};

TEST_F(RepresentativePackageTest, RotatesWithinTheGroupAndRestartsAfterThePurchase) {
  // First login: nothing saved, the first candidate of the smallest group.
  EXPECT_EQ(Order(G::GetRepresentativePackage(false, 0)), 1);
  G::SaveRepresentativePackageInfo(2, 1);
  EXPECT_EQ(Order(G::GetRepresentativePackage(true, 0)), 4);  // a login moves two on
  G::SaveRepresentativePackageInfo(3, 1);
  EXPECT_EQ(Order(G::GetRepresentativePackage(true, 0)), 1);  // and wraps
  // The current choice, order 2, bought out: one on.
  G::SaveRepresentativePackageInfo(2, 1);
  // This copy has to be taken while order 2 is still buyable. [1][1] is the second candidate of
  // group 1, and once its BuyCnt is 1 that place would hold order 3.
  core::CashPackageHolders::RepresentativePackage =
      std::make_shared<core::RepresentativePackageDataGroup>(
          G::GetShowableeRepresentativePackageDic()[1][1]);
  core::GameData::NormalCashPackageInfoList->PackageList->at(1).BuyCnt = 1;
  EXPECT_EQ(Order(G::GetRepresentativePackage(false, 0)), 3);

  // Bought at T with a 60-minute schedule: 60 min 59 s keeps, 61 min restarts.
  const int64_t t = 1'000'000 * kSec;
  G::SaveRepresentativePackageSchedule(t);
  G::SaveRepresentativePackageInfo(2, 1);
  // Time counts in whole minutes and has to exceed the 60 of the schedule. 60 min 59 s is still
  // 60, so the rotation simply goes on from order 2 to 3.
  EXPECT_FALSE(G::CheckRepresentativePackageResetTime(t + (60 * 60 + 59) * kSec));
  EXPECT_EQ(Order(G::GetRepresentativePackage(false, t + (60 * 60 + 59) * kSec)), 3);
  // Order 2 is saved again so that the outcomes differ: an ordinary step would give 3, so the 1
  // below proves a restart. The restart also stores its own time as the new schedule.
  G::SaveRepresentativePackageInfo(2, 1);
  EXPECT_EQ(Order(G::GetRepresentativePackage(false, t + 61 * 60 * kSec)), 1);
  EXPECT_EQ(G::GetRepresentativePackageSchedule(), t + 61 * 60 * kSec);
}

// The short explanation is the display row's own key, apart from the long one; no row, no text.
TEST_F(CashPackageRulesTest, AnActionPackageHasAShortExplanationOfItsOwn) {
  const auto type = static_cast<ActionCashPackageType>(3);
  EXPECT_EQ(G::GetActionPackageSummaryExplain(type), "");
  cActionCashPackageDisplay d;
  d.ActionCashPackageType = type;
  d.PackageShortExplain = 33;
  d.PackageExplain = 34;
  tables->ActionCashPackageDisplay.push_back(d);
  // Without the texts loaded a key reads as its sheet and number.
  const std::string summary = G::GetActionPackageSummaryExplain(type);
  EXPECT_NE(summary.find("String_Explain_CashPackage"), std::string::npos) << summary;
  EXPECT_NE(summary.find("33"), std::string::npos) << summary;
  EXPECT_NE(G::GetActionPackageExplain(type).find("34"), std::string::npos);
}

// An offer with alliance gifts is a candidate only while the lord is in an alliance.
TEST_F(RepresentativePackageTest, AnAllianceOfferIsACandidateOnlyInAnAlliance) {
  cAllianceCashPackageMapping gift;
  gift.NormalCashPackageType = static_cast<NormalCashPackageType>(1);
  tables->AllianceCashPackageMapping.push_back(gift);
  EXPECT_EQ(G::GetShowableeRepresentativePackageDic()[1].size(), 3u);
  EXPECT_EQ(Order(G::GetRepresentativePackage(false, 0)), 2);
  // A reference to the global slot: the assignment puts the lord in an alliance, and the nullptr
  // at the end takes him out again.
  auto& mine = core::GameData::MyAllianceInfo->MyAllianceInfo_data;
  mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  EXPECT_EQ(G::GetShowableeRepresentativePackageDic()[1].size(), 4u);
  // Forgets the choice made above, both the saved numbers and the held group, so the next call
  // begins at the first candidate and not at order 2.
  G::SaveRepresentativePackageInfo(0, 0);
  core::CashPackageHolders::RepresentativePackage = nullptr;
  EXPECT_EQ(Order(G::GetRepresentativePackage(false, 0)), 1);
  mine = nullptr;
}

}  // namespace
