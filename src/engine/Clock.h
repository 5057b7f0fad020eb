// Time sources of the engine. The engine reads one Clock at the start of each frame and
// derives every time value from it; nothing else in the program reads the machine clock.
//
//   engine::RealClock clock;                 // the executable
//   engine::ManualClock clock;               // tests: time moves only when told
//   engine::Engine e(clock);
//   clock.Advance(120.0); e.Frame();         // a 120-second wait, in microseconds
//
// UTC is given as server ticks: int64 nanoseconds since 1970-01-01 00:00:00 UTC
// (base::DateTime::FromServerTicks turns it into a date). The manual clock's UTC moves
// with its monotonic time from a chosen start.
//
// Hazards: Now() must never go backwards; ManualClock::Advance rejects negative steps.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds from an arbitrary origin.
  virtual double Now() const = 0;
  // Wall clock, nanoseconds since 1970-01-01 UTC.
  virtual int64_t UtcNowNanos() const = 0;
  // Waits for the given seconds (the executable's frame pacing); the manual clock only
  // advances.
  virtual void Sleep(double seconds) = 0;
  // Moves monotonic time on at once, as a device asleep in the background sees it on waking;
  // the wall clock is left alone. Negative or NaN steps are ignored.
  virtual void Skip(double seconds) = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double Now() const override;
  int64_t UtcNowNanos() const override;
  void Sleep(double seconds) override;
  void Skip(double seconds) override;

 private:
  int64_t origin_ = 0;   // steady_clock nanoseconds at construction
  int64_t skipped_ = 0;  // nanoseconds skipped since
};

class ManualClock final : public Clock {
 public:
  // 2020-01-01 00:00:00 UTC, so that tests see a fixed date.
  static constexpr int64_t kDefaultUtcStart = 1'577'836'800'000'000'000;

  explicit ManualClock(int64_t utcStartNanos = kDefaultUtcStart) : utcStart_(utcStartNanos) {}
  double Now() const override { return now_; }
  int64_t UtcNowNanos() const override;
  void Sleep(double seconds) override { Advance(seconds); }
  void Skip(double seconds) override { Advance(seconds); }

  // Moves time forward; negative or NaN steps are ignored.
  void Advance(double seconds);
  // Changes the wall clock only (a device whose date was changed).
  void SetUtcNowNanos(int64_t nanos);

 private:
  double now_ = 0;
  int64_t utcStart_;
};

}  // namespace engine
