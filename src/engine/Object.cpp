/*
 * Implements the scene tree node: changes to its links and activity, its transform arithmetic and
 * the attaching of components. Parent pointers lead upwards and child lists downwards, with
 * parentless objects listed in the engine's roots_, so sibling code picks one list or the other.
 * World values are not cached; they are computed from local ones by walking the parents at each
 * call. Activity is cached instead, and has to be refreshed after a flag or parent changes and
 * before the engine is told of the difference. Attaching a component hands over its ownership,
 * then registers it with the engine, then activates it if the object is active.
 */
#include "engine/Object.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Object::Object(Engine& engine, uint64_t id, std::string name)
    : engine_(&engine),
      id_(id),
      name_(std::move(name)),
      componentStamp_(engine.nextComponentStamp_++) {}

Object::~Object() = default;

uint64_t Object::TreeGeneration() const { return engine_->treeGeneration_; }

void Object::RefreshActiveInHierarchy(bool all) {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // The descendants agree with this object's old answer, so they keep theirs when it stays.
  if (now == activeInHierarchy_ && !all) return;
  // Stored before the recursion, because the children read this field through parent_.
  activeInHierarchy_ = now;
  for (Object* child : children_) child->RefreshActiveInHierarchy(all);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag flips: under an inactive parent both answers are false, so the flag
  // changes but no activation is propagated.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  if (destroyed_) return;
  bool now = ActiveInHierarchy();
  if (was != now) engine_->PropagateActivation(this, now);
}

bool Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  // IsChildOf counts the object itself, so this also refuses making an object its own parent.
  if (destroyed_ || (parent && parent->destroyed_) || (parent && parent->IsChildOf(*this)) ||
      (parent && parent->engine_ != engine_)) {
    log::Warning("SetParent refused for '" + Path() + "'");
    return false;
  }
  // World values are taken while the old parent is still linked; after the detach the same calls
  // would compose a different chain.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  bool was = ActiveInHierarchy();

  engine_->Detach(this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    engine_->roots_.push_back(this);
  }
  ++engine_->treeGeneration_;
  RefreshActiveInHierarchy();

  // The setters convert through parent_, so they must run after the new link is in place. Without
  // this block the local values stay and the object moves with its new parent.
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    if (parent) {
      Vec3 ps = parent->LossyScale();
      // A world scale of 2 under a parent scale of 4 gives a local 0.5. A zero parent axis gives 0
      // rather than infinity, and the old size on that axis is lost.
      auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
      localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    } else {
      localScale_ = scale;
    }
  }
  bool now = ActiveInHierarchy();
  if (was != now) engine_->PropagateActivation(this, now);
  engine_->NotifyParentChanged(this);
  return true;
}

Object* Object::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  // The index counts positions after the removal: in [A, B, C], moving A to 1 leaves [B, C] and
  // then gives [B, A, C]. Index 2 equals the shortened size, so A is appended.
  list.erase(it);
  if (index < 0 || index >= static_cast<int>(list.size())) {
    list.push_back(this);
  } else {
    list.insert(list.begin() + index, this);
  }
}

Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/A//B/" finds the same object as "A/B".
    if (part.empty()) continue;
    const Object* found = nullptr;
    for (const Object* child : cur->children_) {
      if (child->name_ == part) {
        // The first child of that name wins and there is no backtracking: if a second "A" alone
        // holds "B", "A/B" yields nullptr.
        found = child;
        break;
      }
    }
    if (!found) return nullptr;
    cur = found;
  }
  return const_cast<Object*>(cur);
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

Object* Object::CreateChild(std::string name) {
  return engine_->CreateObject(std::move(name), this);
}

Vec3 Object::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Object::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Object::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Object::SetRotation(Quat world) {
  // Solves parent * local = world for local. Inverse() merely negates the vector part, so this
  // relies on unit quaternions.
  localRotation_ = parent_ ? parent_->Rotation().Inverse() * world : world;
}

// Multiplies axis by axis and ignores rotations, so under a turned, unevenly scaled parent it is
// an approximation.
Vec3 Object::LossyScale() const {
  return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

namespace {

// Most holders in a view are unturned and unscaled: rotating by such a turn or scaling by ones
// leaves a point exactly as it is, so the arithmetic is skipped.
bool Unturned(Quat q) { return q.x == 0 && q.y == 0 && q.z == 0; }
bool Unscaled(Vec3 s) { return s.x == 1 && s.y == 1 && s.z == 1; }

}  // namespace

// With scale 2, a quarter turn about z and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0,
// 0), then (0, 2, 0), then (5, 2, 0).
Vec3 Object::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  if (!Unscaled(localScale_)) p = Vec3::Scale(localScale_, p);
  if (!Unturned(localRotation_)) p = localRotation_ * p;
  p = localPosition_ + p;
  return parent_ ? parent_->TransformPoint(p) : p;
}

namespace {

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Exactly the plain place (+0, no turn, scale 1), read as bits: cheaper than comparing floats.
bool Plain(Vec3 position, Quat rotation, Vec3 scale) {
  constexpr uint32_t kOne = 0x3f800000;  // 1.0f
  // The XOR leaves zero just for an exact 1, and the ORs keep any stray bit. A -0 has its sign bit
  // set, so it merely takes the full arithmetic.
  return (Bits(position.x) | Bits(position.y) | Bits(position.z) | Bits(rotation.x) |
          Bits(rotation.y) | Bits(rotation.z) | (Bits(scale.x) ^ kOne) | (Bits(scale.y) ^ kOne) |
          (Bits(scale.z) ^ kOne)) == 0;
}

// A point in a holder's parent space brought into the holder's own space.
Vec3 InverseOfLocal(const Object& o, Vec3 p) {
  const Vec3 position = o.LocalPosition();
  const Quat rotation = o.LocalRotation();
  const Vec3 scale = o.LocalScale();
  if (Plain(position, rotation, scale)) return p;
  // Undoes TransformPoint in reverse order: position, rotation, then scale.
  p = rotation.Inverse() * (p - position);
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {div(p.x, scale.x), div(p.y, scale.y), div(p.z, scale.z)};
}

}  // namespace

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // From the root down, in a loop: walking figures set their place every frame. A deeper
  // chain than this goes through the recursion.
  constexpr int kChain = 32;
  const Object* chain[kChain];
  int n = 0;
  for (const Object* o = this; o; o = o->parent_) {
    // Reached when a 33rd object is found, so parent_ cannot be null here. The chain gathered so
    // far is dropped and the parent starts its own.
    if (n == kChain) return InverseOfLocal(*this, parent_->InverseTransformPoint(world));
    chain[n++] = o;
  }
  // The root was stored last, so taking entries from the end goes from world space down to this
  // object.
  Vec3 p = world;
  while (n > 0) p = InverseOfLocal(*chain[--n], p);
  return p;
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
  // A refused component that was passed in is freed on return, as the parameter owns it.
  if (!component || component->object_) return nullptr;
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  engine_->ComponentsChanged(this);
  if (destroyed_) {
    // Dies with its object; never registered, never called.
    c->destroyed_ = true;
    c->anchor_.Invalidate();
    return c;
  }
  engine_->RegisterComponent(c);
  if (ActiveInHierarchy()) engine_->ActivateComponent(c);
  return c;
}

std::vector<Component*> Object::Components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    // Destroyed components can still sit in components_, so they are filtered out here.
    if (!c->destroyed_) out.push_back(c.get());
  }
  return out;
}

Object* CloneMap::Map(const Object* original) const {
  auto it = objects_.find(original);
  return it != objects_.end() ? it->second : const_cast<Object*>(original);
}

Component* CloneMap::Map(const Component* original) const {
  auto it = components_.find(original);
  return it != components_.end() ? it->second : const_cast<Component*>(original);
}

}  // namespace engine
