// Animation states that call their listener's target by name.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conquest/AnimatorEvents.h"
#include "engine/Engine.h"

namespace conquest {
namespace {

// Calls AnimatorEventCB's enter and exit methods directly to show how a state reaches a named
// callback on another object. The behaviour is attached for "Upgrade" alone, looks up the listener
// on the animated object, and calls that listener's target by name. `heard` keeps the calls in
// order, so it proves both which states fire and when.
TEST(AnimatorEventsTest, AttachedStatesCallTheTargetByNameAndOthersDoNot) {
  engine::ManualClock clock;
  engine::Engine e{clock};
  engine::Object* target = e.CreateObject("Target");
  std::vector<std::string> heard;
  auto* calls = target->AddComponent<NamedCallbacks>();
  calls->Add("AnimationStartCB", [&] { heard.push_back("start"); });
  calls->Add("Finished", [&] { heard.push_back("finished"); });
  engine::Object* animated = e.CreateObject("Animated");
  auto* anim = animated->AddComponent<engine::Animation>();
  anim->AddClip(std::make_shared<engine::AnimationClip>("Upgrade", 0.5f));
  anim->AddClip(std::make_shared<engine::AnimationClip>("Idle", 0.5f));
  auto* listener = animated->AddComponent<AnimatorEventListener>();
  listener->eventSendTarget = target;
  // The start name is left as it is, yet "start" is heard below, so its default matches
  // "AnimationStartCB".
  listener->animationEndCB = "Finished";
  auto cb = AnimatorEventCB::AttachTo(*anim, {"Upgrade"});

  cb->OnStateEnter(*animated, "Idle");
  cb->OnStateEnter(*animated, "Upgrade");
  cb->OnStateExit(*animated, "Upgrade");
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "finished"}));

  // A target without the name, or an animator without a listener, is no error.
  listener->animationStartCB = "Nobody";
  cb->OnStateEnter(*animated, "Upgrade");
  engine::Object* other = e.CreateObject("Other");
  cb->OnStateEnter(*other, "Upgrade");
  // Still the two calls from before: neither later enter added one.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(cb->animatorGameObj.Get(), other);
  EXPECT_EQ(cb->listener.Get(), nullptr);
}

}  // namespace
}  // namespace conquest
