#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// Keeps its object behind a moving target, smoothing both position and view direction.
class FollowCamera final : public Behaviour {
public:
  // Snaps the follow camera that was created last onto its target.
  static void FixPosition();

  Ref<GameObject> target;
  // Along the target's right and up, and backwards along its forward.
  Vector3 offset;
  // The share of the remaining way that a frame covers.
  float smoothSpeed = 0.1f;

private:
  void Awake() override { _ins = this; }
  void OnDestroy() override { _ins = nullptr; }
  void LateUpdate() override { Follow(smoothSpeed); }
  void Follow(float share);

  static Ref<FollowCamera> _ins;
};

}  // namespace gannet
