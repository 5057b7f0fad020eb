// The login replies that are merged, completed or turned into grants before they are stored.
#include <gtest/gtest.h>

#include "core/ApplicationData.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MarchPreset.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "engine/DeviceStore.h"
#include "login/LoginShaping.h"
#include "protocol/BattleRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/march/TroopPresets.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/TempDir.h"
#include "support/TownFakes.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/MiniGameTable.h"
#include "tables/groups/PalaceTable.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace p = packet_client2continent;
using core::GameData;
using nDataTables::MarchPresetType;

// Feeds hand-built login replies and stored values to the shaping functions and checks what lands
// in GameData, in the device store and in the fakes. The fakes record item grants and started
// timers as strings, so a test can compare them in order. Static tables are process-wide and are
// reset before and after each test; a test that needs rows installs its own table first. The
// stored keys start with the LordID given in SetUp.
class LoginShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ApplicationData::SetDeviceStore(&store_);
    GameData::rspLogin_data->LordID = "lord-1";
    datatables::DataTables::instance().Reset();
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    core::ApplicationData::SetDeviceStore(nullptr);
  }

  // These scoped helpers are members so that each test begins with its own game data, services and
  // town, and nothing recorded by one test is left for the next.
  test::ScopedGameDataReset gameData_;
  test::ScopedCoreServices core_;
  test::ScopedHubTown town_;
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
};

// WriteTime of the last message is what the group list is sorted by, so lastWrite decides where
// the group ends up.
p::QuillTalkGroupInfo Group(const std::string& uuid, int64_t lastWrite, int unread = 0) {
  p::QuillTalkGroupInfo g;
  g.GroupUUID = uuid;
  g.UnreadCount = unread;
  g.LastMsg->WriteTime = lastWrite;
  return g;
}

// Reads the ids in list order. The end marker shows as an empty string, and a group without an id
// as "?", so the two can't be confused in an expected list.
std::vector<std::string> GroupOrder() {
  std::vector<std::string> order;
  for (const auto& g : GameData::QuillTalkInfo->claQuillTalkGroupList)
    order.push_back(g.QuillTalkGroupInfo->GroupUUID.value_or("?"));
  return order;
}

TEST_F(LoginShapingTest, TroopPresetsFillTheThreeSlotsFromTheDevice) {
  // The load must drop this entry: the size of 3 below leaves room for the three slots and no
  // more.
  GameData::MyTownInfo->TroopPresetList[MarchPresetType::MPT_None] = nullptr;  // stale entry
  store_.SetString(
      "lord-1_LSK_TroopPresetSetting_2",
      R"({"presetName":"Raid","unitList":[{"Type":1,"Count":150},{"Type":4,"Count":30}]})");
  store_.SetString("lord-1_LSK_TroopPresetSetting_3", "{not json");
  login::LoadTroopPreset();

  const auto& list = GameData::MyTownInfo->TroopPresetList;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(MarchPresetType::MPT_First), nullptr);  // never saved
  const auto& raid = list.at(MarchPresetType::MPT_Second);
  ASSERT_NE(raid, nullptr);
  EXPECT_EQ(raid->presetName, "Raid");
  ASSERT_EQ(raid->unitList.size(), 2u);
  EXPECT_EQ(raid->unitList[1].Type, 4);
  EXPECT_EQ(raid->unitList[1].Count, 30);
  EXPECT_EQ(list.at(MarchPresetType::MPT_Third), nullptr);         // damaged: read as no preset
  EXPECT_FALSE(store_.HasKey("lord-1_LSK_TroopPresetSetting_1"));  // nothing is written
}

// A nation change: special of the old nation -> base, base -> the new nation's special; both
// tests read the unit stored before, so where both match the second store wins.
TEST_F(LoginShapingTest, FootmanBarracksTranslateTheirLastTrainedUnitAcrossANationChange) {
  using nDataTables::NationType;
  using nDataTables::UnitType;
  // A row ties a base unit to its special unit for one nation, so the same base can lead to
  // different specials, and one unit can be a special in one nation and a base in another.
  auto units = std::make_shared<nDataTables::cUnitTable>();
  const auto row = [](int nation, int base, int special) {
    nDataTables::cUnit_SpecialUnitMatching r;
    r.NationType = NationType(nation);
    r.BaseUnit = UnitType(base);
    r.SpecialUnit = UnitType(special);
    return r;
  };
  // Old nation 1: 10 -> 11 and 30 -> 31; new nation 2: 10 -> 12 and 11 -> 13.
  units->Unit_SpecialUnitMatching = {row(1, 10, 11), row(1, 30, 31), row(2, 10, 12),
                                     row(2, 11, 13)};
  datatables::Install(units);
  auto& data = GameData::MyTownInfo->MyBuildingInfo_data;
  data = std::make_shared<p::RspMyBuildingInfo_data>();
  data->Buildings.emplace();
  // Four barracks of the same type at different positions let one call cover four cases, because
  // the last trained unit is stored by position.
  for (int pos : {3, 4, 5, 6}) {
    p::BuildingObj b;
    b.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_FootmanBarrack);
    b.Pos = pos;
    data->Buildings->push_back(b);
  }
  p::BuildingObj archery;
  archery.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_ArcheryBarrack);
  archery.Pos = 7;
  data->Buildings->push_back(archery);
  const auto key = [](int pos) { return "lord-1_LSK_LastTrainedUnit_" + std::to_string(pos); };
  store_.SetInt(key(3), 31);  // special of the old nation only
  store_.SetInt(key(4), 10);  // base with a special in the new nation
  store_.SetInt(key(5), 11);  // special of the old nation and a base in the new: second wins
  store_.SetInt(key(6), 99);  // matches nothing
  store_.SetInt(key(7), 31);  // not a footman barrack
  // Traced for position 5: the old nation's row turns 11 into 10, then the new nation's row for
  // base 11 stores 13. Had the second test read the fresh 10, the result would be 12. Position 3
  // goes from 31 to 30 and stops there, as the new nation has no row for base 30.
  rules::GameUtils::AlterBarrackLastUnitData(NationType(1), NationType(2));
  EXPECT_EQ(store_.GetInt(key(3), 0), 30);
  EXPECT_EQ(store_.GetInt(key(4), 0), 12);
  EXPECT_EQ(store_.GetInt(key(5), 0), 13);
  EXPECT_EQ(store_.GetInt(key(6), 0), 99);
  EXPECT_EQ(store_.GetInt(key(7), 0), 31);
}

TEST_F(LoginShapingTest, AMessengerPageShorterThanSevenEndsTheGroupList) {
  struct Case {
    int groups;
    bool marker;
  } cases[] = {{0, true}, {3, true}, {6, true}, {7, false}};
  for (const Case& c : cases) {
    // Replies merge into the groups already held, so each case needs an empty holder for its row
    // count to mean anything.
    GameData::QuillTalkInfo = std::make_shared<core::cQuilltalkInfo>();
    p::RspGetMyQuillTalkGroupList_data rsp;
    for (int i = 0; i < c.groups; ++i) rsp.GroupInfos->push_back(Group("g" + std::to_string(i), i));
    login::RspGetMyQuillTalkGroupList(rsp);
    EXPECT_EQ(GameData::QuillTalkInfo->HasGroupEndMarker(), c.marker) << c.groups;
    // The end marker is a row of the list itself: 3 groups make 4 rows, an empty page makes 1, and
    // a full page of 7 stays at 7.
    EXPECT_EQ(GameData::QuillTalkInfo->claQuillTalkGroupList.size(),
              static_cast<size_t>(c.groups + (c.marker ? 1 : 0)));
  }
}

TEST_F(LoginShapingTest, MessengerGroupsMergeByUUIDAndSortMarkerFirstThenLatest) {
  auto& info = *GameData::QuillTalkInfo;
  info.AddMailQuillTalkGroup({{std::make_shared<p::QuillTalkGroupInfo>(Group("old", 100))},
                              {std::make_shared<p::QuillTalkGroupInfo>(Group("mid", 200))}});
  // The ticked group is about to move from first place to third, so a tick tied to the position
  // instead of the id would show up on the wrong group.
  info.claQuillTalkGroupList[0].isChecked = true;  // "mid" (latest) is first
  p::RspGetMyQuillTalkGroupList_data rsp;
  // Replaces the time 100 with 300, which must lift the group above "mid" at 200 and update its
  // unread count without adding a row.
  rsp.GroupInfos->push_back(Group("old", 300, 4));  // a newer line in a known group
  rsp.GroupInfos->push_back(Group("new", 150));
  login::RspGetMyQuillTalkGroupList(rsp);

  // The page held two groups, fewer than seven, so the marker with its empty id leads; the rest
  // follow by last write: 300, 200, 150.
  EXPECT_EQ(GroupOrder(), (std::vector<std::string>{"", "old", "mid", "new"}));
  EXPECT_EQ(info.claQuillTalkGroupList[1].QuillTalkGroupInfo->UnreadCount, 4);
  EXPECT_TRUE(info.claQuillTalkGroupList[2].isChecked);  // the tick stays with its group
  login::RspGetMyQuillTalkGroupList(rsp);                // the same page again: no duplicate
  EXPECT_EQ(info.claQuillTalkGroupList.size(), 4u);
}

TEST_F(LoginShapingTest, MarchListKeepsTheSortOrderOfLiveMarches) {
  // "gone" belongs to no march in the reply and must be dropped, while "m2" and "r1" keep their
  // relative order.
  GameData::FieldInfo()->marchUUIDForMarchListSort = {"gone", "m2", "r1"};
  auto rsp = std::make_shared<p::RspMyMarchList_data>();
  // "m1" comes twice in the reply but must enter the sort list once.
  for (const char* id : {"m1", "m2", "m1"}) {
    p::SingleMarchInfo m;
    m.MarchUUID = id;
    rsp->SingleInfoList->push_back(m);
  }
  p::MultiMarchInfo rally;
  rally.MultiMarchUUID = "r1";
  rsp->MultiInfoList->push_back(rally);
  rally.MultiMarchUUID = "r2";
  rsp->MultiInfoList->push_back(rally);
  login::RspMyMarchList(rsp);

  // Compares pointers: the reply object itself is stored, repeated "m1" included. Just the sort
  // list beside it is reworked, with newcomers added after the kept ids, single marches before
  // rallies.
  EXPECT_EQ(GameData::MyTownInfo->MyMarchList_data, rsp);
  EXPECT_EQ(GameData::FieldInfo()->marchUUIDForMarchListSort,
            (std::vector<std::string>{"m2", "r1", "m1", "r2"}));
}

TEST_F(LoginShapingTest, SlotEquipmentGoesToTheListOfItsGroup) {
  auto& slot = *GameData::SlotEquipmentData;
  // Left over from an earlier load; the check at the end expects this group's list to exist but be
  // empty.
  slot.slotEQInvenItemDic[nDataTables::SlotEquipmentGroupType::SEGT_Test].push_back({});  // stale
  p::RspGetSlotEQItemAllInfo_data rsp;
  rsp.CraftList->resize(2);
  rsp.OpenSlotItemList->resize(1);
  for (uint16_t group : {1, 2, 1, 0, 9}) {  // 0 and 9 have no list
    p::SlotEQItemInvenInfo item;
    item.GroupType = group;
    // The size is read before the push, so the items are numbered 100 to 104 in reply order. Group
    // 1 therefore gets 100 and 102, group 2 gets 101, and 103 and 104 have nowhere to go.
    item.EquipItemType = static_cast<uint16_t>(100 + rsp.InvenList->size());
    rsp.InvenList->push_back(item);
  }
  login::RspGetSlotEQItemAllInfo(rsp);

  EXPECT_EQ(slot.slotEQCraftInfoList.size(), 2u);
  EXPECT_EQ(slot.slotEQOpenSlotInfoList.size(), 1u);
  // Three lists for two groups with items: a known group keeps an empty list, and the unknown
  // groups 0 and 9 must not add a key.
  ASSERT_EQ(slot.slotEQInvenItemDic.size(), 3u);
  const auto& museum =
      slot.slotEQInvenItemDic.at(nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum);
  ASSERT_EQ(museum.size(), 2u);
  EXPECT_EQ(museum[0].EquipItemType, 100);
  EXPECT_EQ(museum[1].EquipItemType, 102);
  EXPECT_EQ(
      slot.slotEQInvenItemDic.at(nDataTables::SlotEquipmentGroupType::SEGT_BuildingSymbol).size(),
      1u);
  EXPECT_TRUE(slot.slotEQInvenItemDic.at(nDataTables::SlotEquipmentGroupType::SEGT_Test).empty());
}

TEST_F(LoginShapingTest, FreeTicketsAreGrantedByTheirRowAndTheConquestTicketWhenPresent) {
  auto games = std::make_shared<nDataTables::cMiniGameTable>();
  nDataTables::cMiniGame_Free slot;
  slot.MiniGameType = nDataTables::MiniGameType::MGT_SlotMachine;
  slot.ChargeItem = static_cast<nDataTables::ItemType>(40);
  slot.ChargeCount = 3;
  games->MiniGame_Free.push_back(slot);
  // Shows that the first matching row decides: a grant of item 41 would mean that the later row
  // was used or that both were.
  slot.ChargeItem = static_cast<nDataTables::ItemType>(41);  // a later row of the same game
  games->MiniGame_Free.push_back(slot);
  datatables::Install(games);

  p::RspResetMiniGameFreeTicket_data tickets;
  // Game 1 is listed twice and is granted twice, so repeated entries are not folded together; game
  // 2 has no row and is skipped without stopping the rest.
  tickets.ChargedMiniGameList = std::vector<uint16_t>{1, 2, 1};  // the card game has no row
  login::RspResetMiniGameFreeTicket(tickets);
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"increase:40x3", "increase:40x3"}));

  town_.fake.events.clear();
  // A ticket with a count of 0 and a missing ticket must both grant nothing. The count comes from
  // the reply here, not from a table.
  struct Case {
    bool ticket;
    int64_t count;
    std::vector<std::string> grants;
  } cases[] = {{true, 2, {"increase:8x2"}}, {true, 0, {}}, {false, 0, {}}};
  for (const Case& c : cases) {
    auto rsp = std::make_shared<p::RspGetLordConquestInfo_data>();
    rsp->FreeTicket = c.ticket ? std::make_shared<p::InvenItem>(p::InvenItem{8, c.count}) : nullptr;
    login::RspGetLordConquestInfo(rsp);
    // The reply is stored in all three cases, whether or not it led to a grant.
    EXPECT_EQ(GameData::WorldConquestData->LordConquestInfo, rsp);
    EXPECT_EQ(town_.fake.events, c.grants) << c.ticket << " " << c.count;
    town_.fake.events.clear();
  }
}

TEST_F(LoginShapingTest, PalaceSummaryGetsTheDefaultTypeAndTreasuresOnlyWhenMissing) {
  auto palaceTable = std::make_shared<nDataTables::cPalaceTable>();
  for (int i = 1; i <= 3; ++i) {
    nDataTables::cPalaceTreasure_Attribute row;
    row.RoyalGiftType = static_cast<nDataTables::RoyalGiftType>(i);
    row.ItemType = static_cast<nDataTables::ItemType>(500 + i);
    // Set to 9 so that a count copied from the table would be noticed: treasures filled in from
    // the rows must start at 0.
    row.AbleGiftCount = 9;  // the row's count is not the lord's
    palaceTable->PalaceTreasure_Attribute.push_back(row);
  }
  datatables::Install(palaceTable);

  // The type and the treasures are completed independently. Type 0 becomes 1, while 2 and 3 stay.
  // An empty treasure list is filled with the table's 501 to 503, but a list of two is kept as
  // sent and gets no table rows added.
  struct Case {
    uint16_t type;
    int treasures;
    uint16_t wantType;
    std::vector<uint16_t> wantItems;
  } cases[] = {{3, 2, 3, {900, 901}}, {0, 0, 1, {501, 502, 503}}, {2, 0, 2, {501, 502, 503}}};
  for (const Case& c : cases) {
    p::RspGetDetailPalaceSummaryInfo_data rsp;
    rsp.ShortPalaceSummaryInfo->ContinentPalaceType = c.type;
    for (int i = 0; i < c.treasures; ++i)
      rsp.PalaceTreasureInfoList->push_back({1, static_cast<uint16_t>(900 + i), 5});
    rsp.PalacePostInfoList->resize(1);
    login::RspGetDetailPalaceSummaryInfo(rsp);

    const auto& palace = *GameData::PalaceInfo;
    EXPECT_EQ(palace.shortPalaceSummaryInfo->ContinentPalaceType, c.wantType);
    EXPECT_EQ(palace.palacePostList.size(), 1u);
    std::vector<uint16_t> items;
    for (const auto& t : palace.palaceTreasureList) {
      items.push_back(t.ItemType);
      // 5 is the count sent with the reply's own treasures, 0 that of the ones filled in.
      EXPECT_EQ(t.AbleGiftCount, c.treasures ? 5 : 0);
    }
    EXPECT_EQ(items, c.wantItems) << c.type;
  }
}

TEST_F(LoginShapingTest, CashPackageRepliesShareTheLimitListAndTheLastDecidesTheBand) {
  auto cash = std::make_shared<nDataTables::cCashPackageTable>();
  nDataTables::cActionCashPackage row;
  row.ActionCashPackageType = static_cast<nDataTables::ActionCashPackageType>(1);
  // The start is not in the reply: it is worked out as the expiry minus these hours.
  row.BuyTimeHour = 10;
  cash->ActionCashPackage.push_back(row);
  datatables::Install(cash);

  // The list sizes differ between the replies, so a reply that overwrote another's lists would
  // show in the checks below.
  p::RspGetGrowthCashPackageInfo_data growth;
  growth.IsRemoveBand = true;
  growth.PackageList->resize(2);
  growth.StateList->resize(1);
  login::RspGetGrowthCashPackage(growth);
  p::RspGetVoucherCashPackageInfo_data voucher;
  voucher.IsRemoveBand = true;
  voucher.PackageList->resize(3);
  login::RspGetVoucherCashPackageInfo(voucher);

  // One hour in nanoseconds, the unit of the expiry times used here.
  const int64_t hour = 3600LL * 1000000000LL;
  p::RspGetActionCashPackageStateInfo_data action;
  action.IsRemoveBand = false;
  // Type 1 buys for 10 hours, so its start is 10 hours before its expiry; type 2 has no row.
  action.StateList->push_back({"a", 1, 1, 20 * hour, false});  // starts at 10 h
  // Must be left out of the result because of its 0. With the latest expiry and no row for its
  // type, it would come first if it were kept.
  action.StateList->push_back({"sold", 2, 0, 90 * hour, false});
  action.StateList->push_back({"b", 2, 2, 12 * hour, false});  // starts at 12 h
  action.StateList->push_back({"c", 1, 5, 25 * hour, false});  // starts at 15 h
  login::RspGetActionCashPackageStateInfo(action);

  const auto& limit = *GameData::LimitCashPackageList;
  EXPECT_FALSE(limit.IsRemoveBand);  // the action reply came last
  EXPECT_EQ(limit.GrowthCashPackageList->size(), 2u);
  EXPECT_EQ(limit.GrowthCashPackageStateList->size(), 1u);
  EXPECT_EQ(limit.VoucherCashPackageList->size(), 3u);
  EXPECT_TRUE(limit.VoucherCashPackageStateList->empty());
  std::vector<std::string> order;
  for (const auto& s : *GameData::lordActionCashPackageStateList)
    order.push_back(s.ScheduleUUID.value_or(""));
  // Sorted by start, latest first: 15 h, 12 h, 10 h. Sorting by expiry would give 25 h, 20 h, 12 h
  // and so put "a" before "b".
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  // The growth reply starts no timer; the other two start one each, in the order the replies were
  // handled.
  EXPECT_EQ(core_.hub.timersStarted, (std::vector<std::string>{"voucher", "action"}));
}

TEST_F(LoginShapingTest, RankingTimesAreCollectedAndTheTimerWaitsForBoth) {
  // The first reply, marked by a received count of 0, must clear these five before it adds its own
  // entry, or the size would be 6.
  GameData::EventInfo->actionPointEventList.resize(5);  // an earlier login's
  auto raid = std::make_shared<p::RspGetRankingEventTime_data>();
  raid->RankingGroupType = 1;
  // The caller keeps the running count: it passes in how many replies came before and how many are
  // expected, and takes back the new count for the next call.
  int received = login::RspGetRankingEventTime(raid, 0, 2);
  EXPECT_EQ(GameData::EventInfo->actionPointEventList.size(), 1u);
  EXPECT_TRUE(core_.hub.timersStarted.empty());  // the other reply failed or is still due

  auto invade = std::make_shared<p::RspGetRankingEventTime_data>();
  invade->RankingGroupType = 2;
  // With a count of 1 going in, the list is extended instead of cleared, and reaching 2 of 2
  // starts the timer once.
  received = login::RspGetRankingEventTime(invade, received, 2);
  EXPECT_EQ(received, 2);
  ASSERT_EQ(GameData::EventInfo->actionPointEventList.size(), 2u);
  EXPECT_EQ(GameData::EventInfo->actionPointEventList[1].RankingGroupType, 2);
  EXPECT_EQ(core_.hub.timersStarted, (std::vector<std::string>{"ranking"}));
}

}  // namespace
