/*
 * Implements a clock that follows the machine and one that moves on request. RealClock takes
 * monotonic time from steady_clock and dates from system_clock, so a changed date does not disturb
 * Now. ManualClock derives both from now_.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "base/NanoTicks.h"

namespace engine {

namespace {
int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClock::RealClock() : origin_(SteadyNanos()) {}

double RealClock::Now() const {
  // The subtraction is done in integers, before the conversion to double can round a large tick
  // count.
  return static_cast<double>(SteadyNanos() - origin_ + skipped_) * 1e-9;
}

void RealClock::Skip(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) {
    skipped_ +=
        static_cast<int64_t>(std::llround(seconds * static_cast<double>(base::kNanoPerSec)));
  }
}

int64_t RealClock::UtcNowNanos() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void RealClock::Sleep(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
}

int64_t ManualClock::UtcNowNanos() const {
  return utcStart_ +
         static_cast<int64_t>(std::llround(now_ * static_cast<double>(base::kNanoPerSec)));
}

void ManualClock::Advance(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) now_ += seconds;
}

void ManualClock::SetUtcNowNanos(int64_t nanos) {
  // Solves for the start that makes UtcNowNanos return nanos now: with now_ at 5 s, the start is
  // nanos minus 5,000,000,000.
  utcStart_ =
      nanos - static_cast<int64_t>(std::llround(now_ * static_cast<double>(base::kNanoPerSec)));
}

}  // namespace engine
