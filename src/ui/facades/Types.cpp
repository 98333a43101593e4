/*
 * Describes the transform facade to a TypeRegistry and then has the other facade groups describe
 * themselves. RegisterFacadeTypes is the entry point: it passes one registry through two local
 * helpers and five functions declared in Types.h. The helpers split a long list by subject, with
 * hierarchy, components and layout in one and positions, rotations and sizes in the other, yet
 * both write to the same type name. The entries pair a string with a function pointer, and
 * overloads go through Pick. No state is kept here, so everything registered lives in the registry
 * that the caller supplies.
 */
#include "ui/facades/Types.h"

#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "ui/facades/XUITransform.h"

namespace gannet {

namespace {

// Registers the functions that deal with parents, siblings, children, components, layers, layout
// and effects. It lies in the unnamed namespace, so RegisterFacadeTypes is its only way in.
void DescribeTransformTree(TypeRegistry& types) {
  // Several functions come in two forms under one name: one finds its object by a pair of ints,
  // the other takes a pointer to it. GetComponent, for example, is picked as (int, int, const
  // Type&) with three arguments and as (Component*, const Type&) with two. A new overload of a
  // function that is registered without Pick makes its plain address ambiguous, so that entry then
  // needs Pick too. Both Defaults calls carry only a value and no function name, so keep each next
  // to its present neighbours when sorting or inserting entries.
  types.Statics("Gannet.FastUI.XUITransform")
      .Static("CheckTransform", &XUITransform::CheckTransform)
      .Static("IfContainedTransform", &XUITransform::IfContainedTransform)
      .Static("GetParentTransform", &XUITransform::GetParentTransform)
      .Defaults(1)
      .Static("SetParentTransform", &XUITransform::SetParentTransform)
      .Static("SetAsFirstSibling", &XUITransform::SetAsFirstSibling)
      .Static("SetAsLastSibling", &XUITransform::SetAsLastSibling)
      .Static("SetSiblingIndex", &XUITransform::SetSiblingIndex)
      .Static("GetSiblingIndex", &XUITransform::GetSiblingIndex)
      .Static("GetChildCount", &XUITransform::GetChildCount)
      .Static("GetChildIndex", &XUITransform::GetChildIndex)
      .Static("GetChildTransform", &XUITransform::GetChildTransform)
      .Static("GetChild", &XUITransform::GetChild)
      .Static("GetComponent", Pick<int, int, const Type&>(&XUITransform::GetComponent))
      .Static("GetComponent", Pick<Component*, const Type&>(&XUITransform::GetComponent))
      .Static("AddComponent", Pick<int, int, const Type&>(&XUITransform::AddComponent))
      .Static("AddComponent", Pick<Component*, const Type&>(&XUITransform::AddComponent))
      .Static("RemoveComponent", &XUITransform::RemoveComponent)
      .Static("DestroyAllChildren", &XUITransform::DestroyAllChildren)
      .Static("CopyObjToParent", &XUITransform::CopyObjToParent)
      .Static("SetObjToParent", &XUITransform::SetObjToParent)
      .Static("InstantiateByTemp", &XUITransform::InstantiateByTemp)
      .Static("DeleteTransform", &XUITransform::DeleteTransform)
      .Static("SetName", &XUITransform::SetName)
      .Static("GetName", &XUITransform::GetName)
      .Static("SetActive", &XUITransform::SetActive)
      .Static("GetActive", &XUITransform::GetActive)
      .Static("SetLayer", Pick<Transform*, int>(&XUITransform::SetLayer))
      .Static("SetLayer", Pick<int, int, int>(&XUITransform::SetLayer))
      .Static("GetLayer", &XUITransform::GetLayer)
      .Static("RefreshContentSizeFitter", &XUITransform::RefreshContentSizeFitter)
      .Static("SetActiveContentSizeFitter", &XUITransform::SetActiveContentSizeFitter)
      .Static("SetContentSizeFitterFit",
              Pick<int, int, bool, int>(&XUITransform::SetContentSizeFitterFit))
      .Static("SetContentSizeFitterFit",
              Pick<Component*, bool, int>(&XUITransform::SetContentSizeFitterFit))
      .Static("SetLayoutElement", &XUITransform::SetLayoutElement)
      .Static("ForceRebuildLayoutImmediate", &XUITransform::ForceRebuildLayoutImmediate)
      .Static("SetLayoutChildAlignment", &XUITransform::SetLayoutChildAlignment)
      .Static("RefreshRectMask2D", &XUITransform::RefreshRectMask2D)
      .Static("SetZTestInChildren",
              Pick<int, int, std::string_view, bool>(&XUITransform::SetZTestInChildren))
      .Static("SetZTestInChildren",
              Pick<Transform*, std::string_view, bool>(&XUITransform::SetZTestInChildren))
      .Static("SetGrayInChildren", &XUITransform::SetGrayInChildren)
      .Defaults(false)
      .Static("SetDarkInChildren", &XUITransform::SetDarkInChildren)
      .Static("SetFollowTarget", &XUITransform::SetFollowTarget)
      .Static("CameraRender", &XUITransform::CameraRender)
      .Static("UpdateUIEffect", &XUITransform::UpdateUIEffect)
      .Static("UpdateParentUIEffect", &XUITransform::UpdateParentUIEffect)
      .Static("SetUIEffectLayer", &XUITransform::SetUIEffectLayer)
      .Static("SetSpriteMaskLayer", &XUITransform::SetSpriteMaskLayer);
}

// Registers the functions that place, turn, scale and measure a transform or convert between
// coordinate spaces. It reopens the type that DescribeTransformTree has begun, so a function
// belongs in one of the two lists and not in both.
void DescribeTransformGeometry(TypeRegistry& types) {
  // The number of arguments does not always tell overloads apart. SetAnchoredPosition has one form
  // with four arguments and two with three, (int, int, Vector2) and (RectTransform*, float,
  // float), and both forms of GetUPositionInScreen take a single one. The parameter types given to
  // Pick are therefore what distinguishes these entries, and they must match the declarations
  // exactly, down to the reference in Component&.
  types.Statics("Gannet.FastUI.XUITransform")
      .Static("SetPosition", Pick<int, int, float, float, float>(&XUITransform::SetPosition))
      .Static("SetPosition", Pick<int, int, Vector3>(&XUITransform::SetPosition))
      .Static("GetPosition", &XUITransform::GetPosition)
      .Static("SetLocalPosition", &XUITransform::SetLocalPosition)
      .Static("GetLocalPosition", &XUITransform::GetLocalPosition)
      .Static("SetLocalPosZ", &XUITransform::SetLocalPosZ)
      .Static("SetAnchoredPosition",
              Pick<int, int, float, float>(&XUITransform::SetAnchoredPosition))
      .Static("SetAnchoredPosition", Pick<int, int, Vector2>(&XUITransform::SetAnchoredPosition))
      .Static("SetAnchoredPosition",
              Pick<RectTransform*, float, float>(&XUITransform::SetAnchoredPosition))
      .Static("GetAnchoredPosition", &XUITransform::GetAnchoredPosition)
      .Static("SynchronizePosFrom", &XUITransform::SynchronizePosFrom)
      .Static("SetRotation", Pick<int, int, float, float, float>(&XUITransform::SetRotation))
      .Static("SetRotation", Pick<int, int, Quaternion>(&XUITransform::SetRotation))
      .Static("GetRotation", &XUITransform::GetRotation)
      .Static("SetLocalRotation",
              Pick<int, int, float, float, float>(&XUITransform::SetLocalRotation))
      .Static("SetLocalRotation", Pick<int, int, Quaternion>(&XUITransform::SetLocalRotation))
      .Static("GetLocalRotation", &XUITransform::GetLocalRotation)
      .Static("SetRotateAround", &XUITransform::SetRotateAround)
      .Static("SetLocalScale", &XUITransform::SetLocalScale)
      .Static("GetLocalScale", &XUITransform::GetLocalScale)
      .Static("SetSizeDelta", &XUITransform::SetSizeDelta)
      .Static("GetSizeDelta", &XUITransform::GetSizeDelta)
      .Static("GetRectSize", &XUITransform::GetRectSize)
      .Static("SetTransFormAnchors", &XUITransform::SetTransFormAnchors)
      .Static("SetPivot", &XUITransform::SetPivot)
      .Static("GetPivot", &XUITransform::GetPivot)
      .Static("GetRelativePosition", &XUITransform::GetRelativePosition)
      .Static("GetUIPositionInDestRect",
              Pick<int, int, Component&>(&XUITransform::GetUIPositionInDestRect))
      .Static("GetUIPositionInDestRect",
              Pick<RectTransform*, Component&>(&XUITransform::GetUIPositionInDestRect))
      .Static("GetUPositionInScreen", Pick<Component&>(&XUITransform::GetUPositionInScreen))
      .Static("GetUPositionInScreen", Pick<Vector3>(&XUITransform::GetUPositionInScreen))
      .Static("GetPointScreenPos", &XUITransform::GetPointScreenPos)
      .Static("WorldPos2LocalPos", &XUITransform::WorldPos2LocalPos)
      .Static("GetRelativeRootLocalPosition", &XUITransform::GetRelativeRootLocalPosition)
      .Static("FullscreenFitByRatio", &XUITransform::FullscreenFitByRatio)
      .Static("LinkLine", &XUITransform::LinkLine)
      .Static("LinkLineByTrans", &XUITransform::LinkLineByTrans)
      .Static("LinkLineByTransId", &XUITransform::LinkLineByTransId);
}

}  // namespace

// The one call that fills a registry with all the facades. A new group needs its own function
// declared in Types.h and a line here, or its types stay unknown to the registry.
void RegisterFacadeTypes(TypeRegistry& types) {
  // The transform helpers run first; RegisterTextFacadeTypes later adds SetDrawScal and
  // SetNativeSize to the same type.
  DescribeTransformTree(types);
  DescribeTransformGeometry(types);
  RegisterPictureFacadeTypes(types);
  RegisterFloatingFacadeTypes(types);
  RegisterMotionFacadeTypes(types);
  RegisterTextFacadeTypes(types);
  RegisterElementFacadeTypes(types);
}

}  // namespace gannet
