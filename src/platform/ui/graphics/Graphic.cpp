/*
 * Keeps a graphic's mesh, tint, clipping and place among the canvas batches up to date. Setters
 * store a value and, if it differs, set marks; Enqueue hands the graphic to CanvasUpdate, and
 * RebuildNow later fetches the texture and builds the mesh where needed. Tint, clip rectangle and
 * movement skip that path and mark the batch sections directly, except that a snapped mesh is
 * rebuilt when it moves. Raycast answers pointer hits by walking up the tree, and MaskableGraphic
 * adds joining and leaving a RectMask2D.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/base/Scope.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatches.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/canvas/TreeSearch.h"
#include "platform/ui/graphics/BaseMeshEffect.h"
#include "platform/ui/graphics/TintFades.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace gannet {
namespace {

// The root whose pixel grid the graphic snaps to, or null.
const Canvas* SnappingRoot(const Canvas* canvas) {
  // The settings are read from the given canvas, but the grid is that of its root.
  return canvas != nullptr && canvas->IsPixelPerfect() &&
                 canvas->GetRenderMode() != RenderMode::WorldSpace
             ? &canvas->GetRootCanvas()
             : nullptr;
}

bool FiltersAccept(const Transform& transform, Vector2 screenPoint, Camera* eventCamera) {
  bool accepted = true;
  // The walk has no early end, so the flag keeps later filters from being asked once one has
  // refused. A filter that is a Behaviour counts only while active and enabled; any other always
  // counts.
  ForEachOn<ICanvasRaycastFilter>(transform, [&](ICanvasRaycastFilter& filter) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&filter);
    if (accepted && (behaviour == nullptr || behaviour->IsActiveAndEnabled())) {
      accepted = filter.IsRaycastLocationValid(screenPoint, eventCamera);
    }
  });
  return accepted;
}

// Where graphics build their meshes. What a long text needs is not kept for the next.
struct SharedStream : VertexStream {
  static constexpr size_t KEPT_VERTICES = 1 << 14;
};

// A listener may make the graphic dirty again.
void Announce(const Action& listeners) {
  if (listeners) {
    // A listener that dirties the graphic again comes straight back here. mQueued stops only a
    // second enqueueing, not this recursion.
    CheckStackDepth();
    listeners();
  }
}

}  // namespace

void Graphic::SetColor(Color color) {
  if (Store(mColor, color)) {
    SetVerticesDirty();
  }
}

Material& Graphic::GetMaterial() const {
  return mMaterial ? *mMaterial : GetDefaultMaterial();
}

void Graphic::SetMaterial(Material* material) {
  // The default is kept as null, so that graphics batch however they came by it.
  material = material != nullptr && material != &GetDefaultMaterial() ? material : nullptr;
  if (Store(mMaterial, material)) {
    SetMaterialDirty();
  }
}

Material& Graphic::GetDefaultMaterial() {
  return Material::DefaultUI();
}

Ref<Texture> Graphic::GetMainTexture() {
  return nullptr;
}

Ref<Canvas> Graphic::GetCanvas() const {
  // An empty optional means not looked up yet, which differs from a lookup that found no canvas.
  if (mCanvas && !mCanvas->IsStale()) {
    return *mCanvas;
  }
  const Ref<Canvas> canvas = Canvas::Above(&GetTransform());
  if (IsActiveAndEnabled()) {
    mCanvas = canvas;
  }
  return canvas;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetMaterialDirty();
  SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
  if (IsActiveAndEnabled()) {
    LayoutRebuilder::MarkLayoutForRebuild(&GetRectTransform());
    Announce(onDirtyLayout);
  }
}

void Graphic::SetVerticesDirty() {
  if (IsActiveAndEnabled()) {
    mVerticesDirty = true;
    Enqueue();
    Announce(onDirtyVertices);
  }
}

void Graphic::SetMaterialDirty() {
  if (IsActiveAndEnabled()) {
    // No mark is set for the material: RebuildNow fetches the texture and invalidates the batch
    // every time, and leaves the mesh alone unless its vertices are dirty.
    Enqueue();
    Announce(onDirtyMaterial);
  }
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  const Canvas* root = SnappingRoot(GetCanvas());
  if (root == nullptr) {
    return point;
  }
  const Matrix4x4 toRoot =
      RectTransformUtility::MatrixToAncestor(GetTransform(), &root->GetTransform());
  const Vector2 inRoot = MultiplyPoint(toRoot, Vector3(point, 0));
  // Pixels are counted from the root's minimum corner. With a scale factor of 2, a point 10.3
  // units from it lies at pixel 20.6, which rounds to 21; the shift is 0.4 / 2 = 0.2 units, giving
  // 10.5.
  const Vector2 pixel =
      (inRoot - root->GetRectTransform().GetRect().Min()) * root->GetScaleFactor();
  const Vector2 shift = (glm::round(pixel) - pixel) / root->GetScaleFactor();
  // The shift is a direction, so it goes back as a vector, without the translation of the matrix.
  return point + Vector2(MultiplyVector(Inverse(toRoot), Vector3(shift, 0)));
}

Rect Graphic::GetPixelAdjustedRect() const {
  const Rect rect = GetRectTransform().GetRect();
  // The corners are snapped separately, so the size may change: at scale 1, an edge pair at 0.4
  // and 10.6 becomes 0 and 11.
  return SnappingRoot(GetCanvas()) != nullptr
             ? Rect::MinMax(PixelAdjustPoint(rect.Min()), PixelAdjustPoint(rect.Max()))
             : rect;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  target.a = useAlpha ? target.a : mTint.a;
  if (duration > 0 && target != mTint && GetGameObject().IsActiveInHierarchy()) {
    TintFades::Start(*this, target, duration, ignoreTimeScale);
  } else {
    // A running fade is stopped even if the tint already equals the target, or it would carry the
    // tint away again.
    TintFades::Stop(*this);
    ApplyTint(target);
  }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The target takes its colour from the tint of this moment, so a running colour fade is replaced
  // and stays at the colour it has reached.
  CrossFadeColor(mTint.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
  // The filters come last, since they need a walk up the tree and may run scripts.
  return raycastTarget && IsActiveAndEnabled() &&
         RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint,
                                                            eventCamera, raycastPadding) &&
         PassesFilters(screenPoint, eventCamera);
}

void Graphic::OnPopulateMesh(VertexStream& mesh) {
  // Only the colour goes into the vertices. The tint is left out, which is why a fade needs no
  // rebuild.
  mesh.AddQuad(GetPixelAdjustedRect(), ToColor32(mColor), {0, 0, 1, 1});
}

void Graphic::OnAttached() {
  UIBehaviour::OnAttached();
  WatchTransform();
}

void Graphic::OnEnable() {
  // Named with its class to avoid the virtual call: MaskableGraphic::OnEnable has already
  // recalculated the clipping and would do so twice.
  Graphic::OnCanvasHierarchyChanged();
}

void Graphic::OnDisable() {
  // This looks up the canvas and may remember it, so the reset has to follow.
  InvalidateOrder();
  mCanvas.reset();
  LayoutRebuilder::MarkLayoutForRebuild(&GetRectTransform());
}

void Graphic::OnTransformChanged() {
  InvalidatePlacement();
  // The canvas is not looked up here: the tree may be in the middle of a change.
  if (mSnaps && IsActiveAndEnabled()) {
    // Marked by hand rather than through SetVerticesDirty, so a mere move does not call the
    // listeners.
    mVerticesDirty = true;
    Enqueue();
  }
}

void Graphic::OnRectTransformDimensionsChange() {
  // While layout is being rebuilt, the new size comes from within that work, and marking it again
  // would ask for another round. The mesh must follow the size in either case.
  if (!LayoutRebuilder::IsRebuilding()) {
    SetLayoutDirty();
  }
  SetVerticesDirty();
}

void Graphic::OnCanvasGroupChanged() {
  InvalidatePlacement();
}

void Graphic::OnCanvasHierarchyChanged() {
  // Forgotten first, so that InvalidateOrder finds the new canvas. The former one is still known
  // from mBatchPlace.
  mCanvas.reset();
  if (IsActiveAndEnabled()) {
    InvalidateOrder();
    InvalidatePlacement();
    SetAllDirty();
  }
}

void Graphic::ResizeTo(Vector2 size) {
  RectTransform& rect = GetRectTransform();
  // With both anchors in one point, the size delta is the size itself.
  rect.SetAnchorMax(rect.GetAnchorMin());
  rect.SetSizeDelta(size);
}

void Graphic::Enqueue() {
  if (!std::exchange(mQueued, true)) {
    CanvasUpdate::Enqueue(*this);
  }
}

void Graphic::RebuildNow() {
  // Cleared before any work, so a change made during the rebuild can queue the graphic again.
  mQueued = false;
  if (!IsActiveAndEnabled()) {
    return;
  }
  // Runs on every way out from here, so the batch is invalidated even if building the mesh throws.
  const ScopeExit redraw([this] { InvalidateBatch(); });
  mTexture = GetMainTexture();
  if (std::exchange(mVerticesDirty, false)) {
    BuildMesh();
  }
}

// The mesh is made in memory that all graphics share, and kept in the smaller form.
void Graphic::BuildMesh() {
  CanvasUpdate::CountRebuild();
  mSnaps = SnappingRoot(GetCanvas()) != nullptr;
  if (mSnaps) {
    GetTransform().LocalToWorld();  // the next move is announced only once this has been read
  }
  // A graphic may build another's mesh while it builds its own.
  static bool sharedInUse = false;
  VertexStream own;
  VertexStream& mesh = sharedInUse ? own : Immortal<SharedStream>();
  // The choice of mesh above must come before the flag is raised. A nested build puts back true,
  // so the shared stream stays taken until the outermost build ends.
  const ScopeExit release([&mesh, wasInUse = std::exchange(sharedInUse, true)] {
    sharedInUse = wasInUse;
    mesh.Clear(SharedStream::KEPT_VERTICES);
  });
  // What was made before a failure is kept, as it would be in a mesh of the graphic's own.
  try {
    OnPopulateMesh(mesh);
    ForEachOn<BaseMeshEffect>(GetTransform(), [&mesh](BaseMeshEffect& effect) {
      if (effect.IsActiveAndEnabled()) {
        effect.ModifyMesh(mesh);
      }
    });
  } catch (...) {
    mMesh.Assign(mesh);
    throw;
  }
  mMesh.Assign(mesh);
}

void Graphic::ApplyTint(Color tint) {
  if (Store(mTint, tint)) {
    InvalidateBatch();
  }
}

// In the canvas that has drawn it so far, and in the one that it is under now.
void Graphic::InvalidateOrder() {
  for (const Canvas* canvas : {mBatchPlace.canvas.Get(), GetCanvas().Get()}) {
    if (canvas != nullptr) {
      canvas->Batches().InvalidateOrder();
    }
  }
}

void Graphic::InvalidateBatch() {
  MarkSections(&BatchSection::Invalidate);
}

void Graphic::InvalidatePlacement() {
  MarkSections(&BatchSection::InvalidatePlacement);
}

void Graphic::MarkSections(void (BatchSection::*mark)()) {
  if (const Canvas* canvas = mBatchPlace.canvas) {
    // A mask's graphic has two sections and both need the mark. A graphic that no canvas has
    // placed yet has nothing to mark.
    for (const size_t index : {mBatchPlace.section, mBatchPlace.unmaskSection}) {
      if (BatchSection* section = canvas->Batches().SectionAt(index)) {
        (section->*mark)();
      }
    }
  }
}

bool Graphic::PassesFilters(Vector2 screenPoint, Camera* eventCamera) {
  bool heedsGroups = true;
  // A filter may change the tree, so the reference is tested again before its parent is asked for.
  for (Ref<Transform> at = &GetTransform(); at; at = at ? at->GetParent() : nullptr) {
    const CanvasGroup* group = heedsGroups ? FindOn<CanvasGroup>(*at, IsRunning) : nullptr;
    if (group != nullptr && !group->IsBlocksRaycasts()) {
      return false;
    }
    // Once a group ignores its parents, groups further up are not consulted, but filters there
    // still are.
    heedsGroups &= group == nullptr || !group->IsIgnoreParentGroups();
    const Canvas* canvas = FindOn<Canvas>(*at, IsStaying);
    if (!FiltersAccept(*at, screenPoint, eventCamera)) {
      return false;
    }
    // Such a canvas ends the walk only after its own object's group and filters have been heard.
    if (canvas != nullptr && canvas->IsOverrideSorting()) {
      break;
    }
  }
  return true;
}

void MaskableGraphic::SetMaskable(bool maskable) {
  if (Store(mMaskable, maskable)) {
    InvalidateOrder();
    RecalculateClipping();
  }
}

void MaskableGraphic::SetClipRect(Rect clipRect, bool validRect) {
  // An invalid rectangle is stored as an empty one. That is not the same as no value, which
  // RecalculateClipping sets when the mask changes.
  if (Store(mClipRect, validRect ? clipRect : Rect())) {
    InvalidateBatch();
  }
}

void MaskableGraphic::RecalculateClipping() {
  RectMask2D* mask = mMaskable && IsActiveAndEnabled() ? RectMask2D::Over(GetTransform()) : nullptr;
  // The stale test lets a destroyed mask through even when no new one is found, so that its clip
  // rectangle is cleared below.
  if (mask == mMask.Get() && !mMask.IsStale()) {
    return;
  }
  if (mMask) {
    mMask->RemoveClippable(*this);
  }
  mMask = mask;
  // Cleared before joining the new mask, so that a rectangle set on joining is not lost.
  mClipRect.reset();
  InvalidateBatch();
  if (mask != nullptr) {
    mask->AddClippable(*this);
  }
}

void MaskableGraphic::OnEnable() {
  RecalculateClipping();
  Graphic::OnEnable();
}

void MaskableGraphic::OnDisable() {
  RecalculateClipping();
  Graphic::OnDisable();
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
  RecalculateClipping();
  Graphic::OnCanvasHierarchyChanged();
}

}  // namespace gannet
