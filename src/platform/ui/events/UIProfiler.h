#pragma once

#include "platform/types/Object.h"

namespace gannet {

// Marks the moments at which controls raise their events, for a profiler that listens.
struct UIProfiler {
  static inline Callback<void(std::string_view marker, const Object& control)> onMarker;
};

}  // namespace gannet
