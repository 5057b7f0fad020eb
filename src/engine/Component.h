// Components: the behaviour attached to an engine::Object. Derive from Component (or from
// Clonable<Derived> to be copied by Instantiate) and override the hooks you need.
//
//   class Spinner : public engine::Clonable<Spinner> {
//    public:
//     float speed = 90;
//    protected:
//     void Start() override { ... }
//     void Update() override { GetObject().SetLocalEulerAngles({0, 0, angle_ += speed}); }
//   };
//   Spinner* s = obj->AddComponent<Spinner>();
//
// Hook order, per component:
//   Awake, OnEnable   when created on an active object, else when the object first becomes
//                     active (Awake once; OnEnable again on every re-activation/enable)
//   Start             once, in the frame's start phase just before its first Update
//   FixedUpdate       at the fixed rate, Update and LateUpdate each frame, while active
//                     and enabled
//   OnDisable         on deactivation or disable, and on destroy when it was enabled
//   OnDestroy         on destroy (only if it was ever awoken); the memory is freed at the
//                     end of the frame
//   OnApplicationPause(bool), OnApplicationQuit   to every live awoken component
// A component destroyed before its first frame never gets Start.
//
// Hazards: hooks may create, destroy, activate and deactivate anything (the engine walks
// snapshots). Do not delete a component yourself: call Destroy. A copied component
// (Clone) keeps its own settings but none of the engine state of the original; raw
// pointers it holds into the original's tree are remapped in OnCloned.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/WeakHandle.h"

namespace engine {

class Engine;
class Object;
class CloneMap;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  // The object this component is attached to (always set once added).
  Object& GetObject() const { return *object_; }
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  bool HasStarted() const { return started_; }

  WeakHandle<Component> WeakSelf() const { return anchor_.Make(const_cast<Component*>(this)); }
  template <class T>
  WeakHandle<T> WeakAs() const {
    return WeakSelf().template Cast<T>();
  }

  // A component whose Update has nothing to do until something else changes leaves the frame's
  // Update pass (it is then not walked at all) and comes back when told. Resuming during a pass
  // takes effect from the next frame's pass; creation order is kept either way.
  void PauseUpdate();
  void ResumeUpdate();
  bool UpdatePaused() const { return updatePaused_; }

  // Refused (invalid handle and an error line) unless IsActiveAndEnabled().
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Shortcuts to the object's lookups (defined in Object.h).
  template <class T>
  T* GetComponent() const;

  // A copy for Instantiate; nullptr (the default) means this component is not copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on each copy after the whole tree is copied and before Awake, to point fields
  // that referred into the original tree at the copies.
  virtual void OnCloned(const CloneMap& map) { (void)map; }

 protected:
  // Copies settings only (enabled flag); the copy is attached afresh.
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}
  // After SetParent moved this component's object or one of its parents (awoken
  // components only; layout code refreshes its anchors here).
  virtual void OnTransformParentChanged() {}

 private:
  friend class Object;
  friend class Engine;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledEffective_ = false;  // OnEnable delivered and OnDisable not yet
  bool started_ = false;
  bool destroyed_ = false;
  // Which of FixedUpdate, Update and LateUpdate the component's class overrides (bits 0, 1,
  // 2): the frame's passes visit only those components. Set when it is added.
  uint8_t frameHooks_ = 0;
  bool updatePaused_ = false;
  bool inUpdateList_ = false;  // listed in the engine's Update pass (or waiting to join it)
  uint64_t serial_ = 0;        // creation order, for rejoining a pass list in its place
  WeakAnchor anchor_;
};

// Gives Derived a Clone() that copy-constructs it. Base may be any copy-constructible
// Component subclass, so a family shares one base: class Label : public Clonable<Label,
// Widget>. Members that point into the original's tree are fixed up in OnCloned.
template <class Derived, class Base = Component>
class Clonable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  Clonable() = default;
  Clonable(const Clonable&) = default;
};

}  // namespace engine

#include "engine/Object.h"
