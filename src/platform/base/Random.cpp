/*
 * Draws every number from one shared Mersenne Twister, so each draw moves the sequence on and the
 * order of calls matters after a Seed.
 */
#include "platform/base/Random.h"

#include <random>

namespace gannet {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device()()};
  return generator;
}

}  // namespace

void Random::Seed(int64_t seed) {
  Generator().seed(static_cast<uint32_t>(seed));
}

float Random::Value() {
  // The top 24 bits fit a float exactly, so the largest draw gives exactly 1.
  return static_cast<float>(Generator()() >> 8) / 0xFFFFFF;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  // Scales a 32-bit draw down to 0 up to |span| - 1: a draw of 0x80000000 with a span of 6 gives
  // 3. A negative span counts downwards, so Range(5, 2) gives 5, 4 or 3.
  const auto step =
      static_cast<int64_t>(Generator()() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(min + (span < 0 ? -step : step));
}

}  // namespace gannet
