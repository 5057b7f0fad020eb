// Weak handles: a reference to an object that knows when the object is gone, so that a
// callback which may outlive its receiver (a reply after its screen closed, a delayed
// call) does nothing instead of touching freed memory.
//
//   class Screen { engine::WeakAnchor anchor_; ... };
//   engine::WeakHandle<Screen> weak = anchor_.Make(this);
//   auto cb = engine::BindWeak(weak, [](Screen& s, int code) { s.OnReply(code); });
//   cb(7);                       // calls OnReply while the screen lives, a no-op after
//
// Engine objects and components carry an anchor: Object::Weak(), Component::WeakSelf().
// Their handles go empty as soon as Destroy is called (the memory itself stays valid
// until the end of the frame, so raw pointers held during the frame do not dangle).
//
// Hazards: main thread only (the liveness flag is not atomic). Get() must be checked at
// every use; do not keep the raw pointer across frames.
#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct Liveness {
  bool alive = true;
};
}  // namespace detail

template <class T>
class WeakHandle {
 public:
  WeakHandle() = default;
  WeakHandle(T* ptr, std::shared_ptr<const detail::Liveness> life)
      : ptr_(ptr), life_(std::move(life)) {}
  // Handles convert like pointers (derived to base).
  template <class U>
  WeakHandle(const WeakHandle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  // The object, or nullptr once it is destroyed.
  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return Get() == nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // A handle to the same object seen as U (dynamic_cast); empty when it is not a U.
  template <class U>
  WeakHandle<U> Cast() const {
    U* u = dynamic_cast<U*>(Get());
    return u ? WeakHandle<U>(u, life_) : WeakHandle<U>();
  }

 private:
  template <class U>
  friend class WeakHandle;
  T* ptr_ = nullptr;
  std::shared_ptr<const detail::Liveness> life_;
};

// Embedded in an object; its handles expire when Invalidate is called or the anchor dies.
// Copying an object gives the copy a fresh anchor (handles never follow copies).
class WeakAnchor {
 public:
  WeakAnchor() : life_(std::make_shared<detail::Liveness>()) {}
  WeakAnchor(const WeakAnchor&) : WeakAnchor() {}
  WeakAnchor& operator=(const WeakAnchor&) { return *this; }
  ~WeakAnchor() { Invalidate(); }

  template <class T>
  WeakHandle<T> Make(T* self) const {
    return WeakHandle<T>(self, life_);
  }
  void Invalidate() { life_->alive = false; }
  bool Alive() const { return life_->alive; }

 private:
  std::shared_ptr<detail::Liveness> life_;
};

// A callable that calls fn(receiver, args...) while the receiver lives and does nothing
// after. The result is void whatever fn returns.
template <class T, class F>
auto BindWeak(WeakHandle<T> receiver, F fn) {
  return [receiver = std::move(receiver), fn = std::move(fn)](auto&&... args) mutable {
    if (T* r = receiver.Get()) {
      fn(*r, std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace engine
