/*
 * Drives the hub's HUD, shop, item and countdown calls against fakes that record requests, popups
 * and view notices. A test usually fills shared game data or installs rule tables, calls the hub,
 * answers a sent request by its index and compares what was stored, opened and announced. Views
 * write to one journal, so it shows the order of notices as well as their number. Tables are
 * global, so the fixture resets them on both sides of a test. Countdown tests set end times, start
 * the routine and run frames until entries fall due.
 */
#include <functional>
#include <limits>

#include "HubFixture.h"
#include "core/EventInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/services/Hub.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/event/HubEvents.h"
#include "rules/device/TableCache.h"
#include "rules/event/RankingEventRules.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/SpecialEventTable.h"

namespace hubtest {
namespace {

using core::services::Hub;
using nDataTables::ActionPointRankingGroupType;
using nDataTables::InventoryLocationType;
using nDataTables::ItemType;

// Turns each notice into one journal entry, read back with the view's name in front, as in
// "v:inven". A missing, doubled or misplaced notice then fails a plain comparison of string lists.
struct ShopView : View {
  void OnUpdateAllianceHelpList() override { Write("help"); }
  void OnUpdateAllianceWarInfo() override { Write("war"); }
  void OnEndLordActionCashPackage() override { Write("actionend"); }
  void OnGetVoucherCashPackageInfo() override { Write("voucher"); }
  void OnChangeBuffInfo() override { Write("buff"); }
  void OnChangeRepresentativePackage() override { Write("representative"); }
  // The group number goes into the text so that a test can tell which group was meant: group 2
  // reads "v:rankingtime 2".
  void OnGetRankingEventTime(ActionPointRankingGroupType t) override {
    Write("rankingtime " + std::to_string(static_cast<int>(t)));
  }
  void OnEndRankingEvent(ActionPointRankingGroupType t) override {
    Write("rankingend " + std::to_string(static_cast<int>(t)));
  }
  void OnChangeInvenItem() override { Write("inven"); }
  void OnChangeTicketInvenItem() override { Write("ticket"); }
  void OnUpdateRecommendQuest() override { Write("recommend"); }
};

struct EventView : View {
  void OnUpdateMissionEventRotationInfo() override { Write("rotation"); }
};

class HubHudTest : public HubTest {
 protected:
  // The base set-up runs first, then tables and dictionary are emptied, so a test sees only the
  // rows it installs itself.
  void SetUp() override {
    HubTest::SetUp();
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
    HubTest::TearDown();
  }
  Hub& hub() { return *core::services::Get<Hub>(); }
  // The journal and name are set before the short frame runs, so a notice from then on can be
  // written. Each call makes a further view that writes to the same journal under the same name.
  ShopView* MakeShopView() {
    auto* v = engine_->CreateObject("v")->AddComponent<ShopView>();
    v->journal = &journal_;
    v->name = "v";
    Frame(0.01);
    return v;
  }
  // Lists the commands in sending order. Replies do not remove entries, so a position found here
  // is also the index to answer with, until a test clears the sent list.
  std::vector<CommandID> Commands() const {
    std::vector<CommandID> out;
    for (const auto& s : svc_.net.sent) out.push_back(s.command);
    return out;
  }
  // Items 11 (general), 21 and 22 (tickets), 31 (used at once).
  static void InstallItems() {
    // The location in a row decides where a gain goes: 11 to the inventory, 21 and 22 to the
    // ticket list, 31 to neither. Any other type has no row.
    auto items = std::make_shared<nDataTables::cItemTable>();
    items->Item_List = {
        {.ItemTypeNum = ItemType(11),
         .InventoryLocationType = InventoryLocationType::ILT_Inventory},
        {.ItemTypeNum = ItemType(21), .InventoryLocationType = InventoryLocationType::ILT_Ticket},
        {.ItemTypeNum = ItemType(22), .InventoryLocationType = InventoryLocationType::ILT_Ticket},
        {.ItemTypeNum = ItemType(31),
         .InventoryLocationType = InventoryLocationType::ILT_Immediately}};
    datatables::Install(items);
  }
  static pc::InvenItem Item(uint16_t type, int64_t count) {
    pc::InvenItem i;
    i.ItemType = type;
    i.ItemCount = count;
    return i;
  }
};

// Every HUD and login call reaches the hub: what it sends first, or the popup it opens.
TEST_F(HubHudTest, ForwarderReachesTheHubForEveryHudAndLoginCall) {
  // Holds a call and its outcome before any reply. Commands are compared in full and in order, so
  // an extra request fails a row just as a missing one does.
  struct Case {
    const char* name;
    std::function<void(Hub&)> call;
    std::vector<CommandID> sent;
    std::string popup;  // the popups' last event, when the call opens at once
  };
  // No request is answered here, so calls with several steps show their first step only: the gold
  // shop lists one command although a second follows its reply.
  const std::vector<Case> cases = {
      {"quest",
       [](Hub& h) { h.OpenUI_QuestInfoPopup(); },
       {CommandID::GetQuestBoardInfo, CommandID::GetRecommendQuestList},
       ""},
      {"heroquest", [](Hub& h) { h.OpenUI_HeroQuestPopup(); }, {CommandID::GetPhaseQuestInfo}, ""},
      {"reward",
       [](Hub& h) { h.ReqGetRecommendQuestReward(7); },
       {CommandID::GetRecommendQuestReward},
       ""},
      {"skills", [](Hub& h) { h.OpenGreatmanSkillQuickSlotPopup(); }, {}, "popup:271"},
      {"alliance without one",
       [](Hub& h) { h.OpenAlliancePopup(); },
       {CommandID::AllianceListByPower4Join},
       ""},
      {"help", [](Hub& h) { h.ReqGiveAllAllianceHelp(); }, {CommandID::GiveAllAllianceHelp}, ""},
      {"limit shop",
       [](Hub& h) { h.OpenLimitPackageShop(); },
       {CommandID::GetLimitCashPackageList},
       ""},
      {"newbie",
       [](Hub& h) { h.ReqGetEventNewbieLordInfoForOpenPopup(); },
       {CommandID::GetEventNewbieLordInfo},
       ""},
      {"war",
       [](Hub& h) { h.OpenPopupForAllianceWarInfo(); },
       {CommandID::AllianceGoingSingleMarchWarInfoList,
        CommandID::AllianceCommingSingleMarchWarInfoList,
        CommandID::AllianceGoingMultiMarchWarInfoList,
        CommandID::AllianceCommingMultiMarchWarInfoList,
        CommandID::AllianceCommingMonsterMarchWarInfoList},
       ""},
      {"gold shop",
       [](Hub& h) { h.OpenGoldShop(); },
       {CommandID::GetNormalRecommendCashPackageInfo},
       ""},
      {"mission rotation",
       [](Hub& h) { h.ReqGetMissionEventRontationInfo({}); },
       {CommandID::GetMissionEventInfo},
       ""},
      {"mission event",
       [](Hub& h) { h.ReqGetMyMissionEventInfoForOpenPopup(); },
       {CommandID::GetMyMissionEventInfo},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.net.sent.clear();
    svc_.popups.events.clear();
    c.call(hub());
    EXPECT_EQ(Commands(), c.sent);
    // Last gives an empty string when no popup event was recorded, so rows with an empty popup
    // text assert that the call opens nothing before its reply.
    EXPECT_EQ(svc_.popups.Last(), c.popup);
  }
  // The recommended quest's id travels; the war lists go without the indicator.
  svc_.net.sent.clear();
  hub().ReqGetRecommendQuestReward(7);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetRecommendQuestReward_data>(0)->QuestID, 7);
  svc_.net.sent.clear();
  hub().OpenPopupForAllianceWarInfo();
  for (const auto& s : svc_.net.sent) EXPECT_EQ(s.sendType, net::SendType::NotIndicator);

  // The working list and the countdowns reach the hub too.
  MakeView("w");
  Frame(0.01);
  hub().AddWorkingListNotiCount(nDataTables::WorkinglistNotiCountType(1));
  EXPECT_EQ(journal_, std::vector<std::string>{"w:worklist"});
  hub().StartVoucherCashPackageTimer();
  hub().LordActionCashPackageTimer();
  hub().StartEndActionRankingTimer();
  // Running is checked straight after the start with no frame between, so this shows that the
  // calls reach the routines, not what a step does.
  EXPECT_TRUE(hub_->IEVoucherCashPackageTimer.IsRunning());
  EXPECT_TRUE(hub_->IELordActionCashPackage.IsRunning());
  EXPECT_TRUE(hub_->IEEndActionRankingTimer.IsRunning());
}

// Each opener stores its reply and opens its popup on it; an error reply opens nothing.
TEST_F(HubHudTest, OpenersStoreTheReplyThenOpenTheirPopup) {
  struct Case {
    const char* name;
    std::function<void(Hub&)> call;
    std::function<void(test::FakeHubNet&, bool fail)> answer;  // answers the last request
    std::string popup;
  };
  // Picks the newest request at the moment of the call. The sent list is not cleared in this test,
  // so a fixed index would hit an earlier row. At least one request must have gone out, or the
  // subtraction wraps around.
  auto last = [](test::FakeHubNet& n) { return n.sent.size() - 1; };
  // Marks the reply as failed when asked and hands back the same object. The rows compare shared
  // pointers, which are equal only if the hub kept this very reply and not a copy.
  auto reply = [&](auto rsp, bool fail) {
    if (fail) rsp->Error = nDataTables::ErrorCode::EC_Apifail;
    return rsp;
  };
  const std::vector<Case> cases = {
      {"quest", [](Hub& h) { h.OpenUI_QuestInfoPopup(); },
       [&](test::FakeHubNet& n, bool fail) {
         // This opener sends two requests, the quest board first and the recommended list second.
         // Only the second is answered, so the popup must open without waiting for the board.
         auto rsp = reply(std::make_shared<pc::RspGetRecommendQuestList_data>(), fail);
         rsp->LastRewardIdx = 4;
         n.Reply(last(n), rsp);
         if (!fail) {
           EXPECT_EQ(core::GameData::QuestInfo->RecommendQuestList_data, rsp);
         }
       },
       "popup:93"},
      {"heroquest", [](Hub& h) { h.OpenUI_HeroQuestPopup(); },
       [&](test::FakeHubNet& n, bool fail) {
         auto rsp = reply(std::make_shared<pc::RspGetPhaseQuestInfo_data>(), fail);
         n.Reply(last(n), rsp);
         if (!fail) {
           EXPECT_EQ(core::GameData::QuestInfo->PhaseQuestInfo_data, rsp);
         }
       },
       "popup:97"},
      {"newbie", [](Hub& h) { h.ReqGetEventNewbieLordInfoForOpenPopup(); },
       [&](test::FakeHubNet& n, bool fail) {
         auto rsp = reply(std::make_shared<pc::RspGetEventNewbieLordInfo_data>(), fail);
         n.Reply(last(n), rsp);
         if (!fail) {
           EXPECT_EQ(core::GameData::EventInfo->rspGetEventNewbieLordInfo_data, rsp);
         }
       },
       "popup:301"},
      {"mission event", [](Hub& h) { h.ReqGetMyMissionEventInfoForOpenPopup(); },
       [&](test::FakeHubNet& n, bool fail) {
         n.Reply(last(n), reply(std::make_shared<pc::RspGetMyMissionEventInfo_data>(), fail));
       },
       "popup:296"},
      {"limit shop", [](Hub& h) { h.OpenLimitPackageShop(); },
       [&](test::FakeHubNet& n, bool fail) {
         auto rsp = reply(std::make_shared<pc::RspGetLimitCashPackageList_data>(), fail);
         n.Reply(last(n), rsp);
         if (!fail) {
           EXPECT_EQ(core::GameData::LimitCashPackageList, rsp);
         }
       },
       "popup:345"},
      {"gold shop: recommendations, then the gold states", [](Hub& h) { h.OpenGoldShop(); },
       [&](test::FakeHubNet& n, bool fail) {
         // Two replies in a row are needed. The first sets off the request for the gold states,
         // and the popup comes after the second. An error in the first ends the chain, so the row
         // returns before looking for another request.
         n.Reply(last(n),
                 reply(std::make_shared<pc::RspGetNormalRecommendCashPackageInfo_data>(), fail));
         if (fail) return;
         ASSERT_EQ(n.sent.back().command, CommandID::GetGoldCashPackageStateList);
         auto states = std::make_shared<pc::RspGetGoldCashPackageStateList_data>();
         n.Reply(last(n), states);
         EXPECT_EQ(core::GameData::GoldCashPackageStateList, states);
       },
       "popup:337"},
      {"war board after the fifth list", [](Hub& h) { h.OpenPopupForAllianceWarInfo(); },
       [&](test::FakeHubNet& n, bool fail) {
         // The five war lists are the newest requests, so the first of them sits five from the
         // end. With twelve sent, they are at 7 to 11, and the monster list is first + 4, which is
         // 11.
         const std::size_t first = n.sent.size() - 5;
         n.Reply(first, std::make_shared<pc::RspAllianceGoingSingleMarchWarInfoList_data>());
         n.Reply(first + 1, std::make_shared<pc::RspAllianceCommingSingleMarchWarInfoList_data>());
         n.Reply(first + 2, std::make_shared<pc::RspAllianceGoingMultiMarchWarInfoList_data>());
         n.Reply(first + 3, std::make_shared<pc::RspAllianceCommingMultiMarchWarInfoList_data>());
         // The board waits on the monster list alone.
         n.Reply(
             first + 4,
             reply(std::make_shared<pc::RspAllianceCommingMonsterMarchWarInfoList_data>(), fail));
       },
       "popup:242"},
  };
  // Good replies come first, errors second. Data stored in the first pass is still there in the
  // second, so the error pass judges by popups and skips the comparisons of stored replies.
  for (bool fail : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fail ? " (error)" : ""));
      svc_.popups.events.clear();
      c.call(hub());
      EXPECT_TRUE(svc_.popups.events.empty());  // nothing opens before the reply
      c.answer(svc_.net, fail);
      // The full event list is compared, not its last entry, so a second popup or a toast beside
      // the expected one would also fail the row.
      EXPECT_EQ(svc_.popups.events,
                fail ? std::vector<std::string>{} : std::vector<std::string>{c.popup});
    }
  }
}

TEST_F(HubHudTest, MissionRotationIsKeptAndHeardBeforeTheCallerContinues) {
  auto* view = engine_->CreateObject("v")->AddComponent<EventView>();
  view->journal = &journal_;
  view->name = "v";
  Frame(0.01);
  // The callback writes to the same journal as the view, which makes the order visible: by the
  // time the caller goes on, the views have been told.
  hub().ReqGetMissionEventRontationInfo([&] { journal_.push_back("done"); });
  auto rsp = std::make_shared<pc::RspGetMissionEventInfo_data>();
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(core::GameData::EventInfo->rspGetMissionEventInfo_data, rsp);
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:rotation", "done"}));
}

// Own requests are recognised by comparing nicknames with the lord's. Of the two entries, Brenna's
// goes and Aldwin's, the lord's own, stays.
TEST_F(HubHudTest, HelpingEveryoneKeepsOwnRequestsAndClearsTheWaitingEmbassy) {
  svc_.localization.texts[{"String_UI_Alliance", 10158}] = "Helped everyone";
  auto& town = core::GameData::MyTownInfo;
  town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  town->MyLordInfo_data->LordInfo->Nickname = "Aldwin";
  auto helps = std::make_shared<pc::RspGetAllianceHelpList_data>();
  helps->HelpList.emplace(2);
  (*helps->HelpList)[0].LordNickname = "Brenna";
  (*helps->HelpList)[1].LordNickname = "Aldwin";
  core::GameData::MyAllianceInfo->AllianceHelpList_data = helps;
  using nDataTables::BuildingState;
  // The reply resets only the first of these states to none. An embassy that is upgrading must
  // keep its state, or the local record would lose the upgrade.
  for (BuildingState state :
       {BuildingState::BuildingState_ActivingEmbassy, BuildingState::BuildingState_Upgrading}) {
    SCOPED_TRACE(static_cast<int>(state));
    pc::BuildingObj embassy;
    embassy.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Embassy);
    embassy.State = static_cast<uint16_t>(state);
    // A fresh building record per pass keeps the state cleared by the first pass out of the
    // second. The help list is not refilled: it shrinks from two entries to one in the first pass
    // and must stay at one in the second.
    town->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    town->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{embassy};
    MakeShopView();
    journal_.clear();
    svc_.net.sent.clear();
    hub().ReqGiveAllAllianceHelp();
    // The sent list was cleared before the call, so the help request is at index 0. The reply is
    // left at its defaults; the hub edits the kept list and the embassy itself.
    svc_.net.Reply(0, std::make_shared<pc::RspGiveAllAllianceHelp_data>());
    ASSERT_EQ(helps->HelpList->size(), 1u);
    EXPECT_EQ((*helps->HelpList)[0].LordNickname, "Aldwin");
    const auto expected = state == BuildingState::BuildingState_ActivingEmbassy
                              ? BuildingState::BuildingState_None
                              : state;
    EXPECT_EQ(town->GetBuildingObj(nDataTables::BuildingType::BT_Embassy)->State,
              static_cast<uint16_t>(expected));
    EXPECT_EQ(svc_.popups.Last(), "notify:Helped everyone");
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), "v:help"), journal_.end());
  }
}

TEST_F(HubHudTest, IncreaseItemAddsToTheListOfItsRowAndAnnouncesEachListOnce) {
  InstallItems();
  MakeShopView();
  auto& town = core::GameData::MyTownInfo;
  // The town service is what login shaping and the town call.
  core::services::Get<core::services::HubTown>()->IncreaseItem(11, 2);
  // This gain lands in the slot the first one made: 2 + 3 gives 5. The two calls are not merged,
  // so each gives its own notice.
  hub_->IncreaseItem(11, 3);
  ASSERT_TRUE(town->Inventory_data && town->Inventory_data->Inven);
  ASSERT_EQ(town->Inventory_data->Inven->size(), 1u);  // one slot per type
  EXPECT_EQ((*town->Inventory_data->Inven)[0].Item->ItemCount, 5);
  EXPECT_TRUE((*town->Inventory_data->Inven)[0].New);
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:inven", "v:inven"}));

  journal_.clear();
  hub_->IncreaseItem(31, 1);  // used at once: never stored
  hub_->IncreaseItem(99, 1);  // no row
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(town->TicketInventoryList.empty());

  // A batch: tickets before the general item in the batch, yet the general list is told first.
  hub_->IncreaseItem({Item(21, 1), Item(22, 4), Item(11, 1), Item(31, 9)});
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:inven", "v:ticket"}));
  ASSERT_EQ(town->TicketInventoryList.size(), 2u);
  EXPECT_EQ(town->TicketInventoryList[1].Item->ItemCount, 4);
  EXPECT_EQ((*town->Inventory_data->Inven)[0].Item->ItemCount, 6);
}

// The reply names no reward, so the hub works it out from the tables: quest 7 points to reward 40,
// and that row pays 25 of item 11. The item table is needed too, because the item's row decides
// which list receives it.
TEST_F(HubHudTest, RecommendedQuestRewardPaysItsRowThenAsksForTheLists) {
  InstallItems();
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  quests->Quest_Recommend = {{.QuestIDX = 7, .QuestRewardIDX = 40}};
  datatables::Install(quests);
  auto rewards = std::make_shared<nDataTables::cRewardTable>();
  rewards->FixReward = {{.RewardIDX = 40, .RewardItem1 = ItemType(11), .RewardItem1Count = 25}};
  datatables::Install(rewards);
  MakeShopView();
  hub().ReqGetRecommendQuestReward(7);
  svc_.net.Reply(0, std::make_shared<pc::RspGetRecommendQuestReward_data>());
  auto& inven = core::GameData::MyTownInfo->Inventory_data->Inven;
  ASSERT_TRUE(inven && inven->size() == 1u);
  EXPECT_EQ((*inven)[0].Item->ItemCount, 25);
  // None of the four follow-up requests has been answered when the inventory is checked above, so
  // the 25 items come from the hub's own payment and not from a refreshed record.
  EXPECT_EQ(Commands(),
            (std::vector<CommandID>{CommandID::GetRecommendQuestReward, CommandID::MyLordInfo,
                                    CommandID::MyWalletInfo, CommandID::GetAchievementList,
                                    CommandID::GetRecommendQuestList}));
  svc_.net.Reply(4, std::make_shared<pc::RspGetRecommendQuestList_data>());
  EXPECT_EQ(journal_.back(), "v:recommend");
}

TEST_F(HubHudTest, AFixedRewardFliesItsItemsInOneFlightAndAnEmptyOneNone) {
  RecordedFlight flight;
  // Setting a service returns the one it replaces. It is kept and put back at the end, before the
  // local recorder goes out of scope; otherwise the registry would hold a pointer to a dead
  // object.
  auto* before = core::services::Set<core::services::GatheringFlight>(&flight);
  auto rewards = std::make_shared<nDataTables::cRewardTable>();
  // One reward row with two filled item slots must become one flight of two items, not two
  // flights. No item table is installed, so the reward row alone is enough.
  rewards->FixReward = {{.RewardIDX = 40,
                         .RewardItem1 = ItemType(11),
                         .RewardItem1Count = 25,
                         .RewardItem2 = ItemType(12),
                         .RewardItem2Count = 3}};
  datatables::Install(rewards);
  hub_->MakeGatheringItemEff(40);
  hub_->MakeGatheringItemEff(41);  // no such reward: nothing flies
  ASSERT_EQ(flight.flights.size(), 1u);
  ASSERT_EQ(flight.flights[0].size(), 2u);
  EXPECT_EQ(flight.flights[0][1].ItemCount, 3);
  // Nothing is granted by the flight.
  EXPECT_TRUE(!core::GameData::MyTownInfo->Inventory_data ||
              !core::GameData::MyTownInfo->Inventory_data->Inven ||
              core::GameData::MyTownInfo->Inventory_data->Inven->empty());
  core::services::Set<core::services::GatheringFlight>(before);
}

TEST_F(HubHudTest, AStoryDungeonsRewardsFlyInOneFlightOnTheWayOut) {
  RecordedFlight flight;
  auto* before = core::services::Set<core::services::GatheringFlight>(&flight);
  std::vector<pc::InvenItem> rewards(2);
  rewards[0].ItemType = 3;
  rewards[0].ItemCount = 2;
  rewards[1].ItemType = 4;
  rewards[1].ItemCount = 5;
  hub_->MakeEffecForStoryDungeonExit(rewards);
  // The empty list has to be stopped before the flight service, since even a flight without items
  // would be recorded as a second one.
  hub_->MakeEffecForStoryDungeonExit({});  // nothing found: nothing flies
  ASSERT_EQ(flight.flights.size(), 1u);
  ASSERT_EQ(flight.flights[0].size(), 2u);
  EXPECT_EQ(flight.flights[0][1].ItemCount, 5);
  core::services::Set<core::services::GatheringFlight>(before);
}

TEST_F(HubHudTest, ShopCountdownsDropEndedEntriesAndTellTheViews) {
  constexpr int64_t kSec = 1'000'000'000;
  MakeShopView();
  // The clock starts at 1000 s. The end times below are 1001 s, a few billionths of a second after
  // it, or 1100 s, so a frame of 1.5 s outlasts all but the last.
  svc_.net.time = 1000 * kSec;
  // Game data is given this same pointer below, so the later size check sees what the countdown
  // erased from the shared list.
  auto actions = std::make_shared<std::vector<pc::LordActionCashPackageState>>(3);
  (*actions)[0].ExpireTime = 1001 * kSec;
  (*actions)[1].ExpireTime = 1100 * kSec;
  (*actions)[2].ExpireTime = 1001 * kSec + 5;
  core::GameData::lordActionCashPackageStateList = actions;
  // Voucher 1 of group 2 is on sale twice; the lord's voucher 3 (group 4) runs until 1001 s.
  auto cash = std::make_shared<nDataTables::cCashPackageTable>();
  cash->VoucherCashPackage = {
      {.VoucherCashPackageType = nDataTables::VoucherCashPackageType(1),
       .VoucherCashPackageGroupType = nDataTables::VoucherCashPackageGroupType(2)},
      {.VoucherCashPackageType = nDataTables::VoucherCashPackageType(3),
       .VoucherCashPackageGroupType = nDataTables::VoucherCashPackageGroupType(4)}};
  cash->VoucherCashPackageGroup = {
      {.VoucherCashPackageGroupType = nDataTables::VoucherCashPackageGroupType(2),
       .TownLevelMax = 30}};
  datatables::Install(cash);
  auto limit = std::make_shared<pc::RspGetLimitCashPackageList_data>();
  // Both schedules are for voucher 1 and end one billionth of a second apart, so both are over by
  // the first step.
  limit->VoucherCashPackageList.emplace(2);
  (*limit->VoucherCashPackageList)[0].VoucherCashPackageType = 1;
  (*limit->VoucherCashPackageList)[0].EndTime = 1001 * kSec;
  (*limit->VoucherCashPackageList)[1].VoucherCashPackageType = 1;
  (*limit->VoucherCashPackageList)[1].EndTime = 1001 * kSec + 1;
  limit->VoucherCashPackageStateList.emplace(1);
  (*limit->VoucherCashPackageStateList)[0].VoucherCashPackageType = 3;
  (*limit->VoucherCashPackageStateList)[0].ExpireTime = 1001 * kSec;
  core::GameData::LimitCashPackageList = limit;

  hub_->LordActionCashPackageTimer();
  hub_->StartVoucherCashPackageTimer();
  EXPECT_TRUE(journal_.empty());  // nothing has ended yet
  // Both action packages that expired within the second end in one step. The buyable and the
  // receivable vouchers both change in that step: two notices; one ended schedule leaves per
  // step.
  Frame(1.5);
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"v:actionend", "v:actionend", "v:voucher", "v:voucher"}));
  ASSERT_EQ(actions->size(), 1u);
  EXPECT_EQ((*actions)[0].ExpireTime, 1100 * kSec);
  EXPECT_EQ(limit->VoucherCashPackageList->size(), 1u);
  // The second schedule had already ended by the step before. Taking it off the list now changes
  // no count, so the views hear nothing more.
  Frame(1.0);
  EXPECT_TRUE(limit->VoucherCashPackageList->empty());
  EXPECT_EQ(journal_.size(), 4u);  // the counts did not change again
  datatables::Install(std::make_shared<nDataTables::cCashPackageTable>());
}

// The voucher buffs leave the lord's buff list once their end tick is reached, one notice a
// step whatever their number, and the countdown ends with the last of them; other buffs stay.
TEST_F(HubHudTest, VoucherBuffsLeaveAtTheirEndAndTheCountdownEndsWithTheLast) {
  constexpr int64_t kSec = 1'000'000'000;
  MakeShopView();
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  // A buff counts as a voucher's when its id leads to a group that the display rows list: 70 leads
  // to 7 and 80 to 8, both listed. Buff 5 has no row, so the countdown must leave it alone.
  effects->Buff_Attribute = {
      {.BuffEffectIDType = nDataTables::BuffEffectIDType(70),
       .BuffEffectGroupType = nDataTables::BuffEffectGroupType(7)},
      {.BuffEffectIDType = nDataTables::BuffEffectIDType(80),
       .BuffEffectGroupType = nDataTables::BuffEffectGroupType(8)}};
  effects->VoucherBuff_Display = {{.BuffEffectGroupType = nDataTables::BuffEffectGroupType(7)},
                                  {.BuffEffectGroupType = nDataTables::BuffEffectGroupType(8)}};
  datatables::Install(effects);
  auto& town = *core::GameData::MyTownInfo;
  town.MyBuffEffectInfo_data = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  town.MyBuffEffectInfo_data->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  // This is a reference into the live list, so the checks below see the hub's erasures directly.
  // It relies on the list being changed in place, not replaced.
  auto& buffs = town.MyBuffEffectInfo_data->BuffEffectInfo->BuffList.emplace();
  buffs = {{.BuffID = 70, .EndTick = 10 * kSec},
           {.BuffID = 5, .EndTick = 10 * kSec},  // no voucher's buff
           {.BuffID = 80, .EndTick = 20 * kSec}};
  // This countdown goes by the tick, set by hand, and not by the time value the shop tests use. At
  // 9 s no buff is due.
  svc_.net.tick = 9 * kSec;
  hub_->StartVoucherPackageBuffTimer();
  Frame(0.1);
  EXPECT_TRUE(journal_.empty());
  svc_.net.tick = 10 * kSec;  // at its end tick: gone at the next step, one interval on
  Frame(1.0);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:buff"});
  // Buff 5 has the same end tick as the buff that left, so its staying shows that the voucher
  // group decides, not the tick alone.
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0].BuffID, 5);
  svc_.net.tick = 30 * kSec;
  Frame(1.0);
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:buff", "v:buff"}));
  EXPECT_EQ(buffs.size(), 1u);
  Frame(1.0);
  EXPECT_FALSE(hub_->IEVoucherPackageBuffTimer.IsRunning());

  // Without a voucher buff the countdown ends at its first step and tells nobody.
  journal_.clear();
  hub_->StartVoucherPackageBuffTimer();
  Frame(0.1);
  EXPECT_FALSE(hub_->IEVoucherPackageBuffTimer.IsRunning());
  EXPECT_TRUE(journal_.empty());
  datatables::Install(std::make_shared<nDataTables::cEffectTable>());
}

// A normal package past its end leaves the list the countdown took, and the representative
// package is chosen again once per package that left.
TEST_F(HubHudTest, EndedNormalPackagesLeaveAndTheRepresentativeIsChosenAgainForEach) {
  constexpr int64_t kSec = 1'000'000'000;
  MakeShopView();
  svc_.net.time = 1000 * kSec;
  auto normal = std::make_shared<pc::RspGetNormalCashPackageInfo_data>();
  auto& list = normal->PackageList.emplace(3);
  list[0].EndTime = 1001 * kSec;
  list[1].EndTime = 1100 * kSec;
  list[2].EndTime = 1001 * kSec;
  core::GameData::NormalCashPackageInfoList = normal;
  hub_->StartNormalPackageTimer();
  Frame(0.1);
  EXPECT_TRUE(journal_.empty());
  // At 1002 s the two entries due at 1001 s are over and the one due at 1100 s is not. Both leave
  // in one step yet give two notices, unlike the voucher buffs, which share one.
  svc_.net.time = 1002 * kSec;
  Frame(1.0);
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:representative", "v:representative"}));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].EndTime, 1100 * kSec);
}

TEST_F(HubHudTest, EndedRankingEventIsAskedForAgainAndItsReplyReplacesTheEntry) {
  constexpr int64_t kSec = 1'000'000'000;
  MakeShopView();
  svc_.net.time = 1000 * kSec;
  auto& events = core::GameData::EventInfo->actionPointEventList;
  events.resize(2);
  events[0].RankingGroupType = 1;
  events[0].EndTime = 1100 * kSec;
  events[1].RankingGroupType = 2;
  events[1].EndTime = 1001 * kSec;
  svc_.rules.inAlliance = true;
  hub().StartEndActionRankingTimer();
  EXPECT_TRUE(svc_.net.sent.empty());
  Frame(1.5);
  // Group 2 is the monster invasion's: the lord's and the alliance's invasion records are asked
  // for again too, in that order.
  ASSERT_EQ(Commands(),
            (std::vector<CommandID>{CommandID::GetRankingEventTime, CommandID::GetMonsterInvadeInfo,
                                    CommandID::GetAllianceMonsterInvadeInfo}));
  EXPECT_EQ(svc_.net.Request<pc::ReqGetRankingEventTime_data>(0)->RankingGroupType, 2);
  // Only the first of the three requests is answered. The group number in the reply selects the
  // entry to replace: group 2's end moves from 1001 s to 2000 s, and group 1 keeps its own.
  auto next = std::make_shared<pc::RspGetRankingEventTime_data>();
  next->RankingGroupType = 2;
  next->EndTime = 2000 * kSec;
  svc_.net.Reply(0, next);
  ASSERT_EQ(events.size(), 2u);  // one entry per group
  EXPECT_EQ(events[1].EndTime, 2000 * kSec);
  // The time notice comes before the end notice, so a view told that an event ended can already
  // read the new end time.
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:rankingtime 2", "v:rankingend 2"}));
  Frame(1.0);
  EXPECT_EQ(svc_.net.sent.size(), 3u);  // nothing else has ended
}

TEST_F(HubHudTest, ARankingEventRefreshOfEveryGroupCallsBackOnceAfterTheLastReply) {
  constexpr int64_t kSec = 1'000'000'000;
  MakeShopView();
  svc_.net.time = 1000 * kSec;
  int done = 0;
  hub_->ReqGetRankingEventTime(rules::GameUtils::GetAllRankingGroupList(), [&] { ++done; });
  // Sent at once, one per group in the list's order.
  ASSERT_EQ(Commands(), (std::vector<CommandID>{CommandID::GetRankingEventTime,
                                                CommandID::GetRankingEventTime}));
  EXPECT_EQ(svc_.net.Request<pc::ReqGetRankingEventTime_data>(0)->RankingGroupType, 1);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetRankingEventTime_data>(1)->RankingGroupType, 2);
  // Done is still 0 after the reply to index 1 and becomes 1 after index 0. The callback therefore
  // waits for all replies and does not hang on the request sent last.
  for (int i : {1, 0}) {  // the replies in the other order
    auto rsp = std::make_shared<pc::RspGetRankingEventTime_data>();
    rsp->RankingGroupType = static_cast<uint16_t>(i + 1);
    rsp->EndTime = 5000 * kSec;
    svc_.net.Reply(i, rsp);
    EXPECT_EQ(done, i == 0 ? 1 : 0);
  }
  EXPECT_EQ(journal_, (std::vector<std::string>{"v:rankingtime 2", "v:rankingtime 1"}));
  EXPECT_EQ(core::GameData::EventInfo->actionPointEventList.size(), 2u);
  // The no-argument form asks for the same groups and calls nothing back.
  svc_.net.sent.clear();
  hub_->ReqGetRankingEventTime();
  EXPECT_EQ(Commands(), (std::vector<CommandID>{CommandID::GetRankingEventTime,
                                                CommandID::GetRankingEventTime}));
}

// A claimed newbie reward marks its entry and adds its points; points near the top stay there.
TEST_F(HubHudTest, NewbieRewardRepliesMarkTheEntryAndSaturateThePoints) {
  auto special = std::make_shared<nDataTables::cSpecialEventTable>();
  nDataTables::cEventNewbie_Mission attend;
  attend.EventNewbieIDX = 1, attend.DayCount = 2, attend.MissionIDX = 7, attend.GetPoint = 10;
  attend.UserActionType = nDataTables::UserActionType::UAT_NewbieEventDaillyAttand;
  // The copy shares event, day and points with the attendance row and differs in index and action
  // type. The attendance claim for day 2 must therefore pick mission 7, not 8.
  nDataTables::cEventNewbie_Mission mission = attend;
  mission.MissionIDX = 8, mission.UserActionType = nDataTables::UserActionType{};
  special->EventNewbie_Mission = {attend, mission};
  datatables::Install(special);
  auto info = std::make_shared<pc::RspGetEventNewbieLordInfo_data>();
  info->EventIDX = 1;
  pc::EventNewbieLordRewardInfo a, m;
  a.MissionIDX = 7, a.RewardState = 1, m.MissionIDX = 8, m.RewardState = 1;
  pc::EventNewbieLordInfo day;
  day.Day = 2, day.RewardList = std::vector{a, m};
  info->DayInfo = std::vector{day};
  // Leaves room for 5 points while each claim is worth 10. A plain addition would overflow a
  // signed 64-bit value, so the sum has to stop at the maximum.
  info->Point = std::numeric_limits<int64_t>::max() - 5;
  core::GameData::EventInfo->rspGetEventNewbieLordInfo_data = info;
  auto* events = routine::Hub<routine::HubEvents>();
  ASSERT_NE(events, nullptr);
  // Attendance is claimed by day, the other mission by its index. The replies are left at their
  // defaults, so the entry and the points follow from the argument and the table row.
  events->ReqGetEventNewbieAttendanceReward(2);
  svc_.net.Reply(0, std::make_shared<pc::RspGetEventNewbieAttendanceReward_data>());
  EXPECT_EQ((*info->DayInfo)[0].RewardList->at(0).RewardState, 3);
  EXPECT_EQ(info->Point, std::numeric_limits<int64_t>::max());
  events->ReqGetEventNewbieMissionReward(8);
  // Counted from the end, because the first claim's reply may have set off further requests that
  // would push this one past index 1.
  svc_.net.Reply(svc_.net.sent.size() - 1,
                 std::make_shared<pc::RspGetEventNewbieMissionReward_data>());
  EXPECT_EQ((*info->DayInfo)[0].RewardList->at(1).RewardState, 3);
  EXPECT_EQ(info->Point, std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace hubtest
