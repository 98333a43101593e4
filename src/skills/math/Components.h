#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the vectors, the quaternion and the matrix do alike with their components.
namespace gannet::skills::components {

// Throws "Invalid <typeName> index!".
[[noreturn]] void ThrowBadIndex(std::string_view typeName);

// Each value in the number format `format`, with `separator` between them.
std::string Join(std::span<const float> values, std::string_view format,
                 std::string_view separator);

// Both take two to four items.
int32_t Hash(std::span<const float> values);
int32_t CombineHashes(std::span<const int32_t> hashes);

}  // namespace gannet::skills::components
