#pragma once

#include <map>
#include <optional>

#include "platform/anim/clips/AnimationClip.h"

namespace gannet {

struct AnimatorParameter {
  enum class Kind { Float, Integer, Bool, Trigger };

  std::string name;
  Kind kind = Kind::Float;
  double value = 0;  // 0 or 1 for a flag or a trigger
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  std::string parameter;
  Mode mode = Mode::If;
  double threshold = 0;
};

// It is taken when all its conditions hold and the exit time, if there is one, has been reached.
struct AnimatorTransition {
  std::string from;  // empty for any other state
  std::string to;
  float duration = 0;             // of the cross-fade, in seconds
  std::optional<float> exitTime;  // in lengths of the clip
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // may be none
  float speed = 1;
};

// One state machine. It starts in its first state, and later layers override earlier ones.
struct AnimatorLayer {
  std::string name;
  float weight = 1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // -1 when there is none.
  int FindState(std::string_view stateName) const;
};

class AnimatorController;

// What an animator plays: a controller, or one with some clips replaced.
class RuntimeAnimatorController : public Asset {
public:
  virtual const AnimatorController* GetMachine() const = 0;
  virtual Ref<AnimationClip> ClipFor(const AnimatorState& state) const { return state.clip; }
};

// The parameters and state machines that animators share.
class AnimatorController final : public RuntimeAnimatorController {
public:
  std::vector<AnimatorParameter> parameters;

  const std::vector<AnimatorLayer>& GetLayers() const { return mLayers; }
  // Raises for a layer without states and for a transition that names an unknown one.
  void SetLayers(std::vector<AnimatorLayer> layers);

  const AnimatorController* GetMachine() const override { return this; }

private:
  std::vector<AnimatorLayer> mLayers;
};

class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
  Ref<AnimatorController> controller;
  std::map<std::string, Ref<AnimationClip>> overrides;  // by the name of the clip replaced

  // The clip that plays in place of the controller's clip of this name: its replacement, or itself.
  // Null when the controller has no such clip.
  Ref<AnimationClip> GetClip(std::string_view name) const;

  const AnimatorController* GetMachine() const override { return controller; }
  Ref<AnimationClip> ClipFor(const AnimatorState& state) const override;
};

}  // namespace gannet
