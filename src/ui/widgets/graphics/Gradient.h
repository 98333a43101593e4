#pragma once

#include "platform/base/Color.h"
#include "platform/ui/graphics/BaseMeshEffect.h"

namespace gannet {

// A mesh effect of two colours. A change of them shows at the graphic's next rebuild.
class TwoColorEffect : public BaseMeshEffect {
public:
  Color32 topColor{255, 255, 255, 255};
  Color32 bottomColor{0, 0, 0, 255};
};

// One gradient over the whole graphic, whose alpha stays. A mesh without height is all bottom.
class Gradient final : public TwoColorEffect {
public:
  void ModifyMesh(VertexStream& vh) override;
};

// A gradient of its own for each glyph or quad, alpha included.
class NewGradient final : public TwoColorEffect {
public:
  void ModifyMesh(VertexStream& vh) override;

private:
  std::vector<UIVertex> mTriangles;
};

}  // namespace gannet
