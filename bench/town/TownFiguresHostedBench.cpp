/*
 * Builds a populated town inside the real engine and measures what one frame of it costs.
 * HostedTown sets up process-wide state, runs the engine until the view exists, and takes
 * everything down again in its destructor, so only one may live at a time. The benchmark then
 * calls its Frame, first in the library's loop and then for a fixed number of frames that it times
 * itself. The clock is moved by hand, so what happens in the town depends on the number of frames
 * and not on the speed of the machine.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "ShippedResources.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubCore.h"
#include "tables/DataTables.h"
#include "tables/StoreServices.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/TownServices.h"
#include "town/WaypointFollower.h"
#include "ui/UIManager.h"
#include "widgets/ScreenDump.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

// One frame of the town view as the client runs it: the shipped templates and sheets, the
// sample town with its figures hosted by the view (nine NPCs, three thieves, the coach driving
// in, twelve drill-ground soldiers, a barrack's walk-out squad running again and again) while a
// finger drags the view's camera. "x_budget" is the frame's time over the 16.7 ms budget.

namespace {

namespace pc = packet_client2continent;

// The level is narrowed to one byte, so it has to stay within 0 to 255.
pc::BuildingObj Building(int pos, uint16_t type, int level) {
  pc::BuildingObj b;
  b.Pos = pos;
  b.Type = type;
  b.Level = static_cast<uint8_t>(level);
  return b;
}

// Owns the engine and everything the town view needs. The clock is declared before the engine that
// is built on it, so it also outlives the engine.
struct HostedTown {
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<datatables::StoreServices> store;
  town::MyTownUI* view = nullptr;
  engine::Object* dragArea = nullptr;
  int step = 0;

  HostedTown() {
    core::GameData::Reset();
    // Comes before the tables, the engine and the view, which take their sheets and templates from
    // this folder.
    resources = ::bench::UseShippedResources();
    datatables::DataTables::instance().Reset();
    store = std::make_unique<datatables::StoreServices>();
    widgets::UICamera::Reset();
    engine = std::make_unique<engine::Engine>(clock);
    engine->GetScreen().SetSize(1280, 720);
    // The name is part of the widget path searched for below, so the two have to stay the same.
    engine::Object* uiRoot = engine->CreateObject("UI Root");
    uiRoot->AddComponent<widgets::UIRoot>();
    routine::HubCore::InstallServices();
    town::InstallTownServices();
    ui::UIManager::instance()->SetUIRoot(uiRoot);

    // The server's answers are filled in by hand before the view is opened, so the view finds its
    // buildings, troops and thieves already there.
    auto& town = *core::GameData::MyTownInfo;
    auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
    buildings->Buildings =
        std::vector{Building(1, 1, 3), Building(2, 2, 2),  Building(3, 12, 1), Building(4, 3, 2),
                    Building(5, 4, 1), Building(6, 16, 1), Building(11, 7, 3), Building(12, 8, 2)};
    town.MyBuildingInfo_data = buildings;
    auto troops = std::make_shared<pc::RspMyTroopInTown_data>();
    troops->Troop = std::make_shared<pc::TroopObj>();
    troops->Troop->Units =
        std::vector<pc::UnitObj>{{.Type = 1, .Count = 200}, {.Type = 4, .Count = 100}};
    town.MyTroopInTown_data = troops;
    town.TownThiefCount = 3;

    town::RegisterMyTownView();
    // The view has to be registered first, because the change of state is what opens it.
    ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::MyTown);
    // Ninety frames of 1/30 s let three simulated seconds pass, so the view is up before it is
    // looked for and the opening is not part of the timing.
    for (int i = 0; i < 90; ++i) Advance(1.0 / 30);
    view = town::MyTownUI::Current();
    dragArea = widgets::FindWidget(*engine, "UI Root/MyTown/TownDragArea");
    // The press is never released, so all later drags belong to one held finger.
    if (view) view->TownCamera()->Press(true);
  }
  ~HostedTown() {
    // The engine goes first, while the services, templates and resources that its objects may use
    // are still in place.
    engine.reset();
    core::services::Set<town::TownServices>(nullptr);
    routine::HubCore::UninstallServices();
    ui::UIManager::ClearStateViewFactories();
    widgets::UICamera::Reset();
    datatables::DataTables::instance().Reset();
    widgets::ViewTemplates::ClearCache();
    // Clears the global pointer before the resources member is destroyed, which happens only after
    // this body ends.
    core::Resmanager::SetBuiltInResources(nullptr);
    core::GameData::Reset();
  }

  void Advance(double dt) {
    // The clock moves first so that the frame run next already sees the new time.
    clock.Advance(dt);
    engine->Frame();
  }

  void Frame() {
    // A finger dragging back and forth across the town; a squad runs out every four seconds.
    if (view) {
      // Steps 0 to 59 drag by +3 and steps 60 to 119 by -3, so the sideways drags cancel out every
      // 120 frames, while the other axis gets +1 each time.
      view->TownCamera()->Drag({(step / 60) % 2 == 0 ? 3.0f : -3.0f, 1.0f});
      if (step % 240 == 0) view->MoveTraningUnit(4, nDataTables::UnitType::UT_Axeman);
    }
    ++step;
    Advance(1.0 / 60);
  }
};

void BM_TownViewFrameHostingEveryFigure(benchmark::State& state) {
  HostedTown town;
  // The null test has to come first. An empty town would give a frame time far too short, so it is
  // reported as an error instead.
  if (!town.view || town.view->BuildPointDic.empty()) {
    state.SkipWithError("the town view was not built or is empty");
    return;
  }
  for (auto _ : state) town.Frame();
  // Six hundred frames are ten simulated seconds: five full back-and-forth drags and two or three
  // squad runs. The library picks its own iteration count, so this fixed run keeps the mix of work
  // comparable.
  constexpr int kFrames = 600;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) town.Frame();
  auto t1 = std::chrono::steady_clock::now();
  double frameMs = std::chrono::duration<double, std::milli>(t1 - t0).count() / kFrames;
  state.counters["frame_ms"] = frameMs;
  // A frame of 4.175 ms gives 0.25, and a value above 1 means the frame misses the budget.
  state.counters["x_budget"] = frameMs / 16.7;
  // Proof that the figures and the camera moved during the run.
  int moving = 0;
  // Counts the figures that are moving just after the last frame, so one that is pausing at that
  // moment is left out.
  for (auto* f : town.view->GetObject().GetComponentsInChildren<town::WaypointFollower>())
    moving += f->IsMoving() ? 1 : 0;
  state.counters["walkers"] = moving;
  state.counters["camera_x"] = town.view->TownCamera()->GetObject().LocalPosition().x;
}
BENCHMARK(BM_TownViewFrameHostingEveryFigure);

}  // namespace
