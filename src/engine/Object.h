// Scene objects: named nodes in a tree, each with an active flag, a layer, a tag, a local
// transform and a list of components. Objects are created and owned by the Engine.
//
//   engine::Object* root = engine.CreateObject("UI Root");
//   engine::Object* panel = root->CreateChild("Panel");
//   panel->SetLocalPosition({0, 120, 0});
//   auto* label = panel->AddComponent<Label>("hello");
//   engine::Object* copy = engine.Instantiate(*panel, root);   // deep copy
//   root->Find("Panel/Title");                                 // by slash-separated path
//   engine.Destroy(panel);                                     // detached now, freed at
//                                                              // the end of the frame
//
// Active state: ActiveSelf is the object's own flag; ActiveInHierarchy is true when it and
// every parent are active. Destroyed objects are detached from their parent at once and
// report IsDestroyed(); lookups skip them; their memory lives to the end of the frame.
//
// Transform: position, rotation (quaternion; Euler helpers in degrees) and scale, local to
// the parent; world values compose the parent chain (translation, rotation, then scale).
// SetParent keeps the world position by default, like moving a node in an editor.
//
// Hazards: main thread only. Never keep an Object* across frames without a WeakHandle.
// GetComponent* skip destroyed components and, unless asked, inactive objects (the
// object's own components are always searched by GetComponent).
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/WeakHandle.h"

namespace engine {

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t Id() const { return id_; }
  Engine& GetEngine() const { return *engine_; }
  // Changes whenever a component is added to or destroyed on this object; never the same for
  // two objects of an engine.
  uint64_t ComponentStamp() const { return componentStamp_; }
  // The engine's TreeGeneration.
  uint64_t TreeGeneration() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  // Kept up to date by every change of an active flag or a parent, so frames may ask it of
  // every object.
  bool ActiveInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  // Delivers Awake/OnEnable or OnDisable to the components whose effective state changes.
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  WeakHandle<Object> Weak() const { return anchor_.Make(const_cast<Object*>(this)); }

  // Hierarchy.
  Object* Parent() const { return parent_; }
  // nullptr makes it a root. Refused (false) when it would create a cycle or either side
  // is destroyed.
  bool SetParent(Object* parent, bool worldPositionStays = true);
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object* GetChild(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // "A/B/C" below this object, inactive children included; empty path gives this object.
  Object* Find(std::string_view path) const;
  Object* Root();
  bool IsChildOf(const Object& ancestor) const;  // true for the object itself too
  std::string Path() const;                      // "Root/A/B", for log lines and dumps
  Object* CreateChild(std::string name);

  // Transform.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q; }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { localRotation_ = Quat::Euler(deg); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 LossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component);
  // Live components in the order they were added.
  std::vector<Component*> Components() const;

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (!c->destroyed_) {
        if (T* t = dynamic_cast<T*>(c.get())) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    CollectOwn(out);
    return out;
  }
  // This object first, then its descendants depth-first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Object* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its parents up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Object* o = this; o; o = o->parent_) {
      if (includeInactive || o->ActiveInHierarchy()) {
        if (T* t = o->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }

 private:
  friend class Engine;
  friend class Component;
  Object(Engine& engine, uint64_t id, std::string name);

  // After the flag or the parent changed: this object's and its descendants' answers from the
  // parent's (every one of them when `all`, else only while they change).
  void RefreshActiveInHierarchy(bool all = false);

  template <class T>
  void CollectOwn(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (!c->destroyed_) {
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      }
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectOwn(out);
    for (Object* child : children_) child->CollectInChildren(out, includeInactive);
  }

  Engine* engine_;
  uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // its and every parent's active flag
  bool destroyed_ = false;
  uint64_t componentStamp_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  WeakAnchor anchor_;
};

// Maps originals to copies during Instantiate (see Component::OnCloned). Anything outside
// the copied tree maps to itself.
class CloneMap {
 public:
  Object* Map(const Object* original) const;
  Component* Map(const Component* original) const;
  template <class T>
  requires(std::derived_from<T, Component> &&
           !std::same_as<T, Component>) T* Map(const T* original) const {
    return static_cast<T*>(Map(static_cast<const Component*>(original)));
  }

 private:
  friend class Engine;
  std::unordered_map<const Object*, Object*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
