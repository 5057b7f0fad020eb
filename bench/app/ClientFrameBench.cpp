// One idle frame of the whole client in the town, after the sample lord's login against the
// local continent server on loopback: the HUD, the request hub and its countdowns, the network
// manager on its connection and the town view, each installed as the running client installs
// it. The anchor is a frame of an engine that holds nothing, timed before and after the town's
// frames: "x_empty" is the town's frame over it. Both time the main thread's CPU. The client
// reads the settings the plain run ships (countdowns step once a second); a second run times
// the town with every countdown stepping each frame, the heaviest a settings file can ask.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "FrameAnchor.h"
#include "ShippedResources.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/services/ErrorTables.h"
#include "core/services/Services.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "login/LoginChain.h"
#include "net/NetworkManager.h"
#include "routine/GameRoutine.h"
#include "routine/HubCore.h"
#include "tables/ErrorDataTables.h"
#include "tables/StoreServices.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/TownActionsHub.h"
#include "town/TownServices.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace {

using packet_client2continent::CommandID;
constexpr double kFrameSeconds = 1.0 / 30;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Pumps frames until `done` holds or `seconds` of real time pass; false on the time-out.
template <class Frame, class Done>
bool PumpUntil(Frame&& frame, Done&& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    frame();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

// The client in its town for the whole process: built once, as a login takes a second.
struct Client {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::unique_ptr<engine::Resources> resources;
  devserver::ContinentServer server;
  datatables::StoreServices store;
  datatables::ErrorDataTables errorTables;
  login::NetworkChainTransport transport;
  std::unique_ptr<login::LoginChain> chain;
  std::string error;  // why the client did not reach its town

  Client() {
    core::GameData::Reset();
    if (!core::ApplicationData::LoadSettingsFile(CLIENT_SHIPPED_SETTINGS)) {
      error = "the shipped settings did not load";
      return;
    }
    resources = bench::UseShippedResources();
    engine.GetScreen().SetSize(1280, 720);
    engine::Object* uiRoot = engine.CreateObject("UI Root");
    uiRoot->AddComponent<widgets::UIRoot>();
    uiRoot->AddComponent<engine::Camera>();
    ui::UIManager::instance()->SetUIRoot(uiRoot);
    town::RegisterMyTownView();
    text::QorLocal::InstallService();
    routine::HubCore::InstallServices();
    town::InstallTownServices();
    town::InstallTownActionsHub();
    core::services::Set<core::services::ErrorTables>(&errorTables);

    if (std::string e = server.LoadFixtureFile(CLIENT_SAMPLE_FIXTURE);
        !e.empty() || !server.Start()) {
      error = "no local continent server " + e;
      return;
    }
    net::NetworkManager* net = net::NetworkManager::instance();
    bool connected = false;
    net->StartMainConnect("127.0.0.1", server.Port(), [&connected] { connected = true; });
    if (!PumpUntil([this] { Frame(); }, [&] { return connected; }, 5)) {
      error = "no connection to the local continent server";
      return;
    }

    core::GameData::bLoginState = true;
    chain = std::make_unique<login::LoginChain>(transport);
    bool done = false;
    chain->onComplete = [&done] { done = true; };
    chain->onError = [&done](CommandID, nDataTables::ErrorCode) { done = true; };
    chain->tutorialPath = [](bool finished, int) {
      return finished ? login::TutorialPath::Finished : login::TutorialPath::FinishNow;
    };
    chain->Start();
    if (!PumpUntil([this] { Frame(); }, [&done] { return done; }, 20) ||
        chain->state() != login::LoginChain::State::Complete) {
      error = "the login chain did not complete";
      return;
    }
    core::GameData::isLoginStateComplete = true;

    ui::UIManager* ui = ui::UIManager::instance();
    ui->ChangeGameState(ui::GameStateChangeType::MyTown);
    // Into the town: the cloud transition over, the HUD and a town with its buildings shown.
    auto inTown = [ui] {
      const town::MyTownUI* view = town::MyTownUI::Current();
      // The toast layer (Notify) may stay open over the town: it is no screen.
      const bool noScreen =
          std::all_of(ui->PopupList().begin(), ui->PopupList().end(),
                      [](const auto& p) { return p.popupType == ui::PopupType::Notify; });
      return ui->GetCurGameState() == ui::GameState::MyTown && noScreen && ui::MainUI::Current() &&
             view && !view->BuildPointDic.empty();
    };
    if (!PumpUntil([this] { Frame(); }, inTown, 20)) {
      error = "the town or its HUD did not show; open:";
      for (const auto& p : ui->PopupList())
        if (const engine::Object* o = p.popupObject.Get()) error += " " + o->Name();
    }
  }

  void Frame() {
    clock.Advance(kFrameSeconds);
    engine.Frame();
  }

  // Kept out of line so that a profiler can collect it alone
  // (valgrind --toggle-collect='*TimedFrame*').
  [[gnu::noinline]] double TimedFrame() {
    const double cpu0 = ThreadCpuSeconds();
    Frame();
    const double cpu = ThreadCpuSeconds() - cpu0;
    AwaitReplies();
    return cpu;
  }

  // The client's clock runs a frame's 1/30 s in microseconds while the server answers in real
  // time: a request a timer sends (an alliance's missions, say) would be overdue long before a
  // loaded machine answers it, and the client would drop the link. Untimed frames that leave
  // the clock where it is take the reply in.
  void AwaitReplies() {
    net::NetworkManager* net = net::NetworkManager::instance();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!net->liRemainReq.empty() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      engine.Frame();
    }
  }
};

Client& TheClient() {
  static Client* client = new Client();  // left to the process's end, with its server threads
  return *client;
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

void BM_ClientFrame_TownIdle(benchmark::State& state) {
  Client& c = TheClient();
  if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
  bench::TimeFrames(state, [&c] { return c.TimedFrame(); });
  // Still in the town on a live connection: otherwise the figures timed a client that left it.
  if (!town::MyTownUI::Current() || !net::NetworkManager::instance()->MainConnected()) {
    state.SkipWithError("the client left its town or lost its connection");
  }
  state.counters["points"] = static_cast<double>(
      town::MyTownUI::Current() ? town::MyTownUI::Current()->BuildPointDic.size() : 0);
}
// A frame is 1/30 s of the client's clock and the server keeps real time: past an hour or so of
// client time in one run the client's request clocks run out on the live connection, so the
// frames are counted rather than left to fill a time.
BENCHMARK(BM_ClientFrame_TownIdle)->UseManualTime()->Iterations(60000);

// The same town with the hub's countdowns stepping every frame rather than every second.
void BM_ClientFrame_TownIdle_CountdownsEveryFrame(benchmark::State& state) {
  Client& c = TheClient();
  if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
  routine::GameRoutine::instance()->UpdateTimeStamp = engine::WaitSeconds{0};
  for (int i = 0; i < 60; ++i) c.TimedFrame();  // each countdown ends the wait it is in
  bench::TimeFrames(state, [&c] { return c.TimedFrame(); });
  if (!town::MyTownUI::Current() || !net::NetworkManager::instance()->MainConnected()) {
    state.SkipWithError("the client left its town or lost its connection");
  }
}
BENCHMARK(BM_ClientFrame_TownIdle_CountdownsEveryFrame)->UseManualTime()->Iterations(60000);

}  // namespace
