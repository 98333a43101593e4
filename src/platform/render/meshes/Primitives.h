#pragma once

#include "platform/render/meshes/Mesh.h"

namespace gannet {

// The shared mesh of this name, or null. "Quad" (facing -Z), "Cube" and "Sphere" are one unit
// across; "Plane" (facing up) is ten.
Ref<Mesh> FindPrimitiveMesh(std::string_view name);

}  // namespace gannet
