/*
 * Queues touches, keys, text and script lines and checks in which frame the engine's Input shows
 * them. A test queues first and then calls Step, which moves a manual clock on by 0.02 s and runs
 * one frame. State read from Input afterwards belongs to that frame alone, and frame breaks and
 * waits in the queue hold back what follows them.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "support/LogCapture.h"

namespace {

struct Inputs : ::testing::Test {
  void Step() {
    clock.Advance(0.02);
    engine.Frame();
  }
  // Declared before the engine, which is built on it and must be destroyed first.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::Input& in = engine.GetInput();
};

TEST_F(Inputs, EventsAreConsumedOneBatchPerFrame) {
  in.QueueTouch(0, engine::TouchPhase::Began, {10, 20});
  in.QueueBack();
  in.QueueWheel(1.5f);
  in.QueueText("hé");
  in.QueueFrameBreak();
  in.QueueTouch(0, engine::TouchPhase::Moved, {15, 20});
  Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.Touches()[0].phase, engine::TouchPhase::Began);
  EXPECT_TRUE(in.BackKeyDown());
  EXPECT_EQ(in.WheelDelta(), 1.5f);
  EXPECT_EQ(in.InputString(), "hé");
  Step();
  ASSERT_EQ(in.TouchCount(), 1);
  // From x = 10 in the previous frame to 15 now.
  EXPECT_EQ(in.Touches()[0].deltaPosition, (engine::Vec2{5, 0}));
  EXPECT_FALSE(in.BackKeyDown());
  EXPECT_EQ(in.WheelDelta(), 0.f);
  Step();
  // The touch never got an Ended, yet a frame without events lists no touches.
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST_F(Inputs, ScriptLines) {
  test::LogCapture logs;
  EXPECT_TRUE(in.QueueScriptLine("tap 100 200"));
  EXPECT_TRUE(in.QueueScriptLine("type hello world"));
  EXPECT_TRUE(in.QueueScriptLine("back"));
  Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.Touches()[0].position, (engine::Vec2{100, 200}));
  // A tap takes two frames, Began and then Ended, so the text and the back key queued after it
  // arrive in the third.
  Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.Touches()[0].phase, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(in.InputString(), "hello world");
  EXPECT_TRUE(in.BackKeyDown());

  EXPECT_TRUE(in.QueueScriptLine("drag 0 0 30 0 3"));
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    Step();
    for (const auto& t : in.Touches()) xs.push_back(t.position.x);
  }
  // Three moves of 30 / 3 = 10 after the start at 0, then the release at the last position: five
  // frames in total.
  EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 30, 30}));

  for (const char* bad : {"wait -1", "frames x", "tap 1", "tap x y", "touch 0 flying 1 2",
                          "wheel nan", "jump", "drag 0 0 1 1 0", "key nosuchkey"}) {
    EXPECT_FALSE(in.QueueScriptLine(bad)) << bad;
  }
  EXPECT_FALSE(in.HasQueued());
  // One warning for each of the nine lines, and nothing of them is left in the queue.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 9) << logs.All();
}

TEST_F(Inputs, ScriptWaitsHoldLaterLinesBack) {
  // The result counts the refused lines: only "bogus line" here, as the comment line is accepted.
  EXPECT_EQ(in.QueueScript("# log in first\nwait 1\nback\nbogus line\nframes 2\nback\n"), 1);
  std::vector<int64_t> backFrames;
  // The bound of 60 frames ends the loop even if a wait never finishes.
  for (int i = 0; i < 60 && in.HasQueued(); ++i) {
    Step();  // 0.02 s each
    if (in.BackKeyDown()) backFrames.push_back(engine.FrameCount());
  }
  // The wait starts in frame 1 (0.02 s) and ends at 1.02 s, frame 51; two empty frames
  // follow, and the second back.
  ASSERT_EQ(backFrames.size(), 2u);
  EXPECT_EQ(backFrames[0], 51);
  EXPECT_EQ(backFrames[1], 54);
}

}  // namespace
