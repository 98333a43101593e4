#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class RawImage;
class RectTransform;

// Enlarges a stretched node until its picture covers the panel without distortion.
class FullscreenBackground : public Behaviour {
public:
  // When either is below 100, both are taken from the picture.
  float textureWidth = 1280;
  float textureHeight = 720;

  // Kept for templates and scripts; the start always anchors at the bottom.
  bool isAnchorBottom = false;

  // `ratio` is the picture's width over its height.
  static void FullscreenFitByRatio(RectTransform* rect, float ratio, bool anchorBottom);

  // Sets both offsets, the top raised for the notch.
  static void Fit(RectTransform* rect, Vector2 offsetMin, Vector2 offsetMax);
  static void FitRawImage(RawImage* image);

  void Start() override;

private:
  void TakeSizeFromPicture();
};

}  // namespace gannet
