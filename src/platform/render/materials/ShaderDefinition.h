#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/materials/PropertyId.h"
#include "platform/render/materials/RenderState.h"

namespace gannet {

// Queues up to this one are drawn first and front to back, the others back to front.
inline constexpr int LAST_OPAQUE_QUEUE = 2500;
inline constexpr int GEOMETRY_QUEUE = 2000;
inline constexpr int TRANSPARENT_QUEUE = 3000;

struct PropertyDeclaration {
  PropertyId id;
  PropertyKind kind;
  // For a texture, the colour that is read while none is set.
  Vector4 defaultValue;
};

// One setting of a pass: a constant, or a float property of the material.
struct StateSetting {
  template <class Constant>
  explicit StateSetting(Constant value) : constant(static_cast<int>(value)) {}

  int constant;
  PropertyId property;
};

struct ShaderPass {
  std::string name;
  std::string code;
  StateSetting sourceColor{BlendMode::One};
  StateSetting destinationColor{BlendMode::Zero};
  StateSetting sourceAlpha{BlendMode::One};
  StateSetting destinationAlpha{BlendMode::Zero};
  StateSetting cull{CullMode::Back};
  StateSetting depthTest{CompareFunction::LessEqual};
  StateSetting depthWrite{true};
  StateSetting colorWrite{true};
  StencilState stencil;
};

// What a shader file says about itself. docs/rendering.md gives the format.
struct ShaderDefinition {
  static constexpr size_t MAX_KEYWORDS = 16;

  // Throws a FormatException that names the line.
  static ShaderDefinition Parse(std::string_view text);

  std::string name;
  int renderQueue = GEOMETRY_QUEUE;
  std::vector<PropertyDeclaration> properties;
  std::vector<std::string> keywords;
  std::vector<ShaderPass> passes;  // at least one
};

}  // namespace gannet
