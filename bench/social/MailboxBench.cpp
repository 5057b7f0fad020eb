// The mailbox's rebuild of a category of 300 mails against one of a single page (7), and the
// recycled list's frame step over 40 rows against one over 4.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/MailInfo.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "rules/social/MailConversion.h"
#include "social/mail/MailPopup.h"
#include "ui/ListWidgets.h"
#include "widgets/Widget.h"

namespace {

using nDataTables::MailCategoryType;

struct Mailbox {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  social::MailPopup* box = nullptr;

  explicit Mailbox(int mails) {
    core::GameData::MailInfo = std::make_shared<core::cMailInfo>();
    auto& list = core::GameData::MailInfo->DicClaMailObj[MailCategoryType::MCT_System];
    for (int i = 0; i < mails; ++i) {
      packet_client2continent::MailObj m;
      // Ids and send times fall along the list: with 300 mails the first has ID 300 and SendTime
      // 300000, the last ID 1 and SendTime 1000.
      m.ID = mails - i;
      m.UUID = "mail-" + std::to_string(m.ID);
      m.SendTime = m.ID * 1000;
      m.MailType = static_cast<uint16_t>(nDataTables::MailType::MT_System);
      m.Body = R"({"Subject":"Welcome","Content":"Welcome to the continent."})";
      list.push_back(rules::GameUtils::ConvertMailObjToClaMailObj(m));
    }
    // Never framed: the window is not started, so it asks the hub for nothing.
    box = engine.CreateObject("MailPopup(Clone)")->AddComponent<social::MailPopup>();
  }
  // MailInfo is global and would outlive the fixture, so it is dropped here. The engine member is
  // destroyed only after this body has run.
  ~Mailbox() { core::GameData::MailInfo.reset(); }
};

void Rebuild(benchmark::State& state, int mails) {
  Mailbox m(mails);
  // The fixture is built before the loop, so its cost is not timed, and each pass rebuilds the
  // same unchanged category.
  for (auto _ : state) m.box->SetScroll(MailCategoryType::MCT_System, false);
  state.counters["rows"] = static_cast<double>(m.box->ShownRows().size());
}

void BM_MailboxSetScroll_Baseline_OnePage(benchmark::State& state) { Rebuild(state, 7); }
BENCHMARK(BM_MailboxSetScroll_Baseline_OnePage);

void BM_MailboxSetScroll_300Mails(benchmark::State& state) { Rebuild(state, 300); }
BENCHMARK(BM_MailboxSetScroll_300Mails);

// A list of equal rows between two edge markers. The clock is declared before the engine because
// members are built in declaration order and the engine takes the clock.
struct RecycledList {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  ui::MailRecyclingScroll* scroll = nullptr;

  explicit RecycledList(int rows) {
    engine::Object* view = engine.CreateObject("View");
    engine::Object* top = view->CreateChild("Top");
    top->SetLocalPosition({0, 2000, 0});
    engine::Object* bottom = view->CreateChild("Bottom");
    bottom->SetLocalPosition({0, -2000, 0});
    engine::Object* content = view->CreateChild("Content");
    scroll = content->AddComponent<ui::MailRecyclingScroll>();
    scroll->top = top->Weak();
    scroll->bottom = bottom->Weak();
    scroll->content = content->Weak();
    // Both edge events get handlers that do nothing, so an event raised by the check adds no rows
    // and no work of its own to the timing.
    scroll->topEmptyEvent = [](engine::Object*) {};
    scroll->bottomEmptyEvent = [](engine::Object*) {};
    for (int i = 0; i < rows; ++i) {
      engine::Object* row = content->CreateChild("Row");
      row->AddComponent<widgets::UIWidget>()->SetDimensions(900, 100);
      // Row i sits at 1950 - 100 * i: 4 rows run from 1950 to 1650 and 40 rows from 1950 to -1950,
      // so each position lies between the markers at 2000 and -2000.
      row->SetLocalPosition({0, 1950.0f - 100.0f * static_cast<float>(i), 0});
    }
  }
};

void Step(benchmark::State& state, int rows) {
  RecycledList l(rows);
  // The check is called directly, without an engine frame, so frame costs stay out of the result.
  for (auto _ : state) l.scroll->CheckEdges();
}

void BM_RecycledListStep_Baseline_4Rows(benchmark::State& state) { Step(state, 4); }
BENCHMARK(BM_RecycledListStep_Baseline_4Rows);

void BM_RecycledListStep_40Rows(benchmark::State& state) { Step(state, 40); }
BENCHMARK(BM_RecycledListStep_40Rows);

}  // namespace
