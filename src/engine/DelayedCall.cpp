/*
 * Keeps functions waiting until their time in either scaled or real seconds, then runs them in due
 * order. Each entry shares a flag with its handles, and clearing that flag is how a call is
 * cancelled, dropped or marked as run. Entries are erased only in RunDue, so cancelling is
 * possible from inside a running call.
 */
#include "engine/DelayedCall.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

void DelayedCallHandle::Cancel() {
  if (flag_) flag_->pending = false;
}

bool DelayedCallHandle::Pending() const { return flag_ && flag_->pending; }

DelayedCallHandle DelayedCallQueue::Add(Component& owner, double seconds, TimeKind kind,
                                        std::function<void()> fn) {
  if (owner.IsDestroyed() || !fn) return DelayedCallHandle();
  if (!(seconds >= 0)) seconds = 0;  // NaN and negatives: as soon as possible
  double base = kind == TimeKind::Scaled ? engine_.Time() : engine_.UnscaledTime();
  auto flag = std::make_shared<DelayedCallHandle::Flag>();
  // The due time is absolute on the chosen time line, and the frame number stops the call from
  // running in the frame that made it.
  entries_.push_back(Entry{owner.WeakSelf(), &owner, base + seconds, kind, engine_.FrameCount(),
                           nextSeq_++, std::move(fn), flag});
  return DelayedCallHandle(flag);
}

void DelayedCallQueue::CancelAll(const Component& owner) {
  for (Entry& e : entries_) {
    // ownerKey is only compared, never dereferenced, so it may outlive the owner.
    if (e.ownerKey == &owner) e.flag->pending = false;
  }
}

size_t DelayedCallQueue::PendingCount() const {
  return static_cast<size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const Entry& e) { return e.flag->pending && e.owner; }));
}

void DelayedCallQueue::RunDue() {
  // The small tolerance keeps rounding in the sums from delaying a call by a frame.
  const double scaled = engine_.Time() + 1e-9;
  const double real = engine_.UnscaledTime() + 1e-9;
  const int64_t frame = engine_.FrameCount();
  // Due entries are copied out, since a function may add calls and reallocate entries_ while the
  // batch runs.
  std::vector<Entry> due;
  for (Entry& e : entries_) {
    if (!e.flag->pending || !e.owner) {
      e.flag->pending = false;
      continue;
    }
    double now = e.kind == TimeKind::Scaled ? scaled : real;
    // A zero-second call made in frame 7 runs in frame 8 at the earliest.
    if (e.madeInFrame < frame && e.due <= now) due.push_back(e);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.flag->pending; });
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (Entry& e : due) {
    // An earlier call of this batch may have cancelled it or destroyed its owner.
    if (!e.flag->pending || !e.owner) continue;
    // Cleared before the call, so a function that throws is not run again and its handle already
    // reads as not pending.
    e.flag->pending = false;
    try {
      e.fn();
    } catch (const std::exception& ex) {
      log::Error(std::string("delayed call threw: ") + ex.what());
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.flag->pending; });
}

DelayedCallHandle CallLater(Component& owner, double seconds, std::function<void()> fn,
                            TimeKind kind) {
  return owner.GetEngine().GetDelayedCalls().Add(owner, seconds, kind, std::move(fn));
}

DelayedCallHandle CallNextFrame(Component& owner, std::function<void()> fn) {
  return CallLater(owner, 0, std::move(fn), TimeKind::Real);
}

void CancelDelayedCalls(const Component& owner) {
  if (owner.IsDestroyed()) return;
  owner.GetEngine().GetDelayedCalls().CancelAll(owner);
}

}  // namespace engine
