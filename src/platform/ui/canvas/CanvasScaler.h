#pragma once

#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

// Decides the scale factor of the root canvas on its object.
class CanvasScaler final : public UIBehaviour {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode GetUiScaleMode() const { return mScaleMode; }
  ScreenMatchMode GetScreenMatchMode() const { return mMatchMode; }
  Vector2 GetReferenceResolution() const { return mReferenceResolution; }
  float GetMatchWidthOrHeight() const { return mMatch; }  // 0 fits the width, 1 the height
  float GetScaleFactor() const { return mScaleFactor; }   // for a constant size and world space
  void SetUiScaleMode(ScaleMode mode) { Change(mScaleMode, mode); }
  void SetScreenMatchMode(ScreenMatchMode mode) { Change(mMatchMode, mode); }
  void SetReferenceResolution(Vector2 size) { Change(mReferenceResolution, size); }
  void SetMatchWidthOrHeight(float match) { Change(mMatch, match); }
  void SetScaleFactor(float scale) { Change(mScaleFactor, scale); }

  // Pixels to a unit on a screen of this size.
  float ScaleFor(Vector2 screenSize) const;

private:
  void OnEnable() override { Apply(); }
  void OnDisable() override;
  void OnCanvasHierarchyChanged() override { Apply(); }
  void Apply();

  template <class T>
  void Change(T& setting, T value) {
    setting = value;
    Apply();
  }

  ScaleMode mScaleMode = ScaleMode::ConstantPixelSize;
  ScreenMatchMode mMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 mReferenceResolution{800, 600};
  float mMatch = 0;
  float mScaleFactor = 1;
};

}  // namespace gannet
