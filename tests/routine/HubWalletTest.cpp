/*
 * Covers the two ways of refreshing the wallet and the popups that open when a resource is short.
 * UpdateWalletInfo either takes a wallet already at hand and stores it at once, or takes a
 * callback, sends a request and waits for the answer. Storing a given wallet also calls the
 * attached views and recounts the board quests. Popups are read as text events from the fake
 * service, and pressing the stored button shows where they lead.
 */
#include "HubFixture.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/LoginCommands.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/QuestBoardTable.h"

namespace hubtest {
namespace {

using core::services::ResourcesShopTab;
using nDataTables::StackableType;

std::shared_ptr<pc::Wallet> WalletOf(int64_t wood) {
  auto w = std::make_shared<pc::Wallet>();
  w->RcsWallet = std::vector<pc::Resource>{{static_cast<uint16_t>(StackableType::RT_Wood), wood}};
  return w;
}

TEST_F(HubTest, WalletFromTheClockReplyCreatesTheRecordAndRefreshesViews) {
  MakeView("v");
  Frame(0.01);
  int refreshed = 0;
  auto view = hub_->AttachResView([&refreshed] { ++refreshed; });
  hub_->AttachResView(view);                                // twice: called twice
  core::GameData::MyTownInfo->MyWalletInfo_data = nullptr;  // no wallet reply yet
  hub_->UpdateWalletInfo(WalletOf(10));
  ASSERT_NE(core::GameData::MyTownInfo->MyWalletInfo_data, nullptr);
  EXPECT_EQ((*core::GameData::MyTownInfo->MyWalletInfo_data->Wallet->RcsWallet)[0].Amount, 10);
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:wallet"});
  // One detach removes one of the two registrations, so the next refresh raises the count from 2
  // to 3.
  hub_->DetachResView(view);
  hub_->UpdateWalletInfo(WalletOf(11));
  EXPECT_EQ(refreshed, 3);
}

// A board quest to hold wood follows the wallet: counted up to its goal at each refresh.
TEST_F(HubTest, AWalletChangeRecountsTheQuestsToHoldResources) {
  auto row = std::make_shared<nDataTables::cQuestBoard_ConsumeResource>();
  row->StackableType = StackableType::RT_Wood;
  core::QuestBoardProgressData quest;
  quest.questIDX = 2;
  quest.purposeCount = 100;
  quest.questBoard_ConsumeResource = row;
  quest.resData = std::make_shared<pc::QuestBoardQuestInfo>();
  quest.resData->Progress =
      static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Progress);
  core::GameData::QuestInfo->QuestBoardData = {quest};
  // The list holds its own copy of the quest, so the checks need the entry in it; the local one
  // keeps its old count.
  auto& held = core::GameData::QuestInfo->QuestBoardData[0];
  hub_->UpdateWalletInfo(WalletOf(40));
  EXPECT_EQ(held.progressCount, 40);
  // 250 is above the goal, so the count stops at 100 and the quest becomes complete.
  hub_->UpdateWalletInfo(WalletOf(250));
  EXPECT_EQ(held.progressCount, 100);
  EXPECT_EQ(held.resData->Progress,
            static_cast<uint16_t>(nDataTables::QuestBoardProgressType::QBPT_Complete));
  // GameData is static and outlives the test, so the quest is taken out again.
  core::GameData::QuestInfo->QuestBoardData.clear();
}

TEST_F(HubTest, WalletRequestReplacesTheReplyAndRunsTheCallbackOnlyOnSuccess) {
  int done = 0;
  const auto before = core::GameData::MyTownInfo->MyWalletInfo_data;
  hub_->UpdateWalletInfo([&done] { ++done; });
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::MyWalletInfo);
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotIndicator);
  auto failed = std::make_shared<pc::RspMyWalletInfo_data>();
  failed->Error = nDataTables::ErrorCode::EC_Apifail;
  // An error leaves both record and callback alone: the pointer held before is still there
  // afterwards.
  svc_.net.Reply(0, failed);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(core::GameData::MyTownInfo->MyWalletInfo_data, before);

  hub_->UpdateWalletInfo([&done] { ++done; });
  auto ok = std::make_shared<pc::RspMyWalletInfo_data>();
  ok->Wallet = WalletOf(5);
  svc_.net.Reply(1, ok);
  EXPECT_EQ(done, 1);
  // The reply object itself becomes the record, not a copy of it.
  EXPECT_EQ(core::GameData::MyTownInfo->MyWalletInfo_data, ok);
}

TEST_F(HubTest, ShortagePopupLeadsToAPackageOrFallsBackByType) {
  svc_.localization.texts[{"String_UI_WallInfo", 10008}] = "Lack of {0}: {1}";
  struct Case {
    StackableType type;
    bool package;
    std::string button;
    std::string after;  // what pressing the button opens
  };
  // A package on sale decides the iron case. Without one, wood opens the resource shop, gold coins
  // lead to a question, and silver coins get a button that opens nothing.
  const std::vector<Case> cases = {
      {StackableType::RT_Wood, false, "String_UI_WallInfo:10007", "resshop:1:0"},
      // The gold-coin offer: with no package either, the question that leads to the gold shop.
      {StackableType::ST_GoldCoin, false, "String_UI_WallInfo:10007",
       "ok:String_UI_Common:100004|String_UI_Common:100003|String_UI_Common:100005"},
      {StackableType::RT_SilverCoin, false, "String_UI_Common:100005", ""},
      {StackableType::RT_Iron, true, "String_UI_WallInfo:10007",
       "goldbuy:NCPAGT_Normal_Building_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(base::EnumName(c.type));
    svc_.popups.events.clear();
    svc_.rules.packageOnSale =
        c.package ? std::optional(nDataTables::NormalCashPackageGroupType::NCPAGT_Normal_Building_1)
                  : std::nullopt;
    hub_->OpenLackResourcePopup(c.type, 1500);
    ASSERT_EQ(svc_.popups.events.size(), 1u);
    // The template's {0} takes the resource name and {1} the amount with a thousands separator,
    // 1500 as 1,500.
    EXPECT_EQ(svc_.popups.events[0],
              "ok:|Lack of res:" + base::EnumName(c.type) + ": 1,500|" + c.button);
    svc_.popups.okButton();
    // The popup itself is the first event, so a button that leads nowhere leaves the count at 1.
    EXPECT_EQ(svc_.popups.events.size(), c.after.empty() ? 1u : 2u);
    if (!c.after.empty()) {
      EXPECT_EQ(svc_.popups.events.back(), c.after);
    }
  }
}

TEST_F(HubTest, ResourceShopTabByType) {
  EXPECT_EQ(routine::GameRoutine::GetResourcesShopTap(StackableType::RT_Wood),
            ResourcesShopTab::Wood);
  EXPECT_EQ(routine::GameRoutine::GetResourcesShopTap(StackableType::RT_SilverCoin),
            ResourcesShopTab::Silver);
  EXPECT_EQ(routine::GameRoutine::GetResourcesShopTap(StackableType::ST_GoldCoin),
            ResourcesShopTab::Food);
  // Opening the shop with a needed resource ends the event in 1, where the shop reached from the
  // shortage popup ends in 0.
  hub_->OpenResourcesShop(core::services::NeededResource{StackableType::RT_Stone, 9});
  EXPECT_EQ(svc_.popups.Last(), "resshop:2:1");
}

}  // namespace
}  // namespace hubtest
