#pragma once

#include <random>
#include <string>

namespace gannet::test {

// Bytes that neither compress nor repeat; the same ones for the same seed.
inline std::string Noise(size_t size, unsigned seed = 1) {
  std::minstd_rand random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(random() >> 8);
  }
  return bytes;
}

}  // namespace gannet::test
