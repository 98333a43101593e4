/*
 * Registers the animator's types with the type registry under "Engine." names, tying each name to
 * a member pointer or to a getter and setter. RegisterAnimatorTypes runs three helpers in turn:
 * one for the parts of a state machine, one for the controllers and one for the animator
 * component. The parts are Hidden and their fields are flagged Stored alone, while the animator's
 * own properties are flagged Lua as well.
 */
#include "platform/anim/Types.h"

#include "platform/anim/animator/Animator.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

// Goes from the inside out: each enum comes before the struct with a field of it, conditions
// before transitions, and states and transitions before the layer that lists them. Keep a new part
// ahead of the types that refer to it.
void DescribeMachineParts(TypeRegistry& types) {
  using Kind = AnimatorParameter::Kind;
  using Mode = AnimatorCondition::Mode;
  // The text beside each enumerator is independent of the C++ name, so renaming one does not
  // rename the other.
  types
      .Enum<Kind>("Engine.AnimatorParameterKind", {{"Float", Kind::Float},
                                                   {"Integer", Kind::Integer},
                                                   {"Bool", Kind::Bool},
                                                   {"Trigger", Kind::Trigger}})
      .Hidden();
  types
      .Enum<Mode>("Engine.AnimatorConditionMode", {{"If", Mode::If},
                                                   {"IfNot", Mode::IfNot},
                                                   {"Greater", Mode::Greater},
                                                   {"Less", Mode::Less},
                                                   {"Equals", Mode::Equals},
                                                   {"NotEqual", Mode::NotEqual}})
      .Hidden();
  // One value is registered whatever the kind, with no separate fields for floats, integers or
  // bools.
  types.Struct<AnimatorParameter>("Engine.AnimatorParameter")
      .Hidden()
      .Field("name", &AnimatorParameter::name, Stored)
      .Field("kind", &AnimatorParameter::kind, Stored)
      .Field("value", &AnimatorParameter::value, Stored);
  types.Struct<AnimatorCondition>("Engine.AnimatorCondition")
      .Hidden()
      .Field("parameter", &AnimatorCondition::parameter, Stored)
      .Field("mode", &AnimatorCondition::mode, Stored)
      .Field("threshold", &AnimatorCondition::threshold, Stored);
  types.Struct<AnimatorTransition>("Engine.AnimatorTransition")
      .Hidden()
      .Field("from", &AnimatorTransition::from, Stored)
      .Field("to", &AnimatorTransition::to, Stored)
      .Field("duration", &AnimatorTransition::duration, Stored)
      .Field("exitTime", &AnimatorTransition::exitTime, Stored)
      .Field("conditions", &AnimatorTransition::conditions, Stored);
  types.Struct<AnimatorState>("Engine.AnimatorState")
      .Hidden()
      .Field("name", &AnimatorState::name, Stored)
      .Field("clip", &AnimatorState::clip, Stored)
      .Field("speed", &AnimatorState::speed, Stored);
  // Transitions sit beside the states and not inside them; each gives its two ends through its own
  // from and to.
  types.Struct<AnimatorLayer>("Engine.AnimatorLayer")
      .Hidden()
      .Field("name", &AnimatorLayer::name, Stored)
      .Field("weight", &AnimatorLayer::weight, Stored)
      .Field("states", &AnimatorLayer::states, Stored)
      .Field("transitions", &AnimatorLayer::transitions, Stored);
}

// The common base is registered first, then the two kinds of controller that name it as theirs.
void DescribeControllers(TypeRegistry& types) {
  using Override = AnimatorOverrideController;
  types.Class<RuntimeAnimatorController, Asset>("Engine.RuntimeAnimatorController");
  // Parameters are reached directly, but layers go through GetLayers and SetLayers, so whatever
  // SetLayers does beyond assigning also happens when the registry sets them. A plain field would
  // skip that.
  types.Class<AnimatorController, RuntimeAnimatorController>("Engine.AnimatorController")
      .Field("parameters", &AnimatorController::parameters, Stored)
      .Property("layers", &AnimatorController::GetLayers, &AnimatorController::SetLayers, Stored);
  types.Class<Override, RuntimeAnimatorController>("Engine.AnimatorOverrideController")
      .Field("controller", &Override::controller, Stored)
      .Field("overrides", &Override::overrides, Stored)
      .Method("GetClip", &Override::GetClip);
}

void DescribeAnimator(TypeRegistry& types) {
  using Culling = AnimatorCullingMode;
  // Unlike the enums of the machine parts, this one is not Hidden; the animator's cullingMode,
  // which is flagged Lua, uses it.
  types.Enum<Culling>("Engine.AnimatorCullingMode",
                      {{"AlwaysAnimate", Culling::AlwaysAnimate},
                       {"CullUpdateTransforms", Culling::CullUpdateTransforms},
                       {"CullCompletely", Culling::CullCompletely}});
  // Defaults belongs to the method named just before it and fills that method's last parameters:
  // Play without them gets ANY_LAYER and 0.0f, GetCurrentStateName gets 0. A method put between
  // the two would take the defaults over. SetTrigger is the one method here that is flagged
  // Listener.
  types.Class<Animator, Behaviour>("Engine.Animator")
      .Property("runtimeAnimatorController", &Animator::GetRuntimeAnimatorController,
                &Animator::SetRuntimeAnimatorController, Lua | Stored)
      .Field("speed", &Animator::speed, Lua | Stored)
      .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable, Lua | Stored)
      .Field("cullingMode", &Animator::cullingMode, Lua | Stored)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", &Animator::SetTrigger, Lua | Listener)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("GetBool", &Animator::GetBool)
      .Method("Play", &Animator::Play)
      .Defaults(Animator::ANY_LAYER, 0.0f)
      .Method("GetCurrentStateName", &Animator::GetCurrentStateName)
      .Defaults(0);
}

}  // namespace

void RegisterAnimatorTypes(TypeRegistry& types) {
  DescribeMachineParts(types);
  DescribeControllers(types);
  DescribeAnimator(types);
}

}  // namespace gannet
