// A cash package purchase that cannot be made tells the player why; one that can goes to the
// store without a notice.
#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/QuestEventRecords.h"
#include "core/services/Transport.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubNet.h"
#include "routine/package/HubCashPackage.h"
#include "rules/package/RepresentativePackage.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/ItemTable.h"

namespace hubtest {
namespace {

using nDataTables::CashSalesGroupType;

// Drives purchases, package results and reward requests through the hub, then checks the popups,
// the requests and the stored state. SetUp installs a table with one gold package row and keeps
// the purchase hook, which TearDown puts back before it empties the tables. The openResult hook
// and the replaced services are restored by the tests that change them, since they outlive a test.
// Requests are only recorded until a test replies, so a test can look at the state before and
// after the answer.
class HubCashPackageTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    svc_.localization.texts[{"String_UI_Package", 3400}] = "no store here";
    auto t = std::make_shared<nDataTables::cCashPackageTable>();
    nDataTables::cGoldCashPackage row;
    row.GoldCashPackageType = static_cast<nDataTables::GoldCashPackageType>(2);
    // One id fills all three store columns, so the expected id is the same whichever store's
    // column is read.
    row.GoogleProudctID = row.OneStoreProudctID = row.IOSProductID = "gold.pack.2";
    t->GoldCashPackage = {row};
    datatables::Install(t);
    saved_ = routine::GetCashPackageHooks().purchase;
  }
  void TearDown() override {
    // The tests install lambdas that capture their own locals by reference; left in place, such a
    // hook would point at dead variables.
    routine::GetCashPackageHooks().purchase = saved_;
    datatables::DataTables::instance().Reset();
    // Item rows are looked up through this dictionary as well, so resetting the tables alone is
    // not enough.
    rules::GameUtils::DataDictionary().Reset();
    HubTest::TearDown();
  }
  decltype(routine::CashPackageHooks::purchase) saved_;
};

TEST_F(HubCashPackageTest, APurchaseWithoutAStoreOrProductSaysWhy) {
  std::vector<std::string> bought;
  // Type 2 is the installed row and type 9 has none: the first case lacks only the store, the
  // second only the product, and the third has both.
  const struct {
    bool store;
    int type;
    bool notice;
  } cases[] = {{false, 2, true}, {true, 9, true}, {true, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    svc_.popups.events.clear();
    bought.clear();
    // The cast gives both branches one type, as a lambda and nullptr have none in common. The
    // second argument, the completion callback, is ignored, so an accepted purchase never finishes
    // here.
    routine::GetCashPackageHooks().purchase =
        c.store ? decltype(saved_)([&](const std::string& id, auto) { bought.push_back(id); })
                : nullptr;
    hub_->ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GoldCashPackage, c.type);
    EXPECT_EQ(svc_.popups.Count("notify:no store here"), c.notice ? 1 : 0);
    EXPECT_EQ(bought,
              c.notice ? std::vector<std::string>{} : std::vector<std::string>{"gold.pack.2"});
  }
  // A store that refuses the product: its own words, and no result popup.
  routine::GetCashPackageHooks().purchase = [](const std::string&, auto done) {
    // The callback runs inside the purchase call itself, so the notice is already recorded when
    // the request returns.
    done("The payment was declined.");
  };
  svc_.popups.events.clear();
  hub_->ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GoldCashPackage, 2);
  // Comparing the whole list, not a count, also rules out any second popup.
  EXPECT_EQ(svc_.popups.events, std::vector<std::string>{"notify:The payment was declined."});
}

// A product id of none of the package groups: no state is asked again and no result opens.
TEST_F(HubCashPackageTest, AProductOfNoGroupOpensNoResultAndAsksNothing) {
  int opened = 0;
  const auto saved = routine::GetCashPackageHooks().openResult;
  routine::GetCashPackageHooks().openResult = [&](const auto&) { ++opened; };
  // Counted from here and not from zero, so requests already recorded by the fixture don't matter.
  const std::size_t sent = svc_.net.sent.size();
  hub_->OpenPopup_CashPackageResult(0, "no.such.product");
  routine::GetCashPackageHooks().openResult = saved;
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(svc_.net.sent.size(), sent);
  EXPECT_TRUE(svc_.popups.events.empty());
}
// A normal package's result asks again for what its row says: the initial-limit list alone for
// a package of the first purchases, else the normal list and then the recommendations. Rows that
// give nothing open no result, the refresh going out all the same; a restored purchase of the
// representative package keeps its exposure tick and asks nothing.
TEST_F(HubCashPackageTest, ANormalPackagesResultRefreshesWhatItsRowSays) {
  // Starts from a copy of the installed table: the gold row stays, and the shared table itself is
  // not changed.
  auto t = std::make_shared<nDataTables::cCashPackageTable>(*datatables::CashPackageTable());
  for (int type : {5, 6}) {
    nDataTables::cNormalCashPackage row;
    row.NormalCashPackageType = static_cast<nDataTables::NormalCashPackageType>(type);
    row.GoogleProudctID = row.OneStoreProudctID = row.IOSProductID =
        "normal.pack." + std::to_string(type);
    // Type 6 stands for a package of the first purchases and type 5 for an ordinary one; the flag
    // alone picks which lists are asked for again.
    row.InitialLimitUse = type == 6 ? 1 : 0;
    t->NormalCashPackage.push_back(row);
    // This row ties the product id to its group. Without it the id would belong to no group, and
    // nothing would be asked.
    nDataTables::cCashPackage_Pid pid;
    pid.PID = row.GoogleProudctID;
    pid.CashSalesGroupType = CashSalesGroupType::CSGT_NormalCashPackage;
    t->CashPackage_Pid.push_back(pid);
  }
  datatables::Install(t);
  auto rep = std::make_shared<core::RepresentativePackageDataGroup>();
  // Type 5 is the representative package, so the two normal.pack.5 cases must store a tick, while
  // normal.pack.6 must leave it at 0.
  rep->PackageData.NormalCashPackageType = static_cast<nDataTables::NormalCashPackageType>(5);
  const auto savedRep = core::CashPackageHolders::RepresentativePackage;
  core::CashPackageHolders::RepresentativePackage = rep;
  int opened = 0;
  const auto saved = routine::GetCashPackageHooks().openResult;
  routine::GetCashPackageHooks().openResult = [&](const auto&) { ++opened; };

  const struct {
    int kind;
    const char* product;
    std::vector<CommandID> asked;
    int64_t scheduleTick;  // the representative's stored exposure tick afterwards
  } cases[] = {
      {0, "normal.pack.6", {CommandID::GetInitialLimitUsePackageList}, 0},
      {0, "normal.pack.5",
       {CommandID::GetNormalCashPackageInfo, CommandID::GetNormalRecommendCashPackageInfo}, 1000},
      {1, "normal.pack.5", {}, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product + std::string(" kind ") + std::to_string(c.kind));
    svc_.net.sent.clear();
    // The clock shows the tick the case expects to be stored. Where none is expected it shows 7,
    // so a tick stored by mistake reads 7 and not 0.
    svc_.net.tick = c.scheduleTick ? c.scheduleTick : 7;
    // Cleared for each case, or the 1000 stored by the second would still be there in the third.
    rules::GameUtils::SaveRepresentativePackageSchedule(0);
    hub_->OpenPopup_CashPackageResult(c.kind, c.product);
    std::vector<CommandID> asked;
    for (const auto& sent : svc_.net.sent) asked.push_back(sent.command);
    // Order counts as well. No reply is given, so both requests for normal.pack.5 must go out
    // without waiting for each other.
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(rules::GameUtils::GetRepresentativePackageSchedule(), c.scheduleTick);
  }
  EXPECT_EQ(opened, 0);  // no row of either package gives anything
  routine::GetCashPackageHooks().openResult = saved;
  core::CashPackageHolders::RepresentativePackage = savedRep;
}

// A voucher of various rewards gives on its receive day exactly that day's rows; on a day with
// none nothing flies, and either way the four inventories are read again.
TEST_F(HubCashPackageTest, AVariousRewardVoucherGivesTheRowsOfItsReceiveDay) {
  using nDataTables::VoucherCashPackageGroupType;
  using nDataTables::VoucherCashPackageType;
  const auto group = VoucherCashPackageGroupType::VCPGT_7Day_Gift_1;
  auto t = std::make_shared<nDataTables::cCashPackageTable>();
  t->VoucherCashPackage = {{.VoucherCashPackageType = VoucherCashPackageType::VCPT_7Day_Gift_1,
                            .VoucherCashPackageGroupType = group,
                            .RewardDayCount = 7}};
  t->VoucherCashPackageGroup = {
      {.VoucherCashPackageGroupType = group,
       .VoucherCashPackageRewardType = nDataTables::VoucherCashPackageRewardType::VCPRT_VariousReward}};
  auto row = [&](int item, int amount, int day) {
    return nDataTables::cVoucherCashPackageVariousReward_Item{
        .VoucherCashPackageGroupType = group,
        .ItemType = static_cast<nDataTables::ItemType>(item),
        .Amount = amount,
        .RewardDay = day};
  };
  // Day 3 has two rows, with rows for days 1 and 4 around it, so a day counted wrongly by one, or
  // rewards summed up to the day, would show.
  t->VoucherCashPackageVariousReward_Item = {row(11, 1, 1), row(12, 2, 3), row(13, 4, 3),
                                             row(14, 3, 4)};
  datatables::Install(t);
  RecordedFlight flight;
  // Set hands back the service it replaces. The fakes live on this stack frame, so the earlier
  // ones must be set again before the test ends.
  auto* flightBefore = core::services::Set<core::services::GatheringFlight>(&flight);
  test::FakeTransport clock;
  auto* clockBefore = core::services::Set<core::services::Transport>(&clock);
  // Ticks are nanoseconds: 86400 seconds times 1,000,000,000. The LL suffixes keep the product in
  // 64 bits.
  constexpr int64_t kDay = 86400LL * 1000000000LL;
  const int64_t bought = 1700000000LL * 1000000000LL;

  const struct {
    int day;
    std::vector<std::pair<int, int>> flown;  // item, count; empty: no flight
  } cases[] = {{3, {{12, 2}, {13, 4}}}, {5, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    // A fresh state for each case, so the take history starts empty and holds just that case's day
    // afterwards.
    pc::LordVoucherCashPackageState state;
    state.VoucherCashPackageType =
        static_cast<uint16_t>(VoucherCashPackageType::VCPT_7Day_Gift_1);
    state.BuyTime = bought;
    state.ExpireTime = bought + 7 * kDay;
    auto limit = std::make_shared<pc::RspGetLimitCashPackageList_data>();
    limit->VoucherCashPackageStateList = std::vector<pc::LordVoucherCashPackageState>{state};
    core::GameData::LimitCashPackageList = limit;
    // The purchase moment itself counts as day 1: day 3 is bought plus two days, day 5 bought plus
    // four, both before the expiry at seven.
    clock.serverTick = bought + (c.day - 1) * kDay;
    flight.flights.clear();
    svc_.net.sent.clear();
    hub_->ReqTakeVoucherCashPackageReward(VoucherCashPackageType::VCPT_7Day_Gift_1);
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    // The reply is left at its defaults, so the items that fly must come from the table rows of
    // the day.
    svc_.net.Reply(0, std::make_shared<pc::RspTakeVoucherCashPackageReward_data>());
    if (c.flown.empty()) {
      EXPECT_TRUE(flight.flights.empty());
    } else {
      ASSERT_EQ(flight.flights.size(), 1u);
      std::vector<std::pair<int, int>> flown;
      for (const auto& item : flight.flights[0]) flown.emplace_back(item.ItemType, item.ItemCount);
      EXPECT_EQ(flown, c.flown);
    }
    int inventories = 0;
    for (const auto& sent : svc_.net.sent) inventories += sent.command == CommandID::Inventory;
    EXPECT_EQ(inventories, 4);
    const auto& taken = *core::GameData::LimitCashPackageList->VoucherCashPackageStateList;
    // The day is recorded even when it has no rows: the second case ends with {5}.
    EXPECT_EQ(taken[0].TakeHistory, std::vector<int32_t>{c.day});
  }
  core::services::Set<core::services::Transport>(clockBefore);
  core::services::Set<core::services::GatheringFlight>(flightBefore);
}


TEST_F(HubCashPackageTest, AGrowthLevelAddsItsRowsInTableOrderAndIsRecordedOnce) {
  using nDataTables::GrowthCashPackageType;
  using nDataTables::ItemType;
  const auto kGrowth = static_cast<GrowthCashPackageType>(2);
  auto t = std::make_shared<nDataTables::cCashPackageTable>();
  // The level 5 row stands between the level 1 rows, and the item types are not sorted. Level 1
  // must therefore give 13, 11, 12, which neither sorting nor taking neighbouring rows would
  // produce.
  t->GrowthCashPackageTownLevelReward = {
      {.GrowthCashPackageType = kGrowth, .TownLevel = 1, .ItemType = ItemType(13), .Amount = 20},
      {.GrowthCashPackageType = kGrowth, .TownLevel = 5, .ItemType = ItemType(14), .Amount = 9},
      {.GrowthCashPackageType = kGrowth, .TownLevel = 1, .ItemType = ItemType(11), .Amount = 5},
      {.GrowthCashPackageType = kGrowth, .TownLevel = 1, .ItemType = ItemType(12), .Amount = 3}};
  datatables::Install(t);
  // Each item needs a row with its inventory location for the gains to land in the Inven list read
  // below.
  auto items = std::make_shared<nDataTables::cItemTable>();
  for (int type : {11, 12, 13, 14})
    items->Item_List.push_back(
        {.ItemTypeNum = ItemType(type),
         .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory});
  datatables::Install(items);
  rules::GameUtils::DataDictionary().Reset();  // the item rows are looked up through it
  auto list = std::make_shared<pc::RspGetLimitCashPackageList_data>();
  pc::LordGrowthCashPackageState state;
  state.GrowthCashPackageType = static_cast<uint16_t>(kGrowth);
  list->GrowthCashPackageStateList = std::vector<pc::LordGrowthCashPackageState>{state};
  core::GameData::LimitCashPackageList = list;

  hub_->ReqTakeGrowthCashPackageReward(kGrowth, 1);
  svc_.net.Reply(0, std::make_shared<pc::RspTakeGrowthCashPackageReward_data>());
  const auto& inven = core::GameData::MyTownInfo->Inventory_data->Inven;
  ASSERT_TRUE(inven);
  std::vector<std::pair<int, int64_t>> held;
  for (const auto& slot : *inven) held.emplace_back(slot.Item->ItemType, slot.Item->ItemCount);
  EXPECT_EQ(held, (std::vector<std::pair<int, int64_t>>{{13, 20}, {11, 5}, {12, 3}}));
  // The list is the same object the game data holds, so the level taken is seen here; exactly one
  // entry means it was recorded once.
  EXPECT_EQ(list->GrowthCashPackageStateList->at(0).TownLevelRewardList, std::vector<int32_t>{1});
  core::GameData::LimitCashPackageList = nullptr;
}

// The free-gift wait asks again only once the last gift was taken: a gift still waiting keeps
// its time passed.
TEST_F(HubCashPackageTest, AFreeGiftStillWaitingPastItsTimeAsksForNothing) {
  auto count = [&] {
    return std::count_if(svc_.net.sent.begin(), svc_.net.sent.end(), [](const auto& s) {
      return s.command == pc::CommandID::GetGoldShopFreeGiftInfo;
    });
  };
  for (bool waiting : {true, false}) {
    SCOPED_TRACE(waiting);
    svc_.net.sent.clear();
    auto gift = std::make_shared<pc::RspGetGoldShopFreeGiftInfo_data>();
    // Due two seconds from now, in nanoseconds; the five one-second frames below run past it.
    gift->NextTakeTime = routine::HubNet::CurrentServerTime() + 2'000'000'000;
    // One entry is a gift still waiting, an empty list a gift already taken.
    gift->RewardList = std::vector<pc::InvenItem>(waiting ? 1 : 0);
    core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data = gift;
    hub_->StartGoldShopFreeGiftTimer();
    Frames(5, 1.0);
    // Exactly one request, although further frames follow the due time: the timer must not ask
    // again on each of them.
    EXPECT_EQ(count(), waiting ? 0 : 1);
  }
}

}  // namespace
}  // namespace hubtest
