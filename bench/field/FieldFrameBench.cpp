// One frame of the world map over the sample world: the 18 x 18 tiles around the sample town
// with the sample continent's objects on them and marches walking across, the field view
// installed as the running client installs it, without servers (the viewport reply is the
// local server's fixture, stored as its reply would be). The anchor is a frame of an engine
// that holds nothing. Both time the main thread's CPU.
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ShippedResources.h"
#include "base/RecordJson.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/Tile.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace {

namespace pc = packet_client2continent;
constexpr double kFrameSeconds = 1.0 / 30;
constexpr int64_t kSec = 1000000000;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A march from one cell to another over the whole run.
core::FieldSingleMarch_Cla Walk(const std::string& id, float x0, float y0, float x1, float y1) {
  core::FieldSingleMarch_Cla m;
  m.MarchUUID = id;
  m.LordID = "lord-" + id;
  m.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Food);
  m.CurrentState = 1;
  m.Purpose = 1;
  m.Line = std::make_shared<pc::MarchLineInfo>();
  m.Line->BeginTick = 0;
  m.Line->EndTick = 3600 * kSec;
  m.Line->BaseDuration = 3600 * kSec;
  m.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
  m.Line->PosFrom->Pos = std::vector<float>{x0, y0};
  m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  m.Line->PosTo->Pos = std::vector<float>{x1, y1};
  return m;
}

struct WorldMap {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::unique_ptr<engine::Resources> resources;
  core::RspMarchListByViewport_data marches;
  std::string error;  // why the map did not show the sample world

  WorldMap() {
    core::GameData::Reset();
    resources = bench::UseShippedResources();
    engine.GetScreen().SetSize(1280, 720);
    engine::Object* uiRoot = engine.CreateObject("UI Root");
    uiRoot->AddComponent<widgets::UIRoot>();
    uiRoot->AddComponent<engine::Camera>();
    ui::UIManager::instance()->SetUIRoot(uiRoot);
    text::QorLocal::InstallService();
    field::RegisterFieldView();
    field::FieldMarches::singleMarchList = [this] { return &marches.SingleMarchList; };
    field::FieldMarches::multiMarchList = [this] { return &marches.MultiMarchList; };
    field::FieldMarches::Install();

    auto town = std::make_shared<core::cMyTownInfo>();
    town->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town->MyTownInfo_data->TownInfo = std::make_shared<pc::MyTownObj>();
    town->MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{500, 500};
    core::GameData::MyTownInfo = town;
    core::GameData::isLoginStateComplete = true;

    std::ifstream in(SAMPLE_WORLD_FIXTURE);
    std::stringstream text;
    text << in.rdbuf();
    const auto fixture = nlohmann::json::parse(text.str(), nullptr, false);
    if (fixture.is_discarded() || !fixture.contains("world")) {
      error = "no sample world fixture";
      return;
    }
    auto reply = std::make_shared<pc::RspFieldViewport_data>();
    if (!base::FromJsonText(fixture["world"]["viewport"].dump(), *reply)) {
      error = "the sample world's viewport does not read";
      return;
    }
    core::GameData::FieldInfo()->RspFieldViewport_data = reply;
    marches.SingleMarchList = {
        Walk("a", 493.5f, 500.5f, 508.5f, 500.5f), Walk("b", 500.5f, 493.5f, 500.5f, 508.5f),
        Walk("c", 494.5f, 494.5f, 507.5f, 507.5f), Walk("d", 507.5f, 494.5f, 494.5f, 507.5f)};

    ui::UIManager* ui = ui::UIManager::instance();
    ui->ChangeGameState(ui::GameStateChangeType::Field);
    for (int i = 0; i < 150; ++i) Frame();
    field::FieldObject* view = field::FieldObject::Current();
    if (!view) {
      error = "the world map did not show";
      return;
    }
    // The replies, as the hub fans them out once stored.
    view->OnFieldViewport();
    view->OnMarchListByViewportOfBoth();
    for (int i = 0; i < 150; ++i) Frame();
    if (Shown() == 0 || field::FieldMarches::Objects().size() != marches.SingleMarchList.size())
      error = "the sample world's objects or marches are missing";
  }

  int Shown() const {
    int n = 0;
    if (const field::FieldObject* view = field::FieldObject::Current())
      for (const field::Tile* t : view->liTile) n += t->fieldObj.Get() != nullptr;
    return n;
  }

  void Frame() {
    clock.Advance(kFrameSeconds);
    engine.Frame();
  }
};

WorldMap& TheMap() {
  static WorldMap* map = new WorldMap();  // left to the process's end
  return *map;
}

void BM_EngineFrame_Empty(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  for (auto _ : state) {
    const double cpu0 = ThreadCpuSeconds();
    clock.Advance(kFrameSeconds);
    engine.Frame();
    state.SetIterationTime(ThreadCpuSeconds() - cpu0);
  }
}
BENCHMARK(BM_EngineFrame_Empty)->UseManualTime();

void BM_FieldFrame_SampleWorld(benchmark::State& state) {
  WorldMap& m = TheMap();
  if (!m.error.empty()) return state.SkipWithError(m.error.c_str());
  for (auto _ : state) {
    const double cpu0 = ThreadCpuSeconds();
    m.Frame();
    state.SetIterationTime(ThreadCpuSeconds() - cpu0);
  }
  state.counters["objects"] = m.Shown();
  state.counters["marches"] = static_cast<double>(field::FieldMarches::Objects().size());
}
BENCHMARK(BM_FieldFrame_SampleWorld)->UseManualTime();

}  // namespace
