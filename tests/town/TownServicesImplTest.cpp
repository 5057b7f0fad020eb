/*
 * Tests the services that InstallTownServices puts into the service registry, through the
 * TownServices interface. A test starts with reset data tables and an empty town record, adds just
 * the castle and limit row it needs, and reads the answer back. The fixture swaps fake popups and
 * texts into the registry and puts the previous services back afterwards, since the registry, the
 * tables and GameData outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "protocol/TownCommands.h"
#include "support/CoreServices.h"
#include "support/RoutineFakes.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "town/TownServices.h"

namespace {

namespace pc = packet_client2continent;
namespace S = core::services;
using nDataTables::BuildingType;
using nDataTables::ContentTypeGroup;

// The client's own town services over a castle of a given level and a popup recorder.
class TownServicesImplTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datatables::DataTables::instance().Reset();
    // Emptying the slot keeps the old services for TearDown and makes the null check below prove
    // that the install filled it.
    prev_ = S::Set<town::TownServices>(nullptr);
    prevPopups_ = S::Set<S::HubPopups>(&popups_);
    prevText_ = S::Set<S::Localization>(&text_);
    town::InstallTownServices();
    services_ = town::Services();
    ASSERT_NE(services_, nullptr);
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    core::GameData::MyTownInfo->MyBuildingInfo_data =
        std::make_shared<pc::RspMyBuildingInfo_data>();
  }
  void TearDown() override {
    S::Set<town::TownServices>(prev_);
    S::Set<S::HubPopups>(prevPopups_);
    S::Set<S::Localization>(prevText_);
    core::GameData::MyTownInfo.reset();
    datatables::DataTables::instance().Reset();
  }
  // Replaces the whole building list with one castle, so a later call leaves no earlier castle
  // behind.
  void SetCastleLevel(int level) {
    pc::BuildingObj castle;
    castle.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
    castle.Level = level;
    core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings = std::vector{castle};
  }

  town::TownServices* services_ = nullptr;
  test::FakeHubPopups popups_;
  test::FakeLocalization text_;

 private:
  town::TownServices* prev_ = nullptr;
  S::HubPopups* prevPopups_ = nullptr;
  S::Localization* prevText_ = nullptr;
};

TEST_F(TownServicesImplTest, QuestBoardOpensAtItsCastleLevel) {
  auto table = std::make_shared<nDataTables::cBuildingTable>();
  table->ContentLimit_Data = {
      {.ContentTypeGroup = ContentTypeGroup::CTG_QuestBoard, .OpenCastleLevel = 5}};
  datatables::Install(table);
  // One below, exactly at and well above the limit of 5: the board opens at the level itself, not
  // after it.
  struct Case {
    int castle;
    bool open;
  } cases[] = {{4, false}, {5, true}, {9, true}};
  for (const auto& c : cases) {
    SetCastleLevel(c.castle);
    EXPECT_EQ(services_->CastleLevel(), c.castle);
    EXPECT_EQ(services_->IsQuestBoardOpen(), c.open) << "castle " << c.castle;
  }
}

TEST_F(TownServicesImplTest, QuestBoardWithoutALimitRowStaysClosed) {
  datatables::Install(std::make_shared<nDataTables::cBuildingTable>());
  // Level 30 shows that a missing row means closed at a high castle level too, not a limit of
  // zero.
  SetCastleLevel(30);
  EXPECT_FALSE(services_->IsQuestBoardOpen());
}

TEST_F(TownServicesImplTest, ForestConfirmationRunsTheActionOnOk) {
  int opened = 0;
  services_->ConfirmForestOpen([&] { ++opened; });
  EXPECT_EQ(popups_.Last(),
            "ok:String_UI_BuildingMove:20002|String_UI_BuildingMove:20003|"
            "String_UI_BuildingMove:20004");
  // The action waits in the popup's OK button: asking alone must not run it.
  EXPECT_EQ(opened, 0);
  ASSERT_TRUE(popups_.okButton);
  popups_.okButton();
  EXPECT_EQ(opened, 1);
}

}  // namespace
