/*
 * Makes the renderers below an effect follow the UI: its sorting order and layer, and the clipping
 * of the `RectMask2D` above it. `CollectRenderers` fills `renders`, and the sorting setters and
 * `WriteClip` reach just what is in that list, so renderers added later are missed until
 * `InitSortingOrder` runs again. `OnEnable` joins the mask and `OnDestroy` leaves it; without a
 * mask, clipping is switched off.
 */
#include "ui/core/effects/UIEffect.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/SortingGroup.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "ui/core/tools/XUITools.h"

namespace gannet {

void UIEffect::InitSortingOrder() {
  CollectRenderers();
  for (Renderer* renderer : renders) {
    const bool isOwn = &renderer->GetGameObject() == &GetGameObject();
    // The renderers of a nested effect are left to that effect, but one on this very object
    // belongs here.
    if (isOwn || !renderer->GetComponent<UIEffect>()) {
      const UIEffectOrderMark* mark = renderer->GetComponent<UIEffectOrderMark>();
      renderer->SetSortingLayerName(_sortingLayerName);
      // With an order of 10, a mark of 2 gives 12 and no mark gives 10.
      renderer->SetSortingOrder(WrapAdd(_sortingOrder, mark ? mark->init_order : 0));
    }
  }
  if (SortingGroup* group = GroupForSpriteMasks()) {
    group->SetSortingLayerName(_sortingLayerName);
  }
  SetClipRect();
}

void UIEffect::SetSortingOrder(int value) {
  // The exchange hands back the old order: from 10 to 15 the change is 5, so an unmarked renderer
  // at 11 goes to 16 and keeps its offset. A marked one is set afresh from its mark.
  const int change = WrapSubtract(value, std::exchange(_sortingOrder, value));
  for (Renderer* renderer : renders) {
    if (renderer) {
      const UIEffectOrderMark* mark = renderer->GetComponent<UIEffectOrderMark>();
      renderer->SetSortingOrder(mark ? WrapAdd(value, mark->init_order)
                                     : WrapAdd(renderer->GetSortingOrder(), change));
    }
  }
  if (SortingGroup* group = GroupForSpriteMasks()) {
    group->SetSortingLayerID(_sortingLayerID);
  }
}

void UIEffect::SetSortingLayerName(std::string_view value) {
  _sortingLayerName = value;
  for (Renderer* renderer : renders) {
    if (renderer) {
      renderer->SetSortingLayerName(_sortingLayerName);
    }
  }
  if (SortingGroup* group = GroupForSpriteMasks()) {
    group->SetSortingLayerName(_sortingLayerName);
  }
}

void UIEffect::SetSortingLayerID(int value) {
  _sortingLayerID = value;
  for (Renderer* renderer : renders) {
    if (renderer) {
      renderer->SetSortingLayerID(value);
    }
  }
  if (SortingGroup* group = GroupForSpriteMasks()) {
    group->SetSortingLayerID(value);
  }
}

void UIEffect::GetSortingOrderOnParent(std::string& sortingLayerName, int& sortingOrder) const {
  const Canvas* canvas = Canvas::Above(GetTransform().GetParent());
  sortingLayerName = canvas ? canvas->GetSortingLayerName() : "Default";
  sortingOrder = canvas ? canvas->GetSortingOrder() : 1;
}

void UIEffect::Save() {
  // Only the first call counts; later ones can't overwrite the values kept.
  if (!std::exchange(isSaved, true)) {
    _saveSortingOrder = _sortingOrder;
    _savesortingLayerID = _sortingLayerID;
  }
}

void UIEffect::Reset() {
  if (isSaved) {
    // Just the fields go back. The renderers keep their order until a method writes it to them.
    _sortingOrder = _saveSortingOrder;
    _sortingLayerID = _savesortingLayerID;
  }
}

void UIEffect::SetClipRect() {
  RecalculateClipping();
  // Under a mask the rectangle is the mask's to give, so clipping is switched off only without
  // one.
  if (!rm) {
    if (renders.empty()) {
      CollectRenderers();
    }
    WriteClip(false, std::nullopt);
  }
}

void UIEffect::SetClipRect(Rect value, bool validRect) {
  if (!validRect) {
    // Clipping stays on, with an empty rectangle, where `UnableClip` turns it off.
    WriteClip(true, Vector4(0));
    return;
  }
  // The rectangle is in the space of the mask's own root canvas, which need not be the UI root.
  const Canvas* canvas = Canvas::Above(&GetTransform());
  if (const RectTransform* space =
          canvas ? &canvas->GetRootCanvas().GetRectTransform() : XUITools::GetRootRectTransform()) {
    // Packs two world-space corners as min x, min y, max x, max y.
    WriteClip(true, Vector4(Vector2(space->TransformPoint({value.Min(), 0})),
                            Vector2(space->TransformPoint({value.Max(), 0}))));
  }
}

void UIEffect::RecalculateClipping() {
  // The old mask is left before the search, since the effect may have moved under another parent.
  LeaveMask();
  rm = GetComponentInParent<RectMask2D>();
  if (rm) {
    rm->AddClippable(*this);
  }
}

void UIEffect::UnableClip() {
  WriteClip(false, Vector4(0));
}

Ref<Renderer> UIEffect::GetFirstRender() const {
  const auto found = std::ranges::find_if(
      renders, [](Renderer* renderer) { return renderer && renderer->IsEnabled(); });
  return found == renders.end() ? nullptr : *found;
}

void UIEffect::OnEnable() {
  useShardMaterials = false;
  RecalculateClipping();
  if (!rm) {
    UnableClip();
  }
  if (_AutoBindParent) {
    BindToParentCanvas();
  }
}

void UIEffect::OnDestroy() {
  LeaveMask();
  rm = nullptr;
  renders.clear();
}

void UIEffect::CollectRenderers() {
  renders = GetComponentsInChildren<Renderer>(true);
}

void UIEffect::BindToParentCanvas() {
  if (const Canvas* canvas = Canvas::Above(GetTransform().GetParent())) {
    _sortingLayerName = canvas->GetSortingLayerName();
    _sortingLayerID = canvas->GetSortingLayerID();
    _sortingOrder = canvas->GetSortingOrder();
    // Refills `renders` and repeats the clipping for the new list.
    InitSortingOrder();
  }
}

// A group keeps the effect's sprite masks from hiding anything else. Null when it has none.
SortingGroup* UIEffect::GroupForSpriteMasks() {
  if (!GetComponentInChildren<SpriteMask>()) {
    return nullptr;
  }
  const Ref<SortingGroup> group = GetGameObject().GetOrAddComponent<SortingGroup>();
  // Callers set the layer; the order is written here for all of them.
  group->SetSortingOrder(_sortingOrder);
  return group;
}

void UIEffect::LeaveMask() {
  if (rm) {
    rm->RemoveClippable(*this);
  }
}

void UIEffect::WriteClip(bool clips, std::optional<Vector4> rect) {
  static const PropertyId USE_CLIP_RECT = "_UseClipRect";
  static const PropertyId CLIP_RECT = "_ClipRect";
  for (Renderer* renderer : renders) {
    if (!renderer) {
      continue;
    }
    for (Material* material :
         useShardMaterials ? renderer->GetSharedMaterials() : renderer->GetMaterials()) {
      if (material) {
        material->SetFloat(USE_CLIP_RECT, clips ? 1 : 0);
      }
      // Without a rectangle the material keeps the one it has.
      if (material && rect) {
        material->SetVector(CLIP_RECT, *rect);
      }
    }
  }
}

}  // namespace gannet
