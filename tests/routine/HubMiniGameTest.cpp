/*
 * Runs the hub's mini-game charges and plays, a crown coin purchase and the jackpot toasts against
 * a network whose replies each test gives by hand. The setup installs item and charge rows, then
 * adds a listener that writes each hook it hears into the fixture's journal. Results are read from
 * that journal, the inventory, the town's play data, the popups and the list of sent commands.
 * Replies are addressed by position in that list, so clearing it or sending one more command
 * shifts the numbers a test must use.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubItemFixture.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/MiniGameTable.h"
#include "tables/groups/ShopTable.h"
#include "widgets/Markup.h"

namespace hubtest {
namespace {

using nDataTables::ItemType;
using nDataTables::MiniGameType;

constexpr uint16_t kSlotTicket = 6400, kCardTicket = 6401;
constexpr uint16_t kCrownCoin = 6510;

// What the mini-game hooks hear, with the commands sent by then.
class MiniGameListener : public core::GameNotification {
 public:
  // Borrowed from the fixture and null until SetUp fills it in. The hooks use it unchecked, so it
  // has to be set before a frame or a reply can reach this listener.
  std::vector<std::string>* journal = nullptr;
  void OnResetMiniGameFreeTicket(MiniGameType type) override {
    journal->push_back("charged " + std::to_string(static_cast<int>(type)));
  }
  void OnResetMiniGameFreeTicket() override { journal->push_back("charged"); }
  // Writes the number of rewards, and 0 when the result carries no list at all, so an absent list
  // and an empty one read the same.
  void OnPlayCardGameResult(const pc::MiniGamePlayResult& r) override {
    journal->push_back("card " + std::to_string(r.RewardTypeList ? r.RewardTypeList->size() : 0));
  }
};

class HubMiniGameTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    // The braces around 700 give it the type of the constants, as a braced list in a range-for
    // must have one element type.
    for (uint16_t type : {kSlotTicket, kCardTicket, kCrownCoin, uint16_t{700}}) {
      nDataTables::cItem_List row;
      row.ItemTypeNum = static_cast<ItemType>(type);
      row.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
      items_->Item_List.push_back(row);
    }
    Install();
    auto games = std::make_shared<nDataTables::cMiniGameTable>();
    // These counts are what one charge credits: three slot tickets and two card tickets, the
    // numbers the charge test expects in the inventory.
    for (auto [type, ticket, count] : {std::tuple{MiniGameType::MGT_SlotMachine, kSlotTicket, 3},
                                       std::tuple{MiniGameType::MGT_CardGame, kCardTicket, 2}}) {
      nDataTables::cMiniGame_Free row{};
      row.MiniGameType = type;
      row.ChargeItem = static_cast<ItemType>(ticket);
      row.ChargeCount = count;
      games->MiniGame_Free.push_back(row);
    }
    datatables::Install(games);
    listener_ = engine_->CreateObject("listener")->AddComponent<MiniGameListener>();
    listener_->journal = &journal_;
    // A frame passes first and the journal is emptied after it, so a test sees only what it causes
    // itself.
    Frame(0.01);
    journal_.clear();
  }
  std::vector<std::string> Commands() {
    std::vector<std::string> out;
    for (const auto& s : svc_.net.sent) out.push_back(base::EnumName(s.command));
    return out;
  }
  MiniGameListener* listener_ = nullptr;
};

TEST_F(HubMiniGameTest, AChargeCreditsEachGameThenReloadsBothCounters) {
  struct Case {
    std::vector<uint16_t> charged;
    std::vector<std::string> heard;
    int64_t slot, card;
  };
  // Each case gives the games charged, the hooks heard in order, and the tickets then held. The
  // hook without a type comes last, once, even when no game was charged.
  const Case cases[] = {
      {{1, 2}, {"charged 1", "charged 2", "charged"}, 3, 2},
      {{}, {"charged"}, 0, 0},
      {{9, 2}, {"charged 2", "charged"}, 0, 2},  // a game without a row is skipped
  };
  for (const Case& c : cases) {
    // The number of hooks heard differs between the cases (3, 1 and 2), so it is enough to name
    // the failing one.
    SCOPED_TRACE(c.heard.size());
    Inven().clear();
    journal_.clear();
    // Emptying the list makes the charge command 0 again in each pass, and the two reloads 1 and
    // 2.
    svc_.net.sent.clear();
    hub_->ReqResetMiniGameFreeTicket(net::SendType::NotIndicator);
    EXPECT_EQ(svc_.net.sent.at(0).sendType, net::SendType::NotIndicator);
    auto rsp = std::make_shared<pc::RspResetMiniGameFreeTicket_data>();
    rsp->ChargedMiniGameList = c.charged;
    svc_.net.Reply(0, rsp);
    EXPECT_EQ(journal_, c.heard);
    EXPECT_EQ(Held(kSlotTicket), c.slot);
    EXPECT_EQ(Held(kCardTicket), c.card);
    ASSERT_EQ(Commands(), (std::vector<std::string>{"ResetMiniGameFreeTicket",
                                                    "GetLordMiniGameInfo", "GetLordMiniGameInfo"}));
    EXPECT_EQ(svc_.net.Request<pc::ReqGetLordMiniGameInfo_data>(1)->MiniGameType, 1);
    EXPECT_EQ(svc_.net.Request<pc::ReqGetLordMiniGameInfo_data>(2)->MiniGameType, 2);
  }
  auto card = std::make_shared<pc::RspGetLordMiniGameInfo_data>();
  card->DailyPlayCount = 4;
  // The list still holds the commands of the last case, so 2 is its card game reload. The reply
  // must land in the card record and leave the slot machine's alone.
  svc_.net.Reply(2, card);
  EXPECT_EQ(core::GameData::MyTownInfo->CardGamePlayData, card);
  EXPECT_NE(core::GameData::MyTownInfo->SlotmachinePlayData, card);
}

TEST_F(HubMiniGameTest, PlaysRaiseTheDailyCountWhenSentOrCompleted) {
  auto& town = *core::GameData::MyTownInfo;
  town.SlotmachinePlayData = nullptr;  // not loaded yet: nothing to raise, no record made up
  // This play is still sent, as command 0, though there is no record to count it in. That is why
  // the next play is answered as command 1.
  hub_->ReqPlayMiniGameSlotMachine(nullptr);
  EXPECT_EQ(town.SlotmachinePlayData, nullptr);
  town.SlotmachinePlayData = std::make_shared<pc::RspGetLordMiniGameInfo_data>();
  town.CardGamePlayData = std::make_shared<pc::RspGetLordMiniGameInfo_data>();
  int replies = 0;
  hub_->ReqPlayMiniGameSlotMachine(
      [&](const std::shared_ptr<pc::RspPlayMiniGame_data>&) { ++replies; });
  // Counted before the reply: a refused play keeps it until the next load.
  EXPECT_EQ(town.SlotmachinePlayData->DailyPlayCount, 1);
  svc_.net.Reply(1, std::make_shared<pc::RspPlayMiniGame_data>());
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(svc_.net.Request<pc::ReqPlayMiniGame_data>(1)->MiniGameType, 1);

  hub_->ReqPlayCardGame();
  EXPECT_EQ(svc_.net.Request<pc::ReqPlayMiniGame_data>(2)->MiniGameType, 2);
  // Unlike the slot machine, a card game is counted when its reply arrives: 0 after sending, 1
  // after the reply.
  EXPECT_EQ(town.CardGamePlayData->DailyPlayCount, 0);
  auto rsp = std::make_shared<pc::RspPlayMiniGame_data>();
  rsp->MiniGamePlayResult = std::make_shared<pc::MiniGamePlayResult>();
  rsp->MiniGamePlayResult->RewardTypeList = std::vector<uint16_t>{1, 2, 3};
  svc_.net.Reply(2, rsp);
  EXPECT_EQ(town.CardGamePlayData->DailyPlayCount, 1);
  EXPECT_EQ(journal_, std::vector<std::string>{"card 3"});
}

TEST_F(HubMiniGameTest, ACrownCoinPurchaseCreditsGoodsTakesCoinsAndToastsTheCount) {
  auto shop = std::make_shared<nDataTables::cShopTable>();
  nDataTables::cItem_Goods_Mapping mapping{};
  mapping.GoodsType = static_cast<nDataTables::GoodsType>(900);
  mapping.ItemType = static_cast<ItemType>(700);
  mapping.Amount = 5;
  shop->Item_Goods_Mapping.push_back(mapping);
  nDataTables::cCrownCoinShop_GoodsMapping price{};
  price.GoodsType = mapping.GoodsType;
  price.CrownCoin = 10;
  shop->CrownCoinShop_GoodsMapping.push_back(price);
  datatables::Install(shop);
  // Exactly the price of the purchase: 3 goods at 10 coins take all 30, and 3 times the mapped
  // amount of 5 credits 15 items.
  Hold(kCrownCoin, 30);
  hub_->ReqBuyAtShopByCrownCoin(mapping.GoodsType, 3);
  auto req = svc_.net.Request<pc::ReqBuyAtShopByCrownCoin_data>(0);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->GoodsType, 900);
  EXPECT_EQ(req->Count, 3);
  svc_.net.Reply(0, std::make_shared<pc::RspBuyAtShopByCrownCoin_data>());
  EXPECT_EQ(Held(700), 15);
  EXPECT_EQ(Held(kCrownCoin), 0);
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::BuyItem);
  EXPECT_EQ(svc_.popups.notices[0].value, 700);
  // The toast gives the number of goods bought, 3, and not the 15 items they contain.
  EXPECT_EQ(svc_.popups.notices[0].count, 3);

  // Goods the sheets do not know: nothing guessed, the inventory asked for again.
  svc_.net.sent.clear();
  hub_->ReqBuyAtShopByCrownCoin(static_cast<nDataTables::GoodsType>(901), 1);
  svc_.net.Reply(0, std::make_shared<pc::RspBuyAtShopByCrownCoin_data>());
  EXPECT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"BuyAtShopByCrownCoin", "Inventory"}));
}

TEST_F(HubMiniGameTest, TheOwnJackpotToastWaitsFiveSecondsAnotherShowsNextFrame) {
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Nickname = "Aldric";
  svc_.localization.texts[{"String_Name_ChattingFormat", 34}] = "{0} won {1}";
  pc::NotiMinigameJackpot_data mine;
  mine.JackpotRewardType = kCrownCoin;
  mine.JackpotRewardValue = 500;
  mine.LordNickname = "Aldric";
  // The copy differs from the first push in its name alone, so the name decides which toast is
  // delayed.
  pc::NotiMinigameJackpot_data other = mine;
  other.LordNickname = "[b]Brenna[/b]";
  // The own jackpot arrives first yet shows second, so its wait doesn't hold up the toasts behind
  // it.
  hub_->OnContinentJackpotNoti(mine);
  hub_->OnContinentJackpotNoti(other);
  EXPECT_TRUE(svc_.popups.notices.empty());
  Frame(0.02);
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::GMNotice);
  // Another lord's name stays plain text.
  EXPECT_EQ(svc_.popups.notices[0].text.rfind(widgets::EscapeMarkup("[b]Brenna[/b]") + " won ", 0),
            0u);
  // The clock stands at 4.92 seconds after this frame, just short of five, and at 5.12 after the
  // next.
  Frame(4.9);
  EXPECT_EQ(svc_.popups.notices.size(), 1u);
  Frame(0.2);
  ASSERT_EQ(svc_.popups.notices.size(), 2u);
  EXPECT_NE(svc_.popups.notices[1].text.find("Aldric"), std::string::npos);
}

}  // namespace
}  // namespace hubtest
