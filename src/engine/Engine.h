// The headless engine: owns the scene objects, runs frames, keeps the clocks and hosts the
// engine services (input, screen, application facts, routines, delayed calls).
//
//   engine::ManualClock clock;
//   engine::Engine engine(clock);                // becomes Engine::Current()
//   engine::Object* o = engine.CreateObject("Game");
//   o->AddComponent<Game>();
//   clock.Advance(1.0 / 60); engine.Frame();     // tests drive each frame
//   engine.RunRealTime([&] { return !done; });   // the executable: paced by the target
//                                                // frame rate, ends on Application Quit
//
// One frame, in this order:
//   1. clocks advance (delta, scaled/unscaled time, frame count)
//   2. input: the next queued batch of events becomes this frame's input
//   3. frame services (AddFrameService), in registration order: e.g. HTTP polling
//   4. pending Start calls (components active and enabled that have not started)
//   5. FixedUpdate, as many fixed steps as the scaled time has passed
//   6. Update of every active, enabled, started component, in creation order
//   7. routines, then due delayed calls
//   8. LateUpdate, in creation order; then OnApplicationQuit if Quit was asked this frame
//   9. objects and components destroyed during the frame (or before it) are freed
// At most 50 fixed steps run in one frame; a longer frame drops the rest.
// Each pass walks a snapshot: what is created during a pass joins the next frame; what is
// destroyed during a pass is skipped but stays valid memory until step 9.
//
// Hazards: main thread only, except log lines. Current() is the newest engine still alive
// (tests make a fresh one per test; the executable has one).
// Destroying the engine sends OnApplicationQuit (unless Quit already ran), then destroys
// every object (OnDisable/OnDestroy) and frees every routine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace base {
class DateTime;
}

namespace engine {

class Input;
class Screen;
class Application;
class AudioSettings;
class DelayedCallQueue;
namespace detail {
class RoutineScheduler;
}

class Engine {
 public:
  explicit Engine(Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine most recently created and still alive, or nullptr.
  static Engine* Current();

  Clock& GetClock() const { return *clock_; }
  Input& GetInput() const { return *input_; }
  Screen& GetScreen() const { return *screen_; }
  Application& GetApplication() const { return *application_; }
  AudioSettings& GetAudio() const { return *audio_; }
  DelayedCallQueue& GetDelayedCalls() const { return *delayed_; }

  // Scene.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // A deep copy of original (names, transforms, layers, tags, active flags, clonable
  // components) under parent, keeping the original's local transform. Components run
  // Awake/OnEnable after the whole copy is built.
  Object* Instantiate(const Object& original, Object* parent = nullptr);
  // Null-safe and idempotent. OnDisable/OnDestroy run now, the memory goes at frame end.
  void Destroy(Object* object);
  void Destroy(Component* component);
  // Destroys every child of parent (those for which keep answers true stay). Destroying detaches
  // at once, so a loop over Children() itself would skip every other child.
  void DestroyChildren(Object* parent, const std::function<bool(const Object&)>& keep = {});
  const std::vector<Object*>& Roots() const { return roots_; }
  // A path with '/' is looked up from the roots ("Root/Child"); a bare name finds the first
  // object with that name, depth-first. Only active objects unless asked.
  Object* Find(std::string_view pathOrName, bool includeInactive = false) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (Object* r : roots_) {
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Object* r : roots_) {
      auto part = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  // Objects alive or waiting to be freed.
  size_t ObjectCount() const { return objects_.size(); }
  // Moves whenever an object changes parent or a component is added to or destroyed on an
  // object with children: a lookup up the tree made in the same generation still holds, with
  // the object's own Object::ComponentStamp (see HeldComponent).
  uint64_t TreeGeneration() const { return treeGeneration_; }
  // Moves whenever a component is added anywhere (copies included): a lookup down the tree
  // that found nothing still holds in the same count.
  uint64_t ComponentsAdded() const { return componentsAdded_; }

  // Frames.
  void Frame();
  // Runs frames paced by Application::TargetFrameRate (sleeping on the clock between
  // them) while keepRunning() is true and no quit was requested.
  void RunRealTime(const std::function<bool()>& keepRunning);
  // A hook of an engine service run once per frame at step 3; returns an id for removal.
  int AddFrameService(std::function<void()> service);
  void RemoveFrameService(int id);

  // Time of the current frame (fixed during the frame).
  float DeltaTime() const { return static_cast<float>(delta_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  double Time() const { return time_; }                  // scaled seconds since start
  double UnscaledTime() const { return unscaledTime_; }  // unscaled seconds since start
  // Seconds since the engine started, read from the clock now (changes within a frame).
  double RealtimeSinceStartup() const { return clock_->Now() - start_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);  // negative or NaN is refused
  float FixedDeltaTime() const { return fixedDelta_; }
  void SetFixedDeltaTime(float seconds);
  int64_t FrameCount() const { return frameCount_; }
  // The device's clock, nanoseconds since 1970 UTC (server-style ticks).
  int64_t UtcNowNanos() const { return clock_->UtcNowNanos(); }
  base::DateTime UtcNow() const;  // the same, as a Utc date (include base/DateTime.h)
  bool InFrame() const { return inFrame_; }

  // Application events, to every live awoken component.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // OnApplicationQuit once (at the end of the frame when called inside one, so the rest
  // of the frame still sees every manager); RunRealTime then stops. Application::Quit
  // calls it.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  // Used by Component::StartRoutine.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutines(Component& owner);
  detail::RoutineScheduler& Scheduler() const { return *scheduler_; }

 private:
  friend class Object;
  friend class Component;

  void RegisterComponent(Component* c);
  static uint8_t FrameHooksOf(Component& c);
  void PauseUpdate(Component* c);
  void ResumeUpdate(Component* c);
  void JoinResumedUpdates();
  void ActivateComponent(Component* c);    // Awake if needed, OnEnable if enabled
  void DeactivateComponent(Component* c);  // OnDisable if enabled-effective, stop routines
  void DestroyTree(Object* o);
  void DestroyComponentNow(Component* c);
  void FreeDestroyed();
  void Detach(Object* o);
  // Its components changed: a new stamp, and lookups from below start again.
  void ComponentsChanged(Object* o);
  void PropagateActivation(Object* o, bool nowActive);
  void NotifyParentChanged(Object* o);
  Object* CloneTree(const Object& src, CloneMap& map, std::vector<Component*>& added);
  template <class F>
  void ForEachLiveComponent(F&& fn);

  void SendQuit();

  Clock* clock_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<AudioSettings> audio_;
  std::unique_ptr<DelayedCallQueue> delayed_;
  std::unique_ptr<detail::RoutineScheduler> scheduler_;

  uint64_t nextId_ = 1;
  uint64_t nextComponentStamp_ = 1;
  uint64_t treeGeneration_ = 1;  // above zero: a held lookup stamped 0 is never current
  uint64_t componentsAdded_ = 1;
  std::unordered_map<Object*, std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;  // creation order
  // The same order, restricted to the components whose class overrides each per-frame hook
  // (the Update list also leaves out paused ones), and to those not yet started: a frame walks
  // these instead of every component.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> unstarted_;
  // Some listed unstarted component became enabled since the last Starts pass: most of the list
  // sits on inactive objects, and an idle frame need not walk it.
  bool startsPending_ = false;
  // Resumed during a pass: they join updaters_ in creation order after it.
  std::vector<Component*> resumedUpdaters_;
  bool pausedInList_ = false;  // some listed updater paused: compact after the pass
  uint64_t nextSerial_ = 1;
  std::vector<Object*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;

  struct Service {
    int id;
    std::function<void()> fn;
  };
  std::vector<Service> services_;
  int nextServiceId_ = 1;

  double start_ = 0;
  double lastNow_ = 0;
  double delta_ = 0, unscaledDelta_ = 0;
  double time_ = 0, unscaledTime_ = 0;
  double fixedTime_ = 0;
  float timeScale_ = 1;
  float fixedDelta_ = 0.02f;
  int64_t frameCount_ = 0;
  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitSent_ = false;
  bool shuttingDown_ = false;
};

}  // namespace engine
