// Internal to the engine: the scheduler behind Component::StartRoutine. Game code uses
// Routine.h only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/WeakHandle.h"

namespace engine {

class Engine;

namespace detail {

struct RoutineControl {
  RoutineState* state = nullptr;  // null once the routine has ended
};

enum class WaitKind { None, NextFrame, Scaled, Real, Until, While, Routine };

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Routine::Handle handle;
  Component* owner = nullptr;
  WeakHandle<Component> ownerWeak;
  std::shared_ptr<RoutineControl> ctrl;

  WaitKind wait = WaitKind::None;
  int64_t waitFrame = 0;
  double deadline = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineControl> waitingOn;

  Routine::Handle pendingChild;    // set by co_await Routine, started once this suspends
  RoutineState* parent = nullptr;  // the routine awaiting this one through co_await Routine
  RoutineState* child = nullptr;   // the routine this one awaits through co_await Routine

  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineState* state);
  void StopAll(const Component* owner);
  void StopEverything();
  // Resumes every routine whose wait is over, in start order.
  void RunFrame();
  size_t RunningCount() const;

  // Used by the awaiters.
  void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);
  void SuspendOnChild(Routine::Handle h, Routine::Handle child);
  void SuspendOnHandle(Routine::Handle h, std::shared_ptr<RoutineControl> ctrl);
  static RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }

 private:
  RoutineState* Register(Component& owner, Routine::Handle h);
  void Resume(RoutineState* state);
  void Finish(RoutineState* state);
  bool Ready(RoutineState* state);
  void Compact();

  Engine& engine_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  int runDepth_ = 0;
};

}  // namespace detail
}  // namespace engine
