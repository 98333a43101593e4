#include "skills/model/Intervals.h"

#include <cmath>

namespace gannet::skills {
namespace {

constexpr double MAX_SUBTRACTIONS = 4096;

// Designers' timings depend on how the subtractions round, so only long runs are divided instead.
double IntervalsBelow(float time, float interval) {
  const double ratio = double{time} / interval;
  if (ratio > MAX_SUBTRACTIONS) {
    return std::ceil(ratio) - 1;
  }
  int count = 0;
  for (; time > interval; time -= interval) {
    ++count;
  }
  return count;
}

}  // namespace

bool CrossesInterval(float from, float to, float interval) {
  return IntervalsBelow(from, interval) != IntervalsBelow(to, interval);
}

}  // namespace gannet::skills
