// Routines: frame-stepped work written as C++20 coroutines and owned by a component.
//
//   engine::Routine Blink(Lamp* self, int times) {      // a member or free function,
//     for (int i = 0; i < times; ++i) {                 // never a capturing lambda
//       self->Toggle();
//       co_await engine::WaitSeconds{0.5};              // scaled time
//     }
//     co_await engine::NextFrame{};
//     engine::WaitUntil untilDone{[req] { return req->IsDone(); }};   // HTTP: poll IsDone
//     co_await untilDone;
//     co_await Other(self);                             // runs Other, resumes after it ends
//   }
//   engine::RoutineHandle h = lamp->StartRoutine(Blink(lamp, 3));   // first step runs now
//   h.Stop(); h.Stop();                                 // idempotent; h.IsRunning() == false
//
// Semantics:
// - StartRoutine runs the routine up to its first suspension before it returns. Refused
//   (invalid handle, an error line) when the owner is destroyed, inactive or disabled.
// - Routines are resumed after the components' Update hooks and before LateUpdate, in the
//   order they were started. NextFrame resumes in the next frame; WaitSeconds when the
//   scaled time has advanced by at least the given seconds, WaitRealSeconds likewise on
//   unscaled time; WaitUntil when the predicate is true (checked at once, then each frame).
// - Awaiting a Routine starts it for the same owner; the awaiting routine resumes as soon
//   as the awaited one ends. Awaiting a RoutineHandle waits for that routine to end; a
//   routine that is stopped also counts as ended (the waiter resumes at the next frame).
// - A routine stops when its owner is disabled, its object becomes inactive, or the owner
//   is destroyed: its frame is freed then (at once, or when it next suspends if it is the
//   one running), so locals are destroyed and nothing after the await runs.
// - An exception escaping a routine is logged as an error and ends that routine only.
//
// Hazards (g++ 12): never make a capturing lambda a coroutine, and pass parameters by
// value or pointer (a reference parameter dangles after the first suspension). A temporary
// inside a co_await expression is destroyed twice, so an awaitable that owns something
// (a lambda capturing a shared_ptr, a std::string) must be named first, as above; capturing
// only raw pointers or references in a temporary is harmless. Awaiting
// only works inside an engine::Routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;

namespace detail {
struct RoutineState;
struct RoutineControl;
class RoutineScheduler;
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() noexcept {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    detail::RoutineState* state = nullptr;  // set by the scheduler when started
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // frees a routine that was never started

  bool Valid() const { return static_cast<bool>(handle_); }

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  // Runs this routine for the awaiting routine's owner and resumes after it ends.
  ChildAwaiter operator co_await() && {
    ChildAwaiter a{handle_};
    handle_ = nullptr;
    return a;
  }

 private:
  friend class detail::RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  Handle handle_;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True when this handle came from a start that was accepted (even if it has ended).
  bool Valid() const { return static_cast<bool>(ctrl_); }
  // False once the routine ended, was stopped or its owner went away.
  bool IsRunning() const;
  // Stops the routine; harmless when it already ended or the handle is invalid.
  void Stop();

  struct Awaiter {
    std::shared_ptr<detail::RoutineControl> ctrl;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{ctrl_}; }

 private:
  friend class detail::RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineControl> ctrl) : ctrl_(std::move(ctrl)) {}
  std::shared_ptr<detail::RoutineControl> ctrl_;
};

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once the scaled game time has advanced by at least `seconds`.
struct WaitSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once the unscaled time has advanced by at least `seconds`.
struct WaitRealSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes when the predicate is true; true already means no suspension at all.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resumes when the predicate is false.
struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
