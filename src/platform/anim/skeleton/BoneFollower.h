#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Keeps its object on a bone of a 2D skeleton, in the world or in the UI.
class BoneFollower final : public Behaviour {
public:
  Ref<GameObject> skeleton;  // the object that has it; without one, the nearest above
  std::string boneName;
  bool followBoneRotation = true;

private:
  void LateUpdate() override;
};

}  // namespace gannet
