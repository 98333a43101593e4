#pragma once

#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace gannet {

// A text that leans: by `skewX` over its height and by `skewY` over its width.
class SkewedText : public Text {
public:
  float skewX = 0;
  float skewY = 0;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
};

// The whole texture of its sprite on a parallelogram.
class SkewedImage : public Image {
public:
  float skewX = 0;
  float skewY = 0;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
};

// The polygon of a five-axis radar chart. Its points go anticlockwise, ending with the top one.
class DrawImge : public Image {
public:
  static constexpr int POINT_COUNT = 5;

  // Of `radius`, for each point.
  std::vector<float> raido = std::vector<float>(POINT_COUNT, 1.0f);
  float radius = 50;

  // Nothing is redrawn before `SetNativeVal`.
  void SetRaidoVal(int index, float val) { At(raido, index) = val; }
  void SetNativeVal() { SetVerticesDirty(); }

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
};

}  // namespace gannet
