#pragma once

#include <optional>
#include <span>

#include "platform/base/Geometry.h"
#include "platform/render/materials/RenderState.h"

namespace gannet {

class Material;
class Mesh;
class PropertySheet;
class SortingGroup;
class Texture;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A run of a mesh's triangles, drawn with every pass of a material. What it points at must stay as
// it is until the camera has drawn.
struct DrawItem {
  Mesh* mesh = nullptr;
  size_t firstIndex = 0;
  size_t indexCount = 0;
  Material* material = nullptr;
  Matrix4x4 objectToWorld;

  // Each comes before the next, and all before the material. The texture is "_MainTex".
  Texture* texture = nullptr;
  const PropertySheet* slotProperties = nullptr;
  const PropertySheet* properties = nullptr;

  // At most MAX_BONES, from mesh space to object space, for a mesh with bone weights.
  std::span<const Matrix4x4> bones;

  // Masking for the UI's shaders. The rectangle is in the space of the mesh's positions.
  std::optional<Rect> clipRect;
  bool alphaClip = false;  // transparent pixels leave the stencil buffer alone
  bool colorWrite = true;
  StencilState stencil;  // unless disabled, it replaces the shader's
  // False where no vertex has the colour that asks the UI's image shaders for grey, as a canvas
  // knows of its batches. They then grey pixels only where _Gray or _IsGray asks.
  bool mayHaveGreyVertices = true;

  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // A small whole mesh of positions, colours and first UVs, which may be moved into world space to
  // share a draw with its like.
  bool mergeable = false;
  // For a blit: the positions are in clip space already, whatever the view.
  bool coversTarget = false;
};

// Where draws stand among the others: by layer, then order, then render queue, then distance, then
// the sequence they were added in. The opaque queues come before all of that.
struct DrawOrder {
  int sortingLayerID = 0;
  int sortingOrder = 0;
  Vector3 position;  // in the world
  SortingGroup* group = nullptr;

  // For a canvas: all count as the transparent queue, whatever their materials say.
  bool keepSequence = false;
};

}  // namespace gannet
