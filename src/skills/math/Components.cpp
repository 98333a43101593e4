/*
 * Joins components into text and mixes them into hashes. Both hash functions shift each item by
 * its position before the XOR, so the order of the items counts.
 */
#include "skills/math/Components.h"

#include <bit>

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"

namespace gannet::skills::components {
namespace {

// Positions run from 0 to 3; a higher one would read past the table. A hash of 8 becomes 8, 32, 2
// and 4 at the four positions.
int32_t Shifted(int32_t hash, size_t position) {
  constexpr int RIGHT_SHIFTS[] = {0, 0, 2, 1};
  return position == 1 ? hash << 2 : hash >> RIGHT_SHIFTS[position];
}

}  // namespace

void ThrowBadIndex(std::string_view typeName) {
  throw IndexOutOfRangeException("Invalid {} index!", typeName);
}

std::string Join(std::span<const float> values, std::string_view format,
                 std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    text.append(i > 0 ? separator : "").append(FormatNumber(values[i], format));
  }
  return text;
}

int32_t Hash(std::span<const float> values) {
  int32_t hash = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    // The two zeros are equal, so they must hash alike.
    hash ^= Shifted(values[i] == 0 ? 0 : std::bit_cast<int32_t>(values[i]), i);
  }
  return hash;
}

int32_t CombineHashes(std::span<const int32_t> hashes) {
  int32_t hash = 0;
  for (size_t i = 0; i < hashes.size(); ++i) {
    // Hashes 1 and 2 give 1 ^ 8 = 9, while 2 and 1 give 2 ^ 4 = 6.
    hash ^= Shifted(hashes[i], i);
  }
  return hash;
}

}  // namespace gannet::skills::components
