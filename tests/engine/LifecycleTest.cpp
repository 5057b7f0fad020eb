/*
 * Checks when the engine calls component hooks and how long destroyed objects stay usable.
 * Recorder components write each hook as "name:Hook" into one shared event list, and callbacks set
 * on them change the scene in the middle of a pass. Tests build objects, run frames with Step and
 * compare the list with the exact order expected. Hooks caused by activating, enabling or
 * destroying run at once, whereas Start and the update hooks wait for a frame. The final test
 * counts fixed steps with its own clock and engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using Events = std::vector<std::string>;

// Puts a space after each entry, the last one too, which is why the expected strings below end in
// a space.
std::string Join(const Events& e) {
  std::string out;
  for (const auto& s : e) out += s + " ";
  return out;
}

// Logs each hook before running the callback, so events caused by a callback follow the hook they
// came from. The event list is borrowed and must outlive the component, as teardown still writes
// to it.
class Recorder : public engine::Component {
 public:
  Recorder(std::string name, Events* events) : name_(std::move(name)), events_(events) {}
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onLateUpdate;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    Log("LateUpdate");
    if (onLateUpdate) onLateUpdate(*this);
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Log(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Log("Quit"); }

 private:
  void Log(const char* hook) { events_->push_back(name_ + ":" + hook); }
  std::string name_;
  Events* events_;
};

// The engine is held by pointer so that a test can destroy it early and inspect the teardown
// events. Members are destroyed in reverse order, so the engine goes before the clock and the list
// it uses.
struct Scene : ::testing::Test {
  void Step(double dt = 0.02) {
    clock.Advance(dt);
    engine->Frame();
  }
  Events events;  // outlives the engine, whose teardown still records
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(clock);
};

TEST_F(Scene, LifecycleOrderOfASmallScene) {
  engine->SetFixedDeltaTime(0.02f);  // one fixed step per 0.02 s frame
  engine::Object* a = engine->CreateObject("A");
  engine::Object* b = engine->CreateObject("B");
  // Inactive before its component is added, so b gets no Awake until it is activated in frame 1.
  b->SetActive(false);
  engine::Object* c = engine->CreateObject("C");
  engine::Object* d = engine->CreateObject("D");

  Recorder* ra = a->AddComponent<Recorder>("a", &events);
  Recorder* rb = b->AddComponent<Recorder>("b", &events);
  c->AddComponent<Recorder>("c", &events);
  d->AddComponent<Recorder>("d", &events);
  // OnDisable and OnDestroy run inside this call, which is why they stand before frame 1 in the
  // list.
  engine->Destroy(d);  // before its first frame: never started

  bool cValidInLate = false;
  ra->onUpdate = [&](Recorder&) {
    // Runs inside the Update of a: b is awoken and enabled on the spot, between the updates of a
    // and c. Its Start waits for frame 2, so it gets neither Update nor LateUpdate in frame 1.
    if (engine->FrameCount() == 1) b->SetActive(true);
    // c loses its hooks at once and is skipped in the rest of this pass, although its turn had not
    // come yet.
    if (engine->FrameCount() == 2) engine->Destroy(c);
  };
  ra->onLateUpdate = [&](Recorder&) {
    // Destroyed this frame, still valid memory until the frame ends.
    if (engine->FrameCount() == 2) cValidInLate = c->IsDestroyed() && c->Name() == "C";
  };
  engine::WeakHandle<engine::Object> weakC = c->Weak();

  Step();
  Step();
  EXPECT_TRUE(cValidInLate);
  // The memory is released when the frame ends, so the handle has expired by now.
  EXPECT_TRUE(weakC.Expired());
  EXPECT_EQ(engine->Find("C", true), nullptr);

  // No frame runs between these four calls. Switching the object and switching the component each
  // give their own OnDisable and OnEnable pair.
  b->SetActive(false);
  b->SetActive(true);
  rb->SetEnabled(false);
  rb->SetEnabled(true);
  Step();
  engine->SetPaused(true);
  engine->SetPaused(true);  // no change, no second call
  engine->Quit();
  // Destroyed by hand so that the teardown events are in the list before it is compared.
  engine.reset();

  const Events expected = {
      "a:Awake",
      "a:OnEnable",
      "c:Awake",
      "c:OnEnable",
      "d:Awake",
      "d:OnEnable",
      "d:OnDisable",
      "d:OnDestroy",
      // frame 1
      "a:Start",
      "c:Start",
      "a:FixedUpdate",
      "c:FixedUpdate",
      "a:Update",
      "b:Awake",
      "b:OnEnable",
      "c:Update",
      "a:LateUpdate",
      "c:LateUpdate",
      // frame 2
      "b:Start",
      "a:FixedUpdate",
      "b:FixedUpdate",
      "c:FixedUpdate",
      "a:Update",
      "c:OnDisable",
      "c:OnDestroy",
      "b:Update",
      "a:LateUpdate",
      "b:LateUpdate",
      // between frames
      "b:OnDisable",
      "b:OnEnable",
      "b:OnDisable",
      "b:OnEnable",
      // frame 3
      "a:FixedUpdate",
      "b:FixedUpdate",
      "a:Update",
      "b:Update",
      "a:LateUpdate",
      "b:LateUpdate",
      "a:Pause(true)",
      "b:Pause(true)",
      "a:Quit",
      "b:Quit",
      // engine teardown
      "a:OnDisable",
      "a:OnDestroy",
      "b:OnDisable",
      "b:OnDestroy",
  };
  EXPECT_EQ(events, expected) << Join(events);
}

TEST_F(Scene, ObjectDestroyedDuringFanOutStaysValidUntilFrameEnds) {
  // A hub notifies its observers over a snapshot; the first observer closes the screen
  // that holds all of them.
  struct Observer : engine::Component {
    int notified = 0;
  };
  engine::Object* screen = engine->CreateObject("Screen");
  std::vector<Observer*> observers;
  for (int i = 0; i < 3; ++i)
    observers.push_back(screen->CreateChild("O")->AddComponent<Observer>());
  engine::Object* hubObj = engine->CreateObject("Hub");
  auto* hub = hubObj->AddComponent<Recorder>("hub", &events);

  int notifiedFirst = 0;
  bool validAfterFanOut = false;
  hub->onUpdate = [&](Recorder&) {
    // A copy of the pointers only. It does not keep the observers alive; the engine does, until
    // the frame ends.
    std::vector<Observer*> snapshot = observers;
    for (Observer* o : snapshot) {
      // Destroying the screen marks its children as well, so the second and third observers are
      // skipped here and only the first is notified.
      if (o->IsDestroyed()) continue;
      ++o->notified;
      engine->Destroy(screen);
    }
    // Read after the Destroy, which is allowed only because the memory lasts until the end of the
    // frame.
    notifiedFirst = observers[0]->notified;
    validAfterFanOut = screen->IsDestroyed() && screen->ChildCount() == 3 &&
                       observers[2]->GetObject().Name() == "O";
  };
  size_t before = engine->ObjectCount();
  engine::WeakHandle<Observer> last = observers[2]->WeakAs<Observer>();
  Step();
  EXPECT_TRUE(validAfterFanOut);
  EXPECT_EQ(notifiedFirst, 1);
  EXPECT_TRUE(last.Expired());
  // The screen and its three children are gone; the hub stays.
  EXPECT_EQ(engine->ObjectCount(), before - 4);
  EXPECT_EQ(engine->Find("Screen", true), nullptr);
}

TEST_F(Scene, ComponentsAddedOrEnabledMidFrameStartNextFrame) {
  engine::Object* o = engine->CreateObject("O");
  auto* first = o->AddComponent<Recorder>("first", &events);
  Recorder* late = nullptr;
  first->onUpdate = [&](Recorder&) {
    // Added once only. Awake and OnEnable run inside AddComponent, before the LateUpdate of
    // "first", while Start and Update follow in the next frame.
    if (!late) late = o->AddComponent<Recorder>("late", &events);
  };
  Step();
  Step();
  const Events expected = {"first:Awake",  "first:OnEnable", "first:Start",      "first:Update",
                           "late:Awake",   "late:OnEnable",  "first:LateUpdate", "late:Start",
                           "first:Update", "late:Update",    "first:LateUpdate", "late:LateUpdate"};
  // This test does not set the fixed step, so the number of FixedUpdate calls is left out of the
  // comparison.
  std::erase_if(events, [](const std::string& e) { return e.ends_with("FixedUpdate"); });
  EXPECT_EQ(events, expected) << Join(events);
}

// The one-letter names of the components whose Update ran (and, asked, whose LateUpdate ran,
// marked "x'"), in order; the events are used up.
std::string TakePasses(Events& events, bool late) {
  // The colon in ":Update" keeps FixedUpdate and LateUpdate from matching. Only the first
  // character of a name is kept, so components need different first letters.
  Events u;
  for (const auto& e : events)
    if (e.ends_with(":Update"))
      u.push_back(e.substr(0, 1));
    else if (late && e.ends_with(":LateUpdate"))
      u.push_back(e.substr(0, 1) + "'");
  // Emptied so that the next call reports only the frames run since this one.
  events.clear();
  return Join(u);
}

TEST_F(Scene, APausedUpdateLeavesThePassAndRejoinsItInCreationOrder) {
  std::vector<Recorder*> r;
  for (const char* name : {"a", "b", "c"})
    r.push_back(engine->CreateObject(name)->AddComponent<Recorder>(name, &events));
  auto updates = [&] { return TakePasses(events, false); };
  Step();
  EXPECT_EQ(updates(), "a b c ");
  // Pausing from inside its own Update does not cut that call short; b is missing from the next
  // frame on.
  r[1]->onUpdate = [](Recorder& self) { self.PauseUpdate(); };
  Step();
  EXPECT_EQ(updates(), "a b c ");  // paused during its own Update
  r[1]->onUpdate = nullptr;
  Step();
  EXPECT_EQ(updates(), "a c ");
  // Resumed during a pass: it joins from the next frame's pass, in its place.
  r[2]->onUpdate = [&](Recorder&) { r[1]->ResumeUpdate(); };
  Step();
  EXPECT_EQ(updates(), "a c ");
  r[2]->onUpdate = nullptr;
  Step();
  // b is back between a and c, not added at the end.
  EXPECT_EQ(updates(), "a b c ");
  // Paused and resumed before the list is compacted: never leaves; destroyed while paused: gone.
  r[0]->PauseUpdate();
  r[0]->ResumeUpdate();
  r[2]->PauseUpdate();
  // Only marked as destroyed here, so the pointer still works for the ResumeUpdate that follows,
  // which must not bring c back. After the next Step it must not be used any more.
  engine->Destroy(&r[2]->GetObject());
  r[2]->ResumeUpdate();
  Step();
  EXPECT_EQ(updates(), "a b ");
  Step();
  EXPECT_EQ(updates(), "a b ");
  // Resumed, then paused again before it rejoined: the next resume still brings it back.
  r[0]->PauseUpdate();
  Step();
  EXPECT_EQ(updates(), "b ");
  r[0]->ResumeUpdate();
  // The later pause wins over the resume before it, so b runs alone in the next frame too.
  r[0]->PauseUpdate();
  Step();
  EXPECT_EQ(updates(), "b ");
  r[0]->ResumeUpdate();
  Step();
  EXPECT_EQ(updates(), "a b ");
}

TEST_F(Scene, AComponentThatStartsLateTakesItsCreationPlaceInThePasses) {
  std::vector<Recorder*> r;
  for (const char* name : {"a", "b", "c", "d"})
    r.push_back(engine->CreateObject(name)->AddComponent<Recorder>(name, &events));
  // The components were awoken when added, but their objects are switched off before the first
  // frame, so Start is still to come.
  r[1]->GetObject().SetActive(false);
  r[3]->GetObject().SetActive(false);
  r[3]->PauseUpdate();  // paused before it ever started
  auto passes = [&] { return TakePasses(events, true); };
  Step();
  EXPECT_EQ(passes(), "a c a' c' ");
  r[1]->GetObject().SetActive(true);
  r[3]->GetObject().SetActive(true);
  Step();
  // b and d start in this frame. d shows up only as d', because PauseUpdate holds back Update and
  // leaves LateUpdate running.
  EXPECT_EQ(passes(), "a b c a' b' c' d' ");
  r[3]->ResumeUpdate();
  Step();
  EXPECT_EQ(passes(), "a b c d a' b' c' d' ");
}

TEST_F(Scene, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  engine::Object* o = engine->CreateObject("O");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>("r", &events);
  r->SetEnabled(false);
  // Activating the object awakens its component even when that component is disabled; OnEnable and
  // Start need it enabled as well.
  o->SetActive(true);
  Step();
  EXPECT_EQ(events, (Events{"r:Awake"}));
  EXPECT_FALSE(r->HasStarted());
  engine->Destroy(r);  // component alone: no OnDisable (never enabled), OnDestroy
  EXPECT_EQ(events, (Events{"r:Awake", "r:OnDestroy"}));
  // Lookup stops finding the component as soon as it is destroyed, while the list of components is
  // checked only after the frame that releases it.
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  Step();
  EXPECT_TRUE(o->Components().empty());
}

TEST_F(Scene, NeverAwokenComponentGetsNoHooksWhenDestroyed) {
  engine::Object* o = engine->CreateObject("O");
  o->SetActive(false);
  o->AddComponent<Recorder>("r", &events);
  // The component was added to an inactive object and never awoken, so there is nothing for
  // OnDisable or OnDestroy to undo.
  engine->Destroy(o);
  engine->Destroy(o);  // idempotent
  Step();
  EXPECT_TRUE(events.empty());
}

TEST_F(Scene, DeactivatingParentReachesOnlyChildrenThatWereActive) {
  engine::Object* p = engine->CreateObject("P");
  engine::Object* on = p->CreateChild("On");
  engine::Object* off = p->CreateChild("Off");
  // Sets the child's own flag, which the parent's switching leaves alone: "Off" stays inactive
  // after P is active again, and its component is never awoken.
  off->SetActive(false);
  on->AddComponent<Recorder>("on", &events);
  off->AddComponent<Recorder>("off", &events);
  p->SetActive(false);
  p->SetActive(true);
  EXPECT_EQ(events, (Events{"on:Awake", "on:OnEnable", "on:OnDisable", "on:OnEnable"}));
  EXPECT_FALSE(off->ActiveInHierarchy());
  EXPECT_TRUE(on->ActiveInHierarchy());
}

TEST_F(Scene, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
  struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  engine->CreateObject("T")->AddComponent<Thrower>();
  // Created after the thrower, so its Update comes later in the same pass and shows that the
  // exception did not end it.
  engine->CreateObject("R")->AddComponent<Recorder>("r", &events);
  Step();
  EXPECT_NE(std::find(events.begin(), events.end(), "r:Update"), events.end());
}

}  // namespace

namespace {

TEST(FixedSteps, RunAtTheirOwnRateAndAreCappedPerFrame) {
  struct Counter : engine::Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  struct Case {
    double frame;
    int framesRun;
    int expected;
  };
  // Fixed step 0.02 s: 0.05 s frames give 2, 3, 2, 3 ... (5 per 0.1 s); a 10 s frame is
  // capped at 50 steps and does not leave a backlog for the next frames.
  for (Case c : {Case{0.05, 4, 10}, Case{0.01, 10, 5}, Case{10, 1, 50}, Case{10, 2, 100}}) {
    // A new clock and engine for each case, so no leftover time is carried over. Ten frames of
    // 0.01 s make 0.1 s, or 5 steps, though a single frame is shorter than a step.
    engine::ManualClock clock;
    engine::Engine e(clock);
    e.SetFixedDeltaTime(0.02f);
    auto* counter = e.CreateObject("C")->AddComponent<Counter>();
    for (int i = 0; i < c.framesRun; ++i) {
      clock.Advance(c.frame);
      e.Frame();
    }
    EXPECT_EQ(counter->fixed, c.expected) << c.frame << " x " << c.framesRun;
  }
}

}  // namespace
