#pragma once

#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/UIBehaviour.h"
#include "platform/ui/controls/ScrollRect.h"

namespace gannet {

class Graphic;

// Moves a child that overflows its rectangle across it, snaps it back and starts again. A change of
// the child's graphic starts a new pass too.
class ScrollComponent final : public UIBehaviour {
public:
  float x_speed = 0;
  float y_speed = 0;
  Ref<RectTransform> scrollRect;
  bool fixedStartPos = false;  // a pass starts from the end opposite to the movement

private:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void Reset();
  bool BeginPass();

  Ref<Graphic> mWatched;
  bool init = false;
  bool needMoveContent = false;
  float endTime = 0;
};

// A listener for templates that puts the scroll view on its object back to a set position.
class RestScroolRectPosition final : public Behaviour {
public:
  Ref<ScrollRect> rect;
  Vector2 restValue{0};

  void ResetPosition();

private:
  void OnEnable() override { rect = GetComponent<ScrollRect>(); }
};

}  // namespace gannet
