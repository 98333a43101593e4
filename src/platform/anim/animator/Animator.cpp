/*
 * Runs one state machine per layer of a controller and blends the clips of their states into a
 * pose. The controller is shared and only read here; the animator has its own copy of the
 * parameters and a LayerRun for each layer, which Reset rebuilds together, so an index into
 * mLayers also fits the controller's layers. On each Animate, a layer first advances, taking at
 * most one transition and moving its clocks, and then blends the state it leaves and the one it is
 * in. The blender applies the result after the last layer.
 */
#include "platform/anim/animator/Animator.h"

#include "platform/base/Console.h"

namespace gannet {

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
  // Setting the same controller again keeps the running states and parameters.
  if (controller != mController.Get()) {
    mController = controller;
    Reset();
  }
}

const AnimatorController* Animator::Machine() const {
  return mController ? mController->GetMachine() : nullptr;
}

// A fresh LayerRun stands at state 0 and time 0; that state exists because SetLayers refuses a
// layer without states. With no controller both lists stay empty.
void Animator::Reset() {
  mParameters.clear();
  mLayers.clear();
  if (const AnimatorController* machine = Machine()) {
    mParameters = machine->parameters;
    for (const AnimatorLayer& layer : machine->GetLayers()) {
      mLayers.emplace_back().bindings.resize(layer.states.size());
    }
  }
}

void Animator::OnDisable() {
  // Disabling only this component, with its object still active, keeps the states.
  if (!keepAnimatorStateOnDisable && !GetGameObject().IsActiveInHierarchy()) {
    Reset();
  }
}

int Animator::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(mParameters, name, &AnimatorParameter::name);
  return found == mParameters.end() ? -1 : static_cast<int>(found - mParameters.begin());
}

int Animator::FindParameterOrWarn(std::string_view name) const {
  const int index = FindParameter(name);
  if (index < 0) {
    Console::LogWarning(
        fmt::format("the animator of \"{}\" has no parameter \"{}\"", GetName(), name));
  }
  return index;
}

void Animator::SetParameter(std::string_view name, double value) {
  if (const int index = FindParameterOrWarn(name); index >= 0) {
    mParameters[index].value = value;
  }
}

double Animator::GetParameter(std::string_view name) const {
  const int index = FindParameterOrWarn(name);
  return index < 0 ? 0 : mParameters[index].value;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const AnimatorController* machine = Machine();
  for (int i = 0; machine && InRange(mLayers, i); ++i) {
    const AnimatorLayer& candidate = At(machine->GetLayers(), i);
    // A layer that is not asked for counts as one without the state, so a wrong layer number ends
    // in the warning below.
    const int state = layer == ANY_LAYER || layer == i ? candidate.FindState(stateName) : -1;
    if (state >= 0) {
      // From lengths of the clip to seconds: 0.5 of a clip of 2 seconds starts at 1. A state
      // without a clip has length 0 and starts at 0.
      const double time = normalizedTime * LengthOf(candidate.states[state]);
      mLayers[i].current = {state, std::isfinite(time) ? time : 0};
      // Ends a running cross-fade, so the new state has the full weight at once.
      mLayers[i].fadeLeft = 0;
      return;
    }
  }
  Console::LogWarning(
      fmt::format("the animator of \"{}\" has no state \"{}\"", GetName(), stateName));
}

std::string Animator::GetCurrentStateName(int layer) const {
  if (!Machine() || !InRange(mLayers, layer)) {
    return {};
  }
  return At(At(Machine()->GetLayers(), layer).states, mLayers[layer].current.state).name;
}

// Asks the controller and not the state, so that a replaced clip counts with its own length.
float Animator::LengthOf(const AnimatorState& state) const {
  const Ref<AnimationClip> clip = mController->ClipFor(state);
  return clip ? clip->GetLength() : 0;
}

void Animator::Animate() {
  const AnimatorController* machine = Machine();
  if (!machine) {
    return;
  }
  // A speed that is not finite stands still, since NaN added to a clock would stay in it. A
  // negative one runs backwards.
  const float deltaTime = std::isfinite(speed) ? Time::DeltaTime() * speed : 0;
  // The last layer comes first, because later layers override earlier ones.
  for (int i = static_cast<int>(mLayers.size()) - 1; i >= 0; --i) {
    const AnimatorLayer& layer = At(machine->GetLayers(), i);
    LayerRun& run = mLayers[i];
    Advance(layer, run, deltaTime);
    // The share of the state being left: with 0.2 of 0.5 seconds to go it is 0.4, and the current
    // state gets 0.6. The test also keeps a fade of length 0 from dividing by zero.
    const float leaving = run.fadeLeft > 0 ? run.fadeLeft / run.fadeLength : 0;
    Blend(layer, run, run.leaving, leaving * layer.weight);
    Blend(layer, run, run.current, (1 - leaving) * layer.weight);
    mBlender->EndLayer();
  }
  mBlender->Apply();
}

void Animator::Advance(const AnimatorLayer& layer, LayerRun& run, float deltaTime) {
  // The first due transition in the layer's order wins, and the others wait for the next frame.
  for (const AnimatorTransition& transition : layer.transitions) {
    if (IsDue(transition, layer, run.current)) {
      Take(transition, layer, run);
      break;
    }
  }
  // Comes after the transition, so a state just entered already moves in this frame. The state
  // being left plays on during the fade.
  for (Cursor* cursor : {&run.current, &run.leaving}) {
    cursor->time += deltaTime * At(layer.states, cursor->state).speed;
  }
  // The absolute value lets a fade end when the animator runs backwards too.
  run.fadeLeft = std::max(run.fadeLeft - std::abs(deltaTime), 0.0f);
}

bool Animator::IsDue(const AnimatorTransition& transition, const AnimatorLayer& layer,
                     const Cursor& cursor) const {
  const AnimatorState& state = At(layer.states, cursor.state);
  // With an empty `from`, any state but the target itself qualifies, so the transition does not
  // restart the state it leads to.
  if (transition.from.empty() ? transition.to == state.name : transition.from != state.name) {
    return false;
  }
  // The clock is not wrapped, so a looping clip stays past its exit time: 0.75 of 2 seconds is
  // reached at 1.5 and still holds at 2.1.
  if (transition.exitTime && cursor.time < *transition.exitTime * LengthOf(state)) {
    return false;
  }
  return std::ranges::all_of(transition.conditions,
                             [this](const AnimatorCondition& each) { return Holds(each); });
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  using Mode = AnimatorCondition::Mode;
  // Looked up without a warning, as this runs on every frame. An unknown parameter counts as 0, so
  // IfNot holds for it.
  const int index = FindParameter(condition.parameter);
  const double value = index < 0 ? 0 : mParameters[index].value;
  switch (condition.mode) {
    case Mode::If:
      return value != 0;
    case Mode::IfNot:
      return value == 0;
    case Mode::Greater:
      return value > condition.threshold;
    case Mode::Less:
      return value < condition.threshold;
    case Mode::Equals:
      return value == condition.threshold;
    case Mode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

void Animator::Take(const AnimatorTransition& transition, const AnimatorLayer& layer,
                    LayerRun& run) {
  // Triggers are used up only here, when the transition is taken; one that was merely tested stays
  // set. Other kinds keep their values.
  for (const AnimatorCondition& condition : transition.conditions) {
    const int index = FindParameter(condition.parameter);
    if (index >= 0 && mParameters[index].kind == AnimatorParameter::Kind::Trigger) {
      mParameters[index].value = 0;
    }
  }
  // The old state moves over with its clock, and a state still fading out from an earlier
  // transition is dropped. The target was checked by SetLayers, so FindState finds it.
  run.leaving = std::exchange(run.current, {layer.FindState(transition.to), 0});
  run.fadeLength = run.fadeLeft = transition.duration;
}

void Animator::Blend(const AnimatorLayer& layer, LayerRun& run, const Cursor& cursor,
                     float weight) {
  if (const Ref<AnimationClip> clip = mController->ClipFor(At(layer.states, cursor.state))) {
    // Wrapped only for sampling; the cursor keeps its full time for IsDue. A state without a clip
    // adds nothing to the blend.
    const float time = clip->WrapTime(cursor.time, clip->wrapMode);
    mBlender->Blend(*clip, At(run.bindings, cursor.state), time, weight);
  }
}

}  // namespace gannet
