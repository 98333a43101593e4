/*
 * Moves, turns, scales and measures panel elements, and converts points between world, screen and
 * rectangle space. Much of it resolves an element and forwards to one RectTransform member through
 * IfFound, so a missing element means no write or a default result. The conversions read
 * transforms and cameras without changing them. The line functions form a chain: ids become
 * transforms, transforms become anchored positions, and LinkLine does the placing.
 */
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "ui/facades/XUITransform.h"
#include "ui/widgets/screen/FullscreenBackground.h"

namespace gannet {

void XUITransform::SetPosition(int uiId, int transId, float x, float y, float z) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetPosition, Vector3(x, y, z));
}

void XUITransform::SetPosition(int uiId, int transId, Vector3 vec) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetPosition, vec);
}

Vector3 XUITransform::GetPosition(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetPosition);
}

void XUITransform::SetLocalPosition(int uiId, int transId, float x, float y, float z) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetLocalPosition, Vector3(x, y, z));
}

Vector3 XUITransform::GetLocalPosition(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetLocalPosition);
}

void XUITransform::SetLocalPosZ(int uiId, int transId, float z) {
  if (RectTransform* rect = CheckTransform(uiId, transId)) {
    rect->SetLocalPosition({Vector2(rect->GetLocalPosition()), z});
  }
}

void XUITransform::SetAnchoredPosition(int uiId, int transId, float x, float y) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetAnchoredPosition, Vector2(x, y));
}

void XUITransform::SetAnchoredPosition(int uiId, int transId, Vector2 vec) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetAnchoredPosition, vec);
}

void XUITransform::SetAnchoredPosition(RectTransform* trans, float x, float y) {
  IfFound(trans, &RectTransform::SetAnchoredPosition, Vector2(x, y));
}

Vector2 XUITransform::GetAnchoredPosition(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetAnchoredPosition);
}

// Copies the anchored position, which is an offset from the anchors. The two elements coincide
// when their parents, anchors and pivots agree.
void XUITransform::SynchronizePosFrom(int uiId, int transId, int from) {
  RectTransform* rect = CheckTransform(uiId, transId);
  if (const RectTransform* source = rect ? CheckTransform(uiId, from) : nullptr) {
    rect->SetAnchoredPosition(source->GetAnchoredPosition());
  }
}

void XUITransform::SetRotation(int uiId, int transId, float x, float y, float z) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetEulerAngles, Vector3(x, y, z));
}

void XUITransform::SetRotation(int uiId, int transId, Quaternion q) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetRotation, q);
}

Quaternion XUITransform::GetRotation(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetRotation);
}

void XUITransform::SetLocalRotation(int uiId, int transId, float x, float y, float z) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetLocalEulerAngles, Vector3(x, y, z));
}

void XUITransform::SetLocalRotation(int uiId, int transId, Quaternion q) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetLocalRotation, q);
}

Quaternion XUITransform::GetLocalRotation(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetLocalRotation);
}

// The turn adds to the current one: two calls with 45 turn the element by 90 degrees.
Vector2 XUITransform::SetRotateAround(int uiId, int transId, int centerId, float degree) {
  RectTransform* rect = CheckTransform(uiId, transId);
  if (!rect) {
    return {0, 0};
  }
  if (const RectTransform* center = CheckTransform(uiId, centerId)) {
    // This changes the position as well as the rotation, which is why the new anchored position is
    // returned. Rotate below turns the element about its own pivot.
    rect->RotateAround(center->GetPosition(), FORWARD, degree);
  } else {
    rect->Rotate({0, 0, degree});
  }
  return rect->GetAnchoredPosition();
}

void XUITransform::SetLocalScale(int uiId, int transId, float x, float y, float z) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetLocalScale, Vector3(x, y, z));
}

Vector3 XUITransform::GetLocalScale(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetLocalScale);
}

void XUITransform::SetSizeDelta(int uiId, int transId, float x, float y) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetSizeDelta, Vector2(x, y));
}

Vector2 XUITransform::GetSizeDelta(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetSizeDelta);
}

// The real size, which differs from the size delta once the anchors are apart: stretched over a
// parent 800 wide with a delta of -100, the width here is 700. A missing element gives an empty
// rectangle and so zero.
Vector2 XUITransform::GetRectSize(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetRect).Size();
}

void XUITransform::SetTransFormAnchors(int uiId, int transId, Vector2 min, Vector2 max) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetAnchors, min, max);
}

void XUITransform::SetPivot(int uiId, int transId, float x, float y) {
  IfFound(CheckTransform(uiId, transId), &RectTransform::SetPivot, Vector2(x, y));
}

Vector2 XUITransform::GetPivot(int uiId, int transId) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::GetPivot);
}

Vector3 XUITransform::GetRelativePosition(int uiId, int transId, int destId) {
  const RectTransform* rect = CheckTransform(uiId, transId);
  const RectTransform* dest = CheckTransform(uiId, destId);
  // transId gives the frame and destId the point, so swapping them does not just flip the sign
  // when a frame is rotated or scaled.
  return rect && dest ? rect->InverseTransformPoint(dest->GetPosition()) : Vector3(0);
}

Vector2 XUITransform::GetUIPositionInDestRect(int uiId, int destTransId, Component& c) {
  return GetUIPositionInDestRect(CheckTransform(uiId, destTransId), c);
}

// Goes from world to screen to the plane of destTrans. Both steps must use the same camera, that
// of the canvas above destTrans, or the point would shift. local stays zero when there is no
// canvas.
Vector2 XUITransform::GetUIPositionInDestRect(RectTransform* destTrans, Component& c) {
  Vector2 local(0);
  if (const Canvas* canvas = destTrans ? Canvas::Above(destTrans) : nullptr) {
    Camera* camera = canvas->GetEventCamera();
    const Vector2 onScreen =
        RectTransformUtility::WorldToScreenPoint(camera, c.GetTransform().GetPosition());
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*destTrans, onScreen, camera, local);
  }
  return local;
}

Vector2 XUITransform::GetUPositionInScreen(Component& c) {
  return GetUPositionInScreen(c.GetTransform().GetPosition());
}

Vector2 XUITransform::GetUPositionInScreen(Vector3 pos) {
  return IfFound(Camera::Main().Get(), &Camera::WorldToScreenPoint, pos);
}

Vector2 XUITransform::GetPointScreenPos(Camera* cam, Vector2 pos) {
  return IfFound(cam, &Camera::WorldToScreenPoint, Vector3(pos, 0));
}

Vector3 XUITransform::WorldPos2LocalPos(int uiId, int transId, Vector3 wPos) {
  return IfFound(CheckTransform(uiId, transId), &RectTransform::InverseTransformPoint, wPos);
}

Vector3 XUITransform::GetRelativeRootLocalPosition(Transform& root, Transform& self) {
  return RectTransformUtility::CalculateRelativeRectTransformBounds(root, self).center;
}

void XUITransform::FullscreenFitByRatio(int uiId, int transId, float ratio) {
  RectTransform* rect = CheckTransform(uiId, transId);
  const auto* panel = rect ? Companion<RectTransform>(XUI::GetUI(uiId)) : nullptr;
  if (!panel) {
    return;
  }
  const Vector2 size = panel->GetRect().Size();
  const float aspect = size.x / size.y;
  // lack is the panel size minus the size needed to cover it, so it is zero or negative. A panel
  // of 2000 by 1000 has aspect 2; at ratio 1 the height must be 1000 * 2 = 2000, so lack is (0,
  // -1000). At ratio 4 the width must be 4000, so lack is (-2000, 0). ratio and the panel's height
  // must be above zero.
  const Vector2 lack = ratio < aspect ? Vector2(0, size.y - size.y * (aspect / ratio))
                                      : Vector2(size.x - size.x * (ratio / aspect), 0);
  // Half the lack goes to each side, -500 and 500 in the first case above, which keeps the element
  // centred.
  FullscreenBackground::Fit(rect, lack * 0.5f, lack * -0.5f);
}

void XUITransform::LinkLine(int uiId, int transId, float startX, float startY, float endX,
                            float endY) {
  if (RectTransform* rect = CheckTransform(uiId, transId)) {
    const Vector2 start(startX, startY);
    const Vector2 span = Vector2(endX, endY) - start;
    const Vector3 scale = rect->GetLocalScale();
    rect->SetAnchoredPosition(start + span * 0.5f);
    // The length replaces just the x scale, so the thickness stays. Equal points give length 0,
    // and the line vanishes.
    rect->SetLocalScale({Magnitude(span), scale.y, scale.z});
    rect->SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * RAD_TO_DEG});
  }
}

void XUITransform::LinkLineByTrans(int uiId, int transId, RectTransform* start,
                                   RectTransform* end) {
  if (start && end) {
    // Anchored positions are compared as they are, so start, end and the line should share parent
    // and anchors.
    const Vector2 from = start->GetAnchoredPosition();
    const Vector2 to = end->GetAnchoredPosition();
    LinkLine(uiId, transId, from.x, from.y, to.x, to.y);
  }
}

void XUITransform::LinkLineByTransId(int uiId, int transId, int startId, int endId) {
  RectTransform* start = CheckTransform(uiId, startId);
  // Either end may be null here; LinkLineByTrans checks both.
  LinkLineByTrans(uiId, transId, start, CheckTransform(uiId, endId));
}

}  // namespace gannet
