// A cash package purchase that cannot be made tells the player why; one that can goes to the
// store without a notice.
#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubNet.h"
#include "routine/package/HubCashPackage.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/ItemTable.h"

namespace hubtest {
namespace {

using nDataTables::CashSalesGroupType;

class HubCashPackageTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    svc_.localization.texts[{"String_UI_Package", 3400}] = "no store here";
    auto t = std::make_shared<nDataTables::cCashPackageTable>();
    nDataTables::cGoldCashPackage row;
    row.GoldCashPackageType = static_cast<nDataTables::GoldCashPackageType>(2);
    row.GoogleProudctID = row.OneStoreProudctID = row.IOSProductID = "gold.pack.2";
    t->GoldCashPackage = {row};
    datatables::Install(t);
    saved_ = routine::GetCashPackageHooks().purchase;
  }
  void TearDown() override {
    routine::GetCashPackageHooks().purchase = saved_;
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    HubTest::TearDown();
  }
  decltype(routine::CashPackageHooks::purchase) saved_;
};

TEST_F(HubCashPackageTest, APurchaseWithoutAStoreOrProductSaysWhy) {
  std::vector<std::string> bought;
  const struct {
    bool store;
    int type;
    bool notice;
  } cases[] = {{false, 2, true}, {true, 9, true}, {true, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    svc_.popups.events.clear();
    bought.clear();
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
    done("The payment was declined.");
  };
  svc_.popups.events.clear();
  hub_->ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GoldCashPackage, 2);
  EXPECT_EQ(svc_.popups.events, std::vector<std::string>{"notify:The payment was declined."});
}

// A product id of none of the package groups: no state is asked again and no result opens.
TEST_F(HubCashPackageTest, AProductOfNoGroupOpensNoResultAndAsksNothing) {
  int opened = 0;
  const auto saved = routine::GetCashPackageHooks().openResult;
  routine::GetCashPackageHooks().openResult = [&](const auto&) { ++opened; };
  const std::size_t sent = svc_.net.sent.size();
  hub_->OpenPopup_CashPackageResult(0, "no.such.product");
  routine::GetCashPackageHooks().openResult = saved;
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(svc_.net.sent.size(), sent);
  EXPECT_TRUE(svc_.popups.events.empty());
}

TEST_F(HubCashPackageTest, AGrowthLevelAddsItsRowsInTableOrderAndIsRecordedOnce) {
  using nDataTables::GrowthCashPackageType;
  using nDataTables::ItemType;
  const auto kGrowth = static_cast<GrowthCashPackageType>(2);
  auto t = std::make_shared<nDataTables::cCashPackageTable>();
  t->GrowthCashPackageTownLevelReward = {
      {.GrowthCashPackageType = kGrowth, .TownLevel = 1, .ItemType = ItemType(13), .Amount = 20},
      {.GrowthCashPackageType = kGrowth, .TownLevel = 5, .ItemType = ItemType(14), .Amount = 9},
      {.GrowthCashPackageType = kGrowth, .TownLevel = 1, .ItemType = ItemType(11), .Amount = 5},
      {.GrowthCashPackageType = kGrowth, .TownLevel = 1, .ItemType = ItemType(12), .Amount = 3}};
  datatables::Install(t);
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
    gift->NextTakeTime = routine::HubNet::CurrentServerTime() + 2'000'000'000;
    gift->RewardList = std::vector<pc::InvenItem>(waiting ? 1 : 0);
    core::GameData::MyTownInfo->GetGoldShopFreeGiftInfo_data = gift;
    hub_->StartGoldShopFreeGiftTimer();
    Frames(5, 1.0);
    EXPECT_EQ(count(), waiting ? 0 : 1);
  }
}

}  // namespace
}  // namespace hubtest
