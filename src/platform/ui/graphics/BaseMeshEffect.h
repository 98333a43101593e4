#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace gannet {

// Reworks the mesh of the graphic on its object after each rebuild. Only enabled effects run, in
// the order of the components. A subclass that overrides a hook calls the inherited one.
class BaseMeshEffect : public UIBehaviour {
public:
  virtual void ModifyMesh(VertexStream& mesh) = 0;

  // Null when the object has none.
  Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }

  void SetGraphicDirty() const {
    if (const Ref<Graphic> graphic = GetGraphic()) {
      graphic->SetVerticesDirty();
    }
  }
};

}  // namespace gannet
