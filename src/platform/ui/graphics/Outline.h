#pragma once

#include "platform/ui/graphics/BaseMeshEffect.h"

namespace gannet {

// Draws four copies of the mesh behind it in one colour, each moved along a diagonal.
class Outline final : public BaseMeshEffect {
public:
  Color GetEffectColor() const { return mColor; }
  Vector2 GetEffectDistance() const { return mDistance; }
  bool IsUseGraphicAlpha() const { return mUseGraphicAlpha; }
  void SetEffectColor(Color color);
  void SetEffectDistance(Vector2 distance);
  void SetUseGraphicAlpha(bool uses);

  void ModifyMesh(VertexStream& mesh) override;

private:
  Color mColor{0, 0, 0, 0.5f};
  Vector2 mDistance{1, -1};
  bool mUseGraphicAlpha = true;
};

}  // namespace gannet
