/*
 * Checks tweens and the position spring by stepping frames of 1/60 s and reading the object's
 * values. Begin starts a tween on an object, or restarts the one of that type it already has. It
 * also clears the finish callbacks, so a callback has to be added after Begin.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "widgets/Tween.h"

namespace widgets {
namespace {

using engine::Vec3;
using testing::WidgetTest;

class TweenTest : public WidgetTest {};

TEST_F(TweenTest, FinishCallbackFiresExactlyOnceAtTheTarget) {
  engine::Object* o = root_->CreateChild("Moving");
  o->SetLocalPosition({10, 0, 0});
  int finished = 0;
  TweenPosition* t = TweenPosition::Begin(*o, 0.5f, {110, 0, 0});
  EventDelegate::Add(t->onFinished, [&] { ++finished; });
  // At 15 / 60 = 0.25 s of 0.5 the object has covered half of the 100 units from its starting x of
  // 10.
  Frames(16);  // the first frame starts it, then 15 frames of 1/60 s: half way
  EXPECT_NEAR(o->LocalPosition().x, 60, 0.5);
  // A further second runs far past the end, so a callback that repeats on later frames would be
  // counted.
  Frames(60);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(o->LocalPosition(), (Vec3{110, 0, 0}));
  EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, RestartReusesTheTweenFromTheCurrentValueAndDropsTheOldCallback) {
  engine::Object* o = root_->CreateChild("Fading");
  auto* w = o->AddComponent<UIWidget>();
  int first = 0, second = 0;
  TweenAlpha* t = TweenAlpha::Begin(*o, 1.0f, 0.0f);
  EventDelegate::Add(t->onFinished, [&] { ++first; });
  // One starting frame and 30 more make 0.5 s, half of the fade from 1 to 0.
  Frames(31);
  float midway = w->Alpha();
  EXPECT_NEAR(midway, 0.5f, 0.02f);
  TweenAlpha* again = TweenAlpha::Begin(*o, 1.0f, 1.0f);
  EXPECT_EQ(again, t);
  EXPECT_EQ(o->GetComponents<TweenAlpha>().size(), 1u);
  // The new fade starts from the alpha on show, so an interrupted tween does not jump.
  EXPECT_FLOAT_EQ(again->from, midway);
  EventDelegate::Add(again->onFinished, [&] { ++second; });
  Frames(80);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(w->Alpha(), 1.0f);
}

TEST_F(TweenTest, ZeroOrNegativeDurationJumpsToTheEnd) {
  // The value is set inside Begin, but the callback waits for a later frame; otherwise one added
  // on the next line would miss it.
  for (float d : {0.0f, -1.0f}) {
    engine::Object* o = root_->CreateChild("Scaled");
    int finished = 0;
    TweenScale* t = TweenScale::Begin(*o, d, {2, 2, 2});
    EventDelegate::Add(t->onFinished, [&] { ++finished; });
    EXPECT_EQ(o->LocalScale(), (Vec3{2, 2, 2}));  // at once
    Frames(3);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(TweenTest, ReverseDelayAndPingPong) {
  engine::Object* o = root_->CreateChild("Turning");
  TweenRotation* t = TweenRotation::Begin(*o, 0.5f, {0, 0, 90});
  // Ten frames are about 0.17 s, short of the delay. The 60 after them take the total past delay
  // plus duration, 0.75 s.
  t->delay = 0.25f;
  Frames(10);  // still waiting
  EXPECT_NEAR(o->LocalEulerAngles().z, 0, 0.01);
  Frames(60);
  EXPECT_NEAR(o->LocalEulerAngles().z, 90, 0.01);
  int finished = 0;
  // Added once the forward run has ended, so the count covers only the reverse run.
  EventDelegate::Add(t->onFinished, [&] { ++finished; });
  t->PlayReverse();
  Frames(60);
  EXPECT_NEAR(o->LocalEulerAngles().z, 0, 0.01);
  EXPECT_EQ(finished, 1);

  TweenPosition* p = TweenPosition::Begin(*o, 0.5f, {100, 0, 0});
  p->style = TweenStyle::PingPong;
  Frames(1 + 45);  // 0.75 s: out and a half back
  EXPECT_NEAR(o->LocalPosition().x, 50, 1);
  // 0.75 s is one and a half durations, so x is 50 on the way back. A ping-pong tween has no end
  // and must still be playing.
  EXPECT_TRUE(p->IsPlaying());
}

TEST_F(TweenTest, SpringPositionArrivesAndReportsOnce) {
  engine::Object* o = root_->CreateChild("Spring");
  int finished = 0;
  SpringPosition* sp = SpringPosition::Begin(*o, {0, 300, 0}, 13);
  EventDelegate::Add(sp->onFinished, [&] { ++finished; });
  Frames(180);
  // The comparison is exact, so the spring has to land on its target and not merely come close to
  // it.
  EXPECT_EQ(o->LocalPosition(), (Vec3{0, 300, 0}));
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace widgets
