/*
 * Runs coroutines on behalf of components. Each awaiter's await_suspend records in the routine's
 * state what it waits for; RunFrame then goes through the states in order and resumes those that
 * are ready. Starting or awaiting a routine registers a state that owns its frame from then on,
 * and outside handles share a control block whose state pointer is cleared at the end. Finish
 * destroys the frame, but the state object stays in the list until Compact, so raw pointers to it
 * survive a resume.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {

namespace {
// Comparisons of accumulated times forgive rounding of the frame deltas.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// The exception stops here: it is rethrown just to read its text, then logged, and a routine
// awaiting this one goes on as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  log::Error("routine ended by an exception: " + what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The scheduler takes over the child's frame, so the awaiter drops its pointer to it.
void Routine::ChildAwaiter::await_suspend(Handle parent) {
  detail::RoutineScheduler::StateOf(parent)->scheduler->SuspendOnChild(parent, child);
  child = nullptr;
}

bool RoutineHandle::IsRunning() const { return ctrl_ && ctrl_->state != nullptr; }

void RoutineHandle::Stop() {
  if (ctrl_ && ctrl_->state) ctrl_->state->scheduler->Stop(ctrl_->state);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !ctrl || !ctrl->state; }

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiter) {
  detail::RoutineScheduler::StateOf(waiter)->scheduler->SuspendOnHandle(waiter, ctrl);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  detail::RoutineScheduler::StateOf(h)->scheduler->SuspendOn(h, detail::WaitKind::NextFrame, 0,
                                                             nullptr);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  detail::RoutineScheduler::StateOf(h)->scheduler->SuspendOn(h, detail::WaitKind::Scaled, seconds,
                                                             nullptr);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  detail::RoutineScheduler::StateOf(h)->scheduler->SuspendOn(h, detail::WaitKind::Real, seconds,
                                                             nullptr);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  detail::RoutineScheduler::StateOf(h)->scheduler->SuspendOn(h, detail::WaitKind::Until, 0,
                                                             std::move(predicate));
}

void WaitWhile::await_suspend(Routine::Handle h) {
  detail::RoutineScheduler::StateOf(h)->scheduler->SuspendOn(h, detail::WaitKind::While, 0,
                                                             std::move(predicate));
}

namespace detail {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// States live behind unique_ptr, so their addresses hold when states_ grows. The promise gets its
// state before the first resume, because the awaiters reach the scheduler through it.
RoutineState* RoutineScheduler::Register(Component& owner, Routine::Handle h) {
  auto state = std::make_unique<RoutineState>();
  state->scheduler = this;
  state->handle = h;
  state->owner = &owner;
  state->ownerWeak = owner.WeakSelf();
  state->ctrl = std::make_shared<RoutineControl>();
  state->ctrl->state = state.get();
  h.promise().state = state.get();
  RoutineState* raw = state.get();
  states_.push_back(std::move(state));
  return raw;
}

// The body runs at once, up to its first real suspension, so the returned handle may already
// belong to an ended routine.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return RoutineHandle();
  RoutineState* state = Register(owner, h);
  RoutineHandle handle(state->ctrl);
  Resume(state);
  return handle;
}

// Runs a routine and then, in the same call, whatever it leads to: a child it awaits starts at
// once, and when that child ends its parent continues. The loop replaces recursion, and runDepth_
// keeps states_ from being compacted while these pointers are in use.
void RoutineScheduler::Resume(RoutineState* first) {
  ++runDepth_;
  RoutineState* s = first;
  while (s) {
    s->wait = WaitKind::None;
    s->predicate = nullptr;
    s->waitingOn.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    RoutineState* next = nullptr;
    if (s->handle.done() || s->stopRequested) {
      // Read before Finish, which clears the link. After a stopped child `ended` is false, and the
      // parent goes on when RunFrame finds the child's control block empty.
      RoutineState* parent = s->parent;
      bool ended = s->handle.done() && !s->stopRequested;
      Finish(s);
      // The awaiting routine goes on at once when its child ran to its end.
      if (ended && parent && !parent->finished && !parent->running &&
          parent->wait == WaitKind::Routine) {
        next = parent;
      }
    } else if (s->pendingChild) {
      Routine::Handle child = s->pendingChild;
      s->pendingChild = nullptr;
      RoutineState* cs = Register(*s->owner, child);
      cs->parent = s;
      s->child = cs;
      s->waitingOn = cs->ctrl;
      next = cs;
    }
    s = next;
  }
  --runDepth_;
}

// The finished flag is set first, so a call that comes back in during cleanup returns early. A
// running child is unlinked and then stopped, so ending a parent ends its whole chain of children.
// A child that was awaited but not yet registered has its frame destroyed directly.
void RoutineScheduler::Finish(RoutineState* s) {
  if (s->finished) return;
  s->finished = true;
  s->ctrl->state = nullptr;
  if (s->parent) {
    if (s->parent->child == s) s->parent->child = nullptr;
    s->parent = nullptr;
  }
  RoutineState* child = s->child;
  s->child = nullptr;
  if (child) {
    child->parent = nullptr;
    Stop(child);
  }
  if (s->pendingChild) {
    s->pendingChild.destroy();
    s->pendingChild = nullptr;
  }
  s->predicate = nullptr;
  s->waitingOn.reset();
  // Last: destroying the frame runs the routine's local destructors, which may call back.
  Routine::Handle h = s->handle;
  s->handle = nullptr;
  if (h) h.destroy();
}

void RoutineScheduler::Stop(RoutineState* s) {
  if (!s || s->finished) return;
  // A coroutine's frame can't be destroyed while its body executes, so Resume does it once control
  // returns.
  if (s->running) {
    s->stopRequested = true;  // freed when it next suspends
    return;
  }
  Finish(s);
}

void RoutineScheduler::StopAll(const Component* owner) {
  // Indexed, with the size read anew each time: destructors run by Stop may start routines and
  // grow states_, which would invalidate iterators.
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i].get();
    if (s->owner == owner && !s->finished) Stop(s);
  }
}

void RoutineScheduler::StopEverything() {
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i].get();
    if (!s->finished) {
      s->running = false;
      Finish(s);
    }
  }
  if (runDepth_ == 0) states_.clear();
}

size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  for (const auto& s : states_) n += s->finished ? 0 : 1;
  return n;
}

void RoutineScheduler::SuspendOn(Routine::Handle h, WaitKind kind, double seconds,
                                 std::function<bool()> predicate) {
  RoutineState* s = StateOf(h);
  s->wait = kind;
  s->waitFrame = engine_.FrameCount();
  // The deadline is fixed here, from the clock this wait follows: at time 10, a wait of 2.5
  // seconds gives 12.5.
  if (kind == WaitKind::Scaled) s->deadline = engine_.Time() + seconds;
  if (kind == WaitKind::Real) s->deadline = engine_.UnscaledTime() + seconds;
  s->predicate = std::move(predicate);
}

void RoutineScheduler::SuspendOnChild(Routine::Handle h, Routine::Handle child) {
  RoutineState* s = StateOf(h);
  s->wait = WaitKind::Routine;
  s->waitFrame = engine_.FrameCount();
  s->pendingChild = child;
}

void RoutineScheduler::SuspendOnHandle(Routine::Handle h, std::shared_ptr<RoutineControl> ctrl) {
  RoutineState* s = StateOf(h);
  s->wait = WaitKind::Routine;
  s->waitFrame = engine_.FrameCount();
  s->waitingOn = std::move(ctrl);
}

bool RoutineScheduler::Ready(RoutineState* s) {
  if (s->finished || s->running) return false;
  // Exempt from the next-frame rule: the waiter may go on in the same pass in which the awaited
  // routine ended, if it comes later in states_.
  if (s->wait == WaitKind::Routine) return !s->waitingOn || !s->waitingOn->state;
  // Every other wait lasts at least until the next frame.
  if (engine_.FrameCount() <= s->waitFrame) return false;
  switch (s->wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Scaled:
      return engine_.Time() + kTimeEpsilon >= s->deadline;
    case WaitKind::Real:
      return engine_.UnscaledTime() + kTimeEpsilon >= s->deadline;
    case WaitKind::Until:
    case WaitKind::While: {
      bool value = false;
      try {
        value = !s->predicate || s->predicate();
      } catch (const std::exception& e) {
        log::Error(std::string("routine wait condition threw: ") + e.what());
        Stop(s);
        return false;
      }
      return s->wait == WaitKind::Until ? value : !value;
    }
    case WaitKind::Routine:
      break;
  }
  return false;
}

void RoutineScheduler::RunFrame() {
  // Routines registered during this pass lie beyond n; they have already had their first run and
  // are first checked in the next pass.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->finished) continue;
    // ownerWeak is tested first because owner may dangle once the component is gone. An inactive
    // or disabled owner ends its routines rather than pausing them.
    if (!s->ownerWeak || !s->owner->IsActiveAndEnabled()) {
      Stop(s);
      continue;
    }
    // Most routines sleep on a time wait: one that is not yet due is passed over here, as
    // Ready would refuse it.
    if (s->wait == WaitKind::Scaled && engine_.Time() + kTimeEpsilon < s->deadline) continue;
    if (Ready(s)) Resume(s);
  }
  if (runDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
}

}  // namespace detail
}  // namespace engine
