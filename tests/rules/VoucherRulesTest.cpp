/*
 * Checks the voucher package rules against small hand-made tables, so the expected lists can be
 * worked out from a handful of rows. The fixture installs its tables, sets the server tick and
 * then fills the rows; tests add schedules and lord states to the global game data and ask the
 * rules which packages are on sale, receivable or shown. The rules read that shared state, so
 * order matters: a list is asked for after the state it depends on has been changed.
 */
#include "rules/package/VoucherRules.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/Ticks.h"
#include "tables/groups/EffectTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using namespace nDataTables;
using testsupport::kSec;

// Turns Unix seconds into ticks, the unit in which bought, received, end and expiry times are
// compared.
int64_t UnixAt(int64_t seconds) { return seconds * kSec; }

class VoucherRulesTest : public ::testing::Test {
 protected:
  test::ScopedGameDataReset reset;
  test::ScopedCoreServices services;
  // Held here as well as installed, because rows are pushed through these pointers after Install
  // and the rules have to see them.
  std::shared_ptr<cCashPackageTable> tables = std::make_shared<cCashPackageTable>();
  std::shared_ptr<cEffectTable> effects = std::make_shared<cEffectTable>();
  const int64_t now = UnixAt(1'748'772'000);  // 2025-06-01 10:00 UTC

  void SetUp() override {
    datatables::Install(tables);
    datatables::Install(effects);
    // End and expiry times in the tests are offsets from now, so the server clock has to stand at
    // the same tick.
    services.transport.serverTick = now;
    Castle(5);
    // Types 1..3 are group 1 (levels 1-10), type 4 group 2 needs group 1, type 8 group 8
    // (levels 20-30).
    Voucher(1, 1);
    Voucher(2, 1);
    Voucher(3, 1);
    Voucher(4, 2);
    Voucher(8, 8);
    Group(1, 1, 10);
    Group(2, 1, 10, 1);
    Group(8, 20, 30);
  }
  void TearDown() override {
    // The table store outlives the fixture, so empty tables replace these rows and later tests
    // start without vouchers or buffs.
    datatables::Install(std::make_shared<cCashPackageTable>());
    datatables::Install(std::make_shared<cEffectTable>());
  }
  // Replaces the whole building list with one castle, so a second call such as Castle(25) changes
  // the level instead of adding another castle. The level is narrowed to 8 bits.
  static void Castle(int level) {
    auto& info = core::GameData::MyTownInfo->MyBuildingInfo_data;
    if (!info) info = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    b.Level = static_cast<uint8_t>(level);
    info->Buildings.emplace().assign(1, b);
  }
  void Voucher(int type, int group) {
    cVoucherCashPackage v;
    v.VoucherCashPackageType = static_cast<VoucherCashPackageType>(type);
    v.VoucherCashPackageGroupType = static_cast<VoucherCashPackageGroupType>(group);
    tables->VoucherCashPackage.push_back(v);
  }
  // min and max bound the castle level at which the group is sold; needs names the group that must
  // be held first, and 0 leaves the group without such a condition.
  void Group(int group, int min, int max, int needs = 0) {
    cVoucherCashPackageGroup g;
    g.VoucherCashPackageGroupType = static_cast<VoucherCashPackageGroupType>(group);
    g.TownLevelMin = min;
    g.TownLevelMax = max;
    g.LimitBuyConditionPackageGroup = static_cast<VoucherCashPackageGroupType>(needs);
    tables->VoucherCashPackageGroup.push_back(g);
  }
  static void Schedule(int type, int64_t end) {
    pc::VoucherCashPackageScheduleInfo s;
    s.VoucherCashPackageType = static_cast<uint16_t>(type);
    s.EndTime = end;
    auto& list = core::GameData::LimitCashPackageList->VoucherCashPackageList;
    if (!list) list.emplace();
    list->push_back(s);
  }
  // Returns a reference into the list so a test can set a further field, such as BuyTime. The next
  // call may reallocate the vector, so the reference is used at once and not kept.
  static pc::LordVoucherCashPackageState& State(int type, int64_t expire, bool end = false,
                                                bool taken = false) {
    pc::LordVoucherCashPackageState s;
    s.VoucherCashPackageType = static_cast<uint16_t>(type);
    s.ExpireTime = expire;
    s.IsEnd = end;
    s.IsTakeToday = taken;
    auto& list = core::GameData::LimitCashPackageList->VoucherCashPackageStateList;
    if (!list) list.emplace();
    list->push_back(s);
    return list->back();
  }
  // Keeps the order of the list, so comparisons check sorting as well as membership.
  static std::vector<int> Types(const std::vector<pc::VoucherCashPackageScheduleInfo>& list) {
    std::vector<int> out;
    for (const auto& s : list) out.push_back(s.VoucherCashPackageType);
    return out;
  }
};

TEST_F(VoucherRulesTest, ReceiveDayCountsUtcDaysAndAlwaysAdds365AtTheTurn) {
  // The result is the difference of the days of the year plus one, with 365 added when the year
  // turns. From day 365 to day 1 that is 1 + 365 - 365 + 1 = 2; from day 366 it is 1 + 365 - 366 +
  // 1 = 1.
  struct Case {
    const char* what;
    int64_t bought, received;
    int day;
  } cases[] = {
      {"23:59 to 00:01 the next day", 1'767'225'540, 1'767'225'660, 2},
      {"the same UTC day", 1'767'225'540 - 3600, 1'767'225'540, 1},
      {"day 365 of a common year to 1 January", 1'767'182'400, 1'767'225'660, 2},
      {"day 366 of a leap year to 1 January", 1'735'646'400, 1'735'732'800, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(G::GetReceiveDayNum(UnixAt(c.bought), UnixAt(c.received)), c.day) << c.what;
  }
  EXPECT_EQ(G::GetReceiveDayNum(VoucherCashPackageType::VCPT_Daily_Gold_1), 0);  // not held
  // Bought on 30 May at 10:00 with the clock at 1 June 10:00: 30 May, 31 May and 1 June make day
  // 3.
  State(1, now + 86'400 * kSec).BuyTime = now - 2 * 86'400 * kSec;
  EXPECT_EQ(G::GetReceiveDayNum(VoucherCashPackageType::VCPT_Daily_Gold_1), 3);
}

TEST_F(VoucherRulesTest, BuyableSchedulesFollowEndLevelConditionAndRunningGroup) {
  Schedule(1, now);          // ends exactly now: still on sale
  Schedule(2, now - 1);      // a nanosecond past: gone
  Schedule(4, now + kSec);   // needs a group-1 package held
  Schedule(8, now + kSec);   // castle too low
  Schedule(99, now + kSec);  // no voucher row: skipped
  EXPECT_EQ(Types(G::GetBuyableVoucherPackage()), std::vector<int>{1});

  // A running group-1 package blocks group 1 even past its expiry and opens group 2.
  State(3, now - kSec);
  EXPECT_EQ(Types(G::GetBuyableVoucherPackage()), std::vector<int>{4});
  // Ending the package frees group 1 again, but the ended state still satisfies the condition of
  // group 2, so types 1 and 4 are both on sale.
  core::GameData::LimitCashPackageList->VoucherCashPackageStateList->back().IsEnd = true;
  EXPECT_EQ(Types(G::GetBuyableVoucherPackage()), (std::vector<int>{1, 4}));
  // Level 25 lies outside 1 to 10 and inside 20 to 30, so groups 1 and 2 close and group 8 opens.
  Castle(25);
  EXPECT_EQ(Types(G::GetBuyableVoucherPackage()), std::vector<int>{8});
}

TEST_F(VoucherRulesTest, ReceivableAndShowableStates) {
  State(1, now);               // receivable and showable
  State(2, now, false, true);  // taken today: showable only
  State(3, now, true);         // ended: neither
  State(4, now - 1);           // expired: neither
  EXPECT_EQ(G::GetReceiveableVouncherPackage().size(), 1u);
  EXPECT_EQ(G::GetReceiveableVouncherPackage().front().VoucherCashPackageType, 1);
  EXPECT_EQ(G::GetShowableBuyVoucherPackage().size(), 2u);
  EXPECT_TRUE(G::CheckReceiveableVoucherPackage());
}

TEST_F(VoucherRulesTest, BuyPopupListsOnlyItsGroupsInDisplayOrder) {
  Group(9, 1, 10);
  Voucher(9, 9);
  // The first entry spells out std::tuple and so gives the element type for the braces after it.
  // Group 9 gets rows in two popups, with order 1 in one and 7 in the other.
  for (auto [popup, group, order] : {std::tuple{0, 9, 1}, {1, 1, 5}, {1, 9, 7}}) {
    cVoucherCashPackage_BuyPopup r;
    r.VoucherPackageBuyPopup = static_cast<VoucherPackageBuyPopup>(popup);
    r.VoucherCashPackageGroupType = static_cast<VoucherCashPackageGroupType>(group);
    r.DisplayOrder = order;
    tables->VoucherCashPackage_BuyPopup.push_back(r);
  }
  Schedule(1, now + kSec);
  Schedule(9, now + kSec);
  // Type 4 is on sale through the ended package below, but its group has no popup row, so it must
  // not appear in the result.
  Schedule(4, now + kSec);
  State(4, now, true).VoucherCashPackageType = 2;  // an ended group-1 package opens group 2
  core::GameData::LimitCashPackageList->VoucherCashPackageStateList->back().IsEnd = true;
  // Group 9 sorts by the first row of the whole sheet (order 1), before group 1's 5.
  EXPECT_EQ(Types(G::GetBuyableVoucherPackageListByBuyPopupType(
                VoucherPackageBuyPopup::VPBP_RestingPlace)),
            (std::vector<int>{9, 1}));
  pc::VoucherCashPackageScheduleInfo first;
  // The single-package form hands back the head of the sorted list through its out parameter,
  // hence type 9.
  ASSERT_TRUE(
      G::GetBuyableVoucherPackageByBuyPopupType(VoucherPackageBuyPopup::VPBP_RestingPlace, first));
  EXPECT_EQ(first.VoucherCashPackageType, 9);
  EXPECT_EQ(Types(G::GetVoucherCashPackageScheduleInfoListSameGroup(
                *core::GameData::LimitCashPackageList->VoucherCashPackageList,
                VoucherCashPackageGroupType::VCPGT_Daily_Gold_1)),
            std::vector<int>{1});
}

TEST_F(VoucherRulesTest, ActiveBuffsAreTheLordsOwnRecords) {
  auto attr = [&](int id, int group) {
    cBuff_Attribute a;
    a.BuffEffectIDType = static_cast<BuffEffectIDType>(id);
    a.BuffEffectGroupType = static_cast<BuffEffectGroupType>(group);
    effects->Buff_Attribute.push_back(a);
  };
  attr(300, 40);
  attr(301, 41);
  // The lookup goes from a display row's group to the attribute of that group, then to the lord's
  // record with that buff ID. Buff 301 is held, but no display row names group 41, so it is not
  // listed.
  for (int group : {40, 40, 42}) {  // two rows lead to buff 300; group 42 has no attribute
    cVoucherBuff_Display d;
    d.BuffEffectGroupType = static_cast<BuffEffectGroupType>(group);
    d.VoucherCashPackageType = VoucherCashPackageType::VCPT_BuffVoucher_1;
    d.PackageIcon = "icon_voucher_buff";
    effects->VoucherBuff_Display.push_back(d);
  }
  auto& town = core::GameData::MyTownInfo;
  town->MyBuffEffectInfo_data = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  town->MyBuffEffectInfo_data->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  auto& buffs = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList.emplace();
  // Sized before the rules run, since growing the vector later could move the records the result
  // points at.
  buffs.resize(2);
  buffs[0].BuffID = 301;
  buffs[1].BuffID = 300;
  const auto active = G::GetActiveVoucherPackageBuffList();
  ASSERT_EQ(active.size(), 2u);
  // Both rows of group 40 resolve to the same record, so its address appears twice: repeats are
  // not merged.
  EXPECT_EQ(active[0], &buffs[1]);
  EXPECT_EQ(active[1], &buffs[1]);
  EXPECT_EQ(G::VoucherBuffPackageIcon(300), "icon_voucher_buff");
  EXPECT_EQ(G::VoucherBuffPackageIcon(301), "");
}

}  // namespace
