// A component lookup a frame keeps: found once and answered again from memory until what it
// read changed (a component added to or destroyed on the object; for a lookup up the tree, on
// an object with children, or an object moved to another parent) or the held component is
// destroyed. Frames that ask the same object for the same kind every time cost a comparison
// instead of a walk of dynamic_casts.
//
//   mutable engine::HeldComponent<BoxCollider> collider_;
//   if (BoxCollider* c = collider_.On(GetObject())) c->SetEnabled(on);
//   mutable engine::HeldComponent<UIPanel, engine::Lookup::InParent> panel_;
//   UIPanel* p = panel_.On(GetObject());   // nearest above, the object itself first
//
// A copy (the holder of a cloned component) starts empty. Main thread only, like the engine.
#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/WeakHandle.h"

namespace engine {

enum class Lookup {
  Own,       // GetComponent<T>()
  InParent,  // GetComponentInParent<T>(true): inactive objects included
};

template <class T, Lookup where = Lookup::Own>
class HeldComponent {
 public:
  HeldComponent() = default;
  HeldComponent(const HeldComponent&) {}
  HeldComponent& operator=(const HeldComponent&) {
    Reset();
    return *this;
  }

  T* On(const Object& object) {
    // Stamps are never reused, so a freed object's address taken by a new one does not pass.
    const uint64_t stamp = object.ComponentStamp();
    const uint64_t tree = where == Lookup::Own ? 0 : object.TreeGeneration();
    if (stamp_ == stamp && tree_ == tree && object_ == &object && (!found_ || life_.Get()))
      return found_;
    if constexpr (where == Lookup::Own)
      found_ = object.GetComponent<T>();
    else
      found_ = object.GetComponentInParent<T>(true);
    life_ = found_ ? found_->WeakSelf() : WeakHandle<Component>();
    object_ = &object;
    stamp_ = stamp;
    tree_ = tree;
    return found_;
  }
  void Reset() {
    found_ = nullptr;
    life_.Reset();
    object_ = nullptr;
    stamp_ = tree_ = 0;
  }

 private:
  T* found_ = nullptr;
  WeakHandle<Component> life_;  // empty once found_ is destroyed
  const Object* object_ = nullptr;
  uint64_t stamp_ = 0, tree_ = 0;
};

}  // namespace engine
