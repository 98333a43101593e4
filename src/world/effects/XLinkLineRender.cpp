/*
 * Redraws a line each frame between two points, which are first refreshed from the followed
 * transforms, if set. Both forms of SetParams end in the one that takes transforms. Until Start or
 * SetMaxDis has found the renderer, parameters are stored but nothing is drawn. Only the straight
 * line advances the growth clock and tests the maximum distance.
 */
#include "world/effects/XLinkLineRender.h"

#include "core/utilities/XBezier.h"

namespace gannet {
namespace {

constexpr int ARC_SEGMENTS = 10;

}  // namespace

void XLinkLineRender::SetParams(Vector3 s, Vector3 end, bool bezier, float ratio,
                                float controlRadioY) {
  startPos = s;
  endPos = end;
  // The nulls drop objects followed earlier, which would otherwise overwrite the two points just
  // stored.
  SetParams(nullptr, nullptr, bezier, ratio, controlRadioY);
}

void XLinkLineRender::SetParams(Transform* start, Transform* end, bool bezier, float ratio,
                                float controlRadioY) {
  startTransform = start;
  endTransform = end;
  isBezier = bezier;
  controlRatio = ratio;
  controlY = controlRadioY;
  // Redraw returns early without a renderer, so this call keeps the points current even then.
  FollowObjects();
  Redraw();
}

void XLinkLineRender::SetMaxDis(float distance) {
  FindLineRenderer();
  SetHidden(false);
  maxDis = distance;
}

Vector3 XLinkLineRender::GetTrailDir() const {
  const int count = lineRenderer ? lineRenderer->GetPositionCount() : 0;
  if (count < 2) {
    return UP;
  }
  return Normalized(lineRenderer->GetPosition(count - 1) - lineRenderer->GetPosition(count - 2));
}

void XLinkLineRender::FindLineRenderer() {
  if (!lineRenderer && (lineRenderer = GetComponent<LineRenderer>())) {
    lineRenderer->SetPositionCount(2);
  }
}

void XLinkLineRender::FollowObjects() {
  if (startTransform) {
    startPos = startTransform->GetPosition();
  }
  if (endTransform) {
    endPos = endTransform->GetPosition();
  }
}

void XLinkLineRender::Redraw() {
  if (!lineRenderer) {
    return;
  }
  FollowObjects();
  if (isBezier) {
    DrawArc();
  } else {
    DrawStraight();
  }
}

void XLinkLineRender::DrawArc() {
  // A ratio of 0.5 gives the midpoint, whose height is then replaced. Ends (0, 0, 0) and (4, 0, 2)
  // with a controlY of 3 give (2, 3, 1).
  controlPoint = (startPos + endPos) * controlRatio;
  controlPoint.y = controlY;
  // The points of XBezier::GetCubicBeizerList, without a new list every frame.
  lineRenderer->SetPositionCount(ARC_SEGMENTS);
  for (int i = 0; i < ARC_SEGMENTS; ++i) {
    // Runs from 0.1 to 1, so the first point drawn already lies a little way along the curve.
    const float t = static_cast<float>(i + 1) / ARC_SEGMENTS;
    lineRenderer->SetPosition(
        i, XBezier::CalculateCubicBezierPoint(t, startPos, controlPoint, endPos));
  }
}

void XLinkLineRender::DrawStraight() {
  curTime += Time::DeltaTime();
  const float distance = Distance(startPos, endPos);
  // Both comparisons are strict, so a distance of exactly maxDis keeps the current state: at 50, a
  // line hides at 51 and returns at 49.
  if (isHide ? distance < maxDis : distance > maxDis) {
    SetHidden(!isHide);
  }
  // A lineTime of zero skips the division and shows the full line once any time has passed.
  const float progress = lineTime == 0 ? (curTime > 0 ? 1.0f : 0.0f) : Clamp01(curTime / lineTime);
  lineRenderer->SetPositionCount(2);
  lineRenderer->SetPosition(0, startPos);
  lineRenderer->SetPosition(1, startPos + Normalized(endPos - startPos) * distance * progress);
}

void XLinkLineRender::SetHidden(bool hidden) {
  isHide = hidden;
  if (lineRenderer) {
    lineRenderer->SetEnabled(!hidden);
  }
}

}  // namespace gannet
