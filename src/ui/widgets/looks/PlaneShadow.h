#pragma once

#include "platform/render/materials/MaterialPropertyBlock.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Renderer;

// Gives the renderers at and below it one more material, which draws them flattened onto a plane.
class PlaneShadow : public Behaviour {
public:
  Vector3 mLightDir{0};  // the way the light travels
  Vector3 mPlaneDir{0};  // the plane's normal
  float mDistance = 0;   // of the plane from the origin, along its normal
  Color mColor;
  // Otherwise the values count only when it is enabled.
  bool mEnableUpdate = false;

protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void Update() override;
  void Calculate();

  std::vector<Ref<Renderer>> renderers;
  MaterialPropertyBlock materialPropertyBlock;
};

}  // namespace gannet
