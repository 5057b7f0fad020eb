// The one random source of the town's figures (group order, shuffles, thieves' hit points);
// tests seed it to replay a walk.
#pragma once

#include "base/Random.h"

namespace town {

base::Random& TownRandom();
// [min, max], both inclusive.
int RandomInclusive(int min, int max);

}  // namespace town
