// One HUD frame with all 99 hooks fired once, against a HUD frame with none; and the
// emoticon label's layout of a chat line 200 units wide with pictures, against the same
// label given the line without pictures (the plain path).
#include <benchmark/benchmark.h>

#include <string>
#include <tuple>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "ui/ExLabel.h"
#include "ui/MainUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace {

// A HUD alone under a UI root. It also sets two globals: the sound clip loader, which the
// destructor clears, and the UI manager's root, which each new Hud replaces.
struct Hud {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  ui::MainUI* hud = nullptr;

  Hud() {
    engine.GetScreen().SetSize(1280, 720);
    engine::Object* root = engine.CreateObject("UI Root");
    root->AddComponent<widgets::UIRoot>();
    // Makes a one-second clip for whatever path is asked, so a hook that plays a sound needs no
    // sound file.
    ui::Sound::SetClipLoader([](const std::string& path, const std::string&) {
      return std::make_shared<engine::AudioClip>(path, 1.0f);
    });
    ui::UIManager::instance()->SetUIRoot(root);
    auto* view = widgets::CreateView<ui::MainUIView>(engine, "", root, "MainUI");
    hud = view->GetObject().AddComponent<ui::MainUI>();
    // Runs one frame ahead of the timing, so first-frame work stays out of both HUD figures.
    Frame();
  }
  ~Hud() { ui::Sound::SetClipLoader(nullptr); }
  void Frame() {
    clock.Advance(1.0 / 30);
    engine.Frame();
  }
};

void BM_HudFrame_Baseline(benchmark::State& state) {
  Hud h;
  for (auto _ : state) h.Frame();
}
BENCHMARK(BM_HudFrame_Baseline);

void BM_HudFrame_All99Hooks(benchmark::State& state) {
  Hud h;
  for (auto _ : state) {
    // The hooks fire back to back before the single frame, so an iteration's time holds both the
    // firing and the work they leave for that frame.
    for (const auto& row : ui::MainUI::HookTable()) ui::FireMainUIHook(*h.hud, row.hook);
    h.Frame();
  }
  // Read from the table, so the report shows the real count if hooks are added or removed.
  state.counters["hooks"] = static_cast<double>(ui::MainUI::HookTable().size());
}
BENCHMARK(BM_HudFrame_All99Hooks);

// A chat label with three emoticon words to look for. Both chat benchmarks use it with the same
// table, so only the text differs between them.
struct ChatLine {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  ui::ExLabel* ex = nullptr;
  ChatLine() {
    using nDataTables::EmoticonGroupType;
    auto table = std::make_shared<nDataTables::cEmoticonManagerTable>();
    for (auto [group, sprite, word] :
         {std::tuple{EmoticonGroupType::EGT_Emoticon, "emo_smile", ":)"},
          std::tuple{EmoticonGroupType::EGT_Emoticon, "emo_sad", ":("},
          std::tuple{EmoticonGroupType::EGT_Stickercon, "st_ok", "/ok"}}) {
      nDataTables::cEmoticon_Attribute row;
      row.EmoticonGroupType = group;
      row.EmoticonFileName = sprite;
      row.ReseverdWord = word;
      table->Emoticon_Attribute.push_back(row);
    }
    // The table is global and goes in before the label that will need it is created.
    datatables::Install(table);
    engine::Object* o = engine.CreateObject("Msg");
    auto* label = o->AddComponent<widgets::UILabel>();
    label->pivot = widgets::Pivot::TopLeft;
    label->SetFontSize(20);
    label->SetDimensions(200, 20);
    // The width stays at 200 and the height grows, so a long line wraps.
    label->SetOverflow(widgets::Overflow::ResizeHeight);
    ex = o->AddComponent<ui::ExLabel>();
  }
  // Leaves an empty table behind, so these words do not reach a benchmark that runs later.
  ~ChatLine() { datatables::Install(std::make_shared<nDataTables::cEmoticonManagerTable>()); }
  void Set(const std::string& text) {
    ex->SetText(text, 22, ui::EmoticonSizeType::Param);
    clock.Advance(1.0 / 30);
    engine.Frame();  // frees the pieces of the previous line
  }
};

const std::string kPlain = "see you at the gate tonight, bring the wood and some friends along";
// Holds four pictures: ":)" twice, "/ok" once and ":(" once.
const std::string kPictures =
    "see you :) at the gate /ok tonight, bring :( the wood and :) friends";

void BM_ChatLine_Baseline_NoPictures(benchmark::State& state) {
  ChatLine c;
  for (auto _ : state) c.Set(kPlain);
}
BENCHMARK(BM_ChatLine_Baseline_NoPictures);

void BM_ChatLine_EmoticonLayout(benchmark::State& state) {
  ChatLine c;
  for (auto _ : state) c.Set(kPictures);
  // Taken once after the loop, so it describes the last line set.
  state.counters["pieces"] = static_cast<double>(c.ex->emoticonList.size());
}
BENCHMARK(BM_ChatLine_EmoticonLayout);

}  // namespace
