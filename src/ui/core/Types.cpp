/*
 * Describes UI classes to a type registry, so that their members can be reached by a string name.
 * `RegisterUiCoreTypes` is the entry: it first hands the registry to four sibling functions, then
 * to the local Describe functions, which cover one group of classes each. An entry gives the
 * class, its base and its public name, then its members. The quoted names stand apart from the C++
 * ones, so renaming a member in its class does not rename it here.
 */
#include "ui/core/Types.h"

#include "platform/anim/skeleton/SkeletonAnimation.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/layout/LayoutElement.h"
#include "resources/pools/XResObject.h"
#include "ui/core/components/AtlasManager.h"
#include "ui/core/components/ChatScrollRect.h"
#include "ui/core/components/GraphicAnimations.h"
#include "ui/core/controls/DragControls.h"
#include "ui/core/controls/PressButtons.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/effects/UISpineAlpha.h"

namespace gannet {

namespace {

void DescribeEffects(TypeRegistry& types) {
  // Sorting order and layer are given twice. The fields with an underscore are the bare members,
  // while the properties go through the setters, which also pass the value on to the renderers.
  // `SetSortingOrder` shifts unmarked renderers by the difference from `_sortingOrder`, so a value
  // written straight into the field leaves them where they are and counts as the old one at the
  // next set.
  types.Class<UIEffect, Behaviour>("Gannet.UIEffect")
      .Field("_sortingOrder", &UIEffect::_sortingOrder, Lua | Stored)
      .Field("_sortingLayerID", &UIEffect::_sortingLayerID, Lua | Stored)
      .Field("_sortingLayerName", &UIEffect::_sortingLayerName, Lua | Stored)
      .Field("_AutoBindParent", &UIEffect::_AutoBindParent, Lua | Stored)
      .Field("useShardMaterials", &UIEffect::useShardMaterials, Lua | Stored)
      .Field("renders", &UIEffect::renders, Lua | Stored)
      .Property("sortingOrder", &UIEffect::GetSortingOrder, &UIEffect::SetSortingOrder)
      .Property("sortingLayerName", &UIEffect::GetSortingLayerName, &UIEffect::SetSortingLayerName)
      .Property("sortingLayerID", &UIEffect::GetSortingLayerID, &UIEffect::SetSortingLayerID)
      .Property("rectTransform", [](UIEffect& self) { return self.GetComponent<RectTransform>(); })
      .Method("SetClipRect", Pick<>(&UIEffect::SetClipRect))
      .Method("SetClipRect", Pick<Rect, bool>(&UIEffect::SetClipRect))
      .Method("InitSortingOrder", &UIEffect::InitSortingOrder)
      .Method("GetSortingOrderOnParent", &UIEffect::GetSortingOrderOnParent)
      .Method("Save", &UIEffect::Save)
      .Method("Reset", &UIEffect::Reset)
      .Method("GetSaveOrder", &UIEffect::GetSaveOrder)
      .Method("RecalculateClipping", &UIEffect::RecalculateClipping)
      .Method("UnableClip", &UIEffect::UnableClip)
      .Method("Cull", &UIEffect::Cull)
      .Method("SetClipSoftness", &UIEffect::SetClipSoftness)
      .Method("ResetSortingOrder", &UIEffect::ResetSortingOrder)
      .Method("UnloadInstanceMaterials", &UIEffect::UnloadInstanceMaterials)
      .Method("OnEnable", &UIEffect::OnEnable)
      .Method("OnDestroy", &UIEffect::OnDestroy);
  // Holds the `init_order` that `UIEffect` adds to its own sorting order for the renderer on the
  // same object.
  types.Class<UIEffectOrderMark, Behaviour>("Gannet.UIEffectOrderMark")
      .Hidden()
      .Field("init_order", &UIEffectOrderMark::init_order, Stored);
  // `_alpha` is stored but not flagged for Lua, and `skeletonRenderer` the other way round.
  types.Class<UISpineAlpha, Behaviour>("Gannet.UISpineAlpha")
      .Field("_alpha", &UISpineAlpha::_alpha, Stored)
      .Field("skeletonRenderer", &UISpineAlpha::skeletonRenderer, Lua)
      .Property("alpha", &UISpineAlpha::GetAlpha, &UISpineAlpha::SetAlpha)
      .Method("Init", &UISpineAlpha::Init)
      .Method("UpdateAlpha", &UISpineAlpha::UpdateAlpha)
      .Method("OnEnable", &UISpineAlpha::OnEnable)
      .Method("OnDestroy", &UISpineAlpha::OnDestroy);
}

void DescribeControls(TypeRegistry& types) {
  // Of the buttons and the scroll view only the events are listed; the public `IsDragging` of
  // `PressButton` has no entry.
  types.Class<PressButton, Button>("Gannet.PressButton")
      .Hidden()
      .Field("onPressDown", &PressButton::onPressDown, Stored)
      .Field("onPressUp", &PressButton::onPressUp, Stored);
  types.Class<LongPressButton, Button>("Gannet.LongPressButton")
      .Hidden()
      .Field("onLongPress", &LongPressButton::onLongPress, Stored)
      .Field("onClickBtn", &LongPressButton::onClickBtn, Stored);
  types.Class<DragButton, Button>("Gannet.DragButton")
      .Hidden()
      .Field("onBeginDrag", &DragButton::onBeginDrag, Stored)
      .Field("onDrag", &DragButton::onDrag, Stored)
      .Field("onEndDrag", &DragButton::onEndDrag, Stored);
  types.Class<ScrollRectEx, ScrollRect>("Gannet.ScrollRectEx")
      .Hidden()
      .Field("onBeginDrag", &ScrollRectEx::onBeginDrag, Stored)
      .Field("onDrag", &ScrollRectEx::onDrag, Stored)
      .Field("onEndDrag", &ScrollRectEx::onEndDrag, Stored);
}

void DescribeAnimations(TypeRegistry& types) {
  // The curve and the duration are described once, on the base that the next two entries name.
  types.Class<CurveAnimation, Behaviour>("Gannet.CurveAnimation")
      .Hidden()
      .Field("m_curve", &CurveAnimation::m_curve, Lua | Stored)
      .Field("m_duration", &CurveAnimation::m_duration, Lua | Stored);
  // `PlayAnimation` is overloaded, and a bare member pointer would be ambiguous, so `Pick` names
  // the parameters of each: none, a duration, or two colours and a duration.
  types.Class<ColorAnimation, CurveAnimation>("Gannet.ColorAnimation")
      .Field("m_starColor", &ColorAnimation::m_starColor, Lua | Stored)
      .Field("m_endColor", &ColorAnimation::m_endColor, Lua | Stored)
      .Method("PlayAnimation", Pick<>(&ColorAnimation::PlayAnimation))
      .Method("PlayAnimation", Pick<float>(&ColorAnimation::PlayAnimation))
      .Method("PlayAnimation", Pick<Color, Color, float>(&ColorAnimation::PlayAnimation))
      .Method("ResetColor", &ColorAnimation::ResetColor);
  // The start and end amounts come as arguments of `FillAmount` and have no fields here, unlike
  // the colours above.
  types.Class<FillImageAnimation, CurveAnimation>("Gannet.FillImageAnimation")
      .Method("FillAmount", &FillImageAnimation::FillAmount);
}

void DescribeChat(TypeRegistry& types) {
  using ShowType = ChatScrollRect::ShowType;
  // Ties the names to the enumerators, for the `showType` field and the argument of
  // `SetShowMsgType` below.
  types.Enum<ShowType>("Gannet.ChatScrollRect.ShowType",
                       {{"Refresh", ShowType::Refresh}, {"FormEnd", ShowType::FormEnd}});
  // The item queues and `PushItem` have no entry; by name, items go back through the Clear
  // methods.
  types.Class<ChatScrollRect, Behaviour>("Gannet.ChatScrollRect")
      .Field("poolTf", &ChatScrollRect::poolTf, Lua | Stored)
      .Field("content", &ChatScrollRect::content, Lua | Stored)
      .Field("layoutElement", &ChatScrollRect::layoutElement, Lua | Stored)
      .Field("showType", &ChatScrollRect::showType, Lua | Stored)
      .Static("GetObject", &ChatScrollRect::GetObject)
      .Method("ClearAllRes", &ChatScrollRect::ClearAllRes)
      .Method("SetShowMsgType", &ChatScrollRect::SetShowMsgType)
      .Method("AddMsg", &ChatScrollRect::AddMsg)
      .Method("GetMsgPrefab", &ChatScrollRect::GetMsgPrefab)
      .Method("ClearMsgPrefab", &ChatScrollRect::ClearMsgPrefab)
      .Method("ClearCurUseItem", &ChatScrollRect::ClearCurUseItem)
      .Method("IsShowNewMsg", &ChatScrollRect::IsShowNewMsg);
}

}  // namespace

void RegisterUiCoreTypes(TypeRegistry& types) {
  RegisterWindowTypes(types);
  RegisterPanelTypes(types);
  RegisterResNodeTypes(types);
  RegisterUiToolTypes(types);
  DescribeEffects(types);
  DescribeControls(types);
  DescribeAnimations(types);
  DescribeChat(types);
  // `Init` is static because it creates the instance that the callback needs.
  types.Class<AtlasManager, Behaviour>("Gannet.AtlasManager")
      .Static("Init", &AtlasManager::Init)
      .Method("RequestAtlasCallback", &AtlasManager::RequestAtlasCallback);
}

}  // namespace gannet
