/*
 * Provides a shared generator, seeded from the clock on first use and returned by reference so
 * that callers advance the same sequence.
 */
#include "town/TownRandom.h"

#include <ctime>

namespace town {

base::Random& TownRandom() {
  static base::Random rng(static_cast<uint32_t>(std::time(nullptr)));
  return rng;
}

// Range excludes its upper bound: RandomInclusive(1, 3) asks for Range(1, 4). max must stay below
// INT_MAX, or max + 1 overflows.
int RandomInclusive(int min, int max) { return TownRandom().Range(min, max + 1); }

}  // namespace town
