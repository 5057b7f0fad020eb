// The town market's buy and redraw, and the medal choice mirrored into the lord.
#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MarketTable.h"

namespace hubtest {
namespace {

constexpr int kMarketScroll = 11;

// Keeps the notifications in order, so a test can compare the whole run. A buy carries its good
// and slot, as in "buy 7@2".
struct MarketHookView : core::GameNotification {
  std::vector<std::string> seen;
  void OnUpdateTownMarketInfo() override { seen.push_back("update"); }
  void OnRefreshTownMarketInfo() override { seen.push_back("refresh"); }
  void OnBuyTownMarketItem(int32_t goods, int32_t slot) override {
    seen.push_back("buy " + std::to_string(goods) + "@" + std::to_string(slot));
  }
  void OnUpdateEquipMedal() override { seen.push_back("medal"); }
};

class HubMarketTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The two tables together resolve a purchase: the market row turns good 7 into five pieces of
    // item 11, and the item row says that this item belongs in the inventory.
    auto items = std::make_shared<nDataTables::cItemTable>();
    items->Item_List = {
        {.ItemTypeNum = nDataTables::ItemType(kMarketScroll),
         .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory}};
    datatables::Install(items);
    auto market = std::make_shared<nDataTables::cMarketTable>();
    market->Market_ItemList = {{.MarketGoodsIDX = 7,
                                .ItemType = nDataTables::ItemType(kMarketScroll),
                                .ItemCount = 5,
                                .ItemPrice = 1000}};
    datatables::Install(market);
    view_ = engine_->CreateObject("market")->AddComponent<MarketHookView>();
    // Lets the view start and register before a test sends anything.
    Frame(0.01);
  }
  std::size_t Sent(CommandID c) const { return svc_.net.Count(c); }
  // The refresh count is the one value that tells one market reply from another.
  std::shared_ptr<pc::RspTownMarketInfo_data> Goods(int32_t refreshes) {
    auto rsp = std::make_shared<pc::RspTownMarketInfo_data>();
    rsp->Info = std::make_shared<pc::MyTownMarketInfo>();
    rsp->Info->RefreshCount = refreshes;
    return rsp;
  }
  MarketHookView* view_ = nullptr;
};

TEST_F(HubMarketTest, ABuyAddsTheGoodThenRereadsTheMarketAndAnnouncesUpdateBeforeBuy) {
  hub_->ReqBuyTownMarketItem(7, 2);
  auto req = svc_.net.Request<pc::ReqBuyTownMarketItem_data>(0);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->GoodsID, 7);
  EXPECT_EQ(req->Slot, 2);
  // The reply names no item. The type and the count of 5 in the notice and the inventory come from
  // the market row of good 7.
  svc_.net.Reply(0, std::make_shared<pc::RspBuyTownMarketItem_data>());
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::BuyItem);
  EXPECT_EQ(svc_.popups.notices[0].value, kMarketScroll);
  EXPECT_EQ(svc_.popups.notices[0].count, 5);
  const auto& inven = core::GameData::MyTownInfo->Inventory_data;
  // The pointer checks come first, so a missing inventory fails the assertion instead of being
  // dereferenced.
  ASSERT_TRUE(inven && inven->Inven && inven->Inven->size() == 1);
  EXPECT_EQ((*inven->Inven)[0].Item->ItemCount, 5);
  ASSERT_EQ(Sent(CommandID::TownMarketInfo), 1u);
  // The views stay silent until the market has been read again, so nobody redraws from the old
  // goods.
  EXPECT_TRUE(view_->seen.empty());
  svc_.net.Reply(svc_.net.sent.size() - 1, Goods(0));
  // The general update comes first, so a view that handles the buy already finds the new market in
  // place.
  EXPECT_EQ(view_->seen, (std::vector<std::string>{"update", "buy 7@2"}));
}

TEST_F(HubMarketTest, ARefusedBuyOrRedrawChangesNothing) {
  hub_->ReqBuyTownMarketItem(7, 0);
  auto refused = std::make_shared<pc::RspBuyTownMarketItem_data>();
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  svc_.net.Reply(0, refused);
  hub_->ReqTownMarketRefresh();
  auto redraw = std::make_shared<pc::RspTownMarketRefresh_data>();
  redraw->Error = nDataTables::ErrorCode::EC_InvalidParam;
  // A refused buy does not read the market again, so the redraw is request 1.
  svc_.net.Reply(1, redraw);
  EXPECT_TRUE(svc_.popups.notices.empty());
  EXPECT_EQ(Sent(CommandID::TownMarketInfo), 0u);
  EXPECT_TRUE(view_->seen.empty());
  // Both refusals go on to the common error handling.
  EXPECT_EQ(svc_.net.errors.size(), 2u);
}

TEST_F(HubMarketTest, ARedrawRereadsTheMarketAndAnnouncesUpdateBeforeRefresh) {
  hub_->ReqTownMarketRefresh();
  svc_.net.Reply(0, std::make_shared<pc::RspTownMarketRefresh_data>());
  ASSERT_EQ(Sent(CommandID::TownMarketInfo), 1u);
  // Goods(1) must be stored as the market before the views are told; the count checked below comes
  // from it.
  svc_.net.Reply(1, Goods(1));
  EXPECT_EQ(view_->seen, (std::vector<std::string>{"update", "refresh"}));
  EXPECT_EQ(core::GameData::MyTownInfo->marketInfo->Info->RefreshCount, 1);
}

TEST_F(HubMarketTest, TheEquippedMedalIsMirroredIntoTheLord) {
  auto lord = std::make_shared<pc::RspMyLordInfo_data>();
  // ActiveMedalInfo is left unset, so the hub has to create it and not just fill it in.
  lord->LordInfo = std::make_shared<pc::MyLordObj>();
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  hub_->ReqActiveMedal(nDataTables::MedalType::MDT_ResourceGathering, 3);
  auto req = svc_.net.Request<pc::ReqActiveMedal_data>(0);
  ASSERT_TRUE(req);
  // The medal type travels as its number, and the lord's record below holds the same 5.
  EXPECT_EQ(req->MedalType, 5);
  // The reply carries no medal, so type and grade are taken from the request once the server has
  // agreed.
  svc_.net.Reply(0, std::make_shared<pc::RspActiveMedal_data>());
  ASSERT_TRUE(lord->LordInfo->ActiveMedalInfo);
  EXPECT_EQ(lord->LordInfo->ActiveMedalInfo->MedalType, 5);
  EXPECT_EQ(lord->LordInfo->ActiveMedalInfo->Grade, 3);
  EXPECT_EQ(view_->seen, std::vector<std::string>{"medal"});
}

}  // namespace
}  // namespace hubtest
