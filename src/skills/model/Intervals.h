#pragma once

namespace gannet::skills {

// Whether two times lie in different ones of the spans (0, interval], (interval, 2 * interval] and
// so on. Times up to 0 count to the first. `interval` is above 0.
bool CrossesInterval(float from, float to, float interval);

}  // namespace gannet::skills
