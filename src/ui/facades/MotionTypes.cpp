/*
 * Registers the tween, animator, animation and Spine operations of XUITransformMotion as static
 * methods of one type. It is all one chained statement, which hands names and function addresses
 * to the registry; no tween or animation is touched by it. The type is registered as XUITransform
 * although the C++ class is XUITransformMotion, so a search for the full name of either one does
 * not lead to all uses of the other.
 */
#include "platform/types/TypeRegistry.h"
#include "ui/facades/Types.h"
#include "ui/facades/XUITransformMotion.h"

namespace gannet {

// A method added to XUITransformMotion needs its own line here. A second overload of a name that
// is listed without Pick needs Pick on both lines, since the plain address then becomes ambiguous
// and no longer compiles.
void RegisterMotionFacadeTypes(TypeRegistry& types) {
  using Motion = XUITransformMotion;
  // Each Defaults fills the trailing parameters of the Static above it, in order: false, false and
  // -1 are the last three of PlayTweensOnTransform, so a caller may leave out one, two or all
  // three from the right. Overloads under one name differ in count or type. DoTweenLocalPosition
  // takes seven parameters, or nine with an Ease and an Action at the end. SetSpineAnimation names
  // its target by two ints or by a Transform pointer, so it has five parameters or four.
  types.Statics("Gannet.FastUI.XUITransform")
      .Static("DoTweenPosition", &Motion::DoTweenPosition)
      .Static("DoTweenLocalPosition",
              Pick<int, int, float, float, float, float, bool>(&Motion::DoTweenLocalPosition))
      .Static("DoTweenLocalPosition",
              Pick<int, int, float, float, float, float, bool, Ease, Action>(
                  &Motion::DoTweenLocalPosition))
      .Static("DoTweenLocalPositionCurve", &Motion::DoTweenLocalPositionCurve)
      .Static("DoTweenAnchoredPosition", &Motion::DoTweenAnchoredPosition)
      .Defaults(Ease::Unset)
      .Static("DoTweenAnchoredPositionWithCall", &Motion::DoTweenAnchoredPositionWithCall)
      .Static("DoTweenAnchoredPositionWithBessier", &Motion::DoTweenAnchoredPositionWithBessier)
      .Static("DoTweenLocalRotation", &Motion::DoTweenLocalRotation)
      .Static("DoTweenLocalScale", &Motion::DoTweenLocalScale)
      .Static("DoTweenLocalScaleWithCall", &Motion::DoTweenLocalScaleWithCall)
      .Static("DoTweenWidth", &Motion::DoTweenWidth)
      .Static("DoTweenStopAll", &Motion::DoTweenStopAll)
      .Static("DoTweenKillAll", &Motion::DoTweenKillAll)
      .Static("PlayTweensOnTransform", &Motion::PlayTweensOnTransform)
      .Defaults(false, false, -1)
      .Static("StopTweensOnTransform", &Motion::StopTweensOnTransform)
      .Static("PlayTweensOnTransformById", &Motion::PlayTweensOnTransformById)
      .Defaults(false)
      .Static("PlayTweensReverseOnTransform", &Motion::PlayTweensReverseOnTransform)
      .Defaults(false)
      .Static("PlayTweensReverseOnTransformById", &Motion::PlayTweensReverseOnTransformById)
      .Static("CompleteTweensOnTransform", &Motion::CompleteTweensOnTransform)
      .Static("PauseTweensOnTransform", &Motion::PauseTweensOnTransform)
      .Static("ReloadTweensOnTransform", &Motion::ReloadTweensOnTransform)
      .Static("SetAnimatorState", &Motion::SetAnimatorState)
      .Static("SetAnimatorInteger", &Motion::SetAnimatorInteger)
      .Static("PlayAnimator", Pick<int, int, std::string_view, int>(&Motion::PlayAnimator))
      .Static("PlayAnimator",
              Pick<int, int, int, std::string_view, const Value&>(&Motion::PlayAnimator))
      .Static("StopAnimation", &Motion::StopAnimation)
      .Static("PlayAnimation", Pick<int, int, std::string_view>(&Motion::PlayAnimation))
      .Static("PlayAnimation", Pick<int, int, std::string_view, float>(&Motion::PlayAnimation))
      .Static("PlayAnimationWithScale", &Motion::PlayAnimationWithScale)
      .Static("SetLive2dPlayAnim", &Motion::SetLive2dPlayAnim)
      .Static("SetSpineAnimation",
              Pick<int, int, std::string_view, bool, std::string_view>(&Motion::SetSpineAnimation))
      .Static("SetSpineAnimation", Pick<Transform*, std::string_view, bool, std::string_view>(
                                       &Motion::SetSpineAnimation))
      .Static("SetSpineAnimationImmediate", &Motion::SetSpineAnimationImmediate)
      .Static("SetSpineMaskInteraction",
              Pick<int, int, SpriteMaskInteraction>(&Motion::SetSpineMaskInteraction))
      .Static("SetSpineMaskInteraction",
              Pick<Transform*, SpriteMaskInteraction>(&Motion::SetSpineMaskInteraction))
      .Static("SetSpineAnimationRenderColor", &Motion::SetSpineAnimationRenderColor)
      .Static("SetSpineBoneFollowerEnable", &Motion::SetSpineBoneFollowerEnable)
      .Static("PlaySpineAnimation",
              Pick<int, int, const std::vector<std::string>&, const std::vector<bool>&>(
                  &Motion::PlaySpineAnimation))
      .Static("PlaySpineAnimation",
              Pick<int, int, int, std::string_view, bool>(&Motion::PlaySpineAnimation))
      .Static("PlaySpineAnimationToEnd", &Motion::PlaySpineAnimationToEnd)
      .Static("PlayGraphicSpineAnimation", &Motion::PlayGraphicSpineAnimation);
}

}  // namespace gannet
