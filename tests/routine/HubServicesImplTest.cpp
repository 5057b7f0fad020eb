/*
 * Checks the hub's real HubRules and HubTown services against small tables and game data built by
 * hand. A test installs the rows it needs, fills the shared holders, then asks the service and
 * compares the answer with figures that can be worked out from those rows. Service slots, tables
 * and game data are global to the process, so the fixture empties and restores them around each
 * test. Tests that replace other globals, such as the network or the text service, put them back
 * themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubRules.h"
#include "core/services/HubTown.h"
#include "core/services/HubTutorial.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubCore.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "support/RoutineFakes.h"
#include "tables/DataTables.h"
#include "tables/groups/AccumAttendEventTable.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/FirstPopupTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/SlotEquipmentTable.h"
#include "tables/groups/StatueTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WreckBoxTable.h"
#include "tables/groups/repeatperiodTable.h"

namespace {

using core::services::HubRules;
using core::services::HubTown;
using nDataTables::BuildingType;
namespace S = core::services;

// Installs the hub's own services over empty slots and puts back what was there after.
class HubServicesImplTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    // The dictionary is reset together with the table store, here and in TearDown, so nothing
    // looked up from one test's rows can answer for the next.
    rules::GameUtils::DataDictionary().Reset();
    // Set returns the pointer that held the slot before. It is kept for TearDown, and the null
    // leaves the slot empty for InstallServices to fill.
    prevRules_ = S::Set<HubRules>(nullptr);
    prevTown_ = S::Set<HubTown>(nullptr);
    prevHubTuto_ = S::Set<S::HubTutorial>(nullptr);
    prevTuto_ = S::Set<S::Tutorial>(nullptr);
    routine::HubCore::InstallServices();
    rules_ = S::Get<HubRules>();
    town_ = S::Get<HubTown>();
    // A fatal check here keeps the test body from running, so the tests can use both pointers
    // without checking them again.
    ASSERT_NE(rules_, nullptr);
    ASSERT_NE(town_, nullptr);
  }
  void TearDown() override {
    // The hub's services are taken out before the earlier pointers return, so that uninstalling
    // cannot disturb what has just been restored.
    routine::HubCore::UninstallServices();
    S::Set<HubRules>(prevRules_);
    S::Set<HubTown>(prevTown_);
    S::Set<S::HubTutorial>(prevHubTuto_);
    S::Set<S::Tutorial>(prevTuto_);
    store().Reset();
    rules::GameUtils::DataDictionary().Reset();
    // Several tests build a town in this global; left in place, it would feed buildings and troops
    // into a later test.
    core::GameData::MyTownInfo.reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }

  // Borrowed from the service slots and valid until UninstallServices runs, so they are not
  // deleted here.
  HubRules* rules_ = nullptr;
  HubTown* town_ = nullptr;

 private:
  // What each slot held before the test, possibly null, and handed back as it was.
  HubRules* prevRules_ = nullptr;
  HubTown* prevTown_ = nullptr;
  S::HubTutorial* prevHubTuto_ = nullptr;
  S::Tutorial* prevTuto_ = nullptr;
};

TEST_F(HubServicesImplTest, RulesReadTheFirstMatchingRowsInSheetOrder) {
  using nDataTables::FirstRecommandPopupType;
  auto popups = std::make_shared<nDataTables::cFirstPopupTable>();
  const auto a = static_cast<FirstRecommandPopupType>(1);
  const auto b = static_cast<FirstRecommandPopupType>(2);
  // The kind a stands twice, with levels 5 and 12, and the first row must win, so the answer is 5.
  // Kind 3 has no row and gives no value instead of a default level.
  popups->FirstPopupDisplay_Data = {{a, 5}, {b, 9}, {a, 12}};
  datatables::Install(popups);
  auto attend = std::make_shared<nDataTables::cAccumAttendEventTable>();
  // Event 3 is listed ahead of event 1 on purpose: a result sorted by number would fail the checks
  // below.
  attend->AccumAttendEvent_Reward = {{.EventNum = 3, .PurposeCount = 7},
                                     {.EventNum = 1, .PurposeCount = 2}};
  datatables::Install(attend);

  EXPECT_EQ(rules_->FirstPopupCastleLevel(a), 5);
  EXPECT_EQ(rules_->FirstPopupCastleLevel(b), 9);
  EXPECT_EQ(rules_->FirstPopupCastleLevel(static_cast<FirstRecommandPopupType>(3)), std::nullopt);
  const auto rows = rules_->AccumAttendRewards();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].EventNum, 3);
  EXPECT_EQ(rows[0].PurposeCount, 7);
  EXPECT_EQ(rows[1].EventNum, 1);
}

TEST_F(HubServicesImplTest, ResetWithoutARepeatRowNeverComesDue) {
  datatables::Install(std::make_shared<nDataTables::crepeatperiodTable>());
  // The table is installed but holds no row. The largest 64-bit value is returned, a moment that
  // no clock reading can pass, whereas a zero would look overdue at once.
  EXPECT_EQ(rules_->GetNextResetTime(nDataTables::RepeatWorkType{}, 1'000'000'000),
            std::numeric_limits<int64_t>::max());
}

TEST_F(HubServicesImplTest, ProductionAbilityComesFromTheTypesOwnSheet) {
  auto b = std::make_shared<nDataTables::cBuildingTable>();
  // Columns are level, hourly output, maximum saved and the amount at which the collect icon
  // shows. Level 2 of the farm therefore reads 200, 900 and 20.
  b->BuildingAbility_Farm = {{1, 100, 500, 10}, {2, 200, 900, 20}};
  b->BuildingAbility_Quarry = {{1, 30, 60, 3}};
  // Columns are level and wall strength; GetMaxWallHP reads them further down.
  b->BuildingAbility_Gate = {{1, 1000}, {2, 1500}};
  b->ContentLimit_Data = {{.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_QuestBoard,
                           .OpenCastleLevel = 4,
                           .ContentTopNotiCondition = 1}};
  datatables::Install(b);

  const auto farm2 = town_->GetProductionAbility(BuildingType::BT_Farm, 2);
  // Fatal, because the lines after it dereference the optional.
  ASSERT_TRUE(farm2);
  EXPECT_EQ(farm2->HourlyOutput, 200);
  EXPECT_EQ(farm2->MaxSave, 900);
  EXPECT_EQ(farm2->CollectIconActiveRes, 20);
  const auto quarry = town_->GetProductionAbility(BuildingType::BT_Quarry, 1);
  ASSERT_TRUE(quarry);
  EXPECT_EQ(quarry->HourlyOutput, 30);
  // The missing cases differ: a sheet without that level, an empty sheet, and a type with no
  // production sheet. Each must give an empty result, not the nearest row.
  EXPECT_FALSE(town_->GetProductionAbility(BuildingType::BT_Farm, 3));      // no level row
  EXPECT_FALSE(town_->GetProductionAbility(BuildingType::BT_IronMine, 1));  // no rows
  EXPECT_FALSE(town_->GetProductionAbility(BuildingType::BT_Castle, 1));    // not a producer
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  quests->Quest_Normal = {{.PrecedeBuildingType = BuildingType::BT_Farm,
                           .PrecedeBuildingLevel = 2,
                           .QuestRecycleTime = nDataTables::QuestRecycleType::QRT_Day}};
  datatables::Install(quests);
  EXPECT_TRUE(town_->HasDailyQuestFor(BuildingType::BT_Farm, 2));
  // Type and level must both match the quest's preceding building; the farm at level 3 does not
  // inherit the quest of level 2.
  EXPECT_FALSE(town_->HasDailyQuestFor(BuildingType::BT_Farm, 3));
  EXPECT_EQ(town_->GetMaxWallHP(2), 1500);
  // A level beyond the sheet gives no value; it is not held at the last row's 1500.
  EXPECT_EQ(town_->GetMaxWallHP(3), std::nullopt);
  const auto opens = town_->ContentOpens();
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].OpenCastleLevel, 4);
  EXPECT_EQ(opens[0].ContentTopNotiCondition, 1);
}

// The building at the entry's point and its level's row decide, not what the caller passes.
TEST_F(HubServicesImplTest, GatherAbleOnceTheBuildingAtThePointHasMadeTheAmount) {
  constexpr int64_t kSec = 1'000'000'000;
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  // 3600 an hour is one unit a second, so an amount of 3600 needs exactly 3600 s.
  buildings->BuildingAbility_Farm = {{.Level = 3, .HourlyOutput = 3600}};
  datatables::Install(buildings);
  // A reference to the global pointer itself, so what is filled in below is the town that the
  // service looks at.
  auto& town = core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  town->MyBuildingInfo_data = std::make_shared<packet_client2continent::RspMyBuildingInfo_data>();
  town->MyBuildingInfo_data->Buildings = std::vector<packet_client2continent::BuildingObj>{
      {.Pos = 7, .Type = static_cast<uint16_t>(BuildingType::BT_Farm), .Level = 3},
      {.Pos = 8, .Type = static_cast<uint16_t>(BuildingType::BT_Academy), .Level = 3}};
  struct Case {
    int32_t pos;
    int64_t elapsedNs;
    int32_t amount;
    bool expected;
  } cases[] = {
      {7, 3601 * kSec, 3600, true},       // one per second: 3601 s > 3600 s
      {7, 3600 * kSec, 3600, false},      // exactly the needed time is not enough
      {7, 3601 * kSec - 1, 3600, false},  // part seconds are dropped
      {8, 3601 * kSec, 3600, false},      // no production building there
      {9, 3601 * kSec, 3600, false},      // nothing there
  };
  for (const auto& c : cases) {
    packet_client2continent::TownFarmInfo farm;
    // The start is 5 rather than 0, so the result depends on the difference: now is 5 plus the
    // elapsed time, and the 5 has to cancel out.
    farm.BuildingPos = c.pos, farm.BeginTick = 5;
    EXPECT_EQ(town_->CheckResourceGatherAble(farm, c.amount, 5 + c.elapsedNs), c.expected)
        << "pos " << c.pos << ", " << c.elapsedNs << " ns, " << c.amount;
  }
}

// The burn kind of the terrain under the town picks the row (the terrain outside a loaded map
// reads 2); the fire once never burnt for want of this row.
TEST_F(HubServicesImplTest, TheWallBurnsByTheRowOfTheTownsTerrain) {
  using nDataTables::WallBattleBurnType;
  auto field = std::make_shared<nDataTables::cFieldTable>();
  // Links terrain 2, the value read when no map is loaded, to the battle-area burn kind.
  field->Tile_Attribute = {
      {.Tile_IDX = 2, .WallBattleBurnType = WallBattleBurnType::WBBT_BattleArea}};
  datatables::Install(field);
  auto battle = std::make_shared<nDataTables::cBattleTable>();
  // The ordinary kind stands first with other figures, so taking the first row without matching
  // the kind would give 600 s in place of 300.
  battle->GateWallBurnType = {{.WallBattleBurnType = WallBattleBurnType::WBBT_Nomal,
                               .BurningTimeSec = 600,
                               .WallDefenseValueDecreaseCycleSec = 10,
                               .DecreaseWallDefenseValue = 7},
                              {.WallBattleBurnType = WallBattleBurnType::WBBT_BattleArea,
                               .BurningTimeSec = 300,
                               .WallDefenseValueDecreaseCycleSec = 5,
                               .DecreaseWallDefenseValue = 9}};
  datatables::Install(battle);
  const auto burn = town_->GetWallBurn({500, 500});
  ASSERT_TRUE(burn.has_value());
  EXPECT_EQ(burn->BurningTimeSec, 300);
  EXPECT_EQ(burn->WallDefenseValueDecreaseCycleSec, 5);
  EXPECT_EQ(burn->DecreaseWallDefenseValue, 9);
  // With no effects to change it, the decrease of 9 comes back as it went in.
  EXPECT_EQ(town_->CalcDecreaseWallDefenceValue(9), 9);  // no wall-burn effects on the lord
  // Takes the battle-area row out of the table already installed. The ordinary row is still there
  // but must not be used in its place.
  battle->GateWallBurnType.pop_back();
  EXPECT_FALSE(town_->GetWallBurn({500, 500}).has_value());
}

TEST_F(HubServicesImplTest, ItemStatueUnitAndWreckRows) {
  using nDataTables::ItemType;
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_AccelerationItem = {{.ItemTypeNum = ItemType(501), .TimeShorten = 60},
                                  {.ItemTypeNum = ItemType(502), .TimeShorten = 300}};
  // Two boosts exist for the farm. The first row, 3600 s at 0.25, has to be returned, not the
  // longer and stronger second one.
  items->Item_ResourceBoost = {{.ItemTypeNum = ItemType(601),
                                .DurationSec = 3600,
                                .BoostRatio = 0.25f,
                                .BuildingType = BuildingType::BT_Farm},
                               {.ItemTypeNum = ItemType(602),
                                .DurationSec = 7200,
                                .BoostRatio = 0.5f,
                                .BuildingType = BuildingType::BT_Farm}};
  datatables::Install(items);
  auto statues = std::make_shared<nDataTables::cStatueTable>();
  // The skill is identified by number alone; the neighbouring number 3 is asked for later as the
  // case without a row.
  const auto skill = static_cast<nDataTables::StatueBuffSkillType>(2);
  statues->StatueAttribute = {{.StatueBuffSkillType = skill, .StatueBuff1DurationTime = 1800}};
  datatables::Install(statues);
  auto units = std::make_shared<nDataTables::cUnitTable>();
  units->Unit_Attribute = {{.UnitTypeName = nDataTables::UnitType(11), .Power = 2.5}};
  datatables::Install(units);
  auto wrecks = std::make_shared<nDataTables::cWreckBoxTable>();
  wrecks->Wreck_Attribute = {{.WreckItemType = nDataTables::WreckItemType(4),
                              .WreckItemGroupType = nDataTables::WreckItemGroupType(7)}};
  datatables::Install(wrecks);

  EXPECT_EQ(town_->AccelerationTimeShorten(502), 300);
  // An id without a row gives an empty result, which a caller can tell apart from a real value of
  // zero. The other lookups here keep the same rule.
  EXPECT_EQ(town_->AccelerationTimeShorten(503), std::nullopt);
  EXPECT_EQ(town_->GetResourceBoost(BuildingType::BT_Farm), std::make_pair(3600, 0.25f));
  // The quarry has no boost row, so the farm's must not be returned for it.
  EXPECT_EQ(town_->GetResourceBoost(BuildingType::BT_Quarry), std::nullopt);
  EXPECT_EQ(town_->StatueBuffDurationSec(skill), 1800);
  EXPECT_EQ(town_->StatueBuffDurationSec(static_cast<nDataTables::StatueBuffSkillType>(3)),
            std::nullopt);
  EXPECT_EQ(town_->UnitPower(11), 2.5);
  EXPECT_EQ(town_->UnitPower(12), std::nullopt);
  EXPECT_EQ(town_->WreckItemGroupType(4), 7);
  EXPECT_EQ(town_->WreckItemGroupType(5), std::nullopt);
}

TEST_F(HubServicesImplTest, PowerAddsTheTownsSharesAndFreeBuildTimeKeepsTheConstant) {
  namespace pc = packet_client2continent;
  auto buildings = std::make_shared<nDataTables::cBuildingTable>();
  buildings->Build_Buildings = {{.Level = 3, .BuildingType = BuildingType::BT_Castle, .Power = 30}};
  datatables::Install(buildings);
  auto units = std::make_shared<nDataTables::cUnitTable>();
  units->Unit_Attribute = {{.UnitTypeName = nDataTables::UnitType(11), .Power = 2.5}};
  datatables::Install(units);
  auto& town = core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  // With neither buildings nor troops the sum is 0; a result of 4321 would mean that the old total
  // had been counted in.
  town->TotalPower = 4321;  // the held total is what is recomputed, not a share
  EXPECT_EQ(town_->CalcPower(), 0);
  town->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  town->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{
      {.Pos = 1, .Type = static_cast<uint16_t>(BuildingType::BT_Castle), .Level = 3}};
  town->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
  town->MyTroopInTown_data->Troop = std::make_shared<pc::TroopObj>();
  town->MyTroopInTown_data->Troop->Units = std::vector<pc::UnitObj>{{.Type = 11, .Count = 10}};
  // The castle at level 3 gives 30 and ten units at 2.5 give 25, together 55.
  EXPECT_EQ(town_->CalcPower(), 55);
  // No effect data is held yet, so this is the bare constant of 300 seconds.
  EXPECT_EQ(town_->GetFreeBuildSecTime(), 300);
  // The free window follows the lord's free-build effect.
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  // The lord's effect carries just the id 75. This row turns the id into its type and says that
  // the value is added as a fixed amount; the group below names the type that the free-build time
  // gathers.
  effects->Effect_Attribute = {
      {.EffectTypeID = nDataTables::EffectTypeID(75),
       .EffectType = nDataTables::EffectType::ET_FreeBuildTime,
       .EffectArgApplyType = nDataTables::EffectArgApplyType::EAAT_PlusFixedValue}};
  effects->EffectGroupAttribute = {
      {.EffectGroupType = nDataTables::EffectGroupType::EG_FreeBuildTime,
       .EffectType1 = nDataTables::EffectType::ET_FreeBuildTime}};
  datatables::Install(effects);
  town->MyBuffEffectInfo_data = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  town->MyBuffEffectInfo_data->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  // A value of 60 applied as a fixed addition gives 300 + 60 = 360. Were it read as a ratio, the
  // result would differ.
  town->MyBuffEffectInfo_data->BuffEffectInfo->LordEffectList =
      std::vector<pc::Effect>{{.EffectTypeID = 75, .EffectValue = 60}};
  EXPECT_EQ(town_->GetFreeBuildSecTime(), 360);

  // The hero, artifact and slot-equipment shares: 55 + (100 + 7) + 40 + 12 = 214.
  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  // A hero's share has two sources: 100 by its type and 7 by its level.
  men->Greatman_Attribute = {{.GreatManType = nDataTables::GreatManType(1), .BattlePoint = 100}};
  men->Greatman_Level = {{.GreatmanLv = 1, .GreatmanPower = 7}};
  datatables::Install(men);
  core::GameData::GreatmanInfo = std::make_shared<core::cGreatmanInfo>();
  core::GameData::GreatmanInfo->greatmanInfoList = {{.GreatmanType = 1, .Level = 1}};
  auto artifacts = std::make_shared<nDataTables::cArtifactTable>();
  // An owned artifact names its type, and this row leads from the type to the nation under which
  // the power sheet is kept.
  artifacts->ArtifactDisplay = {
      {.ArtifactType = nDataTables::ArtifactType(1),
       .ArtifactFragmentNationType = nDataTables::ArtifactFragmentNationType(1)}};
  artifacts->Artifact_Attribute = {
      {.ArtifactFragmentNationType = nDataTables::ArtifactFragmentNationType(1),
       .ArtifactLevel = 1,
       .ArtifactGradeType = 1,
       .Artifactpower = 40.9f}};
  datatables::Install(artifacts);
  town->MyArtifactList = std::make_shared<pc::RspGetMyArtifactList_data>();
  town->MyArtifactList->EquipPresetType = 1;
  town->MyArtifactList->HaveArtifactList =
      std::vector<pc::Artifact>{{.ArtifactUUID = "art-1", .ArtifactType = 1, .ArtifactGrade = 1}};
  // The preset number matches the selected EquipPresetType, and the UUID ties the slot to the
  // owned artifact above. Both links are needed to get from the equipped slot to the artifact's
  // type and grade.
  town->MyArtifactList->EquipArtifactList = std::vector<pc::MyEquipArtifactInfo>{
      {.ArtifactPresetType = 1, .ArtifactEquipmentSlotType = 1, .ArtifactUUID = "art-1"}};
  auto slots = std::make_shared<nDataTables::cSlotEquipmentTable>();
  // The opened slot below has the same item type, grade and level as this row, so it adds 12.
  slots->SlotEquipment_Attribute = {{.SlotEquipItemType = nDataTables::SlotEquipItemType(1),
                                     .SlotEquipmentGrade = 1,
                                     .SlotEquipmentLevel = 1,
                                     .Power = 12}};
  datatables::Install(slots);
  core::GameData::SlotEquipmentData = std::make_shared<core::cSlotEquipmentData>();
  core::GameData::SlotEquipmentData->slotEQOpenSlotInfoList = {
      {.GroupType = 1, .SlotType = 1, .EquipItemType = 1, .Grade = 1, .Level = 1}};
  EXPECT_EQ(town_->CalcPower(), 214);
  // TearDown clears the town but not these two holders, which would otherwise add their shares to
  // the power in another test.
  core::GameData::GreatmanInfo.reset();
  core::GameData::SlotEquipmentData.reset();
}

TEST_F(HubServicesImplTest, AllianceMembershipNeedsANonEmptyAllianceId) {
  namespace pc = packet_client2continent;
  // Runs before the holder is created, so the check has to cope with a null pointer at the
  // outermost level.
  EXPECT_FALSE(rules_->CheckJoinAlliance());  // no holder at all
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  // A reference to the pointer inside the holder, so the assignment that follows fills the holder
  // itself.
  auto& data = core::GameData::MyAllianceInfo->MyAllianceInfo_data;
  data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  data->Info = std::make_shared<pc::MyAllianceInfo>();
  data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  // The alliance record exists but its id is empty, which must count as not being a member;
  // testing the pointers alone would answer wrongly.
  data->Info->MyAlliance->UUID = "";
  EXPECT_FALSE(rules_->CheckJoinAlliance());
  data->Info->MyAlliance->UUID = "a-1";
  EXPECT_TRUE(rules_->CheckJoinAlliance());
  // The membership is global and outside what TearDown resets.
  core::GameData::MyAllianceInfo.reset();
}

TEST_F(HubServicesImplTest, ResourceNameAndStoreAddress) {
  test::FakeLocalization text;
  auto* prevText = S::Set<S::Localization>(&text);
  // The expected text holds the name of the text group and the number of the resource type, so it
  // pins down which entry the service asks the fake for.
  EXPECT_EQ(rules_->GetResourceName(nDataTables::StackableType::RT_Food),
            "String_Name_StackableTypeName:" +
                std::to_string(static_cast<int>(nDataTables::StackableType::RT_Food)));
  // The fake is a local object, so the slot must stop pointing at it before the test ends.
  S::Set<S::Localization>(prevText);

  // The market type and the login reply are globals that the fixture does not restore; both are
  // saved here and put back at the end.
  const auto market = core::ApplicationData::MarketType;
  const auto login = core::GameData::rspLoginByExtAuthkey;
  EXPECT_EQ(rules_->GetMarketAddress(), "");  // before any login reply
  core::GameData::rspLoginByExtAuthkey =
      std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
  // The two addresses differ, so the checks show that the market type decides which of them is
  // returned.
  core::GameData::rspLoginByExtAuthkey->GoogleAddress = "google";
  core::GameData::rspLoginByExtAuthkey->IosAddress = "ios";
  core::ApplicationData::MarketType = nDataTables::AppMarketType::AMT_IOS;
  EXPECT_EQ(rules_->GetMarketAddress(), "ios");
  core::ApplicationData::MarketType = nDataTables::AppMarketType::AMT_Android_Google;
  EXPECT_EQ(rules_->GetMarketAddress(), "google");
  core::ApplicationData::MarketType = market;
  core::GameData::rspLoginByExtAuthkey = login;
}

// A package's end is a calendar moment: the offer reads the server time, not the countdown tick.
TEST_F(HubServicesImplTest, PackageOfferEndsByTheServerTime) {
  using nDataTables::NormalCashPackageGroupType;
  using nDataTables::NormalCashPackageType;
  const auto action = static_cast<nDataTables::BuyGoldActionType>(1);
  const auto group = static_cast<NormalCashPackageGroupType>(4);
  const auto type = static_cast<NormalCashPackageType>(7);
  auto cash = std::make_shared<nDataTables::cCashPackageTable>();
  // The answer is found through this row: the action leads to group 4, and the package and the
  // offer below carry that same group.
  cash->BuyGoldPopup = {{action, group, 1}};
  nDataTables::cNormalCashPackage row;
  row.NormalCashPackageType = type;
  row.NormalCashPackageGroupType = group;
  // A wide upper limit, so that the town's level does not rule the package out and the end time is
  // left to decide.
  row.TownLevelMax = 99;
  cash->NormalCashPackage = {row};
  nDataTables::cNormalCashPackageDisplay display;
  display.NormalCashPackageType = type;
  cash->NormalCashPackageDisplay = {display};
  datatables::Install(cash);
  auto offers = std::make_shared<packet_client2continent::RspGetNormalCashPackageInfo_data>();
  packet_client2continent::NormalCashPackageInfo offer;
  offer.NormalCashPackageType = static_cast<uint16_t>(type);
  offer.NormalCashPackageGroupType = static_cast<uint16_t>(group);
  // The end of 2000 lies between the two clock values used below, 1000 and 3000.
  offer.EndTime = 2'000;
  offers->PackageList = std::vector{offer};
  const auto prevOffers = core::GameData::NormalCashPackageInfoList;
  core::GameData::NormalCashPackageInfoList = offers;
  // Supplies the two clocks separately, so that they can be set to disagree.
  test::FakeHubNet net;
  auto* prevNet = S::Set<routine::HubNet>(&net);

  net.tick = 1'000;  // the tick is before the end, the calendar past it
  net.time = 3'000;
  // The server time of 3000 is past the end, so there is no offer, although the tick of 1000 is
  // still before it.
  EXPECT_EQ(rules_->CheckOpenPackage(action), std::nullopt);
  net.tick = 3'000;
  net.time = 1'000;
  // With the clocks swapped the offer is open and its group is returned. Reading the tick would
  // turn both answers round.
  EXPECT_EQ(rules_->CheckOpenPackage(action), group);

  // The fake network lives on this test's stack, so the earlier pointer has to return to the slot
  // before the function leaves.
  S::Set<routine::HubNet>(prevNet);
  core::GameData::NormalCashPackageInfoList = prevOffers;
}

}  // namespace
