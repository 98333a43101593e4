#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace gannet {

class Component;
class Graphic;
class Material;

// The steps that the facades of several kinds of graphic share.
namespace graphic {

void SetRaycastTarget(Graphic& element, bool isTarget);
// The alpha stays.
void SetRgb(Graphic& element, Color color);

// Asks the UI shader for grey through the vertex colour. `marker` and `light` are in bytes.
void MarkGray(Graphic& element, bool toGray, float marker, float light);
void SetGrayInChildren(const Component& element, bool gray, bool forceRefresh);

// Null without an element, and for the default material, which everything shares.
Material* CustomMaterial(const Graphic* element);
void SetUVOffset(const Graphic* element, Vector2 offset);
void SetUVOffset(const Graphic* element, Vector4 offset, float degree);

}  // namespace graphic

}  // namespace gannet
