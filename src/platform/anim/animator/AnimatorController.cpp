/*
 * Looks up and checks the state machines that animators share, and swaps clips in them. SetLayers
 * is the way in for layers, and its checks let an animator start in state 0 and follow transitions
 * without testing again. An override controller leaves the machine alone and changes only the
 * answer of ClipFor.
 */
#include "platform/anim/animator/AnimatorController.h"

#include "platform/base/StringMap.h"

namespace gannet {

// Of states with the same name, the first is found.
int AnimatorLayer::FindState(std::string_view stateName) const {
  const auto state = std::ranges::find(states, stateName, &AnimatorState::name);
  return state == states.end() ? -1 : static_cast<int>(state - states.begin());
}

void AnimatorController::SetLayers(std::vector<AnimatorLayer> layers) {
  // All layers are checked before any is stored, so a throw leaves the old ones in place.
  for (const AnimatorLayer& layer : layers) {
    if (layer.states.empty()) {
      throw FormatException("the layer \"{}\" has no states", layer.name);
    }
    for (const AnimatorTransition& transition : layer.transitions) {
      if (layer.FindState(transition.to) < 0 ||
          (!transition.from.empty() && layer.FindState(transition.from) < 0)) {
        throw FormatException("the transition from \"{}\" to \"{}\" names an unknown state",
                              transition.from, transition.to);
      }
    }
  }
  mLayers = std::move(layers);
}

Ref<AnimationClip> AnimatorOverrideController::GetClip(std::string_view name) const {
  if (!controller) {
    return nullptr;
  }
  for (const AnimatorLayer& layer : controller->GetLayers()) {
    for (const AnimatorState& state : layer.states) {
      // The name may be the clip's own or the one StateName makes of it.
      if (state.clip && (state.clip->GetName() == name ||
                         AnimationClip::StateName(state.clip->GetName()) == name)) {
        return ClipFor(state);
      }
    }
  }
  return nullptr;
}

Ref<AnimationClip> AnimatorOverrideController::ClipFor(const AnimatorState& state) const {
  // Replacements go by the name of the state's original clip. An entry that holds null counts as
  // none, and the original plays.
  const Ref<AnimationClip>* other = state.clip ? Find(overrides, state.clip->GetName()) : nullptr;
  return other && *other ? *other : state.clip;
}

}  // namespace gannet
