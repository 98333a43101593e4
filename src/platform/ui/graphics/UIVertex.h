#pragma once

#include "platform/render/meshes/Vertex.h"

namespace gannet {

// Graphics build the renderer's own vertices, so batching copies them as they are.
using UIVertex = Vertex;

inline UIVertex MakeUIVertex(Vector2 position, Color32 color, Vector2 uv) {
  UIVertex vertex;
  vertex.position = Vector3(position, 0);
  vertex.color = color;
  vertex.uv0 = Vector4(uv, 0, 0);
  return vertex;
}

}  // namespace gannet
