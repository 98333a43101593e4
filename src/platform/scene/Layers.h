#pragma once

#include <cstdint>
#include <string_view>

namespace gannet {

// The 32 layers that scene objects are on. A mask has one bit for each.
class Layers {
public:
  static constexpr int COUNT = 32;
  static constexpr int DEFAULT = 0;
  static constexpr int IGNORE_RAYCAST = 2;
  static constexpr int UI = 5;

  // -1 and the empty text for an unknown one.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);

  // 0 for a layer that does not exist.
  static constexpr int Bit(int layer) {
    return layer >= 0 && layer < COUNT ? static_cast<int>(1u << layer) : 0;
  }
  static int Mask(std::string_view name) { return Bit(NameToLayer(name)); }
};

}  // namespace gannet
