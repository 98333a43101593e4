/*
 * Keeps a canvas's place in the tree, its order against other canvases and, for a root, its
 * rectangle on the screen. Mode, camera and scale are stored on the canvas they are set on but
 * read from the root, which GetParentCanvas finds link by link. Changes to them end in Fit, which
 * first takes the scale from the scaler, if there is one, and then covers the screen or gives the
 * old rectangle back. What concerns the tree below goes through AnnounceChange, whose
 * OnCanvasHierarchyChanged calls make canvases forget their parent and fit again.
 */
#include "platform/ui/canvas/Canvas.h"

#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/SortingLayer.h"
#include "platform/ui/canvas/CanvasBatches.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/canvas/TreeSearch.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {
namespace {

// CoverScreen divides by the scale, so ApplyScale keeps it off zero: 0 becomes 0.01, and 250
// becomes 100.
constexpr float MIN_SCALE = 0.01f;
constexpr float MAX_SCALE = 100;

// Plain pointers in the order of enabling: OnEnable adds them and OnDisable takes them out.
// SortingKey uses the position as its last tie-break.
std::vector<Canvas*>& EnabledCanvases() {
  return Immortal<std::vector<Canvas*>>();
}

int DepthOf(const Transform& transform) {
  int depth = 0;
  for (const Transform* at = transform.GetParent(); at != nullptr; at = at->GetParent()) {
    ++depth;
  }
  return depth;
}

// Depth first, parents before their children. The two must be in one tree.
bool IsLaterInTree(const Transform* later, const Transform* earlier) {
  // The sign is kept from before the climb, for when one is an ancestor of the other. A child
  // against its parent gives 1, climbs once, meets it and is later; swapped, it gives -1 and is
  // not.
  const int deeperBy = DepthOf(*later) - DepthOf(*earlier);
  for (int i = 0; i < std::abs(deeperBy); ++i) {
    const Transform*& deeper = deeperBy > 0 ? later : earlier;
    deeper = deeper->GetParent();
  }
  if (later == earlier) {
    return deeperBy > 0;
  }
  // Both are now equally deep, so climbing in step brings them to two siblings under their nearest
  // common parent.
  while (later->GetParent().Get() != earlier->GetParent().Get()) {
    later = later->GetParent();
    earlier = earlier->GetParent();
  }
  return later->GetSiblingIndex() > earlier->GetSiblingIndex();
}

// All that orders two canvases except their places in one tree. The greater is drawn later.
auto SortingKey(const Canvas& canvas) {
  // All but the layer and the order come from the root, so two sorting canvases under one root can
  // differ only in those two.
  const Canvas& root = canvas.GetRootCanvas();
  const Ref<Camera> camera = root.GetEventCamera();
  const Vector3 position = root.GetTransform().GetPosition();
  const float distance = camera ? camera->WorldToViewportPoint(position).z : 0;
  const auto rootIndex = std::ranges::find(EnabledCanvases(), &root) - EnabledCanvases().begin();
  // Compared from left to right: overlays come after everything seen by a camera. The distance is
  // negated so that the nearer is later: 5 and 10 give -5 > -10.
  return std::tuple(root.IsOverlay(), camera ? camera->depth : 0, canvas.GetSortingLayerID(),
                    canvas.GetSortingOrder(), -distance, rootIndex);
}

// A plane outside the camera's range would show nothing.
float VisibleDistance(const Camera& camera, float distance) {
  // With planes at 0.3 and 1000.3 the margin is 0.1, so the distance stays within 0.4 and 1000.2.
  const float margin = (camera.farClipPlane - camera.nearClipPlane) * 1e-4f;
  return Clamp(distance, camera.nearClipPlane + margin, camera.farClipPlane - margin);
}

// The height in world units that the camera sees at that distance: 60 degrees at distance 10 give
// 2 * 10 * tan(30°), about 11.55. An orthographic camera sees the same height at any distance.
float ViewHeight(const Camera& camera, float distance) {
  return 2 * (camera.orthographic ? camera.orthographicSize
                                  : distance * std::tan(camera.fieldOfView * DEG_TO_RAD / 2));
}

}  // namespace

Canvas::Canvas() : mBatches(std::make_unique<CanvasBatches>(*this)) {}

// The unique_ptr needs the complete CanvasBatches to delete it, and the header only declares that
// class.
Canvas::~Canvas() = default;

Canvas* Canvas::Above(const Transform* transform) {
  return FindAbove<Canvas>(transform, IsStaying);
}

void Canvas::ForceUpdateCanvases() {
  CanvasUpdate::Run();
}

bool Canvas::IsDrawnOver(const Graphic& front, const Graphic& back) {
  const Canvas& frontCanvas = front.GetCanvas()->GetSortingCanvas();
  const Canvas& backCanvas = back.GetCanvas()->GetSortingCanvas();
  if (&frontCanvas == &backCanvas) {
    return IsLaterInTree(&front.GetTransform(), &back.GetTransform());
  }
  const auto frontKey = SortingKey(frontCanvas);
  const auto backKey = SortingKey(backCanvas);
  // Only a common root puts both canvases in one tree, as IsLaterInTree demands. Between different
  // roots the key decides alone.
  if (frontKey != backKey || &frontCanvas.GetRootCanvas() != &backCanvas.GetRootCanvas()) {
    return frontKey > backKey;
  }
  return IsLaterInTree(&frontCanvas.GetTransform(), &backCanvas.GetTransform());
}

Canvas* Canvas::GetParentCanvas() const {
  // An empty optional means that the parent has not been looked up; a null Ref inside it means
  // that there is none, which is remembered too.
  if (mParent && !mParent->IsStale()) {
    return *mParent;
  }
  Canvas* parent = Above(GetTransform().GetParent());
  if (IsActiveAndEnabled()) {
    mParent = Ref<Canvas>(parent);
  }
  return parent;
}

Canvas& Canvas::GetRootCanvas() const {
  const Canvas* parent = GetParentCanvas();
  return parent != nullptr ? parent->GetRootCanvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::GetSortingCanvas() const {
  const Canvas* parent = mOverrideSorting ? nullptr : GetParentCanvas();
  return parent != nullptr ? parent->GetSortingCanvas() : const_cast<Canvas&>(*this);
}

bool Canvas::IsShown() const {
  const Canvas* parent = GetParentCanvas();
  return IsActiveAndEnabled() && (parent == nullptr || parent->IsShown());
}

Ref<Camera> Canvas::GetWorldCamera() const {
  return GetRootCanvas().mWorldCamera;
}

// On a nested canvas the mode is only stored, and takes effect once the canvas is a root.
void Canvas::SetRenderMode(RenderMode mode) {
  mRenderMode = mode;
  Fit();
}

void Canvas::SetWorldCamera(Camera* camera) {
  // Standing in for an overlay had moved it to the middle of the screen.
  if (IsOverlay() && camera != nullptr && mOwnPlacement) {
    // This must precede the assignment below, since IsOverlay looks at the old camera. CoverScreen
    // sets no position when the canvas carries its camera, so the old one has to be back by then.
    GetRectTransform().SetAnchoredPosition3D(mOwnPlacement->anchoredPosition);
  }
  mWorldCamera = camera;
  Fit();
}

void Canvas::SetPlaneDistance(float distance) {
  mPlaneDistance = distance;
  Fit();
}

void Canvas::SetScaleFactor(float scale) {
  ApplyScale(scale);
  Fit();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
  // Zero, negative numbers and NaN all fail the first test, and the stored value is then left
  // alone.
  if (pixels > 0 && std::exchange(mReferencePixelsPerUnit, pixels) != pixels) {
    AnnounceChange();
  }
}

void Canvas::SetPixelPerfect(bool snaps) {
  if (std::exchange(mPixelPerfect, snaps) != snaps) {
    AnnounceChange();
  }
}

bool Canvas::IsOverlay() const {
  const RenderMode mode = GetRenderMode();
  return mode != RenderMode::WorldSpace &&
         (mode != RenderMode::ScreenSpaceCamera || !GetWorldCamera());
}

Ref<Camera> Canvas::GetEventCamera() const {
  if (IsOverlay()) {
    return nullptr;
  }
  const Ref<Camera> camera = GetWorldCamera();
  return camera ? camera : Camera::Main();
}

void Canvas::SetOverrideSorting(bool overrides) {
  if (std::exchange(mOverrideSorting, overrides) != overrides) {
    AnnounceChange();
  }
}

std::string_view Canvas::GetSortingLayerName() const {
  return SortingLayer::IDToName(mSortingLayer);
}

void Canvas::SetSortingLayerID(int id) {
  mSortingLayer = SortingLayer::GetLayerValueFromID(id);
}

void Canvas::SetSortingLayerName(std::string_view name) {
  mSortingLayer = SortingLayer::NameToID(name);
}

void Canvas::SetAdditionalShaderChannels(int channels) {
  mChannels = channels & AdditionalCanvasShaderChannels::ALL;
}

const std::vector<Ref<Graphic>>& Canvas::Graphics() {
  return mBatches->Graphics();
}

const std::vector<Canvas*>& Canvas::AllEnabled() {
  return EnabledCanvases();
}

void Canvas::FitRoots() {
  // Fit can announce a change and so run hooks across the tree. Going by index, with the size read
  // each time, holds up if the list changes meanwhile.
  for (size_t i = 0; i < EnabledCanvases().size(); ++i) {
    EnabledCanvases()[i]->Fit();
  }
}

void Canvas::InvalidateOrderAround(Transform& transform) {
  // The search starts at the parent, because a canvas on the transform itself would end it before
  // the one above is found.
  if (const Canvas* canvas = Above(transform.GetParent())) {
    canvas->mBatches->InvalidateOrder();
  }
  ForEachInTree<Canvas>(transform, [](Canvas& canvas) { canvas.mBatches->InvalidateOrder(); });
}

void Canvas::Awake() {
  AnnounceChange();
}

void Canvas::OnEnable() {
  if (std::ranges::find(EnabledCanvases(), this) == EnabledCanvases().end()) {
    EnabledCanvases().push_back(this);
  }
  OnCanvasHierarchyChanged();
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), this);
  mParent.reset();
}

void Canvas::OnDestroy() {
  mBatches->Clear();
  if (!GetGameObject().IsDying()) {
    AnnounceChange();
  }
}

void Canvas::OnCanvasHierarchyChanged() {
  // Forgotten first, since both calls below ask for the parent and would get the old one.
  mParent.reset();
  InvalidateOrderWithParent();
  Fit();
}

void Canvas::AnnounceChange() {
  if (GetGameObject().IsActiveInHierarchy()) {
    InvalidateOrderWithParent();
    NotifyTree(GetTransform(), &UIBehaviour::OnCanvasHierarchyChanged);
  }
}

void Canvas::InvalidateOrderWithParent() {
  mBatches->InvalidateOrder();
  if (const Canvas* parent = GetParentCanvas()) {
    parent->mBatches->InvalidateOrder();
  }
}

void Canvas::Fit() {
  if (!IsRootCanvas()) {
    GiveBackPlacement();
    return;
  }
  if (!IsActiveAndEnabled()) {
    return;
  }
  const bool inWorld = mRenderMode == RenderMode::WorldSpace;
  // The camera is there whenever it is read: this canvas is the root, and in camera space
  // IsOverlay is false only with a camera.
  const Vector2 pixels = inWorld || IsOverlay() ? Screen::Size()
                                                : Vector2(mWorldCamera->GetPixelWidth(),
                                                          mWorldCamera->GetPixelHeight());
  if (mScaler) {
    ApplyScale(inWorld ? mScaler->GetScaleFactor() : mScaler->ScaleFor(pixels));
  }
  if (inWorld) {
    GiveBackPlacement();
  } else {
    CoverScreen(pixels);
  }
}

void Canvas::ApplyScale(float scale) {
  scale = Clamp(scale, MIN_SCALE, MAX_SCALE);
  // The new scale is stored before it is announced. If the announcement leads back to Fit, the
  // same scale compares equal and the round ends.
  if (std::exchange(mScaleFactor, scale) != scale) {
    AnnounceChange();
  }
}

void Canvas::CoverScreen(Vector2 pixels) {
  // The rectangle must be saved before the first write to it below.
  TakeOverPlacement();
  RectTransform& rect = GetRectTransform();
  rect.SetAnchors(Vector2(0), Vector2(0));
  rect.SetPivot(Vector2(0.5f));
  rect.SetSizeDelta(pixels / mScaleFactor);

  const Ref<Transform> parent = rect.GetParent();
  const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1);
  const Camera* camera = IsOverlay() ? nullptr : mWorldCamera.Get();
  if (camera == nullptr) {
    // Dividing by the parent's scale cancels it. At scale 2 on 1920 by 1080 pixels the size is 960
    // by 540, and under a parent scaled by 4 the local scale is 0.5, so the canvas again spans
    // 1920 by 1080.
    rect.SetLocalScale(mScaleFactor / parentScale);
    rect.SetPosition({pixels / 2.0f, 0});
    rect.SetRotation({});
    return;
  }
  const Transform& eye = camera->GetTransform();
  const float distance = VisibleDistance(*camera, mPlaneDistance);
  // World units to a pixel, times the scale: a view 10 high on 1000 pixels at scale 2 gives 0.02,
  // and the 500 units of the rectangle fill those 10.
  rect.SetLocalScale(ViewHeight(*camera, distance) / pixels.y * mScaleFactor / parentScale);
  // A camera that the canvas carries would run away from it, so then the canvas stays where it is.
  if (!eye.IsChildOf(rect)) {
    rect.SetPosition(eye.GetPosition() + eye.GetForward() * distance);
    rect.SetRotation(eye.GetRotation());
  }
}

void Canvas::TakeOverPlacement() {
  // Only the first call saves; later ones would find the canvas's own values in the rectangle.
  if (!mOwnPlacement) {
    const RectTransform& rect = GetRectTransform();
    mOwnPlacement = {rect.GetAnchorMin(), rect.GetAnchorMax(),          rect.GetPivot(),
                     rect.GetSizeDelta(), rect.GetAnchoredPosition3D(), rect.GetLocalRotation(),
                     rect.GetLocalScale()};
  }
}

void Canvas::GiveBackPlacement() {
  // Emptying the optional makes a second call do nothing and lets the next TakeOverPlacement save
  // anew.
  if (const std::optional<OwnPlacement> own = std::exchange(mOwnPlacement, std::nullopt)) {
    RectTransform& rect = GetRectTransform();
    rect.SetLocalRotation(own->rotation);
    rect.SetLocalScale(own->scale);
    rect.SetAnchors(own->anchorMin, own->anchorMax);
    rect.SetPivot(own->pivot);
    rect.SetSizeDelta(own->sizeDelta);
    // Written last, because it is measured from the anchors to the pivot, which must already be
    // the old ones.
    rect.SetAnchoredPosition3D(own->anchoredPosition);
  }
}

}  // namespace gannet
