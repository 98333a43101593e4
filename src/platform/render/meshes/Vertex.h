#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace gannet {

// One vertex of any mesh, the UI's included.
struct Vertex {
  Vector3 position;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;

  bool operator==(const Vertex&) const = default;
};

// Bits for the members of a Vertex that reach the shader beside the position. It reads the
// defaults above for the others, which cost no memory on the device.
struct VertexChannels {
  static constexpr unsigned NORMAL = 1;
  static constexpr unsigned TANGENT = 2;
  static constexpr unsigned COLOR = 4;
  static constexpr unsigned UV0 = 8;
  static constexpr unsigned UV1 = 16;
  static constexpr unsigned UV2 = 32;
  static constexpr unsigned UV3 = 64;
  static constexpr unsigned ALL = 127;
};

// Bone matrices of one draw; with the other uniforms they fit the least that a phone must offer.
inline constexpr int MAX_BONES = 56;
// Bones of one skinned mesh. A mesh of more than MAX_BONES is drawn in runs of triangles, each with
// a palette of the bones that it uses.
inline constexpr size_t MAX_SKIN_BONES = 1024;

struct BoneWeight {
  std::array<uint8_t, 4> bones{};
  Vector4 weights{1, 0, 0, 0};
};

}  // namespace gannet
