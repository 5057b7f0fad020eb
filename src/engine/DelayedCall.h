// Delayed calls: run a function after some seconds (scaled or real time), on behalf of an
// owner component. The call is dropped when the owner is destroyed first, and a handle
// cancels it.
//
//   engine::CallLater(*this, 2.0, [this] { ShowHint(); });            // scaled seconds
//   auto h = engine::CallLater(*this, 1.0, [this] { Retry(); }, engine::TimeKind::Real);
//   h.Cancel();                                                        // idempotent
//   engine::CallNextFrame(*this, [this] { Layout(); });
//
// Due calls run once each, after the routines of the frame, in the order they fall due
// (ties: the order they were made). The owner is held by a weak handle, so the function
// may capture the owner's `this` freely. A call is not dropped by disabling the owner.
//
// Hazards: the function may schedule new calls; they are due at the earliest in the next
// frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/WeakHandle.h"

namespace engine {

class Component;
class Engine;

enum class TimeKind { Scaled, Real };

class DelayedCallHandle {
 public:
  DelayedCallHandle() = default;
  void Cancel();
  // True while the call is waiting (not run, cancelled or dropped).
  bool Pending() const;

 private:
  friend class DelayedCallQueue;
  struct Flag {
    bool pending = true;
  };
  explicit DelayedCallHandle(std::shared_ptr<Flag> f) : flag_(std::move(f)) {}
  std::shared_ptr<Flag> flag_;
};

class DelayedCallQueue {
 public:
  explicit DelayedCallQueue(Engine& engine) : engine_(engine) {}
  DelayedCallHandle Add(Component& owner, double seconds, TimeKind kind, std::function<void()> fn);
  // Cancels every waiting call of the owner.
  void CancelAll(const Component& owner);
  size_t PendingCount() const;
  // Runs the calls that are due; called by the engine once per frame.
  void RunDue();

 private:
  struct Entry {
    WeakHandle<Component> owner;
    const Component* ownerKey;
    double due;
    TimeKind kind;
    int64_t madeInFrame;
    uint64_t seq;
    std::function<void()> fn;
    std::shared_ptr<DelayedCallHandle::Flag> flag;
  };
  Engine& engine_;
  std::vector<Entry> entries_;
  uint64_t nextSeq_ = 0;
};

DelayedCallHandle CallLater(Component& owner, double seconds, std::function<void()> fn,
                            TimeKind kind = TimeKind::Scaled);
DelayedCallHandle CallNextFrame(Component& owner, std::function<void()> fn);
void CancelDelayedCalls(const Component& owner);

}  // namespace engine
