#include "base/Random.h"

namespace base {

void Random::Seed(uint32_t seed) {
  // Spread the seed over the state the usual way (a 32-bit LCG), never leaving it all zero.
  x_ = seed;
  y_ = x_ * 1812433253u + 1;
  z_ = y_ * 1812433253u + 1;
  w_ = z_ * 1812433253u + 1;
}

uint32_t Random::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

float Random::Value() {
  // 23 bits of mantissa, scaled so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float min, float max) {
  float t = Value();
  return min + (max - min) * t;
}

}  // namespace base
