/*
 * Carries an animator's state changes to named callbacks on another object. AttachTo hooks the
 * animator, OnStateEnter and OnStateExit drop states outside the set, and the listener then calls
 * its start or end name on the target's NamedCallbacks.
 */
#include "conquest/AnimatorEvents.h"

#include "engine/Object.h"

namespace conquest {

void NamedCallbacks::Add(const std::string& name, std::function<void()> callback) {
  // An empty std::function is dropped here, because Call would throw on invoking it.
  if (callback) callbacks_[name].push_back(std::move(callback));
}

bool NamedCallbacks::Call(const std::string& name) {
  auto it = callbacks_.find(name);
  if (it == callbacks_.end()) return false;
  // A callback may add others: run the ones there were.
  const auto copy = it->second;
  for (const auto& cb : copy) cb();
  return true;
}

void AnimatorEventListener::Send(const std::string& name) {
  if (!eventSendTarget || eventSendTarget->IsDestroyed()) return;
  // A target with two NamedCallbacks components runs the name on both; the returned bool is not
  // used.
  for (auto* calls : eventSendTarget->GetComponents<NamedCallbacks>()) calls->Call(name);
}

std::shared_ptr<AnimatorEventCB> AnimatorEventCB::AttachTo(engine::Animation& animator,
                                                           std::set<std::string> states) {
  auto cb = std::make_shared<AnimatorEventCB>(std::move(states));
  auto object = animator.GetObject().Weak();
  auto enter = animator.onStateEnter;
  // The handler shares ownership of cb, so callers may drop the returned pointer. The object is
  // held weakly, and any earlier handler runs first.
  animator.onStateEnter = [cb, object, enter](const std::string& clip) {
    if (enter) enter(clip);
    if (engine::Object* o = object.Get()) cb->OnStateEnter(*o, clip);
  };
  auto exit = animator.onStateExit;
  animator.onStateExit = [cb, object, exit](const std::string& clip) {
    if (exit) exit(clip);
    if (engine::Object* o = object.Get()) cb->OnStateExit(*o, clip);
  };
  return cb;
}

AnimatorEventListener* AnimatorEventCB::Listener(engine::Object& animatorObject) {
  // A lookup that found nothing is cached too, so the listener must be on the object before its
  // first matching state event.
  if (animatorGameObj.Get() != &animatorObject) {
    animatorGameObj = animatorObject.Weak();
    auto* found = animatorObject.GetComponent<AnimatorEventListener>();
    listener = found ? found->WeakAs<AnimatorEventListener>()
                     : engine::WeakHandle<AnimatorEventListener>{};
  }
  return listener.Get();
}

void AnimatorEventCB::OnStateEnter(engine::Object& animatorObject, const std::string& state) {
  if (!states_.count(state)) return;
  if (auto* l = Listener(animatorObject)) l->OnAnimationStart();
}

void AnimatorEventCB::OnStateExit(engine::Object& animatorObject, const std::string& state) {
  if (!states_.count(state)) return;
  if (auto* l = Listener(animatorObject)) l->OnAnimationEnd();
}

}  // namespace conquest
