#pragma once

#include <cstddef>
#include <functional>

namespace gannet::bench {

// Declares a figure and the most it may be; the body measures and returns it, in a process of its
// own: `GANNET_BENCH(lua_call, 1.3) { ...; return TimeRatio(ours, reference); }`.
#define GANNET_BENCH(name, limit)                                                    \
  double Measure_##name();                                                           \
  const bool REGISTERED_##name = ::gannet::bench::Add(#name, limit, Measure_##name); \
  double Measure_##name()

bool Add(const char* name, double limit, double (*measure)());

using Work = std::function<void()>;

// The shortest wall time of several rounds, in seconds.
double BestTime(const Work& work, int rounds = 9);

// One time over the other. The rounds alternate, so that a busy machine slows both alike.
double TimeRatio(const Work& measured, const Work& reference, int rounds = 15);

// How often the work calls `operator new` on this thread.
size_t CountAllocations(const Work& work);

}  // namespace gannet::bench
