/*
 * Registers the static helpers of `XUITools` under the type name "Gannet.XUITools", so that they
 * can be called by name. Functions with one signature are handed over by address, while overloaded
 * ones are registered once per signature with `Pick` naming the parameter types. Nothing but
 * registration happens here.
 */
#include "ui/core/Types.h"
#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventTrigger.h"
#include "ui/core/events/EventDecorate.h"
#include "ui/core/tools/XUITools.h"

namespace gannet {

// A new overload needs its own entry, and a changed parameter type must be changed in the matching
// `Pick` list as well, or the list no longer describes a function that exists. The string names
// are what callers use, so they have to stay when a C++ function is renamed.
void RegisterUiToolTypes(TypeRegistry& types) {
  using Name = std::string_view;
  using Receiver = EventDelegateBase*;
  // `GetComponent` goes through a lambda because the name also has a template form; the lambda
  // settles on the one that takes the class at run time. `FormatSetTrigger` has four entries: the
  // receiver comes as a panel id or as a pointer, each with or without a call name and data index.
  types.Statics("Gannet.XUITools")
      .Static("WorldToUILocalPoint", Pick<RectTransform&, Vector3>(&XUITools::WorldToUILocalPoint))
      .Static("WorldToUILocalPoint",
              Pick<RectTransform&, Vector3, Camera*>(&XUITools::WorldToUILocalPoint))
      .Static("GetComponent",
              [](GameObject& obj, const Type& t) { return XUITools::GetComponent(obj, t); })
      .Static("PlaySpineAnimation",
              Pick<Transform*, const std::vector<std::string>&, const std::vector<bool>&>(
                  &XUITools::PlaySpineAnimation))
      .Static("PlaySpineAnimation",
              Pick<Transform*, int, Name, bool>(&XUITools::PlaySpineAnimation))
      .Static("FormatSetTrigger", Pick<int, GameObject&, Name>(&XUITools::FormatSetTrigger))
      .Static("FormatSetTrigger",
              Pick<int, GameObject&, Name, Name, int>(&XUITools::FormatSetTrigger))
      .Static("FormatSetTrigger", Pick<Receiver, GameObject&, Name>(&XUITools::FormatSetTrigger))
      .Static("FormatSetTrigger",
              Pick<Receiver, GameObject&, Name, Name, int>(&XUITools::FormatSetTrigger))
      .Static("FormatSet", &XUITools::FormatSet)
      .Static("UpdateRoot", &XUITools::UpdateRoot)
      .Static("GetUICamera", &XUITools::GetUICamera)
      .Static("GetRootCanvas", &XUITools::GetRootCanvas)
      .Static("GetRootRectTransform", &XUITools::GetRootRectTransform)
      .Static("ScreenToUILocalPoint", &XUITools::ScreenToUILocalPoint)
      .Static("IsRectTransformContain", &XUITools::IsRectTransformContain)
      .Static("SetUIParent", &XUITools::SetUIParent)
      .Static("DestroyChildren", &XUITools::DestroyChildren)
      .Static("SetChildLayer", &XUITools::SetChildLayer)
      .Static("SetLayer", &XUITools::SetLayer)
      .Static("SetComponentEnable", &XUITools::SetComponentEnable)
      .Static("InitSortingOrder", &XUITools::InitSortingOrder)
      .Static("InitTransformUIEffect", &XUITools::InitTransformUIEffect)
      .Static("AddCameraOverlayerToBaseCamera", &XUITools::AddCameraOverlayerToBaseCamera)
      .Static("RemoveCameraOverlayerToBaseCamera", &XUITools::RemoveCameraOverlayerToBaseCamera)
      .Static("GetCharCount", &XUITools::GetCharCount)
      .Static("GetStrColor", &XUITools::GetStrColor)
      .Static("GetSafeWord", &XUITools::GetSafeWord)
      .Static("SetTransformRawImage", &XUITools::SetTransformRawImage)
      .Static("SetTransformImage", &XUITools::SetTransformImage)
      .Static("CheckUIHeader", &XUITools::CheckUIHeader)
      .Static("SetSpineAnimation", &XUITools::SetSpineAnimation)
      .Static("PlaySpineAnimationToEnd", &XUITools::PlaySpineAnimationToEnd)
      .Static("PlaySkerryLive2DAnimList", &XUITools::PlaySkerryLive2DAnimList)
      .Static("PlaySkerryLive2DAnim", &XUITools::PlaySkerryLive2DAnim)
      .Static("SetLive2dPlayAnim", &XUITools::SetLive2dPlayAnim)
      .Static("PlayAnim", &XUITools::PlayAnim)
      .Static("StopAnim", &XUITools::StopAnim)
      .Static("AnyTouchOnUI", &XUITools::AnyTouchOnUI);
}

}  // namespace gannet
