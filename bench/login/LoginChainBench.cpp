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
#include <string>
#include <thread>

#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "login/LoginChain.h"
#include "net/NetworkManager.h"

namespace {

using packet_client2continent::CommandID;

// How long a request may go unanswered, in real time, before the run fails.
constexpr std::chrono::seconds kReplyWait{3};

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

// What the chains of one benchmark took, summed over its runs.
struct ChainTotals {
  double requests = 0, replies = 0, frames = 0, socketFrames = 0, cpu = 0;
};

// One whole chain, its main-thread CPU time added to `totals`; empty, or why it failed.
std::string RunChain(World& w, ChainTotals& totals, double& spent) {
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
  spent = 0;
  int n = 0;
  double cpu0 = ThreadCpuSeconds();
  chain.Start();
  spent += ThreadCpuSeconds() - cpu0;
  int waited = 0;
  // A request the server leaves unanswered ends the run instead of spinning on.
  auto lastReply = std::chrono::steady_clock::now();
  while (!done && n < 20000) {
    const bool awaiting = transport.sent > transport.replies;
    if (awaiting) w.AwaitServer(base + transport.sent);
    const int before = transport.replies;
    cpu0 = ThreadCpuSeconds();
    w.Frame();
    spent += ThreadCpuSeconds() - cpu0;
    ++n;
    if (transport.replies != before || !awaiting) {
      lastReply = std::chrono::steady_clock::now();
    } else {
      ++waited;
      if (std::chrono::steady_clock::now() - lastReply > kReplyWait) {
        return "the server sent no reply to a request";
      }
    }
  }
  if (chain.state() != login::LoginChain::State::Complete) return "the chain did not complete";
  totals.requests += transport.sent;
  totals.replies += transport.replies;
  totals.frames += n;
  totals.socketFrames += waited;
  totals.cpu += spent;
  return "";
}

void ReportChains(benchmark::State& state, const ChainTotals& t) {
  const double runs = static_cast<double>(state.iterations());
  state.counters["requests"] = t.requests / runs;
  state.counters["frames"] = t.frames / runs;
  state.counters["socket_frames"] = t.socketFrames / runs;
  state.counters["frames_over_replies"] = (t.frames - t.socketFrames - t.replies) / runs;
  state.counters["cpu_us_per_frame"] = t.frames > 0 ? t.cpu / t.frames * 1e6 : 0;
}

void BM_LoginChain_SampleLord(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no local continent server");
  ChainTotals totals;
  for (auto _ : state) {
    double spent = 0;
    if (std::string error = RunChain(w, totals, spent); !error.empty()) {
      return state.SkipWithError(error.c_str());
    }
    state.SetIterationTime(spent);
  }
  ReportChains(state, totals);
}

// The sample lord's chain with a full page of chat lines in each room, spread over 30 days so
// that the day dividers go in between: the chain's chat handling grows with the lines.
void BM_LoginChain_ChatLines(benchmark::State& state) {
  World& w = TheWorld();
  if (!w.ok) return state.SkipWithError("no local continent server");
  const int lines = static_cast<int>(state.range(0));
  constexpr int64_t kDay = 86'400'000'000'000;
  constexpr int64_t kFirst = 1'767'225'600'000'000'000;  // a midnight in UTC
  std::string json = R"({"Chats":[)";
  for (int i = 0; i < lines; ++i) {
    if (i) json += ',';
    json += R"({"ID":)" + std::to_string(1000 + i) + R"(,"LordID":"lord-)" + std::to_string(i % 7) +
            R"(","Nickname":"Rider","Msg":"line )" + std::to_string(i) + R"(","SendTime":)" +
            std::to_string(kFirst + kDay * 30 * i / lines) + '}';
  }
  json += "]}";
  if (std::string e = w.server.SetReply(CommandID::RecentChatListByRoom, json); !e.empty()) {
    return state.SkipWithError(e.c_str());
  }
  ChainTotals totals;
  for (auto _ : state) {
    double spent = 0;
    if (std::string error = RunChain(w, totals, spent); !error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(spent);
  }
  w.server.SetReply(CommandID::RecentChatListByRoom, "{}");  // the other benchmarks' chain
  ReportChains(state, totals);
  state.counters["chat_lines"] = lines;
}

BENCHMARK(BM_Frame_Baseline_Idle)->UseManualTime();
BENCHMARK(BM_LoginChain_SampleLord)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginChain_ChatLines)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
