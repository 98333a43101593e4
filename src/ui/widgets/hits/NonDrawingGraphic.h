#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace gannet {

// A touch area: pointers hit its rectangle, and nothing is drawn.
class NonDrawingGraphic final : public Graphic {
public:
  void SetVerticesDirty() override {}
  void SetMaterialDirty() override {}

private:
  void OnPopulateMesh(VertexStream& mesh) override { mesh.Clear(); }
};

}  // namespace gannet
