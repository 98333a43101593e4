#pragma once

#include <cstdint>

namespace gannet {

// One texture's share of the device's memory, counted for as long as this lives.
class TextureMemory {
public:
  explicit TextureMemory(int64_t bytes) : mBytes(bytes) { sTotal += bytes; }
  ~TextureMemory() { sTotal -= mBytes; }
  TextureMemory(const TextureMemory&) = delete;
  TextureMemory& operator=(const TextureMemory&) = delete;

  static int64_t TotalBytes() { return sTotal; }

private:
  static inline int64_t sTotal = 0;

  int64_t mBytes;
};

}  // namespace gannet
