#pragma once

#include <cstdint>

namespace gannet {

// The process's heap, in bytes. Lua's memory is part of it.
struct MemoryUsage {
  static MemoryUsage Now();

  int64_t Unused() const { return reserved - allocated; }

  int64_t allocated = 0;
  // What the allocator has taken from the system.
  int64_t reserved = 0;
};

}  // namespace gannet
