#include "platform/base/Guid.h"

#include <fmt/core.h>

#include <random>

namespace gannet {

std::string NewGuid() {
  thread_local std::random_device device;
  const uint32_t words[] = {device(), device(), device(), device()};
  // The fixed bits say that the rest is random: version 4, variant 1.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16,
                     words[1] & 0xFFF, 0x8000 | words[2] >> 18, words[2] & 0xFFFF, words[3]);
}

}  // namespace gannet
