#pragma once

#include <optional>
#include <unordered_map>

#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

// A component that a rectangular mask can clip.
class IClippable {
public:
  // The visible part, in the space of the root canvas. Nothing is visible unless `validRect`.
  virtual void SetClipRect(Rect clipRect, bool validRect) = 0;

  // A mask above it has come or gone: it looks for its mask again.
  virtual void RecalculateClipping() = 0;

protected:
  ~IClippable() = default;
};

// Clips the graphics below it to its rectangle, and to those of the masks above it. It draws
// nothing, and graphics wholly outside are not drawn at all. It does not own its clippables.
class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter {
public:
  // The nearest enabled mask that clips the graphics of this object, or null.
  static RectMask2D* Over(const Transform& transform);

  // Left, bottom, right and top, inwards.
  Vector4 GetPadding() const { return mPadding; }
  void SetPadding(Vector4 padding);

  // The clippable gets the rectangle in the next canvas update, and whenever it changes. Adding one
  // twice is the same as adding it once.
  void AddClippable(IClippable& clippable);
  void RemoveClippable(IClippable& clippable);

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

  // For the canvas update.
  static void ClipAll();

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { mSurroundings.reset(); }
  void OnCanvasHierarchyChanged() override { mSurroundings.reset(); }

  struct Surroundings {
    Ref<Transform> root;
    Ref<RectMask2D> outer;
  };

  static void AnnounceBelow(Transform& transform);
  const Surroundings& FindSurroundings();
  Rect VisibleRect();
  void Clip();

  Vector4 mPadding{0};
  std::unordered_map<const IClippable*, Ref<IClippable>> mClippables;
  std::vector<Ref<IClippable>> mUntold;
  std::optional<Surroundings> mSurroundings;
  std::optional<Rect> mToldRect;
  Matrix4x4 mToldRootMatrix;
};

}  // namespace gannet
