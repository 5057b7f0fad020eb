// One frame of the world map, the field view installed as the running client installs it,
// without servers (the viewport replies are stored as the hub stores them):
// - the sample world: the 18 x 18 tiles around the sample town with the sample continent's
//   objects on them (the local server's fixture) and four marches walking across;
// - a crowded screen: every cell of the window covered (towns of 2 x 2 cells, resource fields,
//   camps, monsters, alliance fortresses, farms and depots), 100 marches walking across it,
//   rallies among them and battle icons on the towns they reached.
// The anchor is a frame of an engine that holds nothing, timed before and after each scene:
// "x_empty" is the scene's frame over it. All time the main thread's CPU. A steady frame of a
// scene (nothing raised, shown or hidden since the last one) finds what it needs without
// dynamic_cast; a scene's benchmark fails when one does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "FrameAnchor.h"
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
#include "field/FieldBattleIcon.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/MarchInfo.h"
#include "field/Tile.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "routine/march/HubFieldHooks.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace {

namespace pc = packet_client2continent;
constexpr double kFrameSeconds = 1.0 / 30;
constexpr int64_t kSec = 1000000000;
using bench::ThreadCpuSeconds;

namespace marchcode = field::marchcode;
using marchcode::kAttack;
using nDataTables::FieldObjType;

// A march from one cell to another over the whole run.
core::FieldSingleMarch_Cla Walk(const std::string& id, float x0, float y0, float x1, float y1,
                                FieldObjType target = FieldObjType::FO_Food, uint16_t purpose = 1) {
  core::FieldSingleMarch_Cla m;
  m.MarchUUID = id;
  m.LordID = "lord-" + id;
  m.DstFOType = static_cast<uint16_t>(target);
  m.CurrentState = marchcode::kMovingToDest;
  m.Purpose = purpose;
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

// What the map shows: the stored viewport reply, the viewport's march lists, and the marches
// whose arrival at a hostile target the hub turns into battle icons.
struct Scene {
  std::shared_ptr<pc::RspFieldViewport_data> viewport;
  core::RspMarchListByViewport_data marches;
  std::vector<core::FieldSingleMarch_Cla> arrived;
};

Scene SampleWorld(std::string& error) {
  Scene scene;
  std::ifstream in(SAMPLE_WORLD_FIXTURE);
  std::stringstream text;
  text << in.rdbuf();
  const auto fixture = nlohmann::json::parse(text.str(), nullptr, false);
  if (fixture.is_discarded() || !fixture.contains("world")) {
    error = "no sample world fixture";
    return scene;
  }
  scene.viewport = std::make_shared<pc::RspFieldViewport_data>();
  if (!base::FromJsonText(fixture["world"]["viewport"].dump(), *scene.viewport)) {
    error = "the sample world's viewport does not read";
    return scene;
  }
  scene.marches.SingleMarchList = {
      Walk("a", 493.5f, 500.5f, 508.5f, 500.5f), Walk("b", 500.5f, 493.5f, 500.5f, 508.5f),
      Walk("c", 494.5f, 494.5f, 507.5f, 507.5f), Walk("d", 507.5f, 494.5f, 494.5f, 507.5f)};
  return scene;
}

// The window around 500, 500 is x, y in [492, 509]: towns on every fourth cell in both
// directions with their 2 x 2 cells, one-cell objects of nine kinds on every other cell.
constexpr int kLow = 492, kHigh = 509;
constexpr int kCrowdedMarches = 100, kRallies = 8;

Scene CrowdedScreen() {
  Scene scene;
  auto& v = *(scene.viewport = std::make_shared<pc::RspFieldViewport_data>());
  v.FieldTownObjs.emplace();
  v.FieldFarmObjs.emplace();
  v.FieldCampObjs.emplace();
  v.FieldMonsterObjs.emplace();
  v.FieldAlFortress.emplace();
  v.FieldAlFarm.emplace();
  v.FieldAlDepot.emplace();
  auto inTown = [](int x, int y) { return (x - kLow) % 4 < 2 && (y - kLow) % 4 < 2; };
  int n = 0;
  for (int x = kLow; x <= kHigh; ++x)
    for (int y = kLow; y <= kHigh; ++y, ++n) {
      const std::vector<int32_t> pos{x, y};
      const std::string id = std::to_string(x) + "-" + std::to_string(y);
      const std::string alliance = n % 3 ? "alliance-dawn" : "alliance-iron";
      const std::string initial = n % 3 ? "DAWN" : "IRON";
      if (inTown(x, y)) {
        if ((x - kLow) % 4 || (y - kLow) % 4) continue;  // the town's other three cells
        pc::FieldTownShortInfo t;
        t.TownUUID = "town-" + id;
        t.Pos = pos;
        t.LordID = "lord-" + id;
        t.LordNickname = "Lord " + id;
        t.CastleLevel = static_cast<uint8_t>(1 + n % 20);
        t.AllianceUUID = alliance;
        t.AllianceInitial = initial;
        v.FieldTownObjs->push_back(t);
        continue;
      }
      switch (n % 9) {
        case 0:
        case 1:
        case 2: {
          pc::FieldFarmShortInfo f;
          f.Pos = pos;
          f.Level = static_cast<uint8_t>(1 + n % 5);
          f.Type = static_cast<uint16_t>(1 + n % 4);  // food, wood, iron, stone
          f.RemainResource = std::make_shared<pc::Resource>();
          f.RemainResource->Type = static_cast<uint16_t>(3 + n % 4);
          f.RemainResource->Amount = 12000;
          if (n % 2) {  // gathered by someone
            f.OccupyingMarchUUID = "gather-" + id;
            f.OccupierLordUUID = "lord-gather-" + id;
            f.LordNickname = "Gatherer " + id;
            f.GatherStartTick = 0;
            f.GatherEndTick = 3600 * kSec;
            f.AllianceUUID = alliance;
            f.AllianceInitial = initial;
          }
          v.FieldFarmObjs->push_back(f);
          break;
        }
        case 3:
        case 4: {
          pc::FieldMonsterShortInfo m;
          m.Pos = pos;
          m.Level = static_cast<uint8_t>(1 + n % 3);
          m.Type = static_cast<uint16_t>(n % 2 ? FieldObjType::FO_SmallMonster
                                               : FieldObjType::FO_LargeMonster);
          v.FieldMonsterObjs->push_back(m);
          break;
        }
        case 5: {
          pc::FieldCampShortInfo c;
          c.Pos = pos;
          c.OccupierLordUUID = "lord-camp-" + id;
          c.LordNickname = "Camper " + id;
          c.AllianceUUID = alliance;
          c.AllianceInitial = initial;
          v.FieldCampObjs->push_back(c);
          break;
        }
        case 6: {
          pc::FieldAllianceFortressShortInfo f;
          f.Pos = pos;
          f.Level = 1;
          f.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
          f.FortressName = "Hold " + id;
          f.Durability = 10000;
          f.OwnerAllianceUUID = alliance;
          f.OwnerAllianceInitial = initial;
          f.OwnerAllianceName = initial + " Riders";
          v.FieldAlFortress->push_back(f);
          break;
        }
        case 7: {
          pc::FieldAllianceFarmShortInfo f;
          f.Pos = pos;
          f.Level = 1;
          f.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFarm1);
          f.ResourceType = 3;
          f.RemainResourceAmount = 296;
          f.TotalFarmingSpeed = 2;
          f.FarmStateType = 4;
          f.OwnerAllianceUUID = alliance;
          f.OwnerAllianceInitial = initial;
          f.OwnerAllianceName = initial + " Riders";
          v.FieldAlFarm->push_back(f);
          break;
        }
        default: {
          pc::FieldAllianceDepotShortInfo d;
          d.Pos = pos;
          d.Level = 1;
          d.DepotStateType = 3;
          d.OwnerAllianceUUID = alliance;
          d.OwnerAllianceInitial = initial;
          d.OwnerAllianceName = initial + " Riders";
          v.FieldAlDepot->push_back(d);
          break;
        }
      }
    }
  // Marches criss-crossing the window: rows, columns and diagonals, each with a troop.
  for (int i = 0; i < kCrowdedMarches; ++i) {
    const float a = static_cast<float>(kLow + i % 18) + 0.5f;
    const float b = static_cast<float>(kLow + (i * 7) % 18) + 0.5f;
    const float lo = kLow + 0.5f, hi = kHigh + 0.5f;
    core::FieldSingleMarch_Cla m = i % 3 == 0   ? Walk("m" + std::to_string(i), lo, a, hi, b)
                                   : i % 3 == 1 ? Walk("m" + std::to_string(i), a, lo, b, hi)
                                                : Walk("m" + std::to_string(i), hi, a, lo, b);
    m.AllianceUUID = i % 2 ? "alliance-dawn" : "alliance-iron";
    m.Troop = std::make_shared<pc::TroopObj>();
    m.Troop->Units = std::vector<pc::UnitObj>{
        {.Type = static_cast<uint16_t>(1 + i % 7), .Count = 500}, {.Type = 4, .Count = 300}};
    scene.marches.SingleMarchList.push_back(std::move(m));
  }
  for (int i = 0; i < kRallies; ++i) {
    pc::FieldMultiMarch r;
    r.MultiMarchUUID = "rally-" + std::to_string(i);
    r.LordID = "lord-rally-" + std::to_string(i);
    r.LordNickname = "Leader " + std::to_string(i);
    r.AllianceUUID = "alliance-iron";
    r.DstFOType = static_cast<uint16_t>(FieldObjType::FO_Town);
    r.CurrentState = marchcode::kMultiMovingToDest;
    r.Purpose = marchcode::kPlunder;
    const core::FieldSingleMarch_Cla line =
        Walk("", kLow + 0.5f, kLow + 2.0f * i + 0.5f, kHigh + 0.5f, kHigh - 2.0f * i + 0.5f);
    r.Line = line.Line;
    r.EntryMarchObjs = std::vector<pc::EntryMarchObj>(3);
    for (auto& entry : *r.EntryMarchObjs)
      entry.Units = *scene.marches.SingleMarchList[i].Troop->Units;
    scene.marches.MultiMarchList.push_back(std::move(r));
  }
  // Attacks of the iron alliance that reached dawn towns: the hub's comparison of the old and
  // new march lists shows a battle icon on each.
  for (const auto& t : *v.FieldTownObjs)
    if (t.AllianceUUID == "alliance-dawn") {
      const float x = static_cast<float>((*t.Pos)[0]) + 1, y = static_cast<float>((*t.Pos)[1]) + 1;
      auto m = Walk("hit-" + *t.TownUUID, x - 5, y, x, y, FieldObjType::FO_Town, kAttack);
      m.AllianceUUID = "alliance-iron";
      m.LordID = "lord-iron-raider";
      scene.arrived.push_back(std::move(m));
    }
  return scene;
}

struct WorldMap {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::unique_ptr<engine::Resources> resources;
  core::RspMarchListByViewport_data marches;
  const Scene* shown = nullptr;
  std::string error;  // why the map did not show its scene
  int framesSinceIcons = 0;
  long long castsBetweenFrames = 0;  // made by raising the icons, outside the timed frames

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

    ui::UIManager::instance()->ChangeGameState(ui::GameStateChangeType::Field);
    for (int i = 0; i < 150; ++i) Frame();
    if (!field::FieldObject::Current()) error = "the world map did not show";
  }

  // The replies of a scene, as the hub stores them and fans them out, until every object and
  // march is on the map (the marches are made one a frame).
  void Show(const Scene& scene) {
    if (shown == &scene || !error.empty()) return;
    shown = &scene;
    field::FieldObject* view = field::FieldObject::Current();
    core::GameData::FieldInfo()->RspFieldViewport_data = scene.viewport;
    marches = scene.marches;
    field::FieldMarches::InvalidateIndex();
    view->OnFieldViewport();
    view->OnMarchListByViewportOfBoth();
    const size_t expected = marches.SingleMarchList.size() + marches.MultiMarchList.size();
    for (int i = 0; i < 150 || (field::FieldMarches::Objects().size() < expected && i < 1000); ++i)
      Frame();
    RaiseBattleIcons();
    Frame();
    // Occupied resource fields add their gathering marches.
    if (Shown() == 0 || field::FieldMarches::Objects().size() < expected)
      error = "the scene's objects or marches are missing: " + std::to_string(Shown()) +
              " objects, " + std::to_string(field::FieldMarches::Objects().size()) + " of " +
              std::to_string(expected) + " marches";
  }

  // The icons go after a few seconds; the next march reply that finds a fight raises them again.
  void RaiseBattleIcons() {
    framesSinceIcons = 0;
    if (shown && !shown->arrived.empty())
      if (auto& raise = routine::GetFieldHooks().createMarchBattleIcon)
        raise(shown->arrived, {}, false);
  }

  int Shown() const {
    int n = 0;
    if (const field::FieldObject* view = field::FieldObject::Current())
      for (const field::Tile* t : view->liTile) n += t->fieldObj.Get() != nullptr;
    return n;
  }

  int BattleIcons() const {
    int n = 0;
    if (const field::FieldObject* view = field::FieldObject::Current())
      for (field::Tile* t : view->liTile) n += field::FieldBattleIcon::GetIcon(t) != nullptr;
    return n;
  }

  void Frame() {
    clock.Advance(kFrameSeconds);
    engine.Frame();
  }

  // One timed frame; the icons are raised again between frames, outside the time. Kept out of
  // line so that a profiler can collect it alone (valgrind --toggle-collect='*TimedFrame*').
  [[gnu::noinline]] double TimedFrame() {
    if (++framesSinceIcons >= 90) {
      const long long casts0 = bench::DynamicCasts();
      RaiseBattleIcons();
      castsBetweenFrames += bench::DynamicCasts() - casts0;
    }
    const double cpu0 = ThreadCpuSeconds();
    Frame();
    return ThreadCpuSeconds() - cpu0;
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

void RunScene(benchmark::State& state, const Scene& scene, const std::string& sceneError) {
  WorldMap& m = TheMap();
  if (!sceneError.empty()) return state.SkipWithError(sceneError.c_str());
  m.Show(scene);
  if (!m.error.empty()) return state.SkipWithError(m.error.c_str());
  const long long casts0 = bench::DynamicCasts();
  m.castsBetweenFrames = 0;
  bench::TimeFrames(state, [&m] { return m.TimedFrame(); });
  // The frames' own casts: raising the icons between them is not a frame's work.
  state.counters["casts/frame"] =
      static_cast<double>(bench::DynamicCasts() - casts0 - m.castsBetweenFrames) /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["objects"] = m.Shown();
  state.counters["marches"] = static_cast<double>(field::FieldMarches::Objects().size());
  state.counters["battle_icons"] = m.BattleIcons();
  // Steady frames, the icons neither raised nor timed out among them: what a frame needs was
  // found when it appeared.
  m.RaiseBattleIcons();
  for (int i = 0; i < 5; ++i) m.Frame();
  const long long before = bench::DynamicCasts();
  bench::WatchDynamicCasts(true);
  for (int i = 0; i < 30; ++i) m.Frame();
  bench::WatchDynamicCasts(false);
  if (const long long casts = bench::DynamicCasts() - before; casts > 0) {
    static std::string why;
    why = "30 steady frames of the scene made " + std::to_string(casts) + " dynamic_cast calls";
    state.SkipWithError(why.c_str());
  }
}

void BM_FieldFrame_SampleWorld(benchmark::State& state) {
  static std::string error;
  static const Scene scene = SampleWorld(error);
  RunScene(state, scene, error);
}
BENCHMARK(BM_FieldFrame_SampleWorld)->UseManualTime();

void BM_FieldFrame_CrowdedScreen(benchmark::State& state) {
  static const Scene scene = CrowdedScreen();
  RunScene(state, scene, {});
}
BENCHMARK(BM_FieldFrame_CrowdedScreen)->UseManualTime();

}  // namespace
