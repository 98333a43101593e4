#pragma once

#include <optional>

#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

class CanvasBatches;
class CanvasScaler;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Bits for the vertex members that reach the shaders beside position, colour and first UVs.
struct AdditionalCanvasShaderChannels {
  static constexpr int TEX_COORD_1 = 1;
  static constexpr int TEX_COORD_2 = 2;
  static constexpr int TEX_COORD_3 = 4;
  static constexpr int NORMAL = 8;
  static constexpr int TANGENT = 16;
  static constexpr int ALL = 31;
};

// Draws the graphics on its object and below it, in the order of the tree. A canvas with no other
// above it is a root: its mode, camera, scale and object layer hold for all that are nested in it,
// and on the screen it sets its own rectangle. Disabling a canvas hides everything below it.
class Canvas final : public UIBehaviour {
public:
  Canvas();

  // The nearest at or above the transform, enabled or not; null when there is none.
  static Canvas* Above(const Transform* transform);

  static void ForceUpdateCanvases();

  // For pointers: whether `front` is drawn later than `back`. Both must have a canvas.
  static bool IsDrawnOver(const Graphic& front, const Graphic& back);

  bool IsRootCanvas() const { return GetParentCanvas() == nullptr; }
  Canvas& GetRootCanvas() const;
  Canvas* GetParentCanvas() const;

  // Whether it and all canvases above it are active and enabled.
  bool IsShown() const;

  // The getters answer with the root's values. Camera space without a camera acts as an overlay.
  RenderMode GetRenderMode() const { return GetRootCanvas().mRenderMode; }
  Ref<Camera> GetWorldCamera() const;
  float GetPlaneDistance() const { return GetRootCanvas().mPlaneDistance; }
  float GetScaleFactor() const { return GetRootCanvas().mScaleFactor; }
  float GetReferencePixelsPerUnit() const { return GetRootCanvas().mReferencePixelsPerUnit; }
  bool IsPixelPerfect() const { return GetRootCanvas().mPixelPerfect; }
  void SetRenderMode(RenderMode mode);
  void SetWorldCamera(Camera* camera);
  void SetPlaneDistance(float distance);
  void SetScaleFactor(float scale);  // pixels to a unit; an enabled scaler overrules it
  void SetReferencePixelsPerUnit(float pixels);
  void SetPixelPerfect(bool snaps);

  bool IsOverlay() const;

  // For screen conversions: null for an overlay, the main camera for world space without its own.
  Ref<Camera> GetEventCamera() const;

  // A nested canvas is drawn in its place in the tree unless it overrides the sorting; then masks
  // and ray-cast filters above it do not reach it either.
  bool IsOverrideSorting() const { return mOverrideSorting; }
  void SetOverrideSorting(bool overrides);

  // The values stored on this canvas. Those in effect are the values of `GetSortingCanvas`.
  int GetSortingLayerID() const { return mSortingLayer; }
  std::string_view GetSortingLayerName() const;
  int GetSortingOrder() const { return mSortingOrder; }
  void SetSortingLayerID(int id);
  void SetSortingLayerName(std::string_view name);
  void SetSortingOrder(int order) { mSortingOrder = order; }

  // The nearest at or above this one that is a root or overrides the sorting.
  Canvas& GetSortingCanvas() const;

  // A nested canvas also has the channels of those above it.
  int GetAdditionalShaderChannels() const { return mChannels; }
  void SetAdditionalShaderChannels(int channels);

  // Its active and enabled graphics from back to front, without those of nested canvases. Walk it
  // by index when Lua may run meanwhile.
  const std::vector<Ref<Graphic>>& Graphics();

  // For the toolkit.
  static const std::vector<Canvas*>& AllEnabled();
  static void FitRoots();
  CanvasBatches& Batches() const { return *mBatches; }

  // For the toolkit: what is drawn at or below this transform, or how it is masked, has changed.
  static void InvalidateOrderAround(Transform& transform);

private:
  friend class CanvasScaler;

  // What a root's rectangle was before the canvas took it over. It goes back to that when the
  // canvas is nested, as a window is that was made first and put in its place afterwards.
  struct OwnPlacement {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector3 anchoredPosition;
    Quaternion rotation;
    Vector3 scale;
  };

  ~Canvas() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override { OnCanvasHierarchyChanged(); }
  void OnCanvasHierarchyChanged() override;

  void AnnounceChange();
  void InvalidateOrderWithParent();
  void Fit();
  void ApplyScale(float scale);
  void CoverScreen(Vector2 pixels);
  void TakeOverPlacement();
  void GiveBackPlacement();

  std::unique_ptr<CanvasBatches> mBatches;
  mutable std::optional<Ref<Canvas>> mParent;  // remembered only while it is enabled
  Ref<CanvasScaler> mScaler;
  std::optional<OwnPlacement> mOwnPlacement;

  RenderMode mRenderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> mWorldCamera;
  float mPlaneDistance = 100;
  float mScaleFactor = 1;
  float mReferencePixelsPerUnit = 100;
  int mSortingLayer = 0;
  int mSortingOrder = 0;
  int mChannels = 0;
  bool mOverrideSorting = false;
  bool mPixelPerfect = false;
};

}  // namespace gannet
