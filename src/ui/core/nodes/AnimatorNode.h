#pragma once

#include "platform/anim/animator/Animator.h"
#include "ui/core/nodes/DynamicResNode.h"

namespace gannet {

// Loads an animator's controller, always at once. It keeps the one it has, whatever its name.
class AnimatorNode : public DynamicResNode<Animator, RuntimeAnimatorController> {
public:
  void LoadAsync() override { Load(); }

protected:
  bool CheckRes(std::string_view) override {
    return dest && HasHandle() && dest->GetRuntimeAnimatorController();
  }

  void OnLoad(RuntimeAnimatorController* res) override {
    if (dest) {
      dest->SetRuntimeAnimatorController(res);
    }
  }
};

}  // namespace gannet
