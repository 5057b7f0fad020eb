// The client's copy of the server clock: set from every ServerTick reply and advanced every
// frame by the unscaled frame time, in single precision as the server's other clients do, so
// that countdowns agree to the nanosecond between replies.
//
//   net::ServerClock clock;
//   clock.Set(reply.Tick, reply.Time);
//   clock.Advance(engine.UnscaledDeltaTime());   // 0.016f adds 16,000,001 ns
//   int64_t now = clock.Tick();
#pragma once

#include <cstdint>

#include "base/NanoTicks.h"

namespace net {

class ServerClock {
 public:
  static constexpr int64_t BaseSec = base::kNanoPerSec;  // ticks per second

  // The step of one frame: ticks per second as a float times the seconds, truncated. A time
  // outside what an int64 holds (or not a number) gives no step rather than an undefined one.
  static int64_t Step(float unscaledDeltaSeconds) {
    const float step = static_cast<float>(BaseSec) * unscaledDeltaSeconds;
    constexpr float kLimit = 9.2e18f;  // below INT64_MAX in float
    if (!(step > -kLimit && step < kLimit)) return 0;
    return static_cast<int64_t>(step);
  }

  void Set(int64_t tick, int64_t time) {
    getServertick = tick;
    getServerTime = time;
  }
  void Advance(float unscaledDeltaSeconds) {
    const int64_t step = Step(unscaledDeltaSeconds);
    // A server clock near the end of the range stops there.
    getServertick = base::SaturatingAdd(getServertick, step);
    getServerTime = base::SaturatingAdd(getServerTime, step);
  }
  int64_t Tick() const { return getServertick; }
  int64_t Time() const { return getServerTime; }

  int64_t getServertick = 0;
  int64_t getServerTime = 0;
};

}  // namespace net
