// The town view over the sample town (every build point with its building, level panel, name
// plate and parts, a construction gauge counting down): one frame, and the whole rebuild that
// a nation change, a building move or an alliance change runs. "x_budget" is the time over the
// 16.7 ms frame budget of 60 frames a second. A town without build points fails the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShippedResources.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "tables/DataTables.h"
#include "tables/StoreServices.h"
#include "tables/enums/TownEnums.h"
#include "town/MyTownUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace {

using nDataTables::BuildingType;
namespace pc = packet_client2continent;

pc::BuildingObj Building(int pos, BuildingType type, int level, uint16_t state = 0) {
  pc::BuildingObj b;
  b.Pos = pos;
  b.Type = static_cast<uint16_t>(type);
  b.Level = static_cast<uint8_t>(level);
  b.State = state;
  b.UUID = "b-" + std::to_string(pos);
  return b;
}

struct TownView {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::unique_ptr<engine::Resources> resources;
  datatables::StoreServices store;
  town::MyTownUI* view = nullptr;
  pc::HammerObj hammer;
  int64_t remain = 240'000'000'000LL;

  TownView() {
    core::GameData::Reset();
    resources = ::bench::UseShippedResources();
    datatables::DataTables::instance().Reset();
    engine.GetScreen().SetSize(1280, 720);
    engine::Object* uiRoot = engine.CreateObject("UI Root");
    uiRoot->AddComponent<widgets::UIRoot>();
    ui::Sound::SetClipLoader([](const std::string& path, const std::string&) {
      return std::make_shared<engine::AudioClip>(path, 1.0f);
    });
    ui::UIManager::instance()->SetUIRoot(uiRoot);
    const auto upgrading =
        static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading);
    auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
    buildings->Buildings =
        std::vector<pc::BuildingObj>{Building(1, BuildingType::BT_Castle, 3),
                                     Building(2, BuildingType::BT_Gate, 2),
                                     Building(3, BuildingType::BT_Academy, 1),
                                     Building(4, BuildingType::BT_FootmanBarrack, 2),
                                     Building(5, BuildingType::BT_ArcheryBarrack, 1),
                                     Building(6, BuildingType::BT_Depot, 1),
                                     Building(11, BuildingType::BT_Farm, 3, upgrading),
                                     Building(12, BuildingType::BT_LumberCamp, 2)};
    core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
    town::RegisterMyTownView();
    ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::MyTown);
    for (int i = 0; i < 90; ++i) Frame();  // the cloud transition into the town
    view = town::MyTownUI::Current();
    hammer.Slot = 2;
    hammer.BuildingPos = 11;
    view->OnStartHammerTimer(hammer);
  }
  ~TownView() {
    ui::Sound::SetClipLoader(nullptr);
    ui::UIManager::ClearStateViewFactories();
    datatables::DataTables::instance().Reset();
    widgets::ViewTemplates::ClearCache();
    core::Resmanager::SetBuiltInResources(nullptr);
    core::GameData::Reset();
  }
  void Frame() {
    clock.Advance(1.0 / 60);
    engine.Frame();
  }
  // A frame with the construction countdown's report, as the hub's hammer timer sends it.
  void TownFrame() {
    remain -= 16'666'667;
    view->OnUpdateHammerTimer(hammer, 0, 240'000'000'000LL, remain,
                              1.0f - static_cast<float>(remain) / 240e9f);
    Frame();
  }
};

template <class Step>
double MeanMs(int n, Step step) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) step();
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(t1 - t0).count() / n;
}

void BM_TownViewFrame(benchmark::State& state) {
  TownView t;
  if (!t.view || t.view->BuildPointDic.empty()) return state.SkipWithError("the town is empty");
  for (auto _ : state) t.TownFrame();
  const double ms = MeanMs(600, [&t] { t.TownFrame(); });
  state.counters["frame_ms"] = ms;
  state.counters["x_budget"] = ms / 16.7;
  state.counters["points"] = static_cast<double>(t.view->BuildPointDic.size());
}
BENCHMARK(BM_TownViewFrame);

void BM_TownViewRebuild(benchmark::State& state) {
  TownView t;
  if (!t.view || t.view->BuildPointDic.empty()) return state.SkipWithError("the town is empty");
  for (auto _ : state) {
    t.view->InitTownUI();
    t.Frame();  // the replaced objects are freed at the frame's end
  }
  const double ms = MeanMs(50, [&t] {
    t.view->InitTownUI();
    t.Frame();
  });
  state.counters["rebuild_ms"] = ms;
  state.counters["x_budget"] = ms / 16.7;
}
BENCHMARK(BM_TownViewRebuild);

}  // namespace
