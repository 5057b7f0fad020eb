/*
 * Gives the frame benchmarks their yardsticks: thread CPU time, the mean cost of an empty engine's
 * frame, and a running count of runtime casts. The interposed cast function bumps an atomic
 * counter, may abort if a watch is on, and then hands the call to the real one. Both atomics are
 * relaxed, since they order no other data.
 */
#include "FrameAnchor.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace __cxxabiv1 {
class __class_type_info;
}

namespace {

std::atomic<long long> g_casts{0};
std::atomic<bool> g_abortOnCast{false};

using CastFn = void* (*)(const void*, const __cxxabiv1::__class_type_info*,
                         const __cxxabiv1::__class_type_info*, std::ptrdiff_t);

CastFn RuntimeCast() {
  // RTLD_NEXT looks past this program's own definition, which would otherwise call itself without
  // end. The static keeps the lookup to one per process.
  static const CastFn real = [] {
    auto fn = reinterpret_cast<CastFn>(dlsym(RTLD_NEXT, "__dynamic_cast"));
    if (!fn) {
      std::fputs("no __dynamic_cast in the C++ runtime\n", stderr);
      std::abort();
    }
    return fn;
  }();
  return real;
}

}  // namespace

// The program's definition takes the place of the runtime's; the count is all it adds.
extern "C" void* __dynamic_cast(const void* object, const __cxxabiv1::__class_type_info* from,
                                const __cxxabiv1::__class_type_info* to, std::ptrdiff_t hint) {
  g_casts.fetch_add(1, std::memory_order_relaxed);
  if (g_abortOnCast.load(std::memory_order_relaxed)) std::abort();
  return RuntimeCast()(object, from, to, hint);
}

namespace bench {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double EmptyFrameSeconds(int frames) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  // Keeps the division below from being by zero: a request for 0 frames times one.
  if (frames < 1) frames = 1;
  double total = 0;
  for (int i = 0; i < frames; ++i) {
    // Timed frame by frame, as the scenes are, so the clock's own cost is in both.
    const double cpu0 = ThreadCpuSeconds();
    clock.Advance(1.0 / 30);
    engine.Frame();
    total += ThreadCpuSeconds() - cpu0;
  }
  return total / frames;
}

long long DynamicCasts() { return g_casts.load(std::memory_order_relaxed); }

void WatchDynamicCasts(bool on) {
  // The environment is read here, not in the cast path, so a cast costs one flag load. Passing
  // false always clears the flag.
  g_abortOnCast.store(on && std::getenv("CLIENT_BENCH_CAST_ABORT") != nullptr,
                      std::memory_order_relaxed);
}

}  // namespace bench
