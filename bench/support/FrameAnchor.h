// What the frame benchmarks measure against, in the same run: the thread CPU time of a frame
// of an engine that holds nothing, and the count of dynamic_cast calls the program made.
//
//   const double empty = bench::EmptyFrameSeconds();       // mean of a tight loop
//   state.counters["x_empty"] = sceneMeanSeconds / empty;  // the ratio the budgets name
//   const long long before = bench::DynamicCasts();
//   Frame();
//   if (bench::DynamicCasts() != before) ...               // a frame looked something up
//
// Linking this library interposes the C++ runtime's __dynamic_cast in the program (the calls
// of the static libraries it links go through it).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

namespace bench {

// Thread CPU seconds since the thread started.
double ThreadCpuSeconds();
// Mean thread CPU seconds of one frame of an empty engine, over `frames` frames in a row.
double EmptyFrameSeconds(int frames = 4000);
// dynamic_cast calls that reached the runtime so far (casts the compiler resolves itself,
// such as upcasts, never do).
long long DynamicCasts();
// While a check counts: with CLIENT_BENCH_CAST_ABORT set in the environment, the first
// dynamic_cast aborts the program, so that a debugger's backtrace names its caller.
void WatchDynamicCasts(bool on);

// Runs the state's iterations, each timed by timedFrame() (thread CPU seconds of one frame),
// and names the mean against the empty frame ("x_empty") and the casts a frame made
// ("casts/frame").
template <class TimedFrame>
void TimeFrames(benchmark::State& state, TimedFrame&& timedFrame) {
  const double empty0 = EmptyFrameSeconds();
  const long long casts0 = DynamicCasts();
  double total = 0;
  for (auto _ : state) {
    const double t = timedFrame();
    total += t;
    state.SetIterationTime(t);
  }
  const double frames =
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["casts/frame"] = static_cast<double>(DynamicCasts() - casts0) / frames;
  state.counters["x_empty"] = total / frames / ((empty0 + EmptyFrameSeconds()) / 2);
}

}  // namespace bench
