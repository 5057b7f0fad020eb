// Buying items with gold, the use and buy popups, lucky boxes, recalls and the lord's stamina,
// as the hub applies them.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HubItemFixture.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/march/FieldShopMarchTarget.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/groups/VIPTable.h"

namespace hubtest {
namespace {

using nDataTables::ExpressionType;
using nDataTables::InventoryLocationType;
using nDataTables::ItemType;
using nDataTables::ItemUseType;
using testsupport::kSec;
using HP = core::services::HubPopup;

// Listener the hub's notifications reach. It journals the hooks it overrides, so a test can
// compare what was heard and in what order; hooks it leaves alone, such as a changed stack, leave
// no trace there.
struct ItemBuyView : core::GameNotification {
  // Borrowed from the fixture. The hooks write through it without a null check, so SetUp points it
  // at journal_ as soon as the component exists.
  std::vector<std::string>* journal = nullptr;
  int64_t boughtCount = 0;
  void OnNotiBuyAndUseItem(ItemType, int64_t count) override {
    boughtCount = count;
    journal->push_back("bought");
  }
  void OnNotiRecieveGachaItem(const std::vector<pc::InvenItem>& items) override {
    journal->push_back("gacha " + std::to_string(items.size()));
  }
  void OnUpdateLordStamina() override { journal->push_back("stamina"); }
  void OnUpdateLordLevelUp(const pc::NotiLevelup_data&) override { journal->push_back("levelup"); }
  void OnCancelMultiMarch() override { journal->push_back("cancelmulti"); }
};

// Drives the hub through its buy, use and popup calls and answers by hand with svc_.net.Reply.
// Order matters within a test: rows first, then Install, then gold and held stacks, then the call.
// Requests are addressed by their index in svc_.net.sent.
class HubItemBuyTest : public HubItemFixture {
 protected:
  static constexpr uint16_t kBuff = 910;
  static constexpr uint16_t kBox = 911;
  static constexpr uint16_t kKey = 912;
  static constexpr uint16_t kPlain = 913;

  // The base SetUp comes first because it creates items_ and the town records the helpers below
  // write into.
  void SetUp() override {
    HubItemFixture::SetUp();
    view_ = engine_->CreateObject("v")->AddComponent<ItemBuyView>();
    view_->journal = &journal_;
    Frame(0.01);
  }
  // Adds to items_ alone, so Install has to follow before the hub can find the row. The cost is
  // the gold price of one; duplicated set to 0 marks an item used one at a time.
  void AddRow(uint16_t type, ItemUseType use, int32_t cost, int duplicated = 1) {
    nDataTables::cItem_List row;
    row.ItemTypeNum = static_cast<ItemType>(type);
    row.ItemUseType = use;
    row.InventoryLocationType = InventoryLocationType::ILT_Inventory;
    row.GoldCoinCost = cost;
    row.DuplicatedUse = duplicated;
    items_->Item_List.push_back(row);
  }
  // Replaces the wallet rather than adding to it: Gold(249) followed by Gold(999) leaves 999.
  void Gold(int64_t amount) {
    auto& wallet = core::GameData::MyTownInfo->MyWalletInfo_data;
    wallet = std::make_shared<pc::RspMyWalletInfo_data>();
    wallet->Wallet = std::make_shared<pc::Wallet>();
    pc::Resource gold;
    gold.Type = 1;
    gold.Amount = amount;
    wallet->Wallet->FreeGoldCoinWallet = std::vector<pc::Resource>{gold};
  }
  // A reference into the live lord record: what a test writes here is what the hub reads next, and
  // the hub's changes show through it.
  pc::MyLordObj& Lord() { return *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo; }
  // First argument of the popup last shown, read as the given offer type. The pointer form of
  // any_cast yields null for another type instead of throwing, so a test can assert on the kind of
  // offer. The pointer looks into the recorded arguments; use it before the next popup replaces
  // them.
  template <class Offer>
  const Offer* OfferShown() const {
    return svc_.popups.popupArgs.empty() ? nullptr
                                         : std::any_cast<Offer>(&svc_.popups.popupArgs[0]);
  }
  std::string Popup(HP type) const { return "popup:" + std::to_string(static_cast<int>(type)); }

  ItemBuyView* view_ = nullptr;
};

TEST_F(HubItemBuyTest, BuyAndUseLeavesTheHeldStackAndHearsTheWholeCount) {
  AddRow(kPlain, ItemUseType::IUT_Resource, 40);
  Install();
  Hold(kPlain, 3);
  // 1 << 33 is 8,589,934,592; cut to 32 bits it would become 0.
  const int64_t many = int64_t{1} << 33;  // past 32 bits
  hub_->ReqBuyAndUseItem(kPlain, many);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::BuyAndUseItem);
  EXPECT_EQ(svc_.net.Request<pc::ReqBuyAndUseItem_data>(0)->UseItem->ItemCount, many);
  // The reply is left at its defaults, so the count the view hears has to come from the request
  // being answered.
  svc_.net.Reply(0, std::make_shared<pc::RspBuyAndUseItem_data>());
  EXPECT_EQ(Held(kPlain), 3);  // the bought ones were used, not taken from the stack
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 1u);
  EXPECT_EQ(view_->boughtCount, many);
  EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::UseItem);
}

TEST_F(HubItemBuyTest, TheUseOrBuyPopupFollowsTheHeldCountAndCapsIt) {
  AddRow(kPlain, ItemUseType::IUT_Resource, 40);
  AddRow(kBox, ItemUseType::IUT_Resource, 40, /*duplicated=*/0);
  Install();
  Gold(130);
  hub_->OpenPopupItemUseBuy(kPlain);  // none held: the many-item buy popup, 130 / 40 = 3
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::ManyItemBuy));
  ASSERT_NE(OfferShown<core::services::ItemBuyOffer>(), nullptr);
  EXPECT_EQ(OfferShown<core::services::ItemBuyOffer>()->maxCount, 3);
  // Calling the offer's callback stands for pressing the button; the chosen 2, not the cap of 3,
  // goes into the request.
  OfferShown<core::services::ItemBuyOffer>()->onBuy(2);
  EXPECT_EQ(svc_.net.Request<pc::ReqBuyAndUseItem_data>(0)->UseItem->ItemCount, 2);

  // With a stack held the cap switches from gold to the held count: 7, though the wallet still
  // pays for 3.
  Hold(kPlain, 7);
  hub_->OpenPopupItemUseBuy(kPlain);
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::ManyItemUse));
  EXPECT_EQ(OfferShown<core::services::ItemUseOffer>()->maxCount, 7);
  OfferShown<core::services::ItemUseOffer>()->onUse(4);
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::UseItem);
  // Index 1, since the purchase above took index 0.
  EXPECT_EQ(svc_.net.Request<pc::ReqUseItem_data>(1)->UseItem->ItemCount, 4);
  EXPECT_EQ(svc_.popups.Count("close:"), 2);  // both use popups close

  Hold(kBox, 1);
  hub_->OpenPopupItemUseBuy(kBox);  // one at a time
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::OneItemUse));
}

TEST_F(HubItemBuyTest, AVipPointItemOffersOnlyTheItemsStillUseful) {
  constexpr uint16_t kVip = 914;
  AddRow(kVip, ItemUseType::IUT_VIPpoint, 40);
  items_->Item_VIPpointItem.push_back({.ItemTypeNum = ItemType(kVip), .VIPpointAmount = 100});
  Install();
  auto vip = std::make_shared<nDataTables::cVIPTable>();
  vip->VIP_Attribute = {{.VipPointRequired = 0}, {.VipPointRequired = 1000}};
  datatables::Install(vip);
  Hold(kVip, 7);
  // 250 / 100 is rounded up, because the third item still brings the missing 50. Seven are held,
  // so the need and not the stack sets the cap.
  Lord().VipPoint = 750;  // 250 to the top: three items of 100
  hub_->OpenPopupItemUseBuy(kVip);
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::ManyItemUse));
  ASSERT_NE(OfferShown<core::services::ItemUseOffer>(), nullptr);
  EXPECT_EQ(OfferShown<core::services::ItemUseOffer>()->maxCount, 3);
  Lord().VipPoint = 1000;  // at the top: nothing is useful, a toast and no popup
  // Drops the first popup's events so the next call's single toast can be counted exactly.
  svc_.popups.events.clear();
  hub_->OpenPopupItemUseBuy(kVip);
  ASSERT_EQ(svc_.popups.events.size(), 1u);
  // rfind with position 0 looks at the start alone, which makes this a starts-with check.
  EXPECT_EQ(svc_.popups.events[0].rfind("notify:", 0), 0u) << svc_.popups.events[0];
}

TEST_F(HubItemBuyTest, ARunningBuffAsksFirstByItsOverlapAndThenOneIsUsedOrBought) {
  AddRow(kBuff, ItemUseType::IUT_Timebuff, 90);
  // The question depends on three records agreeing on buff id 5: this item row, the effect row
  // with its overlap setting, and the running buff below.
  items_->Item_TimeBuffItem.push_back(
      {.ItemTypeNum = ItemType(kBuff), .BuffEffectIDType = nDataTables::BuffEffectIDType(5)});
  Install();
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  effects->Buff_Attribute.push_back(
      {.BuffEffectIDType = nDataTables::BuffEffectIDType(5), .BuffTimeOverlap = 1});
  datatables::Install(effects);
  auto& buffs = core::GameData::MyTownInfo->MyBuffEffectInfo_data;
  buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  pc::Buff running;
  running.BuffID = 5;
  buffs->BuffEffectInfo->BuffList = std::vector<pc::Buff>{running};
  Hold(kBuff, 2);

  hub_->OpenPopupItemUseBuy(kBuff);
  ASSERT_EQ(svc_.popups.Count("ok:"), 1);
  // The use waits for this callback. Two are held, but the confirmed use takes one.
  svc_.popups.okButton();
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqUseItem_data>(0)->UseItem->ItemCount, 1);

  // Two are still held, yet this entry goes to buying and does not fall back on the stack.
  hub_->OpenPopupForItemBuyPopup(kBuff);  // buy mode: the gold confirmation at the item's price
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::UseGoldCoin));
  const auto* offer = OfferShown<core::services::GoldCoinOffer>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->price, 90);
  offer->onOk();
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::BuyAndUseItem);
}

TEST_F(HubItemBuyTest, ABoxOpensThePopupOfItsStyleAndAGachaReplySpendsBoxAndKeys) {
  AddRow(kBox, ItemUseType::IUT_GachaBox, 0, /*duplicated=*/0);
  AddRow(kKey, ItemUseType::IUT_None, 0);
  AddRow(kPlain, ItemUseType::IUT_RandomFixRewardBox, 0, /*duplicated=*/0);
  // Reward type 3 gets a general-inventory row, as that is the list Held reads.
  AddRow(3, ItemUseType::IUT_Resource, 0);
  items_->GachaBox_Attribute.push_back({.GachaBoxItem = ItemType(kBox),
                                        .GachaKey = ItemType(kKey),
                                        .GachaKey_Count = 2,
                                        .ExpressionType = ExpressionType::EPT_Rulet_Icon_BigSize});
  items_->Item_RandomFixRewardBox.push_back(
      {.ItemTypeNum = ItemType(kPlain), .ExpressionType = ExpressionType::EPT_None});
  Install();
  Hold(kBox, 2);
  Hold(kKey, 5);
  Hold(kPlain, 4);

  // False does not mean that nothing was sent. A box without a style issues its use request and
  // still returns false, whereas a plain item returns true with its request.
  EXPECT_FALSE(hub_->ReqUseItem_AfterCheck(kPlain, 3));  // no style: the use goes at once
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqUseItem_data>(0)->UseItem->ItemCount, 3);

  EXPECT_FALSE(hub_->ReqUseItem_AfterCheck(kBox, 1));
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::LuckyBoxRulet));
  const auto* offer = OfferShown<core::services::LuckyBoxOffer>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->gacha);
  EXPECT_EQ(offer->expressionType, static_cast<int32_t>(ExpressionType::EPT_Rulet_Icon_BigSize));
  // Edited in the installed table through the shared items_; the next OpenUILuckyBox picks its
  // popup by the new style without another Install.
  items_->GachaBox_Attribute[0].ExpressionType = ExpressionType::EPT_Rulet_Icon_SmallSize;
  hub_->OpenUILuckyBox(kBox, 1);
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::LuckyBoxRulet));  // both roulettes share the popup
  items_->GachaBox_Attribute[0].ExpressionType = ExpressionType::EPT_SlotMachine;
  hub_->OpenUILuckyBox(kBox, 1);
  EXPECT_EQ(svc_.popups.Last(), Popup(HP::LuckyBoxSlotMachine));

  hub_->ReqOpenGachaBoxItem(kBox);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::OpenGachaBoxItem);
  auto rsp = std::make_shared<pc::RspOpenGachaBoxItem_data>();
  rsp->RewardItemList = std::vector<pc::InvenItem>(3);
  for (auto& item : *rsp->RewardItemList) {
    item.ItemType = 3;
    item.ItemCount = 1;
  }
  journal_.clear();
  svc_.net.Reply(svc_.net.sent.size() - 1, rsp);
  // One opening spends one box and GachaKey_Count keys: 2 - 1 = 1 and 5 - 2 = 3. The rewards add
  // three times one of type 3, which was not held before.
  EXPECT_EQ(Held(kBox), 1);
  EXPECT_EQ(Held(kKey), 3);
  EXPECT_EQ(Held(3), 3);
  // The 3 is the number of reward entries, not a sum of their counts.
  EXPECT_EQ(journal_, std::vector<std::string>{"gacha 3"});
}

TEST_F(HubItemBuyTest, RecallsSendTheirCommandsUngatedAndShowTheTown) {
  hub_->ReqSingleMarchAccelerationByGoldCoin("m-1", 5480);  // takes the speed-up lock
  // The recalls follow in the same frame with no wait; if they shared the speed-up's lock they
  // would be swallowed.
  hub_->ReqCancelSingleMarchByGoldCoin("m-1");
  hub_->ReqCancelSingleMarchByItem("m-1");
  hub_->ReqCancelMultiMarchByItem("r-1");
  hub_->ReqCancelMultiMarchByGoldCoin("r-1");
  ASSERT_EQ(svc_.net.sent.size(), 5u);
  // Compared as plain numbers, which pins the command ids themselves: a single march by gold and
  // by item, then a rally by item and by gold.
  EXPECT_EQ(static_cast<int>(svc_.net.sent[1].command), 122);
  EXPECT_EQ(static_cast<int>(svc_.net.sent[2].command), 120);
  EXPECT_EQ(static_cast<int>(svc_.net.sent[3].command), 279);
  EXPECT_EQ(static_cast<int>(svc_.net.sent[4].command), 280);
  EXPECT_EQ(*svc_.net.Request<pc::ReqCancelMultiMarchByItem_data>(3)->MultiMarchUUID, "r-1");
  // Dropping the speed-up shifts the indexes by one: the single recall by item is now 1 and the
  // rally recall by gold 3.
  svc_.net.sent.erase(svc_.net.sent.begin());
  const std::size_t before = svc_.net.sent.size();
  svc_.net.Reply(1, std::make_shared<pc::RspCancelSingleMarchByItem_data>());
  // By item: the general, ticket and slot material lists are read again.
  std::vector<uint16_t> lists;
  // Looks at the requests the reply has added; one that is not an inventory request yields null
  // and is skipped.
  for (std::size_t i = before; i < svc_.net.sent.size(); ++i)
    if (auto inv = svc_.net.Request<pc::ReqInventory_data>(i)) lists.push_back(inv->InventoryType);
  EXPECT_EQ(lists, (std::vector<uint16_t>{1, 4, 5}));
  // Index 3 still holds, because the inventory requests were appended behind the recalls. A recall
  // paid in gold re-reads the wallet instead of the item lists.
  svc_.net.Reply(3, std::make_shared<pc::RspCancelMultiMarchByGoldCoin_data>());
  EXPECT_EQ(journal_.back(), "cancelmulti");
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyWalletInfo);
}

TEST_F(HubItemBuyTest, StaminaRegeneratesByTheLiveRowAndALevelUpRaisesTheCap) {
  auto lords = std::make_shared<nDataTables::cLordTable>();
  // Three levels with different caps and points, so an answer taken from the wrong row shows up as
  // a wrong number.
  lords->LordStatus.push_back({.LordLevel = 9, .LordMaxRegenStamina = 100, .AcquireSkillPoint = 1});
  lords->LordStatus.push_back(
      {.LordLevel = 10, .LordMaxRegenStamina = 110, .AcquireSkillPoint = 2});
  lords->LordStatus.push_back(
      {.LordLevel = 11, .LordMaxRegenStamina = 120, .AcquireSkillPoint = 4});
  datatables::Install(lords);
  core::GameData::LordSkillInfo->SkillInfo = std::make_shared<pc::RspGetLordSkillInfoList_data>();
  pc::MyLordObj& lord = Lord();
  lord.Level = 9;
  lord.Stamina = 100;  // at the cap
  lord.StaminaRegenPerTick = 10 * kSec;
  svc_.net.tick = 1000 * kSec;
  lord.LastRechargeStaminaTick = svc_.net.tick - 5 * kSec;  // due in 5 s

  // Restarting the clock keeps time spent at the cap from counting towards the next point: the
  // five seconds already run are dropped.
  hub_->StartLordStaminaRegenTimer();  // at the cap: the clock restarts, nothing is added
  EXPECT_EQ(lord.Stamina, 100);
  EXPECT_EQ(lord.LastRechargeStaminaTick, svc_.net.tick);

  pc::NotiLevelup_data up;
  up.Level = 10;
  hub_->UpdateLordLevel(up);
  // 100 plus the cap's rise from 100 to 110.
  EXPECT_EQ(lord.Stamina, 110);  // grows with the cap
  EXPECT_EQ(lord.Level, 10);
  // Sum of the rows up to the new level: 1 + 2 = 3. The 4 of level 11 is not counted yet.
  EXPECT_EQ(core::GameData::LordSkillInfo->SkillInfo->TotalSkillPoint, 3);
  EXPECT_NE(svc_.popups.events.end(),
            std::find(svc_.popups.events.begin(), svc_.popups.events.end(),
                      "popup:" + std::to_string(static_cast<int>(HP::LordLevelUp))));

  // 105 lies above the old cap and below the new one, so a routine still holding the level-9 row
  // would add nothing here.
  lord.Stamina = 105;  // spent some
  journal_.clear();
  // The routine started at level 9; its step at the due moment adds a point by the level-10 row.
  for (int i = 0; i < 12; ++i) Frame(1.0);
  EXPECT_EQ(lord.Stamina, 106);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "stamina"), 1);

  // Above the old cap (100), below the new one (110): still regenerates, up to 110 and no more.
  lord.Stamina = 109;
  for (int i = 0; i < 2; ++i) {
    lord.StaminaRegenPerTick = 10 * kSec;
    // Puts the last recharge one full period back, so a point is due now. The first pass goes from
    // 109 to 110; the second finds the cap and adds nothing.
    lord.LastRechargeStaminaTick = svc_.net.tick - 10 * kSec;
    hub_->LordStaminaRegenStep(svc_.net.tick);
  }
  EXPECT_EQ(lord.Stamina, 110);
  EXPECT_EQ(lord.LastRechargeStaminaTick, svc_.net.tick);  // at the cap the clock restarts
}

// An experience push stores the lord's new total; only a gain shows its toast, with the total
// before it.
TEST_F(HubItemBuyTest, AnExperiencePushStoresTheTotalAndOnlyAGainShowsItsToast) {
  pc::MyLordObj& lord = Lord();
  lord.Experience = 40;
  pc::NotiGetExperience_data push;
  push.GetExp = 0;
  push.CurrentExp = 40;
  hub_->UpdateLordExperience(push);
  EXPECT_TRUE(svc_.popups.notices.empty());
  push.GetExp = 15;
  push.CurrentExp = 55;
  hub_->UpdateLordExperience(push);
  EXPECT_EQ(lord.Experience, 55);
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::Experience);
  // The toast counts from the old total: 40 + 15 = 55, although the record already holds 55 when
  // this is checked.
  EXPECT_EQ(svc_.popups.notices[0].before, 40);
  EXPECT_EQ(svc_.popups.notices[0].value, 15);
}

TEST_F(HubItemBuyTest, AShopPurchaseGrantsCountTimesAmountAndShowsIt) {
  // The item's own price is 0 here, so the cap checked below has to come from the shop's
  // SalesPrice.
  AddRow(kPlain, ItemUseType::IUT_Resource, 0);
  Install();
  auto shop = std::make_shared<nDataTables::cShopTable>();
  // Two sheets work together: the mapping turns goods 77 into ten of kPlain and names the tab, and
  // that tab's sheet holds the price.
  shop->Item_Goods_Mapping.push_back({.GoodsType = nDataTables::GoodsType(77),
                                      .ItemType = ItemType(kPlain),
                                      .Amount = 10,
                                      .ShopTapType = nDataTables::ShopTapType::STT_Buff});
  shop->Shop_Buff.push_back({.GoodsType = nDataTables::GoodsType(77), .SalesPrice = 250});
  datatables::Install(shop);
  Gold(249);
  hub_->OpenPopupItemShopBuy(nDataTables::GoodsType(77));  // not one affordable: the prompt
  EXPECT_EQ(svc_.popups.Count("ok:"), 1);
  Gold(999);
  hub_->OpenPopupItemShopBuy(nDataTables::GoodsType(77));
  // 999 / 250 rounded down; a fourth would need 1000.
  EXPECT_EQ(OfferShown<core::services::ItemBuyOffer>()->maxCount, 3);
  OfferShown<core::services::ItemBuyOffer>()->onBuy(3);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::BuyAtShopByGoldCoin);
  const auto req = svc_.net.Request<pc::ReqBuyAtShopByGoldCoin_data>(svc_.net.sent.size() - 1);
  EXPECT_EQ(req->ShopTab, static_cast<uint16_t>(nDataTables::ShopTapType::STT_Buff));
  // Counts purchases, not items: 3 here, while the grant after the reply is 3 * 10 = 30.
  EXPECT_EQ(req->Count, 3);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspBuyAtShopByGoldCoin_data>());
  EXPECT_EQ(Held(kPlain), 30);
  EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::BuyItem);
  EXPECT_EQ(svc_.popups.notices.back().count, 30);
}

// Goods the shop sheet does not map: the item-type purchase sends nothing, and a reply for such
// goods grants nothing and tells nothing.
TEST_F(HubItemBuyTest, GoodsWithoutAMappingRowAreNeitherBoughtNorGranted) {
  AddRow(kPlain, ItemUseType::IUT_Resource, 0);
  Install();
  datatables::Install(std::make_shared<nDataTables::cShopTable>());
  // Ample gold, so a purchase that is not sent cannot be put down to the price.
  Gold(999);
  const std::size_t sent = svc_.net.sent.size();
  // This overload starts from an item type and has to find its goods in the mapping; with no row
  // there is nothing to name in a request.
  hub_->ReqBuyAtShopByGoldCoin(kPlain, 3);
  EXPECT_EQ(svc_.net.sent.size(), sent);
  // With tab and goods given directly the request goes out unmapped, which lets the reply path
  // meet goods it cannot resolve.
  hub_->ReqBuyAtShopByGoldCoin(nDataTables::ShopTapType::STT_Buff, nDataTables::GoodsType(77), 3);
  ASSERT_EQ(svc_.net.sent.size(), sent + 1);
  const std::size_t notices = svc_.popups.notices.size();
  svc_.net.Reply(sent, std::make_shared<pc::RspBuyAtShopByGoldCoin_data>());
  EXPECT_EQ(Held(kPlain), 0);
  EXPECT_EQ(svc_.popups.notices.size(), notices);
}

// The open speed-up or return popup names the march; short of gold the prompt opens instead.
TEST_F(HubItemBuyTest, TheOpenFieldShopPopupNamesTheMarchOfASpeedUpOrRecallItem) {
  constexpr uint16_t kSpeedUp = 5480, kReturn = 5510;
  AddRow(kSpeedUp, ItemUseType::IUT_MarchAcc, 50);
  AddRow(kReturn, ItemUseType::IUT_Special, 50, /*duplicated=*/0);
  Install();
  Gold(49);
  hub_->ReqBuyAndUseItem(kSpeedUp, 1);
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_EQ(svc_.popups.Count("ok:"), 1);  // no package on sale: the way to the gold shop

  // Exactly the price is enough; 49 was one short.
  Gold(50);
  hub_->ReqBuyAndUseItem(kSpeedUp, 1);  // no speed-up popup open: nothing names a march
  EXPECT_TRUE(svc_.net.sent.empty());
  const routine::FieldShopMarchTarget speedUp{routine::FieldShopMarchAccType::Participant, "m-9",
                                              "r-2"};
  // Registers the address of a local under one popup type, standing in for that popup being open.
  // It has to be cleared before the local goes away, hence the Install with nullptr further down.
  routine::FieldShopMarchTarget::Install(HP::FieldShopMarchAcc, &speedUp);
  Frame(0.5);  // past the speed-up lock of the first try
  hub_->ReqBuyAndUseItem(kSpeedUp, 1);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  // Taking part in a rally selects the participant's speed-up command, which carries both ids.
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::MultiMarchParticipantAccelerationByGoldCoin);
  const auto joined = svc_.net.Request<pc::ReqMultiMarchParticipantAccelerationByGoldCoin_data>(0);
  EXPECT_EQ(*joined->MultiMarchUUID, "r-2");  // the rally first, the lord's own march second
  EXPECT_EQ(*joined->SingleMarchUUID, "m-9");
  routine::FieldShopMarchTarget::Install(HP::FieldShopMarchAcc, nullptr);

  const routine::FieldShopMarchTarget recall{routine::FieldShopMarchAccType::Single, "m-9", ""};
  routine::FieldShopMarchTarget::Install(HP::FieldShopMarchReturn, &recall);
  hub_->ReqBuyAndUseItem(kReturn, 1);
  // False although a request goes out: the recall by item takes the place of the plain use.
  EXPECT_FALSE(hub_->ReqUseItem_AfterCheck(kReturn, 1));
  routine::FieldShopMarchTarget::Install(HP::FieldShopMarchReturn, nullptr);
  ASSERT_EQ(svc_.net.sent.size(), 3u);
  EXPECT_EQ(static_cast<int>(svc_.net.sent[1].command), 122);
  EXPECT_EQ(static_cast<int>(svc_.net.sent[2].command), 120);
  EXPECT_EQ(*svc_.net.Request<pc::ReqCancelSingleMarchByItem_data>(2)->MarchUUID, "m-9");
  // The march commands replace the plain buy and use requests, so neither of those may appear
  // beside them.
  EXPECT_EQ(svc_.net.Count(CommandID::BuyAndUseItem) + svc_.net.Count(CommandID::UseItem), 0u);
}

}  // namespace
}  // namespace hubtest
