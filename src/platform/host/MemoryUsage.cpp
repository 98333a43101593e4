#include "platform/host/MemoryUsage.h"

#include <malloc.h>

namespace gannet {

MemoryUsage MemoryUsage::Now() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped one by one and counted apart from the arenas.
  return {static_cast<int64_t>(heap.uordblks + heap.hblkhd),
          static_cast<int64_t>(heap.arena + heap.hblkhd)};
}

}  // namespace gannet
