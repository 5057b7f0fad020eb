/*
 * Checks the rules that decide what the town screen points out to the player: untaken mission
 * rewards, free mini games, summons and training, content locks, the recommended alliance flag and
 * the conquest ship's icon. Tests install just the table rows they need, fill the player's holders
 * with protocol records, and then compare a rule's answer over small tables of cases. Tables, the
 * data dictionary and the holders are process-wide, so the fixture clears them around each test.
 * Current time, day and index choice are passed in as arguments, which keeps the results
 * repeatable.
 */
#include "rules/town/TownNoticeRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/device/TableCache.h"
#include "support/GameDataReset.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/SymbolManagerTable.h"
#include "tables/groups/WorldConquestTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::BuildingType;
using nDataTables::ItemType;

using testsupport::kSec;

class TownNoticeRulesTest : public ::testing::Test {
 protected:
  // The store and the data dictionary are reset together, so rows installed by an earlier test
  // can't be found through either one.
  void SetUp() override {
    store().Reset();
    G::DataDictionary().Reset();
  }
  void TearDown() override {
    // The mini game test replaces this login reply, so it is dropped here before another test can
    // see its flag.
    core::GameData::rspLoginByExtAuthkey.reset();
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  // Looks the holder up on each call instead of keeping a reference, so helpers stay valid when a
  // test calls GameData::Reset between cases.
  static core::cMyTownInfo& Town() { return *core::GameData::MyTownInfo; }
  // Appends without looking for an existing building of that type. To change a level, edit the
  // stored record, as the content limit test does.
  static void Build(BuildingType type, int level) {
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(type);
    b.Level = static_cast<uint8_t>(level);
    Town().MyBuildingInfo_data->Buildings->push_back(b);
  }
  // Tickets live in their own list, apart from the normal inventory. A count of 0 still adds a
  // slot, which lets a test tell an empty stack from a missing one.
  static void Hold(ItemType type, int64_t count, bool ticket = false) {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(type);
    slot.Item->ItemCount = count;
    (ticket ? Town().TicketInventoryList : *Town().Inventory_data->Inven).push_back(slot);
  }
  // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans the
  // whole test.
  test::ScopedGameDataReset reset_;
};

TEST_F(TownNoticeRulesTest, DailyMissionRewardsCountReachedUntakenStepsOfTheCurrentGroup) {
  using nDataTables::PointRewardStepType;
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  // The recycle type defaults to daily, so the one row that differs has to say so.
  auto step = [](int group, PointRewardStepType type,
                 nDataTables::QuestRecycleType recycle = nDataTables::QuestRecycleType::QRT_Day) {
    nDataTables::cQuest_StepReward r;
    r.QuestRecycleType = recycle;
    r.GroupIDX = group;
    r.PointRewardStepType = type;
    return r;
  };
  // The alliance's weekly steps share group numbers with the daily ones and never count.
  quests->Quest_StepReward = {
      step(1, PointRewardStepType::PRST_Step1), step(1, PointRewardStepType::PRST_Step2),
      step(2, PointRewardStepType::PRST_Step3),
      step(1, PointRewardStepType::PRST_Step3, nDataTables::QuestRecycleType::QRT_AllianceWeek)};
  auto need = [](PointRewardStepType type, int points, nDataTables::QuestRecycleType recycle) {
    nDataTables::cQuest_PointRewardStep r;
    r.QuestRecycleType = recycle;
    r.PointRewardStepType = type;
    r.NeedQuestPoint = points;
    return r;
  };
  using nDataTables::QuestRecycleType;
  // The first row would demand 100 points for step 1 if recycle types were ignored. Step 3 needs 0
  // points and is therefore reached from the start, so it would add one to the counts below if
  // group 2 or the weekly row slipped in.
  quests->Quest_PointRewardStep = {
      need(PointRewardStepType::PRST_Step1, 100, QuestRecycleType(4)),  // another recycle type
      need(PointRewardStepType::PRST_Step1, 10, QuestRecycleType::QRT_Day),
      need(PointRewardStepType::PRST_Step2, 50, QuestRecycleType::QRT_Day),
      need(PointRewardStepType::PRST_Step3, 0, QuestRecycleType::QRT_Day)};
  datatables::Install(quests);
  EXPECT_EQ(G::GetDailyMissionRewardCnt(), 0);  // no mission list yet

  struct Case {
    int points;
    std::vector<uint16_t> taken;
    int expected;
  };
  // Thresholds are inclusive: 9 points reach nothing, 10 reach step 1 and 50 reach both. Taken
  // steps are listed by number, so {1} at 50 points leaves one reward to collect.
  const Case cases[] = {
      {9, {}, 0}, {10, {}, 1}, {50, {}, 2}, {50, {1}, 1}, {500, {1, 2}, 0},
  };
  // A reference to the holder's own pointer, so the assignment below is what makes the mission
  // list visible to the rule.
  auto& daily = core::GameData::QuestInfo->DailyMissionList_data;
  daily = std::make_shared<pc::RspGetQuestList_data>();
  daily->CurrentPointRewardGroupIdx = 1;
  for (const Case& c : cases) {
    daily->LordQuestPoint = c.points;
    daily->PointRewardStep2RewardInfo = c.taken;
    EXPECT_EQ(G::GetDailyMissionRewardCnt(), c.expected) << c.points;
  }
}

TEST_F(TownNoticeRulesTest, FreeMiniGamesNeedTheShowFlagAPubThePrecedingLevelAndATicket) {
  auto buttons = std::make_shared<nDataTables::cActionButtonTable>();
  nDataTables::cActionButton_Display slot;
  slot.ActionButtonType = nDataTables::ActionButtonType::ABT_SlotMachine;
  // The slot machine requires castle level 5. No such row is installed for the card game, so the
  // castle level must not affect it.
  slot.PrecedeBuildingType = BuildingType::BT_Castle;
  slot.PrecedeBuildingLevel = 5;
  buttons->ActionButton_Display = {slot};
  datatables::Install(buttons);
  auto items = std::make_shared<nDataTables::cItemTable>();
  // Both tickets are listed with the ticket location, matching the list that Hold fills when its
  // last argument is true.
  for (ItemType t : {ItemType::IT_SlotMachineFreeTicket, ItemType::IT_CardGameFreeTicket}) {
    items->Item_List.push_back(
        {.ItemTypeNum = t,
         .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Ticket});
  }
  datatables::Install(items);
  struct Case {
    bool shown, pub;
    int castle;
    int64_t tickets;
    bool expected;
  };
  const Case cases[] = {
      {true, true, 5, 1, true},  {false, true, 5, 1, false}, {true, false, 5, 1, false},
      {true, true, 4, 1, false}, {true, true, 5, 0, false},
      {true, true, 0, 1, true},  // the preceding building not built: no precondition
  };
  for (const Case& c : cases) {
    // Build and Hold only append, so without this reset the castles and tickets of earlier cases
    // would pile up. The installed tables are kept.
    core::GameData::Reset();
    core::GameData::rspLoginByExtAuthkey =
        std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
    core::GameData::rspLoginByExtAuthkey->IsShowMiniGame = c.shown;
    // Castle 0 stands for no castle at all, which is a different case from a castle below the
    // required level.
    if (c.castle > 0) Build(BuildingType::BT_Castle, c.castle);
    if (c.pub) Build(BuildingType::BT_Pub, 1);
    // With 0 tickets the slot exists but is empty, so the rule has to look at the count and not at
    // the slot's presence.
    Hold(ItemType::IT_SlotMachineFreeTicket, c.tickets, true);
    Hold(ItemType::IT_CardGameFreeTicket, c.tickets, true);
    EXPECT_EQ(G::CheckPlayAbleFreeSlotMachine(), c.expected)
        << c.shown << c.pub << c.castle << c.tickets;
    // No card-game button row: only the pub, the flag and the ticket count.
    EXPECT_EQ(G::CheckPlayAbleFreeCardGame(), c.shown && c.pub && c.tickets > 0);
  }
}

TEST_F(TownNoticeRulesTest, GreatManSummonTrainingAndFreeSummonChecks) {
  constexpr auto kFragment = ItemType(9001), kOther = ItemType(9002);
  auto items = std::make_shared<nDataTables::cItemTable>();
  // The second item has no fragment group. That difference is what the first summon check rests
  // on.
  items->Item_List = {
      {.ItemTypeNum = kFragment,
       .InventoryItemGroupType = nDataTables::InventoryItemGroupType::IIGT_GreatmanFragment},
      {.ItemTypeNum = kOther}};
  datatables::Install(items);
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  nDataTables::cGreatmanGet_BuyCondition buy;
  buy.GreatManType = nDataTables::GreatManType(21);
  buy.UseFragmentItem = kFragment;
  buy.FragmentCost = 30;
  // This condition summons the same man for a single kOther, and 100 of those are held below. Just
  // the item group keeps it from making him summonable.
  nDataTables::cGreatmanGet_BuyCondition other = buy;
  other.UseFragmentItem = kOther;
  other.FragmentCost = 1;
  men->GreatmanGet_BuyCondition = {buy, other};
  using nDataTables::GreatmanFragmentSummonType;
  // The two kinds are limited differently: the normal one has a daily-style cap of 2 uses plus a
  // 60 s wait, while the rare one sets no cap here and waits 600 s.
  nDataTables::cGreatmanFragment_SummonAttribute normal, rare;
  normal.GreatmanFragmentSummonType = GreatmanFragmentSummonType::GFST_Normal;
  normal.MaxFreeSummonCount = 2;
  normal.FreeSummonRegenTimeSec = 60;
  rare.GreatmanFragmentSummonType = GreatmanFragmentSummonType::GFST_Rare;
  rare.FreeSummonRegenTimeSec = 600;
  men->GreatmanFragment_SummonAttribute = {normal, rare};
  datatables::Install(men);

  // Summonable: enough fragments of a man not owned; another item group never counts.
  Hold(kOther, 100);
  Hold(kFragment, 29);
  EXPECT_FALSE(G::CheckExistSummonAbleGreatman());
  // The fragments were added last, so back() is their slot. Going from 29 to 30 meets the cost
  // exactly, which is enough.
  Town().Inventory_data->Inven->back().Item->ItemCount = 30;
  EXPECT_TRUE(G::CheckExistSummonAbleGreatman());
  pc::GreatmanInfo owned;
  // Matches the man both conditions lead to, so the same 30 fragments no longer count once he is
  // owned.
  owned.GreatmanType = 21;
  core::GameData::GreatmanInfo->greatmanInfoList.push_back(owned);
  EXPECT_FALSE(G::CheckExistSummonAbleGreatman());

  // Free summons, at a tick of 1000 s.
  const int64_t now = 1000 * kSec;
  EXPECT_FALSE(G::CheckAbleFreeSummonFragment(now));  // no summon info yet
  struct Case {
    uint16_t normalUsed;
    int64_t lastNormal, lastRare;
    bool expected;
  };
  // The first three cases stamp the rare summon at the current time, so it can't be ready and the
  // answer comes from the normal one. A wait counts as over when exactly 60 s or 600 s have
  // passed.
  const Case cases[] = {
      {0, now - 60 * kSec, now, true},    // normal regenerated
      {0, now - 59 * kSec, now, false},   // not yet
      {2, now - 600 * kSec, now, false},  // normal used up
      {2, now, now - 600 * kSec, true},   // the rare one, whatever the normal count
  };
  auto& gacha = core::GameData::GreatmanInfo->getGachaGreatmanInfo_data;
  gacha = std::make_shared<pc::RspGetGachaGreatmanInfo_data>();
  for (const Case& c : cases) {
    gacha->FreeNormalGachaCount = c.normalUsed;
    gacha->LastFreeNormalGachaGreatmanTick = c.lastNormal;
    gacha->LastFreeRareGachaGreatmanTick = c.lastRare;
    EXPECT_EQ(G::CheckAbleFreeSummonFragment(now), c.expected) << c.normalUsed;
  }

  // Training: an empty slot (type 0) never counts; a man counts from his end time on.
  auto& training = core::GameData::GreatmanInfo->getTrainingGreatmanInfoList;
  training = std::make_shared<pc::RspGetTrainingGreatmanInfoList_data>();
  pc::GreatmanTrainingSlotInfo empty, busy;
  // End time 0 is long past, so a check on time alone would report this slot as finished.
  empty.EndTime = 0;
  busy.GreatmanType = 3;
  busy.EndTime = now;
  training->TrainingList = std::vector<pc::GreatmanTrainingSlotInfo>{empty, busy};
  // One tick before the busy man's end the answer is still no, which also shows that the empty
  // slot is ignored.
  EXPECT_FALSE(G::CheckExistCompletedGreatmanTraining(now - 1));
  EXPECT_TRUE(G::CheckExistCompletedGreatmanTraining(now));
}

// The limit is inclusive: castle 9 keeps the content closed and castle 10 opens it.
TEST_F(TownNoticeRulesTest, ContentOpensAtItsCastleLevel) {
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  nDataTables::cContentLimit_Data row;
  row.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_RecommendAlliance;
  row.OpenCastleLevel = 10;
  buildings->ContentLimit_Data = {row};
  datatables::Install(buildings);
  Build(BuildingType::BT_Castle, 9);
  EXPECT_FALSE(G::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_RecommendAlliance));
  // Raises the existing castle in place, since a second Build call would leave two castles in the
  // list.
  Town().MyBuildingInfo_data->Buildings->back().Level = 10;
  EXPECT_TRUE(G::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_RecommendAlliance));
  // A group without a row stays closed.
  EXPECT_FALSE(G::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_WorldConquest));
}

pc::AllianceSymbolOptionData Option(uint16_t option, uint16_t value) {
  pc::AllianceSymbolOptionData o;
  o.OptionType = option;
  o.ValueType = value;
  return o;
}
// Reduces a symbol to number pairs that can be compared and printed. Order is kept, so the same
// parts in another order do not match.
std::vector<std::pair<int, int>> SymbolParts(const G::AllianceSymbol& symbol) {
  std::vector<std::pair<int, int>> out;
  for (const auto& o : symbol) out.emplace_back(o.OptionType, o.ValueType);
  return out;
}

TEST_F(TownNoticeRulesTest, RecommendedFlagShowsOwnThenPresetThenTheRecommendedSymbol) {
  auto symbols = std::make_shared<nDataTables::cSymbolManagerTable>();
  using nDataTables::AllianceSymbolOptionType;
  using nDataTables::AllianceSymbolValueType;
  using nDataTables::SymbolPresetType;
  // Ties a value to its option type: 11 belongs to option 1 and 22 to option 2. Preset rows carry
  // just the value, so the option has to come from here.
  symbols->SymbolManager_Attribute = {{.AllianceSymbolOptionType = AllianceSymbolOptionType(1),
                                       .AllianceSymbolValueType = AllianceSymbolValueType(11)},
                                      {.AllianceSymbolOptionType = AllianceSymbolOptionType(2),
                                       .AllianceSymbolValueType = AllianceSymbolValueType(22)}};
  // A preset is the group of rows sharing its type, so the second one has two parts and the first
  // has one.
  symbols->SymbolManager_PreSet = {{.SymbolPresetType = SymbolPresetType::SPT_1,
                                    .AllianceSymbolValueType = AllianceSymbolValueType(11)},
                                   {.SymbolPresetType = SymbolPresetType::SPT_2,
                                    .AllianceSymbolValueType = AllianceSymbolValueType(11)},
                                   {.SymbolPresetType = SymbolPresetType::SPT_2,
                                    .AllianceSymbolValueType = AllianceSymbolValueType(22)}};
  datatables::Install(symbols);
  // The caller supplies the choice: given a count, this returns the last index. With two presets
  // that is index 1, the second preset, so the expected result is fixed.
  auto second = [](int n) { return n - 1; };
  const G::AllianceSymbol preset2 = {Option(1, 11), Option(2, 22)};
  EXPECT_EQ(SymbolParts(G::GetRecommendAllianceSymbol(second)),
            SymbolParts(preset2));  // nothing recommended yet

  auto& list = Town().RecommendAllianceInfoList;
  list = std::make_shared<pc::RspGetRecommendAllianceInfoList_data>();
  pc::RecommendAllianceInfo4Ranking a, b;
  // The two alliances differ just in the option value, which shows which one was picked.
  a.Symbol = G::AllianceSymbol{Option(1, 1)};
  b.Symbol = G::AllianceSymbol{Option(1, 2)};
  list->AllianceList = std::vector<pc::RecommendAllianceInfo4Ranking>{a, b};
  Town().recommendAllianceIdx = 1;
  EXPECT_EQ(SymbolParts(G::GetRecommendAllianceSymbol(second)), SymbolParts(*b.Symbol));
  Town().recommendAllianceIdx = 2;  // a stale index wraps instead of reading past the list
  EXPECT_EQ(SymbolParts(G::GetRecommendAllianceSymbol(second)), SymbolParts(*a.Symbol));

  // The recommended list stays filled while the player's own alliance is added, so the last check
  // shows that the own symbol takes precedence.
  auto& mine = core::GameData::MyAllianceInfo->MyAllianceInfo_data;
  mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  mine->Info->MyAlliance->Symbol = G::AllianceSymbol{Option(2, 7)};
  EXPECT_EQ(SymbolParts(G::GetRecommendAllianceSymbol(second)),
            SymbolParts(*mine->Info->MyAlliance->Symbol));
}

TEST_F(TownNoticeRulesTest, ShipTakesTheRewardOfAnotherDaysAreaElseOffersTheWayIn) {
  using nDataTables::ContentScheduleDayType;
  using nDataTables::WorldConquestAreaType;
  auto conquest = std::make_shared<nDataTables::cWorldConquestTable>();
  // Area 1 belongs to day 1 and area 2 to day 2. With day 1 as today, area 2 is the one whose day
  // is not running.
  conquest->WorldConquest_AreaAttribute = {{.WorldConquestAreaType = WorldConquestAreaType(1),
                                            .ContentScheduleDayType = ContentScheduleDayType(1)},
                                           {.WorldConquestAreaType = WorldConquestAreaType(2),
                                            .ContentScheduleDayType = ContentScheduleDayType(2)}};
  datatables::Install(conquest);
  using Icon = G::ConquestShipIcon;
  EXPECT_EQ(G::GetWorldConquestShipIcon(1), Icon::Enter);  // no record: only the way in
  EXPECT_EQ(G::GetWorldConquestShipIcon(5), Icon::None);   // no area on that day

  auto& info = core::GameData::WorldConquestData->LordConquestInfo;
  info = std::make_shared<pc::RspGetLordConquestInfo_data>();
  info->ContentScheduleDayType = 1;
  auto area = [](uint16_t type, int profit, bool taken) {
    pc::LordConquestInfo a;
    a.ExplorationType = type;
    a.Profit = profit;
    a.TakeProfit = taken;
    return a;
  };
  struct Case {
    pc::LordConquestInfo area;
    Icon expected;
  };
  // A reward is offered when the area belongs to another day, its profit is above zero and it
  // hasn't been taken. The last three cases each break one of these conditions and fall back to
  // the way in.
  const Case cases[] = {
      {area(2, 5, false), Icon::TakeReward},
      {area(1, 5, false), Icon::Enter},  // today's area waits for its day to end
      {area(2, 5, true), Icon::Enter},
      {area(2, 0, false), Icon::Enter},
  };
  for (const Case& c : cases) {
    // Replaces the whole list, so a reward left from an earlier case can't decide the icon.
    info->ConquestInfo = std::vector<pc::LordConquestInfo>{c.area};
    EXPECT_EQ(G::GetWorldConquestShipIcon(1), c.expected) << c.area.ExplorationType;
  }
}

}  // namespace
