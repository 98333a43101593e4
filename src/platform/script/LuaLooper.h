#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/script/LuaState.h"

namespace gannet {

// Raises the beats of one state's start script: every frame, after every frame, and at every fixed
// step.
class LuaLooper : public Behaviour {
public:
  void SetState(LuaState& state);

private:
  struct Beat {
    LuaTable table;
    LuaFunction raise;
  };

  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  Beat mUpdate;
  Beat mLateUpdate;
  Beat mFixedUpdate;
};

}  // namespace gannet
