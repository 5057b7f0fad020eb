/*
 * Checks that the services held by StoreServices answer from the installed data tables and from
 * the player's town holder. Each test fills its tables by hand, installs them into the
 * process-wide DataTables store, writes reply data straight into core::GameData::MyTownInfo, and
 * reads the result back through services.holderTables or services.ownTown. The store and the town
 * holder are global, so the fixture clears the store before and after each test body; a table a
 * test needs must be installed in that test.
 */
#include "tables/StoreServices.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/readers/WorldReaders.h"

namespace {

using namespace nDataTables;
namespace pc = packet_client2continent;

// Member order matters: gameData is built before services and destroyed after it, so the services
// live entirely inside the game data scope. The destructor body runs before any member is
// destroyed, which means the store is emptied while the services are still registered.
struct StoreServicesTest : ::testing::Test {
  test::ScopedGameDataReset gameData;
  datatables::DataTables& store = datatables::DataTables::instance();
  datatables::StoreServices services;
  StoreServicesTest() { store.Reset(); }
  ~StoreServicesTest() override { store.Reset(); }
};

TEST_F(StoreServicesTest, InstallsBothServicesAndRestoresThePrevious) {
  EXPECT_EQ(core::services::Get<core::services::HolderTables>(), &services.holderTables);
  EXPECT_EQ(core::services::Get<core::services::OwnTown>(), &services.ownTown);
  {
    // A second instance takes over the registration for this scope. Its destructor has to put the
    // outer instance back instead of clearing the slot, or the check after the block would not
    // find services.ownTown.
    datatables::StoreServices inner;
    EXPECT_EQ(core::services::Get<core::services::OwnTown>(), &inner.ownTown);
  }
  EXPECT_EQ(core::services::Get<core::services::OwnTown>(), &services.ownTown);
}

TEST_F(StoreServicesTest, HolderTablesReadTheRealColumns) {
  auto building = std::make_shared<cBuildingTable>();
  // Sheet rows hold enumerations, while the rows returned by the service hold plain integers, so
  // the expectations below compare against cast values.
  cContentLimit_Data limit;
  limit.OpenBuildingType = BuildingType::BT_Hospital;
  limit.OpenCastleLevel = 5;
  building->ContentLimit_Data = {limit};
  cBuildingAbility_Hospital hospital;
  hospital.Level = 2;
  hospital.MaxInjured = 1500;
  building->BuildingAbility_Hospital = {hospital};
  datatables::Install(building);
  auto unit = std::make_shared<cUnitTable>();
  cTroopState_Attribute state;
  // IncludeMaxTreatmentTroop is left unset on purpose: it has to come back as 0 while its two
  // neighbours come back as 1, which shows that the three flags are not mixed up.
  state.TroopState = static_cast<TroopState>(3);
  state.IncludedMaxTroop = 1;
  state.IncludePower = 1;
  unit->TroopState_Attribute = {state};
  datatables::Install(unit);

  const auto limits = services.holderTables.ContentLimits();
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_EQ(limits[0].OpenBuildingType, static_cast<int32_t>(BuildingType::BT_Hospital));
  EXPECT_EQ(limits[0].OpenCastleLevel, 5);
  const auto hospitals = services.holderTables.HospitalAbilities();
  ASSERT_EQ(hospitals.size(), 1u);
  EXPECT_EQ(hospitals[0].Level, 2);
  EXPECT_EQ(hospitals[0].MaxInjured, 1500);
  const auto states = services.holderTables.TroopStateAttributes();
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].TroopState, 3);
  EXPECT_EQ(states[0].IncludedMaxTroop, 1);
  EXPECT_EQ(states[0].IncludeMaxTreatmentTroop, 0);
  EXPECT_EQ(states[0].IncludePower, 1);
  // No VIP table was installed in this test, and the service answers with an empty list instead of
  // failing.
  EXPECT_TRUE(services.holderTables.VipLevels().empty());

  // The town holder reads them through the service: the hospital is locked below castle 5.
  auto& town = *core::GameData::MyTownInfo;
  // The list must be assigned before it is dereferenced on the next line. Because list is a
  // reference into the holder, the later level changes are seen by the services without another
  // install.
  town.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>(2);
  auto& list = *town.MyBuildingInfo_data->Buildings;
  list[0].Type = static_cast<uint16_t>(BuildingType::BT_Castle);
  list[0].Level = 4;
  list[1].Type = static_cast<uint16_t>(BuildingType::BT_Hospital);
  list[1].Level = 2;
  EXPECT_TRUE(town.IsLocked(static_cast<uint16_t>(BuildingType::BT_Hospital)));
  // The hospital stands at level 2, yet a locked building reports -1, the same answer as a
  // building the town does not have.
  EXPECT_EQ(services.ownTown.BuildingLevel(static_cast<int32_t>(BuildingType::BT_Hospital)), -1);
  // Castle 5 meets OpenCastleLevel 5 exactly, so the limit is inclusive and the hospital's real
  // level 2 shows through.
  list[0].Level = 5;
  EXPECT_EQ(services.ownTown.BuildingLevel(static_cast<int32_t>(BuildingType::BT_Hospital)), 2);
}

TEST_F(StoreServicesTest, OwnTownFollowsTheTownHolder) {
  // The same reference is queried before and after the holder is filled, so an implementation that
  // cached its first answers would fail the second half.
  const auto& town = services.ownTown;
  // Before any reply: nation 0, castle 0, no age, no buildings, nothing learned.
  EXPECT_EQ(town.Nation(), 0);
  EXPECT_EQ(town.CastleLevel(), 0);
  EXPECT_EQ(town.Age(), 0);
  EXPECT_EQ(town.BuildingLevel(static_cast<int32_t>(BuildingType::BT_Castle)), -1);
  EXPECT_FALSE(town.HasLearnedTechnology(7));

  auto nation = std::make_shared<cNationTable>();
  nation->Ages.resize(2);
  nation->Ages[0].AgeType = static_cast<AgeType>(1);
  nation->Ages[0].AgeReqLv = 1;
  nation->Ages[1].AgeType = static_cast<AgeType>(2);
  nation->Ages[1].AgeReqLv = 10;
  // Both age rows are tied to the castle. At castle 10 the required levels 1 and 10 are both met
  // and the later row decides, giving age 2.
  for (auto& row : nation->Ages) row.BuildingType = BuildingType::BT_Castle;
  datatables::Install(nation);

  auto& holder = *core::GameData::MyTownInfo;
  holder.MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
  holder.MyTownInfo_data->TownInfo->Nation = 3;
  holder.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>(1);
  (*holder.MyBuildingInfo_data->Buildings)[0].Type = static_cast<uint16_t>(BuildingType::BT_Castle);
  (*holder.MyBuildingInfo_data->Buildings)[0].Level = 10;
  holder.MyLearnedTechnologies_data->TechInfoList = std::vector<pc::TechnologyInfo>(1);
  (*holder.MyLearnedTechnologies_data->TechInfoList)[0].TechnologyType = 7;

  EXPECT_EQ(town.Nation(), 3);
  EXPECT_EQ(town.CastleLevel(), 10);
  EXPECT_EQ(town.Age(), 2);  // the last age row the castle reaches
  EXPECT_EQ(town.BuildingLevel(static_cast<int32_t>(BuildingType::BT_Castle)), 10);
  EXPECT_TRUE(town.HasLearnedTechnology(7));
  EXPECT_FALSE(town.HasLearnedTechnology(8));
}

TEST_F(StoreServicesTest, TheRallyWaitsAreSortedInPlaceSoLaterChoicesFollowThatOrder) {
  // The test keeps its own pointer to the installed table, so it can look at the row order after
  // the service has sorted it.
  auto rally = std::make_shared<cRallyTable>();
  auto row = [](int32_t seconds, FieldObjType target) {
    cRallyStandbyTime r;
    r.Seconds = seconds;
    r.FieldObjType = target;
    return r;
  };
  rally->RallyStandbyTime = {row(600, FieldObjType::FO_None), row(300, FieldObjType::FO_None),
                             row(180, FieldObjType::FO_BanditNest),
                             row(300, FieldObjType::FO_BanditNest)};
  datatables::Install(rally);
  // The returned seconds and the sheet itself are both sorted. 600, 300, 180, 300 becomes 180,
  // 300, 300, 600, and the sort must be stable: of the two 300 rows, the FO_None one came first
  // and has to stay at index 1.
  EXPECT_EQ(services.holderTables.SortRallyStandbyTimes(),
            (std::vector<int32_t>{180, 300, 300, 600}));
  // Equal waits keep their sheet order, and the common choices now run 5 then 10 minutes.
  EXPECT_EQ(rally->RallyStandbyTime[1].FieldObjType, FieldObjType::FO_None);
  // No row names FO_Town, so the choices come from the FO_None rows, taken in their current sheet
  // order. Before the sort that order was 600 then 300.
  const auto common =
      datatables::RallyStandbyChoices(rally->RallyStandbyTime, FieldObjType::FO_Town);
  ASSERT_EQ(common.size(), 2u);
  EXPECT_EQ(common[0]->Seconds, 300);
  EXPECT_EQ(common[1]->Seconds, 600);
  // Installing a null pointer leaves the store without a rally table, and sorting must then give
  // an empty list.
  datatables::Install(std::shared_ptr<cRallyTable>());
  EXPECT_TRUE(services.holderTables.SortRallyStandbyTimes().empty());
}

}  // namespace
