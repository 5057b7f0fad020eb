/*
 * Drives the hub's GameRoutine through fake services and checks its general duties: telling
 * registered views of an event, countdowns and other coroutines, pause and resume, toasts and
 * typed sends. Views made by MakeView join the notification list in the first Frame after their
 * creation and write to a shared journal, so a case steps a frame before it fans out. Time moves
 * with Frame and Frames. The countdown tests build their work with one helper that turns the
 * callbacks into counters, and a request stays in svc_.net.sent until the test answers it.
 */
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Screen.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubSend.h"

#include "HubFixture.h"
#include "support/Ticks.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;

// Each case builds views a, b (and c), registers them, wires what a hook does, and fans out
// OnUpdateLordPower once.
struct FanOutCase {
  const char* name;
  // Runs after all three views have started. By then c is alive but detached, so a case can use it
  // as an unregistered view.
  std::function<void(engine::Engine&, routine::GameRoutine*, View*, View*, View*)> arrange;
  Journal expected;
};

TEST_F(HubTest, FanOutFollowsTheRegistrationList) {
  const std::vector<FanOutCase> cases = {
      {"registration order", [](engine::Engine&, auto*, View*, View*, View*) {}, {"a", "b"}},
      {"duplicate is called twice",
       [](engine::Engine&, auto* hub, View* a, View*, View*) { hub->AttachGameNotification(*a); },
       {"a", "b", "a"}},
      {"one detach removes one entry",
       [](engine::Engine&, auto* hub, View* a, View*, View*) {
         // The list is now a, b, a. The detach takes the first match and leaves b, a, which is why
         // b is expected to hear first.
         hub->AttachGameNotification(*a);
         hub->DetachGameNotification(*a);
       },
       {"b", "a"}},
      {"a view registered during the walk hears it",
       [](engine::Engine&, auto* hub, View* a, View*, View* c) {
         // c is appended while the walk stands at a. The walk has to look at the list's current
         // end, not at a length taken before it began, or c would miss this event.
         a->onPower = [hub, c] { hub->AttachGameNotification(*c); };
       },
       {"a", "b", "c"}},
      {"a view destroyed during the walk is skipped, the rest still hear",
       [](engine::Engine& e, auto*, View* a, View* b, View*) {
         // b goes away while the walk stands at a, before b's turn. The walk must notice this and
         // not call into it.
         a->onPower = [&e, b] { e.Destroy(&b->GetObject()); };
       },
       {"a"}},
      {"detaching an unregistered view changes nothing",
       [](engine::Engine&, auto* hub, View*, View*, View* c) { hub->DetachGameNotification(*c); },
       {"a", "b"}},
      // The views of a hook that nobody here overrides, with the same empty signature, are
      // found first: they are not taken for this hook's.
      {"another hook's fan-out comes first",
       [](engine::Engine&, auto* hub, View*, View*, View*) {
         hub->NotifyHook(&core::GameNotification::OnUpdateLordInfo);
       },
       {"a", "b"}},
  };
  // The fan-out of a lambda and the one of a hook that visits only its overriders.
  const std::vector<std::function<void(routine::GameRoutine*)>> fanOuts = {
      [](auto* hub) { hub->NotifyUpdateLordPower(); },
      [](auto* hub) { hub->NotifyHook(&core::GameNotification::OnUpdateLordPower); },
  };
  // Both ways of fanning out have to give the same journal for every case, so each case is
  // arranged afresh for each of them.
  for (std::size_t f = 0; f < fanOuts.size(); ++f) {
    for (const FanOutCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (f ? " (hook)" : ""));
      hub_->GameNotificationList.Clear();
      journal_.clear();
      View* a = MakeView("a");
      View* b = MakeView("b");
      View* v = MakeView("c");
      Frame(0.01);  // Start registers a, b and c
      // Start registered c along with the others. Taking it out again gives each case the list a,
      // b to begin with.
      hub_->DetachGameNotification(*v);
      c.arrange(*engine_, hub_, a, b, v);
      fanOuts[f](hub_);
      EXPECT_EQ(journal_, c.expected);
      // The views go with their onPower hooks, so a hook set by one case can't act in the next.
      for (View* view : {a, b, v}) engine_->Destroy(&view->GetObject());
      Frame(0.01);
    }
  }
}

// Five calls leave three entries. A second "exist" in a row and a second "not exist" in a row are
// swallowed, because the hub remembers which of the two it told last; the closing "exist" is a
// change again and is told.
TEST_F(HubTest, FullPopupEventsStrictlyAlternate) {
  View* a = MakeView("a");
  Frame(0.01);
  hub_->NotifyOnExistFullPopupInField();
  hub_->NotifyOnExistFullPopupInField();
  hub_->NotifyOnNotExistFullPopupInField();
  hub_->NotifyOnNotExistFullPopupInField();
  hub_->NotifyOnExistFullPopupInField();
  EXPECT_EQ(journal_, (Journal{"a:full", "a:notfull", "a:full"}));
  (void)a;
}

// A value of 0 suppresses the toast for Power and Experience, but not for Text, where the value is
// not what is shown.
TEST_F(HubTest, NotifyToastDropsPowerAndExperienceOfZero) {
  using core::services::NotifyKind;
  for (auto [kind, value, shown] :
       std::vector<std::tuple<NotifyKind, int64_t, bool>>{{NotifyKind::Power, 0, false},
                                                          {NotifyKind::Power, 12, true},
                                                          {NotifyKind::Experience, 0, false},
                                                          {NotifyKind::Text, 0, true}}) {
    svc_.popups.notices.clear();
    core::services::NotifyObj n;
    n.notifyType = kind;
    n.value = value;
    hub_->OpenNotifyPopup(n);
    EXPECT_EQ(svc_.popups.notices.size(), shown ? 1u : 0u)
        << static_cast<int>(kind) << " " << value;
  }
  hub_->OpenNotifyPopup(std::string(), std::string("icon"), std::string("text"));
  // The loop's last case, Text with 0, left one notice behind, and this call adds the second.
  ASSERT_EQ(svc_.popups.notices.size(), 2u);
  EXPECT_EQ(svc_.popups.notices.back().atlas, "IDAT_Common");
  EXPECT_EQ(svc_.popups.notices.back().notifyType, NotifyKind::IconText);
}

// A countdown family on the hub step of 1 s and 0.1 s frames.
struct Counted {
  int starts = 0;
  std::vector<int64_t> remains;
  int finishes = 0;
  bool notice = false;
};

// The callbacks hold c by reference, so it has to outlive the countdown. Begin and end are
// functions rather than numbers, which lets a test move the end while the countdown runs.
std::shared_ptr<routine::GameRoutine::Countdown> Family(Counted& c, int64_t begin, int64_t end,
                                                        bool clamp = false) {
  auto cd = std::make_shared<routine::GameRoutine::Countdown>();
  cd->beginTick = [begin] { return begin; };
  cd->endTick = [end] { return end; };
  cd->onStart = [&c] { ++c.starts; };
  cd->onUpdate = [&c](int64_t, int64_t, int64_t remain, float) { c.remains.push_back(remain); };
  cd->onFinish = [&c](bool seen) {
    ++c.finishes;
    c.notice = seen;
  };
  cd->clampRemain = clamp;
  return cd;
}

using testsupport::kSec;

// The step that finds the end passed reports a remaining time of zero or less, and the finish
// comes one step later. With an end at 5 s that step falls between 5 and 6 s, and the finish
// between 6 and 7 s.
TEST_F(HubTest, CountdownUpdatesOncePerStepAndFinishesOneToTwoStepsAfterTheEnd) {
  Counted c;
  svc_.net.tick = 0;
  engine::RoutineHandle slot;
  hub_->StartCountdown(slot, Family(c, 0, 5 * kSec));
  EXPECT_EQ(c.starts, 1);
  ASSERT_EQ(c.remains.size(), 1u);  // the first step ran inside the start
  // A negative value means "not finished yet" and keeps the loop going, for 10 s at the most.
  double finishedAt = -1;
  for (int i = 1; i <= 100 && finishedAt < 0; ++i) {
    Frame(0.1);
    if (c.finishes) finishedAt = i * 0.1;
  }
  EXPECT_GE(finishedAt, 5.0 + 1.0 - 1e-6);
  EXPECT_LE(finishedAt, 5.0 + 2.0 + 1e-6);
  // About one update a second: 0 s, 1 s, ... and the last at or past the end.
  EXPECT_GE(c.remains.size(), 6u);
  EXPECT_LE(c.remains.size(), 7u);
  EXPECT_LE(c.remains.back(), 0);
  EXPECT_TRUE(c.notice);
  EXPECT_FALSE(slot.IsRunning());
}

// At 10 s with an end at 5 s the first step reports -5 s, or 0 when clamped. The 1.5 s of frames
// cover the extra step before the finish. The notice flag stays false, since the countdown never
// saw the work still running.
TEST_F(HubTest, CountdownStartedLateReportsOnceAndShowsNoNotice) {
  for (bool clamp : {false, true}) {
    Counted c;
    svc_.net.tick = 10 * kSec;
    engine::RoutineHandle slot;
    hub_->StartCountdown(slot, Family(c, 0, 5 * kSec, clamp));
    Frames(15, 0.1);
    ASSERT_EQ(c.remains.size(), 1u);
    EXPECT_EQ(c.remains[0], clamp ? 0 : -5 * kSec);
    EXPECT_EQ(c.finishes, 1);
    EXPECT_FALSE(c.notice);
  }
}

TEST_F(HubTest, SameStepCountdownFinishesAtTheStepTheWorkEnds) {
  Counted late;
  svc_.net.tick = 10 * kSec;
  engine::RoutineHandle slot;
  auto cd = Family(late, 0, 5 * kSec);
  // With this flag the step that sees the end also finishes the work, so no frame is needed for a
  // late start, and a 3 s countdown finishes between 3 and 4 s instead of between 4 and 5 s.
  cd->finishInSameStep = true;
  hub_->StartCountdown(slot, cd);
  EXPECT_EQ(late.remains.size(), 1u);  // reported once, finished inside the start
  EXPECT_EQ(late.finishes, 1);
  EXPECT_FALSE(late.notice);

  Counted running;
  svc_.net.tick = 0;
  cd = Family(running, 0, 3 * kSec);
  cd->finishInSameStep = true;
  hub_->StartCountdown(slot, cd);
  double finishedAt = -1;
  for (int i = 1; i <= 60 && finishedAt < 0; ++i) {
    Frame(0.1);
    if (running.finishes) finishedAt = i * 0.1;
  }
  EXPECT_GE(finishedAt, 3.0 - 1e-6);
  EXPECT_LE(finishedAt, 4.0 + 1e-6);
  EXPECT_TRUE(running.notice);
}

// In the first case end minus now is about -2 x kMax, which sticks at -kMax - 1; in the second it
// is 2 x kMax, which sticks at kMax. Begin equals end in both, so the total is 0.
TEST_F(HubTest, CountdownsOfTimesAtTheEndsOfTheRangeSaturate) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t now, begin, end, remain;
  };
  // An end far in the past from a clock near the top, and one far ahead of a clock near the
  // bottom: the remaining time sticks at the range's end instead of wrapping.
  for (const Case c : {Case{kMax - 10, -kMax, -kMax, -kMax - 1}, Case{-kMax, kMax, kMax, kMax}}) {
    Counted seen;
    svc_.net.tick = c.now;
    std::vector<int64_t> totals;
    auto cd = Family(seen, c.begin, c.end);
    cd->onUpdate = [&](int64_t, int64_t total, int64_t remain, float) {
      seen.remains.push_back(remain);
      totals.push_back(total);
    };
    engine::RoutineHandle slot;
    hub_->StartCountdown(slot, cd);
    ASSERT_EQ(seen.remains.size(), 1u);
    EXPECT_EQ(seen.remains[0], c.remain);
    EXPECT_EQ(totals[0], 0);
    // The callback writes to locals of this loop pass, so the countdown must not outlive it. In
    // the second case it would still have nearly the whole range to run.
    slot.Stop();
  }
}

TEST_F(HubTest, RepeatingCountdownCyclesOnItsOwnIntervalUntilAStepEndsIt) {
  Counted c;
  svc_.net.tick = 0;
  // Shared by endTick and onCycle: the cycle writes the new end and the next read of endTick picks
  // it up.
  auto end = std::make_shared<int64_t>(kSec);
  int cycles = 0;
  int steps = 0;
  auto cd = Family(c, 0, 0);
  cd->endTick = [end] { return *end; };
  cd->interval = 0.5;
  cd->onCycle = [&, end] {
    ++cycles;
    *end = svc_.net.tick + kSec;
  };
  // Returning false ends the countdown before that step's update, hence nine steps but eight
  // reported times.
  cd->onStep = [&steps] { return ++steps <= 8; };
  engine::RoutineHandle slot;
  hub_->StartCountdown(slot, cd);
  for (int i = 0; i < 50; ++i) {
    Frame(0.1);
    svc_.net.tick += kSec / 10;
  }
  EXPECT_EQ(steps, 9);  // 0.5 s apart: eight ran within 4 s, the ninth ended it
  EXPECT_EQ(c.remains.size(), 8u);
  EXPECT_GE(cycles, 2);
  for (int64_t remain : c.remains) EXPECT_GE(remain, 1);  // a cycle's step reports the next end
  EXPECT_EQ(c.finishes, 0);  // neither a cycle nor a step's end finishes the work
  EXPECT_FALSE(slot.IsRunning());
}

TEST_F(HubTest, SecondStartReplacesTheRunningCountdown) {
  Counted c;
  engine::RoutineHandle slot;
  hub_->StartCountdown(slot, Family(c, 0, 3 * kSec));
  // A copy of the handle still refers to the first countdown after the slot has been given to the
  // second. The 6 s of frames below are enough for either to finish, so a single finish shows that
  // the first was really stopped.
  engine::RoutineHandle first = slot;
  hub_->StartCountdown(slot, Family(c, 0, 3 * kSec));
  EXPECT_EQ(c.starts, 2);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(slot.IsRunning());
  Frames(60, 0.1);
  EXPECT_EQ(c.finishes, 1);  // the replaced one never finishes
}

TEST_F(HubTest, StoppedSlotAndDelayedCallsEndWithStopAllCoroutin) {
  int called = 0;
  hub_->DelayVoidDelegate(2.0f, [&called] { ++called; });
  hub_->DelayVoidDelegate(0.5f, nullptr);  // waits and calls nothing
  engine::RoutineHandle empty;
  hub_->StopCoroutineAfterNullCheck(empty);  // an empty slot is fine
  Frames(25, 0.1);
  EXPECT_EQ(called, 1);

  // This call is still waiting when everything is stopped, and the 2 s of frames that follow would
  // otherwise run it. The stop also gives input back and clears the ballista flag.
  hub_->DelayVoidDelegate(1.0f, [&called] { ++called; });
  svc_.ui.inputBlocked = true;
  hub_->attackedBallista = true;
  hub_->StopAllCoroutin();
  Frames(20, 0.1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(svc_.ui.inputBlocked);
  EXPECT_FALSE(hub_->attackedBallista);
}

TEST_F(HubTest, StartCoroutineOnAnOwnerEndsWithTheOwner) {
  View* owner = MakeView("owner");
  Frame(0.01);
  int ticks = 0;
  engine::RoutineHandle slot;
  // The timer ticks once inside the start and then at 0.5 s and 1.0 s, which makes three after ten
  // frames. Destroying the owner ends it, although the hub that started it lives on.
  hub_->StartCoroutine(slot, routine::GameRoutine::Timer(0.5f, [&ticks] { ++ticks; }), owner);
  EXPECT_EQ(ticks, 1);
  Frames(10, 0.1);
  EXPECT_EQ(ticks, 3);
  engine_->Destroy(&owner->GetObject());
  Frames(10, 0.1);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(slot.IsRunning());
}

// 299 s away is short enough to carry on: the hub asks for the server tick and runs the period
// timer again. At 300 s it asks for a restart instead and does neither. In the Login state it does
// nothing, however long the pause was.
TEST_F(HubTest, ResumeRestartsOnlyAfterTheReloadTime) {
  using core::services::NetGameState;
  using core::services::NetStateChange;
  struct Case {
    NetGameState state;
    double away;
    bool restart;
    bool clock;
  };
  for (const Case& c :
       {Case{NetGameState::MyTown, 299, false, true}, Case{NetGameState::MyTown, 300, true, false},
        Case{NetGameState::Login, 400, false, false}}) {
    SCOPED_TRACE(c.away);
    svc_.ui.state = c.state;
    svc_.ui.stateChanges.clear();
    svc_.net.serverTickRequests = 0;
    hub_->RestartTime = 0;
    engine_->SetPaused(true);
    clock_.Advance(c.away);
    engine_->SetPaused(false);
    EXPECT_EQ(svc_.ui.stateChanges.size(), c.restart ? 1u : 0u);
    if (c.restart) {
      EXPECT_EQ(svc_.ui.stateChanges[0], NetStateChange::Restart);
    }
    EXPECT_EQ(svc_.net.serverTickRequests, c.clock ? 1 : 0);
    EXPECT_EQ(hub_->coroutineRepeatPeriodTimer.IsRunning(), c.clock);
    if (c.state == NetGameState::Login) {
      EXPECT_EQ(hub_->RestartTime, 0);
    }
    // Stops the period timer of the first case, which would otherwise still be running when the
    // next case checks it.
    hub_->StopAllCoroutin();
  }
}

TEST_F(HubTest, FaceUpKeepsTheLastLandscapeSide) {
  auto& screen = engine_->GetScreen();
  screen.SetDeviceOrientation(engine::ScreenOrientation::LandscapeRight);
  Frame(0.1);
  EXPECT_EQ(svc_.popups.lastOrientation, 4);
  // Portrait is no landscape side, so the popups keep the value of the last one, here 4.
  screen.SetDeviceOrientation(engine::ScreenOrientation::Portrait);
  Frame(0.1);
  EXPECT_EQ(svc_.popups.lastOrientation, 4);
  screen.SetDeviceOrientation(engine::ScreenOrientation::LandscapeLeft);
  Frame(0.1);
  EXPECT_EQ(svc_.popups.lastOrientation, 3);
}

TEST_F(HubTest, ReplyOfAnotherRecordTypeIsDroppedWithAnError) {
  int replies = 0;
  hub_->Send(pc::ReqGetQuestList_data{},
             [&replies](const std::shared_ptr<pc::RspGetQuestList_data>&) { ++replies; });
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetQuestList);
  // The callback gets its record as std::any, so a wrong type shows up only at run time. It has to
  // be logged and dropped without reaching the typed handler.
  svc_.net.sent[0].callback(std::any(), std::any(std::make_shared<pc::ReqGetQuestList_data>()));
  EXPECT_EQ(replies, 0);
  EXPECT_TRUE(logs_.Contains("a reply that is no RspGetQuestList_data"));
  svc_.net.Reply(0, std::make_shared<pc::RspGetQuestList_data>());
  EXPECT_EQ(replies, 1);
}

TEST_F(HubTest, SerializeReadsBackAndRejectsGarbage) {
  pc::ReqGetQuestList_data req;
  req.QuestRecycleType = 4;
  auto bytes = routine::GameRoutine::Serialize(req);
  auto back = routine::GameRoutine::Deserialize<pc::ReqGetQuestList_data>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->QuestRecycleType, 4);
  // Bytes that can't be read give a null pointer, so a caller has to test the result before using
  // it.
  EXPECT_EQ(routine::GameRoutine::Deserialize<pc::ReqGetQuestList_data>({0xc1, 0xff}), nullptr);
}

}  // namespace
}  // namespace hubtest
