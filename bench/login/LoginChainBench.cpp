// The whole initial data chain of the sample lord against the local continent server over
// loopback: the requests it sends, the frames it takes and the main thread's CPU time in those
// frames, against the baseline of an idle frame with the same connection.
//
// Between frames the run waits (off the clock) until the server has every request sent so far.
// A frame that still finds no reply while one is awaited waited on the socket (socket_frames);
// frames_over_replies, the frames beyond one per reply and those, is the chain's own constant.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "login/LoginChain.h"
#include "net/NetworkManager.h"

namespace {

using packet_client2continent::CommandID;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Counts what the chain sends and the replies that come back to it.
class CountingTransport : public login::NetworkChainTransport {
 public:
  int sent = 0;
  int replies = 0;
  void Send(CommandID command, protocol::AnyRecord body, net::SendType type,
            core::NetworkCallBack callback) override {
    ++sent;
    NetworkChainTransport::Send(
        command, std::move(body), type,
        [this, callback = std::move(callback)](const std::any& req, const std::any& rsp) {
          ++replies;
          if (callback) callback(req, rsp);
        });
  }
};

// One engine and one manager connected to the sample lord's server, for the whole run.
struct World {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  devserver::ContinentServer server;
  net::NetworkManager* net = nullptr;
  bool ok = false;

  World() {
    if (!server.LoadFixtureFile(CLIENT_SAMPLE_FIXTURE).empty() || !server.Start()) return;
    net = net::NetworkManager::instance();
    bool connected = false;
    net->StartMainConnect("127.0.0.1", server.Port(), [&connected] { connected = true; });
    for (int i = 0; i < 5000 && !connected; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ok = connected;
  }
  void Frame(double dt = 1.0 / 30) {
    clock.Advance(dt);
    engine.Frame();
  }
  // Off the clock: until the server holds `count` frames and its reply had time to land.
  void AwaitServer(std::size_t count) {
    server.WaitForFrames(count, std::chrono::milliseconds(2000));
    std::this_thread::sleep_for(std::chrono::microseconds(150));
  }
};

World& TheWorld() {
  static World* world = new World();
  return *world;
}

void BM_Frame_Baseline_Idle(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no local continent server");
  for (auto _ : state) {
    const double cpu0 = ThreadCpuSeconds();
    w.Frame(1e-6);  // little game time, so the idle link stays inside its time-outs
    state.SetIterationTime(ThreadCpuSeconds() - cpu0);
  }
}

void BM_LoginChain_SampleLord(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no local continent server");
  double requests = 0, replies = 0, frames = 0, socketFrames = 0, cpu = 0;
  for (auto _ : state) {
    core::GameData::Reset();
    core::GameData::bLoginState = true;
    CountingTransport transport;
    login::LoginChain chain(transport);
    bool done = false;
    chain.onComplete = [&] { done = true; };
    chain.onError = [&](CommandID, nDataTables::ErrorCode) { done = true; };
    chain.tutorialPath = [](bool finished, int) {
      return finished ? login::TutorialPath::Finished : login::TutorialPath::FinishNow;
    };
    const std::size_t base = w.server.ReceivedCount();
    double spent = 0;
    int n = 0;
    double cpu0 = ThreadCpuSeconds();
    chain.Start();
    spent += ThreadCpuSeconds() - cpu0;
    int waited = 0;
    while (!done && n < 20000) {
      const bool awaiting = transport.sent > transport.replies;
      if (awaiting) w.AwaitServer(base + transport.sent);
      const int before = transport.replies;
      cpu0 = ThreadCpuSeconds();
      w.Frame();
      spent += ThreadCpuSeconds() - cpu0;
      ++n;
      if (awaiting && transport.replies == before) ++waited;
    }
    if (chain.state() != login::LoginChain::State::Complete) {
      return state.SkipWithError("the chain did not complete");
    }
    state.SetIterationTime(spent);
    requests += transport.sent;
    replies += transport.replies;
    frames += n;
    socketFrames += waited;
    cpu += spent;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["requests"] = requests / runs;
  state.counters["frames"] = frames / runs;
  state.counters["socket_frames"] = socketFrames / runs;
  state.counters["frames_over_replies"] = (frames - socketFrames - replies) / runs;
  state.counters["cpu_us_per_frame"] = frames > 0 ? cpu / frames * 1e6 : 0;
}

BENCHMARK(BM_Frame_Baseline_Idle)->UseManualTime();
BENCHMARK(BM_LoginChain_SampleLord)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
