/*
 * Exercises the game rules for marches, support troops, attack warnings, town and continent moves,
 * bandits, monster invasions and ruins. A test typically installs small hand-built tables, fills
 * the global game data, calls a rule and compares its result or the notices it raised. Those
 * notices reach a recording sink, whose stored OK actions let a test play the player's answer.
 * Tables, game data and the sink registration are shared by the whole process, so the fixture
 * resets them before and after each test. Rules that depend on time take the current tick as an
 * argument, which lets the tests hit exact boundaries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/device/TableCache.h"
#include "rules/field/BanditRules.h"
#include "rules/field/MonsterInvade.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchPath.h"
#include "rules/march/MarchSupport.h"
#include "rules/march/MarchWarnings.h"
#include "rules/march/MyMarches.h"
#include "rules/text/Notices.h"
#include "rules/town/Capacities.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/NetworkFakes.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/MonsterTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::BattleTypeGroup;
using nDataTables::EliteBanditType;
using nDataTables::ItemType;

using testsupport::kSec;

// Records every notice; an action popup keeps its OK action for the test to press.
class Sink : public rules::NoticeSink {
 public:
  std::vector<std::string> shown;
  // Grows only for action popups, so an index here does not line up with one in `shown`; plain
  // popups and toasts add text but no action.
  std::vector<std::function<void()>> ok;
  void OpenOKPopup(const std::string& t) override { shown.push_back(t); }
  // The "toast " prefix lets a test tell a passing notice from an OK popup with the same text.
  void OpenNotifyPopup(const std::string& t) override { shown.push_back("toast " + t); }
  void OpenActionPopup(const std::string& t, const std::string&,
                       std::function<void()> onOk) override {
    shown.push_back(t);
    ok.push_back(std::move(onOk));
  }
  void OpenTitledActionPopup(const std::string& title, const std::string& t,
                             const std::string& okText, std::function<void()> onOk) override {
    // Title, body and button label are joined with bars so that one string comparison covers all
    // three.
    shown.push_back(title + "|" + t + "|" + okText);
    ok.push_back(std::move(onOk));
  }
};

// Gives each test a lord with ID "me" and nickname "Me", an empty march list and empty tables.
// Both spellings matter: some rules match a lord by ID and others by nickname.
class WorldRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    G::DataDictionary().Reset();
    previous_ = core::services::Set<rules::NoticeSink>(&sink);
    core::GameData::rspLogin_data->LordID = "me";
    Town().MyLordInfo_data->LordInfo->Nickname = "Me";
    Town().MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
    // The list has to hold a value, even an empty one, before a test can push a march through
    // `->`.
    Town().MyMarchList_data->SingleInfoList.emplace();
  }
  // The sink is a member of the fixture and dies with it, so the earlier one must be registered
  // again here. The login reply is cleared by hand because the continent move test fills it.
  void TearDown() override {
    core::services::Set<rules::NoticeSink>(previous_);
    core::GameData::rspLoginByExtAuthkey.reset();
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  static core::cMyTownInfo& Town() { return *core::GameData::MyTownInfo; }
  // Appends a building on every call, so a second call would leave two castles. A test that needs
  // another level edits the existing entry instead. The level is narrowed to eight bits and must
  // stay below 256.
  static void Castle(int level) {
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Castle);
    b.Level = static_cast<uint8_t>(level);
    Town().MyBuildingInfo_data->Buildings->push_back(b);
  }
  static void JoinAlliance(bool leader) {
    auto& alliance = *core::GameData::MyAllianceInfo;
    alliance.MyAllianceInfo_data->Info->MyAlliance->UUID = "A";
    pc::AllianceLordProfile lord;
    lord.LordID = leader ? "me" : "boss";
    lord.PGLevel = 5;
    alliance.AllianceMemberPrivateList_data->List->push_back(lord);
  }
  // The first call creates and installs the table, later calls with the same pointer add rows to
  // it. The row goes in after the installation and is still seen, because the store shares the
  // same object.
  void Units(std::shared_ptr<nDataTables::cUnitTable>& units, int type, float power) {
    if (!units) {
      units = std::make_shared<nDataTables::cUnitTable>();
      datatables::Install(units);
    }
    nDataTables::cUnit_Attribute row;
    row.UnitTypeName = nDataTables::UnitType(type);
    row.Power = power;
    units->Unit_Attribute.push_back(row);
  }

  // Members are destroyed in reverse order, so the services go before the game data reset, and
  // both outlive TearDown, which still uses the global data.
  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  Sink sink;
  rules::NoticeSink* previous_ = nullptr;
};

// ---- support troops ----

pc::OccupyingMarchInfo Stay(const char* id, const char* nick, int max, std::vector<int> counts) {
  pc::OccupyingMarchInfo m;
  m.LordUUID = id;
  m.LordNickname = nick;
  m.MaxStayTroopCnt = max;
  m.Units.emplace();
  // Each count becomes its own unit entry, so a rule has to add them up: {100, 50} is a march of
  // 150 troops.
  for (int c : counts) {
    pc::UnitObj u;
    u.Type = 1;
    u.Count = c;
    m.Units->push_back(u);
  }
  return m;
}

TEST_F(WorldRulesTest, SupportCountsByWhoHoldsTheTile) {
  // Read from the rule itself, so the checks compare against one march's load without fixing its
  // value here.
  const int once = G::GetOnceMarchMaxUnitCount();
  const std::vector<pc::OccupyingMarchInfo> list = {
      Stay("h", "Holder", 900, {100, 50}), Stay("me", "Me", 0, {30}), Stay("x", "X", 0, {20})};
  // Nobody holds it.
  EXPECT_EQ(G::GetMaxSupportUnitCount(list, ""), once);
  // An empty holder name gives 0 although three marches are listed.
  EXPECT_EQ(G::GetCurSupportUnitCount(list, ""), 0);
  // I hold it: my own units, and one march's load whatever the argument says.
  EXPECT_EQ(G::GetMaxSupportUnitCount(list, "Me", 77), once);
  // Only the entry with my nickname counts here, so the 150 of "Holder" and the 20 of "X" stay
  // out.
  EXPECT_EQ(G::GetCurSupportUnitCount(list, "Me"), 30);
  // Another lord holds it: his entry's limit unless the argument gives one; the supporters.
  EXPECT_EQ(G::GetMaxSupportUnitCount(list, "Holder"), 900);
  EXPECT_EQ(G::GetMaxSupportUnitCount(list, "Holder", 500), 500);
  // The holder's own 150 troops are left out; the supporters bring 30 + 20 = 50.
  EXPECT_EQ(G::GetCurSupportUnitCount(list, "Holder"), 50);
  EXPECT_EQ(G::GetMySupportTroopCount(list), 30);
  // Several entries of mine are added together, 30 + 5, rather than the first one being taken.
  EXPECT_EQ(G::GetMyUnitCount({Stay("me", "Me", 0, {30}), Stay("me", "Me", 0, {5})}), 35);
}

TEST_F(WorldRulesTest, FullTilesByHolderEntryAndPalaceDetail) {
  const std::vector<pc::OccupyingMarchInfo> list = {
      Stay("h", "Holder", 50, {100}), Stay("a", "A", 0, {30}), Stay("b", "B", 0, {20})};
  // This overload adds up every listed march, the holder's included: 100 + 30 + 20 = 150. Reaching
  // the limit already counts as full, while a limit of 151 leaves room for one more.
  EXPECT_TRUE(G::CheckFullMarch(150, list));
  EXPECT_FALSE(G::CheckFullMarch(151, list));
  EXPECT_TRUE(G::CheckFullMarch(std::string_view("h"), list));    // 50 others ≥ 50
  EXPECT_FALSE(G::CheckFullMarch(std::string_view("zz"), list));  // holder not listed
  EXPECT_FALSE(G::CheckFullMarchForAssebleLord("zz", list));
  EXPECT_TRUE(G::CheckFullMarchForAssebleLord("h", list));  // 100 own ≥ 50

  EXPECT_TRUE(
      G::CheckFullMarch(static_cast<const pc::RspGetPalaceFieldObjDetailInfo_data*>(nullptr)));
  pc::RspGetPalaceFieldObjDetailInfo_data detail;
  detail.OccupierLordUUID = "h";
  // The entry of "h" allows 50 but the detail allows 51. With 50 supporters the tile is not full,
  // which shows that the detail's own limit decides and that the holder's 100 troops are not
  // counted.
  detail.MaxStayTroopCnt = 51;
  detail.OccupyingMarchInfoList = list;
  EXPECT_FALSE(G::CheckFullMarch(&detail));
  detail.MaxStayTroopCnt = 50;
  EXPECT_TRUE(G::CheckFullMarch(&detail));

  // The result is the first number minus the second, and it is not raised to zero: 500 - 700 stays
  // -200, so a caller has to expect negative room. Upwards it is capped at one march's load.
  EXPECT_EQ(G::CalcMarchUnitCountByOpponentEmbassy(500, 700), -200);
  EXPECT_EQ(G::CalcMarchUnitCountByOpponentEmbassy(1'000'000, 0), G::GetOnceMarchMaxUnitCount());
}

// ---- attack warnings and moves ----

TEST_F(WorldRulesTest, AttackWarningByLevelAndByPower) {
  auto battle = std::make_shared<nDataTables::cBattleTable>();
  nDataTables::cBattleWarningMsg row;
  row.BattleTypeGroup = BattleTypeGroup::BTG_MonsterBattle;
  // Measured against the castle level set below: with a castle of 10 and a range of 3, the
  // question starts at level 13.
  row.LevelRange = 3;
  row.PowerRange = 20;
  row.BattleWarningMsgStringKey = 700;
  battle->BattleWarningMsg.push_back(row);
  datatables::Install(battle);
  Castle(10);
  int sent = 0;
  // Stands for the attack itself. The rule either runs it at once or hands it to the popup as the
  // OK action, so `sent` shows which happened.
  const auto send = [&] { ++sent; };

  G::CheckAttackWarning(BattleTypeGroup::BTG_MonsterBattle, 12, send);  // 2 above: no warning
  EXPECT_EQ(sent, 1);
  // Without a warning row for the battle type even level 99 goes straight through.
  G::CheckAttackWarning(BattleTypeGroup::BTG_FieldBattle, 99, send);  // group without a row
  EXPECT_EQ(sent, 2);
  G::CheckAttackWarning(BattleTypeGroup::BTG_MonsterBattle, 13, send);  // exactly 3 above
  ASSERT_EQ(sink.ok.size(), 1u);
  EXPECT_EQ(sink.shown.back(), "String_UI_Ok:100036|String_UI_Field:700|String_UI_Ok:100037");
  EXPECT_EQ(sent, 2);
  // Only now does the held attack run, which is why the count was still 2 after the popup opened.
  sink.ok.back()();
  EXPECT_EQ(sent, 3);

  // A monster of 10 units × power 10 = 100; 20 % less is 80.
  std::shared_ptr<nDataTables::cUnitTable> units;
  Units(units, 4, 10);
  auto monsters = std::make_shared<nDataTables::cMonsterTable>();
  nDataTables::cMonster m;
  m.FieldObjType = nDataTables::FieldObjType::FO_SmallMonster;
  // Here level 2 selects the monster row; the strength compared afterwards comes from that row's
  // units, not from its level.
  m.MonsterLevel = 2;
  m.UnitType1 = nDataTables::UnitType(4);
  m.UnitType1Count = 10;
  monsters->Monster.push_back(m);
  datatables::Install(monsters);
  // Drops the action left from the level check so that the sizes below count only popups of the
  // power check.
  sink.ok.clear();
  // My power of 80 equals the monster's 100 less the 20 percent range, and the boundary itself
  // still attacks without a question. At 79.9 the attack is held back.
  G::CheckAttackWarning(BattleTypeGroup::BTG_MonsterBattle, m.FieldObjType, 2, 80.0f, send);
  EXPECT_EQ(sent, 4);
  EXPECT_TRUE(sink.ok.empty());
  G::CheckAttackWarning(BattleTypeGroup::BTG_MonsterBattle, m.FieldObjType, 2, 79.9f, send);
  EXPECT_EQ(sent, 4);
  EXPECT_EQ(sink.ok.size(), 1u);
}

TEST_F(WorldRulesTest, SlowestSpeedIsTheLargestRowSpeedAndAttackRoomAddsTheLeadersUnits) {
  auto units = std::make_shared<nDataTables::cUnitTable>();
  // The highest value sits in the middle, so taking the first or the last row would not give the
  // expected result.
  for (auto [type, speed] : {std::pair{1, 30}, std::pair{2, 55}, std::pair{3, 40}}) {
    nDataTables::cUnit_Attribute row;
    row.UnitTypeName = nDataTables::UnitType(type);
    row.Speed = speed;
    units->Unit_Attribute.push_back(row);
  }
  datatables::Install(units);
  const auto unit = [](int type) {
    pc::UnitObj u;
    u.Type = type;
    u.Count = 1;
    return u;
  };
  EXPECT_EQ(G::GetSlowestUnitMarchSpeed(std::vector<pc::UnitObj>{}), 0);
  EXPECT_EQ(G::GetSlowestUnitMarchSpeed(std::vector{unit(1), unit(3)}), 40);
  // Type 9 has no row and is passed over, leaving the larger of 40 and 55.
  EXPECT_EQ(G::GetSlowestUnitMarchSpeed(std::vector{unit(3), unit(2), unit(9)}), 55);

  // A missing leader march gives no room instead of being dereferenced.
  EXPECT_EQ(G::GetUnitCountForMaxAttackAllianceBuilding(nullptr), 0);
  const auto leader = Stay("h", "Holder", 500, {30, 20});
  // The leader's stay limit of 500 plus his own 30 + 20 units makes 550.
  EXPECT_EQ(G::GetUnitCountForMaxAttackAllianceBuilding(&leader), 550);
}

TEST_F(WorldRulesTest, RallyJoinRoomIsTheSmallerOfTheHallOfWarAndOneMarch) {
  EXPECT_EQ(G::CalcMaxMultiMarchJoinUnit(), 0);  // no hall of war: no rally to join
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  nDataTables::cBuildingAbility_HallOfWar hall;
  hall.Level = 1;
  hall.MaxRallyTroop = 7;
  buildings->BuildingAbility_HallOfWar = {hall};
  datatables::Install(buildings);
  pc::BuildingObj b;
  b.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_HallOfWar);
  b.Level = 1;
  Town().MyBuildingInfo_data->Buildings->push_back(b);
  const int once = G::GetOnceMarchMaxUnitCount();
  // The next check proves something only if one march carries more than the hall's 7; otherwise
  // the smaller value would be the march load.
  ASSERT_GT(once, 7);
  EXPECT_EQ(G::CalcMaxMultiMarchJoinUnit(), 7);
  // The test still holds the installed table, so this edit reaches the rule without another
  // installation. With the hall one above the march load, the other side of the minimum wins.
  buildings->BuildingAbility_HallOfWar.front().MaxRallyTroop = once + 1;
  EXPECT_EQ(G::CalcMaxMultiMarchJoinUnit(), once);
}

TEST_F(WorldRulesTest, AMarchFacesMeAtMyTownsCentreOrAtAMarchsDestination) {
  // The position is the tile's corner, so with the half tile added the town's centre lies at
  // (10.5, 20.5).
  Town().MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{10, 20};
  pc::SingleMarchInfo m;
  m.DstPos = std::vector<int32_t>{7, 8};
  Town().MyMarchList_data->SingleInfoList->push_back(m);
  // A town without a size row is one tile: its centre is half a tile in on both axes.
  EXPECT_TRUE(G::CheckMarchWhichFaceToMe({10.5f, 20.5f}));
  // The corner of the town does not count, only its centre.
  EXPECT_FALSE(G::CheckMarchWhichFaceToMe({10.0f, 20.0f}));
  EXPECT_FALSE(G::CheckMarchWhichFaceToMe({10.5f, 21.5f}));
  // A march's destination is compared as it stands, without the half-tile shift used for the town.
  EXPECT_TRUE(G::CheckMarchWhichFaceToMe({7.0f, 8.0f}));
  // The same two numbers with the axes swapped must not match.
  EXPECT_FALSE(G::CheckMarchWhichFaceToMe({8.0f, 7.0f}));
}

TEST_F(WorldRulesTest, TownMoveAsksAboutLeaderBuffThenInvasion) {
  int moved = 0;
  const auto move = [&] { ++moved; };
  // With neither a leader buff nor an invasion there is nothing to ask, and the move runs within
  // the call.
  G::CheckConfirmMoveTown(move);
  EXPECT_EQ(moved, 1);

  pc::SingleMarchInfo m;
  m.LeaderBuffInfo = std::make_shared<pc::LeaderBuffInfo>();
  m.LeaderBuffInfo->LeaderBuffType = 1;
  // A buff with an end tick of -1 still raises the question.
  m.LeaderBuffInfo->LeaderBuffEndTick = -1;
  Town().MyMarchList_data->SingleInfoList->push_back(m);
  // The invasion question needs membership, since invasion checks are false for a lord outside an
  // alliance. Not being the leader is enough.
  JoinAlliance(false);
  auto invade = std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>();
  invade->IsStart = true;
  invade->MonsterInvadeConditionType = G::kMonsterInvadeRunning;
  core::GameData::MonsterInvadeInfo->AllianceMonsterInvadeInfo = invade;

  G::CheckConfirmMoveTown(move);
  ASSERT_EQ(sink.ok.size(), 1u);
  EXPECT_EQ(sink.shown.back(), "String_UI_LeaderBuff:25");
  // Declining the first question (never pressing OK) ends it; OK asks the second.
  sink.ok[0]();
  ASSERT_EQ(sink.ok.size(), 2u);
  EXPECT_EQ(sink.shown.back(),
            "String_UI_EventHall:117|String_UI_EventHall:118|String_UI_EventHall:121");
  // The first OK only led to the second question; the move itself is still waiting. It runs once
  // the second OK is pressed as well.
  EXPECT_EQ(moved, 1);
  sink.ok[1]();
  EXPECT_EQ(moved, 2);
}

TEST_F(WorldRulesTest, ContinentMoveChecksInOrder) {
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_List.push_back(
      {.ItemTypeNum = ItemType::IT_ContinentMoveRandom,
       .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory});
  datatables::Install(items);
  auto consts = std::make_shared<nDataTables::cConstValueTable>();
  nDataTables::cConstValue limit;
  limit.ConstValueType = nDataTables::ConstValueType::CVT_ContinentMoveLimit_AccountCreateTime;
  // The limit is in seconds while creation time and current time are in ticks, so both parts of
  // `atLimit` are scaled by kSec: 1000 + 3600 gives 4600 seconds.
  limit.Int_value = 3600;
  consts->ConstValue.push_back(limit);
  datatables::Install(consts);
  core::GameData::rspLoginByExtAuthkey =
      std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
  core::GameData::rspLoginByExtAuthkey->AccountCreateTime = 1000 * kSec;
  const int64_t atLimit = 1000 * kSec + 3600 * kSec;

  // Adds the move item only when called, so the first attempt below runs without it and is refused
  // for that reason.
  const auto hold = [] {
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(ItemType::IT_ContinentMoveRandom);
    slot.Item->ItemCount = 1;
    Town().Inventory_data->Inven->push_back(slot);
  };
  int moved = 0;
  const auto move = [&] { ++moved; };

  EXPECT_FALSE(G::PossibleMoveContinent(move, atLimit));
  EXPECT_EQ(sink.shown.back(), "toast String_UI_Field:10096");
  hold();
  Castle(6);
  EXPECT_FALSE(G::PossibleMoveContinent(move, atLimit));
  EXPECT_EQ(sink.shown.back(), "toast String_UI_Field:10095");
  // The localization fake logs the keys it is asked for, and the last lookup carries the same id
  // as the toast.
  EXPECT_EQ(services_.localization.asked.back().second, 10095);
  // Lowers the existing castle in place. Level 6 was refused and level 5 passes, so the highest
  // castle level that may still move is 5.
  Town().MyBuildingInfo_data->Buildings->back().Level = 5;
  EXPECT_TRUE(G::PossibleMoveContinent(move, atLimit));  // exactly at the age limit still moves
  EXPECT_EQ(moved, 1);
  // Without an action the rule answers the question alone: it returns true and runs nothing, so
  // `moved` stays at 1.
  EXPECT_TRUE(G::PossibleMoveContinent(nullptr, atLimit));
  // A single tick past the limit is enough to be refused.
  EXPECT_FALSE(G::PossibleMoveContinent(move, atLimit + 1));
  EXPECT_EQ(sink.shown.back(), "toast String_UI_Field:61");
  // The alliance leader never moves, item and age notwithstanding.
  JoinAlliance(true);
  EXPECT_FALSE(G::PossibleMoveContinent(move, atLimit));
  EXPECT_EQ(sink.shown.back(), "toast String_UI_Field:10097");
  // Still the one move from the successful call; no refusal ran the action.
  EXPECT_EQ(moved, 1);
}

TEST_F(WorldRulesTest, GoneObjectClosesEveryPopupThenToasts) {
  test::FakeNetworkPopups popups;
  auto* before = core::services::Set<core::services::NetworkPopups>(&popups);
  G::OpenNotiPopupForFieldObjectNotExist();
  // `popups` is a local object, so the earlier service is put back before it goes out of scope.
  core::services::Set<core::services::NetworkPopups>(before);
  EXPECT_EQ(popups.closeAll, 1);
  EXPECT_EQ(sink.shown.back(), "toast String_UI_Field:10107");
}

// ---- bandits ----

TEST_F(WorldRulesTest, BanditNestLifeAndPower) {
  auto bandits = std::make_shared<nDataTables::cEliteBanditTable>();
  nDataTables::cBanditNest_Attribute nest;
  nest.BanditNestLevel = 2;
  nest.BanditNestAddLifeTimeSec = 3600;
  bandits->BanditNest_Attribute.push_back(nest);
  nDataTables::cEliteBandit_Unit unit;
  unit.EliteBanditType = EliteBanditType::EBT_Monster1;
  unit.UnitType = nDataTables::UnitType(4);
  unit.UnitTypeCount = 3;
  // The same row twice, so the power has to be summed over all rows of the type: 2 × (3 units ×
  // 2.5) = 15.
  bandits->EliteBandit_Unit = {unit, unit};
  datatables::Install(bandits);
  std::shared_ptr<nDataTables::cUnitTable> units;
  Units(units, 4, 2.5f);

  // Level 1 has no row and shows the base life of 14400 seconds. The row of level 2 adds its 3600
  // on top, giving 18000.
  EXPECT_EQ(G::GetBanditNestLifeSec(1), 14400);
  EXPECT_EQ(G::GetBanditNestLifeSec(2), 18000);
  // The same life in nanoseconds, 18000 × 10^9; the value is far beyond 32 bits.
  EXPECT_EQ(G::GetBanditNestLifeNanoSec(2), 18'000'000'000'000);
  EXPECT_FLOAT_EQ(G::GetBanditPower(EliteBanditType::EBT_Monster1), 15.0f);
  // A type without unit rows has no power rather than being an error.
  EXPECT_FLOAT_EQ(G::GetBanditPower(EliteBanditType::EBT_Monster2), 0.0f);
}

TEST_F(WorldRulesTest, BanditRewardsSortByTheirPlaceInTheRow) {
  auto bandits = std::make_shared<nDataTables::cEliteBanditTable>();
  nDataTables::cEliteBandit_Reward row;
  row.EliteBanditType = EliteBanditType::EBT_Monster1;
  row.BasicRewardItem1 = ItemType(11);
  row.BasicRewardItem2 = ItemType(12);
  row.WinRewardItem = ItemType(20);
  row.WinAddRewardItem = ItemType(21);
  bandits->EliteBandit_Reward.push_back(row);
  datatables::Install(bandits);
  const auto item = [](int type, int64_t count) {
    pc::InvenItem i;
    i.ItemType = static_cast<uint16_t>(type);
    i.ItemCount = count;
    return i;
  };
  // The input is out of order on purpose, with one item the row does not list (99) and one whose
  // count is zero (11).
  const std::vector<pc::InvenItem> given = {item(12, 5), item(20, 1), item(99, 2), item(11, 0)};
  const auto sorted = G::SortBanditRewardItemList(EliteBanditType::EBT_Monster1, given);
  // The zero-count entry is dropped, so four items become three, even though item 11 is the row's
  // first basic reward.
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].ItemType, 20);
  EXPECT_EQ(sorted[1].ItemType, 12);
  EXPECT_EQ(sorted[1].ItemCount, 5);
  // An item the row does not know is kept and goes behind the known ones.
  EXPECT_EQ(sorted[2].ItemType, 99);
  EXPECT_EQ(given.size(), 4u);  // the caller's list stays as it was

  // An item that is both the win item and a basic item sorts first.
  row.BasicRewardItem3 = ItemType(20);
  // The order comes from the row passed by pointer. The installed table holds an earlier copy, so
  // the third basic item set just above exists only in this local row.
  EXPECT_EQ(G::GetOrderBanditRewardItem(ItemType(20), &row), 0);
  EXPECT_EQ(G::GetOrderBanditRewardItem(ItemType(21), &row), 1);
  // The win item and the additional win item take places 0 and 1, the basic items follow from 2,
  // so the second basic item is at 3.
  EXPECT_EQ(G::GetOrderBanditRewardItem(ItemType(12), &row), 3);
  EXPECT_EQ(G::GetOrderBanditRewardItem(ItemType(99), &row), 7);
}

// ---- monster invasion ----

TEST_F(WorldRulesTest, InvasionTimelineForMyAlliance) {
  auto ranking = std::make_shared<nDataTables::cRankingTable>();
  nDataTables::cRankingGroup_Attribute group;
  group.ActionPointRankingGroupType =
      nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent;
  // The two times run one after the other: the event lasts until T + 3600 seconds, and the wait
  // for the reward ends 600 seconds later, at T + 4200.
  group.UptimeTimeSec = 3600;
  group.EndDelayAddSec = 600;
  ranking->RankingGroup_Attribute.push_back(group);
  datatables::Install(ranking);
  const int64_t T = 5000 * kSec;
  auto invade = std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>();
  invade->StartTime = T;
  invade->MonsterInvadeConditionType = G::kMonsterInvadeWaitReward;
  core::GameData::MonsterInvadeInfo->AllianceMonsterInvadeInfo = invade;

  // Outside an alliance every check is false and every time 0.
  EXPECT_FALSE(G::CheckWaitRewardTimeMonsterInvade());
  // The same tick gives a full hour once the alliance is joined, so the 0 here comes from the
  // missing membership alone.
  EXPECT_EQ(G::GetRemainAllianceMonsterInvadeTime(T), 0);
  JoinAlliance(false);
  EXPECT_EQ(G::GetRemainAllianceMonsterInvadeTime(T), 3600 * kSec);
  EXPECT_EQ(G::GetRemainAllianceMonsterInvadeTime(T + 3600 * kSec), 0);
  EXPECT_TRUE(G::CheckWaitRewardTimeMonsterInvade());  // whatever IsStart says
  // An alliance waiting for its reward does not count as having a started event.
  EXPECT_FALSE(G::CheckMonsterInvadeEventStartInAlliance());
  // At 4000 seconds the event is over, and 4200 - 4000 = 200 seconds of waiting remain.
  EXPECT_EQ(G::GetWaitRewardTimeMonsterInvade(T + 4000 * kSec), 200 * kSec);
  EXPECT_EQ(G::GetWaitRewardTimeMonsterInvade(T + 4200 * kSec), 0);
}

TEST_F(WorldRulesTest, InvasionStartWindowAndHallText) {
  auto consts = std::make_shared<nDataTables::cConstValueTable>();
  nDataTables::cConstValue join;
  join.ConstValueType = nDataTables::ConstValueType::CVT_MonsterInvadeAllianceJoinTimeSec;
  // An invasion may be started only during the first 600 seconds, although the event below runs
  // for 7200.
  join.Int_value = 600;
  consts->ConstValue.push_back(join);
  datatables::Install(consts);
  const int64_t T = 100 * kSec;
  pc::RspGetRankingEventTime_data event;
  event.RankingGroupType = 2;
  event.IsStart = true;
  event.StartTime = T;
  event.EndTime = T + 7200 * kSec;
  core::GameData::EventInfo->actionPointEventList.push_back(event);
  // Refused although the event is on and the time fits, because no invasion reply with permission
  // to join has been stored yet.
  EXPECT_FALSE(G::CheckPossibleMonsterInavdeStartTime(T));  // the lord may not join
  core::GameData::MonsterInvadeInfo->MonsterInvadeInfo =
      std::make_shared<pc::RspGetMonsterInvadeInfo_data>();
  core::GameData::MonsterInvadeInfo->MonsterInvadeInfo->CanJoinEvent = true;

  const int64_t edge = T + 600 * kSec;
  // The window excludes its last tick: one tick before the edge is still allowed, the edge itself
  // is not.
  EXPECT_TRUE(G::CheckPossibleMonsterInavdeStartTime(edge - 1));
  EXPECT_EQ(G::GetRemainTimeMonsterInvadeStartPossible(edge - kSec), kSec);
  EXPECT_FALSE(G::CheckPossibleMonsterInavdeStartTime(edge));
  EXPECT_EQ(G::GetRemainTimeMonsterInvadeStartPossible(edge), 0);
  // `rfind(text, 0) == 0` is a starts-with test, so whatever the rule writes after the key does
  // not matter here.
  EXPECT_EQ(G::GetRemainTimeTextMonsterInvade(edge - kSec).rfind("String_UI_EventHall:116", 0), 0u);
  EXPECT_EQ(G::GetRemainTimeTextMonsterInvade(edge).rfind("String_UI_EventHall:105", 0), 0u);
  // With the clock unchanged, only the event's start flag now differs, and the hall text switches
  // to another key.
  core::GameData::EventInfo->actionPointEventList.back().IsStart = false;
  EXPECT_EQ(G::GetRemainTimeTextMonsterInvade(edge).rfind("String_UI_EventHall:9", 0), 0u);
}

TEST_F(WorldRulesTest, InvasionStagesGradesAndTemplates) {
  auto table = std::make_shared<nDataTables::cMonsterInvadeTable>();
  nDataTables::cMonsterInvade_Stage stage;
  stage.MonsterInvadeStage = 3;
  stage.MonsterInvadeNameStringKey = 40;
  // A prefab name of "0" does not appear in the path; stage 3 gets the common elite monster path.
  stage.MonsterInvadePrefabName = "0";
  // Six hex digits without alpha; the colour comes out fully opaque. A stage without a row falls
  // back to white.
  stage.GradeHexColor = "ff0000";
  table->MonsterInvade_Stage.push_back(stage);
  for (auto [grade, lord, al] : {std::tuple{1, 0, 0}, {2, 100, 100}, {3, 200, 500}}) {
    nDataTables::cMonsterInvade_RewardGrade row;
    row.MonsterInvadeRewardGrade = grade;
    row.MonsterInvadeLordActionPoint = lord;
    row.MonsterInvadeAllianceActionPoint = al;
    table->MonsterInvade_RewardGrade.push_back(row);
  }
  datatables::Install(table);

  // Points below every threshold still return the lowest grade instead of null.
  EXPECT_EQ(G::GetMonsterInvadeRewardGrade(-1, -1)->MonsterInvadeRewardGrade, 1);
  // Both thresholds must be met. 300 lord points would be enough for grade 3, but 400 alliance
  // points fall short of its 500, so grade 2 remains.
  EXPECT_EQ(G::GetMonsterInvadeRewardGrade(300, 400)->MonsterInvadeRewardGrade, 2);
  EXPECT_EQ(G::GetMonsterInvadeRewardGrade(999, 999)->MonsterInvadeRewardGrade, 3);
  EXPECT_EQ(G::GetMonsterInvadePrefabPath(3), "FieldObject/FO_InvadeMonster/EliteInvadeMonster");
  EXPECT_EQ(G::GetMonsterInvadeLevelName(3), "String_UI_Field:57");
  EXPECT_EQ(G::GetMonsterInvadeLevelName(4), "");
  EXPECT_EQ(G::GetMonsterInvadeGradeColor(3), (rules::Color32{255, 0, 0, 255}));
  EXPECT_EQ(G::GetMonsterInvadeGradeColor(4), (rules::Color32{255, 255, 255, 255}));
  EXPECT_EQ(G::ReadMonsterInvadeStage(R"({"InvadeStage": 7})"), 7);
  // Text that cannot be parsed reads as stage 0 rather than failing.
  EXPECT_EQ(G::ReadMonsterInvadeStage("not json"), 0);
}

// ---- watch tower and ruins ----

TEST_F(WorldRulesTest, WatchTowerKeepsOnlyInvasionsAndReadsTheirStage) {
  pc::RspDetectMarchingToWatchTower_data rsp;
  rsp.SingleMarchList.emplace(1);
  pc::MonsterMarchInfoFromWatchTower plain;
  // The march type decides: 0 is dropped and 1 is kept as an invasion. Only the kept one needs
  // readable JSON for its stage.
  plain.MarchType = 0;
  pc::MonsterMarchInfoFromWatchTower invade;
  invade.MarchType = 1;
  invade.MonsterMarchJson = R"({"InvadeStage":4})";
  rsp.MonsterMarchList = std::vector<pc::MonsterMarchInfoFromWatchTower>{plain, invade};
  const auto info = G::GetMarchInfoFromWatchTower(rsp);
  // Single marches pass through unfiltered, even a default-constructed one.
  EXPECT_EQ(info.single.size(), 1u);
  ASSERT_EQ(info.monsterInvade.size(), 1u);
  EXPECT_FALSE(G::GetMonsterInavadeMarchInfoFromWatchTower(plain));
  EXPECT_EQ(G::GetMonsterInavadeMarchInfoFromWatchTower(invade)->invade.InvadeStage, 4);

  // The two checks below take no argument and read the result from the shared field info, so it
  // has to be stored first.
  core::GameData::FieldInfo()->watchMarchInfo = info;
  EXPECT_TRUE(G::CheckExistMonsterInvadeMarch());
  EXPECT_EQ(G::GetMonsterInvadeStage(), 4);
}

TEST_F(WorldRulesTest, RuinExploreMarchIsTheOneOfTheFirstRuinEntry) {
  EXPECT_EQ(G::GetRuinExploreMarchUUID(), "");  // no staying reply
  auto staying = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  pc::MyFieldRuinsDetailInfo ruin;
  ruin.MarchUUID = "m2";
  staying->RuinsInfo = std::vector<pc::MyFieldRuinsDetailInfo>{ruin};
  core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = staying;
  // The ruin entry names "m2", but my march list is still empty. An ID is returned only when both
  // sides know it.
  EXPECT_EQ(G::GetRuinExploreMarchUUID(), "");  // not one of my marches
  pc::SingleMarchInfo m;
  m.MarchUUID = "m2";
  Town().MyMarchList_data->SingleInfoList->push_back(m);
  EXPECT_EQ(G::GetRuinExploreMarchUUID(), "m2");
}

TEST_F(WorldRulesTest, AutoHuntEntriesAndTheStopQuestion) {
  // A type local to this test can be passed only because the checks are templates; they rely on
  // these member names and on pointer-like entries.
  struct Hunt {
    std::string marchUUID, troopUUID;
  };
  const std::vector<std::shared_ptr<Hunt>> hunts = {std::make_shared<Hunt>(Hunt{"m1", "t1"})};
  EXPECT_TRUE(G::CheckExistAutoHunt(hunts, "m1"));
  // "t1" is a troop ID, and the march lookup must not confuse the two.
  EXPECT_FALSE(G::CheckExistAutoHunt(hunts, "t1"));
  EXPECT_TRUE(G::CheckExistAutoHuntUseTroopUUID(hunts, "t1"));

  std::vector<std::string> removed;
  // The callback receives the march ID given here, so the caller decides how the hunt is removed.
  G::OpenPopupForStopAutoHunt("m1", [&](const std::string& m) { removed.push_back(m); });
  EXPECT_EQ(sink.shown.back(), "String_UI_Field:10133\nString_UI_Field:10134");
  EXPECT_TRUE(removed.empty());  // nothing until OK
  ASSERT_EQ(sink.ok.size(), 1u);
  sink.ok.back()();
  EXPECT_EQ(removed, (std::vector<std::string>{"m1"}));
  // The confirming toast appears only after OK, together with the removal.
  EXPECT_EQ(sink.shown.back(), "toast String_UI_Field:10135");
}

}  // namespace
