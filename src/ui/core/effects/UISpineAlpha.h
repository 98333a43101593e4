#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class SkeletonAnimation;

// Holds the 2D skeletons at and below its object at one alpha, frame after frame.
class UISpineAlpha : public Behaviour {
public:
  float _alpha = 0;
  std::vector<Ref<SkeletonAnimation>> skeletonRenderer;

  float GetAlpha() const { return _alpha; }
  void SetAlpha(float value);

  // Collects the skeletons anew.
  void Init();
  void UpdateAlpha();

  void OnEnable() override { Init(); }
  void OnDestroy() override { skeletonRenderer.clear(); }

protected:
  void Start() override { Init(); }
  void OnDisable() override { skeletonRenderer.clear(); }

private:
  void Update() override { UpdateAlpha(); }
};

}  // namespace gannet
