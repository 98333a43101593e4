#pragma once

#include "platform/anim/animator/AnimatorController.h"
#include "platform/anim/clips/PoseBlender.h"
#include "platform/scene/AnimatedBehaviour.h"

namespace gannet {

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Plays the state machines of a controller on its object and those below. An unknown parameter or
// state is a warning, and reads as zero.
class Animator final : public AnimatedBehaviour {
public:
  static constexpr int ANY_LAYER = -1;

  float speed = 1;
  // Without it, deactivating the object puts states and parameters back to their first values.
  bool keepAnimatorStateOnDisable = false;
  // Kept for callers; an enabled animator always animates.
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

  Ref<RuntimeAnimatorController> GetRuntimeAnimatorController() const { return mController; }
  // Another controller starts afresh.
  void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);

  void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
  void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
  void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
  // It stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetParameter(name, 1); }
  void ResetTrigger(std::string_view name) { SetParameter(name, 0); }
  float GetFloat(std::string_view name) const { return static_cast<float>(GetParameter(name)); }
  int GetInteger(std::string_view name) const { return Truncate(GetParameter(name)); }
  bool GetBool(std::string_view name) const { return GetParameter(name) != 0; }

  // Goes to the state at once; any layer means the first that has it.
  void Play(std::string_view stateName, int layer = ANY_LAYER, float normalizedTime = 0);

  // Empty for a layer that does not exist.
  std::string GetCurrentStateName(int layer = 0) const;

private:
  struct Cursor {
    int state = 0;
    double time = 0;
  };

  struct LayerRun {
    Cursor current;
    Cursor leaving;
    float fadeLength = 0;
    float fadeLeft = 0;
    std::vector<PoseBlender::Binding> bindings;  // one for each state
  };

  void OnAttached() override { mBlender.emplace(GetGameObject()); }
  void OnDisable() override;
  void Animate() override;

  const AnimatorController* Machine() const;
  void Reset();
  float LengthOf(const AnimatorState& state) const;
  int FindParameter(std::string_view name) const;
  int FindParameterOrWarn(std::string_view name) const;
  void SetParameter(std::string_view name, double value);
  double GetParameter(std::string_view name) const;
  void Advance(const AnimatorLayer& layer, LayerRun& run, float deltaTime);
  bool IsDue(const AnimatorTransition& transition, const AnimatorLayer& layer,
             const Cursor& cursor) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Take(const AnimatorTransition& transition, const AnimatorLayer& layer, LayerRun& run);
  void Blend(const AnimatorLayer& layer, LayerRun& run, const Cursor& cursor, float weight);

  Ref<RuntimeAnimatorController> mController;
  std::vector<AnimatorParameter> mParameters;
  std::vector<LayerRun> mLayers;
  std::optional<PoseBlender> mBlender;
};

}  // namespace gannet
