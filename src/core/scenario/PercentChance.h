#pragma once

#include "core/common/RandomSource.h"

namespace terravik {

// True with probability n/100: n of the numbers 1..100 are marked at random, then one more
// number is drawn. Only 1..100 make sense; any other n gives false.
bool PercentChance(int n, RandomSource& random);

} // namespace terravik
