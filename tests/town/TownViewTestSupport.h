// A headless town view for tests: the UI test client, the shipped resources and sheets, and the
// sample lord's town in GameData::MyTownInfo (docs/sheets.md), with the town view built.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/ApplicationData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "tables/DataTables.h"
#include "tables/StoreServices.h"
#include "tables/groups/BuildingTable.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "ui/UITestSupport.h"
#include "widgets/ViewTemplate.h"

namespace town::testing {

using nDataTables::BuildingType;
using packet_client2continent::BuildingObj;

inline BuildingObj Building(int pos, BuildingType type, int level, uint16_t state = 0) {
  BuildingObj b;
  b.Pos = pos;
  b.Type = static_cast<uint16_t>(type);
  b.Level = static_cast<uint8_t>(level);
  b.State = state;
  return b;
}

// Records what the town asks of the hub.
class RecordingTownActions : public TownActions {
 public:
  std::vector<std::pair<std::string, int32_t>> requests;
  std::vector<std::string> toasts;
  RecordingTownActions() : previous_(TownActions::Set(this)) {}
  ~RecordingTownActions() override { TownActions::Set(previous_); }
  void Request(std::string_view name, int32_t pos) override {
    requests.emplace_back(std::string(name), pos);
  }
  void Notify(const std::string& text) override { toasts.push_back(text); }

 private:
  TownActions* previous_;
};

class TownViewTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    resources_ = std::make_unique<engine::Resources>(std::filesystem::path(root ? root : ".") /
                                                     "resources/3_AssetBundle");
    core::Resmanager::SetBuiltInResources(resources_.get());
    widgets::ViewTemplates::ClearCache();
    widgets::ViewTemplates::UseResources(*resources_);
    datatables::DataTables::instance().Reset();
    core::ApplicationData::SetbShowDebugLog(true);
    SetBuildings(
        {Building(1, BuildingType::BT_Castle, 3), Building(2, BuildingType::BT_Gate, 2),
         Building(3, BuildingType::BT_Academy, 1), Building(4, BuildingType::BT_FootmanBarrack, 2),
         Building(5, BuildingType::BT_ArcheryBarrack, 1), Building(6, BuildingType::BT_Depot, 1),
         Building(11, BuildingType::BT_Farm, 3), Building(12, BuildingType::BT_LumberCamp, 2)});
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    widgets::ViewTemplates::ClearCache();
    UITest::TearDown();
    resources_.reset();
  }
  static void SetBuildings(std::vector<BuildingObj> list) {
    auto rsp = std::make_shared<packet_client2continent::RspMyBuildingInfo_data>();
    rsp->Buildings = std::move(list);
    core::GameData::MyTownInfo->MyBuildingInfo_data = rsp;
  }
  static std::vector<BuildingObj>& Buildings() {
    return *core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings;
  }
  // The town view as the UI manager builds it for MyTown, started; what entering the town asks
  // of the hub is cleared, so a test sees only what it causes.
  MyTownUI* OpenTown() {
    RegisterMyTownView();
    ui_->ChangeGameState(ui::GameStateChangeType::MyTown);
    Settle();
    actions_.requests.clear();
    if (auto* net = dynamic_cast<test::FakeHubNet*>(core::services::Get<routine::HubNet>())) {
      net->sent.clear();
    }
    return MyTownUI::Current();
  }
  // Rows added to the loaded building sheets for one test (the store is reset afterwards).
  static nDataTables::cBuildingTable& BuildingSheets() { return *datatables::BuildingTable(); }

  std::unique_ptr<engine::Resources> resources_;
  datatables::StoreServices storeServices_;
  RecordingTownActions actions_;
};

}  // namespace town::testing
