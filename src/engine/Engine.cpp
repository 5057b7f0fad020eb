#include "engine/Engine.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "base/DateTime.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DelayedCall.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Screen.h"
#include "engine/UpdatePass.h"

namespace engine {

namespace {

// Live engines, oldest first; the newest is current.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}

// The Update pass running now: its engine and the creation serial of the component in its
// Update (none outside the pass; frames never nest).
const Engine* updatingEngine = nullptr;
uint64_t updatingSerial = 0;
// A component's creation serial, read where the engine's access to it holds (set once by the
// first engine).
uint64_t (*serialOf)(const Component&) = nullptr;

// More fixed steps than this in one frame are dropped, so that one long frame (a paused
// debugger, a 120-second test step) cannot stall the next ones.
constexpr int kMaxFixedStepsPerFrame = 50;

std::string TypeName(const Component& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : raw;
  std::free(demangled);
  return name;
}

// A hook that throws is logged and the frame goes on.
template <class F>
void Guarded(Component* c, const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error(std::string(hook) + " of " + TypeName(*c) + " on '" + c->GetObject().Path() +
               "' threw: " + e.what());
  } catch (...) {
    log::Error(std::string(hook) + " of " + TypeName(*c) + " on '" + c->GetObject().Path() +
               "' threw");
  }
}

void PreOrder(Object* o, std::vector<Object*>& out) {
  out.push_back(o);
  for (Object* child : o->Children()) PreOrder(child, out);
}

}  // namespace

Engine::Engine(Clock& clock)
    : clock_(&clock),
      input_(std::make_unique<Input>()),
      screen_(std::make_unique<Screen>()),
      application_(std::make_unique<Application>(*this)),
      audio_(std::make_unique<AudioSettings>()),
      delayed_(std::make_unique<DelayedCallQueue>(*this)),
      scheduler_(std::make_unique<detail::RoutineScheduler>(*this)) {
  start_ = clock.Now();
  lastNow_ = start_;
  LiveEngines().push_back(this);
  serialOf = [](const Component& c) { return c.serial_; };
}

Engine::~Engine() {
  shuttingDown_ = true;
  quitRequested_ = true;
  SendQuit();
  // Objects created by OnDestroy hooks are destroyed in the next round; bounded so that a
  // hook that always creates one cannot keep us here.
  for (int round = 0; round < 16 && !roots_.empty(); ++round) {
    std::vector<Object*> roots = roots_;
    for (Object* r : roots) Destroy(r);
    FreeDestroyed();
  }
  scheduler_->StopEverything();
  FreeDestroyed();
  objects_.clear();
  components_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  resumedUpdaters_.clear();
  unstarted_.clear();
  std::erase(LiveEngines(), this);
}

Engine* Engine::Current() { return LiveEngines().empty() ? nullptr : LiveEngines().back(); }

base::DateTime Engine::UtcNow() const { return base::DateTime::FromServerTicks(UtcNowNanos()); }

Object* Engine::CreateObject(std::string name, Object* parent) {
  if (parent && parent->engine_ != this) parent = nullptr;
  auto owned = std::unique_ptr<Object>(new Object(*this, nextId_++, std::move(name)));
  Object* o = owned.get();
  objects_.emplace(o, std::move(owned));
  if (parent) {
    o->parent_ = parent;
    o->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(o);
    if (parent->destroyed_) {
      // A child made under a dying parent dies with it.
      o->destroyed_ = true;
      o->anchor_.Invalidate();
    }
  } else {
    roots_.push_back(o);
  }
  return o;
}

Object* Engine::CloneTree(const Object& src, CloneMap& map, std::vector<Component*>& added) {
  auto owned = std::unique_ptr<Object>(new Object(*this, nextId_++, src.name_));
  Object* o = owned.get();
  objects_.emplace(o, std::move(owned));
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->activeSelf_ = src.activeSelf_;
  o->localPosition_ = src.localPosition_;
  o->localRotation_ = src.localRotation_;
  o->localScale_ = src.localScale_;
  map.objects_[&src] = o;
  for (const auto& c : src.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> copy = c->Clone();
    if (!copy) continue;
    copy->object_ = o;
    map.components_[c.get()] = copy.get();
    added.push_back(copy.get());
    o->components_.push_back(std::move(copy));
  }
  for (const Object* child : src.children_) {
    if (child->destroyed_) continue;
    Object* cc = CloneTree(*child, map, added);
    cc->parent_ = o;
    o->children_.push_back(cc);
  }
  return o;
}

Object* Engine::Instantiate(const Object& original, Object* parent) {
  if (original.destroyed_ || original.engine_ != this || (parent && parent->destroyed_) ||
      (parent && parent->engine_ != this)) {
    log::Error("Instantiate refused for '" + original.Path() + "'");
    return nullptr;
  }
  CloneMap map;
  std::vector<Component*> added;
  Object* copy = CloneTree(original, map, added);
  copy->RefreshActiveInHierarchy(true);  // a root until it is placed
  for (Component* c : added) Guarded(c, "OnCloned", [&] { c->OnCloned(map); });
  copy->parent_ = parent;
  if (parent) {
    parent->children_.push_back(copy);
  } else {
    roots_.push_back(copy);
  }
  copy->RefreshActiveInHierarchy(true);
  for (Component* c : added) RegisterComponent(c);
  std::vector<Object*> order;
  PreOrder(copy, order);
  for (Object* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (o->ActiveInHierarchy() && !c->destroyed_) ActivateComponent(c);
    }
  }
  return copy;
}

namespace {

enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryHook = 7 };

}  // namespace

// The hooks a component's class overrides, found by comparing the functions its virtual calls
// reach with those of a bare component (g++'s bound member function extension); any other
// compiler visits every component in every pass, as if each overrode all three.
uint8_t Engine::FrameHooksOf(Component& c) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
  using Fn = void (*)(Component*);
  static Component* const bare = new Component();  // kept for the process
  uint8_t hooks = 0;
  if (reinterpret_cast<Fn>(c.*(&Component::FixedUpdate)) !=
      reinterpret_cast<Fn>(bare->*(&Component::FixedUpdate)))
    hooks |= kFixedUpdate;
  if (reinterpret_cast<Fn>(c.*(&Component::Update)) !=
      reinterpret_cast<Fn>(bare->*(&Component::Update)))
    hooks |= kUpdate;
  if (reinterpret_cast<Fn>(c.*(&Component::LateUpdate)) !=
      reinterpret_cast<Fn>(bare->*(&Component::LateUpdate)))
    hooks |= kLateUpdate;
  return hooks;
#pragma GCC diagnostic pop
#else
  (void)c;
  return kEveryHook;
#endif
}

void Engine::RegisterComponent(Component* c) {
  ++componentsAdded_;
  components_.push_back(c);
  c->serial_ = nextSerial_++;
  c->frameHooks_ = FrameHooksOf(*c);
  // The hook passes take it once it has started: a pass skips what has not, and the parts of
  // templates that stay hidden never start.
  unstarted_.push_back(c);
}

void Component::PauseUpdate() {
  if (!updatePaused_ && object_) GetEngine().PauseUpdate(this);
}

void Component::ResumeUpdate() {
  if (updatePaused_ && object_) GetEngine().ResumeUpdate(this);
}

void Engine::PauseUpdate(Component* c) {
  if (c->updatePaused_) return;
  c->updatePaused_ = true;
  if (c->inUpdateList_) pausedInList_ = true;
}

void Engine::ResumeUpdate(Component* c) {
  if (!c->updatePaused_) return;
  c->updatePaused_ = false;
  // Paused and resumed before the list was compacted: it never left.
  if (c->inUpdateList_ || !(c->frameHooks_ & kUpdate) || c->destroyed_) return;
  c->inUpdateList_ = true;
  resumedUpdaters_.push_back(c);
}

// Between passes: paused updaters leave the list, resumed ones rejoin it in creation order.
void Engine::JoinResumedUpdates() {
  if (pausedInList_) {
    pausedInList_ = false;
    std::erase_if(updaters_, [](Component* c) {
      if (!c->updatePaused_) return false;
      c->inUpdateList_ = false;
      return true;
    });
  }
  if (resumedUpdaters_.empty()) return;
  auto bySerial = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
  std::vector<Component*> resumed = std::move(resumedUpdaters_);
  resumedUpdaters_.clear();
  std::erase_if(resumed, [](Component* c) {
    if (!c->destroyed_ && !c->updatePaused_) return false;
    c->inUpdateList_ = false;  // paused again before it rejoined: its next resume brings it back
    return true;
  });
  std::sort(resumed.begin(), resumed.end(), bySerial);
  size_t mid = updaters_.size();
  updaters_.insert(updaters_.end(), resumed.begin(), resumed.end());
  std::inplace_merge(updaters_.begin(), updaters_.begin() + static_cast<std::ptrdiff_t>(mid),
                     updaters_.end(), bySerial);
}

void Engine::ActivateComponent(Component* c) {
  if (c->destroyed_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded(c, "Awake", [c] { c->Awake(); });
  }
  if (c->enabled_ && !c->enabledEffective_ && !c->destroyed_ && c->object_->ActiveInHierarchy()) {
    c->enabledEffective_ = true;
    if (!c->started_) startsPending_ = true;
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void Engine::DeactivateComponent(Component* c) {
  scheduler_->StopAll(c);
  if (c->enabledEffective_) {
    c->enabledEffective_ = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void Engine::PropagateActivation(Object* o, bool nowActive) {
  // Children whose own flag is off do not change.
  std::vector<Object*> affected;
  std::vector<Object*> stack{o};
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    affected.push_back(x);
    for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) {
      if ((*it)->activeSelf_) stack.push_back(*it);
    }
  }
  std::vector<WeakHandle<Object>> weak;
  weak.reserve(affected.size());
  for (Object* x : affected) weak.push_back(x->Weak());
  for (auto& w : weak) {
    Object* x = w.Get();
    if (!x) continue;
    for (size_t i = 0; i < x->components_.size(); ++i) {
      Component* c = x->components_[i].get();
      if (c->destroyed_) continue;
      // A hook may have flipped the state back meanwhile.
      if (nowActive && x->ActiveInHierarchy()) {
        ActivateComponent(c);
      } else if (!nowActive && !x->ActiveInHierarchy()) {
        DeactivateComponent(c);
      }
    }
  }
}

void Engine::NotifyParentChanged(Object* o) {
  std::vector<Object*> tree;
  PreOrder(o, tree);
  std::vector<WeakHandle<Component>> comps;
  for (Object* x : tree) {
    for (auto& c : x->components_) {
      if (!c->destroyed_ && c->awoken_) comps.push_back(c->WeakSelf());
    }
  }
  for (auto& w : comps) {
    if (Component* c = w.Get()) {
      Guarded(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
    }
  }
}

void Engine::Detach(Object* o) {
  auto& list = o->parent_ ? o->parent_->children_ : roots_;
  auto it = std::find(list.begin(), list.end(), o);
  if (it != list.end()) list.erase(it);
  o->parent_ = nullptr;
  ++treeGeneration_;
}

void Engine::ComponentsChanged(Object* o) {
  o->componentStamp_ = nextComponentStamp_++;
  if (!o->children_.empty()) ++treeGeneration_;
}

void Engine::DestroyChildren(Object* parent, const std::function<bool(const Object&)>& keep) {
  if (!parent) return;
  const std::vector<Object*> children = parent->children_;
  for (Object* c : children) {
    if (!keep || !keep(*c)) Destroy(c);
  }
}

void Engine::Destroy(Object* o) {
  if (!o || o->destroyed_ || o->engine_ != this) return;
  std::vector<Object*> tree;
  PreOrder(o, tree);
  for (Object* x : tree) {
    x->destroyed_ = true;
    x->anchor_.Invalidate();
  }
  Detach(o);
  destroyedObjects_.push_back(o);
  // Components are marked first so lookups made by the hooks skip them.
  std::vector<Component*> comps;
  for (Object* x : tree) {
    for (auto& c : x->components_) {
      if (!c->destroyed_) comps.push_back(c.get());
    }
  }
  for (Component* c : comps) {
    c->destroyed_ = true;
    c->anchor_.Invalidate();
  }
  for (Component* c : comps) DeactivateComponent(c);
  for (Component* c : comps) {
    delayed_->CancelAll(*c);
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_ || !c->object_ || c->object_->engine_ != this) return;
  c->destroyed_ = true;
  ComponentsChanged(c->object_);
  c->anchor_.Invalidate();
  DeactivateComponent(c);
  delayed_->CancelAll(*c);
  if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  destroyedComponents_.push_back(c);
}

void Engine::FreeDestroyed() {
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    auto gone = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(resumedUpdaters_, gone);
    std::erase_if(unstarted_, gone);
    std::vector<Component*> comps = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (Component* c : comps) {
      Object* o = c->object_;
      if (o->destroyed_) continue;  // goes with its object
      std::erase_if(o->components_,
                    [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::vector<Object*> objs = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    for (Object* top : objs) {
      std::vector<Object*> tree;
      PreOrder(top, tree);
      // Children first, so no object outlives its parent's memory.
      for (auto it = tree.rbegin(); it != tree.rend(); ++it) objects_.erase(*it);
    }
  }
}

Object* Engine::Find(std::string_view path, bool includeInactive) const {
  auto usable = [includeInactive](const Object* o) {
    return o && !o->destroyed_ && (includeInactive || o->ActiveInHierarchy());
  };
  if (path.find('/') != std::string_view::npos) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Object* r : roots_) {
      if (r->name_ != first) continue;
      Object* o = r->Find(rest);
      if (usable(o)) return o;
    }
    return nullptr;
  }
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!includeInactive && !o->activeSelf_) continue;
    if (o->name_ == path && usable(o)) return o;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

int Engine::AddFrameService(std::function<void()> service) {
  int id = nextServiceId_++;
  services_.push_back({id, std::move(service)});
  return id;
}

void Engine::RemoveFrameService(int id) {
  std::erase_if(services_, [id](const Service& s) { return s.id == id; });
}

void Engine::SetTimeScale(float scale) {
  if (!(scale >= 0) || !std::isfinite(scale)) {
    log::Warning("time scale refused");
    return;
  }
  timeScale_ = scale;
}

void Engine::SetFixedDeltaTime(float seconds) {
  if (seconds > 0 && std::isfinite(seconds)) fixedDelta_ = seconds;
}

template <class F>
void Engine::ForEachLiveComponent(F&& fn) {
  std::vector<WeakHandle<Component>> live;
  live.reserve(components_.size());
  for (Component* c : components_) {
    if (!c->destroyed_ && c->awoken_) live.push_back(c->WeakSelf());
  }
  for (auto& w : live) {
    if (Component* c = w.Get()) fn(c);
  }
}

void Engine::Frame() {
  if (inFrame_) {
    log::Error("Engine::Frame called from inside a frame; ignored");
    return;
  }
  inFrame_ = true;

  // 1. Clocks.
  double now = clock_->Now();
  unscaledDelta_ = std::max(0.0, now - lastNow_);
  lastNow_ = std::max(lastNow_, now);
  delta_ = unscaledDelta_ * timeScale_;
  time_ += delta_;
  unscaledTime_ = lastNow_ - start_;
  ++frameCount_;

  // 2. Input.
  input_->BeginFrame(unscaledTime_);

  // 3. Services.
  std::vector<int> ids;
  ids.reserve(services_.size());
  for (const Service& s : services_) ids.push_back(s.id);
  for (int id : ids) {
    auto it = std::find_if(services_.begin(), services_.end(),
                           [id](const Service& s) { return s.id == id; });
    if (it == services_.end()) continue;
    std::function<void()> fn = it->fn;  // the service may remove itself
    try {
      fn();
    } catch (const std::exception& e) {
      log::Error(std::string("frame service threw: ") + e.what());
    }
  }

  // Components added during a pass wait for the next frame's pass.
  auto pass = [](const std::vector<Component*>& list, auto&& call) {
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = list[i];
      if (!c->destroyed_ && c->enabledEffective_ && c->started_) call(c);
    }
  };

  // 4. Starts.
  if (startsPending_) {
    startsPending_ = false;  // an enable during the pass asks for the next one
    size_t n = unstarted_.size();
    std::vector<Component*> started;
    for (size_t i = 0; i < n; ++i) {
      Component* c = unstarted_[i];
      if (!c->destroyed_ && c->enabledEffective_ && !c->started_) {
        c->started_ = true;
        started.push_back(c);
        Guarded(c, "Start", [c] { c->Start(); });
      }
    }
    // The destroyed ones leave with the frame's deferred destruction.
    if (!started.empty()) {
      std::erase_if(unstarted_, [](Component* c) { return c->started_; });
      // The started components join the passes in creation order.
      auto bySerial = [](const Component* a, const Component* b) {
        return a->serial_ < b->serial_;
      };
      auto join = [&](std::vector<Component*>& list, auto&& wanted) {
        const size_t mid = list.size();
        for (Component* c : started)
          if (!c->destroyed_ && wanted(c)) list.push_back(c);
        if (list.size() == mid) return;
        std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid),
                           list.end(), bySerial);
      };
      join(fixedUpdaters_, [](Component* c) { return (c->frameHooks_ & kFixedUpdate) != 0; });
      join(updaters_, [](Component* c) {
        // Paused before it started, it joins when it resumes; resumed, it is on its way already.
        if (!(c->frameHooks_ & kUpdate) || c->inUpdateList_ || c->updatePaused_) return false;
        c->inUpdateList_ = true;
        return true;
      });
      join(lateUpdaters_, [](Component* c) { return (c->frameHooks_ & kLateUpdate) != 0; });
    }
  }

  // 5. Fixed steps.
  int steps = 0;
  while (fixedTime_ + fixedDelta_ <= time_ + 1e-9) {
    fixedTime_ += fixedDelta_;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedTime_ = time_;
      break;
    }
    pass(fixedUpdaters_,
         [](Component* c) { Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
  }

  // 6. Update.
  JoinResumedUpdates();
  updatingEngine = this;
  pass(updaters_, [](Component* c) {
    if (c->updatePaused_) return;
    updatingSerial = c->serial_;
    Guarded(c, "Update", [c] { c->Update(); });
  });
  updatingEngine = nullptr;
  updatingSerial = 0;
  JoinResumedUpdates();

  // 7. Routines and delayed calls.
  scheduler_->RunFrame();
  delayed_->RunDue();

  // 8. LateUpdate.
  pass(lateUpdaters_, [](Component* c) { Guarded(c, "LateUpdate", [c] { c->LateUpdate(); }); });

  if (quitRequested_) SendQuit();

  // 9. Deferred destruction.
  FreeDestroyed();
  inFrame_ = false;
}

bool UpdateTurnAhead(const Component& c) {
  return updatingSerial != 0 && &c.GetEngine() == updatingEngine && serialOf(c) > updatingSerial;
}

void Engine::RunRealTime(const std::function<bool()>& keepRunning) {
  while (!quitRequested_ && (!keepRunning || keepRunning())) {
    double begin = clock_->Now();
    Frame();
    int fps = application_->TargetFrameRate();
    if (fps > 0) {
      double wait = 1.0 / fps - (clock_->Now() - begin);
      if (wait > 0) clock_->Sleep(wait);
    }
  }
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachLiveComponent([paused](Component* c) {
    Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  });
}

void Engine::Quit() {
  quitRequested_ = true;
  if (!inFrame_) SendQuit();
}

void Engine::SendQuit() {
  if (quitSent_) return;
  quitSent_ = true;
  ForEachLiveComponent(
      [](Component* c) { Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!owner.IsActiveAndEnabled()) {
    log::Error("StartRoutine refused: " + TypeName(owner) + " on '" +
               (owner.object_ ? owner.GetObject().Path() : std::string("?")) +
               "' is inactive, disabled or destroyed");
    return RoutineHandle();
  }
  return scheduler_->Start(owner, std::move(routine));
}

void Engine::StopRoutines(Component& owner) { scheduler_->StopAll(&owner); }

}  // namespace engine
