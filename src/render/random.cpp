// The random-number routine: one generator for the whole game, the same sequence on every machine
// for the same seed.
#include <cmath>

#include "render/render.h"

void SeedRandom(uint64_t seed) { RandomSource.seed(seed); }

Integer RandomInt(int low, int high) {
  // r in [0, 1) from the top 53 bits, the same on every machine.
  const double r = static_cast<double>(RandomSource() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<Integer>(static_cast<long>(std::floor((high - low + 1) * r)) + low);
}
