/*
 * Fills a TypeRegistry with the static operations of the element facades, pairing each C++
 * function with a type name and a method name given as strings. RegisterElementFacadeTypes is the
 * entry point and hands the same registry to four helpers, which share nothing else. Within a
 * helper each statement opens one type, and the chained calls add to that type until the
 * semicolon. The strings are separate from the C++ identifiers, so renaming a function leaves its
 * registered name as it was, and a new facade method is not registered until it gets a line here.
 */
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/facades/ContainerFacades.h"
#include "ui/facades/ControlFacades.h"
#include "ui/facades/Types.h"
#include "ui/facades/XUIEffect.h"
#include "ui/facades/XUILayoutLoopMoveGroup.h"
#include "ui/facades/XUIScrollRect.h"
#include "ui/widgets/banners/PageScrollRect.h"

namespace gannet {
namespace {

// Signatures follow ControlFacades.h through the function addresses, but the Pick lists and the
// Defaults values have to be changed by hand when a parameter changes there.
void DescribeControlFacades(TypeRegistry& types) {
  // Defaults speaks for the Static just above it: true is the playSound of SetOnClickFunc, so a
  // call may stop after the Action. A line put between the two would move the default to another
  // method. SetOnPressedFunc is overloaded and its bare address would be ambiguous, so Pick spells
  // out the wanted parameters: three for one, five for the other, with delay and interval before
  // the Action.
  types.Statics("Gannet.FastUI.XUIButton")
      .Static("Get", &XUIButton::Get)
      .Static("SetButtonEnabled", &XUIButton::SetButtonEnabled)
      .Static("SetActive", &XUIButton::SetActive)
      .Static("SetInteractable", &XUIButton::SetInteractable)
      .Static("GetInteractable", &XUIButton::GetInteractable)
      .Static("SetOnClickFunc", &XUIButton::SetOnClickFunc)
      .Defaults(true)
      .Static("SetOnPressedFunc", Pick<int, int, const Action&>(&XUIButton::SetOnPressedFunc))
      .Static("SetOnPressedFunc",
              Pick<int, int, float, float, const Action&>(&XUIButton::SetOnPressedFunc))
      .Static("SetOnPressInterval", &XUIButton::SetOnPressInterval)
      .Static("SetAlphaHitThreshold", &XUIButton::SetAlphaHitThreshold)
      .Static("SetTargetGraphicColor", &XUIButton::SetTargetGraphicColor);
  types.Statics("Gannet.FastUI.XUIToggle")
      .Static("Get", &XUIToggle::Get)
      .Static("SetIsOn", &XUIToggle::SetIsOn)
      .Static("GetIsOn", &XUIToggle::GetIsOn)
      .Static("SetActive", &XUIToggle::SetActive)
      .Static("SetInteractable", &XUIToggle::SetInteractable)
      .Static("GetInteractable", &XUIToggle::GetInteractable);
  // SetValueChangedFunc adds to the listeners, so a caller that wants to replace one has to call
  // ClearValueChangedFunc first. The bounds are ints although the value itself is a float.
  types.Statics("Gannet.FastUI.XUISlider")
      .Static("Get", &XUISlider::Get)
      .Static("SetValue", &XUISlider::SetValue)
      .Static("SetActive", &XUISlider::SetActive)
      .Static("SetMiniAndMaxValue", &XUISlider::SetMiniAndMaxValue)
      .Static("SetInteractable", &XUISlider::SetInteractable)
      .Static("SetValueChangedFunc", &XUISlider::SetValueChangedFunc)
      .Static("ClearValueChangedFunc", &XUISlider::ClearValueChangedFunc);
  // Value changes and the end of editing each have a Set and a Clear of their own. Both setters
  // add, so repeating the set-up without the matching Clear leaves the earlier callback in place
  // as well.
  types.Statics("Gannet.FastUI.XUIInputField")
      .Static("Get", &XUIInputField::Get)
      .Static("SetText", &XUIInputField::SetText)
      .Static("GetText", &XUIInputField::GetText)
      .Static("SetValueChangedFunc", &XUIInputField::SetValueChangedFunc)
      .Static("SetEndEditFunc", &XUIInputField::SetEndEditFunc)
      .Static("ClearValueChangedFunc", &XUIInputField::ClearValueChangedFunc)
      .Static("ClearEndEditFunc", &XUIInputField::ClearEndEditFunc)
      .Static("SetEnable", &XUIInputField::SetEnable)
      .Static("SetCharacterLimit", &XUIInputField::SetCharacterLimit)
      .Static("SetPlaceholder", &XUIInputField::SetPlaceholder);
}

void DescribeScrollRect(TypeRegistry& types) {
  // SetScrollPosRate has two overloads, with one float or two, so the argument count tells them
  // apart. The nullptr is for the last parameter of TweenToPosition, which can thus be left out;
  // the Snap methods have no default and need all their arguments.
  types.Statics("Gannet.FastUI.XUIScrollRect")
      .Static("Get", &XUIScrollRect::Get)
      .Static("GetPageScrollRect", &XUIScrollRect::GetPageScrollRect)
      .Static("SetActive", &XUIScrollRect::SetActive)
      .Static("SetEnable", &XUIScrollRect::SetEnable)
      .Static("SetScrollPosRate", Pick<int, int, float>(&XUIScrollRect::SetScrollPosRate))
      .Static("SetScrollPosRate", Pick<int, int, float, float>(&XUIScrollRect::SetScrollPosRate))
      .Static("SnapToPosition", &XUIScrollRect::SnapToPosition)
      .Static("TweenToPosition", &XUIScrollRect::TweenToPosition)
      .Defaults(nullptr)
      .Static("SnapToElement", &XUIScrollRect::SnapToElement)
      .Static("SnapToContent", &XUIScrollRect::SnapToContent)
      .Static("SnapToContentTransform", &XUIScrollRect::SnapToContentTransform)
      .Static("SetScrollType", &XUIScrollRect::SetScrollType)
      .Static("RebuildContentLayout", &XUIScrollRect::RebuildContentLayout);
}

void DescribeContainerFacades(TypeRegistry& types) {
  types.Statics("Gannet.FastUI.XUICanvas")
      .Static("Get", &XUICanvas::Get)
      .Static("GetRootCanvas", &XUICanvas::GetRootCanvas)
      .Static("SetSortingLayer", &XUICanvas::SetSortingLayer)
      .Static("SetSortingOrder", &XUICanvas::SetSortingOrder)
      .Static("SetActive", &XUICanvas::SetActive)
      .Static("SetEnabled", &XUICanvas::SetEnabled);
  // Ease::Unset fills the last parameter of TweenAlpha, so a caller need not choose an easing.
  types.Statics("Gannet.FastUI.XUICanvasGroup")
      .Static("Get", &XUICanvasGroup::Get)
      .Static("SetAlpha", &XUICanvasGroup::SetAlpha)
      .Static("TweenAlpha", &XUICanvasGroup::TweenAlpha)
      .Defaults(Ease::Unset)
      .Static("StopTween", &XUICanvasGroup::StopTween)
      .Static("SetActive", &XUICanvasGroup::SetActive);
  // Class, unlike Statics, ties the name to the C++ type and its base Bindable, and New with an
  // empty list stands for a constructor without arguments. The operations are still static, so
  // calling them needs no instance.
  types.Class<XUILayoutGroup, Bindable>("Gannet.FastUI.XUILayoutGroup")
      .New<>()
      .Static("Get", &XUILayoutGroup::Get)
      .Static("SetPadding", &XUILayoutGroup::SetPadding)
      .Static("SetChildAlignment", &XUILayoutGroup::SetChildAlignment)
      .Static("RebuildContentLayout", &XUILayoutGroup::RebuildContentLayout)
      .Static("GetBulletinBar", &XUILayoutGroup::GetBulletinBar)
      .Static("SetBulletinDataCount", &XUILayoutGroup::SetBulletinDataCount)
      .Static("SetBulletinAutoInterval", &XUILayoutGroup::SetBulletinAutoInterval)
      .Static("SetBulletinRefreshFunc", &XUILayoutGroup::SetBulletinRefreshFunc);
  // The strings are the registered names, spellings such as SetLoopMoveBarinAutoInterval included,
  // so respelling one here changes the name that callers have to use.
  types.Class<XUILayoutLoopMoveGroup, Bindable>("Gannet.FastUI.XUILayoutLoopMoveGroup")
      .New<>()
      .Static("Get", &XUILayoutLoopMoveGroup::Get)
      .Static("GetLoopMoveBar", &XUILayoutLoopMoveGroup::GetLoopMoveBar)
      .Static("SetLoopMoveBarDataCount", &XUILayoutLoopMoveGroup::SetLoopMoveBarDataCount)
      .Static("SetLoopMoveBarinAutoInterval", &XUILayoutLoopMoveGroup::SetLoopMoveBarinAutoInterval)
      .Static("SetLoopMoveBarinRefreshFunc", &XUILayoutLoopMoveGroup::SetLoopMoveBarinRefreshFunc)
      .Static("RefreshDataOnly", &XUILayoutLoopMoveGroup::RefreshDataOnly)
      .Static("LoopMoveBarToNext", &XUILayoutLoopMoveGroup::LoopMoveBarToNext)
      .Static("SetLoopMoveBarAddlisterOnceMoveOverEvent",
              &XUILayoutLoopMoveGroup::SetLoopMoveBarAddlisterOnceMoveOverEvent)
      .Static("InvokeToOnceMoveOverEvent", &XUILayoutLoopMoveGroup::InvokeToOnceMoveOverEvent);
  types.Statics("Gannet.FastUI.XGridLayoutGroup")
      .Static("Get", &XGridLayoutGroup::Get)
      .Static("SetConstraint", &XGridLayoutGroup::SetConstraint)
      .Static("SetChildAlignment", &XGridLayoutGroup::SetChildAlignment)
      .Static("RebuildContentLayout", &XGridLayoutGroup::RebuildContentLayout);
}

void DescribeEffect(TypeRegistry& types) {
  // The false goes with DoScreenToRenderer, not with ReplaceEffectTexure, which comes after it.
  types.Statics("Gannet.FastUI.XUIEffect")
      .Static("Get", &XUIEffect::Get)
      .Static("SetActive", &XUIEffect::SetActive)
      .Static("SetChildActive", &XUIEffect::SetChildActive)
      .Static("InitSortingOrder", &XUIEffect::InitSortingOrder)
      .Static("SetClipRect", &XUIEffect::SetClipRect)
      .Static("SetLayerAndOrder", &XUIEffect::SetLayerAndOrder)
      .Static("GetLayerAndOrder", &XUIEffect::GetLayerAndOrder)
      .Static("DoScreenToRenderer", &XUIEffect::DoScreenToRenderer)
      .Defaults(false)
      .Static("ReplaceEffectTexure", &XUIEffect::ReplaceEffectTexure)
      .Static("SetLoadedCallback", &XUIEffect::SetLoadedCallback);
  types.Statics("Gannet.FastUI.XUIParticle")
      .Static("SetSortingOrder", &XUIParticle::SetSortingOrder);
}

}  // namespace

void RegisterElementFacadeTypes(TypeRegistry& types) {
  DescribeControlFacades(types);
  DescribeScrollRect(types);
  DescribeContainerFacades(types);
  DescribeEffect(types);
}

}  // namespace gannet
