#pragma once

#include <cstdint>

namespace gannet {

// The main thread's random numbers. The same seed gives the same numbers on every machine.
class Random {
public:
  static void Seed(int64_t seed);

  // From 0 to 1, and from `min` to `max`, both ends included.
  static float Value();
  static float Range(float min, float max);

  // From `min` up to but not including `max`; `min` when the two are equal.
  static int Range(int min, int max);
};

}  // namespace gannet
