#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Keeps an object, or else all children of its own, hidden for a while each time it is enabled.
class XDelayActive final : public Behaviour {
public:
  float delayTime = 2;
  Ref<GameObject> activeObject;

  void doActive() { SetTargetsActive(true); }

private:
  void Awake() override { SetTargetsActive(false); }
  void OnEnable() override { StartCoroutine(ShowLater()); }
  void OnDisable() override;
  Task ShowLater();
  void SetTargetsActive(bool active);
};

}  // namespace gannet
