/*
 * Builds a synthetic town in its own engine and times how long one simulated sixtieth of a second
 * takes to run. The scene's constructor registers stub services, then creates the ground, camera,
 * walkers, thieves and coach so that later parts can use earlier ones, and runs one frame before
 * any timing starts. Each step drags the camera, moves the server time and the engine clock by the
 * same amount, then runs the engine. The town data is global, so the benchmark resets it before
 * the scene is built and again at the end.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "town/TownCamera.h"
#include "town/TownCoach.h"
#include "town/TownServices.h"
#include "town/TownThieves.h"
#include "town/WaypointFollower.h"
#include "ui/Animations.h"
#include "widgets/Widget.h"

// One town frame with every figure moving (hero and NPC walkers, twelve thieves on their
// points, the coach driving in, a barrack's walk-out squad) while the camera is dragged.
// "x_budget" is the time of one frame over the 16.7 ms frame budget of 60 frames a second.

namespace {

// Fixed answers that let the town run freely: input open, no popup, no tutorial, player in town.
// The requests that take a callback drop it, so whatever waits for such a reply does not go on in
// this scene.
class BenchServices : public town::TownServices {
 public:
  // Server time in nanoseconds, set by the scene and moved on by each of its frames.
  int64_t now = 0;
  bool IsBlockedInput() const override { return false; }
  void SetBlockInput(bool) override {}
  bool IsOpenPopup() const override { return false; }
  bool IsPlayingTuto() const override { return false; }
  void NotifyOnDragStartWorldConquestObject() override {}
  void StartTownCoachTimer() override {}
  int64_t GetServerTime() const override { return now; }
  void ReqTakeCatchThiefReward(std::function<void()>) override {}
  void ShowCatchThiefReward(uint16_t, int64_t, engine::Object&) override {}
  void SaveThiefCount(int) override {}
  int CastleLevel() const override { return 20; }
  bool IsInTown() const override { return true; }
  void PlaySE(const std::string&) override {}
  void OpenForestLevelNotice(int) override {}
  void ConfirmForestOpen(std::function<void()>) override {}
  bool IsQuestBoardOpen() const override { return true; }
  void OpenPlayTimeReward() override {}
  void OpenTipReward() override {}
  void OpenQuestBoardDetail(int32_t) override {}
  void ReqOpenBuildingPointGroup(int16_t, std::function<void()>) override {}
};

// The clock is declared before the engine because the engine is built on it and has to be
// destroyed first.
struct TownScene {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  BenchServices services;
  town::UIDraggableTownCamera* camera = nullptr;
  int dragStep = 0;

  TownScene() {
    // Registered before the town components below are created, since they may look the services
    // up. The registry gets the address of a member, which the destructor has to withdraw.
    core::services::Set<town::TownServices>(&services);
    engine.GetScreen().SetSize(1280, 720);
    engine::Object* ground = engine.CreateObject("TownRoot");
    ground->CreateChild("Ground")->AddComponent<widgets::UIWidget>()->SetDimensions(4000, 4000);
    for (int i = 0; i < 60; ++i) {
      auto* w =
          ground->CreateChild("Building" + std::to_string(i))->AddComponent<widgets::UIWidget>();
      w->SetDimensions(120, 120);
      // Ten columns and six rows, 300 units apart. Building 37 is in column 7, row 3: x is 7 * 300
      // - 1500 = 600 and y is 3 * 300 - 900 = 0. The row relies on integer division.
      w->GetObject().SetLocalPosition(
          {static_cast<float>(i % 10) * 300 - 1500, static_cast<float>(i / 10) * 300 - 900, 0});
    }
    engine::Object* camObj = engine.CreateObject("TownCamera");
    camObj->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    camera = camObj->AddComponent<town::UIDraggableTownCamera>();
    camera->rootForBounds = ground;

    // Walkers: 20 heroes and NPCs, 12 thief points, a squad of 10 leaving a barrack.
    for (int i = 0; i < 42; ++i) Walker(i, i >= 20 && i < 32, i >= 32);
    town::TownThieves* thieves =
        engine.CreateObject("ThiefObject")->AddComponent<town::TownThieves>();
    // Thief points are picked by name prefix, so this has to run after the walkers exist and
    // depends on the names Walker gives them. Their path markers share the prefix but carry no
    // follower, so they are not found.
    for (auto* f : engine.FindComponents<town::WaypointFollower>())
      if (f->GetObject().Name().rfind("Thief", 0) == 0) thieves->thiefPointList.push_back(f);
    engine::Object* tpl = engine.CreateObject("Thief_A");
    tpl->CreateChild("FixRotation");
    tpl->AddComponent<engine::Animation>();
    tpl->AddComponent<town::ThiefInfo>();
    tpl->SetActive(false);
    // Matches walkers 20 to 31. The count and the point list are both in place before InitThief
    // runs.
    core::GameData::MyTownInfo->TownThiefCount = 12;
    thieves->InitThief({tpl});

    auto rsp = std::make_shared<packet_client2continent::RspTownCoachInfo_data>();
    rsp->Info = std::make_shared<packet_client2continent::MyTownCoachInfo>();
    rsp->Info->CanGatherTime = 1'000'000'000'000'000;
    // Twenty seconds before the gather time. At 16'666'667 ns a frame, server time passes it on
    // the 1200th frame, so a long run covers the coach on both sides of that moment.
    services.now = rsp->Info->CanGatherTime - 20'000'000'000;
    core::GameData::MyTownInfo->TownCoachInfo_data = rsp;
    auto* coach = engine.CreateObject("Coach")->AddComponent<town::CoachMoving>();
    coach->waypointList = {engine.CreateObject("CoachEntry"), engine.CreateObject("CoachStop")};
    coach->waypointList[1]->SetPosition({40, 0, 0});

    camera->Press(true);
    // Runs outside the timing, so work done only on the first frame is not measured.
    Frame();
  }
  // The body runs before the members are destroyed, so the registry has let go of `services` by
  // the time it dies.
  ~TownScene() { core::services::Set<town::TownServices>(nullptr); }

  // Creates one figure with its own path of four markers in PingPong order; the high repeat count
  // keeps the path from running out while frames are timed.
  void Walker(int i, bool thief, bool soldier) {
    std::string name = (thief ? "ThiefPoint" : soldier ? "Soldier" : "Npc") + std::to_string(i);
    town::WaypointFollower::WaypointGroup g;
    g.repeatType = town::WaypointFollower::RepeatStyle::PingPong;
    g.repeatCount = 1000000;
    for (int k = 0; k < 4; ++k) {
      engine::Object* m = engine.CreateObject(name + "_P" + std::to_string(k));
      // A zigzag: walker 3 gets (30, 0), (37, 9), (44, 0) and (51, 9). Each walker's path starts
      // 10 units to the right of the previous one's.
      m->SetPosition({static_cast<float>(i * 10 + k * 7), static_cast<float>((k % 2) * 9), 0});
      g.waypointList.push_back({m->Weak(), k == 2 ? 0.5f : 0});
    }
    engine::Object* o = engine.CreateObject(name);
    auto* f = o->AddComponent<town::WaypointFollower>();
    f->MoveSpeed = 3;
    f->GroupRepeatType = town::WaypointFollower::RepeatStyle::Circle;
    f->WaypointGroupList.push_back(g);
    f->Is2D = !soldier;
    // Soldiers animate through a UnitAnimation handed to the follower, the others through plain
    // clips named in the follower's fields, so the measured frame includes both kinds.
    if (soldier) {
      auto* unit = o->AddComponent<ui::UnitAnimation>();
      unit->AnimationNameList = {"Walk", "Attack", "Idle", "Run"};
      unit->checkFixAnimationList = true;
      f->SetAnimation(unit);
      f->MoveAniIsWalk = false;
    } else {
      auto* clips = o->AddComponent<engine::Animation>();
      clips->AddClip(std::make_shared<engine::AnimationClip>("Walk", 1.0f, engine::WrapMode::Loop));
      clips->AddClip(std::make_shared<engine::AnimationClip>("Idle", 1.0f, engine::WrapMode::Loop));
      f->BaseAni_Walk = "Walk";
      f->BaseAni_Idle = "Idle";
    }
  }

  // Steps 0 to 59 drag x by 4 and steps 60 to 119 by -4, so the x drags cancel out every 120
  // frames, while y gets 1 each time.
  void Frame() {
    // A finger dragging back and forth across the town.
    camera->Drag({(dragStep++ / 60) % 2 == 0 ? 4.0f : -4.0f, 1.0f});
    // The same sixtieth of a second in nanoseconds, rounded up, so that server time and the engine
    // clock keep pace.
    services.now += 16'666'667;
    clock.Advance(1.0 / 60);
    engine.Frame();
  }
};

void BM_TownFrameWithFiguresAndDrag(benchmark::State& state) {
  core::GameData::Reset();
  TownScene scene;
  for (auto _ : state) scene.Frame();
  // The counters average a fixed 600 frames, ten simulated seconds or five full drags back and
  // forth, however many iterations the framework chose above.
  constexpr int kFrames = 600;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) scene.Frame();
  auto t1 = std::chrono::steady_clock::now();
  double frameMs = std::chrono::duration<double, std::milli>(t1 - t0).count() / kFrames;
  state.counters["frame_ms"] = frameMs;
  // A frame of 1.67 ms gives 0.1; above 1 the frame no longer fits.
  state.counters["x_budget"] = frameMs / 16.7;
  // Proof that the figures and the camera moved during the run.
  int moving = 0;
  // A snapshot after the last frame: a follower that is resting at that moment is not counted.
  for (auto* f : scene.engine.FindComponents<town::WaypointFollower>())
    moving += f->IsMoving() ? 1 : 0;
  state.counters["walkers"] = moving;
  state.counters["camera_x"] = scene.camera->GetObject().Position().x;
  core::GameData::Reset();
}
BENCHMARK(BM_TownFrameWithFiguresAndDrag);

}  // namespace
