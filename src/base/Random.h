// A seeded source of random numbers (xorshift128), so that a seed replays the same sequence
// on every machine.
//
//   base::Random rng(42);
//   int die = rng.Range(1, 7);        // 1..6, the upper bound is exclusive for integers
//   float f = rng.Range(0.f, 1.f);    // 0..1, both bounds inclusive for floats
#pragma once

#include <cstdint>

namespace base {

class Random {
 public:
  explicit Random(uint32_t seed = 0) { Seed(seed); }

  void Seed(uint32_t seed);
  uint32_t NextUInt();
  // [0, 1] inclusive.
  float Value();
  // [min, max) for integers; returns min when max <= min.
  int32_t Range(int32_t min, int32_t max);
  // [min, max] for floats.
  float Range(float min, float max);

 private:
  uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace base
