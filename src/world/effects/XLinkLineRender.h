#pragma once

#include "platform/render/renderers/LineRenderer.h"

namespace gannet {

// Draws a line between two points or two moving objects with the line renderer of its object:
// straight and growing, and hidden while it is too long, or as a fixed arc.
class XLinkLineRender final : public Behaviour {
public:
  Vector3 startPos{0};
  Vector3 endPos{0};
  float lineTime = 0;  // seconds that a straight line takes to grow
  float curTime = 0;
  Ref<Transform> startTransform;
  Ref<Transform> endTransform;
  bool isBezier = false;
  float controlRatio = 0.5f;
  float controlY = 0.5f;
  float maxDis = 50;

  // Both redraw at once. With objects it follows them from now on; a null one leaves its end.
  void SetParams(Vector3 s, Vector3 end, bool bezier = false, float ratio = 0,
                 float controlRadioY = 0);
  void SetParams(Transform* start, Transform* end, bool bezier = false, float ratio = 0,
                 float controlRadioY = 0);

  // Also shows the line again.
  void SetMaxDis(float distance);

  // Of the last segment; up when there is none.
  Vector3 GetTrailDir() const;

private:
  void Start() override { FindLineRenderer(); }
  void Update() override { Redraw(); }
  void FindLineRenderer();
  void FollowObjects();
  void Redraw();
  void DrawArc();
  void DrawStraight();
  void SetHidden(bool hidden);

  Ref<LineRenderer> lineRenderer;
  Vector3 controlPoint{0};
  bool isHide = false;
};

}  // namespace gannet
