// The manual clock for tests lives in the engine (engine/Clock.h) so that engine code and
// any test can use it; this header adds the frame-stepping shortcut tests want.
//
//   engine::ManualClock clock;
//   engine::Engine engine(clock);
//   test::RunFrames(engine, clock, 3, 1.0 / 30);   // three frames of a 30th of a second
#pragma once

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace test {

using ManualClock = engine::ManualClock;

inline void RunFrames(engine::Engine& engine, engine::ManualClock& clock, int frames,
                      double frameSeconds) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance(frameSeconds);
    engine.Frame();
  }
}

}  // namespace test
