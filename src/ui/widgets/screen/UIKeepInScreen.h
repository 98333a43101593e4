#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class RectTransform;

// Pushes its node back inside the UI root after every frame's updates.
class UIKeepInScreen : public Behaviour {
public:
  bool judgmentWidth = false;
  bool judgmentHeight = false;

  // Left out of the test, so the node may stick out by this much.
  Vector2 offset{0, 0};
  float delayTime = 0;

  // Where the node started; it returns there when it is enabled again.
  Vector2 cachePosition{0, 0};

  // Moves the node inside along the chosen axes, and tells whether it already was.
  bool JudgmentUiInScreen(bool w, bool h);

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

private:
  float cur_delayTime = 0;
  Ref<RectTransform> cacheTrans;
  Ref<RectTransform> uiRoot;
};

}  // namespace gannet
