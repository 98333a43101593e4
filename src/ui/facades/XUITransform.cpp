/*
 * Operates on the elements of a panel, which callers name by a panel id and an element id.
 * Typically a call resolves the ids through CheckTransform and passes the result, which may be
 * null, to IfFound or Companion, so that a missing element or component ends in a default value
 * instead of a call. Where an overload takes a pointer, the id overload just resolves and forwards
 * to it. Resolved pointers are not kept between calls; the shared state is the panel's
 * rectTransforms list. GetParentTransform and InstantiateByTemp add to that list, whereas the
 * functions that return pointers leave it alone.
 */
#include "ui/facades/XUITransform.h"

#include "core/utilities/XVeskTools.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/tools/XUITools.h"
#include "ui/facades/GraphicOperations.h"
#include "ui/text/effects/ShapedGraphics.h"
#include "ui/widgets/floating/Follow3DTarget.h"
#include "ui/widgets/looks/DarkInChildren.h"

namespace gannet {

namespace {

GameObject* ObjectOf(int uiId, int transId) {
  const RectTransform* rect = XUITransform::CheckTransform(uiId, transId);
  return rect ? &rect->GetGameObject() : nullptr;
}

// Both ids must resolve before a copy is made, so a bad parent id leaves no stray copy behind.
// Without isCopy the source itself is moved and returned.
RectTransform* ObjToParent(int uiId, int srcId, int parentId, Vector3 position, bool isCopy) {
  const Ref<RectTransform> source = XUITransform::CheckTransform(uiId, srcId);
  const Ref<RectTransform> parent = XUITransform::CheckTransform(uiId, parentId);
  if (!source || !parent) {
    return nullptr;
  }
  const Ref<RectTransform> rect = isCopy ? Instantiate(*source) : source;
  rect->SetParent(&*parent);
  // The parent is set first and the position last: the position is local to the new parent, and
  // ToInitTransform would otherwise have the last word on it.
  XVeskTools::ToInitTransform(*rect);
  rect->SetLocalPosition(position);
  return rect;
}

}  // namespace

int XUITransform::IfContainedTransform(XUI& ui, RectTransform* trans) {
  return XUI::GetUIElementFromArray(ui.rectTransforms, trans);
}

// Climbs at least one level, because a rate below 1 counts as 1: rates 0 and 1 both give the
// parent, 2 the grandparent. Climbing past the root makes node null, which stops the loop and
// gives -1.
int XUITransform::GetParentTransform(int uiId, int transId, int rate) {
  Transform* node = CheckTransform(uiId, transId);
  for (int level = 0; node && level < std::max(rate, 1); ++level) {
    node = node->GetParent();
  }
  // GetUI's result is used directly, which relies on CheckTransform having found an element under
  // the same uiId; otherwise node would be null.
  return node ? XUI::GetUI(uiId)->AddUIElement(node, Type_RectTransform) : -1;
}

void XUITransform::SetParentTransform(int uiId, int transId, int parentTransId) {
  RectTransform* rect = CheckTransform(uiId, transId);
  if (RectTransform* parent = CheckTransform(uiId, parentTransId); rect && parent) {
    rect->SetParent(parent);
  }
}

void XUITransform::SetAsFirstSibling(int uiId, int transId) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetAsFirstSibling);
}

void XUITransform::SetAsLastSibling(int uiId, int transId) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetAsLastSibling);
}

void XUITransform::SetSiblingIndex(int uiId, int transId, int index) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetSiblingIndex, index);
}

// Written out instead of using IfFound, because a missing element must give -1: 0 is the index of
// a real first child.
int XUITransform::GetSiblingIndex(int uiId, int transId) {
  const RectTransform* rect = CheckTransform(uiId, transId);
  return rect ? rect->GetSiblingIndex() : -1;
}

// A missing element gives 0, so the result does not tell it from one without children.
int XUITransform::GetChildCount(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetChildCount);
}

Transform* XUITransform::GetChildIndex(int uiId, int transId, int index) {
  const RectTransform* rect = CheckTransform(uiId, transId);
  return rect && InRange(rect->Children(), index) ? &rect->GetChild(index) : nullptr;
}

RectTransform* XUITransform::GetChildTransform(int uiId, int transId, std::string_view path) {
  return RectTransform::Of(IfFound(CheckTransform(uiId, transId), &RectTransform::Find, path));
}

Component* XUITransform::GetChild(int uiId, int transId, std::string_view path,
                                  std::string_view typeStr) {
  const Transform* child = IfFound(CheckTransform(uiId, transId), &RectTransform::Find, path);
  return child ? child->GetGameObject().GetComponent(typeStr) : nullptr;
}

Component* XUITransform::GetComponent(int uiId, int transId, const Type& cType) {
  return GetComponent(CheckTransform(uiId, transId), cType);
}

// The rectangle serves as a gate and is not used further. It also takes care of null, which the id
// overload passes on when the element is missing.
Component* XUITransform::GetComponent(Component* c, const Type& cType) {
  return Companion<RectTransform>(c) ? c->GetGameObject().GetComponent(cType) : nullptr;
}

Component* XUITransform::AddComponent(int uiId, int transId, const Type& cType) {
  return AddComponent(CheckTransform(uiId, transId), cType);
}

Component* XUITransform::AddComponent(Component* c, const Type& cType) {
  return Companion<RectTransform>(c) ? XUITools::GetComponent(c->GetGameObject(), cType) : nullptr;
}

void XUITransform::RemoveComponent(int uiId, int transId, const Type& cType) {
  if (RectTransform* rect = CheckTransform(uiId, transId)) {
    for (Component* component : rect->GetGameObject().GetComponents(cType)) {
      Destroy(component);
    }
  }
}

void XUITransform::DestroyAllChildren(int uiId, int parentId) {
  if (RectTransform* rect = CheckTransform(uiId, parentId)) {
    // Counts down so that the indices still to come stay valid even if a child leaves the list at
    // once. Counting up, removal of child 0 would make child 1 the new child 0, and the next step
    // would skip it.
    for (int i = rect->GetChildCount() - 1; i >= 0; --i) {
      Destroy(&rect->GetChild(i).GetGameObject());
    }
  }
}

RectTransform* XUITransform::CopyObjToParent(int uiId, int srcId, int parentId, float x, float y,
                                             float z) {
  return ObjToParent(uiId, srcId, parentId, {x, y, z}, true);
}

RectTransform* XUITransform::SetObjToParent(int uiId, int srcId, int parentId, float x, float y,
                                            float z) {
  return ObjToParent(uiId, srcId, parentId, {x, y, z}, false);
}

int XUITransform::InstantiateByTemp(int uiId, int tempId) {
  return InstantiateElement(uiId, CheckTransform(uiId, tempId), Type_RectTransform);
}

void XUITransform::DeleteTransform(int uiId, int transId, int deleteType) {
  DeleteElement(uiId, transId, &XUI::rectTransforms, deleteType);
}

void XUITransform::SetName(int uiId, int transId, std::string_view name) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetName, name);
}

std::string XUITransform::GetName(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetName);
}

void XUITransform::SetActive(int uiId, int transId, bool b) {
  IfFound(ObjectOf(uiId, transId), &GameObject::SetActive, b);
}

// Not the plain counterpart of SetActive: after SetActive with true, this still gives false while
// a parent is inactive.
bool XUITransform::GetActive(int uiId, int transId) {
  return IfFound(ObjectOf(uiId, transId), &GameObject::IsActiveInHierarchy);
}

void XUITransform::SetLayer(Transform* t, int layer) {
  XVeskTools::SetLayer(t ? &t->GetGameObject() : nullptr, layer);
}

void XUITransform::SetLayer(int uiId, int transId, int layer) {
  SetLayer(CheckTransform(uiId, transId), layer);
}

int XUITransform::GetLayer(int uiId, int transId) {
  return IfFound(ObjectOf(uiId, transId), &GameObject::GetLayer);
}

// Width comes before height, since the height of content such as wrapped text depends on the
// width.
void XUITransform::RefreshContentSizeFitter(int uiId, int transId) {
  if (auto* fitter = Companion<ContentSizeFitter>(CheckTransform(uiId, transId))) {
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
  }
}

void XUITransform::SetActiveContentSizeFitter(int uiId, int transId, bool val) {
  IfFound(Companion<ContentSizeFitter>(CheckTransform(uiId, transId)),
          &ContentSizeFitter::SetEnabled, val);
}

void XUITransform::SetContentSizeFitterFit(int uiId, int transId, bool isHorizontal, int fitType) {
  SetContentSizeFitterFit(CheckTransform(uiId, transId), isHorizontal, fitType);
}

// The two setters share a signature, so the axis just selects a member pointer. fitType is cast as
// it is and must be a value of FitMode.
void XUITransform::SetContentSizeFitterFit(Component* c, bool isHorizontal, int fitType) {
  IfFound(Companion<ContentSizeFitter>(c),
          isHorizontal ? &ContentSizeFitter::SetHorizontalFit : &ContentSizeFitter::SetVerticalFit,
          static_cast<ContentSizeFitter::FitMode>(fitType));
}

void XUITransform::SetLayoutElement(int uiId, int transId, float preW, float preH) {
  if (auto* element = Companion<LayoutElement>(CheckTransform(uiId, transId))) {
    element->SetPreferredWidth(preW);
    element->SetPreferredHeight(preH);
  }
}

void XUITransform::ForceRebuildLayoutImmediate(int uiId, int transId) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(CheckTransform(uiId, transId));
}

void XUITransform::SetLayoutChildAlignment(int uiId, int transId, int align) {
  if (RectTransform* rect = CheckTransform(uiId, transId)) {
    // Searches for the horizontal kind, so a vertical group is left alone. align is cast as it is
    // and must be a TextAnchor value.
    IfFound(rect->GetComponentInChildren<HorizontalLayoutGroup>(true).Get(),
            &LayoutGroup::SetChildAlignment, static_cast<TextAnchor>(align));
  }
}

void XUITransform::RefreshRectMask2D(int uiId, int transId) {
  if (auto* mask = Companion<RectMask2D>(CheckTransform(uiId, transId))) {
    // The padding is written back unchanged; what counts is the work the setter does on
    // assignment.
    mask->SetPadding(mask->GetPadding());
  }
}

void XUITransform::SetZTestInChildren(int uiId, int transId, std::string_view matName, bool b) {
  SetZTestInChildren(CheckTransform(uiId, transId), matName, b);
}

// The panel is found by searching up from t, not by id, so this also serves objects that are not
// elements. Outside a panel nothing happens.
void XUITransform::SetZTestInChildren(Transform* t, std::string_view /*matName*/, bool b) {
  if (const XUI* ui = t ? t->GetComponentInParent<XUI>(true) : nullptr) {
    ui->SwapMaterialBelow(*t, b);
  }
}

void XUITransform::SetDrawScal(int uiId, int transId, int index, float scal) {
  if (DrawImge* chart = Companion<DrawImge>(CheckTransform(uiId, transId));
      chart && InRange(chart->raido, index)) {
    chart->SetRaidoVal(index, scal);
  }
}

void XUITransform::SetNativeSize(int uiId, int transId) {
  IfFound(Companion<DrawImge>(CheckTransform(uiId, transId)), &DrawImge::SetNativeVal);
}

void XUITransform::CameraRender(int uiId, int transId) {
  if (auto* camera = Companion<Camera>(CheckTransform(uiId, transId))) {
    camera->SetEnabled(true);
    camera->Render();
    camera->SetEnabled(false);
  }
}

void XUITransform::UpdateUIEffect(int uiId, int transId) {
  IfFound(Companion<UIEffect>(CheckTransform(uiId, transId)), &UIEffect::InitSortingOrder);
}

void XUITransform::UpdateParentUIEffect(int uiId, int transId) {
  if (RectTransform* rect = CheckTransform(uiId, transId)) {
    IfFound(rect->GetComponentInParent<UIEffect>(true).Get(), &UIEffect::InitSortingOrder);
  }
}

void XUITransform::SetUIEffectLayer(int uiId, int transId, std::string_view layerName,
                                    int orderInLayer, bool reInit) {
  auto* effect = Companion<UIEffect>(CheckTransform(uiId, transId));
  // With reInit both fields are written first and one InitSortingOrder call applies them together;
  // called earlier, it would work with the old values. Otherwise each value goes through its own
  // setter.
  if (effect && reInit) {
    effect->_sortingLayerName = layerName;
    effect->_sortingOrder = orderInLayer;
    effect->InitSortingOrder();
  } else if (effect) {
    effect->SetSortingLayerName(layerName);
    effect->SetSortingOrder(orderInLayer);
  }
}

void XUITransform::SetSpriteMaskLayer(int uiId, int transId, std::string_view layerName,
                                      int order) {
  if (auto* mask = Companion<SpriteMask>(CheckTransform(uiId, transId))) {
    // The front values count only while the custom range is active. The back end of the range is
    // not touched here and keeps its values.
    mask->isCustomRangeActive = true;
    mask->frontSortingLayerID = SortingLayer::NameToID(layerName);
    mask->frontSortingOrder = order;
  }
}

void XUITransform::SetGrayInChildren(int uiId, int transId, bool gray, bool forceRefresh) {
  IfFound(CheckTransform(uiId, transId), graphic::SetGrayInChildren, gray, forceRefresh);
}

void XUITransform::SetDarkInChildren(int uiId, int transId, bool b) {
  IfFound(Companion<DarkInChildren>(CheckTransform(uiId, transId)), &DarkInChildren::SetDark, b);
}

void XUITransform::SetFollowTarget(int uiId, int transId, Transform* target, float offsetX,
                                   float offsetY, float offsetZ) {
  if (auto* follower = EnsureCompanion<Follow3DTarget>(CheckTransform(uiId, transId))) {
    // Assigned without a check, so a null target replaces the earlier one.
    follower->target = target;
    follower->offset = {offsetX, offsetY, offsetZ};
  }
}

}  // namespace gannet
