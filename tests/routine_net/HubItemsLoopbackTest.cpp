// The lord's items against the local continent server: a resource box's use fills the wallet
// the next wallet request reads, a speed-up by item is spent, the inventory request answers the
// counts left, and a use of more than is held is refused without spending.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "devserver/continent/ContinentServer.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubSend.h"
#include "routine_net/LoopbackFixture.h"

namespace {

namespace pc = packet_client2continent;

// The stock the first test counts from: 500 food, two boxes worth 1000 food each, a single
// speed-up of type 5960 and one buff item lasting 60 seconds. Changing an amount here changes the
// sums expected below.
constexpr const char* kItemsLord = R"({"replies":{
    "Login":{"LordID":"lord-1"},
    "MyWalletInfo":{"Wallet":{"RcsWallet":[{"Type":3,"Amount":500}]}}},
  "inventory":{"items":[
    {"ItemType":3,"ItemCount":2,"use":{"resource":{"Type":3,"Amount":1000}}},
    {"ItemType":5960,"ItemCount":1},
    {"ItemType":9,"ItemCount":1,"use":{"buff":{"BuffID":7,"seconds":60}}}]}})";

class HubItemsLoopbackTest : public test::HubLoopbackFixture {
 protected:
  pc::InvenItem Item(uint16_t type, int64_t count) {
    pc::InvenItem item;
    item.ItemType = type;
    item.ItemCount = count;
    return item;
  }

  // The reply's error, sent so that an error reaches the callback.
  template <class Req, class Rsp>
  std::optional<nDataTables::ErrorCode> ErrorOf(const Req& req) {
    // Stays empty until the reply comes, so a request that got no answer returns nullopt. That
    // equals neither EC_None nor any refusal, and a timeout cannot pass for a success. Callers
    // name both template types because Rsp appears only in the return path and cannot be deduced.
    std::optional<nDataTables::ErrorCode> error;
    hub_->Send(
        req, [&error](const std::shared_ptr<Rsp>& r) { error = r->Error; },
        net::SendType::NotUseCommonErrorAction);
    if (!PumpUntil([&] { return error.has_value(); })) return std::nullopt;
    return error;
  }

  // Asks the server afresh on each call. No reply, or a reply without an inventory list, gives
  // nullopt, while a list without the type gives 0, so an expected 0 means that the stack is
  // really gone.
  std::optional<int64_t> HeldCount(uint16_t type) {
    std::shared_ptr<pc::RspInventory_data> inv;
    pc::ReqInventory_data req;
    req.InventoryType = 1;
    hub_->Send(req, [&inv](const std::shared_ptr<pc::RspInventory_data>& r) { inv = r; });
    if (!PumpUntil([&] { return inv != nullptr; }) || !inv->Inven) return std::nullopt;
    // A slot can come without an item, so the pointer is tested before the type is compared.
    for (const pc::InvenSlot& slot : *inv->Inven)
      if (slot.Item && slot.Item->ItemType == type) return slot.Item->ItemCount;
    return 0;
  }

  // Returns -1 when no wallet was received. A wallet with no resource list, or with no entry of
  // type 3, counts as 0 food.
  int64_t FoodHeld() {
    std::shared_ptr<pc::RspMyWalletInfo_data> wallet;
    hub_->Send(pc::ReqMyWalletInfo_data{},
               [&wallet](const std::shared_ptr<pc::RspMyWalletInfo_data>& r) { wallet = r; });
    if (!PumpUntil([&] { return wallet != nullptr; }) || !wallet->Wallet) return -1;
    if (!wallet->Wallet->RcsWallet) return 0;
    for (const auto& r : *wallet->Wallet->RcsWallet)
      if (r.Type == 3) return r.Amount;
    return 0;
  }
};

TEST_F(HubItemsLoopbackTest, UsesChangeTheServersCountsAndWallet) {
  ASSERT_EQ(continent_.LoadFixtureText(kItemsLord), "");
  ASSERT_TRUE(ConnectAndLogIn());
  using E = nDataTables::ErrorCode;

  pc::ReqUseItem_data box;
  // Both boxes are used in one request: 500 + 2 x 1000 gives the 2500 food expected below.
  box.UseItem = std::make_shared<pc::InvenItem>(Item(3, 2));
  EXPECT_EQ((ErrorOf<pc::ReqUseItem_data, pc::RspUseItem_data>(box)), E::EC_None);
  EXPECT_EQ(FoodHeld(), 2500);
  EXPECT_EQ(HeldCount(3), 0);  // an empty stack leaves the list

  // More than is held: refused, nothing spent.
  pc::ReqAccelerateTraining_data speedUp;
  speedUp.BuildingPos = 4;
  // Two are asked for while one is held. The count of 1 read afterwards shows that the refusal did
  // not take the one that was there.
  speedUp.UseItem = std::make_shared<pc::InvenItem>(Item(5960, 2));
  EXPECT_EQ((ErrorOf<pc::ReqAccelerateTraining_data, pc::RspAccelerateTraining_data>(speedUp)),
            E::EC_InsufficientItem);
  EXPECT_EQ(HeldCount(5960), 1);
  // The same request goes out again with its count lowered to what is held, so the amount is all
  // that differs between the refusal and the success.
  speedUp.UseItem->ItemCount = 1;
  EXPECT_EQ((ErrorOf<pc::ReqAccelerateTraining_data, pc::RspAccelerateTraining_data>(speedUp)),
            E::EC_None);
  EXPECT_EQ(HeldCount(5960), 0);

  // A time buff joins the lord's buffs.
  pc::ReqUseItem_data buff;
  buff.UseItem = std::make_shared<pc::InvenItem>(Item(9, 1));
  EXPECT_EQ((ErrorOf<pc::ReqUseItem_data, pc::RspUseItem_data>(buff)), E::EC_None);
  std::shared_ptr<pc::RspMyBuffEffectInfo_data> buffs;
  hub_->Send(pc::ReqMyBuffEffectInfo_data{},
             [&buffs](const std::shared_ptr<pc::RspMyBuffEffectInfo_data>& r) { buffs = r; });
  ASSERT_TRUE(PumpUntil([&] { return buffs != nullptr; }));
  ASSERT_TRUE(buffs->BuffEffectInfo && buffs->BuffEffectInfo->BuffList);
  ASSERT_EQ(buffs->BuffEffectInfo->BuffList->size(), 1u);
  const pc::Buff& b = buffs->BuffEffectInfo->BuffList->front();
  EXPECT_EQ(b.BuffID, 7);
  // Ticks are nanoseconds, so the fixture's 60 seconds come to 60,000,000,000. The difference is
  // compared because the start depends on when the server handled the use.
  EXPECT_EQ(b.EndTick - b.StartTick, 60'000'000'000);
}

// This lord starts with 100 free and 200 bought coins, 300 in all, and no resource wallet. The box
// costs 120 coins when bought for use, or 10 for a pack of five in the shop.
constexpr const char* kGoldLord = R"({"replies":{
    "Login":{"LordID":"lord-1"},
    "MyWalletInfo":{"Wallet":{"FreeGoldCoinWallet":[{"Type":1,"Amount":100}],
                              "GoldCoinWallet":[{"Type":1,"Amount":200}]}}},
  "inventory":{"items":[
    {"ItemType":3,"ItemCount":2,"use":{"resource":{"Type":3,"Amount":1000}}},
    {"ItemType":25365,"ItemCount":1},{"ItemType":5634,"ItemCount":1}],
   "sold":[{"ItemType":3,"GoldCoinCost":120,"use":{"resource":{"Type":3,"Amount":1000}}}],
   "goods":[{"GoodsType":7,"ItemType":3,"Amount":5,"Price":10}],
   "gacha":[{"box":25365,"key":5634,"keys":1,"seed":3,
             "draws":[{"ItemType":4,"ItemCount":2,"weight":1}]}]}})";

// Buying spends free coins first, then bought ones; bought items used at once leave the stack.
TEST_F(HubItemsLoopbackTest, GoldBuysUseAtOnceOrFillTheStacksAndGachaBoxesDraw) {
  ASSERT_EQ(continent_.LoadFixtureText(kGoldLord), "");
  ASSERT_TRUE(ConnectAndLogIn());
  using E = nDataTables::ErrorCode;
  // Adds up the free and the bought coins, so the checks below see the total left and not which
  // purse paid. Returns -1 when no wallet was received.
  auto gold = [&] {
    std::shared_ptr<pc::RspMyWalletInfo_data> w;
    hub_->Send(pc::ReqMyWalletInfo_data{},
               [&w](const std::shared_ptr<pc::RspMyWalletInfo_data>& r) { w = r; });
    if (!PumpUntil([&] { return w != nullptr; }) || !w->Wallet) return int64_t{-1};
    int64_t total = 0;
    // Either purse may be missing from the reply; a null list adds nothing to the total.
    for (const auto* list : {&w->Wallet->FreeGoldCoinWallet, &w->Wallet->GoldCoinWallet})
      if (*list)
        for (const auto& r : **list) total += r.Amount;
    return total;
  };

  pc::ReqBuyAndUseItem_data buy;
  // Two at 120 cost 240 of the 300 coins, which leaves 60. The food goes from nothing to 2 x 1000.
  buy.UseItem = std::make_shared<pc::InvenItem>(Item(3, 2));
  EXPECT_EQ((ErrorOf<pc::ReqBuyAndUseItem_data, pc::RspBuyAndUseItem_data>(buy)), E::EC_None);
  EXPECT_EQ(gold(), 60);
  EXPECT_EQ(HeldCount(3), 2);  // held stack untouched
  EXPECT_EQ(FoodHeld(), 2000);
  buy.UseItem->ItemCount = 1;  // 120 more than the 60 left: refused, nothing spent
  EXPECT_EQ((ErrorOf<pc::ReqBuyAndUseItem_data, pc::RspBuyAndUseItem_data>(buy)),
            E::EC_InsufficientWallet);
  EXPECT_EQ(gold(), 60);

  pc::ReqBuyAtShopByGoldCoin_data shop;
  shop.GoodsType = 7;
  // Three purchases of five add 15 to the two held, making 17, and cost 3 x 10 of the 60 coins.
  shop.Count = 3;
  EXPECT_EQ((ErrorOf<pc::ReqBuyAtShopByGoldCoin_data, pc::RspBuyAtShopByGoldCoin_data>(shop)),
            E::EC_None);
  EXPECT_EQ(HeldCount(3), 17);
  EXPECT_EQ(gold(), 30);

  std::shared_ptr<pc::RspOpenGachaBoxItem_data> drawn;
  pc::ReqOpenGachaBoxItem_data open;
  // The box has a single possible draw, so the reward is known in advance: two of item 4. Opening
  // takes the one box and the one key.
  open.UseItem = std::make_shared<pc::InvenItem>(Item(25365, 1));
  hub_->Send(open, [&](const std::shared_ptr<pc::RspOpenGachaBoxItem_data>& r) { drawn = r; });
  ASSERT_TRUE(PumpUntil([&] { return drawn != nullptr; }));
  ASSERT_TRUE(drawn->RewardItemList && drawn->RewardItemList->size() == 1u);
  EXPECT_EQ(drawn->RewardItemList->front().ItemType, 4);
  EXPECT_EQ(HeldCount(25365), 0);
  EXPECT_EQ(HeldCount(5634), 0);
  EXPECT_EQ(HeldCount(4), 2);
  // No box left: refused.
  EXPECT_EQ((ErrorOf<pc::ReqOpenGachaBoxItem_data, pc::RspOpenGachaBoxItem_data>(open)),
            E::EC_InsufficientItem);
}

}  // namespace
