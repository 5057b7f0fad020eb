// The chat window's per-frame recycling check with the newest page shown, over rooms of 3,000
// and 10,000 lines, against the same check over a room of one page (the baseline): the check
// looks lines up by id, so a long history should cost about what a short one does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "social/ChatWindow.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace {

struct Window {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  social::ChattingPopup* popup = nullptr;

  explicit Window(int lines) {
    engine.GetScreen().SetSize(1280, 720);
    engine::Object* root = engine.CreateObject("UI Root");
    root->AddComponent<widgets::UIRoot>();
    ui::Sound::SetClipLoader([](const std::string& path, const std::string&) {
      return std::make_shared<engine::AudioClip>(path, 1.0f);
    });
    ui::UIManager::instance()->SetUIRoot(root);
    core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
    auto& room = core::GameData::ChattingInfo->Chats[nDataTables::ChattingType::CTT_Continent];
    for (int i = 0; i < lines; ++i) {
      core::ClaMessage m;
      m.ID = 1000 + i;
      m.ChatMessageType = 1;
      m.SendLordNickname = "Brenna";
      m.Msg = "line " + std::to_string(i);
      room.push_back(std::move(m));
    }
    social::RegisterChatScreens();
    ui::UIManager::instance()->MakePopup(ui::PopupType::Chatting);
    for (int i = 0; i < 3; ++i) Frame();
    popup = social::ChattingPopup::Current();
  }
  ~Window() {
    social::UnregisterChatScreens();
    ui::Sound::SetClipLoader(nullptr);
  }
  void Frame() {
    clock.Advance(1.0 / 30);
    engine.Frame();
  }
};

void Run(benchmark::State& state, int lines) {
  Window w(lines);
  if (!w.popup || w.popup->liChattingList.empty()) {
    state.SkipWithError("the chat window shows no lines");
    return;
  }
  for (auto _ : state) {
    w.popup->UpdateScroll();
    benchmark::DoNotOptimize(w.popup->liChattingList.size());
  }
  state.counters["lines"] = lines;
}

void BM_UpdateScroll_Baseline_OnePage(benchmark::State& state) { Run(state, 20); }
BENCHMARK(BM_UpdateScroll_Baseline_OnePage);
void BM_UpdateScroll_3000(benchmark::State& state) { Run(state, 3000); }
BENCHMARK(BM_UpdateScroll_3000);
void BM_UpdateScroll_10000(benchmark::State& state) { Run(state, 10000); }
BENCHMARK(BM_UpdateScroll_10000);

}  // namespace
