/*
 * Keeps the camera's position in m_position and writes it to the transform through MoveTo, whether
 * the change comes from dragging, focusing, a timed move or a reset. Update turns pointer movement
 * into inertia, and Slide applies it within the range from CalcBound, which narrows m_bound by the
 * ground that the view covers. Reset reads the pitch and position of the transform, takes the
 * distance and bound, and then places the camera. The static functions forward to _instance, which
 * Awake sets and OnDestroy clears. Tweens bypass m_position, so a later SetParam has to read the
 * transform again.
 */
#include "world/camera/JumpCameraControl.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/base/Console.h"
#include "platform/base/Numbers.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/types/Converter.h"
#include "platform/ui/events/EventSystem.h"
#include "world/camera/GroundView.h"
#include "world/camera/JumpUtility.h"

namespace gannet {
namespace {

constexpr float CLICK_SLOP = 32;  // pixels
constexpr float CLICK_REACH = 1000;
// Negative, so a velocity that pushes past the edge turns round with a tenth of its size: 50
// becomes -5.
constexpr float EDGE_BOUNCE = -0.1f;
constexpr float FOCUS_STEP = 0.05f;
constexpr float FOCUS_SNAP_DISTANCE = 1;
constexpr float HORIZON_DISTANCE = 9999;

float PitchOf(const Component& part) {
  return part.GetTransform().GetEulerAngles().x;
}

float SinOfPitch(const Component& part) {
  return std::sin(PitchOf(part) * DEG_TO_RAD);
}

float CurrentScreenRatio() {
  return Screen::Size().x / Screen::Size().y;
}

// No ratio is recorded before a controller starts, or once any controller has been destroyed.
float RatioOrCurrent(float recorded) {
  return recorded > 0 ? recorded : CurrentScreenRatio();
}

}  // namespace

Ref<JumpCameraControl> JumpCameraControl::_instance;

bool JumpCameraControl::SetParam(float initDis, float boundMinX, float boundMinY, float boundMaxX,
                                 float boundMaxY) {
  if (const Ref<Camera> main = Camera::Main(); main && !_instance) {
    main->GetGameObject().AddComponent<JumpCameraControl>();
  }
  // Awake of a component added above has set _instance by now; it is still empty when there was no
  // main camera to carry one.
  if (!_instance) {
    return false;
  }
  _instance->Reset(initDis, boundMinX, boundMinY, boundMaxX, boundMaxY);
  return true;
}

bool JumpCameraControl::SetBound(float boundMinX, float boundMinY, float boundMaxX,
                                 float boundMaxY) {
  if (!_instance) {
    Console::LogError(fmt::format("SetBound failed:{0}, {1}, {2},{3}", FormatGeneral(boundMinX),
                                  FormatGeneral(boundMinY), FormatGeneral(boundMaxX),
                                  FormatGeneral(boundMaxY)));
    return false;
  }
  _instance->ResetBound(boundMinX, boundMinY, boundMaxX, boundMaxY);
  return true;
}

bool JumpCameraControl::SetBoundSize(float w, float h) {
  if (!_instance) {
    return false;
  }
  const Rect old = _instance->m_bound;
  return SetBound(old.x, old.y, old.x + (w < 0 ? old.width : w), old.y + (h < 0 ? old.height : h));
}

void JumpCameraControl::Detach(GameObject* object) {
  if (object != nullptr) {
    DestroyImmediate(object->GetComponent<JumpCameraControl>());
  }
}

void JumpCameraControl::SetEnable(bool enable) {
  if (_instance) {
    _instance->SetEnabled(enable);
  }
}

void JumpCameraControl::SetClickCall(ClickCall call) {
  if (_instance) {
    _instance->m_clickCall = std::move(call);
  }
}

// Stores the value only. An orthographic camera takes it as its size in the next Update; a
// perspective camera moves to that distance when a bound is next set.
void JumpCameraControl::SetDistance(float dis) {
  if (_instance) {
    _instance->_SetDistance(dis);
  }
}

float JumpCameraControl::GetDistance() {
  return _instance ? _instance->m_distance : 0;
}

Vector3 JumpCameraControl::GetCameraCenter() {
  return _instance ? _instance->GetFocusCenter() : Vector3(0);
}

void JumpCameraControl::GetCameraPos(float& x, float& y, float& z) {
  const Vector3 position = _instance ? _instance->GetTransform().GetPosition() : Vector3(0);
  x = position.x;
  y = position.y;
  z = position.z;
}

void JumpCameraControl::GetCameraViewBound(float& xmin, float& xmax, float& zmin, float& zmax,
                                           float& param) {
  const Ref<Camera> camera = _instance ? _instance->m_camera : Camera::Main();
  if (!camera) {
    xmin = xmax = zmin = zmax = param = 0;
    return Console::LogError("Camera.main == null");
  }
  const Vector3 position = camera->GetTransform().GetPosition();
  const float pitch = PitchOf(*camera);
  const float angle = pitch * DEG_TO_RAD;
  GroundView view;
  if (camera->orthographic) {
    param = camera->orthographicSize;
    const float ratio = RatioOrCurrent(screenRatio);
    view = GroundView::OfOrthographic(position.y, param, ratio, std::sin(angle), std::cos(angle),
                                      std::tan(angle));
  } else {
    param = DivideOrZero(position.y, std::sin(angle));
    view = GroundView::OfPerspective(*camera, position.y, pitch);
  }
  xmin = position.x - view.halfWidth;
  xmax = position.x + view.halfWidth;
  zmin = position.z + view.lowerEdge;
  zmax = position.z + (view.seesSky ? HORIZON_DISTANCE : view.upperEdge);
}

float JumpCameraControl::GetCameraViewCenterToTargetDis(Vector3 position) {
  return _instance ? _instance->_GetCameraViewCenterToTargetDis(position) : 0;
}

Vector3 JumpCameraControl::GetViewportPosition(float x, float y, float z) {
  return _instance ? _instance->m_camera->WorldToViewportPoint({x, y, z}) : Vector3(0);
}

bool JumpCameraControl::GetPosInCameraView(float x, float y, float z) {
  const Vector3 v = GetViewportPosition(x, y, z);
  // Without a controller the viewport position is zero, which would pass the range tests, so
  // _instance is tested first; that also guards the use of its camera.
  return _instance && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 &&
         v.z >= _instance->m_camera->nearClipPlane;
}

bool JumpCameraControl::Focus(GameObject* object, bool immediate) {
  if (object == nullptr) {
    // True ends a caller's repeated steps when there is nothing to focus on.
    return true;
  }
  if (!_instance) {
    Console::LogError(
        fmt::format("Focus failed:{0}, {1}", object->GetName(), Value(immediate).ToString()));
    return false;
  }
  return _instance->_FocusObject(*object, immediate);
}

void JumpCameraControl::FocusByTime(Vector3 position, float time, Action finishedCall) {
  if (!_instance) {
    return Console::LogError(fmt::format("FocusByTime failed:{0}, {1}",
                                         ToValue(position).ToString(), FormatGeneral(time)));
  }
  _instance->_FocusByTime(position, time, std::move(finishedCall));
}

void JumpCameraControl::FocusByTime(float x, float y, float z, float time, Action finishedCall) {
  if (_instance) {
    _instance->_FocusByTime({x, y, z}, time, std::move(finishedCall));
  }
}

void JumpCameraControl::ClearMoveCo() {
  if (_instance) {
    _instance->ClearCor();
  }
}

TweenPtr JumpCameraControl::DoTweenPositionCurve(float speed, float view_dis,
                                                 std::vector<Vector3>& points) {
  // The speed test is written as a negation so that NaN is refused along with zero and negative
  // values.
  if (!_instance || !(speed > 0) || points.empty()) {
    return nullptr;
  }
  return JumpUtility::DoTweenPositionCurve(_instance->GetGameObject(), speed, view_dis, points);
}

TweenPtr JumpCameraControl::DoTweenPosition(float speed, float x, float y, float z, float delay,
                                            float dis) {
  if (!_instance || !(speed > 0)) {
    return nullptr;
  }
  return JumpUtility::DoTweenPosition(_instance->GetGameObject(), speed, x, y, z, delay,
                                      dis == 0 ? _instance->m_distance : dis);
}

void JumpCameraControl::DoTweenClear() {
  if (_instance) {
    Tweens::Kill(&_instance->GetTransform());
  }
}

void JumpCameraControl::Awake() {
  m_camera = GetComponent<Camera>();
  if (std::exchange(_instance, this)) {
    Console::LogError("已经存在JumpCameraControl 实例，同一个场景只允许一个相机挂载该脚本");
  }
}

void JumpCameraControl::Start() {
  screenRatio = CurrentScreenRatio();
  m_uiMask = Layers::NameToLayer("UI");
  m_tileMask = Layers::Mask("Ground");
  Reset(m_distance, m_bound.x, m_bound.y, m_bound.XMax(), m_bound.YMax());
}

void JumpCameraControl::Update() {
  if (!m_camera) {
    return;
  }
  if (m_camera->orthographic) {
    m_camera->orthographicSize = m_distance;
  }
  if (GetDrag(AnyTouchOnUI())) {
    // Subtracted, so the camera moves against the pointer and the ground appears to follow it. A
    // frozen axis gathers no inertia, though Slide still clamps it.
    m_vx -= m_freeze_x ? 0 : m_drag.x;
    m_vy -= m_freeze_z ? 0 : m_drag.y;
  }
  // The click callback may have detached the controller or taken the camera away.
  if (IsActiveAndEnabled() && m_camera) {
    Slide(Time::UnscaledDeltaTime());
  }
}

void JumpCameraControl::OnDestroy() {
  _instance = nullptr;
  screenRatio = 0;
  ClearCor();
}

void JumpCameraControl::Reset(float initDis, float boundMinX, float boundMinY, float boundMaxX,
                              float boundMaxY) {
  // Comes first because it overwrites m_distance with the one derived from the present height;
  // initDis, passed by value, then replaces it, even when Start passes m_distance itself. The
  // sines stored here are needed when ResetBound confines an orthographic camera.
  UpdateParam();
  m_camera = GetComponent<Camera>();
  m_distance = initDis;
  ResetBound(boundMinX, boundMinY, boundMaxX, boundMaxY);
}

void JumpCameraControl::ResetBound(float boundMinX, float boundMinY, float boundMaxX,
                                   float boundMaxY) {
  m_bound = Rect::MinMax({boundMinX, boundMinY}, {boundMaxX, boundMaxY});
  ResetPosition();
}

void JumpCameraControl::ResetPosition() {
  Vector3 position = m_position;
  if (m_camera->orthographic) {
    m_camera->orthographicSize = m_distance;
  } else if (const float sine = SinOfPitch(*this); sine != 0) {
    const Vector3 current = GetTransform().GetPosition();
    // Moves along the view axis until the ground is m_distance away: at height 10 and pitch 30 it
    // is 20 away, so for 15 the camera advances 5 and sinks to 7.5.
    const Vector3 moved = current + GetTransform().GetForward() * (current.y / sine - m_distance);
    position = m_freeze_x ? Vector3(position.x, moved.y, position.z) : moved;
  }
  MoveTo(Confined(position));
}

void JumpCameraControl::UpdateParam() {
  const float angle = PitchOf(*this) * DEG_TO_RAD;
  m_sinDeg = std::sin(angle);
  m_cosDeg = std::cos(angle);
  m_tanDeg = std::tan(angle);
  m_position = GetTransform().GetPosition();
  m_distance = DivideOrZero(m_position.y, m_sinDeg);
}

// The orthographic case uses the sines stored by the last UpdateParam, so a changed pitch counts
// only after a reset. The perspective case reads the pitch each time and takes the height from
// m_distance, not from m_position, which lets ResetPosition confine a position that has not been
// applied yet.
void JumpCameraControl::CalcBound(float& xmin, float& xmax, float& zmin, float& zmax) const {
  const GroundView view =
      m_camera->orthographic
          ? GroundView::OfOrthographic(m_position.y, m_distance, RatioOrCurrent(screenRatio),
                                       m_sinDeg, m_cosDeg, m_tanDeg)
          : GroundView::OfPerspective(*m_camera, m_distance * SinOfPitch(*this), PitchOf(*this));
  xmin = m_bound.x + view.halfWidth;
  // A view wider than the bound would give an xmax below xmin; the range then shrinks to xmin.
  // With a bound from -10 to 10 and a half width of 12, both become 2.
  xmax = std::max(xmin, m_bound.XMax() - view.halfWidth);
  zmin = m_bound.y - view.lowerEdge;
  zmax = std::max(zmin, m_bound.YMax() - view.upperEdge);
}

Vector3 JumpCameraControl::Confined(Vector3 position) const {
  Vector2 min;
  Vector2 max;
  CalcBound(min.x, max.x, min.y, max.y);
  return {Clamp(position.x, min.x, max.x), position.y, Clamp(position.z, min.y, max.y)};
}

void JumpCameraControl::MoveTo(Vector3 position) {
  // A NaN or infinite position, once stored, would carry into later ones computed from m_position,
  // so such a move is dropped and the camera stays.
  if (IsFinite(position)) {
    m_position = position;
    GetTransform().SetPosition(position);
  }
}

void JumpCameraControl::Slide(float dt) {
  // The share lost grows with the frame time: with a damping of 10, a frame of 0.02 s keeps 0.8 of
  // the inertia, and one of 0.1 s or more keeps none.
  const float kept = 1 - Clamp01(dt * m_moveDamping);
  m_vx *= kept;
  m_vy *= kept;
  const float x = m_position.x + dt * m_moveSpeed * m_vx;
  const float z = m_position.z + dt * m_moveSpeed * m_vy;
  CalcBound(m_xmin, m_xmax, m_zmin, m_zmax);
  if (x < m_xmin || x > m_xmax) {
    m_vx *= EDGE_BOUNCE;
  }
  if (z < m_zmin || z > m_zmax) {
    m_vy *= EDGE_BOUNCE;
  }
  MoveTo({Clamp(x, m_xmin, m_xmax), m_position.y, Clamp(z, m_zmin, m_zmax)});
}

bool JumpCameraControl::AnyTouchOnUI() const {
  return EventSystem::AnyPointerOnLayer(m_uiMask);
}

bool JumpCameraControl::GetDrag(bool anyTouchOnUI) {
  const Vector3 pointer(Input::MousePosition(), 0);
  // A second finger cancels the drag, and with it the click, until a new press. UI matters only at
  // the press: a drag begun on the ground goes on when it passes over UI.
  if (Input::TouchCount() >= 2) {
    m_dragValid = false;
  } else if (Input::GetMouseButtonDown(0)) {
    m_dragValid = !anyTouchOnUI;
    m_lastTouchPosition = m_touchDownPos = pointer;
  } else if (Input::GetMouseButton(0) && m_dragValid) {
    m_drag = pointer - std::exchange(m_lastTouchPosition, pointer);
    return true;
  } else if (Input::GetMouseButtonUp(0) && std::exchange(m_dragValid, false)) {
    ReportClick(pointer);
  }
  return false;
}

void JumpCameraControl::ReportClick(Vector3 pointer) const {
  if (!m_clickCall || Distance(m_touchDownPos, pointer) >= CLICK_SLOP) {
    return;
  }
  if (const auto hit =
          Physics::Raycast(m_camera->ScreenPointToRay(pointer), CLICK_REACH, m_tileMask)) {
    m_clickCall(&hit->collider->GetGameObject(), hit->point.y);
  }
}

// Along the view axis.
float JumpCameraControl::DistanceToHeight(float height) const {
  return DivideOrZero(m_position.y - height, SinOfPitch(*this));
}

// At the camera's present height, with the point in the middle of the view.
Vector3 JumpCameraControl::PositionThatSees(Vector3 point) const {
  // Steps back from the point along the view axis: at height 10 and pitch 30, a point at height 0
  // needs a step of 20.
  const Vector3 position = point - GetTransform().GetForward() * DistanceToHeight(point.y);
  return {position.x, m_position.y, position.z};
}

Vector3 JumpCameraControl::GetFocusCenter() const {
  // For an orthographic camera m_distance is the size, not a length along the axis, so the length
  // comes from the height.
  return m_position +
         GetTransform().GetForward() * (m_camera->orthographic ? DistanceToHeight(0) : m_distance);
}

float JumpCameraControl::_GetCameraViewCenterToTargetDis(Vector3 targetPos) const {
  return Distance(m_position + GetTransform().GetForward() * DistanceToHeight(targetPos.y),
                  targetPos);
}

bool JumpCameraControl::_FocusObject(GameObject& go, bool immediate) {
  const Vector3 free = PositionThatSees(go.GetTransform().GetPosition());
  const Vector3 confined = Confined(free);
  // A frozen axis goes to the unconfined value here, whereas _FocusByTime leaves it where it is.
  const Vector3 target(m_freeze_x ? free.x : confined.x, free.y, m_freeze_z ? free.z : confined.z);
  const Vector3 next = Lerp(m_position, target, FOCUS_STEP);
  // A step covers a twentieth of the rest: from 10 away, 9.5 remain. Such steps alone would only
  // creep closer, so the camera snaps once less than 1 would remain.
  const bool arrives = immediate || Distance(next, target) < FOCUS_SNAP_DISTANCE;
  MoveTo(arrives ? target : next);
  return arrives;
}

void JumpCameraControl::_FocusByTime(Vector3 targetPos, float time, Action finishCall) {
  Vector3 target = Confined(PositionThatSees(targetPos));
  target.x = m_freeze_x ? m_position.x : target.x;
  target.z = m_freeze_z ? m_position.z : target.z;
  // Stopped before the next one starts, since two running moves would both add to m_position. The
  // stopped move does not reach its callback.
  ClearCor();
  if (time > 0) {
    _moveCor = StartCoroutine(_Move(target, time, std::move(finishCall)));
  } else {
    MoveTo(target);
    finishCall();
  }
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// velocity is fixed at the start: 10 units in 2 s give 5 per second, in unscaled time, so a
// changed time scale does not alter the move.
Task JumpCameraControl::_Move(Vector3 targetPos, float time, Action call) {
  const Vector3 velocity = (targetPos - m_position) / time;
  while (time > 0) {
    MoveTo(m_position + velocity * Time::UnscaledDeltaTime());
    time -= Time::UnscaledDeltaTime();
    co_await EndOfFrame();
  }
  // The last frame can overstep the time that was left; this lands exactly on the target before
  // the callback runs.
  MoveTo(targetPos);
  call();
}

}  // namespace gannet
