// The feature holders of GameData: the town's queries over its replies and the table columns,
// the alliance and field queries, and which holders the login screen and a restart renew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/Resmanager.h"
#include "core/SmallHolders.h"
#include "engine/Resources.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/HolderFakes.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::UnitType;

// The UUID follows from the position, so buildings at different positions differ in it too. Level
// is narrowed to 8 bits, so 255 is the highest that keeps its value.
pc::BuildingObj Building(int32_t pos, BuildingType type, int level, uint16_t state = 0) {
  pc::BuildingObj b;
  b.UUID = "b" + std::to_string(pos);
  b.Pos = pos;
  b.Type = static_cast<uint16_t>(type);
  b.Level = static_cast<uint8_t>(level);
  b.State = state;
  return b;
}

// Builds a troop with one unit entry per pair. Units starts without a list, so emplace has to
// create an empty one before anything can be added.
std::shared_ptr<pc::TroopObj> Troop(std::vector<std::pair<UnitType, int>> units) {
  auto t = std::make_shared<pc::TroopObj>();
  t->Units.emplace();
  for (auto [type, count] : units) {
    pc::UnitObj u;
    u.Type = static_cast<uint16_t>(type);
    u.Count = count;
    t->Units->push_back(u);
  }
  return t;
}

class HoldersTest : public ::testing::Test {
 protected:
  // Stands first so that the holders are reset before town below copies its pointer; the other way
  // round, the tests could fill a holder that GameData has already dropped.
  test::ScopedGameDataReset gameData;
  test::ScopedHolderTables tables;
  std::shared_ptr<core::cMyTownInfo> town = core::GameData::MyTownInfo;

  void SetBuildings(std::vector<pc::BuildingObj> list) {
    // Replaces the whole list, so building pointers from earlier look-ups must not be used
    // afterwards.
    town->MyBuildingInfo_data->Buildings = std::move(list);
  }
};

TEST_F(HoldersTest, BuildingLookUps) {
  // The pair reads as type and needed castle level: the academy stays locked until the castle
  // reaches 10, and it is at 5 in the first list.
  tables.fake.contentLimits = {{static_cast<int32_t>(BuildingType::BT_Academy), 10}};
  SetBuildings({Building(1, BuildingType::BT_Castle, 5), Building(2, BuildingType::BT_Hospital, 3),
                Building(3, BuildingType::BT_Hospital, 3), Building(4, BuildingType::BT_Academy, 1),
                Building(5, BuildingType::BT_Hospital, 200)});
  EXPECT_EQ(town->GetCastleLevel(), 5);
  struct Case {
    const char* name;
    pc::BuildingObj* got;
    // Positions in these lists start at 1, which leaves 0 free for this use.
    int expectedPos;  // 0: null
  };
  // Without a level, the look-up picks the highest hospital, 200 at position 5. With one, it takes
  // the first in list order that is at least that high, so 3 gives position 2. The wanted level is
  // first cut to 8 bits: 456 less 256 is 200, -56 plus 256 is 200, and 256 becomes 0, which the
  // first hospital already meets.
  const Case cases[] = {
      {"highest level", town->GetBuildingObj(BuildingType::BT_Hospital), 5},
      {"locked type by type", town->GetBuildingObj(BuildingType::BT_Academy), 0},
      {"locked type by level", town->GetBuildingObj(BuildingType::BT_Academy, 1), 0},
      {"locked type by position", town->GetBuildingObjAt(4), 0},
      {"by position", town->GetBuildingObjAt(3), 3},
      {"first at least the level", town->GetBuildingObj(BuildingType::BT_Hospital, 3), 2},
      {"level above every one", town->GetBuildingObj(BuildingType::BT_Hospital, 201), 0},
      {"456 is 200 as 8 bits", town->GetBuildingObj(BuildingType::BT_Hospital, 456), 5},
      {"-56 is 200 as 8 bits", town->GetBuildingObj(BuildingType::BT_Hospital, -56), 5},
      {"256 is 0 as 8 bits", town->GetBuildingObj(BuildingType::BT_Hospital, 256), 2},
      {"no such type", town->GetBuildingObj(BuildingType::BT_Embassy), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got ? c.got->Pos : 0, c.expectedPos);
  }
  // The list query hides a locked type as well, although an academy is in the data.
  EXPECT_TRUE(town->GetBuildingObjList(BuildingType::BT_Academy).empty());
  EXPECT_EQ(town->GetBuildingObjList(BuildingType::BT_Hospital).size(), 3u);

  // A tie at the highest level picks the later building; the castle opens the academy.
  SetBuildings({Building(1, BuildingType::BT_Castle, 10), Building(7, BuildingType::BT_Castle, 10),
                Building(4, BuildingType::BT_Academy, 1)});
  EXPECT_EQ(town->GetBuildingObj(BuildingType::BT_Castle)->Pos, 7);
  EXPECT_EQ(town->GetCastleLevel(), 10) << "the first castle's level";
  // The limit is inclusive: a castle of exactly level 10 opens a type that needs 10.
  EXPECT_NE(town->GetBuildingObj(BuildingType::BT_Academy), nullptr);
}

TEST_F(HoldersTest, UnitCountsFollowTheTroopStateColumns) {
  using S = nDataTables::TroopState;
  // Columns after the state are flags that say whether its units count as troops, as injured and
  // as power. The three sums below are steered by these rows, not by fixed rules about states.
  auto row = [](S s, int maxTroop, int treatment, int power) {
    return core::services::HolderTables::TroopStateAttribute{static_cast<int32_t>(s), maxTroop,
                                                             treatment, power};
  };
  // Units being made count nowhere. Those ready or marching count as troops and power, those
  // waiting for treatment as injured alone, and those in treatment as injured and power.
  tables.fake.troopStates = {row(S::TS_BeingMade, 0, 0, 0), row(S::TS_ReadyInTown, 1, 0, 1),
                             row(S::TS_InMarch, 1, 0, 1), row(S::TS_WaitTreatment, 0, 1, 0),
                             row(S::TS_InTreatment, 0, 1, 1)};
  pc::TownTrainingInfo training;
  training.Unit = std::make_shared<pc::UnitObj>();
  training.Unit->Type = static_cast<uint16_t>(UnitType::UT_Axeman);
  // Large on purpose: if units in training slipped into any sum, the result would be off by 1000.
  training.Unit->Count = 1000;
  town->MyTownTrainingInfoList_data->InfoList = std::vector{training};
  town->MyTroopInTown_data->Troop = Troop({{UnitType::UT_Axeman, 10}, {UnitType::UT_Warrior, 20}});
  pc::SingleMarchInfo march;
  march.Troop = Troop({{UnitType::UT_Axeman, 3}});
  // The same march stands twice, so its 3 axemen add 6 and show that the marches are summed.
  town->MyMarchList_data->SingleInfoList = std::vector{march, march};
  // 100 waiting warriors raise just the injured sum, while the 7 treated axemen on the next line
  // raise injured and power.
  town->MyTownTreatmentInfo_data->Info->WaitingTroop = Troop({{UnitType::UT_Warrior, 100}});
  town->MyTownTreatmentInfo_data->Info->TreatingTroop = Troop({{UnitType::UT_Axeman, 7}});

  struct Case {
    UnitType type;
    int64_t total, injured, power;
  };
  // UT_None asks for all types together. For axemen the total is 10 in town plus 6 marching, 16,
  // and power adds the 7 in treatment for 23. Warriors have 20 in town, and their 100 waiting
  // appear under injured alone.
  const Case cases[] = {{UnitType::UT_None, 10 + 20 + 6, 107, 10 + 20 + 6 + 7},
                        {UnitType::UT_Axeman, 16, 7, 23},
                        {UnitType::UT_Warrior, 20, 100, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(town->GetTotalUnitCount(c.type), c.total);
    EXPECT_EQ(town->GetTotalInjuredUnitCount(c.type), c.injured);
    EXPECT_EQ(town->GetTotalIncludePowerUnitCount(c.type), c.power);
  }
  // The stored town list itself: changing it changes the holder.
  town->GetTotalReadyInTownUnitList().front().Count = 11;
  EXPECT_EQ((*town->MyTroopInTown_data->Troop->Units)[0].Count, 11);
}

TEST_F(HoldersTest, HospitalCapacityVipLevelAndMonsters) {
  // Pairs of hospital level and capacity, with no row for level 9.
  tables.fake.hospital = {{1, 100}, {2, 200}, {3, 300}};
  SetBuildings({Building(1, BuildingType::BT_Hospital, 1), Building(2, BuildingType::BT_Castle, 3),
                Building(3, BuildingType::BT_Hospital, 3),
                Building(4, BuildingType::BT_Hospital, 9)});
  // Levels 1 and 3 give 100 and 300. The castle also has level 3 but is no hospital, so it must
  // not add another 300.
  EXPECT_EQ(town->GetMaxInjured(), 400) << "a level without a row adds nothing";

  // Pairs of level and points needed, deliberately out of order, so the result cannot rest on the
  // order of rows.
  tables.fake.vipLevels = {{1, 100}, {3, 900}, {2, 300}};
  for (auto [points, level] :
       std::vector<std::pair<int, int>>{{0, 0}, {100, 1}, {299, 1}, {300, 2}, {5000, 3}}) {
    // The answer is the highest level whose points are reached: 299 still gives 1, 300 gives 2,
    // anything past the last row stays at 3, and too few points for the first row give 0.
    EXPECT_EQ(core::cMyTownInfo::GetVIPLevel(points), level) << points;
  }

  // A reference into the holder's own list, kept so that the checks at the end can see what the
  // queries do to it.
  auto& kills = town->MyLordInfo_data->LordInfo->MonsterKillInfo.emplace();
  for (auto [type, level] : std::vector<std::pair<int, int>>{{5, 3}, {6, 9}, {5, 7}}) {
    pc::MonsterHighestKillInfo k;
    k.FOType = static_cast<uint16_t>(type);
    k.Level = static_cast<uint8_t>(level);
    kills.push_back(k);
  }
  // Type 5 has levels 3 and 7, so the answer is 7. The 9 belongs to type 6 and must not win.
  EXPECT_EQ(town->GetHighestCatchMonsterLevel(static_cast<nDataTables::FieldObjType>(5)), 7);
  EXPECT_EQ(town->GetHighestCatchMonsterLevel(static_cast<nDataTables::FieldObjType>(4)), 0);
  // The query has a side effect: it sorts the stored list by falling level, from 3, 9, 7 to 9, 7,
  // 3. Positions in this list are therefore not stable across a call.
  EXPECT_EQ(kills[0].Level, 9);
  EXPECT_EQ(kills[2].Level, 3);
}

TEST_F(HoldersTest, AllianceHelpAllowance) {
  using H = nDataTables::AllianceHelpType;
  const uint16_t treating =
      static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_TreatmentInjured);
  // One hospital is idle and one is treating, so a request for treatment help needs just one of
  // them to be busy.
  SetBuildings({Building(1, BuildingType::BT_Hospital, 1),
                Building(2, BuildingType::BT_Hospital, 1, treating)});
  EXPECT_FALSE(town->CheckAllowedRequestAllianceHelp(H::ALHT_Treat, true)) << "no embassy";
  // The embassy is added to the live list, so each check from here on lacks one condition fewer
  // than before.
  town->MyBuildingInfo_data->Buildings->push_back(Building(3, BuildingType::BT_Embassy, 1));
  EXPECT_FALSE(town->CheckAllowedRequestAllianceHelp(H::ALHT_Treat, false)) << "no alliance";
  EXPECT_TRUE(town->CheckAllowedRequestAllianceHelp(H::ALHT_Treat, true));
  EXPECT_FALSE(town->CheckAllowedRequestAllianceHelp(H::ALHT_TownTech, true)) << "no academy";
  // The requests already made are kept in the alliance holder, so this town query also depends on
  // that holder's data.
  core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data->AlreadyRequestHelpTypes =
      std::vector<uint16_t>{static_cast<uint16_t>(H::ALHT_Treat)};
  EXPECT_FALSE(town->CheckAllowedRequestAllianceHelp(H::ALHT_Treat, true)) << "already asked";
}

TEST_F(HoldersTest, AllianceAndFieldQueries) {
  auto alliance = core::GameData::MyAllianceInfo;
  // With no reply data at all, both profile queries must return null instead of reaching through
  // the pointer.
  alliance->AllianceMemberPrivateList_data = nullptr;
  EXPECT_EQ(alliance->GetLeaderProfile(), nullptr);
  EXPECT_EQ(alliance->GetMyProfile(), nullptr);
  alliance->AllianceMemberPrivateList_data =
      std::make_shared<pc::RspAllianceMemberPrivateList_data>();
  pc::AllianceLordProfile member, leader;
  member.LordID = "me";
  member.PGLevel = 1;
  leader.LordID = "boss";
  leader.PGLevel = 5;
  // The list holds a single member of grade 1, so neither query can succeed yet: there is no
  // leader, and the own LordID is still unknown.
  alliance->AllianceMemberPrivateList_data->List = std::vector{member};
  EXPECT_EQ(alliance->GetLeaderProfile(), nullptr) << "no member of the leader grade";
  EXPECT_EQ(alliance->GetMyProfile(), nullptr) << "no login yet";
  // The own profile is found by comparing this login LordID with the members, so it becomes
  // available with the login and not with the member list.
  core::GameData::rspLogin_data->LordID = "me";
  alliance->AllianceMemberPrivateList_data->List->push_back(leader);
  EXPECT_EQ(alliance->GetLeaderProfile()->LordID, "boss");
  EXPECT_EQ(alliance->GetMyProfile()->LordID, "me");

  // Requests carry a nickname here, and the lord's own ones are recognised by comparing it with
  // this name.
  town->MyLordInfo_data->LordInfo->Nickname = "Me";
  pc::AllianceHelp own;
  own.LordNickname = "Me";
  alliance->AllianceHelpList_data->HelpList = std::vector{own, own};
  EXPECT_FALSE(alliance->CheckAllianceHelp()) << "every request is the lord's own";
  pc::AllianceHelp other;
  other.LordNickname = "Other";
  // One request by somebody else is enough, even behind two of the lord's own.
  alliance->AllianceHelpList_data->HelpList->push_back(other);
  EXPECT_TRUE(alliance->CheckAllianceHelp());

  const auto fortress = static_cast<int32_t>(nDataTables::FieldObjType::FO_AllianceFortress1);
  const auto flag = static_cast<int32_t>(nDataTables::FieldObjType::FO_AllianceFlag);
  // Pairs of field object type and size; the flag gets 0 to stand for a size that is not known
  // yet.
  tables.fake.fieldBuildings = {{fortress, 5}, {flag, 0}};
  auto field = core::GameData::FieldInfo();
  EXPECT_EQ(field->allianceFortressSize(), 5);
  EXPECT_EQ(field->allianceFortressSize(), 5);
  EXPECT_EQ(tables.fake.fieldBuildingReads, 1) << "a non-zero size is cached";
  EXPECT_EQ(field->allianceFlagSize(), 0);
  EXPECT_EQ(field->allianceFlagSize(), 0);
  // One read for the fortress plus two for the flag. Zero doubles as the mark for not loaded, so
  // it is not cached and a table that arrives later is still picked up.
  EXPECT_EQ(tables.fake.fieldBuildingReads, 3) << "a zero size is read again";

  core::cChattingInfo chat;
  for (auto type :
       {nDataTables::ChattingType::CTT_Continent, nDataTables::ChattingType::CTT_Alliance}) {
    // The first ID starts at the highest value and the last at the lowest, so the first real
    // message ID can replace both by a plain minimum and maximum.
    EXPECT_EQ(chat.chattingFirstAndLastID[type],
              (std::vector<int64_t>{std::numeric_limits<int64_t>::max(),
                                    std::numeric_limits<int64_t>::min()}));
  }
}

TEST_F(HoldersTest, PathDataLoadsOnceFromTheBuiltInFile) {
  test::ScopedCoreReset coreReset;
  EXPECT_EQ(core::GameData::PathData(), nullptr) << "no built-in resources: read again later";
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  // Uses the client's own resources and not the test fixtures, so the real path file has to be
  // readable.
  engine::Resources resources{std::filesystem::path(root ? root : ".") / "resources/3_AssetBundle"};
  core::Resmanager::SetBuiltInResources(&resources);
  auto first = core::GameData::PathData();
  ASSERT_NE(first, nullptr);
  // The same pointer comes back, so the file is not loaded a second time.
  EXPECT_EQ(core::GameData::PathData(), first);
  // The resources are local to this test, so the pointer to them is withdrawn before they go.
  core::Resmanager::SetBuiltInResources(nullptr);
}

TEST_F(HoldersTest, LoginScreenStartRenewsTheHoldersAndKeepsTheAlliance) {
  EXPECT_EQ(core::GameData::FieldInfo(), core::GameData::FieldInfo()) << "created once";
  // These copies keep the old holders alive through the reset. Without them a new holder could be
  // given the freed address of an old one, and the comparisons of pointers below would mean
  // nothing.
  auto oldTown = core::GameData::MyTownInfo;
  auto oldField = core::GameData::FieldInfo();
  auto oldChat = core::GameData::ChattingInfo;
  auto oldMail = core::GameData::MailInfo;
  auto oldTalk = core::GameData::QuillTalkInfo;
  auto oldHero = core::GameData::GreatmanInfo;
  auto oldInvade = core::GameData::MonsterInvadeInfo;
  auto oldShop = core::GameData::integratedShopInfo;
  auto oldSlot = core::GameData::SlotEquipmentData;
  auto oldFlower = core::GameData::FlowerGift;
  auto oldAlliance = core::GameData::MyAllianceInfo;
  auto oldPalace = core::GameData::PalaceInfo;
  auto oldQuest = core::GameData::QuestInfo;
  auto oldEvent = core::GameData::EventInfo;
  // Makes sure there is a quest holder at all; otherwise the later check for the same pointer
  // would pass on two nulls.
  ASSERT_NE(oldQuest, nullptr);
  ASSERT_TRUE(core::GameData::durationActiveSkillList);
  // Marks the old state with values that differ from a fresh holder, so that what is dropped and
  // what is carried over can be told apart afterwards.
  oldTown->TotalPower = 99;
  oldField->centerCoordinate = {3, 4};
  oldField->moveContinent = true;  // a continent move restarts through the login screen
  core::GameData::DemandContinentNum = 4;

  test::ScopedCoreServices services;
  core::GameData::NewAccount_DataReset();
  // The reset also stops the hub's routines and clears the reconnect state, each exactly once.
  EXPECT_EQ(services.hub.routineStops, 1);
  EXPECT_EQ(services.transport.reconnectClears, 1);
  EXPECT_NE(core::GameData::MyTownInfo, oldTown);
  EXPECT_EQ(core::GameData::MyTownInfo->TotalPower, 0);
  EXPECT_NE(core::GameData::FieldInfo(), oldField);
  EXPECT_TRUE(core::GameData::FieldInfo()->centerCoordinate.empty());
  // The flag is carried into the new field holder, while the coordinates set beside it are
  // dropped.
  EXPECT_TRUE(core::GameData::FieldInfo()->moveContinent) << "the new town view opens the map";
  EXPECT_NE(core::GameData::ChattingInfo, oldChat);
  EXPECT_NE(core::GameData::MailInfo, oldMail);
  EXPECT_NE(core::GameData::QuillTalkInfo, oldTalk);
  EXPECT_NE(core::GameData::GreatmanInfo, oldHero);
  EXPECT_NE(core::GameData::MonsterInvadeInfo, oldInvade);
  EXPECT_NE(core::GameData::integratedShopInfo, oldShop);
  EXPECT_NE(core::GameData::SlotEquipmentData, oldSlot);
  EXPECT_NE(core::GameData::FlowerGift, oldFlower);
  EXPECT_EQ(core::GameData::MyAllianceInfo, oldAlliance) << "the alliance survives";
  EXPECT_EQ(core::GameData::PalaceInfo, oldPalace);
  EXPECT_EQ(core::GameData::QuestInfo, oldQuest) << "only the named holders are renewed";
  EXPECT_EQ(core::GameData::EventInfo, oldEvent);
  EXPECT_EQ(core::GameData::DemandContinentNum, 4) << "what survives a restart survives";
  // Renewing swaps the shared pointer and does not wipe the object, so whoever holds the old town
  // sees its old values and has to fetch the new one from GameData.
  EXPECT_EQ(oldTown->TotalPower, 99) << "a screen holding the old town still reads it";

  core::GameData::OnRestart();
  // The full restart goes further than the login screen's reset, which left this holder in place.
  EXPECT_NE(core::GameData::MyAllianceInfo, oldAlliance) << "a restart renews the alliance";
}

}  // namespace
