/*
 * Checks the lookups, time arithmetic and start notices of ranking events against small tables
 * built in memory. The fixture installs ranking, constant and item tables into the process-wide
 * store and points the notice hooks at a list of strings, so a popup becomes an entry in `shown`.
 * Tests then place events, a castle, a ticket or an alliance in the global game data, call a rule
 * and compare. Delayed notices stay in the fake hub until RunDelayed fires them, so a test has to
 * run them before it looks at `shown`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/MonsterInvade.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/NotificationFakes.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MailTable.h"
#include "tables/groups/RankingTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::ActionPointRankingGroupType;
using testsupport::kSec;

constexpr auto kRaid = ActionPointRankingGroupType::APRGT_RaidEvent;
constexpr auto kInvade = ActionPointRankingGroupType::APRGT_MonsterInvadeEvent;
// Event and join times are in ticks, built from kSec, while the tables hold plain seconds, as
// EventAllianceJoinTimeLimit below does.
constexpr int64_t kHour = 3600 * kSec;

class RankingEventRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    auto ranking = std::make_shared<nDataTables::cRankingTable>();
    nDataTables::cRankingGroup_Attribute raid;
    raid.ActionPointRankingGroupType = kRaid;
    raid.TicketItem = nDataTables::ItemType::IT_RaidTicket;
    // Only the raid names a ticket and only the invasion limits new alliance members, so each of
    // the two rules has one group to act on.
    nDataTables::cRankingGroup_Attribute invade;
    invade.ActionPointRankingGroupType = kInvade;
    invade.EventAllianceJoinTimeLimit = 24 * 3600;
    ranking->RankingGroup_Attribute = {raid, invade};
    nDataTables::cRanking_Attribute lord;
    lord.ActionPointRankingType = nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord;
    lord.ActionPointRankingGroupType = kRaid;
    // The lord ranking alone gets a row, which leaves the alliance ranking as the kind that
    // lookups must miss.
    ranking->Ranking_Attribute = {lord};
    datatables::Install(ranking);
    auto consts = std::make_shared<nDataTables::cConstValueTable>();
    // Notices wait 3 seconds and need castle level 5; RunDelayed and the notice tests below count
    // on both numbers.
    for (auto [type, value] : {std::pair{nDataTables::ConstValueType::CVT_EventNotiDelayTimeSec, 3},
                               std::pair{nDataTables::ConstValueType::CVT_EventNotiCastleLv, 5}}) {
      nDataTables::cConstValue row;
      row.ConstValueType = type;
      row.Int_value = value;
      consts->ConstValue.push_back(row);
    }
    datatables::Install(consts);
    auto items = std::make_shared<nDataTables::cItemTable>();
    nDataTables::cItem_List ticket;
    ticket.ItemTypeNum = nDataTables::ItemType::IT_RaidTicket;
    ticket.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
    items->Item_List.push_back(ticket);
    datatables::Install(items);
    // Caches built from earlier tables survive a new install, so the dictionary is reset to make
    // the next lookup read these rows.
    G::DataDictionary().Reset();
    G::GetStartEventNoticeHooks().raid = [this] { shown.push_back("raid"); };
    G::GetStartEventNoticeHooks().invade = [this](const std::string& t) { shown.push_back(t); };
  }
  void TearDown() override {
    // The hooks hold a pointer to this fixture and would outlive it, so they are emptied before it
    // is destroyed.
    G::GetStartEventNoticeHooks() = {};
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  static core::cMyTownInfo& Town() { return *core::GameData::MyTownInfo; }
  // Appends an event that spans tick 0 to hour 100. The started flag is stored as given and not
  // worked out from the times; a test that needs another start edits the stored entry afterwards.
  static void Event(ActionPointRankingGroupType group, bool started) {
    pc::RspGetRankingEventTime_data e;
    e.RankingGroupType = static_cast<uint16_t>(group);
    e.IsStart = started;
    e.StartTime = 0;
    e.EndTime = 100 * kHour;
    core::GameData::EventInfo->actionPointEventList.push_back(e);
  }
  // Sets an alliance id as well as the join tick, since the join rule refuses a player without an
  // alliance. The nested records must already exist.
  static void JoinAlliance(int64_t when) {
    auto& info = *core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info;
    info.MyAlliance->UUID = "A";
    info.MyAlJoinTime = when;
  }
  // Adds a building and replaces none, so a second call would leave two castles. To change the
  // level, edit the stored entry.
  static void Castle(int level) {
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    b.Level = static_cast<uint8_t>(level);
    Town().MyBuildingInfo_data->Buildings->push_back(b);
  }
  // The slot goes into the ordinary inventory list because the item row in SetUp places the ticket
  // there.
  static void HoldRaidTicket() {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(nDataTables::ItemType::IT_RaidTicket);
    slot.Item->ItemCount = 2;
    Town().Inventory_data->Inven->push_back(slot);
  }
  // Runs the delayed notices the way the hub would once their delay is over.
  void RunDelayed() {
    // Exactly one call may be waiting. A failed ASSERT leaves only this helper, and the calling
    // test carries on.
    ASSERT_EQ(notices.fake.delayed.size(), 1u);
    EXPECT_EQ(notices.fake.delayed[0].first, 3.0f);
    // The call is moved out before the queue is cleared, since clearing would destroy it; anything
    // the call queues itself is then kept.
    auto call = std::move(notices.fake.delayed[0].second);
    notices.fake.delayed.clear();
    call();
  }

  // These guards are built before SetUp and destroyed after TearDown, so both can use the game
  // data and services they put in place.
  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  test::ScopedNotificationHub notices;
  std::vector<std::string> shown;
};

TEST_F(RankingEventRulesTest, RowsAndGroupsAreFoundByTheirKind) {
  const auto* group =
      G::FindRankingGroupOfRanking(nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->TicketItem, nDataTables::ItemType::IT_RaidTicket);
  EXPECT_EQ(G::FindRankingAttribute(nDataTables::ActionPointRankingType::APRT_RaidEvent_Alliance),
            nullptr);
  EXPECT_EQ(G::GetAllRankingGroupList(), (std::vector{kRaid, kInvade}));
}

// The ranking's name is its mail title; a kind without a mail row has none.
TEST_F(RankingEventRulesTest, ARankingIsNamedByItsMailTitle) {
  EXPECT_EQ(G::GetActionRankingName(nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord), "");
  auto mail = std::make_shared<nDataTables::cMailTable>();
  nDataTables::cMail_RankMailMapping row;
  row.ActionPointRankingType = nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord;
  // The keys differ to show which one names the ranking: only 12 gets a text below, so using 11
  // would not give the expected name.
  row.RankMailListTitleStringKey = 11;
  row.RankMailTitleStringKey = 12;
  mail->Mail_RankMailMapping = {row};
  // The lookup above has already missed once, and that miss must not stick when the table arrives.
  datatables::Install(mail);
  services_.localization.texts[{"String_Name_Mail", 12}] = "Raid ranking";
  EXPECT_EQ(G::GetActionRankingName(nDataTables::ActionPointRankingType::APRT_RaidEvent_Lord),
            "Raid ranking");
  EXPECT_EQ(G::GetActionRankingName(nDataTables::ActionPointRankingType::APRT_RaidEvent_Alliance),
            "");
}

TEST_F(RankingEventRulesTest, RemainingEventTimeCountsToTheStartThenTheEndAndGoesNegative) {
  EXPECT_EQ(G::GetRemainActionRankingTime(kRaid, 5 * kHour), 0);  // nothing stored
  // A raid that starts in two hours, then, once started, counts to its end (100 h).
  Event(kRaid, false);
  auto& raid = core::GameData::EventInfo->actionPointEventList.back();
  raid.StartTime = 7 * kHour;
  // Start hour 7 less hour 5 leaves 2 hours. Setting the flag then switches the target to the end,
  // 100 less 5, although the start still lies ahead: the flag decides, not the clock.
  EXPECT_EQ(G::GetRemainActionRankingTime(kRaid, 5 * kHour), 2 * kHour);
  raid.IsStart = true;
  EXPECT_EQ(G::GetRemainActionRankingTime(kRaid, 5 * kHour), 95 * kHour);
  // An invasion still stored as not started, its start long past: negative, not clamped.
  Event(kInvade, false);
  core::GameData::EventInfo->actionPointEventList.back().StartTime = 1 * kHour;
  EXPECT_EQ(G::GetRemainActionRankingTime(kInvade, 5 * kHour), -4 * kHour);
}

TEST_F(RankingEventRulesTest, AllianceJoinLimitCountsFromTheJoinTime) {
  // Long after the event's end at hour 100, so the results below depend on the join time alone.
  const int64_t now = 1000 * kHour;
  // No stored event, then no alliance: never allowed, nothing left.
  EXPECT_FALSE(G::CheckPossibleAllianceJoinActionEventTime(kInvade, now));
  Event(kInvade, true);
  EXPECT_FALSE(G::CheckPossibleAllianceJoinActionEventTime(kInvade, now));
  EXPECT_EQ(G::GetRemainTimePossibleAllianceJoinTime(kInvade, now), 0);

  JoinAlliance(now - 10 * kHour);
  EXPECT_FALSE(G::CheckPossibleAllianceJoinActionEventTime(kInvade, now));
  EXPECT_EQ(G::GetRemainTimePossibleAllianceJoinTime(kInvade, now), 14 * kHour);
  // The join was 10 hours before `now`, so 14 more hours complete the 24, and one tick goes past
  // them.
  const int64_t later = now + 14 * kHour + 1;
  EXPECT_TRUE(G::CheckPossibleAllianceJoinActionEventTime(kInvade, later));
  EXPECT_EQ(G::GetRemainTimePossibleAllianceJoinTime(kInvade, later), 0);
}

TEST_F(RankingEventRulesTest, DelayedNoticesShowTheRaidThenTheInvasion) {
  Castle(5);
  HoldRaidTicket();
  Event(kRaid, true);
  Event(kInvade, true);
  G::SetNotifyPopupWithStartEventTime();
  EXPECT_TRUE(shown.empty()) << "nothing before the delay";
  RunDelayed();
  // One delayed call covers both groups. The test sets no text for the invasion, which is why its
  // table name and key are expected.
  EXPECT_EQ(shown, (std::vector<std::string>{"raid", "String_UI_EventHall:96"}));
}

TEST_F(RankingEventRulesTest, NoticesNeedTheCastleTheTicketAndARunningEvent) {
  Event(kRaid, true);
  Event(kInvade, false);
  HoldRaidTicket();
  Castle(4);
  G::SetNotifyPopupWithStartEventTime();
  RunDelayed();
  EXPECT_TRUE(shown.empty()) << "castle below the notice level";

  Town().MyBuildingInfo_data->Buildings->back().Level = 5;
  // Naming a group bypasses the delay, so `shown` can be checked without RunDelayed. The castle is
  // now high enough, which leaves the start flag as the cause of the silence.
  G::SetNotifyPopupWithStartEventTime(kInvade);
  EXPECT_TRUE(shown.empty()) << "the invasion has not started";
  Town().Inventory_data->Inven->clear();
  G::SetNotifyPopupWithStartEventTime();
  RunDelayed();
  EXPECT_TRUE(shown.empty()) << "no raid ticket held";
  // The same raid without a ticket is silent on the delayed path and shown when named, so the
  // ticket counts only for the delayed notice.
  G::SetNotifyPopupWithStartEventTime(kRaid);  // the start push asks for one group directly
  EXPECT_EQ(shown, (std::vector<std::string>{"raid"}));
}

}  // namespace
