// The start-up wiring of the running client as the wiring tests build it: the composition root
// over the built-in resources, a manual clock and a connection the test answers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CompositionRoot.h"
#include "core/ApplicationData.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "core/services/Services.h"
#include "engine/BundleCache.h"
#include "engine/Camera.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "field/FieldObject.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "support/GameDataReset.h"
#include "support/ManualClock.h"
#include "support/RoutineFakes.h"
#include "support/TempDir.h"
#include "support/Ticks.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace wiring {

inline std::filesystem::path Source() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return root ? root : ".";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace wiring

// The start-up wiring of app::RunClient over the built-in resources, without the local servers
// and the frame loop.
class WiringTest : public ::testing::Test {
 protected:
  test::ScopedGameDataReset gameData;
  test::TempDir dir;
  engine::DeviceStore store{dir.Path() / "DeviceStore.json"};
  engine::Resources resources{wiring::Source() / "resources/3_AssetBundle"};
  engine::BundleCache bundles{dir.Path() / "bundles"};
  test::ManualClock clock;
  engine::Engine engine{clock};
  std::unique_ptr<app::CompositionRoot> root;
  // Beyond the seams: the connection, answered by the test.
  test::FakeHubNet net;
  bool stopAsked = false;  // what the run answers when asked to stop
  routine::HubNet* previousNet = nullptr;

  void Frames(int n) { test::RunFrames(engine, clock, n, 1.0 / 60); }
  void UseFakeNet() { previousNet = core::services::Set<routine::HubNet>(&net); }
  // My town stands at (500, 500).
  static void OwnTownAt500() {
    namespace p = packet_client2continent;
    auto town = std::make_shared<p::RspMyTownInfo_data>();
    town->TownInfo = std::make_shared<p::MyTownObj>();
    town->TownInfo->FieldPos = std::vector<int32_t>{500, 500};
    core::GameData::MyTownInfo->MyTownInfo_data = town;
  }
  // My town and its view up.
  void EnterOwnTown() {
    OwnTownAt500();
    UI().ChangeGameState(ui::GameStateChangeType::MyTown);
    Frames(180);
  }
  // The world map up, after the login, around the field centre.
  field::FieldObject* EnterField() {
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<packet_client2continent::RspFieldViewport_data>();
    core::GameData::isLoginStateComplete = true;
    UI().ChangeGameState(ui::GameStateChangeType::Field);
    Frames(180);
    return field::FieldObject::Current();
  }
  // The world map up around my town at (500, 500).
  field::FieldObject* EnterFieldAroundMyTown() {
    OwnTownAt500();
    core::GameData::FieldInfo()->centerCoordinate = {500, 500};
    return EnterField();
  }
  static ui::UIManager& UI() { return *ui::UIManager::instance(); }
  // My inventory holds one target-move item.
  static void HoldOneTargetMoveItem() {
    namespace p = packet_client2continent;
    auto inventory = std::make_shared<p::RspInventory_data>();
    p::InvenSlot slot;
    slot.Item = std::make_shared<p::InvenItem>(
        p::InvenItem{static_cast<uint16_t>(nDataTables::ItemType::IT_TownMoveTarget), 1});
    inventory->Inven = std::vector{slot};
    core::GameData::MyTownInfo->Inventory_data = inventory;
  }

  void SetUp() override {
    core::ApplicationData::SetDeviceStore(&store);
    engine.GetScreen().SetSize(1280, 720);
    core::Resmanager::SetBuiltInResources(&resources);
    widgets::ViewTemplates::UseResources(resources);
    engine::Object* uiRoot = engine.CreateObject("UI Root");
    uiRoot->AddComponent<widgets::UIRoot>();
    uiRoot->AddComponent<engine::Camera>();
    root = std::make_unique<app::CompositionRoot>(
        engine, uiRoot, app::RunParts{&bundles, [this] { return stopAsked; }});
  }
  void TearDown() override {
    core::GameData::isLoginStateComplete = false;
    core::services::Set<routine::HubNet>(previousNet);
    ui::Sound::SetClipLoader(nullptr);
    root.reset();
    core::Resmanager::SetBuiltInResources(nullptr);
    core::ApplicationData::SetDeviceStore(nullptr);
  }
};
