// Animation states that call out by name: an AnimatorEventCB attached to states of an animator
// tells the AnimatorEventListener on the animator's object when one of them is entered or left,
// and the listener calls the method of that name on its target, through the target's
// NamedCallbacks (a registry in place of calling methods by name on every component).
//
//   auto* calls = target->AddComponent<conquest::NamedCallbacks>();
//   calls->Add("AnimationEndCB", [] { Done(); });
//   auto* listener = animated->AddComponent<conquest::AnimatorEventListener>();
//   listener->eventSendTarget = target;
//   conquest::AnimatorEventCB::AttachTo(*animated->GetComponent<engine::Animation>(), {"Upgrade"});
//
// A target without a callback of the name is no error: nothing happens. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/WeakHandle.h"

namespace conquest {

class NamedCallbacks : public engine::Clonable<NamedCallbacks> {
 public:
  void Add(const std::string& name, std::function<void()> callback);
  // Runs every callback of the name; false when there is none.
  bool Call(const std::string& name);

 private:
  std::map<std::string, std::vector<std::function<void()>>> callbacks_;
};

class AnimatorEventListener : public engine::Clonable<AnimatorEventListener> {
 public:
  engine::Object* eventSendTarget = nullptr;
  std::string animationStartCB = "AnimationStartCB";
  std::string animationEndCB = "AnimationEndCB";

  void OnAnimationStart() { Send(animationStartCB); }
  void OnAnimationEnd() { Send(animationEndCB); }

 private:
  void Send(const std::string& name);
};

// The behaviour on a set of an animator's states; it keeps the listener of the last animator
// object it saw.
class AnimatorEventCB {
 public:
  explicit AnimatorEventCB(std::set<std::string> states) : states_(std::move(states)) {}
  // Chains onto the animator's state notifications (keeping those already set).
  static std::shared_ptr<AnimatorEventCB> AttachTo(engine::Animation& animator,
                                                   std::set<std::string> states);

  void OnStateEnter(engine::Object& animatorObject, const std::string& state);
  void OnStateExit(engine::Object& animatorObject, const std::string& state);

  engine::WeakHandle<engine::Object> animatorGameObj;
  engine::WeakHandle<AnimatorEventListener> listener;

 private:
  AnimatorEventListener* Listener(engine::Object& animatorObject);
  std::set<std::string> states_;
};

}  // namespace conquest
