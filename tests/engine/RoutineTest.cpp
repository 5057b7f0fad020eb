/*
 * Tests coroutine routines from start to end: stepping per frame, timed and polled waits, nesting,
 * stopping, exceptions and teardown. A routine is started on an owner component and runs at once
 * to its first suspension; after that, Step advances the manual clock and runs one frame, which
 * resumes what is due. Progress is read from the strings pushed to steps, and freed counts
 * destroyed Guards, showing when a coroutine frame is gone. Both are passed by pointer, so they
 * must outlive the routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/LogCapture.h"

namespace {

using Steps = std::vector<std::string>;

struct Owner : engine::Component {};

// Records its destruction, to prove that a routine's frame is freed.
struct Guard {
  explicit Guard(int* counter) : counter(counter) {}
  ~Guard() { ++*counter; }
  int* counter;
};

// g lives in the coroutine frame, so freed goes up when the body finishes or when a suspended
// frame is destroyed.
engine::Routine Stepper(Steps* steps, int* freed) {
  Guard g(freed);
  steps->push_back("first");
  co_await engine::NextFrame{};
  steps->push_back("second");
  co_await engine::NextFrame{};
  steps->push_back("third");
}

// make is called inside the routine, so the inner one is created only after "outer begins"; the
// awaiting routine gets control back when the inner one ends.
engine::Routine Waiter(engine::Routine (*make)(Steps*), Steps* steps) {
  steps->push_back("outer begins");
  co_await make(steps);
  steps->push_back("outer resumes");
}

engine::Routine Inner(Steps* steps) {
  steps->push_back("inner 1");
  co_await engine::NextFrame{};
  steps->push_back("inner 2");
}

engine::Routine Sleeper(double seconds, bool real, bool* done) {
  if (real) {
    co_await engine::WaitRealSeconds{seconds};
  } else {
    co_await engine::WaitSeconds{seconds};
  }
  *done = true;
}

struct Routines : ::testing::Test {
  void Step(double dt) {
    clock.Advance(dt);
    engine.Frame();
  }
  // Declaration order matters: engine needs clock, obj needs engine and owner needs obj.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::Object* obj = engine.CreateObject("Owner");
  Owner* owner = obj->AddComponent<Owner>();
  Steps steps;
  int freed = 0;
};

TEST_F(Routines, FirstStepRunsAtOnceThenOneStepPerFrame) {
  engine::RoutineHandle h = owner->StartRoutine(Stepper(&steps, &freed));
  EXPECT_EQ(steps, (Steps{"first"}));
  EXPECT_TRUE(h.IsRunning());
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"first", "second"}));
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"first", "second", "third"}));
  EXPECT_FALSE(h.IsRunning());
  // The handle still counts as valid after its routine has ended; IsRunning is what tells that it
  // is over.
  EXPECT_TRUE(h.Valid());
  EXPECT_EQ(freed, 1);
}

TEST_F(Routines, LongWaitEndsInFirstFrameAfterItsTime) {
  bool done = false;
  owner->StartRoutine(Sleeper(120, false, &done));
  Step(60);
  // 60 + 59.99 = 119.99, just short of 120; the next 0.01 completes it.
  Step(59.99);
  EXPECT_FALSE(done);
  Step(0.01);
  EXPECT_TRUE(done);
}

TEST_F(Routines, ScaledAndRealWaitsFollowTheirClocks) {
  struct Case {
    bool real;
    float timeScale;
    double framesUntilDone;  // frames of 1 s
  };
  // At scale 2 each 1 s frame counts as 2 s, so 10 scaled seconds take 5 frames. Real waits take
  // 10 frames both at scale 2 and at scale 0.
  for (Case c : {Case{false, 1, 10}, Case{false, 2, 5}, Case{true, 2, 10}, Case{true, 0, 10}}) {
    engine.SetTimeScale(c.timeScale);
    bool done = false;
    owner->StartRoutine(Sleeper(10, c.real, &done));
    int frames = 0;
    // The cap turns a wait that never ends into a failed check instead of a hang.
    while (!done && frames < 100) {
      Step(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone) << "real=" << c.real << " scale=" << c.timeScale;
  }
}

TEST_F(Routines, StoppingTwiceIsHarmlessAndFreesTheFrame) {
  engine::RoutineHandle h = owner->StartRoutine(Stepper(&steps, &freed));
  h.Stop();
  h.Stop();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(freed, 1);
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"first"}));
  engine::RoutineHandle invalid;
  invalid.Stop();
  EXPECT_FALSE(invalid.IsRunning());
}

TEST_F(Routines, RoutineOfDisabledOrInactiveOwnerNeverResumes) {
  for (bool disableComponent : {true, false}) {
    steps.clear();
    engine::RoutineHandle h = owner->StartRoutine(Stepper(&steps, &freed));
    if (disableComponent) {
      owner->SetEnabled(false);
    } else {
      obj->SetActive(false);
    }
    Step(0.1);
    // Switching the owner back on does not revive the routine; it is over for good.
    owner->SetEnabled(true);
    obj->SetActive(true);
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(steps, (Steps{"first"}));
    EXPECT_FALSE(h.IsRunning());
  }
  EXPECT_EQ(freed, 2);
}

TEST_F(Routines, StartIsRefusedOnDisabledOrInactiveOwner) {
  test::LogCapture logs;
  owner->SetEnabled(false);
  EXPECT_FALSE(owner->StartRoutine(Stepper(&steps, &freed)).Valid());
  owner->SetEnabled(true);
  obj->SetActive(false);
  EXPECT_FALSE(owner->StartRoutine(Stepper(&steps, &freed)).Valid());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(freed, 0);  // never ran, so the guard was never built
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(logs.Contains("StartRoutine refused"));
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
  engine::RoutineHandle h = owner->StartRoutine(Stepper(&steps, &freed));
  engine.Destroy(obj);
  EXPECT_FALSE(h.IsRunning());
  // Freed inside Destroy, before any frame runs.
  EXPECT_EQ(freed, 1);
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"first"}));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesRightAfterItEnds) {
  engine::RoutineHandle h = owner->StartRoutine(Waiter(&Inner, &steps));
  EXPECT_EQ(steps, (Steps{"outer begins", "inner 1"}));
  // One frame is enough for both: the inner ends and the outer goes on in the same step.
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"outer begins", "inner 1", "inner 2", "outer resumes"}));
  EXPECT_FALSE(h.IsRunning());
}

engine::Routine WaitOnHandle(engine::RoutineHandle other, Steps* steps) {
  co_await other;
  steps->push_back("other ended");
}

TEST_F(Routines, AwaitingAHandleEndsWhenThatRoutineEndsOrStops) {
  engine::RoutineHandle inner = owner->StartRoutine(Stepper(&steps, &freed));
  owner->StartRoutine(WaitOnHandle(inner, &steps));
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"first", "second"}));
  // Stepper is stopped before it could push "third", and the waiter is still released in the next
  // frame.
  inner.Stop();
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"first", "second", "other ended"}));
}

TEST_F(Routines, StoppingAnOuterRoutineStopsTheOneItAwaits) {
  engine::RoutineHandle h = owner->StartRoutine(Waiter(&Inner, &steps));
  // Only the outer handle is held; the missing "inner 2" shows that the stop reached the inner
  // routine.
  h.Stop();
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"outer begins", "inner 1"}));
}

engine::Routine StopsItsOwner(Owner* self, int* freed, Steps* steps) {
  Guard g(freed);
  co_await engine::NextFrame{};
  // The routine stops itself while running. Its frame cannot go away under the executing code, so
  // it carries on to the next co_await and is freed there.
  self->StopAllRoutines();
  steps->push_back("after stop, same step");
  co_await engine::NextFrame{};
  steps->push_back("never");
}

TEST_F(Routines, RoutineStoppingItselfEndsAtItsNextSuspension) {
  owner->StartRoutine(StopsItsOwner(owner, &freed, &steps));
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"after stop, same step"}));
  EXPECT_EQ(freed, 1);
  Step(0.1);
  EXPECT_EQ(steps.size(), 1u);
}

engine::Routine Polls(const bool* flag, Steps* steps) {
  co_await engine::WaitUntil{[flag] { return *flag; }};
  steps->push_back("flag seen");
}

// The awaitable is named: g++ 12 destroys a temporary in a co_await expression twice,
// which would drop the captured reference early.
engine::Routine PollsShared(std::shared_ptr<bool> flag, Steps* steps) {
  engine::WaitUntil untilSet{[flag] { return *flag; }};
  co_await untilSet;
  steps->push_back("shared flag seen");
}

engine::Routine Throws(Steps* steps) {
  steps->push_back("before");
  co_await engine::NextFrame{};
  throw std::runtime_error("bad reply");
}

TEST_F(Routines, WaitUntilPollsEachFrameAndSkipsWhenAlreadyTrue) {
  bool flag = false;
  owner->StartRoutine(Polls(&flag, &steps));
  Step(0.1);
  EXPECT_TRUE(steps.empty());
  flag = true;
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"flag seen"}));
  owner->StartRoutine(Polls(&flag, &steps));  // true already: no suspension at all
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(Routines, WaitUntilKeepsAnOwningPredicateAlive) {
  auto flag = std::make_shared<bool>(false);
  owner->StartRoutine(PollsShared(flag, &steps));
  Step(0.1);
  EXPECT_GE(flag.use_count(), 2);  // the routine's copy and the predicate's
  *flag = true;
  Step(0.1);
  EXPECT_EQ(steps, (Steps{"shared flag seen"}));
  // Back to the test's own reference, so the routine's frame and the predicate have both been
  // released.
  EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
  test::LogCapture logs;
  engine::RoutineHandle bad = owner->StartRoutine(Throws(&steps));
  // Started alongside the failing one to show that the exception does not keep it from being
  // stepped.
  engine::RoutineHandle good = owner->StartRoutine(Stepper(&steps, &freed));
  Step(0.1);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_TRUE(logs.Contains("bad reply"));
}

TEST_F(Routines, EngineTeardownFreesSuspendedRoutines) {
  {
    // The inner scope destroys the engine while both routines are suspended, so freeing them has
    // to come from its teardown.
    engine::ManualClock c2;
    engine::Engine e2(c2);
    auto* o = e2.CreateObject("X")->AddComponent<Owner>();
    o->StartRoutine(Stepper(&steps, &freed));
    bool done = false;
    o->StartRoutine(Sleeper(1000, false, &done));
  }
  EXPECT_EQ(freed, 1);  // the sanitizer build checks the other frame
}

}  // namespace
