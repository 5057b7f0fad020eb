/*
 * Checks that callbacks and delayed calls tied to a component fall silent once it is destroyed,
 * and that delayed calls otherwise fire once, in order and on the right clock. The fixture steps a
 * manual clock and runs one frame at a time, with one object and its component ready for each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/DelayedCall.h"
#include "engine/Engine.h"

namespace {

struct Screen : engine::Component {
  int replies = 0;
  int calls = 0;
  void OnReply(int code) { replies += code; }
};

struct Weak : ::testing::Test {
  void Step(double dt) {
    clock.Advance(dt);
    engine.Frame();
  }
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::Object* obj = engine.CreateObject("Screen");
  Screen* screen = obj->AddComponent<Screen>();
};

TEST_F(Weak, BoundCallbackIsANoOpOnceTheReceiverIsDestroyed) {
  auto cb =
      engine::BindWeak(screen->WeakAs<Screen>(), [](Screen& s, int code) { s.OnReply(code); });
  cb(3);
  EXPECT_EQ(screen->replies, 3);
  engine::WeakHandle<engine::Object> weakObj = obj->Weak();
  engine.Destroy(obj);
  EXPECT_TRUE(weakObj.Expired());
  // The handle expired at Destroy, before any frame ran, so this call must already do nothing.
  cb(4);  // the reply arrives after the screen closed
  Step(0.1);
  cb(5);  // and after its memory is gone (ASan would object)
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(Weak, PlainAnchorAndCasts) {
  struct Plain {
    engine::WeakAnchor anchor;
  };
  engine::WeakHandle<Plain> h;
  {
    Plain p;
    h = p.anchor.Make(&p);
    EXPECT_EQ(h.Get(), &p);
    // If the copy shared or replaced the anchor, the handle would no longer lead to the original.
    Plain copy = p;  // a copy gets its own anchor
    EXPECT_EQ(h.Get(), &p);
  }
  EXPECT_TRUE(h.Expired());
  engine::WeakHandle<engine::Component> base = screen->WeakSelf();
  EXPECT_EQ(base.Cast<Screen>().Get(), screen);
  struct Other : engine::Component {};
  // A cast to the wrong type gives an expired handle, not a mistyped pointer.
  EXPECT_TRUE(base.Cast<Other>().Expired());
}

TEST_F(Weak, DelayedCallFiresOnceAfterItsTime) {
  engine::CallLater(*screen, 2.0, [this] { ++screen->calls; });
  Step(1.5);
  EXPECT_EQ(screen->calls, 0);
  // 1.5 + 0.5 reaches exactly 2.0, and a call is due at its time, not after it.
  Step(0.5);
  EXPECT_EQ(screen->calls, 1);
  Step(5);
  EXPECT_EQ(screen->calls, 1);
}

TEST_F(Weak, DelayedCallIsDroppedWhenItsOwnerDies) {
  int fired = 0;
  engine::DelayedCallHandle h = engine::CallLater(*screen, 1.0, [&fired] { ++fired; });
  engine.Destroy(obj);
  EXPECT_FALSE(h.Pending());
  Step(2);
  EXPECT_EQ(fired, 0);
}

TEST_F(Weak, DelayedCallsCancelRealTimeAndOrder) {
  std::vector<int> order;
  engine.SetTimeScale(0);  // a paused game: scaled calls wait, real ones run
  auto cancelled = engine::CallLater(
      *screen, 0.5, [&] { order.push_back(0); }, engine::TimeKind::Real);
  engine::CallLater(
      *screen, 0.2, [&] { order.push_back(2); }, engine::TimeKind::Real);
  engine::CallLater(
      *screen, 0.1, [&] { order.push_back(1); }, engine::TimeKind::Real);
  engine::CallLater(*screen, 0.1, [&] { order.push_back(9); });
  engine::CallNextFrame(*screen, [&] { order.push_back(-1); });
  cancelled.Cancel();
  cancelled.Cancel();
  screen->SetEnabled(false);  // disabling does not drop them
  Step(1);
  // The next-frame call comes first, then the real-time ones by due time (0.1 before 0.2), not by
  // the order they were made in.
  EXPECT_EQ(order, (std::vector<int>{-1, 1, 2}));
  engine.SetTimeScale(1);
  // Scaled time stood still until now, so the 0.1 s call only comes due in this step.
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{-1, 1, 2, 9}));
  EXPECT_EQ(engine.GetDelayedCalls().PendingCount(), 0u);
}

TEST_F(Weak, CallMadeInsideACallWaitsForTheNextFrame) {
  int inner = 0;
  engine::CallNextFrame(*screen, [&] { engine::CallNextFrame(*screen, [&] { ++inner; }); });
  Step(0.1);
  EXPECT_EQ(inner, 0);
  Step(0.1);
  EXPECT_EQ(inner, 1);
}

}  // namespace
